#pragma once

#include "app/Controls.h"
#include "app/Window.h"

class MarkTenFrame : public Window
{
    Q_OBJECT
public:
    MarkTenFrame();
};
