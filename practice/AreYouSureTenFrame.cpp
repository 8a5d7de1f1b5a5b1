/*
 * Asks whether to stop the practice: No closes just this box, while Yes goes on to
 * SeeMarkTenFrame.
 */
#include "practice/AreYouSureTenFrame.h"

#include "practice/SeeMarkTenFrame.h"

AreYouSureTenFrame::AreYouSureTenFrame()
    : Window(QStringLiteral("Are You Sure You Want To Quit?"), 6960, 5130, TitleButtons::Close)
{
    setBackgroundArt({ArtId::AreYouSureTenFrameBackground});
    NoButton = new Image(this, QStringLiteral("NoButton"), {ArtId::NoButton}, 960, 3240);
    YesButton = new Image(this, QStringLiteral("YesButton"), {ArtId::YesButton}, 4080, 3240);

    connect(NoButton, &Image::clicked, this, &AreYouSureTenFrame::NoButton_Click);
    connect(YesButton, &Image::clicked, this, &AreYouSureTenFrame::YesButton_Click);
}

void AreYouSureTenFrame::NoButton_Click() { close(); }

void AreYouSureTenFrame::YesButton_Click()
{
    // The next window opens before this one closes, so there is no moment without either.
    openWindow<SeeMarkTenFrame>();
    close();
}
