#pragma once

#include "assets/Art.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

// The practice window's pictures come in three groups, each in its own file; like the family
// drawers, each returns false for a key it does not know.
bool drawBoardArt(ArtKey key, QPainter& p, QSize size);
bool drawBannerArt(ArtKey key, QPainter& p, QSize size);

namespace PracticeColors {
inline const QColor Teal{0, 150, 160};
inline const QColor Pink{225, 80, 150};
inline const QColor Gold{232, 178, 0};
} // namespace PracticeColors

// A small blank picture at the painter's device pixel ratio: drawn on once, then set down many
// times over, which is far quicker than drawing each copy.
QPixmap stampFor(const QPainter& p, QSize size, const QColor& fill);

namespace BoardArt {
// The colour of an empty cell of a ten frame: every counter of a board stands on one.
QColor cellColor();
} // namespace BoardArt
