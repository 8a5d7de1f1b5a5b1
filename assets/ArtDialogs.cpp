/*
 * Paints three dialog backgrounds and a table of plain buttons onto the caller's painter.
 * drawDialogArt is the way in: it tries the button table, then picks a background by the key's id.
 * A background is built from the bottom up: gradient and frame, then badges or the results sheet,
 * then the words. Tops and heights are fixed pixels while text widths follow the picture, so
 * moving one piece means checking those below it.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"
#include "assets/ArtMenuKit.h"


using namespace ArtKit;
using namespace ArtKit::Colors;
using namespace ArtMenuKit;

namespace {

// A round sign holding one big character, such as ! or ?.
void drawSignBadge(QPainter& p, const QPointF& centre, qreal d, const QString& glyph,
                   const QColor& glyphColor)
{
    p.save();
    // The light spot sits up and to the left, which puts the far edge of the disc about 0.71 d
    // away, so plain Yellow is reached just there.
    QRadialGradient g(centre - QPointF(d, d) * 0.15, d * 0.7);
    g.setColorAt(0, lighter(Yellow, 125));
    g.setColorAt(1, Yellow);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(g);
    // The 4 pixel pen straddles the edge, so a badge of d = 52 covers 56 pixels.
    p.drawEllipse(centre, d / 2, d / 2);
    p.restore();
    drawFittedText(p, centredSquare(centre, d * 0.8), glyph, glyphColor, int(d * 0.7));
}

// Every dialog of the program wears the same rounded inner frame over its colour.
void drawDialogBackdrop(QPainter& p, const QRectF& r, const QColor& base)
{
    fillGradient(p, r, lighter(base, 125), darker(base, 120));
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 16, 16);
    p.restore();
}

// Words on a dialog: white with a dark edge of the dialog's own colour.
void drawDialogText(QPainter& p, const QRectF& box, const QString& text, const QColor& base,
                    int maxPixelSize, const QColor& fill = Qt::white)
{
    drawOutlinedText(p, box, text, fill, darker(base, 220), maxPixelSize, 5);
}

void drawNoNameBackground(QPainter& p, const QRectF& r)
{
    drawDialogBackdrop(p, r, Green);
    drawSignBadge(p, {130, 42}, 52, QStringLiteral("!"), Red);
    drawSignBadge(p, {r.width() - 130, 42}, 52, QStringLiteral("!"), Red);
    // The left badge ends at 130 + 26 + 2 = 158, so a box from 160 to width - 160 clears both
    // badges.
    drawDialogText(p, QRectF(160, 10, r.width() - 320, 64), QStringLiteral("Oops!"), Green, 56, Yellow);
    drawDialogText(p, QRectF(24, 78, r.width() - 48, 50), QStringLiteral("You did not enter a name."),
                   Green, 34);
    drawDialogText(p, QRectF(24, 130, r.width() - 48, 50), QStringLiteral("What would you like to do?"),
                   Green, 34);
}

void drawAreYouSureBackground(QPainter& p, const QRectF& r)
{
    drawDialogBackdrop(p, r, Purple);
    drawSignBadge(p, {r.center().x(), 56}, 76, QStringLiteral("?"), Purple);
    drawDialogText(p, QRectF(24, 100, r.width() - 48, 108), QStringLiteral("Are you sure you\nwant to quit?"),
                   Purple, 44);
}

// A sheet of results with ticks, for the question about seeing them.
void drawResultsSheet(QPainter& p, const QRectF& sheet)
{
    p.save();
    p.setPen(QPen(Navy, 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 6, 6);
    // Quarters of the height give three evenly spaced rows: a sheet 68 high has them 17, 34 and 51
    // below its top.
    const qreal row = sheet.height() / 4;
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + row * (i + 1);
        p.setPen(QPen(Green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal x = sheet.left();
        p.drawPolyline(QPolygonF{{x + 8, y}, {x + 13, y + 5}, {x + 22, y - 6}});
        p.setPen(QPen(QColor(170, 180, 210), 3, Qt::SolidLine, Qt::RoundCap));
        // The line starts 30 in, clear of the tick that ends at 22, and stops 8 short of the right
        // edge, so the sheet must be wider than 38.
        p.drawLine(QPointF(sheet.left() + 30, y), QPointF(sheet.right() - 8, y));
    }
    p.restore();
}

void drawSeeMarkBackground(QPainter& p, const QRectF& r)
{
    drawDialogBackdrop(p, r, Green);
    drawResultsSheet(p, QRectF(r.center().x() - 30, 14, 60, 68));
    // Centred 6 pixels beyond the sheet's right edge and drawn after it, so the star lies on top
    // where the two meet.
    drawStar(p, {r.center().x() + 36, 24}, 16);
    drawDialogText(p, QRectF(20, 86, r.width() - 40, 132),
                   QStringLiteral("Would you like to see\nyour results\nbefore you go?"), Green, 40);
}

constexpr PlainButton kButtons[] = {
    {ArtId::OkButton, Green, "OK", 40},
    {ArtId::YesButton, Green, "Yes", 40},
    {ArtId::NoButton, Blue, "No", 40},
    {ArtId::GoBackButton, Blue, "Go Back And Enter A Name", 32},
};

} // namespace

bool drawDialogArt(ArtKey key, QPainter& p, QSize size)
{
    // A button key ends here, before the switch on backgrounds; a key that neither knows gives
    // false.
    if (drawPlainButton(kButtons, key, p, size))
        return true;
    const QRectF r(QPointF(), size);
    switch (key.id) {
    case ArtId::NoNameBackground: drawNoNameBackground(p, r); return true;
    case ArtId::AreYouSureTenFrameBackground: drawAreYouSureBackground(p, r); return true;
    case ArtId::SeeMarkTenFrameBackground: drawSeeMarkBackground(p, r); return true;
    default: return false;
    }
}
