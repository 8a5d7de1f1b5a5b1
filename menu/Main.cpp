/*
 * Offers the lesson, the practice, the About box and the exit, each picture button opening or
 * closing windows. Starting the lesson closes the menu, while the practice and the About box open
 * with the menu left in place.
 */
#include "menu/Main.h"

#include "app/Sound.h"
#include "lesson/ShowNum.h"
#include "menu/About.h"
#include "practice/TenFrameAct.h"

Main::Main()
    : Window(QStringLiteral("Welcome To Zorvik Quillan  - Ten Frame Edition"), 11445, 8700,
             TitleButtons::MinimiseAndClose)
{
    setBackgroundArt({ArtId::MenuBackground});
    ShowNumButton = new Image(this, QStringLiteral("ShowNumButton"), {ArtId::ShowNumButton}, 2280, 2160);
    TenFramePracticeButton = new Image(this, QStringLiteral("TenFramePracticeButton"),
                                       {ArtId::TenFramePracticeButton}, 3000, 3720);
    AboutProgram = new Image(this, QStringLiteral("AboutProgram"), {ArtId::AboutProgramButton}, 7200, 7245);
    ExitButton = new Image(this, QStringLiteral("ExitButton"), {ArtId::ExitButton}, 9480, 7250);

    connect(ShowNumButton, &Image::clicked, this, &Main::ShowNumButton_Click);
    connect(TenFramePracticeButton, &Image::clicked, this, &Main::TenFramePracticeButton_Click);
    connect(AboutProgram, &Image::clicked, this, &Main::AboutProgram_Click);
    connect(ExitButton, &Image::clicked, this, &Main::ExitButton_Click);
}

// Compares names, not pointers, so any window sharing the name of the given one stays open too.
void Main::UnloadAllForms(Window* form)
{
    const QString keep = form->Name();
    const auto windows = Windows::all();
    for (Window* w : windows)
        if (w->Name() != keep)
            w->close();
}

void Main::AboutProgram_Click() { openWindow<About>(); }

void Main::ExitButton_Click()
{
    // The other windows go first and the menu last, as UnloadAllForms spares the window it is
    // given.
    StopSound();
    UnloadAllForms(this);
    close();
}

void Main::Form_Load()
{
    StopSound();
    setTwipsPos(TenFramePracticeButton, 3000, 3720);
    PlaySoundFile(QStringLiteral("\\BACK.WAV"));
}

void Main::ShowNumButton_Click()
{
    StopSound();
    // The lesson's first tick makes this 681, so cues up to 680 are passed over when it starts
    // from here.
    openWindow<ShowNum>()->ScrollCount->setText(QStringLiteral("680"));
    close();
}

void Main::TenFramePracticeButton_Click()
{
    PlaySoundFile(QStringLiteral("\\MAINCLICK.WAV"));
    openWindow<TenFrameAct>();
}
