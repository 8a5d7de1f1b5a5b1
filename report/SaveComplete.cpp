/*
 * Builds a fixed-size notice window from stored art, whose one picture button closes it.
 */
#include "report/SaveComplete.h"

#include <QIcon>

SaveComplete::SaveComplete()
    : Window(QStringLiteral("Results Saved"), 7710, 5745, TitleButtons::Close)
{
    setBackgroundArt({ArtId::SaveCompleteBackground});
    setWindowIcon(QIcon(artPixmap({ArtId::SaveCompleteIcon})));
    // The button spans to 4965 across and 5460 down, within the window's 7710 by 5745.
    OkButton = new Image(this, QStringLiteral("OkButton"), {ArtId::OkButton}, 2640, 4560, 2325, 900);
    connect(OkButton, &Image::clicked, this, &SaveComplete::OkButton_Click);
}

void SaveComplete::OkButton_Click() { close(); }
