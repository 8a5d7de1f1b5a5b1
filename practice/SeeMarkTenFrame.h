#pragma once

#include "app/Controls.h"
#include "app/Window.h"

class SeeMarkTenFrame : public Window
{
    Q_OBJECT
public:
    SeeMarkTenFrame();
};
