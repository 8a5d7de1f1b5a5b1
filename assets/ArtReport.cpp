/*
 * Paints the save and print buttons and the "Save Complete!" background and icon in code.
 * drawReportArt is the way in: it picks the drawing by the key's id and hands it a rectangle of
 * the asked size at the origin. It returns false, with nothing painted, for an id it does not
 * know.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"

using namespace ArtKit;
using namespace ArtKit::Colors;

namespace {

const QColor DeepBlue{24, 40, 120};

// A four-pointed sparkle, to make the good news shine.
void drawSparkle(QPainter& p, const QPointF& c, qreal radius)
{
    // The inner corners sit this far out both across and down; a radius of 14 gives about 3, which
    // keeps the points thin.
    const qreal waist = radius * 0.22;
    const QPolygonF sparkle{c + QPointF(0, -radius), c + QPointF(waist, -waist), c + QPointF(radius, 0),
                            c + QPointF(waist, waist),  c + QPointF(0, radius),  c + QPointF(-waist, waist),
                            c + QPointF(-radius, 0),   c + QPointF(-waist, -waist)};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPolygon(sparkle);
    p.restore();
}

// Places across follow the width, so the sparkles mirror each other, but places down are fixed:
// the lowest sparkles reach 358 + 9 = 367. The words come last, to lie over the sparkles.
void drawSaveCompleteBackground(QPainter& p, const QRectF& r)
{
    fillGradient(p, r, Pink, QColor(70, 120, 230));
    drawSparkle(p, {26, 26}, 14);
    drawSparkle(p, {r.width() - 26, 26}, 14);
    drawSparkle(p, {90, 330}, 18);
    drawSparkle(p, {r.width() - 90, 330}, 18);
    drawSparkle(p, {50, 358}, 9);
    drawSparkle(p, {r.width() - 50, 358}, 9);
    drawOutlinedText(p, QRectF(40, 14, r.width() - 80, 80), QStringLiteral("Save Complete!"), Qt::white,
                     DeepBlue, 58, 7);
    drawOutlinedText(p, QRectF(20, 112, r.width() - 40, 96),
                     QStringLiteral("Your results have been saved\nin the program folder."), Qt::white,
                     DeepBlue, 32, 5);
    drawOutlinedText(p, QRectF(20, 222, r.width() - 40, 64), QStringLiteral("Press OK to continue."), Yellow,
                     DeepBlue, 34, 5);
}

void drawTarget(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    const qreal outer = qMin(r.width(), r.height()) / 2 - 1;
    const QColor rings[] = {Blue, Red, Yellow, Red};
    p.save();
    p.setPen(QPen(Qt::white, outer * 0.06));
    // Largest disc first, since each covers the middle of the one before: radii are 1, 0.76, 0.52
    // and 0.28 of outer.
    for (int i = 0; i < 4; ++i) {
        const qreal radius = outer * (1.0 - i * 0.24);
        p.setBrush(rings[i]);
        p.drawEllipse(c, radius, radius);
    }
    p.restore();
}

} // namespace

bool drawReportArt(ArtKey key, QPainter& p, QSize size)
{
    const QRectF r(QPointF(), size);
    switch (key.id) {
    case ArtId::SaveResultsButton:
        drawButton(p, r, Green, QStringLiteral("Save\nResults"), Qt::white, 28);
        return true;
    case ArtId::PrintResultsButton:
        drawButton(p, r, Blue, QStringLiteral("Print\nResults"), Qt::white, 28);
        return true;
    case ArtId::SaveCompleteBackground: drawSaveCompleteBackground(p, r); return true;
    case ArtId::SaveCompleteIcon: drawTarget(p, r); return true;
    default: return false;
    }
}
