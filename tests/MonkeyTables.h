#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <string_view>

// What the monkey knows of the program: one row per window class, and the names it pastes.
namespace MonkeyTable {

using namespace std::string_view_literals;

// A window the monkey plays: found by its class among the open windows; its controls are
// every shown picture, text box and push button on it, but those that leave the window's
// activity are pressed seldom, so that runs go deep; its timers are found by object name and
// ticked through Qt's own timer event, only while they run, up to a few seconds' worth at once.
struct WindowRow
{
    std::string_view className;
    std::array<std::string_view, 3> timers; // unused slots empty
    std::array<std::string_view, 2> seldom = {};
    int ticksAtOnce = 3;
};

constexpr std::array<WindowRow, 10> WindowRows{{
    {"Main"sv, {}, {"ExitButton"sv}},
    {"About"sv, {}},
    {"TenFrameAct"sv, {"QuestionTimer"sv, "TimeCounter"sv, "CorrectTimer"sv},
     {"StopActButton"sv, "GotoTenFrame"sv}},
    {"NoName"sv, {}},
    {"AreYouSureTenFrame"sv, {}},
    {"SeeMarkTenFrame"sv, {}},
    {"MarkTenFrame"sv, {}},
    {"SaveComplete"sv, {}},
    {"ShowNum"sv, {"ScrollTime"sv}, {}, 60},
    {"AreYouSure"sv, {}},
}};

// A name a pupil or a teacher could paste into a name box: the text, repeated.
struct HostileName
{
    std::u16string_view text;
    int repeat = 1;
};

constexpr std::array<HostileName, 24> HostileNames{{
    {u""sv},
    {u"Class"sv},
    {u"Ann\r\nLee"sv},
    {u"Ann\nLee\n"sv},
    {u"Ann\rLee"sv},
    {u"Ann\0Lee"sv},
    {u"Ann\tLee"sv},
    {u"\x1b[2J Ann"sv},
    {u"\r\n"sv, 20},
    {u"  "sv},
    {u"../../Ann"sv},
    {u"C:\\Users\\Ann\\"sv},
    {u"a*b?c\"d<e>f|g:h"sv},
    {u"."sv},
    {u".."sv},
    {u"Zoë Ångström-Müller"sv},
    {u"Алёна Смирнова"sv},
    {u"王小明"sv},
    {u"محمد"sv},
    {u"\U0001F600 Ann"sv},
    {u"Anna "sv, 60},
    {u"é"sv, 250},
    {u"名"sv, 120},
    {u"x"sv, 4000},
}};

// Keys pressed into whatever window the monkey picks; letters and digits are typed besides.
struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr std::array<KeyPress, 20> Keys{{
    {Qt::Key_Space},     {Qt::Key_Backspace}, {Qt::Key_Delete}, {Qt::Key_Return},
    {Qt::Key_Enter},     {Qt::Key_Escape},    {Qt::Key_Tab},    {Qt::Key_Backtab},
    {Qt::Key_Left},      {Qt::Key_Right},     {Qt::Key_Home},   {Qt::Key_End},
    {Qt::Key_A, Qt::ControlModifier},         {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},         {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},         {Qt::Key_F4, Qt::AltModifier},
    {Qt::Key_F1},        {Qt::Key_Minus},
}};

} // namespace MonkeyTable
