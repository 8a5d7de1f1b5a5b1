#pragma once

#include <array>

// The words of the lesson's slides, in a few sizes only: each size is a font that has to be
// loaded before its first word is drawn. Each line is drawn once, cut to its own size, and set
// down on the backdrop by every slide that shows it; line 0 is the lesson heading, which the
// backdrop itself carries. A line's rows are split by '\n'; a '|' switches between its ink
// and its accent, for a word that stands out.
namespace LessonSlides {

enum class Ink { White, Red, Yellow, YellowGreen };
enum class Anchor { Left, Centre }; // x is the line's left edge, or its middle

struct Line
{
    const char* text;
    int pixelSize;
    Anchor anchor;
    int x;
    int top;
    Ink ink;
    Ink accent = Ink::White;
};

constexpr int StageWidth = 764;
constexpr int StageMiddle = StageWidth / 2;

constexpr std::array<Line, 19> Lines{{
    {"Showing Numbers |In Different Ways", 40, Anchor::Left, 8, 0, Ink::White, Ink::Red},
    {"\u2022 Numbers are pretty awesome because\n   you see them everywhere!", 30, Anchor::Left,
     14, 57, Ink::White},
    {"\u2022 Even if you're not looking for them!", 30, Anchor::Left, 14, 138, Ink::White},
    {"You can use numbers to count...", 46, Anchor::Centre, StageMiddle, 138, Ink::White},
    {"...and many more!", 46, Anchor::Centre, StageMiddle + 22, 512, Ink::Yellow},
    {"Almost anything!", 84, Anchor::Centre, StageMiddle, 270, Ink::Yellow},
    {"BUT!", 190, Anchor::Centre, StageMiddle, 228, Ink::Red},
    {"How can you show\nwhat you counted?", 46, Anchor::Centre, StageMiddle, 84, Ink::White},
    {"How can you\nrepresent numbers?", 66, Anchor::Centre, StageMiddle, 240, Ink::Yellow},
    {"How can you represent numbers?", 30, Anchor::Left, 14, 57, Ink::White},
    {"Here are some easy ways to show numbers:", 30, Anchor::Left, 14, 100, Ink::YellowGreen},
    {"Ten Frame", 66, Anchor::Left, 14, 486, Ink::Yellow},
    {"Tallies", 110, Anchor::Centre, StageMiddle, 300, Ink::Yellow},
    {"Tallies", 66, Anchor::Left, 14, 488, Ink::Yellow},
    {"The green thing below is called a tally.", 30, Anchor::Left, 14, 100, Ink::White},
    {"What do the little ticks on tallies mean?", 30, Anchor::Left, 14, 100, Ink::White},
    {"This is a tally where no one has voted yet.", 30, Anchor::Left, 14, 100, Ink::White},
    {"You can see the number of votes go up\nby 1 every time someone votes!", 30,
     Anchor::Left, 14, 100, Ink::White},
    {"Which color has the |most| votes?", 46, Anchor::Centre, StageMiddle, 76, Ink::White,
     Ink::Yellow},
}};

struct Slide
{
    int number;
    std::array<int, 3> lines; // 0 where a slide has fewer
};

constexpr std::array<Slide, 16> Slides{{
    {1, {1, 2}},
    {2, {1, 3}},
    {3, {1, 3, 4}},
    {4, {1, 3, 5}},
    {5, {1, 3, 6}},
    {6, {7}},
    {7, {7, 8}},
    {8, {9}},
    {9, {9, 10}},
    {10, {9, 10, 11}},
    {19, {9, 10, 12}},
    {20, {9, 14, 13}},
    {21, {9, 15, 13}},
    {22, {9, 16, 13}},
    {23, {9, 17, 13}},
    {24, {18, 13}},
}};

} // namespace LessonSlides
