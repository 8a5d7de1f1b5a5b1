/*
 * Puts a yes/no question and acts on the practice window if one is found: No closes it, Yes has it
 * hand its results over, and either answer closes this window too.
 */
#include "practice/SeeMarkTenFrame.h"

#include "practice/TenFrameAct.h"

SeeMarkTenFrame::SeeMarkTenFrame()
    : Window(QStringLiteral("Would You Like To See Your Results Before You Go?"), 6975, 5145, TitleButtons::Close)
{
    setBackgroundArt({ArtId::SeeMarkTenFrameBackground});
    NoButton = new Image(this, QStringLiteral("NoButton"), {ArtId::NoButton}, 960, 3360);
    YesButton = new Image(this, QStringLiteral("YesButton"), {ArtId::YesButton}, 4080, 3360);

    connect(NoButton, &Image::clicked, this, &SeeMarkTenFrame::NoButton_Click);
    connect(YesButton, &Image::clicked, this, &SeeMarkTenFrame::YesButton_Click);
}

void SeeMarkTenFrame::NoButton_Click()
{
    // With no practice open there is nothing to close but the question itself.
    if (TenFrameAct* practice = findWindow<TenFrameAct>())
        practice->close();
    close();
}

void SeeMarkTenFrame::YesButton_Click()
{
    // The practice may have ended while the question was open; then there is nothing to hand over.
    if (TenFrameAct* practice = findWindow<TenFrameAct>())
        practice->ABORTENDLVL();
    close();
}
