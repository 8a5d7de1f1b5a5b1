/*
 * Plays a timed slide lesson on a window whose pictures are built once and then moved, shown and
 * hidden. A 50 ms timer raises the number in ScrollCount, and each script entry whose clock text
 * equals it has its actions passed to run(), which drives the stage procedures. The text of
 * ScrollCount is the lesson's position: a section button goes through jump(), which clears parts
 * of the stage and writes a new count. A stop in the script halts the timer until NextButton is
 * pressed, and Pause and Resume act only between such stops.
 */
#include "lesson/ShowNum.h"

#include "app/DecimalText.h"
#include "app/Sound.h"
#include "assets/Twips.h"
#include "lesson/AreYouSure.h"
#include "practice/TenFrameAct.h"

namespace {

using stage::Place;

// Inherits the call operator of each lambda it is built from, so std::visit picks one by the type
// of the action held. An action type that no lambda accepts fails to compile, so a new one must
// get its handler in run().
template <class... F>
struct Overloaded : F...
{
    using F::operator()...;
};

// A picture put away like this needs its position set again as well as show(); with show() alone
// it would appear at the parking place.
void hideAndPark(QWidget* w)
{
    w->hide();
    setTwipsPos(w, ParkedLeft, ParkedTop);
}

void showAt(QWidget* w, Place place)
{
    // Moved before it is shown, so the picture does not flash up at its old or parked place.
    setTwipsPos(w, place.left, place.top);
    w->show();
}

// The cue values as the clock writes them, so that a tick compares text with text.
const std::array<QString, lesson::kLessonScript.size()>& cueTexts()
{
    // Built on the first call and kept from then on. Entry i belongs to kLessonScript[i], and
    // ScrollTime_Timer uses one index for both.
    static const auto texts = [] {
        std::array<QString, lesson::kLessonScript.size()> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = decimalText(lesson::kLessonScript[i].clock);
        return t;
    }();
    return texts;
}

} // namespace

// Starts the clock while still building. That works because a tick is delivered by the event loop,
// which runs again only after the connections below are made.
ShowNum::ShowNum()
    : Window(QStringLiteral("How To Show Numbers In Different Ways - Representing Numbers N4"), 13650,
             8685, TitleButtons::MinimiseAndClose)
{
    setBackgroundArt({ArtId::LessonBackdrop});
    // Every picture is drawn now, so that no tick of the lesson draws one for the first time.
    m_art = prepareLessonArt(devicePixelRatioF());

    // Stage
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22, 23, 24})
        Slide[n] = new Image(this, QStringLiteral("Slide%1").arg(n), {ArtId::LessonSlide, n}, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const auto& w = stage::kWords[i];
        word[i] = new Image(this, QString::fromLatin1(w.name), {ArtId::WordPicture, i}, w.design.left, w.design.top);
    }
    TenFrame = new Image(this, QStringLiteral("TenFrame"), {ArtId::LessonTenFrame}, stage::kTenFrameDesign.left,
                         stage::kTenFrameDesign.top);
    for (int n = 1; n <= 10; ++n) {
        const Place d = stage::kCounters[n - 1].design;
        // Counters are numbered from 1 but their places from 0: Counter[10] takes kCounters[9].
        Counter[n] = new Image(this, QStringLiteral("Counter%1").arg(n), {ArtId::LessonCounter}, d.left, d.top);
    }
    for (int n = 0; n <= 10; ++n) {
        const Place d = stage::kPanelDesign[n];
        // Unlike the counters, the panels include one for 0, so number and index agree here.
        TenFrameCounter[n] = new Image(this, QStringLiteral("TenFrameCounter%1").arg(n), {ArtId::NumberPanel, n},
                                       d.left, d.top);
    }
    TallyBlank = new Image(this, QStringLiteral("TallyBlank"), {ArtId::TallyBlank}, stage::kTallyBlankDesign.left,
                           stage::kTallyBlankDesign.top);
    TallyExample1 = new Image(this, QStringLiteral("TallyExample1"), {ArtId::TallyExample},
                              stage::kTallyExampleDesign.left, stage::kTallyExampleDesign.top);
    for (int i = 0; i < 30; ++i) {
        const Place d = stage::kStrokeDesign[i];
        // Appended in order, so the list position is the stroke number that stackControls and the
        // tally row tables use.
        Tally1 << new Image(this, QStringLiteral("Tally1_%1").arg(i), {ArtId::TallyStroke}, d.left, d.top);
    }
    for (int i = 0; i < 6; ++i) {
        const Place d = stage::kBundleDesign[i];
        Tally5 << new Image(this, QStringLiteral("Tally5_%1").arg(i), {ArtId::TallyBundle}, d.left, d.top);
    }
    for (int n = 1; n <= 5; ++n) {
        const Place b = stage::kBigTallyDesign[n - 1];
        BigTally[n] = new Image(this, QStringLiteral("BigTally%1").arg(n), {ArtId::BigTally, n}, b.left, b.top);
        Equal[n] = new Image(this, QStringLiteral("Equal%1").arg(n), {ArtId::EqualPicture, n},
                             stage::kEqualDesign.left, stage::kEqualDesign.top);
    }

    // Navigation panel
    NavBack = new Image(this, QStringLiteral("NavBack"), {ArtId::LessonNavBack}, 11460, 0);
    IntroButton = new Image(this, QStringLiteral("IntroButton"), {ArtId::LessonSectionButton, 0}, 11640, 1320);
    TenFrameButton = new Image(this, QStringLiteral("TenFrameButton"), {ArtId::LessonSectionButton, 1}, 11640, 2040);
    BaseTenButton = new Image(this, QStringLiteral("BaseTenButton"), {ArtId::LessonSectionButton, 2}, 11640, 2760);
    TallyButton = new Image(this, QStringLiteral("TallyButton"), {ArtId::LessonSectionButton, 3}, 11640, 3480);
    ExitLesson = new Image(this, QStringLiteral("ExitLesson"), {ArtId::StopLessonButton}, 11640, 4320);
    NextButton = new Image(this, QStringLiteral("NextButton"), {ArtId::NextLessonButton}, 11640, 5760);
    // Pause and Resume share one place, so whoever shows one must hide the other.
    PauseButton = new Image(this, QStringLiteral("PauseButton"), {ArtId::PauseLessonButton}, 11640, 7200);
    ResumeButton = new Image(this, QStringLiteral("ResumeButton"), {ArtId::ResumeLessonButton}, 11640, 7200);

    // The clock, kept right of the visible area.
    ScrollCount = makeLabel(this, QStringLiteral("ScrollCount"), QStringLiteral("0"), 14520, 8160, 975, 255,
                            {.pointSize = 8.25, .bold = false});
    // Out of the mouse's reach, and the only control that takes the keyboard focus, so that
    // Space and Enter in the lesson run its jump.
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(true);
    setTwipsGeometry(Command1, 13800, 7200, 615, 615);
    Command1->setFocus();

    ScrollTime = new QTimer(this);
    ScrollTime->setObjectName(QStringLiteral("ScrollTime"));
    // Twenty ticks make one second, so cues 60 counts apart are three seconds apart.
    ScrollTime->setInterval(50);
    // The lesson's pace is counted in ticks, so they must come on time.
    ScrollTime->setTimerType(Qt::PreciseTimer);
    ScrollTime->start();

    // Needs every control it lists to exist already, so it comes after the last of them is built.
    stackControls();

    connect(ScrollTime, &QTimer::timeout, this, &ShowNum::ScrollTime_Timer);
    connect(Command1, &QPushButton::clicked, this, &ShowNum::Command1_Click);
    connect(IntroButton, &Image::clicked, this, &ShowNum::IntroButton_Click);
    connect(TenFrameButton, &Image::clicked, this, &ShowNum::TenFrameButton_Click);
    connect(BaseTenButton, &Image::clicked, this, &ShowNum::BaseTenButton_Click);
    connect(TallyButton, &Image::clicked, this, &ShowNum::TallyButton_Click);
    connect(ExitLesson, &Image::clicked, this, &ShowNum::ExitLesson_Click);
    connect(NextButton, &Image::clicked, this, &ShowNum::NextButton_Click);
    connect(PauseButton, &Image::clicked, this, &ShowNum::PauseButton_Click);
    connect(ResumeButton, &Image::clicked, this, &ShowNum::ResumeButton_Click);
}

// Sets which picture covers which, listed from front to back. The navigation panel comes first, so
// stage pictures pass behind it. A new picture has to be placed before whatever it should cover.
void ShowNum::stackControls()
{
    QList<QWidget*> order{ResumeButton, PauseButton, NextButton, ExitLesson, TallyButton,
                          BaseTenButton, TenFrameButton, IntroButton, NavBack};
    for (int i : {5, 4, 3, 1})
        order << Tally5[i];
    for (int i = 29; i >= 13; --i)
        order << Tally1[i];
    // The bundles are woven in among the strokes: this one lies behind strokes 13 to 29 and in
    // front of 5 to 12.
    order << Tally5[2];
    for (int i = 12; i >= 5; --i)
        order << Tally1[i];
    order << Tally5[0] << Tally1[4] << Tally1[3] << Tally1[2] << Tally1[0] << Tally1[1];
    // Behind the strokes and bundles but in front of slide 23, so that votes can be read on the
    // blank tally when a VoteCue shows them together.
    order << TallyBlank << Slide[23] << Slide[22];
    for (int n = 5; n >= 1; --n)
        order << BigTally[n];
    for (int n = 5; n >= 1; --n)
        order << Equal[n];
    order << TallyExample1 << Slide[21] << Slide[20] << Slide[19];
    // Higher numbers lie in front. ShowTenFrame depends on this, because it leaves the previous
    // panel showing.
    for (int n = 10; n >= 0; --n)
        order << TenFrameCounter[n];
    for (int n = 10; n >= 1; --n)
        order << Counter[n];
    // The frame goes behind its counters, or it would cover them.
    order << TenFrame;
    for (int n : {10, 7, 9, 8, 6, 5, 4})
        order << Slide[n];
    using namespace lesson;
    for (int w : {Pencil, People, Book, Cookie, Card, Wheel, Orange, Apple})
        order << word[w];
    order << Slide[3] << Slide[2] << Slide[1] << Slide[24];
    stackFrontToBack(order);
}

// Clears slides and tally pictures and puts the clock in its running state, with Pause on offer.
// The frame, counters, panels and word pictures are not touched and stay as the constructor left
// them.
void ShowNum::Form_Load()
{
    NextButton->hide();
    setScrollTimeEnabled(true);
    HideSlides();
    HideBaseTenEx();
    HideTally();
    HideTally1();
    HideTally5();
    PauseButton->show();
    ResumeButton->hide();
}

void ShowNum::setScrollTimeEnabled(bool on)
{
    if (!on)
        ScrollTime->stop();
    else if (!ScrollTime->isActive())
        ScrollTime->start();
}

// --- the player

void ShowNum::ScrollTime_Timer()
{
    // Repeated on each tick, so these three cannot stay on screen while the clock runs.
    IntroButton->hide();
    BaseTenButton->hide();
    TallyButton->hide();
    // The count rises before it is compared, so a cue at a value just written to the label does
    // not run: after 680 is written, the first tick looks for 681.
    addToDecimal(ScrollCount, 1);
    const auto& texts = cueTexts();
    // The scan does not stop at a match, so entries with the same clock value all run, in script
    // order.
    for (size_t i = 0; i < lesson::kLessonScript.size(); ++i) {
        if (ScrollCount->text() != texts[i])
            continue;
        for (const lesson::Action& action : lesson::kLessonScript[i].actions) {
            // End closes the list of this entry; the outer loop still goes on to the next one.
            if (std::holds_alternative<lesson::End>(action))
                break;
            run(action);
            // The lesson has closed: nothing more of it runs.
            if (std::holds_alternative<lesson::LessonHandOver>(action))
                return;
        }
    }
}

// Carries out one script action. Where an action type shares its name with a method, it is written
// with lesson::, because inside the class the plain name finds the method.
void ShowNum::run(const lesson::Action& action)
{
    using namespace lesson;
    std::visit(
        Overloaded{
            [](End) {},
            [this](SlideChange a) {
                // Replaces the slide on stage, whereas ShowSlide adds one without hiding the
                // others.
                HideSlides();
                Slide[a.slide]->show();
            },
            [this](lesson::HideSlides) { HideSlides(); },
            [this](ShowSlide a) { Slide[a.slide]->show(); },
            [](PopSound) { PlaySoundFile(QStringLiteral("\\POP.WAV")); },
            [this](NextStop) {
                // The count stays at the stop's value until NextButton_Click starts the clock
                // again.
                setScrollTimeEnabled(false);
                NextButton->show();
            },
            [this](HideNext) { NextButton->hide(); },
            [this](StartClock) { setScrollTimeEnabled(true); },
            [this](LessonHandOver) {
                // Opened before this window closes, so the program is not left without a window in
                // between.
                openWindow<TenFrameAct>();
                close();
            },
            [this](lesson::ShowTenFrame a) { ShowTenFrame(a.number); },
            [this](lesson::ShowLBL a) { ShowLBL(a.word); },
            [this](lesson::HideLBL a) { HideLBL(a.word); },
            [this](lesson::ShowTallySetup a) { ShowTallySetup(a.number); },
            [this](lesson::HideTallySetup a) { HideTallySetup(a.number); },
            [this](lesson::ShowBlankTally) { ShowBlankTally(); },
            [this](lesson::HideTally) { HideTally(); },
            [this](ShowExampleTally) {
                setTwipsTop(TallyExample1, stage::kTallyExampleShown.top);
                setTwipsLeft(TallyExample1, stage::kTallyExampleShown.left);
                TallyExample1->show();
            },
            [this](SetTallyRow a) { setTallyRow(a.row, a.votes); },
            [this](VoteCue a) {
                HideSlides();
                // HideSlides touches slides only, so the fifth BigTally and Equal pair has to be
                // put away separately.
                HideTallySetup(5);
                Slide[23]->show();
                ShowBlankTally();
                setTallyRow(a.row, a.votes);
            },
        },
        action);
}

// Sets a row to a given number of votes from scratch. Each member is shown or hidden by that
// number alone, so the result does not depend on which votes were shown before.
void ShowNum::setTallyRow(stage::Row row, int votes)
{
    const stage::TallyRow& r = stage::kTallyRows[row];
    const auto member = [this](const stage::TallyMember& m) { return m.bundle ? Tally5[m.index] : Tally1[m.index]; };
    // All members are placed before any is shown, since HideTally1 and HideTally5 may have left
    // them parked.
    for (int i = 0; i < r.memberCount; ++i) {
        setTwipsTop(member(r.members[i]), r.top);
        setTwipsLeft(member(r.members[i]), r.members[i].left);
    }
    for (int i = 0; i < r.memberCount; ++i)
        member(r.members[i])->setVisible(stage::shownAtVotes(r.members[i], votes));
}

// --- lesson buttons

void ShowNum::NextButton_Click()
{
    // The next tick adds one first, so the cue that stopped the lesson is not met again: a stop at
    // 100 goes on with 101.
    setScrollTimeEnabled(true);
    NextButton->hide();
}

void ShowNum::PauseButton_Click()
{
    // While NextButton is up the clock already stands at a stop. isHidden() asks about the button
    // itself, not whether its window is on screen.
    if (!NextButton->isHidden())
        return;
    setScrollTimeEnabled(false);
    PauseButton->hide();
    ResumeButton->show();
}

void ShowNum::ResumeButton_Click()
{
    // Without this test Resume could run the clock past a stop that still waits for NextButton.
    if (!NextButton->isHidden())
        return;
    setScrollTimeEnabled(true);
    PauseButton->show();
    ResumeButton->hide();
}

// Halts the lesson while the question is open; count and stage keep their state.
void ShowNum::ExitLesson_Click()
{
    setScrollTimeEnabled(false);
    openWindow<AreYouSure>();
}

// Moves the lesson to a section. None of the resets handled here touches the slides, so the old
// slide stays until a cue changes it.
void ShowNum::jump(lesson::JumpButton button)
{
    using lesson::Reset;
    // The button's enum value is the table index, so both must keep the same order.
    const lesson::SectionJump& j = lesson::kSectionJumps[button];
    for (Reset r : j.resets) {
        switch (r) {
        case Reset::BaseTenEx: HideBaseTenEx(); break;
        case Reset::CountPossibilities: HideCountPossibilities(); break;
        case Reset::Tally: HideTally(); break;
        case Reset::Tally1: HideTally1(); break;
        case Reset::Tally5: HideTally5(); break;
        }
    }
    // Switched off and on, so that the next tick comes a full period after the jump.
    setScrollTimeEnabled(false);
    // Cues between the old and the new count are skipped, and the next tick looks for the new
    // count plus one.
    ScrollCount->setText(QString::fromLatin1(j.clock));
    setScrollTimeEnabled(true);
    // The clock runs again even if the lesson was paused, so Pause has to take the place of
    // Resume.
    if (j.pauseShown) {
        PauseButton->show();
        ResumeButton->hide();
    }
}

// --- stage procedures

void ShowNum::HideSlides()
{
    for (Image* s : Slide)
        if (s)
            s->hide();
}

// Takes 0 to 10 and adds only counter n, so a full row relies on the earlier calls: 3 moves
// Counter[3] to kCounters[2].cell and leaves counters 1 and 2 where they are. For 0, just the
// frame and its panel appear.
void ShowNum::ShowTenFrame(int n)
{
    TenFrame->show();
    setTwipsTop(TenFrame, stage::kTenFrameShown.top);
    setTwipsLeft(TenFrame, stage::kTenFrameShown.left);
    TenFrameCounter[n]->show();
    setTwipsTop(TenFrameCounter[n], stage::kPanelShown.top);
    setTwipsLeft(TenFrameCounter[n], stage::kPanelShown.left);
    if (n >= 1) {
        setTwipsTop(Counter[n], stage::kCounters[n - 1].cell.top);
        setTwipsLeft(Counter[n], stage::kCounters[n - 1].cell.left);
    }
}

void ShowNum::ShowLBL(int w)
{
    showAt(word[w], stage::kWords[w].shown);
}

// Parks the picture without hiding it, while HideCountPossibilities hides in place. ShowLBL sets
// both position and visibility, so it works after either.
void ShowNum::HideLBL(int w)
{
    setTwipsPos(word[w], ParkedLeft, ParkedTop);
}

void ShowNum::HideCountPossibilities()
{
    using namespace lesson;
    for (int w : {Orange, Apple, Book, Card, Pencil, People, Cookie, Wheel})
        word[w]->hide();
}

void ShowNum::ShowTallySetup(int n)
{
    showAt(BigTally[n], stage::kBigTallyShown);
    showAt(Equal[n], stage::kEqualShown);
}

void ShowNum::HideTallySetup(int n)
{
    for (Image* picture : {BigTally[n], Equal[n]}) {
        setTwipsPos(picture, ParkedLeft, ParkedTop);
        picture->hide();
    }
}

void ShowNum::ShowBlankTally()
{
    showAt(TallyBlank, stage::kTallyBlankShown);
}

// Strokes and bundles are not included; HideTally1 and HideTally5 clear those.
void ShowNum::HideTally()
{
    hideAndPark(TallyBlank);
    hideAndPark(TallyExample1);
    for (const auto& setupHalf : {BigTally, Equal}) {
        // Starts at 1 because entry 0 of both arrays is null.
        for (int n = 1; n <= 5; ++n)
            setupHalf[n]->hide();
        for (int n = 1; n <= 5; ++n)
            setTwipsPos(setupHalf[n], ParkedLeft, ParkedTop);
    }
}

void ShowNum::HideTally1()
{
    for (Image* s : Tally1)
        hideAndPark(s);
}

void ShowNum::HideTally5()
{
    for (Image* b : Tally5)
        hideAndPark(b);
}
