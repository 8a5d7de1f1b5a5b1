#pragma once

#include "assets/Art.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <span>

// What the pictures of the menu, the About box and the dialogs are drawn from.
namespace ArtMenuKit {

inline const QColor Navy{22, 36, 104};

QRectF centredSquare(const QPointF& centre, qreal side);
void drawStar(QPainter& p, const QPointF& centre, qreal radius);
// The maker's badge: a sunny rosette with ZQ on a blue disc.
void drawLogo(QPainter& p, const QRectF& box);

// Buttons that carry nothing but their word.
struct PlainButton
{
    ArtId id;
    QColor color;
    const char* label;
    int maxPixelSize;
};

// Draws the key's button when the table holds it.
bool drawPlainButton(std::span<const PlainButton> buttons, ArtKey key, QPainter& p, QSize size);

} // namespace ArtMenuKit
