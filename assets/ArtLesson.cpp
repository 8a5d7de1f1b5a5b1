#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"
#include "assets/LessonStage.h"
#include "assets/LessonSlides.h"
#include "assets/Twips.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace ArtKit;

const QColor kNavy(14, 26, 80);
const QColor kMagenta(196, 38, 150);
const QColor kViolet(150, 84, 214);
const QColor kOlive(168, 152, 18);
const QColor kCyan(0, 190, 220);
// The tile of every tally mark, and the sheet's column that the marks stand in: one colour,
// so that a mark laid on the sheet shows no edge.
const QColor kTallyBlue(30, 84, 196);
const QColor kSheetGreen(36, 128, 60);

QRectF rectOf(QSize size) { return QRectF(QPointF(), size); }

// A square frame just inside the rectangle: four plain fills, far quicker than a stroked
// outline, which the painter smooths and shares out among threads.
void drawBorder(QPainter& p, const QRect& r, int width, const QColor& color)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), color);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), color);
}

QFont letteringFont(int pixelSize)
{
    QFont f = font(pixelSize);
    // Unhinted, so that words measure the same at every device pixel ratio and their width
    // grows in step with their size: a line is measured once and drawn at the size it was
    // measured for.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Words in one colour with an accent between '|' marks, a rim of another colour all round.
struct Lettering
{
    QColor ink;
    QColor accent;
    QColor rim;
    qreal reach; // how far the rim reaches beyond the letters
};

qreal rowAdvance(const QFontMetricsF& fm, const QString& row)
{
    qreal width = 0;
    for (const QString& part : row.split(QLatin1Char('|')))
        width += fm.horizontalAdvance(part);
    return width;
}

// Room for the rim, whose stamps go on whole pixels, and for the smoothed edge beyond it.
qreal letteringMargin(qreal reach) { return qCeil(reach) + 1.5; }

// The room that the words take, their rim included.
QSize letteringSize(const QString& text, int pixelSize, qreal reach)
{
    const QFontMetricsF fm(letteringFont(pixelSize));
    const QStringList rows = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& row : rows)
        width = qMax(width, rowAdvance(fm, row));
    const qreal margin = 2 * letteringMargin(reach);
    return {qCeil(width + margin), qCeil(rows.size() * fm.height() + margin)};
}

// The words drawn once into a picture of their own, which is coloured for the rim and
// stamped round about before the letters go on top: far quicker than stroking outlines.
// The picture holds only the words, not the box, and stamps go on whole device pixels, a
// plain copy each.
void drawLettering(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
                   const Lettering& look, Qt::Alignment align = Qt::AlignCenter)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QFont f = letteringFont(pixelSize);
    const QFontMetricsF fm(f);
    const QStringList rows = text.split(QLatin1Char('\n'));
    const QSizeF inked = letteringSize(text, pixelSize, look.reach);
    const qreal left = (align & Qt::AlignLeft) ? 0 : (box.width() - inked.width()) / 2;
    const QPointF corner = box.topLeft() + QPointF(left, (box.height() - inked.height()) / 2);
    QImage ink(QSize(qCeil(inked.width() * dpr), qCeil(inked.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(dpr);
    ink.fill(Qt::transparent);
    {
        QPainter s(&ink);
        s.setRenderHint(QPainter::TextAntialiasing);
        s.setFont(f);
        const qreal margin = letteringMargin(look.reach);
        qreal y = margin + fm.ascent();
        for (const QString& row : rows) {
            qreal x = (align & Qt::AlignLeft) ? margin : (inked.width() - rowAdvance(fm, row)) / 2;
            const QStringList parts = row.split(QLatin1Char('|'));
            for (int i = 0; i < parts.size(); ++i) {
                s.setPen(i % 2 ? look.accent : look.ink);
                s.drawText(QPointF(x, y), parts[i]);
                x += fm.horizontalAdvance(parts[i]);
            }
            y += fm.height();
        }
    }
    QImage rim = ink.copy();
    {
        QPainter c(&rim);
        c.setCompositionMode(QPainter::CompositionMode_SourceIn);
        c.fillRect(QRectF(QPointF(), inked), look.rim);
    }
    const QPointF at(std::floor(corner.x() * dpr) / dpr, std::floor(corner.y() * dpr) / dpr);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int steps = look.reach > 2.5 ? 12 : 8;
    for (int i = 0; i < steps; ++i) {
        const qreal angle = 2 * M_PI * i / steps;
        const QPointF offset(qRound(look.reach * std::cos(angle) * dpr) / dpr,
                             qRound(look.reach * std::sin(angle) * dpr) / dpr);
        p.drawImage(at + offset, rim);
    }
    p.drawImage(at, ink);
    p.restore();
}

// White words rimmed in a dark shade of the picture's own colour.
Lettering whiteOn(const QColor& base, qreal reach)
{
    return {Qt::white, Qt::white, darker(base, 260), reach};
}

// ---- the stage's field and the slides' words

QColor inkColor(LessonSlides::Ink ink)
{
    switch (ink) {
    case LessonSlides::Ink::White: return Qt::white;
    case LessonSlides::Ink::Red: return QColor(255, 70, 70);
    case LessonSlides::Ink::Yellow: return Colors::Yellow;
    case LessonSlides::Ink::YellowGreen: return QColor(186, 232, 70);
    }
    return Qt::white;
}

qreal lineReach(const LessonSlides::Line& line) { return qBound(2.0, line.pixelSize / 13.0, 6.0); }

Lettering lineLettering(const LessonSlides::Line& line)
{
    return {inkColor(line.ink), inkColor(line.accent), kNavy, lineReach(line)};
}

QString lineText(const LessonSlides::Line& line) { return QString::fromUtf8(line.text); }

const LessonSlides::Line& lineAt(int index)
{
    return LessonSlides::Lines[qBound(0, index, int(LessonSlides::Lines.size()) - 1)];
}

void drawSlideLine(QPainter& p, int index, QSize size)
{
    const LessonSlides::Line& line = lineAt(index);
    drawLettering(p, rectOf(size), lineText(line), line.pixelSize, lineLettering(line),
                  line.anchor == LessonSlides::Anchor::Left ? Qt::AlignLeft : Qt::AlignCenter);
}

// The field of the stage and of the quit dialog.
void drawBlueField(QPainter& p, QSize size)
{
    drawTiledField(p, size, {40, QColor(24, 62, 156), QColor(32, 76, 176), 3, 8, QColor(44, 92, 194),
                             TiledField::Mark::Dot});
}

void drawBackdrop(QPainter& p, QSize size)
{
    drawBlueField(p, size);
    const QRect heading = slideLineRect(0);
    const LessonSlides::Line& line = lineAt(0);
    drawLettering(p, heading, lineText(line), line.pixelSize, lineLettering(line), Qt::AlignLeft);
}

// ---- navigation panel and quit dialog

struct ButtonLook
{
    ArtId id;
    int index;
    QColor color;
    const char* label;
    QColor labelColor;
    int pixelSize;
};

const std::array<ButtonLook, 8> kButtons{{
    {ArtId::LessonSectionButton, 0, Colors::Blue, "Intro", Qt::white, 21},
    {ArtId::LessonSectionButton, 1, Colors::Green, "Ten Frame", Qt::white, 21},
    {ArtId::LessonSectionButton, 2, kViolet, "Base Ten", Qt::white, 21},
    {ArtId::LessonSectionButton, 3, Colors::Yellow, "Tallies", kNavy, 21},
    {ArtId::StopLessonButton, 0, Colors::Red, "Stop\nLesson", Qt::white, 26},
    {ArtId::NextLessonButton, 0, kMagenta, "Next", Qt::white, 36},
    {ArtId::PauseLessonButton, 0, Colors::Purple, "Pause\nLesson", Qt::white, 26},
    {ArtId::ResumeLessonButton, 0, Colors::Green, "Resume\nLesson", Qt::white, 26},
}};

void drawAreYouSureBackground(QPainter& p, QSize size)
{
    drawBlueField(p, size);
    drawBorder(p, QRect(QPoint(), size).adjusted(6, 6, -6, -6), 3, QColor(170, 196, 240));
    // above the Yes and No buttons, which stand from 248 down
    drawLettering(p, QRectF(16, 40, size.width() - 32, 190),
                  QStringLiteral("Are you sure you\nwant to quit?"), 66,
                  {Qt::white, Qt::white, kNavy, 4.5});
}

// ---- word pictures

struct WordLook
{
    const char* label;
    QColor top;
    QColor bottom;
};

const std::array<WordLook, 8> kWords{{
    {"Apples", lighter(Colors::Green, 125), darker(Colors::Green, 125)},
    {"Oranges", lighter(kOlive, 125), darker(kOlive, 125)},
    {"People", lighter(Colors::Green, 125), darker(Colors::Green, 125)},
    {"Bus Wheels", lighter(Colors::Purple, 125), darker(Colors::Purple, 125)},
    {"Pencils", lighter(kOlive, 125), darker(kOlive, 125)},
    {"Books", lighter(Colors::Purple, 125), darker(Colors::Purple, 125)},
    {"Cookies", lighter(kOlive, 125), darker(kOlive, 125)},
    {"Hockey Cards", kCyan, Colors::Blue},
}};

void drawWordPicture(QPainter& p, QSize size, int index)
{
    const WordLook& word = kWords[qBound(0, index, 7)];
    const QRectF r = rectOf(size);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, word.top);
    g.setColorAt(1, word.bottom);
    p.fillRect(r, g);
    drawBorder(p, QRect(QPoint(), size), 3, darker(word.bottom, 150));
    constexpr qreal reach = 3;
    const QString label = QString::fromUtf8(word.label);
    // the words come in two sizes only, so that few fonts are loaded
    const int pixelSize = letteringSize(label, 40, reach).width() <= r.width() - 8 ? 40 : 30;
    drawLettering(p, r, label, pixelSize, whiteOn(word.bottom, reach));
}

// ---- ten frame, counter and number panels

// A counter's rectangle on the frame's picture: its place on the stage less the frame's,
// rounded to pixels as the window rounds both.
QRect cellRect(int counter)
{
    const stage::Place c = stage::kCounters[counter].cell;
    return QRect(QPoint(px(c.left) - px(stage::kTenFrameShown.left),
                        px(c.top) - px(stage::kTenFrameShown.top)),
                 artSize({ArtId::LessonCounter}));
}

void drawTenFrame(QPainter& p, QSize size)
{
    const QRectF r = rectOf(size);
    fillGradient(p, r, lighter(Colors::Green, 115), darker(Colors::Green, 125));
    drawBorder(p, QRect(QPoint(), size), 4, darker(Colors::Green, 200));
    // The cells lie exactly under the counters' places; a dark edge round each sets it off
    // from the board.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QRect cell = cellRect(i);
        p.fillRect(cell.adjusted(-3, -3, 3, 3), darker(Colors::Green, 190));
        p.fillRect(cell, Qt::white);
    }
}

void drawCounter(QPainter& p, QSize size)
{
    p.fillRect(rectOf(size), Colors::Purple);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const qreal radius = qMin(size.width(), size.height()) / 2.0 - 3;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    drawCounterDisc(p, centre, radius - 5, Colors::Red);
}

void drawNumberPanel(QPainter& p, QSize size, int n)
{
    const QRectF r = rectOf(size);
    fillGradient(p, r, lighter(Colors::Blue, 120), darker(Colors::Blue, 135));
    drawBorder(p, QRect(QPoint(), size).adjusted(6, 6, -6, -6), 3, QColor(180, 206, 255));
    // one size for every panel, at which the widest, =10, fits
    drawLettering(p, r, QStringLiteral("=%1").arg(n), 84, {Qt::white, Qt::white, Colors::Red, 4});
}

// ---- tallies

// Upright marks, and a diagonal fifth across four of them, as a pupil draws a tally; the
// marks' thickness and spacing grow with the picture.
void drawMarks(QPainter& p, QSize size, int count)
{
    p.fillRect(rectOf(size), kTallyBlue);
    const qreal h = size.height();
    const qreal width = h * 0.13;
    const qreal spacing = qMin(width * 2.7, (size.width() - 2 * width) / 3.4);
    const qreal top = h * 0.12, bottom = h * 0.88;
    const int upright = qMin(count, 4);
    const qreal cx = size.width() / 2.0;
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < upright; ++i) {
        const qreal x = cx + (i - (upright - 1) / 2.0) * spacing;
        p.drawLine(QPointF(x, top + width / 2), QPointF(x, bottom - width / 2));
    }
    if (count == 5) {
        const qreal half = 1.5 * spacing + width / 2;
        const QPointF from(cx - half, h * 0.74), to(cx + half, h * 0.26);
        // a band of the tile's colour each side, so the fifth reads as lying across
        p.setPen(QPen(kTallyBlue, width * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
}

void drawEqualPicture(QPainter& p, QSize size, int n)
{
    p.fillRect(rectOf(size), kTallyBlue);
    drawLettering(p, rectOf(size), QStringLiteral("= %1").arg(n), 110, whiteOn(kTallyBlue, 4));
}

struct TallyLabel
{
    const char* name;
    QColor color;
};

const std::array<TallyLabel, 4> kTallyLabels{{
    {"Red", Colors::Red},
    {"Blue", Colors::Blue},
    {"Yellow", Colors::Yellow},
    {"Purple", Colors::Purple},
}};

// The sheet stands at the blank sheet's place; a row's marks at the row's place less it.
int sheetX(int left) { return px(left) - px(stage::kTallyBlankShown.left); }
int sheetY(int top) { return px(top) - px(stage::kTallyBlankShown.top); }

constexpr int kMarkHeight = 56;

void drawTallyBlank(QPainter& p, QSize size)
{
    const QRectF r = rectOf(size);
    fillGradient(p, r, lighter(kSheetGreen, 120), darker(kSheetGreen, 115));
    drawBorder(p, QRect(QPoint(), size), 4, darker(kSheetGreen, 200));

    const int firstTop = sheetY(stage::kTallyRows.front().top);
    const int lastBottom = sheetY(stage::kTallyRows.back().top) + kMarkHeight;
    drawLettering(p, QRectF(10, 4, size.width() - 20, firstTop - 6),
                  QStringLiteral("Favorite Colors"), 40, whiteOn(kSheetGreen, 3));

    // the marks' column, one colour with the marks' tiles, from the first stroke's left edge
    const int markLeft = sheetX(stage::kTallyRows.front().members.front().left) - 8;
    p.fillRect(QRect(markLeft, firstTop, size.width() - 12 - markLeft, lastBottom - firstTop),
               kTallyBlue);

    for (size_t i = 0; i < kTallyLabels.size(); ++i) {
        const int top = sheetY(stage::kTallyRows[i].top);
        const QRect cell(12, top + 3, markLeft - 18, kMarkHeight - 6);
        p.fillRect(cell, QColor(255, 252, 236));
        drawBorder(p, cell, 2, darker(kSheetGreen, 200));
        const TallyLabel& label = kTallyLabels[i];
        drawLettering(p, cell, QString::fromUtf8(label.name), 30,
                      {label.color, label.color, darker(label.color, 300), 1.5});
    }
}

// The example: the sheet as the votes leave it, each row at its final count.
void drawTallyExample(QPainter& p)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(0, 0, artPixmap({ArtId::TallyBlank}, dpr));
    const QPixmap stroke = artPixmap({ArtId::TallyStroke}, dpr);
    const QPixmap bundle = artPixmap({ArtId::TallyBundle}, dpr);
    for (const stage::TallyRow& row : stage::kTallyRows) {
        const int y = sheetY(row.top);
        for (int i = 0; i < row.memberCount; ++i) {
            const stage::TallyMember& m = row.members[i];
            if (stage::shownAtVotes(m, stage::finalVotes(row)))
                p.drawPixmap(sheetX(m.left), y, m.bundle ? bundle : stroke);
        }
    }
}

// ---- slides

const LessonSlides::Slide* slideAt(int number)
{
    for (const LessonSlides::Slide& s : LessonSlides::Slides)
        if (s.number == number)
            return &s;
    return nullptr;
}

} // namespace

QRect slideLineRect(int index)
{
    // measured once: the slides are painted on every change of the stage
    static std::array<std::optional<QRect>, LessonSlides::Lines.size()> measured;
    const int i = qBound(0, index, int(LessonSlides::Lines.size()) - 1);
    if (!measured[i]) {
        const LessonSlides::Line& line = LessonSlides::Lines[i];
        const QSize size = letteringSize(lineText(line), line.pixelSize, lineReach(line));
        const bool fromLeft = line.anchor == LessonSlides::Anchor::Left;
        const int left = fromLeft ? line.x : line.x - size.width() / 2;
        measured[i] = QRect(QPoint(left, line.top), size);
    }
    return *measured[i];
}

bool drawLessonArt(ArtKey key, QPainter& p, QSize size)
{
    for (const ButtonLook& b : kButtons) {
        if (b.id == key.id && b.index == key.index) {
            drawButton(p, rectOf(size), b.color, QString::fromUtf8(b.label), b.labelColor,
                       b.pixelSize);
            return true;
        }
    }
    switch (key.id) {
    case ArtId::LessonBackdrop: drawBackdrop(p, size); return true;
    // the same strip as the practice window's
    case ArtId::LessonNavBack: return drawPracticeArt({ArtId::NavBack}, p, size);
    case ArtId::AreYouSureBackground: drawAreYouSureBackground(p, size); return true;
    case ArtId::SlideLine: drawSlideLine(p, key.index, size); return true;
    case ArtId::WordPicture: drawWordPicture(p, size, key.index); return true;
    case ArtId::LessonTenFrame: drawTenFrame(p, size); return true;
    case ArtId::LessonCounter: drawCounter(p, size); return true;
    case ArtId::NumberPanel: drawNumberPanel(p, size, key.index); return true;
    case ArtId::TallyBlank: drawTallyBlank(p, size); return true;
    case ArtId::TallyExample: drawTallyExample(p); return true;
    case ArtId::TallyStroke: drawMarks(p, size, 1); return true;
    case ArtId::TallyBundle: drawMarks(p, size, 5); return true;
    case ArtId::BigTally: drawMarks(p, size, qBound(1, key.index, 5)); return true;
    case ArtId::EqualPicture: drawEqualPicture(p, size, key.index); return true;
    default: return false;
    }
}

void paintSlide(QPainter& p, int slide, qreal dpr)
{
    p.drawPixmap(0, 0, artPixmap({ArtId::LessonBackdrop}, dpr));
    const LessonSlides::Slide* s = slideAt(slide);
    if (!s)
        return;
    for (int line : s->lines)
        if (line > 0)
            p.drawPixmap(slideLineRect(line).topLeft(), artPixmap({ArtId::SlideLine, line}, dpr));
}

QList<QPixmap> prepareLessonArt(qreal dpr)
{
    QList<ArtKey> keys{{ArtId::LessonBackdrop},     {ArtId::LessonNavBack},
                       {ArtId::StopLessonButton},   {ArtId::NextLessonButton},
                       {ArtId::PauseLessonButton},  {ArtId::ResumeLessonButton},
                       {ArtId::LessonTenFrame},     {ArtId::LessonCounter},
                       {ArtId::TallyBlank},         {ArtId::TallyStroke},
                       {ArtId::TallyBundle},        {ArtId::TallyExample},
                       {ArtId::AreYouSureBackground}, {ArtId::YesButton},
                       {ArtId::NoButton}};
    for (int i = 0; i < 4; ++i)
        keys.append({ArtId::LessonSectionButton, i});
    for (int i = 0; i < 8; ++i)
        keys.append({ArtId::WordPicture, i});
    for (int n = 0; n <= 10; ++n)
        keys.append({ArtId::NumberPanel, n});
    for (int n = 1; n <= 5; ++n) {
        keys.append({ArtId::BigTally, n});
        keys.append({ArtId::EqualPicture, n});
    }
    for (int line = 1; line < int(LessonSlides::Lines.size()); ++line)
        keys.append({ArtId::SlideLine, line});

    QList<QPixmap> pictures;
    pictures.reserve(keys.size());
    for (const ArtKey& key : keys)
        pictures.append(artPixmap(key, dpr));
    return pictures;
}
