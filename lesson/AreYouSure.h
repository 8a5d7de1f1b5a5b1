#pragma once

#include "app/Image.h"
#include "app/Window.h"

// Asked by Stop Lesson: Yes goes back to the menu, No lets the lesson run on.
class AreYouSure : public Window
{
    Q_OBJECT
public:
    AreYouSure();

    void NoButton_Click();
    void YesButton_Click();

    Image* NoButton;
    Image* YesButton;
};
