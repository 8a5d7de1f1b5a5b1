#pragma once

#include "app/Controls.h"
#include "app/Window.h"

class SaveComplete : public Window
{
    Q_OBJECT
public:
    SaveComplete();
};
