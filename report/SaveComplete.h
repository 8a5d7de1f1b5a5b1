#pragma once

#include "app/Image.h"
#include "app/Window.h"

// Tells the pupil that the results file has been written.
class SaveComplete : public Window
{
    Q_OBJECT
public:
    SaveComplete();

    void OkButton_Click();

    Image* OkButton;
};
