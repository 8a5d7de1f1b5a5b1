#include "assets/ArtKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace ArtKit {

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
int fittingSize(const QRectF& box, const QStringList& lines, int maxPixelSize, bool bold)
{
    int size = maxPixelSize;
    for (; size > 6; --size) {
        const QFontMetricsF fm(font(size, bold));
        qreal width = 0;
        for (const QString& l : lines)
            width = qMax(width, fm.horizontalAdvance(l));
        const qreal height = fm.height() * lines.size();
        if (width <= box.width() && height <= box.height())
            break;
    }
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
    p.drawText(box, int(align), text);
    p.restore();
}

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
                      const QColor& outline, int maxPixelSize, qreal outlineWidth)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFont f = font(fittingSize(box.adjusted(outlineWidth, outlineWidth, -outlineWidth,
                                                  -outlineWidth),
                                     lines, maxPixelSize, true));
    const QFontMetricsF fm(f);
    const qreal lineHeight = fm.height();
    qreal y = box.center().y() - lineHeight * lines.size() / 2 + fm.ascent();
    QPainterPath path;
    for (const QString& l : lines) {
        const qreal x = box.center().x() - fm.horizontalAdvance(l) / 2;
        path.addText(QPointF(x, y), f, l);
        y += lineHeight;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.restore();
}

QColor lighter(const QColor& c, int percent) { return c.lighter(percent); }
QColor darker(const QColor& c, int percent) { return c.darker(percent); }

void fillGradient(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(box, g);
}

void drawButton(QPainter& p, const QRectF& box, const QColor& base, const QString& label,
                const QColor& labelColor, int maxPixelSize)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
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
    QLinearGradient sg(shine.topLeft(), shine.bottomLeft());
    sg.setColorAt(0, QColor(255, 255, 255, 110));
    sg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawRoundedRect(shine, radius * 0.8, radius * 0.8);
    p.restore();
    if (!label.isEmpty())
        drawFittedText(p, body.adjusted(6, 4, -6, -4), label, labelColor, maxPixelSize);
}

void drawPanel(QPainter& p, const QRectF& box, const QColor& base, const QString& heading,
               qreal headingHeight, const QColor& headingColor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = box.adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = qMin(qreal(18), qMin(body.width(), body.height()) * 0.12);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, lighter(base, 120));
    g.setColorAt(1, darker(base, 115));
    p.setPen(QPen(darker(base, 160), 3));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    p.restore();
    if (!heading.isEmpty() && headingHeight > 0)
        drawFittedText(p, QRectF(body.left() + 8, body.top() + 2, body.width() - 16, headingHeight),
                       heading, headingColor, int(headingHeight * 0.75));
}

} // namespace ArtKit
