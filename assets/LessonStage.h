#pragma once

#include <algorithm>
#include <array>

// Places of the lesson's stage pictures, in twips from the window's top-left corner. The
// window lays its pictures by them and the pictures are drawn to fit them: the ten frame's
// cells lie under the counters, the tally sheet's marks column under the strokes and bundles.
namespace stage {

struct Place
{
    int left;
    int top;
};

// The word pictures, in the order of their art: Apple, Orange, People, Wheel, Pencil, Book,
// Cookie, Card.
struct WordPlace
{
    const char* name;
    Place design;
    Place shown;
};
constexpr std::array<WordPlace, 8> kWords{{
    {"Apple", {13920, 120}, {480, 3720}},
    {"Orange", {13920, 0}, {4200, 3360}},
    {"People", {13920, 0}, {4320, 4320}},
    {"Wheel", {13920, 0}, {8040, 5280}},
    {"Pencil", {13920, 120}, {720, 5280}},
    {"Book", {13920, 0}, {120, 6720}},
    {"Cookie", {13920, 0}, {8040, 3720}},
    {"Card", {13920, 120}, {3600, 5520}},
}};

constexpr Place kTenFrameDesign{14040, 240};
constexpr Place kTenFrameShown{120, 3000};

// Counter N (index N-1) sits exactly over cell N of the placed ten frame.
struct CounterPlace
{
    Place design;
    Place cell;
};
constexpr std::array<CounterPlace, 10> kCounters{{
    {{13965, 285}, {280, 3160}},
    {{14100, 285}, {1860, 3160}},
    {{15690, 285}, {3450, 3160}},
    {{17325, 285}, {5090, 3160}},
    {{18930, 285}, {6690, 3160}},
    {{14040, 1680}, {280, 5160}},
    {{14100, 2280}, {1860, 5160}},
    {{15690, 2280}, {3450, 5160}},
    {{17325, 2280}, {5090, 5160}},
    {{18930, 2280}, {6690, 5160}},
}};

// The number panels =0 to =10 all stand in one place beside the frame.
constexpr std::array<Place, 11> kPanelDesign{{
    {14160, 3240}, {14160, 3240}, {14160, 3240}, {14160, 3240}, {14160, 3240},
    {14160, 3360}, {14160, 3360}, {14160, 3360},
    {14880, 3840}, {14880, 3840}, {14880, 3840},
}};
constexpr Place kPanelShown{8400, 3000};

constexpr Place kTallyBlankDesign{840, 2700};
constexpr Place kTallyBlankShown{960, 2700};
constexpr Place kTallyExampleDesign{13800, 2400};
constexpr Place kTallyExampleShown{960, 2400};

// Tally setup N (index N-1): the big tally beside the equals picture of the same number.
constexpr std::array<Place, 5> kBigTallyDesign{{
    {13920, 0}, {13920, 0}, {13920, -120}, {13920, 0}, {13920, 0}}};
constexpr Place kEqualDesign{13920, 0};
constexpr Place kBigTallyShown{2400, 2760};
constexpr Place kEqualShown{5640, 2760};

// Where the strokes and bundles stand in the window's design; the load step parks them all
// before the window is first drawn.
constexpr std::array<Place, 30> kStrokeDesign{{
    {3720, 3630}, {4200, 3630}, {4680, 3630}, {5160, 3630}, {6120, 3630},
    {3720, 4450}, {4200, 4450}, {4680, 4450}, {5160, 4450}, {6120, 4450}, {6600, 4450},
    {7080, 4450}, {7560, 4450},
    {3720, 5290}, {4200, 5290}, {4680, 5290}, {5160, 5290}, {6120, 5290}, {6600, 5290},
    {7080, 5290},
    {3720, 6180}, {4200, 6180}, {4680, 6180}, {5160, 6180}, {6120, 6180}, {6600, 6180},
    {7080, 6180}, {7560, 6180}, {8520, 6180}, {9000, 6180},
}};
constexpr std::array<Place, 6> kBundleDesign{{
    {4080, 3630}, {4080, 4440}, {6120, 4455}, {4080, 5280}, {4080, 6180}, {6120, 6180}}};

// One row of the favourite-colours tally sheet. A member is a stroke (`Tally1(index)`) that
// stands for the vote of its stroke place, or a bundle (`Tally5(index)`) for the fifth or
// tenth vote. Members are listed as every vote cue places them: strokes by index, then bundles.
struct TallyMember
{
    bool bundle;
    int index;
    int place; // the stroke place, or the bundle's number 1 or 2
    int left;
};

struct TallyRow
{
    const char* colour;
    int top;
    int memberCount;
    std::array<TallyMember, 12> members;
};

constexpr TallyMember stroke(int index, int place, int left) { return {false, index, place, left}; }
constexpr TallyMember bundle(int index, int number, int left) { return {true, index, number, left}; }

enum Row { Red, Blue, Yellow, Purple };

// Red's bundle and its sixth-vote stroke stand a little left of the other rows'.
constexpr std::array<TallyRow, 4> kTallyRows{{
    {"Red", 3630, 6,
     {stroke(0, 1, 3720), stroke(1, 2, 4200), stroke(2, 3, 4680), stroke(3, 4, 5160),
      stroke(4, 6, 6000), bundle(0, 1, 3960)}},
    {"Blue", 4450, 10,
     {stroke(5, 1, 3720), stroke(6, 2, 4200), stroke(7, 3, 4680), stroke(8, 4, 5160),
      stroke(9, 6, 6120), stroke(10, 7, 6600), stroke(11, 8, 7080), stroke(12, 9, 7560),
      bundle(1, 1, 4080), bundle(2, 2, 6120)}},
    {"Yellow", 5290, 8,
     {stroke(13, 1, 3720), stroke(14, 2, 4200), stroke(15, 3, 4680), stroke(16, 4, 5160),
      stroke(17, 6, 6120), stroke(18, 7, 6600), stroke(19, 8, 7080), bundle(3, 1, 4080)}},
    {"Purple", 6180, 12,
     {stroke(20, 1, 3720), stroke(21, 2, 4200), stroke(22, 3, 4680), stroke(23, 4, 5160),
      stroke(24, 6, 6120), stroke(25, 7, 6600), stroke(26, 8, 7080), stroke(27, 9, 7560),
      stroke(28, 11, 8520), stroke(29, 12, 9000), bundle(4, 1, 4080), bundle(5, 2, 6120)}},
}};

// The vote rule: with k = 5b + s votes (0 <= s <= 4) a row shows its bundles 1 to b and the
// s loose strokes of places 5b+1 to 5b+s right of them; a bundle stands in for the four
// strokes before it.
constexpr bool shownAtVotes(const TallyMember& m, int votes)
{
    const int b = votes / 5;
    const int s = votes % 5;
    return m.bundle ? m.place <= b : m.place > 5 * b && m.place <= 5 * b + s;
}

// The count a row reaches with its last vote: its highest stroke place or bundle.
constexpr int finalVotes(const TallyRow& row)
{
    int votes = 0;
    for (int i = 0; i < row.memberCount; ++i) {
        const TallyMember& m = row.members[i];
        votes = std::max(votes, m.bundle ? 5 * m.place : m.place);
    }
    return votes;
}

} // namespace stage
