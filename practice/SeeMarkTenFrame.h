#pragma once

#include "app/Image.h"
#include "app/Window.h"

// The last question before leaving a test early: see the results first, or just go.
class SeeMarkTenFrame : public Window
{
    Q_OBJECT
public:
    SeeMarkTenFrame();

    void NoButton_Click();
    void YesButton_Click();

    Image* NoButton;
    Image* YesButton;
};
