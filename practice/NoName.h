#pragma once

#include "app/Image.h"
#include "app/Window.h"

// Opened by Start when no name was given: play as a class, or go back and type a name.
class NoName : public Window
{
    Q_OBJECT
public:
    NoName();

    void ClassPlayButton_Click();
    void GoBackButton_Click();

    Image* ClassPlayButton;
    Image* GoBackButton;
};
