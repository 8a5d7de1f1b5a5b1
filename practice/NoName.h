#pragma once

#include "app/Controls.h"
#include "app/Window.h"

class NoName : public Window
{
    Q_OBJECT
public:
    NoName();
};
