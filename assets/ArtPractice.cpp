/*
 * Paints the pictures of the practice activity: score cards, side column, question and name
 * panels, level buttons, number tiles and counter buttons. drawPracticeArt tries the board and
 * banner painters first, then the score card and button tables, then a switch for pictures with
 * their own painter. Changing values are not drawn here: the panels leave dark plates where the
 * window writes them. Many boxes are in fixed pixels, so plates and captions must be moved
 * together with whatever the window places over them.
 */
#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"

#include <QPainterPath>

#include <array>

namespace {

using namespace ArtKit;

using namespace PracticeColors;
// The plate under a label that the window writes in white: dark and flat.
const QColor kPlate(22, 28, 66);

QRectF rectOf(QSize size) { return QRectF(QPointF(), size); }

// White words with a dark rim in the picture's own colour: readable on every button colour.
void drawCaption(QPainter& p, const QRectF& box, const QString& text, const QColor& base,
                 int maxPixelSize, qreal outline = 3)
{
    // The rim is made from the base colour, so pass the colour that really lies behind the words.
    drawRimmedText(p, box, text, Qt::white, darker(base, 240), maxPixelSize, outline);
}

void drawPlate(QPainter& p, const QRectF& box, qreal radius)
{
    // Puts back the caller's pen and brush, so a plate can be added in the middle of other
    // drawing.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kPlate);
    p.drawRoundedRect(box, radius, radius);
    p.restore();
}

// A line pressed into a panel: a dark edge over a light one.
void drawGroove(QPainter& p, qreal left, qreal right, qreal y, const QColor& base)
{
    // Both lines are 2 pixels thick and 2 apart, so they touch without overlapping: the dark one
    // covers y - 1 to y + 1 and the light one y + 1 to y + 3. The light pen stays set afterwards.
    p.setPen(QPen(darker(base, 130), 2));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(QPen(lighter(base, 135), 2));
    p.drawLine(QPointF(left, y + 2), QPointF(right, y + 2));
}

void drawBackground(QPainter& p, QSize size)
{
    drawTiledField(p, size, {32, QColor(104, 46, 156), QColor(120, 58, 176), 2, 6, QColor(138, 74, 194),
                             TiledField::Mark::Diamond});
}

// A Scoreboard card: its caption, and a dark plate where the window writes the number.
struct ScoreCard
{
    // Both boxes are in the card's own pixels and do not stretch with the picture's size.
    ArtId id;
    QColor base;
    QString caption;
    QRectF captionBox;
    QRectF plate;
    enum Mark { None, Tick, Cross } mark;
};

// Cards without a mark have the caption above the plate. Cards with a mark have it on the left,
// and both of their plates end at x = 189 (132 + 57 and 124 + 65), which leaves 4 pixels before
// the mark drawScoreCard puts at 193.
const std::array<ScoreCard, 4> kScoreCards{{
    {ArtId::TimeBanner, Colors::Blue, QStringLiteral("Time in Seconds"), {6, 1, 148, 22},
     {3, 22, 154, 27}, ScoreCard::None},
    {ArtId::TotalBanner, Colors::Orange, QStringLiteral("Total Questions"), {6, 1, 125, 22},
     {5, 22, 127, 25}, ScoreCard::None},
    {ArtId::NumCorrectBanner, Colors::Green, QStringLiteral("Number\nCorrect"), {8, 4, 118, 43},
     {132, 21, 57, 27}, ScoreCard::Tick},
    {ArtId::NumIncorrectBanner, Colors::Red, QStringLiteral("Number\nIncorrect"),
     {8, 4, 114, 43}, {124, 21, 65, 27}, ScoreCard::Cross},
}};

void drawScoreCard(QPainter& p, QSize size, const ScoreCard& card)
{
    drawPanel(p, rectOf(size), card.base);
    // too small for an outline: a drop shadow keeps the words clear instead
    drawFittedText(p, card.captionBox.translated(1, 1), card.caption, darker(card.base, 240), 19);
    // The white words must come after the dark copy, or the shadow would cover them.
    drawFittedText(p, card.captionBox, card.caption, Qt::white, 19);
    drawPlate(p, card.plate, 5);
    // One place serves both marks, so a wider plate in the table would run under the tick or
    // cross.
    const QRectF markBox(193, 15, 16, 16);
    if (card.mark == ScoreCard::Tick)
        drawTick(p, markBox, Qt::white, darker(card.base, 220), 4);
    else if (card.mark == ScoreCard::Cross)
        drawCross(p, markBox, Qt::white, darker(card.base, 220), 4);
}

void drawNavBack(QPainter& p, QSize size)
{
    // The column fills the window's right edge from top to bottom, so it is square-cornered
    // with only its edge to the board marked.
    fillGradient(p, rectOf(size), lighter(Colors::Grey, 118), darker(Colors::Grey, 112));
    // A 3 pixel pen centred on 1.5 covers exactly the first three pixels. The light line at x = 4
    // then sits just beside it instead of under it.
    p.setPen(QPen(darker(Colors::Grey, 170), 3));
    p.drawLine(QPointF(1.5, 0), QPointF(1.5, size.height()));
    p.setPen(QPen(lighter(Colors::Grey, 135), 1.5));
    p.drawLine(QPointF(4, 0), QPointF(4, size.height()));
    drawCaption(p, QRectF(8, 10, size.width() - 16, 68), QStringLiteral("Quick\nNavigation"),
                Colors::Grey, 26);
    // under the heading, where the buttons begin
    drawGroove(p, 12, size.width() - 12, 81, Colors::Grey);
}

// The caption's box ends at y = 98 and the plate starts at 100. The caption follows the picture's
// width, while the plate keeps its 132 pixels.
void drawQuestionPanel(QPainter& p, QSize size)
{
    drawPanel(p, rectOf(size), Colors::Blue);
    drawCaption(p, QRectF(6, 6, size.width() - 12, 92),
                QStringLiteral("Can you\nshow this\nnumber?"), Colors::Blue, 24);
    drawPlate(p, QRectF(5, 100, 132, 57), 10);
}

// Three sections from top to bottom: the name, playing as a class, and the difficulty. Captions
// and grooves stretch with the width, but the name plate is fixed from x = 146 to 511.
void drawEnterNameBack(QPainter& p, QSize size)
{
    const QColor base = Colors::Blue;
    drawPanel(p, rectOf(size), base);
    const qreal w = size.width();
    drawCaption(p, QRectF(16, 10, w - 32, 50), QStringLiteral("Please Type Your Name"), base, 36);
    // a dark rim round the name box
    drawPlate(p, QRectF(146, 58, 365, 49), 10);
    drawCaption(p, QRectF(16, 170, w - 32, 42), QStringLiteral("Or Play As A Class"), base, 32);
    drawCaption(p, QRectF(16, 320, w - 32, 56), QStringLiteral("Select The Difficulty"), base, 36);
    // Each groove lies just above the caption it introduces, at 170 and 320. Move a caption and
    // its groove has to follow.
    for (qreal y : {166.0, 312.0})
        drawGroove(p, 40, w - 40, y, base);
}

// An empty range is allowed and makes drawLevelButton use its one-caption layout.
struct Level
{
    QColor color;
    QString word;
    QString range;
};

// The order matters, because the key's index picks the row: 0 is Easy and 3 is All.
const std::array<Level, 4> kLevels{{
    {Colors::Green, QStringLiteral("Easy"), QStringLiteral("10-33")},
    {Gold, QStringLiteral("Medium"), QStringLiteral("34 - 57")},
    {Colors::Red, QStringLiteral("Hard"), QStringLiteral("58-80")},
    {Colors::Purple, QStringLiteral("All"), QString()},
}};

void drawLevelButton(QPainter& p, QSize size, int index, bool ticked)
{
    // An index outside the table is pulled to the nearest end, so -1 draws Easy and 7 draws All.
    // The upper limit must change with the number of rows.
    const Level& level = kLevels[qBound(0, index, 3)];
    drawButton(p, rectOf(size), level.color, QString());
    // With no range to show, the word gets nearly the whole button and a larger size limit.
    if (level.range.isEmpty()) {
        drawCaption(p, QRectF(6, 6, size.width() - 12, size.height() - 12), level.word,
                    level.color, 38);
    } else {
        drawCaption(p, QRectF(6, 4, size.width() - 12, 34), level.word, level.color, 30);
        drawCaption(p, QRectF(6, 36, size.width() - 12, 24), level.range, level.color, 21, 2.5);
    }
    // Drawn last so that the tick lies over the words.
    if (ticked)
        drawTick(p, QRectF(18, 2, size.width() - 36, size.height() - 4), Qt::white,
                 darker(level.color, 260), 12);
}

// Traces the outline clockwise from the shaft's top left. The head begins at half the width, and
// the shaft takes the middle 36% of the height: 32 to 68 when the height is 100. The 4 pixel inset
// keeps the 3 pixel outline from being cut off at the edges.
void drawRightArrow(QPainter& p, QSize size)
{
    const qreal w = size.width(), h = size.height();
    QPainterPath arrow(QPointF(4, h * 0.32));
    arrow.lineTo(w * 0.50, h * 0.32);
    arrow.lineTo(w * 0.50, 4);
    arrow.lineTo(w - 4, h / 2);
    arrow.lineTo(w * 0.50, h - 4);
    arrow.lineTo(w * 0.50, h * 0.68);
    arrow.lineTo(4, h * 0.68);
    arrow.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, lighter(Colors::Red, 140));
    g.setColorAt(0.5, Colors::Red);
    g.setColorAt(1, darker(Colors::Red, 130));
    p.setPen(QPen(darker(Colors::Red, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(arrow);
}

// A small ten frame with some counters in it: a reminder of what the tiles are for.
void drawMiniTenFrame(QPainter& p, const QRectF& box, int counters, const QColor& counter)
{
    p.setPen(QPen(QColor(20, 40, 110), 2));
    p.setBrush(QColor(230, 238, 255));
    p.drawRoundedRect(box, 4, 4);
    // Width and height are divided separately, so the rows fit a box of any shape.
    const qreal cw = box.width() / 5, ch = box.height() / 2;
    for (int i = 1; i < 5; ++i) {
        const qreal x = box.left() + i * cw;
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    p.drawLine(QPointF(box.left(), box.top() + ch), QPointF(box.right(), box.top() + ch));
    p.setPen(QPen(darker(counter, 160), 1));
    p.setBrush(counter);
    // Sized from the shorter side of a cell so that neighbours never touch. A 100 by 40 box has
    // cells of 20 and a radius of 6.8.
    const qreal r = qMin(cw, ch) * 0.34;
    for (int i = 0; i < counters; ++i) {
        // The top row fills first: i = 6 lands in the second column of the lower row. More than 10
        // counters would fall below the box.
        const QPointF centre(box.left() + (i % 5 + 0.5) * cw, box.top() + (i / 5 + 0.5) * ch);
        p.drawEllipse(centre, r, r);
    }
}

// The frames at the sides each show a full ten above a part-filled one: 10 and 7 on the left, 10
// and 4 on the right. Their places are fixed, so the right pair does not move with the width.
void drawHowmanyBack(QPainter& p, QSize size)
{
    const QColor base = Colors::Blue;
    drawPanel(p, rectOf(size), base);
    drawCaption(p, QRectF(14, 6, size.width() - 28, 46),
                QStringLiteral("How many ten frames do you need?"), base, 34);
    drawPlate(p, QRectF(178, 54, 333, 77), 12);
    drawMiniTenFrame(p, QRectF(14, 190, 100, 40), 10, Colors::Red);
    drawMiniTenFrame(p, QRectF(14, 238, 100, 40), 7, Colors::Red);
    drawMiniTenFrame(p, QRectF(570, 190, 94, 40), 10, Colors::Green);
    drawMiniTenFrame(p, QRectF(570, 238, 94, 40), 4, Colors::Green);
}

const std::array<QColor, 8> kTileColors{Colors::Red, Colors::Orange, Gold,         Colors::Green,
                                        Teal,       Colors::Blue,   Colors::Purple, Pink};

// Only the colour lookup is limited to 1 to 8, while the number is written as given. Tile 3 takes
// entry 2, Gold, and a 9 would still read 9 but in Pink.
void drawFrameTile(QPainter& p, QSize size, int n)
{
    const QColor color = kTileColors[qBound(1, n, 8) - 1];
    drawButton(p, rectOf(size), color, QString());
    drawCaption(p, rectOf(size).adjusted(4, 4, -4, -4), QString::number(n), color, 50, 3.5);
}

struct ButtonLook
{
    ArtId id;
    QColor color;
    QString label;
    // Kept for each row because one button, on YellowGreen, has red words instead of white.
    QColor labelColor;
    int maxPixelSize;
};

// The array's size must match the rows. With a larger size the spare entries would be zero-filled,
// and the lookup compares their ids too.
const std::array<ButtonLook, 11> kButtons{{
    {ArtId::StartButton, Colors::Green, QStringLiteral("Start"), Qt::white, 36},
    {ArtId::CheckAnswerButton, Colors::Orange, QStringLiteral("Check\nAnswer"), Qt::white, 26},
    {ArtId::GotoTenFrameButton, Colors::Blue, QStringLiteral("Go To\nTen Frame\nLesson"),
     Qt::white, 22},
    {ArtId::StopActButton, Colors::Red, QStringLiteral("Stop\nActivity"), Qt::white, 26},
    {ArtId::EraseNameButton, Colors::Purple, QStringLiteral("Erase Name"), Qt::white, 30},
    {ArtId::ClassPlayButton, Colors::Green, QStringLiteral("Play As A Class"), Qt::white, 42},
    {ArtId::Add1Button, Colors::Blue, QStringLiteral("Add 1\nCounter"), Qt::white, 24},
    {ArtId::Add10Button, Colors::YellowGreen, QStringLiteral("Add 10\nCounters"),
     QColor(200, 20, 20), 24},
    {ArtId::Minus1Button, Colors::Red, QStringLiteral("Take Away\n1 Counter"), Qt::white, 24},
    {ArtId::Minus10Button, Colors::Purple, QStringLiteral("Take Away\n10 Counters"), Qt::white,
     24},
    {ArtId::ChooseTenFramesButton, Colors::Green, QStringLiteral("Choose My\nTen Frames"),
     Qt::white, 20},
}};

// Only the heading strip at the top is written. The rest of the panel stays empty as a backing.
void drawButtonBack(QPainter& p, QSize size, const QColor& base, const QString& heading)
{
    drawPanel(p, rectOf(size), base);
    drawCaption(p, QRectF(8, 3, size.width() - 16, 36), heading, base, 26);
}

} // namespace

// Returns true once a painter has taken the key and false if none knows it. The key's index
// matters here only to the level buttons and the number tiles.
bool drawPracticeArt(ArtKey key, QPainter& p, QSize size)
{
    if (drawBoardArt(key, p, size) || drawBannerArt(key, p, size))
        return true;
    // Both tables are searched before the switch, so an id should live in one place: a table row
    // would hide a case with the same id.
    for (const ScoreCard& card : kScoreCards) {
        if (card.id == key.id) {
            drawScoreCard(p, size, card);
            return true;
        }
    }
    for (const ButtonLook& b : kButtons) {
        if (b.id == key.id) {
            drawButton(p, rectOf(size), b.color, b.label, b.labelColor, b.maxPixelSize);
            return true;
        }
    }
    switch (key.id) {
    case ArtId::PracticeBackground: drawBackground(p, size); return true;
    case ArtId::NavBack: drawNavBack(p, size); return true;
    case ArtId::QuestionPanel: drawQuestionPanel(p, size); return true;
    case ArtId::EnterNameBack: drawEnterNameBack(p, size); return true;
    // Both level keys share one painter, so the plain and ticked pictures differ only by the tick.
    case ArtId::LevelButton: drawLevelButton(p, size, key.index, false); return true;
    case ArtId::LevelButtonTicked: drawLevelButton(p, size, key.index, true); return true;
    case ArtId::RightArrow: drawRightArrow(p, size); return true;
    case ArtId::HowmanyBack: drawHowmanyBack(p, size); return true;
    case ArtId::FrameTile: drawFrameTile(p, size, key.index); return true;
    case ArtId::ButtonBack1:
        drawButtonBack(p, size, darker(Colors::Blue, 125), QStringLiteral("Adding Buttons"));
        return true;
    case ArtId::ButtonBack2:
        drawButtonBack(p, size, darker(Colors::Green, 125), QStringLiteral("Take Away Buttons"));
        return true;
    default: return false;
    }
}
