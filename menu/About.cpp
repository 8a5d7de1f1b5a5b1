/*
 * Shows a fixed box of pictures with one credit text, closes on OkButton and passes the web
 * address to the desktop's browser. The text and the link both take the address from
 * WebsiteAddress(), so they cannot disagree.
 */
#include "menu/About.h"

#include "BuildConfig.h"

#include <QDesktopServices>
#include <QUrl>

About::About()
    : Window(QStringLiteral("About This Program"), 10035, 6885, TitleButtons::Close)
{
    setBackgroundArt({ArtId::AboutBackground});
    TitleBanner = new Image(this, QStringLiteral("TitleBanner"), {ArtId::AboutTitleBanner}, 1800, 90);
    WebsiteLink = new Image(this, QStringLiteral("WebsiteLink"), {ArtId::WebsiteLink}, 1800, 4800);
    Image2 = new Image(this, QStringLiteral("Image2"), {ArtId::VersionBadge}, 120, 5640);
    // Keeps just the host name for the text, without scheme or path. An address with no scheme
    // would give an empty host.
    const QString host = QUrl(WebsiteAddress()).host();
    Label1 = makeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Thank you to the Zorvik Quillan sound studio for letting us "
                                      "use its sound effects in this educational program. Visit %1")
                           .arg(host),
                       2040, 5640, 5415, 1095,
                       {.pointSize = 11.25, .color = Qt::white, .alignment = Qt::AlignHCenter});
    Label1->setWordWrap(true);
    OkButton = new Image(this, QStringLiteral("OkButton"), {ArtId::OkButton}, 7560, 5880);

    connect(OkButton, &Image::clicked, this, &About::OkButton_Click);
    connect(WebsiteLink, &Image::clicked, this, &About::WebsiteLink_Click);
}

// The leading :: reaches the global constant; without it the name would mean this method.
QString About::WebsiteAddress() { return QString::fromUtf8(::WebsiteAddress); }

void About::OkButton_Click() { close(); }

void About::WebsiteLink_Click()
{
    // With no browser the request fails quietly; the box stays as it is.
    QDesktopServices::openUrl(QUrl(WebsiteAddress()));
}
