#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <QUrl>
#include <QtMath>

using namespace ArtKit;
using namespace ArtKit::Colors;

namespace {

const QColor Navy{22, 36, 104};
const QColor Cream{255, 244, 170};

QRectF centredSquare(const QPointF& centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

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

void drawStar(QPainter& p, const QPointF& centre, qreal radius)
{
    p.setPen(QPen(darker(Orange, 140), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Yellow);
    p.drawPolygon(starPolygon(centre, radius, radius * 0.45, 5));
}

// The maker's badge: a sunny rosette with ZQ on a blue disc.
void drawLogo(QPainter& p, const QRectF& box)
{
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

// A round sign holding one big character, such as ! or ?.
void drawSignBadge(QPainter& p, const QPointF& centre, qreal d, const QString& glyph,
                   const QColor& glyphColor)
{
    p.save();
    QRadialGradient g(centre - QPointF(d, d) * 0.15, d * 0.7);
    g.setColorAt(0, lighter(Yellow, 125));
    g.setColorAt(1, Yellow);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(g);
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

void drawCloud(QPainter& p, const QPointF& at, qreal scale)
{
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(at + QPointF(0, 10) * scale, 34 * scale, 22 * scale);
    cloud.addEllipse(at + QPointF(30, -6) * scale, 30 * scale, 28 * scale);
    cloud.addEllipse(at + QPointF(62, 10) * scale, 32 * scale, 22 * scale);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(cloud);
    p.restore();
}

// A toy block with a digit, tilted a little as if it was dropped there.
void drawNumberBlock(QPainter& p, const QPointF& centre, qreal side, qreal angle,
                     const QColor& color, const QString& digit)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF block(-side / 2, -side / 2, side, side);
    drawButton(p, block, color, {});
    drawOutlinedText(p, block, digit, Qt::white, darker(color, 200), int(side * 0.75), 4);
    p.restore();
}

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
        const QPointF c(frame.left() + (i % 5 + 0.5) * cell, frame.top() + (i / 5 + 0.5) * cell);
        drawCounterDisc(p, c, cell * 0.36, Red);
    }
    p.restore();
}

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
    drawTenFrame(p, QRectF(282, 352, 200, 80), 7);
    drawStar(p, {110, 395}, 20);
    drawStar(p, {660, 390}, 20);

    drawLogo(p, QRectF(14, 476, 96, 96));
    drawOutlinedText(p, QRectF(112, 498, 150, 52), QStringLiteral("Made by\nZorvik Quillan"),
                     Qt::white, darker(Green, 200), 20, 4);
}

void drawAboutBackground(QPainter& p, const QRectF& r)
{
    fillGradient(p, r, Blue, Navy);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(40, 420), 120, 120);
    p.drawEllipse(QPointF(650, 40), 90, 90);
    p.restore();

    drawLogo(p, QRectF(20, 4, 78, 78));
    drawStar(p, {608, 43}, 32);

    drawOutlinedText(p, QRectF(120, 84, 427, 48), QStringLiteral("About"), Yellow, Navy, 44, 6);

    const QRectF card(20, 134, 630, 180);
    p.save();
    p.setPen(QPen(darker(Blue, 150), 3));
    p.setBrush(QColor(255, 253, 240));
    p.drawRoundedRect(card, 16, 16);
    p.setPen(QPen(QColor(190, 200, 225), 2));
    p.drawLine(QPointF(card.left() + 30, 246), QPointF(card.right() - 30, 246));
    p.restore();
    drawFittedText(p, QRectF(36, 142, 598, 98),
                   QStringLiteral("This program helps pupils learn mathematics.\n"
                                  "It follows the grade 2 curriculum outcomes.\n"
                                  "It does not replace learning in the classroom."),
                   Navy, 24);
    drawFittedText(p, QRectF(36, 252, 598, 56),
                   QStringLiteral("Zorvik Quillan is not responsible for any loss or damage\n"
                                  "that may come from using this program."),
                   QColor(90, 96, 130), 18);
}

void drawTitleBanner(QPainter& p, const QRectF& r)
{
    drawPanel(p, r, Yellow);
    drawFittedText(p, QRectF(10, 4, r.width() - 20, 44), QStringLiteral("Zorvik Quillan"), Navy, 40);
    drawFittedText(p, QRectF(10, 46, r.width() - 20, 24), QStringLiteral("Ten Frame Edition"), Purple, 22);
}

void drawGlobe(QPainter& p, const QPointF& c, qreal radius)
{
    p.save();
    p.setPen(QPen(Navy, 2.5));
    p.setBrush(QColor(120, 200, 255));
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius * 0.45, radius);
    p.drawLine(c - QPointF(0, radius), c + QPointF(0, radius));
    p.drawLine(c - QPointF(radius, 0), c + QPointF(radius, 0));
    p.restore();
}

void drawWebsiteLink(QPainter& p, const QRectF& r)
{
    drawButton(p, r, QColor(150, 214, 255), {});
    drawGlobe(p, {30, r.center().y()}, 17);
    const QRectF text(54, 2, r.width() - 62, r.height() - 4);
    drawFittedText(p, QRectF(text.left(), text.top(), text.width(), 23),
                   QStringLiteral("Visit us online at"), Navy, 19);
    // the address is underlined, as links are
    const QString host = QUrl(QStringLiteral(WEBSITE_ADDRESS)).host();
    QFont f = font(22);
    while (QFontMetricsF(f).horizontalAdvance(host) > text.width() && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    f.setUnderline(true);
    p.save();
    p.setFont(f);
    p.setPen(QColor(10, 60, 190));
    p.drawText(QRectF(text.left(), 24, text.width(), 26), Qt::AlignCenter, host);
    p.restore();
}

void drawVersionBadge(QPainter& p, const QRectF& r)
{
    drawPanel(p, r, Orange);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    p.restore();
    drawFittedText(p, QRectF(8, 8, r.width() - 16, 20), QStringLiteral("Version"), Qt::white, 17);
    drawOutlinedText(p, QRectF(8, 26, r.width() - 16, 44), QStringLiteral("1.0"), Qt::white, Navy, 38, 4);
}

void drawExitButton(QPainter& p, const QRectF& r)
{
    drawButton(p, r, Red, {});
    const QPointF c(r.center().x(), 30);
    p.save();
    p.setPen(QPen(darker(Red, 160), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 22, 22);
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

void drawNoNameBackground(QPainter& p, const QRectF& r)
{
    drawDialogBackdrop(p, r, Green);
    drawSignBadge(p, {130, 42}, 52, QStringLiteral("!"), Red);
    drawSignBadge(p, {r.width() - 130, 42}, 52, QStringLiteral("!"), Red);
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
    const qreal row = sheet.height() / 4;
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + row * (i + 1);
        p.setPen(QPen(Green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal x = sheet.left();
        p.drawPolyline(QPolygonF{{x + 8, y}, {x + 13, y + 5}, {x + 22, y - 6}});
        p.setPen(QPen(QColor(170, 180, 210), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(sheet.left() + 30, y), QPointF(sheet.right() - 8, y));
    }
    p.restore();
}

void drawSeeMarkBackground(QPainter& p, const QRectF& r)
{
    drawDialogBackdrop(p, r, Green);
    drawResultsSheet(p, QRectF(r.center().x() - 30, 14, 60, 68));
    drawStar(p, {r.center().x() + 36, 24}, 16);
    drawDialogText(p, QRectF(20, 86, r.width() - 40, 132),
                   QStringLiteral("Would you like to see\nyour results\nbefore you go?"), Green, 40);
}

// Buttons that carry nothing but their word.
struct PlainButton
{
    ArtId id;
    QColor color;
    const char* label;
    int maxPixelSize;
};

const PlainButton plainButtons[] = {
    {ArtId::TenFramePracticeButton, Purple, "Ten Frame Practice", 36},
    {ArtId::AboutProgramButton, Purple, "About\nProgram", 28},
    {ArtId::OkButton, Green, "OK", 40},
    {ArtId::YesButton, Green, "Yes", 40},
    {ArtId::NoButton, Blue, "No", 40},
    {ArtId::GoBackButton, Blue, "Go Back And Enter A Name", 32},
};

} // namespace

bool drawMenuArt(ArtKey key, QPainter& p, QSize size)
{
    const QRectF r(QPointF(), size);
    for (const PlainButton& b : plainButtons) {
        if (b.id == key.id) {
            drawButton(p, r, b.color, QString::fromLatin1(b.label), Qt::white, b.maxPixelSize);
            return true;
        }
    }
    switch (key.id) {
    case ArtId::MenuBackground: drawMenuBackground(p, r); return true;
    case ArtId::ShowNumButton: drawShowNumButton(p, r); return true;
    case ArtId::ExitButton: drawExitButton(p, r); return true;
    case ArtId::AboutBackground: drawAboutBackground(p, r); return true;
    case ArtId::AboutTitleBanner: drawTitleBanner(p, r); return true;
    case ArtId::WebsiteLink: drawWebsiteLink(p, r); return true;
    case ArtId::VersionBadge: drawVersionBadge(p, r); return true;
    case ArtId::NoNameBackground: drawNoNameBackground(p, r); return true;
    case ArtId::AreYouSureTenFrameBackground: drawAreYouSureBackground(p, r); return true;
    case ArtId::SeeMarkTenFrameBackground: drawSeeMarkBackground(p, r); return true;
    default: return false;
    }
}
