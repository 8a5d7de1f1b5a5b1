#pragma once

#include "app/Controls.h"
#include "app/Window.h"

class AreYouSureTenFrame : public Window
{
    Q_OBJECT
public:
    AreYouSureTenFrame();
};
