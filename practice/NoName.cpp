/*
 * Offers two ways on when the name is missing: one button writes a class name into the open
 * practice window, the other closes this box.
 */
#include "practice/NoName.h"

#include "practice/TenFrameAct.h"

NoName::NoName()
    : Window(QStringLiteral("No Name Entered"), 7800, 5550, TitleButtons::Close)
{
    setBackgroundArt({ArtId::NoNameBackground});
    ClassPlayButton = new Image(this, QStringLiteral("ClassPlayButton"), {ArtId::ClassPlayButton}, 480, 2880);
    GoBackButton = new Image(this, QStringLiteral("GoBackButton"), {ArtId::GoBackButton}, 480, 4200);

    connect(ClassPlayButton, &Image::clicked, this, &NoName::ClassPlayButton_Click);
    connect(GoBackButton, &Image::clicked, this, &NoName::GoBackButton_Click);
}

void NoName::ClassPlayButton_Click()
{
    // Only fills in the name; the pupil still presses Start. Stays open, like the practice.
    if (TenFrameAct* practice = findWindow<TenFrameAct>())
        practice->StudentNameTXT->setText(QStringLiteral("Class"));
}

void NoName::GoBackButton_Click() { close(); }
