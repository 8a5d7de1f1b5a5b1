#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"
#include "assets/BoardLayout.h"
#include "assets/Twips.h"

#include <QRadialGradient>

#include <array>

namespace {

using namespace ArtKit;

// One colour for the counters of each frame, so that the tens of a number stand apart. Seven
// colours: the eighth frame takes the first frame's colour again.
const std::array<QColor, 7> kFrameColors{Colors::Red,    Colors::Blue,
                                         Colors::Green,  Colors::Orange,
                                         Colors::Purple, PracticeColors::Teal,
                                         PracticeColors::Pink};

QColor frameColor(int frame) { return kFrameColors[(frame - 1) % kFrameColors.size()]; }

// How a counter set looks on its boards: the disc inside the counter's picture, and the empty
// cell drawn under it, a little larger than the disc. On the fuller boards a frame's rows, and
// the frames above and below each other, stand only a few pixels apart, so the cells there are
// a touch wider than high and the frames' borders hug them. A cell is smaller than its counter
// by an even number of pixels, so that it lies on whole pixels centred under the counter.
struct SetLook
{
    qreal discDiameter;
    QSize cell;
    qreal framePadding; // between the cells and the frame's border
};

const std::array<SetLook, 3> kSetLooks{{
    {70, {81, 80}, 7},
    {41, {50, 47}, 4},
    {35, {44, 40}, 3.5},
}};

const QColor kCellColor(255, 255, 255);
const QColor kCellBorder(172, 182, 204);

QColor tint(const QColor& c, qreal amount)
{
    return QColor::fromRgbF(1 - (1 - c.redF()) * amount, 1 - (1 - c.greenF()) * amount,
                            1 - (1 - c.blueF()) * amount);
}

// The counter stands at its place in the window; the board picture stands at pictureTop, so
// in the picture the counter's place is shifted by that much.
QRect counterRect(const Board& board, int member)
{
    const CounterPlace place = counterPlace(board, member);
    const CounterSetSize& set = CounterSets[board.counterSet - 1];
    return QRect(px(place.left), px(place.top - board.pictureTop), px(set.widthTwips),
                 px(set.heightTwips));
}

// Every cell of a board looks the same: drawn once, then set down eighty times over.
QPixmap cellPicture(const QPainter& board, QSize cell)
{
    QPixmap pm = stampFor(board, cell, Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = cell.height() * 0.2;
    p.setPen(QPen(kCellBorder, 1.5));
    p.setBrush(kCellColor);
    p.drawRoundedRect(QRectF(QPointF(), cell).adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    return pm;
}

// Where a frame's cells lie on the board, and the frame's box round them.
struct FramePlacement
{
    std::array<QRect, 10> cells;
    QRectF box;
    qreal boxRadius;
};

FramePlacement placeFrame(const Board& board, int frame)
{
    const SetLook& look = kSetLooks[board.counterSet - 1];
    FramePlacement placed;
    QRect bounds;
    for (int m = 0; m < 10; ++m) {
        const QRect counter = counterRect(board, (frame - 1) * 10 + m);
        QRect cell(QPoint(), look.cell);
        cell.moveTopLeft(counter.topLeft()
                         + QPoint((counter.width() - cell.width()) / 2,
                                  (counter.height() - cell.height()) / 2));
        placed.cells[m] = cell;
        bounds = bounds.united(cell);
    }
    const qreal pad = look.framePadding;
    placed.box = QRectF(bounds).adjusted(-pad, -pad, pad, pad);
    placed.boxRadius = pad + look.cell.height() * 0.2;
    return placed;
}

constexpr qreal kFrameBorderWidth = 3;

void drawFrame(QPainter& p, const Board& board, int frame, const QPixmap& cellPic)
{
    const SetLook& look = kSetLooks[board.counterSet - 1];
    // The one-counter-set boards use a single colour of counter, so their frames keep to blue.
    const QColor color = board.counterSet == 1 ? Colors::Blue : frameColor(frame);
    const FramePlacement placed = placeFrame(board, frame);
    const std::array<QRect, 10>& cells = placed.cells;
    const QRectF& box = placed.box;
    const qreal pad = look.framePadding;
    p.setPen(QPen(darker(color, 125), kFrameBorderWidth));
    p.setBrush(tint(color, 0.28));
    p.drawRoundedRect(box, placed.boxRadius, placed.boxRadius);

    // Where the rows stand far apart, a line between them keeps the frame reading as two rows
    // of five rather than two loose strips.
    const int rowGap = cells[5].top() - cells[0].bottom();
    if (rowGap > 20) {
        const qreal y = (cells[5].top() + cells[0].bottom() + 1) / 2.0;
        p.setPen(QPen(tint(color, 0.65), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(box.left() + 3 * pad, y), QPointF(box.right() - 3 * pad, y));
    }

    for (const QRect& cell : cells)
        p.drawPixmap(cell.topLeft(), cellPic);
}

// The board's surface with a faint dotted grain, so that the board reads as a surface and not
// as empty space. Cheap to paint, so only the part of a board with its frames is kept.
void drawSurface(QPainter& p, QSize size)
{
    const QRectF all(QPointF(), size);
    fillGradient(p, all, QColor(252, 246, 228), QColor(238, 226, 192));
    QPixmap grain = stampFor(p, QSize(20, 40), Qt::transparent);
    {
        QPainter g(&grain);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(214, 196, 150, 70));
        g.drawEllipse(QPointF(10, 10), 1.6, 1.6);
        g.drawEllipse(QPointF(0, 30), 1.6, 1.6);
        g.drawEllipse(QPointF(20, 30), 1.6, 1.6);
    }
    p.drawTiledPixmap(all, grain);
}

void drawBoard(QPainter& p, QSize size, int frames)
{
    drawSurface(p, size);
    const Board& board = boardWithFrames(frames);
    const QPixmap cellPic = cellPicture(p, kSetLooks[board.counterSet - 1].cell);
    for (int f = 1; f <= board.frames; ++f)
        drawFrame(p, board, f, cellPic);
}

void drawDisc(QPainter& p, QSize size, const QColor& color, qreal diameter)
{
    drawCounterDisc(p, QPointF(size.width() / 2.0, size.height() / 2.0), diameter / 2, color);
}

} // namespace

namespace BoardArt {
QColor cellColor() { return kCellColor; }
} // namespace BoardArt

QRect boardFramesRect(int frames)
{
    const Board& board = boardWithFrames(qBound(1, frames, 8));
    QRectF framed;
    for (int f = 1; f <= board.frames; ++f)
        framed = framed.united(placeFrame(board, f).box);
    // the border's outer half and a pixel of its smoothing
    const qreal margin = kFrameBorderWidth / 2 + 1;
    return framed.adjusted(-margin, -margin, margin, margin).toAlignedRect()
        & QRect(QPoint(), artSize({ArtId::TenFrameBoard}));
}

void paintBoard(QPainter& p, int frames, qreal dpr)
{
    drawSurface(p, artSize({ArtId::TenFrameBoard}));
    p.drawPixmap(boardFramesRect(frames).topLeft(), artPixmap({ArtId::BoardFrames, frames}, dpr));
}

bool drawBoardArt(ArtKey key, QPainter& p, QSize size)
{
    switch (key.id) {
    case ArtId::TenFrameBoard:
        drawBoard(p, size, qBound(1, key.index, 8));
        return true;
    case ArtId::BoardFrames:
        p.translate(-boardFramesRect(key.index).topLeft());
        drawBoard(p, artSize({ArtId::TenFrameBoard}), qBound(1, key.index, 8));
        return true;
    case ArtId::Counter1Disc:
        drawDisc(p, size, frameColor(1), kSetLooks[0].discDiameter);
        return true;
    case ArtId::Counter2Disc:
        drawDisc(p, size, frameColor(qBound(1, key.index, 6)), kSetLooks[1].discDiameter);
        return true;
    case ArtId::Counter3Disc:
        drawDisc(p, size, frameColor(qBound(1, key.index, 8)), kSetLooks[2].discDiameter);
        return true;
    default:
        return false;
    }
}
