#pragma once

#include <array>

// Where the lesson lays its props on the stage, in twips from the window's top left. The
// pictures are drawn to fit these places: the ten frame's cells lie under the counters, the
// tally sheet's rows under the strokes and bundles, and the slides keep their words clear of
// the props laid over them.
namespace LessonPlaces {

struct Place
{
    int left;
    int top;
};

constexpr Place TenFrame{120, 3000};
constexpr Place NumberPanel{8400, 3000};
// Counter N covers cell N of the placed ten frame: 1 to 5 along the top row, 6 to 10 below.
constexpr std::array<Place, 10> Counters{{{280, 3160},
                                          {1860, 3160},
                                          {3450, 3160},
                                          {5090, 3160},
                                          {6690, 3160},
                                          {280, 5160},
                                          {1860, 5160},
                                          {3450, 5160},
                                          {5090, 5160},
                                          {6690, 5160}}};

// In the order of the word pictures: Apples, Oranges, People, Bus Wheels, Pencils, Books,
// Cookies, Hockey Cards.
constexpr std::array<Place, 8> WordPictures{{{480, 3720},
                                             {4200, 3360},
                                             {4320, 4320},
                                             {8040, 5280},
                                             {720, 5280},
                                             {120, 6720},
                                             {8040, 3720},
                                             {3600, 5520}}};

constexpr Place TallyBlank{960, 2700};
constexpr Place TallyExample{960, 2400};
constexpr Place BigTally{2400, 2760};
constexpr Place EqualPicture{5640, 2760};

// One row of the favourite-colour tally: a vote count k = 5b + s shows bundles 1 to b and the
// strokes of places 5b + 1 to 5b + s. Places 5 and 10 have no stroke of their own (0 here):
// their votes are shown by the bundles.
struct TallyRow
{
    int top;
    std::array<int, 12> strokeLefts; // by stroke place 1 to 12
    std::array<int, 2> bundleLefts;
    int finalVotes;
};

constexpr std::array<TallyRow, 4> TallyRows{{
    // Red: its bundle and its sixth stroke stand a little left of the other rows'
    {3630, {3720, 4200, 4680, 5160, 0, 6000, 0, 0, 0, 0, 0, 0}, {3960, 0}, 6},
    {4450, {3720, 4200, 4680, 5160, 0, 6120, 6600, 7080, 7560, 0, 0, 0}, {4080, 6120}, 10},
    {5290, {3720, 4200, 4680, 5160, 0, 6120, 6600, 7080, 0, 0, 0, 0}, {4080, 0}, 8},
    {6180, {3720, 4200, 4680, 5160, 0, 6120, 6600, 7080, 7560, 0, 8520, 9000}, {4080, 6120}, 12},
}};

} // namespace LessonPlaces
