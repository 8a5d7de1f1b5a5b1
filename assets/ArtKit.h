#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>

// Shared brushes of the program's artwork: the same colours and the same button and panel
// shapes on every window.
namespace ArtKit {

namespace Colors {
inline const QColor Blue{38, 98, 214};
inline const QColor Purple{128, 56, 184};
inline const QColor Green{46, 160, 67};
inline const QColor Red{214, 45, 45};
inline const QColor Yellow{246, 200, 40};
inline const QColor YellowGreen{166, 206, 57};
inline const QColor Grey{150, 150, 156};
inline const QColor Pink{244, 160, 196};
inline const QColor Orange{245, 140, 30};
} // namespace Colors

// The practice window's own colours, beside the shared ones.
namespace PracticeColors {
inline const QColor Teal{0, 150, 160};
inline const QColor Pink{225, 80, 150};
inline const QColor Gold{232, 178, 0};
} // namespace PracticeColors

// Liberation Sans, sized in pixels so a picture looks the same on every screen.
QFont font(int pixelSize, bool bold = true);

// Text centred in a box, made smaller until every line fits; '\n' breaks lines.
void drawFittedText(QPainter& p, const QRectF& box, const QString& text, const QColor& color,
                    int maxPixelSize, bool bold = true, Qt::Alignment align = Qt::AlignCenter);

// Text with a dark outline, readable on any background.
void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
                      const QColor& outline, int maxPixelSize, qreal outlineWidth = 3);

// Like drawOutlinedText, but the rim is the text stamped all round rather than a stroked
// outline: a tenth of the time, for pictures that are drawn by the dozen.
void drawRimmedText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
                    const QColor& rim, int maxPixelSize, qreal rimWidth = 3);

// A counter as the pupil places it on a ten frame: a shiny plastic disc with a raised ring.
void drawCounterDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& color);

// A rounded, lightly shaded button filling the box, with its label in the middle.
void drawButton(QPainter& p, const QRectF& box, const QColor& base, const QString& label,
                const QColor& labelColor = Qt::white, int maxPixelSize = 26);

// A rounded panel with an optional heading strip along its top.
void drawPanel(QPainter& p, const QRectF& box, const QColor& base, const QString& heading = {},
               qreal headingHeight = 0, const QColor& headingColor = Qt::white);

// A vertical gradient from one colour to another over the box.
void fillGradient(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom);

// A tick mark across the box, drawn as a thick stroke with an outline round it.
void drawTick(QPainter& p, const QRectF& box, const QColor& fill, const QColor& outline,
              qreal strokeWidth);

// A cross (two crossed strokes) filling the box, with an outline round it.
void drawCross(QPainter& p, const QRectF& box, const QColor& fill, const QColor& outline,
               qreal strokeWidth);

// A small blank picture at the painter's device pixel ratio: drawn on once, then set down many
// times over, which is far quicker than drawing each copy.
QPixmap stampFor(const QPainter& p, QSize size, const QColor& fill);

// A quiet field of rounded tiles, each with a small mark in its middle, drawn once and laid
// like tiles over the whole picture: the backgrounds of the practice and of the lesson.
struct TiledField
{
    enum class Mark { Dot, Diamond };
    int tile;       // pixels between two tiles
    QColor ground;  // seen in the gaps between the tiles
    QColor face;    // the tile
    qreal inset;    // gap from the tile's cell to its edge
    qreal radius;   // of the tile's corners
    QColor markColor;
    Mark mark;
};
void drawTiledField(QPainter& p, QSize size, const TiledField& field);

QColor lighter(const QColor& c, int percent = 140);
QColor darker(const QColor& c, int percent = 140);

} // namespace ArtKit
