#pragma once

#include "assets/LessonStage.h"

#include <array>
#include <variant>

// The lesson as data: every cue of the slide show, in the order the tick tests them.
namespace lesson {

// Marks the end of a cue's actions.
struct End {};
// HideSlides, then the slide made visible.
struct SlideChange { int slide; };
struct HideSlides {};
struct ShowSlide { int slide; };
struct PopSound {};
// The clock stops and Next is shown.
struct NextStop {};
struct HideNext {};
struct StartClock {};
// Opens the practice and closes the lesson; the tick ends with it.
struct LessonHandOver {};
// Stage procedures of the lesson window.
struct ShowTenFrame { int number; };
struct ShowLBL { int word; };
struct HideLBL { int word; };
struct ShowTallySetup { int number; };
struct HideTallySetup { int number; };
struct ShowBlankTally {};
struct HideTally {};
// The example tally sheet put up in front of the slide.
struct ShowExampleTally {};
// Every member of a tally row placed, then shown or hidden by the vote rule.
struct SetTallyRow { stage::Row row; int votes; };
// One vote on the sheet: the sheet on Slide23 with the row at its count.
struct VoteCue { stage::Row row; int votes; };

using Action = std::variant<End, SlideChange, HideSlides, ShowSlide, PopSound, NextStop, HideNext,
                            StartClock, LessonHandOver, ShowTenFrame, ShowLBL, HideLBL,
                            ShowTallySetup, HideTallySetup, ShowBlankTally, HideTally,
                            ShowExampleTally, SetTallyRow, VoteCue>;

struct LessonCue
{
    int clock;
    std::array<Action, 7> actions; // up to the first End
};

enum Word { Apple, Orange, People, Wheel, Pencil, Book, Cookie, Card };
using enum stage::Row;

// clang-format off
constexpr std::array<LessonCue, 84> kLessonScript{{
    // Introduction: things to count drop onto the counting slide, then leave.
    {10,  {SlideChange{1}}},
    {100, {SlideChange{2}}},
    {110, {SlideChange{2}, ShowLBL{Apple}, PopSound{}}},
    {130, {SlideChange{2}, ShowLBL{Orange}, PopSound{}}},
    {160, {SlideChange{2}, ShowLBL{People}, PopSound{}}},
    {190, {SlideChange{2}, ShowLBL{Wheel}, PopSound{}}},
    {220, {SlideChange{2}, ShowLBL{Pencil}, PopSound{}}},
    {250, {SlideChange{2}, ShowLBL{Book}, PopSound{}}},
    {280, {SlideChange{2}, ShowLBL{Cookie}, PopSound{}}},
    {310, {SlideChange{2}, ShowLBL{Card}, PopSound{}}},
    {330, {SlideChange{3}, NextStop{}, PopSound{}}},
    {345, {SlideChange{3}, HideLBL{Wheel}, PopSound{}}},
    {350, {SlideChange{3}, HideLBL{Card}, PopSound{}}},
    {355, {SlideChange{3}, HideLBL{Cookie}, PopSound{}}},
    {360, {SlideChange{3}, HideLBL{Book}, PopSound{}}},
    {365, {SlideChange{3}, HideLBL{Pencil}, PopSound{}}},
    {370, {SlideChange{3}, HideLBL{People}, PopSound{}}},
    {375, {SlideChange{3}, HideLBL{Orange}, PopSound{}}},
    {380, {SlideChange{3}, HideLBL{Apple}, PopSound{}}},
    {400, {SlideChange{4}}},
    {450, {SlideChange{5}}},
    {500, {SlideChange{6}}},
    {540, {SlideChange{7}}},
    {640, {SlideChange{8}}},

    // Ten frame: one counter every 2.5 s until the frame is full.
    {690,  {SlideChange{9}, NextStop{}}},
    {700,  {SlideChange{10}, PopSound{}, ShowTenFrame{0}, HideNext{}}},
    {750,  {SlideChange{10}, PopSound{}, ShowTenFrame{1}}},
    {800,  {SlideChange{10}, PopSound{}, ShowTenFrame{2}}},
    {850,  {SlideChange{10}, PopSound{}, ShowTenFrame{3}}},
    {900,  {SlideChange{10}, PopSound{}, ShowTenFrame{4}}},
    {950,  {SlideChange{10}, PopSound{}, ShowTenFrame{5}}},
    {1000, {SlideChange{10}, PopSound{}, ShowTenFrame{6}}},
    {1050, {SlideChange{10}, PopSound{}, ShowTenFrame{7}}},
    {1100, {SlideChange{10}, PopSound{}, ShowTenFrame{8}}},
    {1150, {SlideChange{10}, PopSound{}, ShowTenFrame{9}}},
    {1200, {SlideChange{10}, PopSound{}, ShowTenFrame{10}, NextStop{}}},

    {1210, {LessonHandOver{}}},

    // Tallies: the title, the example sheet, the marks one to five, then the sheet filled.
    {2100, {SlideChange{19}, StartClock{}, HideNext{}}},
    {2200, {SlideChange{20}, ShowExampleTally{}, NextStop{}}},
    {2300, {SlideChange{21}, ShowExampleTally{}, StartClock{}, HideNext{}}},
    {2360, {SlideChange{21}, HideTally{}, ShowTallySetup{1}, StartClock{}, HideNext{}}},
    {2410, {SlideChange{21}, HideTally{}, HideTallySetup{1}, ShowTallySetup{2}, StartClock{}, HideNext{}}},
    {2460, {SlideChange{21}, HideTallySetup{2}, ShowTallySetup{3}, StartClock{}, HideNext{}}},
    {2510, {SlideChange{21}, HideTallySetup{3}, ShowTallySetup{4}, StartClock{}, HideNext{}}},
    {2560, {SlideChange{21}, HideTallySetup{4}, ShowTallySetup{5}, StartClock{}, HideNext{}}},
    {2610, {HideSlides{}, HideTallySetup{5}, ShowSlide{22}, ShowBlankTally{}, NextStop{}}},
    {2660, {HideSlides{}, HideTallySetup{5}, ShowSlide{23}, ShowBlankTally{}, StartClock{}, HideNext{}}},

    {2710, {VoteCue{Red, 1}, StartClock{}, HideNext{}}},
    {2730, {VoteCue{Red, 2}, StartClock{}, HideNext{}}},
    {2750, {VoteCue{Red, 3}, StartClock{}, HideNext{}}},
    {2770, {VoteCue{Red, 4}, StartClock{}, HideNext{}}},
    {2790, {VoteCue{Red, 5}, StartClock{}, HideNext{}}},
    {2810, {VoteCue{Red, 6}, StartClock{}, HideNext{}}},

    {2860, {VoteCue{Blue, 1}, StartClock{}, HideNext{}}},
    {2880, {VoteCue{Blue, 2}, StartClock{}, HideNext{}}},
    {2900, {VoteCue{Blue, 3}, StartClock{}, HideNext{}}},
    {2920, {VoteCue{Blue, 4}, StartClock{}, HideNext{}}},
    {2940, {VoteCue{Blue, 5}, StartClock{}, HideNext{}}},
    {2960, {VoteCue{Blue, 6}, StartClock{}, HideNext{}}},
    {2980, {VoteCue{Blue, 7}, StartClock{}, HideNext{}}},
    {3000, {VoteCue{Blue, 8}, StartClock{}, HideNext{}}},
    {3020, {VoteCue{Blue, 9}, StartClock{}, HideNext{}}},
    {3040, {VoteCue{Blue, 10}, StartClock{}, HideNext{}}},

    {3160, {VoteCue{Yellow, 1}, StartClock{}, HideNext{}}},
    {3180, {VoteCue{Yellow, 2}, StartClock{}, HideNext{}}},
    {3200, {VoteCue{Yellow, 3}, StartClock{}, HideNext{}}},
    {3220, {VoteCue{Yellow, 4}, StartClock{}, HideNext{}}},
    {3240, {VoteCue{Yellow, 5}, StartClock{}, HideNext{}}},
    {3260, {VoteCue{Yellow, 6}, StartClock{}, HideNext{}}},
    {3280, {VoteCue{Yellow, 7}, StartClock{}, HideNext{}}},
    {3300, {VoteCue{Yellow, 8}, StartClock{}, HideNext{}}},

    {3350, {VoteCue{Purple, 1}, StartClock{}, HideNext{}}},
    {3370, {VoteCue{Purple, 2}, StartClock{}, HideNext{}}},
    {3390, {VoteCue{Purple, 3}, StartClock{}, HideNext{}}},
    {3410, {VoteCue{Purple, 4}, StartClock{}, HideNext{}}},
    {3430, {VoteCue{Purple, 5}, StartClock{}, HideNext{}}},
    {3450, {VoteCue{Purple, 6}, StartClock{}, HideNext{}}},
    {3470, {VoteCue{Purple, 7}, StartClock{}, HideNext{}}},
    {3490, {VoteCue{Purple, 8}, StartClock{}, HideNext{}}},
    {3510, {VoteCue{Purple, 9}, StartClock{}, HideNext{}}},
    {3530, {VoteCue{Purple, 10}, StartClock{}, HideNext{}}},
    {3550, {VoteCue{Purple, 11}, StartClock{}, HideNext{}}},
    {3570, {VoteCue{Purple, 12}, NextStop{}}},

    // The closing question over the full sheet.
    {3630, {HideSlides{}, HideTallySetup{5}, ShowSlide{24}, ShowBlankTally{}, SetTallyRow{Purple, 12}, NextStop{}}},
}};
// clang-format on

// The lesson's buttons that move the clock: what each resets, where it sets the clock, and
// whether it brings the Pause button back.
enum class Reset { BaseTenEx, CountPossibilities, Tally, Tally1, Tally5 };

struct SectionJump
{
    const char* clock;
    bool pauseShown;
    std::array<Reset, 5> resets;
};

enum JumpButton { Intro, TenFrame, BaseTen, Tallies, OffWindow };

constexpr std::array<SectionJump, 5> kSectionJumps{{
    {"0", true, {Reset::BaseTenEx, Reset::CountPossibilities, Reset::Tally, Reset::Tally1, Reset::Tally5}},
    {"690", true, {Reset::BaseTenEx, Reset::Tally, Reset::Tally1, Reset::Tally5, Reset::CountPossibilities}},
    {"1200", true, {Reset::BaseTenEx, Reset::Tally, Reset::CountPossibilities, Reset::Tally1, Reset::Tally5}},
    {"2090", true, {Reset::BaseTenEx, Reset::CountPossibilities, Reset::Tally, Reset::Tally1, Reset::Tally5}},
    {"2800", false, {Reset::BaseTenEx, Reset::CountPossibilities, Reset::Tally, Reset::Tally1, Reset::Tally5}},
}};

} // namespace lesson
