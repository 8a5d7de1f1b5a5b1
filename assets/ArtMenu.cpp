/*
 * Paints the main menu's pictures in code: the background scene, the exit button, the
 * number-activity button and two plain word buttons. drawMenuArt is the way in. It offers the key
 * to the About and dialog painters, then to the kButtons table, and last to its own switch,
 * stopping at the first that reports true. The scene is laid out mostly in fixed pixels, so a
 * different picture size moves only the parts measured from the rectangle.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"
#include "assets/ArtMenuKit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace ArtKit;
using namespace ArtKit::Colors;
using namespace ArtMenuKit;

namespace {

const QColor Cream{255, 244, 170};

// The point given is near the left puff, not the middle. The cloud reaches 34 units left and 94
// right of it, so at x = 40 and scale 0.9 it spans about 9 to 125.
void drawCloud(QPainter& p, const QPointF& at, qreal scale)
{
    QPainterPath cloud;
    // With the default odd-even rule the overlaps of the ellipses would become holes.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(at + QPointF(0, 10) * scale, 34 * scale, 22 * scale);
    cloud.addEllipse(at + QPointF(30, -6) * scale, 30 * scale, 28 * scale);
    cloud.addEllipse(at + QPointF(62, 10) * scale, 32 * scale, 22 * scale);
    p.save();
    p.setPen(Qt::NoPen);
    // The white is slightly see-through. Filling one joined path keeps it even, where three
    // separate ellipses would be denser at their overlaps.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(cloud);
    p.restore();
}

// A toy block with a digit, tilted a little as if it was dropped there.
void drawNumberBlock(QPainter& p, const QPointF& centre, qreal side, qreal angle,
                     const QColor& color, const QString& digit)
{
    p.save();
    // Moving the origin before turning makes the block spin about its own middle. The other way
    // round it would swing about the picture's corner.
    p.translate(centre);
    p.rotate(angle);
    const QRectF block(-side / 2, -side / 2, side, side);
    drawButton(p, block, color, {});
    drawOutlinedText(p, block, digit, Qt::white, darker(color, 200), int(side * 0.75), 4);
    p.restore();
}

// The cell size comes from the width alone, so the frame must be 5 by 2 in shape for the counters
// to sit in their rows. A count above 10 would run out below the frame.
void drawTenFrame(QPainter& p, const QRectF& frame, int counters)
{
    const qreal cell = frame.width() / 5;
    p.save();
    p.setPen(QPen(Navy, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 6, 6);
    for (int col = 1; col < 5; ++col)
        p.drawLine(QPointF(frame.left() + col * cell, frame.top()),
                   QPointF(frame.left() + col * cell, frame.bottom()));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    for (int i = 0; i < counters; ++i) {
        // Counters fill the top row first, left to right. With 40 pixel cells, i = 6 gives column
        // 1, row 1, so its centre is 60 right and 60 down from the corner.
        const QPointF c(frame.left() + (i % 5 + 0.5) * cell, frame.top() + (i / 5 + 0.5) * cell);
        drawCounterDisc(p, c, cell * 0.36, Red);
    }
    p.restore();
}

// Paints from back to front: sky, sun, clouds, hill, words, toys and badge. Moving the hill later
// would bury the badge.
void drawMenuBackground(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(92, 190, 255));
    sky.setColorAt(0.55, QColor(206, 238, 255));
    sky.setColorAt(1, QColor(236, 249, 255));
    p.fillRect(r, sky);

    // sun peeking in at the top right, clouds at the top left
    p.save();
    QRadialGradient sun(QPointF(r.right() - 20, 20), 90);
    sun.setColorAt(0, QColor(255, 236, 120));
    sun.setColorAt(0.6, Yellow);
    // Two stops almost together make a sharp edge. The solid disc ends at 54 of the 90 pixels and
    // a faint halo fades out from there.
    sun.setColorAt(0.61, QColor(255, 220, 90, 90));
    sun.setColorAt(1, QColor(255, 220, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(r.right() - 20, 20), 90, 90);
    p.restore();
    drawCloud(p, {40, 40}, 0.9);
    drawCloud(p, {120, 100}, 0.6);

    // a grassy hill that the small buttons and the badge stand on
    QPainterPath hill;
    // Only the right end of the curve follows the picture's width. The path then runs down to both
    // bottom corners, so the grass fills everything under the curve.
    hill.moveTo(0, 470);
    hill.cubicTo(180, 440, 420, 480, r.right(), 455);
    hill.lineTo(r.bottomRight());
    hill.lineTo(r.bottomLeft());
    hill.closeSubpath();
    QLinearGradient grass(0, 450, 0, r.bottom());
    grass.setColorAt(0, YellowGreen);
    grass.setColorAt(1, Green);
    p.save();
    p.setPen(QPen(darker(Green, 130), 3));
    p.setBrush(grass);
    p.drawPath(hill);
    p.restore();

    // The title, subtitle, hint and ten frame boxes all share the centre line x = 382, for example
    // 150 + 464 / 2. Change one and the others need the same shift.
    drawOutlinedText(p, QRectF(150, 2, 464, 66), QStringLiteral("Zorvik Quillan"), Yellow, Navy, 60, 7);
    drawOutlinedText(p, QRectF(150, 64, 464, 40), QStringLiteral("Ten Frame Edition"), Qt::white,
                     Purple, 34, 6);
    drawFittedText(p, QRectF(60, 104, 644, 34), QStringLiteral("Click a button to choose an activity!"),
                   Navy, 26);

    // toys in the margins, clear of the buttons
    drawNumberBlock(p, {72, 190}, 54, -10, Red, QStringLiteral("1"));
    drawNumberBlock(p, {120, 290}, 54, 8, Orange, QStringLiteral("2"));
    drawNumberBlock(p, {690, 190}, 54, 9, Green, QStringLiteral("3"));
    drawNumberBlock(p, {640, 290}, 54, -7, Purple, QStringLiteral("4"));
    // 200 by 80 gives square cells of 40. Seven counters fill the top row and put two in the lower
    // one.
    drawTenFrame(p, QRectF(282, 352, 200, 80), 7);
    drawStar(p, {110, 395}, 20);
    drawStar(p, {660, 390}, 20);

    drawLogo(p, QRectF(14, 476, 96, 96));
    drawOutlinedText(p, QRectF(112, 498, 150, 52), QStringLiteral("Made by\nZorvik Quillan"),
                     Qt::white, darker(Green, 200), 20, 4);
}

// The disc is centred from the width but fixed in height. Its lower edge at 30 + 22 = 52 is where
// the label's box begins.
void drawExitButton(QPainter& p, const QRectF& r)
{
    drawButton(p, r, Red, {});
    const QPointF c(r.center().x(), 30);
    p.save();
    p.setPen(QPen(darker(Red, 160), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 22, 22);
    // Each arm ends about 14 pixels from the centre and the round cap adds 4, so the cross stays
    // inside the disc's radius of 22.
    p.setPen(QPen(Red, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-10, -10), c + QPointF(10, 10));
    p.drawLine(c + QPointF(10, -10), c + QPointF(-10, 10));
    p.restore();
    drawFittedText(p, QRectF(6, 52, r.width() - 12, 32), QStringLiteral("Exit"), Qt::white, 30);
}

void drawShowNumButton(QPainter& p, const QRectF& r)
{
    drawButton(p, r, Blue, {});
    drawFittedText(p, QRectF(14, 5, r.width() - 28, 44), QStringLiteral("Showing Numbers! N4"),
                   Qt::white, 38);
    drawFittedText(p, QRectF(14, 48, r.width() - 28, 26), QStringLiteral("Learn how to represent numbers"),
                   Cream, 22);
}

// drawMenuArt searches this table before its switch, so an id listed in both places would be drawn
// from here.
constexpr PlainButton kButtons[] = {
    {ArtId::TenFramePracticeButton, Purple, "Ten Frame Practice", 36},
    {ArtId::AboutProgramButton, Purple, "About\nProgram", 28},
};

} // namespace

// True means some painter took the key, and false that none did. The picture's corner is taken to
// be the painter's origin.
bool drawMenuArt(ArtKey key, QPainter& p, QSize size)
{
    if (drawAboutArt(key, p, size) || drawDialogArt(key, p, size)
        || drawPlainButton(kButtons, key, p, size))
        return true;
    const QRectF r(QPointF(), size);
    switch (key.id) {
    case ArtId::MenuBackground: drawMenuBackground(p, r); return true;
    case ArtId::ShowNumButton: drawShowNumButton(p, r); return true;
    case ArtId::ExitButton: drawExitButton(p, r); return true;
    default: return false;
    }
}
