#pragma once

#include "app/Image.h"
#include "app/Window.h"

// The menu: the two activities, the About box and Exit.
class Main : public Window
{
    Q_OBJECT
public:
    Main();

    void UnloadAllForms(Window* form);
    void AboutProgram_Click();
    void ExitButton_Click();
    void Form_Load() override;
    void ShowNumButton_Click();
    void TenFramePracticeButton_Click();

    Image* ShowNumButton;
    Image* TenFramePracticeButton;
    Image* AboutProgram;
    Image* ExitButton;
};
