/*
 * Draws the pictures of the About box: its background, title banner, website link and version
 * badge. drawAboutArt picks the drawing function by the key's id and hands it a rectangle that
 * starts at (0,0) and has the picture's size. Many coordinates are fixed numbers that suit the
 * sizes listed in assets/Art.cpp, so a size changed there needs the layout here gone over too.
 * Pens, brushes and fonts set here are put back with save and restore.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"
#include "assets/ArtMenuKit.h"

#include "BuildConfig.h"

#include <QFontMetricsF>
#include <QUrl>

using namespace ArtKit;
using namespace ArtKit::Colors;
using namespace ArtMenuKit;

namespace {

void drawAboutBackground(QPainter& p, const QRectF& r)
{
    fillGradient(p, r, Blue, Navy);
    p.save();
    // The circles run past the picture, whose edges cut them: the first spans x -80 to 160 and y
    // 300 to 540 in a picture of 670 by 460. They come before the card, which covers the top of
    // the first.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(40, 420), 120, 120);
    p.drawEllipse(QPointF(650, 40), 90, 90);
    p.restore();

    drawLogo(p, QRectF(20, 4, 78, 78));
    drawStar(p, {608, 43}, 32);

    drawOutlinedText(p, QRectF(120, 84, 427, 48), QStringLiteral("About"), Yellow, Navy, 44, 6);

    const QRectF card(20, 134, 630, 180);
    p.save();
    p.setPen(QPen(darker(Blue, 150), 3));
    p.setBrush(QColor(255, 253, 240));
    p.drawRoundedRect(card, 16, 16);
    p.setPen(QPen(QColor(190, 200, 225), 2));
    // The height 246 lies in the gap between the upper text box, which ends at 240, and the lower
    // one, which starts at 252. It does not follow the card if that is moved.
    p.drawLine(QPointF(card.left() + 30, 246), QPointF(card.right() - 30, 246));
    p.restore();
    drawFittedText(p, QRectF(36, 142, 598, 98),
                   QStringLiteral("This program helps pupils learn mathematics.\n"
                                  "It follows the grade 2 curriculum outcomes.\n"
                                  "It does not replace learning in the classroom."),
                   Navy, 24);
    drawFittedText(p, QRectF(36, 252, 598, 56),
                   QStringLiteral("Zorvik Quillan is not responsible for any loss or damage\n"
                                  "that may come from using this program."),
                   QColor(90, 96, 130), 18);
}

void drawTitleBanner(QPainter& p, const QRectF& r)
{
    drawPanel(p, r, Yellow);
    // Only the widths follow r; the two lines of text are placed for a height of 74.
    drawFittedText(p, QRectF(10, 4, r.width() - 20, 44), QStringLiteral("Zorvik Quillan"), Navy, 40);
    drawFittedText(p, QRectF(10, 46, r.width() - 20, 24), QStringLiteral("Ten Frame Edition"), Purple, 22);
}

void drawGlobe(QPainter& p, const QPointF& c, qreal radius)
{
    p.save();
    p.setPen(QPen(Navy, 2.5));
    p.setBrush(QColor(120, 200, 255));
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius * 0.45, radius);
    p.drawLine(c - QPointF(0, radius), c + QPointF(0, radius));
    p.drawLine(c - QPointF(radius, 0), c + QPointF(radius, 0));
    p.restore();
}

void drawWebsiteLink(QPainter& p, const QRectF& r)
{
    // The label is left empty because the globe and two separate lines of text take its place.
    drawButton(p, r, QColor(150, 214, 255), {});
    drawGlobe(p, {30, r.center().y()}, 17);
    const QRectF text(54, 2, r.width() - 62, r.height() - 4);
    drawFittedText(p, QRectF(text.left(), text.top(), text.width(), 23),
                   QStringLiteral("Visit us online at"), Navy, 19);
    // the address is underlined, as links are
    const QString host = QUrl(QString::fromUtf8(WebsiteAddress)).host();
    QFont f = font(22);
    // The host shrinks a pixel at a time until it fits the 365 pixels left beside the globe (427 -
    // 62), but not below size 8, which also ends the loop for a very long host.
    while (QFontMetricsF(f).horizontalAdvance(host) > text.width() && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    f.setUnderline(true);
    p.save();
    p.setFont(f);
    p.setPen(QColor(10, 60, 190));
    p.drawText(QRectF(text.left(), 24, text.width(), 26), Qt::AlignCenter, host);
    p.restore();
}

void drawVersionBadge(QPainter& p, const QRectF& r)
{
    drawPanel(p, r, Orange);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    p.restore();
    drawFittedText(p, QRectF(8, 8, r.width() - 16, 20), QStringLiteral("Version"), Qt::white, 17);
    drawOutlinedText(p, QRectF(8, 26, r.width() - 16, 44), QStringLiteral("1.0"), Qt::white, Navy, 38, 4);
}

} // namespace

// Returns false with nothing painted for a key that is not handled here, so a caller can try
// another drawing function.
bool drawAboutArt(ArtKey key, QPainter& p, QSize size)
{
    const QRectF r(QPointF(), size);
    switch (key.id) {
    case ArtId::AboutBackground: drawAboutBackground(p, r); return true;
    case ArtId::AboutTitleBanner: drawTitleBanner(p, r); return true;
    case ArtId::WebsiteLink: drawWebsiteLink(p, r); return true;
    case ArtId::VersionBadge: drawVersionBadge(p, r); return true;
    default: return false;
    }
}
