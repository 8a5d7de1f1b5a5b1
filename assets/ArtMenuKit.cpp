/*
 * Supplies star shapes, the round badge and table-driven word buttons to the menu painters. One
 * polygon builder serves both the small star and the badge's rim, and the button lookup tells its
 * caller whether the key was found.
 */
#include "assets/ArtMenuKit.h"

#include "assets/ArtKit.h"

#include <QtMath>

using namespace ArtKit;
using namespace ArtKit::Colors;

namespace ArtMenuKit {

namespace {

// Outer and inner corners alternate, starting straight up because y grows downwards. Five points
// give ten corners, 36 degrees apart.
QPolygonF starPolygon(const QPointF& centre, qreal outer, qreal inner, int points)
{
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        star << centre + QPointF(qCos(angle), qSin(angle)) * r;
    }
    return star;
}

} // namespace

QRectF centredSquare(const QPointF& centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

// Leaves its pen and brush set on the painter, so later drawing must choose its own.
void drawStar(QPainter& p, const QPointF& centre, qreal radius)
{
    p.setPen(QPen(darker(Orange, 140), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Yellow);
    p.drawPolygon(starPolygon(centre, radius, radius * 0.45, 5));
}

void drawLogo(QPainter& p, const QRectF& box)
{
    // The shorter side sets the size, which keeps the badge round in any box. A 96 pixel box gives
    // a disc 67.2 across.
    const qreal d = qMin(box.width(), box.height());
    const QPointF c = box.center();
    p.save();
    QRadialGradient rim(c, d / 2);
    rim.setColorAt(0.6, Yellow);
    rim.setColorAt(1, Orange);
    p.setPen(QPen(darker(Orange, 170), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(rim);
    p.drawPolygon(starPolygon(c, d / 2 - 1, d * 0.43, 16));
    const QRectF disc = centredSquare(c, d * 0.7);
    QLinearGradient blue(disc.topLeft(), disc.bottomLeft());
    blue.setColorAt(0, lighter(Blue, 130));
    blue.setColorAt(1, darker(Blue, 130));
    p.setPen(QPen(Qt::white, qMax(2.0, d * 0.035)));
    p.setBrush(blue);
    p.drawEllipse(disc);
    p.restore();
    drawOutlinedText(p, disc.adjusted(d * 0.06, d * 0.1, -d * 0.06, -d * 0.1),
                     QStringLiteral("ZQ"), Qt::white, Navy, int(d * 0.34), qMax(2.0, d * 0.04));
}

bool drawPlainButton(std::span<const PlainButton> buttons, ArtKey key, QPainter& p, QSize size)
{
    // The first row with a matching id wins. Labels are read as Latin-1, so other characters
    // cannot go in the table.
    for (const PlainButton& b : buttons) {
        if (b.id == key.id) {
            drawButton(p, QRectF(QPointF(), size), b.color, QString::fromLatin1(b.label), Qt::white,
                       b.maxPixelSize);
            return true;
        }
    }
    return false;
}

} // namespace ArtMenuKit
