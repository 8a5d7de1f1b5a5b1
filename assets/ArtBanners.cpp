/*
 * Draws the two answer banners, one for a correct answer with its number and one for a miss.
 * drawBannerArt chooses by the key's id; both banners start with drawCard, which covers the
 * ground, and then set their words and signs on top. The positions are fixed for a picture of 453
 * by 251. The helpers here leave their pen and brush set on the painter, so a step that draws
 * directly must choose its own first.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"

#include <QPainterPath>

namespace {

using namespace ArtKit;

// A bright card with a thick coloured rim: the same frame for praise and for a miss.
void drawCard(QPainter& p, QSize size, const QColor& rim)
{
    // Half of the 6 pixel rim falls outside the rectangle it is drawn on, so an inset of 3 brings
    // the rim just to the picture's edge without cutting it.
    const QRectF card = QRectF(QPointF(), size).adjusted(3, 3, -3, -3);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(255, 253, 236));
    g.setColorAt(1, QColor(255, 238, 178));
    p.setPen(QPen(rim, 6));
    p.setBrush(g);
    p.drawRoundedRect(card, 24, 24);
    p.setPen(QPen(lighter(rim, 150), 2));
    p.setBrush(Qt::NoBrush);
    // The radius drops by the same 6 as the inset (24 to 18), which keeps the inner line's corners
    // parallel to the rim's.
    p.drawRoundedRect(card.adjusted(6, 6, -6, -6), 18, 18);
}

void drawSmilingFace(QPainter& p, const QPointF& centre, qreal r)
{
    // The gradient's focal point sits up and to the left of the centre, so the face looks lit from
    // there.
    QRadialGradient g(centre, r, centre - QPointF(r * 0.3, r * 0.35));
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(250, 196, 20));
    p.setPen(QPen(QColor(196, 120, 0), 4));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20));
    const QSizeF eye(r * 0.16, r * 0.26);
    for (int side : {-1, 1})
        p.drawEllipse(QRectF(QPointF(centre.x() + side * r * 0.34 - eye.width() / 2,
                                     centre.y() - r * 0.42),
                             eye));
    p.setBrush(QColor(255, 120, 110, 130));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(centre.x() + side * r * 0.58, centre.y() + r * 0.18), r * 0.16,
                      r * 0.1);

    // All parts scale with r. The curve's lowest point is a quarter of 0.12 plus three quarters of
    // 0.7, so 0.555 r below the centre, or about 31 pixels for a radius of 56.
    QPainterPath smile(QPointF(centre.x() - r * 0.55, centre.y() + r * 0.12));
    smile.cubicTo(centre.x() - r * 0.35, centre.y() + r * 0.7, centre.x() + r * 0.35,
                  centre.y() + r * 0.7, centre.x() + r * 0.55, centre.y() + r * 0.12);
    p.setPen(QPen(QColor(60, 40, 20), r * 0.11, Qt::SolidLine, Qt::RoundCap));
    // Without this the open curve would be filled with the cheek colour, as QPainter closes a path
    // to fill it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void drawCorrectBanner(QPainter& p, QSize size, int number)
{
    drawCard(p, size, Colors::Green);
    drawRimmedText(p, QRectF(24, 12, size.width() - 48, 64), QStringLiteral("Correct!"),
                     Colors::Green, QColor(20, 80, 30), 60, 3);
    drawSmilingFace(p, QPointF(88, 162), 56);
    drawRimmedText(p, QRectF(154, 78, 150, 162), QString::number(number), Colors::Blue,
                     QColor(16, 40, 110), 128, 4);
    drawTick(p, QRectF(318, 96, 112, 112), Colors::Green, QColor(20, 80, 30), 20);
}

void drawSorryBanner(QPainter& p, QSize size)
{
    drawCard(p, size, Colors::Orange);
    drawRimmedText(p, QRectF(24, 12, size.width() - 48, 64), QStringLiteral("Sorry!"),
                     Colors::Red, QColor(110, 20, 20), 60, 3);
    drawCross(p, QRectF(36, 100, 104, 104), Colors::Red, QColor(110, 20, 20), 20);
    drawFittedText(p, QRectF(162, 86, 268, 146),
                   QStringLiteral("Keep going!\nLet's try\nanother question."),
                   QColor(30, 60, 140), 36);
}

} // namespace

bool drawBannerArt(ArtKey key, QPainter& p, QSize size)
{
    switch (key.id) {
    case ArtId::CorrectBanner:
        // The index is part of the cache key in assets/Art.cpp, so each number is kept as a
        // picture of its own.
        drawCorrectBanner(p, size, key.index + 10);
        return true;
    case ArtId::SorryBanner:
        // The index plays no part here, but keys with different indexes would still be cached as
        // separate, equal pictures.
        drawSorryBanner(p, size);
        return true;
    default:
        return false;
    }
}
