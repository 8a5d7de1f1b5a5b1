#pragma once

#include "app/Image.h"
#include "app/Window.h"

// Asked by Stop Activity once an answer has been judged.
class AreYouSureTenFrame : public Window
{
    Q_OBJECT
public:
    AreYouSureTenFrame();

    void NoButton_Click();
    void YesButton_Click();

    Image* NoButton;
    Image* YesButton;
};
