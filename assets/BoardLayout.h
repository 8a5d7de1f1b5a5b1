#pragma once

#include <array>
#include <initializer_list>
#include <span>

// The ten-frame boards, shared by the board pictures and the practice window's counters:
// where every counter stands, frame by frame, in twips within the practice window. The places are measured off the board pictures, not derived: like frames differ by a few
// twips, and the boards' cells are drawn under these very places.

struct FramePlaces
{
    std::array<int, 2> rowTop;     // upper row, lower row
    std::array<int, 5> columnLeft; // left to right
};

struct Board
{
    int frames;        // how many ten frames the board holds
    int pictureNumber; // the board picture TenFrameN that shows it
    int pictureTop;    // the board picture's fixed Top
    int counterSet;    // 1, 2 or 3: Counter1, Counter2 or Counter3
    std::array<FramePlaces, 8> frame; // frames 1..frames in reading order
};

// The frames of the next smaller board of the same counter size, followed by the board's own.
constexpr std::array<FramePlaces, 8> framesOf(std::span<const FramePlaces> shared,
                                              std::initializer_list<FramePlaces> own = {})
{
    std::array<FramePlaces, 8> all{};
    std::size_t i = 0;
    for (const FramePlaces& f : shared)
        all[i++] = f;
    for (const FramePlaces& f : own)
        all[i++] = f;
    return all;
}

// Boards 5 and 6 stand their first four frames in the same two columns, row for row.
inline constexpr std::array<FramePlaces, 4> FirstFourOfFiveAndSix{{
    {{1050, 2050}, {810, 1690, 2580, 3460, 4350}},
    {{1055, 2060}, {6270, 7160, 8040, 8930, 9815}},
    {{2995, 4000}, {810, 1690, 2580, 3460, 4350}},
    {{3000, 4000}, {6270, 7160, 8040, 8930, 9815}},
}};

// Board 8 is board 7 with an eighth frame beside the seventh.
inline constexpr std::array<FramePlaces, 7> FirstSevenOfSevenAndEight{{
    {{1160, 1830}, {1000, 1750, 2500, 3260, 4000}},
    {{1160, 1830}, {6750, 7500, 8245, 8995, 9750}},
    {{2610, 3290}, {1000, 1750, 2500, 3260, 4000}},
    {{2610, 3290}, {6750, 7500, 8245, 8995, 9750}},
    {{4060, 4740}, {1000, 1750, 2500, 3260, 4000}},
    {{4080, 4740}, {6750, 7500, 8245, 8995, 9750}},
    {{5530, 6210}, {1000, 1750, 2500, 3260, 4000}},
}};

// Indexed by frame count - 1; the entry buttons test the boards in this order too.
inline constexpr std::array<Board, 8> FrameLayout{{
    {1, 2, 120, 1, {{
        {{2640, 4050}, {1810, 3410, 5020, 6600, 8210}},
    }}},
    {2, 1, 0, 1, {{
        {{1210, 2640}, {1730, 3360, 4920, 6480, 8160}},
        {{4320, 5760}, {1730, 3360, 4920, 6480, 8160}},
    }}},
    {3, 3, 0, 2, {{
        {{1140, 3100}, {570, 1520, 2460, 3400, 4350}},
        {{1105, 3085}, {6220, 7170, 8120, 9060, 10000}},
        {{4080, 6100}, {3360, 4300, 5250, 6200, 7140}},
    }}},
    {4, 4, -120, 2, {{
        {{1060, 3030}, {620, 1560, 2500, 3450, 4390}},
        {{1060, 3030}, {6080, 7020, 7960, 8910, 9850}},
        {{4080, 6045}, {600, 1540, 2490, 3440, 4380}},
        {{4135, 6045}, {6080, 7020, 7950, 8910, 9850}},
    }}},
    {5, 5, 0, 2, framesOf(FirstFourOfFiveAndSix, {
        {{5010, 6020}, {3540, 4420, 5310, 6190, 7080}},
    })},
    {6, 6, 0, 2, framesOf(FirstFourOfFiveAndSix, {
        {{4940, 5940}, {810, 1690, 2580, 3460, 4350}},
        {{4920, 5940}, {6270, 7160, 8040, 8930, 9815}},
    })},
    {7, 7, 0, 3, framesOf(FirstSevenOfSevenAndEight)},
    {8, 8, 0, 3, framesOf(FirstSevenOfSevenAndEight, {
        {{5530, 6210}, {6750, 7500, 8245, 8995, 9750}},
    })},
}};

constexpr const Board& boardWithFrames(int frames) { return FrameLayout[frames - 1]; }

struct CounterSetSize
{
    int members;
    int widthTwips;
    int heightTwips;
};

// Indexed by counter set - 1.
inline constexpr std::array<CounterSetSize, 3> CounterSets{{
    {20, 1245, 1170},
    {60, 780, 735},
    {80, 690, 630},
}};

// The place of member i of a board's counter set: frame by frame, the upper row of five
// left to right, then the lower row.
struct CounterPlace
{
    int left;
    int top;
};

constexpr CounterPlace counterPlace(const Board& board, int member)
{
    const FramePlaces& f = board.frame[member / 10];
    return {f.columnLeft[member % 5], f.rowTop[(member % 10) / 5]};
}
