/*
 * Supplies the text, marks, buttons, panels and tiled fields that the picture drawers build on.
 * The text functions split their words at line breaks, let fittingSize choose a font size by
 * measuring, and then draw by painter, by path or by stamped image. Ticks and crosses only build a
 * path and share one outlining step. Nothing is kept between calls, and a function that changes
 * the painter's pen, brush, font or hints saves and restores them, so callers get their painter
 * back as it was.
 */
#include "assets/ArtKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QImage>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace ArtKit {

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Qt refuses a pixel size of zero or less, so a size computed too small becomes 1.
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
// The size of the lines' widest line and of all lines together, set in the font.
QSizeF textExtent(const QStringList& lines, const QFont& f)
{
    const QFontMetricsF fm(f);
    qreal width = 0;
    for (const QString& l : lines)
        width = qMax(width, fm.horizontalAdvance(l));
    // An empty text still splits into one empty line, so it has no width but one line's height.
    return {width, fm.height() * lines.size()};
}

bool fitsIn(const QRectF& box, const QStringList& lines, int size, bool bold)
{
    const QSizeF extent = textExtent(lines, font(size, bold));
    return extent.width() <= box.width() && extent.height() <= box.height();
}

// The largest size up to maxPixelSize (and not below 6) at which the lines fit. Text grows
// almost in proportion to its size, so one measurement at the largest size, scaled to the box,
// lands within a size of the answer: each size tried makes a font engine of its own.
int fittingSize(const QRectF& box, const QStringList& lines, int maxPixelSize, bool bold)
{
    // Such small sizes are returned unmeasured, even if the text overflows. This also keeps the
    // bounds of qBound below in order, since maxPixelSize - 1 is then at least 6.
    if (maxPixelSize <= 6)
        return maxPixelSize;
    const QSizeF largest = textExtent(lines, font(maxPixelSize, bold));
    if (largest.width() <= box.width() && largest.height() <= box.height())
        return maxPixelSize;
    // The tighter direction decides: at 56 pixels, a text 400 wide in a box 300 wide gives 0.75,
    // so the search starts at 42 if the height allows it.
    const qreal scale = qMin(box.width() / largest.width(), box.height() / largest.height());
    int size = qBound(6, int(maxPixelSize * scale), maxPixelSize - 1);
    // Growing stops at maxPixelSize - 1, because the largest size has already failed. If the first
    // guess was too large, this loop ends at once and the next one shrinks it.
    while (size + 1 < maxPixelSize && fitsIn(box, lines, size + 1, bold))
        ++size;
    // At 6 the search gives up, so a text too long for its box is still drawn and runs over.
    while (size > 6 && !fitsIn(box, lines, size, bold))
        --size;
    return size;
}
} // namespace

void drawFittedText(QPainter& p, const QRectF& box, const QString& text, const QColor& color,
                    int maxPixelSize, bool bold, Qt::Alignment align)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    p.save();
    p.setFont(font(fittingSize(box, lines, maxPixelSize, bold), bold));
    p.setPen(color);
    // An alignment carries no word-wrap flag, so the painter breaks the text at the same '\n'
    // marks that were used for measuring.
    p.drawText(box, int(align), text);
    p.restore();
}

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
                      const QColor& outline, int maxPixelSize, qreal outlineWidth)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The box is narrowed by the full outline width on each side before fitting, so the stroke has
    // room outside the letters.
    const QFont f = font(fittingSize(box.adjusted(outlineWidth, outlineWidth, -outlineWidth,
                                                  -outlineWidth),
                                     lines, maxPixelSize, true));
    const QFontMetricsF fm(f);
    const qreal lineHeight = fm.height();
    // This is the baseline of the first line: the top of the centred block of lines plus the
    // ascent, because addText places text by its baseline.
    qreal y = box.center().y() - lineHeight * lines.size() / 2 + fm.ascent();
    QPainterPath path;
    for (const QString& l : lines) {
        const qreal x = box.center().x() - fm.horizontalAdvance(l) / 2;
        path.addText(QPointF(x, y), f, l);
        y += lineHeight;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke goes first and the fill covers its inner half, so a width of 5 shows about 2.5
    // pixels of edge and leaves the letters their full shape.
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.restore();
}

namespace {
// The outline is the same path stroked wider underneath, so the mark reads on any colour.
void strokeWithOutline(QPainter& p, const QPainterPath& path, const QColor& fill,
                       const QColor& outline, qreal strokeWidth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A quarter of the stroke, but at least 2, shows on each side: a stroke of 20 gets 5 and a
    // wide pen of 30, a stroke of 4 gets 2 and a pen of 8.
    const qreal outlineWidth = qMax(qreal(2), strokeWidth * 0.25);
    p.setPen(QPen(outline, strokeWidth + 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}
} // namespace

void drawTick(QPainter& p, const QRectF& box, const QColor& fill, const QColor& outline,
              qreal strokeWidth)
{
    // Half the wide pen of strokeWithOutline, so its round ends just touch the box: for a stroke
    // of 20, 10 + 5 = 15. Change both formulas together, or the mark spills out of its box.
    const qreal inset = strokeWidth * 0.5 + qMax(qreal(2), strokeWidth * 0.25);
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    QPainterPath path(QPointF(r.left(), r.top() + r.height() * 0.55));
    path.lineTo(r.left() + r.width() * 0.36, r.bottom());
    path.lineTo(r.right(), r.top());
    strokeWithOutline(p, path, fill, outline, strokeWidth);
}

void drawCross(QPainter& p, const QRectF& box, const QColor& fill, const QColor& outline,
               qreal strokeWidth)
{
    // The same inset as in drawTick, for the same reason.
    const qreal inset = strokeWidth * 0.5 + qMax(qreal(2), strokeWidth * 0.25);
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    QPainterPath path(r.topLeft());
    path.lineTo(r.bottomRight());
    // Both arms belong to one path, so the outline of one is not painted across the fill of the
    // other.
    path.moveTo(r.topRight());
    path.lineTo(r.bottomLeft());
    strokeWithOutline(p, path, fill, outline, strokeWidth);
}

void drawRimmedText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
                    const QColor& rim, int maxPixelSize, qreal rimWidth)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QRectF inner = box.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    const QFont f = font(fittingSize(inner, lines, maxPixelSize, true));

    // Large glyphs are drawn from their outlines, not from the glyph cache, so the text is
    // drawn once as a stencil, which is then coloured for the rim, stamped round about, and
    // coloured again for the letters. Stamps go on whole device pixels: a plain copy, far
    // quicker than a smoothed one.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Rounds down to a whole device pixel: at a ratio of 2, 10.3 becomes floor(20.6) / 2 = 10.
    const auto onPixel = [dpr](qreal v) { return std::floor(v * dpr) / dpr; };
    // The measured rectangle gets one pixel more on each side for the smoothed edges of the
    // glyphs. Only this part of the box needs an image.
    QRectF inked = QFontMetricsF(f).boundingRect(box, Qt::AlignCenter, text).adjusted(-1, -1, 1, 1);
    inked.moveTopLeft(QPointF(onPixel(inked.left()), onPixel(inked.top())));
    QImage stencil(QSize(qCeil(inked.width() * dpr), qCeil(inked.height() * dpr)),
                   QImage::Format_ARGB32_Premultiplied);
    stencil.setDevicePixelRatio(dpr);
    stencil.fill(Qt::transparent);
    {
        QPainter s(&stencil);
        s.setRenderHint(QPainter::TextAntialiasing);
        s.setFont(f);
        s.setPen(Qt::white);
        // The box, font and alignment are those used for measuring, moved by the corner of the
        // inked part, so the words land inside the stencil and return to their true place when it
        // is drawn there.
        s.drawText(box.translated(-inked.topLeft()), Qt::AlignCenter, text);
    }
    const auto coloured = [&stencil](const QColor& color) {
        QImage image = stencil.copy();
        QPainter c(&image);
        // SourceIn keeps the stencil's alpha and replaces its colour, so soft edges survive and
        // the white of the stencil does not matter.
        c.setCompositionMode(QPainter::CompositionMode_SourceIn);
        c.fillRect(image.rect(), color);
        return image;
    };

    const QImage rimStamp = coloured(rim);
    // Half the rim width, to match the visible half of the stroke in drawOutlinedText. The default
    // of 3 gives 1.5 and so 8 stamps; a width of 4 gives 2 and so 12, as a wider circle would show
    // gaps.
    const qreal reach = rimWidth / 2;
    const int steps = reach > 1.5 ? 12 : 8;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int i = 0; i < steps; ++i) {
        const qreal angle = 2 * M_PI * i / steps;
        // Offsets are rounded to device pixels too: at a ratio of 1 and a reach of 1.5, the stamp
        // at 45 degrees moves 1.06, rounded to 1, each way.
        const QPointF offset(qRound(reach * std::cos(angle) * dpr) / dpr,
                             qRound(reach * std::sin(angle) * dpr) / dpr);
        p.drawImage(inked.topLeft() + offset, rimStamp);
    }
    // The letters go on last, over the stamps that cover their middle.
    p.drawImage(inked.topLeft(), coloured(fill));
    p.restore();
}

// Both work on the colour's HSV value: lighter multiplies it by percent / 100 and darker divides
// it, so darker at 200 halves it. A value pushed past the top lowers the saturation instead, which
// turns a bright yellow paler.
QColor lighter(const QColor& c, int percent) { return c.lighter(percent); }
QColor darker(const QColor& c, int percent) { return c.darker(percent); }

void fillGradient(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(box, g);
}

void drawCounterDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& color)
{
    const qreal r = radius;
    const qreal rim = qMax(qreal(1.5), r * 0.08);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The last argument is the focal point, where the lightest colour lies: up and to the left,
    // about 0.53 of the radius from the centre and so inside the disc.
    QRadialGradient g(centre, r, centre - QPointF(r * 0.35, r * 0.4));
    g.setColorAt(0, lighter(color, 165));
    g.setColorAt(0.55, color);
    g.setColorAt(1, darker(color, 145));
    p.setPen(QPen(darker(color, 190), rim));
    p.setBrush(g);
    // Drawn smaller by half the rim, so the rim's outer edge falls on the radius asked for: with
    // 20, the rim is 1.6 and the ellipse 19.2.
    p.drawEllipse(centre, r - rim / 2, r - rim / 2);

    // the raised ring of a plastic counter
    p.setPen(QPen(QColor(255, 255, 255, 80), qMax(qreal(1), r * 0.07)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r * 0.64, r * 0.64);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(centre.x() - r * 0.6, centre.y() - r * 0.72, r * 0.62, r * 0.36));
    p.restore();
}

void drawButton(QPainter& p, const QRectF& box, const QColor& base, const QString& label,
                const QColor& labelColor, int maxPixelSize)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel pen reaches 1 pixel outside the body, so this inset keeps the smoothed border
    // within the box.
    const QRectF body = box.adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = qMin(body.width(), body.height()) * 0.22;
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, lighter(base, 135));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 130));
    p.setPen(QPen(darker(base, 170), 2));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    // a soft shine along the top edge
    QRectF shine = body.adjusted(4, 3, -4, -body.height() * 0.55);
    // The shine ends 0.55 of the body's height above its bottom and fades out there, so no lower
    // edge shows.
    QLinearGradient sg(shine.topLeft(), shine.bottomLeft());
    sg.setColorAt(0, QColor(255, 255, 255, 110));
    sg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawRoundedRect(shine, radius * 0.8, radius * 0.8);
    p.restore();
    // The label comes after the shine so that it is not veiled; an empty one leaves a bare button.
    if (!label.isEmpty())
        drawFittedText(p, body.adjusted(6, 4, -6, -4), label, labelColor, maxPixelSize);
}

void drawPanel(QPainter& p, const QRectF& box, const QColor& base, const QString& heading,
               qreal headingHeight, const QColor& headingColor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = box.adjusted(1.5, 1.5, -1.5, -1.5);
    // Corners grow with the shorter side and stop at 18, which is reached at 150 pixels.
    const qreal radius = qMin(qreal(18), qMin(body.width(), body.height()) * 0.12);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, lighter(base, 120));
    g.setColorAt(1, darker(base, 115));
    p.setPen(QPen(darker(base, 160), 3));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    p.restore();
    // A heading needs both words and a height, and the default height of 0 leaves it out. A strip
    // of 40 allows letters of up to 30 pixels.
    if (!heading.isEmpty() && headingHeight > 0)
        drawFittedText(p, QRectF(body.left() + 8, body.top() + 2, body.width() - 16, headingHeight),
                       heading, headingColor, int(headingHeight * 0.75));
}

QPixmap stampFor(const QPainter& p, QSize size, const QColor& fill)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The pixmap holds device pixels, but once its ratio is set it is painted in logical ones: a
    // size of 40 at a ratio of 1.5 is 60 pixels wide.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, so it must be filled before anything is drawn on it.
    pm.fill(fill);
    return pm;
}

void drawTiledField(QPainter& p, QSize size, const TiledField& field)
{
    const int tile = field.tile;
    QPixmap pattern = stampFor(p, QSize(tile, tile), field.ground);
    {
        // The inner block ends this painter before the pattern is laid out below.
        QPainter t(&pattern);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(Qt::NoPen);
        t.setBrush(field.face);
        // The inset counts on both sides of a seam: a tile of 40 with an inset of 3 has a face of
        // 34 and gaps of 6.
        t.drawRoundedRect(QRectF(field.inset, field.inset, tile - 2 * field.inset, tile - 2 * field.inset),
                          field.radius, field.radius);
        t.setBrush(field.markColor);
        const QPointF c(tile / 2.0, tile / 2.0);
        if (field.mark == TiledField::Mark::Dot) {
            t.drawEllipse(c, 5, 5);
        } else {
            // Like the dot, the diamond is 10 pixels across whatever the tile's size.
            const QPointF diamond[] = {c + QPointF(0, -5), c + QPointF(5, 0), c + QPointF(0, 5),
                                       c + QPointF(-5, 0)};
            t.drawPolygon(diamond, 4);
        }
    }
    // Laying starts at the picture's top left corner, so tiles at the right and bottom are cut off
    // where the size is not a multiple of the tile.
    p.drawTiledPixmap(QRectF(QPointF(0, 0), QSizeF(size)), pattern);
}

} // namespace ArtKit
