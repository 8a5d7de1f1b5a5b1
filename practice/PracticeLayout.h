#pragma once

#include "assets/Art.h"

#include <array>
#include <string_view>

// Where the practice window parks its setup screen, frame-count panel and banners.
constexpr int PanelParkedLeft = 14000;
constexpr int PanelParkedTop = 0;

// The fixed design of the practice window, in twips: every control's name, picture or caption,
// where the window is built with it and where the program shows it. The boards and their
// counters stand in assets/BoardLayout.h.
namespace PracticeLayout {

constexpr int ClientWidth = 13650;
constexpr int ClientHeight = 8700;

struct Place
{
    int left;
    int top;
};

// Where the window is built with a control. The setup screen and the frame-count panel are
// built right of the window at the top they are shown at; ReviewSetup and AskTenFrame bring
// them in. The feedback banners are built below the window.
enum class Built { AtShown, ParkedRight, At };

struct Picture
{
    std::string_view name;
    ArtId art;
    Place shown;
    Built built = Built::AtShown;
    Place builtAt{}; // for Built::At only
};

struct Caption
{
    std::string_view name;
    std::string_view text;
    Place shown;
    int width;
    int height;
    double pointSize;
    Built built = Built::AtShown;
};

constexpr Place designPlace(Place shown, Built built, Place builtAt = {})
{
    switch (built) {
    case Built::ParkedRight: return {PanelParkedLeft, shown.top};
    case Built::At: return builtAt;
    case Built::AtShown: break;
    }
    return shown;
}
constexpr Place designPlace(const Picture& p) { return designPlace(p.shown, p.built, p.builtAt); }
constexpr Place designPlace(const Caption& c) { return designPlace(c.shown, c.built); }

// --- scoreboard: four banners along the top, the counts written on them in white
constexpr int ScoreboardTop = 120;
constexpr int ScoreTop = 480;
constexpr Picture TimeBanner{"TimeBanner", ArtId::TimeBanner, {120, ScoreboardTop}};
constexpr Picture Image3{"Image3", ArtId::TotalBanner, {2640, ScoreboardTop}};
constexpr Picture NumCorrectBanner{"NumCorrectBanner", ArtId::NumCorrectBanner, {4800, ScoreboardTop}};
constexpr Picture NuminCorrectBanner{"NuminCorrectBanner", ArtId::NumIncorrectBanner, {8160, ScoreboardTop}};
constexpr Caption Time{"Time", "0", {TimeBanner.shown.left, ScoreTop}, 2415, 495, 15.75};
constexpr Caption TotalQLBL{"TotalQLBL", "0", {2760, ScoreTop}, 1815, 375, 14.25};
constexpr Caption CorrectCountLBL{"CorrectCountLBL", "0", {6840, ScoreTop}, 735, 375, 14.25};
constexpr Caption IncorrectCountLBL{"IncorrectCountLBL", "0", {10080, ScoreTop}, 855, 375, 14.25};

// --- navigation column; Start and Check Answer take turns in one place
constexpr int NavButtonLeft = 11595;
constexpr Place ActionButton{NavButtonLeft, 1320};
constexpr Picture NavBack{"NavBack", ArtId::NavBack, {11460, 0}};
constexpr Picture STARTButton{"STARTButton", ArtId::StartButton, ActionButton};
constexpr Picture GiveQuestionButton{"GiveQuestionButton", ArtId::CheckAnswerButton, ActionButton};
constexpr Picture Image2{"Image2", ArtId::QuestionPanel, {11505, 3000}};
constexpr Caption QuestionLBL{"QuestionLBL", "Question", {11640, 4560}, 1815, 735, 27.75};
constexpr Picture GotoTenFrame{"GotoTenFrame", ArtId::GotoTenFrameButton, {NavButtonLeft, 5880}};
constexpr Picture StopActButton{"StopActButton", ArtId::StopActButton, {NavButtonLeft, 7320}};

// --- setup screen
constexpr Picture EnterNameBack{"EnterNameBack", ArtId::EnterNameBack, {840, 960}, Built::ParkedRight};
constexpr Caption StudentNameTXT{"StudentNameTXT", "Student Name", {3120, 1920}, 5295, 555, 24,
                                 Built::ParkedRight};
constexpr Picture eraseNumButton{"eraseNumButton", ArtId::EraseNameButton, {3600, 2600}, Built::ParkedRight};
constexpr Picture ClassPlayButton{"ClassPlayButton", ArtId::ClassPlayButton, {2280, 4200}, Built::ParkedRight};
constexpr Picture RightArrow{"RightArrow", ArtId::RightArrow, {10200, 1440}, Built::ParkedRight};

// The plain and the ticked picture of a level share its slot: Easy, Medium, Hard, All.
constexpr std::array<std::string_view, 4> LevelNames{"Easy", "Medium", "Hard", "All"};
constexpr int LevelSlotTop = 6720;
constexpr std::array<int, 4> LevelSlotLeft{1080, 3360, 5640, 8160};

// --- frame-count panel
constexpr Picture HowmanyBack{"HowmanyBack", ArtId::HowmanyBack, {600, 1920}, Built::ParkedRight};
constexpr Caption QuestionLBL2{"QuestionLBL2", "Question", {3360, 2760}, 4815, 1095, 48,
                               Built::ParkedRight};
// Tiles 1 to 5 form the upper row, 6 to 8 the lower row under the first three.
constexpr std::array<std::string_view, 8> TileNames{"One", "Two", "Three", "Four",
                                                    "Five", "Six", "Seven", "Eight"};
constexpr std::array<int, 5> TileColumnLeft{2520, 3840, 5160, 6480, 7800};
constexpr std::array<int, 2> TileRowTop{3960, 5520};
constexpr Place tilePlace(int index) // 0 for tile One
{
    return index < 5 ? Place{TileColumnLeft[index], TileRowTop[0]}
                     : Place{TileColumnLeft[index - 5], TileRowTop[1]};
}

// --- entry buttons under the boards
constexpr int ButtonBackTop = 7080;
constexpr int EntryButtonTop = 7680;
constexpr Picture ButtonBack1{"ButtonBack1", ArtId::ButtonBack1, {0, ButtonBackTop}};
constexpr Picture Add1{"Add1", ArtId::Add1Button, {120, EntryButtonTop}};
constexpr Picture Add10{"Add10", ArtId::Add10Button, {2400, EntryButtonTop}};
constexpr Picture ChooseTenFramesButton{"ChooseTenFramesButton", ArtId::ChooseTenFramesButton, {4890, 7200}};
constexpr Picture ButtonBack2{"ButtonBack2", ArtId::ButtonBack2, {6600, ButtonBackTop}};
constexpr Picture Minus1{"Minus1", ArtId::Minus1Button, {6720, EntryButtonTop}};
constexpr Picture Minus10{"Minus10", ArtId::Minus10Button, {9000, EntryButtonTop}};

// --- feedback banners: every Correct banner and the Sorry banner show in one place
constexpr Place Banner{2280, 2520};
constexpr int CorrectBanners = 90; // one for each number 10 to 99
constexpr Picture CorrectBanner{"CorrectBanner_", ArtId::CorrectBanner, Banner, Built::At, {11520, 8760}};
constexpr Picture SorryBanner{"SorryBanner", ArtId::SorryBanner, Banner, Built::At, {4200, 8880}};

// --- the test's state, kept right of the visible area and never shown
constexpr int StateLeft = 14400;
constexpr int StateWidth = 855;
constexpr int TextBoxHeight = 285;
constexpr int CountHeight = 255;
constexpr int ListHeight = 1620;
constexpr double StatePointSize = 8.25;
constexpr Caption AnsTXT{"AnsTXT", "Answer", {StateLeft, 2520}, StateWidth, TextBoxHeight, StatePointSize};
constexpr Caption NumCompleteTXT{"NumCompleteTXT", "0", {StateLeft, 2880}, StateWidth, TextBoxHeight,
                                 StatePointSize};
constexpr Caption QuestionCount{"QuestionCount", "0", {StateLeft, 3240}, StateWidth, CountHeight,
                                StatePointSize};
constexpr Caption TimeCount{"TimeCount", "2", {StateLeft, 3600}, StateWidth, CountHeight, StatePointSize};
constexpr Place Qlist{13800, 120};
// The five lists of the judged answers stand side by side.
constexpr int ResultListTop = 4000;
constexpr int ResultListStep = 960;

} // namespace PracticeLayout
