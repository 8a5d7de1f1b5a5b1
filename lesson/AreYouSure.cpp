/*
 * Asks before a lesson is left: No turns the scroll time of a still open lesson back on, Yes
 * closes the lesson and opens the menu.
 */
#include "lesson/AreYouSure.h"

#include "lesson/ShowNum.h"
#include "menu/Main.h"

// Sizes and places are in twips, 15 to a pixel: 9180 by 5475 is 612 by 365 pixels.
AreYouSure::AreYouSure()
    : Window(QStringLiteral("Are You Sure You Want To Quit?"), 9180, 5475, TitleButtons::Close)
{
    setBackgroundArt({ArtId::AreYouSureBackground});
    NoButton = new Image(this, QStringLiteral("NoButton"), {ArtId::NoButton}, 2040, 3720);
    YesButton = new Image(this, QStringLiteral("YesButton"), {ArtId::YesButton}, 5160, 3720);

    connect(NoButton, &Image::clicked, this, &AreYouSure::NoButton_Click);
    connect(YesButton, &Image::clicked, this, &AreYouSure::YesButton_Click);
}

void AreYouSure::NoButton_Click()
{
    // A lesson closed while the question was open stays closed.
    if (ShowNum* lesson = findWindow<ShowNum>())
        lesson->setScrollTimeEnabled(true);
    close();
}

void AreYouSure::YesButton_Click()
{
    closeWindow<ShowNum>();
    close();
    openWindow<Main>();
}
