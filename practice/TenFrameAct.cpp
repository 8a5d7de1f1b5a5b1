/*
 * Runs a timed test in which the pupil picks a board of ten frames and builds the asked number
 * with counters. The controls themselves hold the state: Qlist the numbers still to ask,
 * QuestionLBL the asked one, AnsTXT the built one, and five parallel lists the answers given.
 * STARTButton_Click fills the pool, GetQuestion draws from it, TileClick lays out a board,
 * EnterCounters changes AnsTXT and SeeCorrect judges it. CorrectTimer then ends the feedback pause
 * and draws again, until the pool is empty and the results go to the report.
 */
#include "practice/TenFrameAct.h"

#include "app/Clock.h"
#include "app/DecimalText.h"
#include "app/Message.h"
#include "app/Sound.h"
#include "assets/BoardLayout.h"
#include "assets/Twips.h"
#include "lesson/ShowNum.h"
#include "menu/Main.h"
#include "practice/AreYouSureTenFrame.h"
#include "practice/NoName.h"
#include "practice/PracticeLayout.h"
#include "practice/PupilNameValidator.h"
#include "report/TestEnding.h"


namespace Layout = PracticeLayout;

namespace {

// The timer comes back stopped and ticks once a second when started. Its owner is its Qt parent
// and deletes it.
QTimer* makeTimer(QObject* owner, const QString& name)
{
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(1000);
    return t;
}

// A timer that is already running keeps its rhythm: switching it on again does not restart it.
void switchOn(QTimer* t)
{
    if (!t->isActive())
        t->start();
}

// Asks for the widget's own hidden flag, not isVisible(), which would also be false while the
// window itself is hidden. The ticked level and the board in use are both read through this.
bool shown(const QWidget* w) { return !w->isHidden(); }

void showAt(QWidget* w, int left, int top)
{
    w->show();
    setTwipsPos(w, left, top);
}

void showAt(QWidget* w, Layout::Place place) { showAt(w, place.left, place.top); }

// The length goes along because a string_view need not end in a null character.
QString nameOf(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

Image* makePicture(QWidget* parent, const Layout::Picture& picture)
{
    const Layout::Place at = designPlace(picture);
    return new Image(parent, nameOf(picture.name), {picture.art}, at.left, at.top);
}

QLabel* makeCaption(QWidget* parent, const Layout::Caption& caption, LabelStyle style)
{
    const Layout::Place at = designPlace(caption);
    // style is a copy, so putting the caption's own size into it leaves the caller's shared style
    // as it was.
    style.pointSize = caption.pointSize;
    return makeLabel(parent, nameOf(caption.name), nameOf(caption.text), at.left, at.top, caption.width,
                     caption.height, style);
}

QLineEdit* makeCaptionBox(QWidget* parent, const Layout::Caption& caption, bool bold,
                          Qt::Alignment alignment = Qt::AlignLeft)
{
    const Layout::Place at = designPlace(caption);
    return makeTextBox(parent, nameOf(caption.name), nameOf(caption.text), at.left, at.top, caption.width,
                       caption.height, programFont(caption.pointSize, bold), alignment);
}

void hideAt(QWidget* w, int left, int top)
{
    w->hide();
    setTwipsPos(w, left, top);
}

// The counters a board's display clears before it shows the built number. The three smallest
// boards share one display, so it clears both sets they use whichever of them is up.
struct CounterRange
{
    int set;   // 1, 2 or 3; 0 for none
    int count; // members 0 .. count-1
};
// Row frames - 1 belongs to a board of that many frames: four frames use row 3 and clear members 0
// to 39 of set 2. A {0, 0} filler has no members to loop over, so its set number is never looked
// up.
constexpr CounterRange kDisplayRanges[8][2] = {
    {{1, 20}, {2, 30}}, {{1, 20}, {2, 30}}, {{1, 20}, {2, 30}}, {{2, 40}, {0, 0}},
    {{2, 50}, {0, 0}},  {{2, 60}, {0, 0}},  {{3, 70}, {0, 0}},  {{3, 80}, {0, 0}},
};

// What one entry button does to the built number, and when it may act. The adding rows use
// boundBelowCapacity; the subtracting rows ignore it and act while the number is above 0.
struct EntryRule
{
    int step;
    // On a two-frame board Add 10 has 20 - 11 = 9 and acts while the built number is 0 to 8; Add 1
    // has 20 - 0 and acts up to 19, so it can fill the board.
    int boundBelowCapacity; // acts while the built number is below C - this (Add buttons)
    bool adds;
};
// Add 10 stops 11 below the capacity, so it never acts on the one-frame board.
constexpr EntryRule kEntryRules[4] = {{1, 0, true}, {10, 11, true}, {-1, 0, false}, {-10, 0, false}};

} // namespace

// Creates the controls, stacks them and connects their signals. Which controls are up at the
// start, and the counts to begin from, are set by Form_Load instead.
TenFrameAct::TenFrameAct()
    : Window(QStringLiteral("Ten Frame Practice"), Layout::ClientWidth, Layout::ClientHeight,
             TitleButtons::MinimiseAndClose)
{
    setBackgroundArt({ArtId::PracticeBackground});
    const LabelStyle white{.color = Qt::white, .alignment = Qt::AlignHCenter};

    // Scoreboard
    TimeBanner = makePicture(this, Layout::TimeBanner);
    Image3 = makePicture(this, Layout::Image3);
    NumCorrectBanner = makePicture(this, Layout::NumCorrectBanner);
    NuminCorrectBanner = makePicture(this, Layout::NuminCorrectBanner);
    Time = makeCaption(this, Layout::Time, white);
    TotalQLBL = makeCaption(this, Layout::TotalQLBL, white);
    CorrectCountLBL = makeCaption(this, Layout::CorrectCountLBL, white);
    IncorrectCountLBL = makeCaption(this, Layout::IncorrectCountLBL, white);

    // Navigation column
    NavBack = makePicture(this, Layout::NavBack);
    STARTButton = makePicture(this, Layout::STARTButton);
    GiveQuestionButton = makePicture(this, Layout::GiveQuestionButton);
    Image2 = makePicture(this, Layout::Image2);
    QuestionLBL = makeCaption(this, Layout::QuestionLBL, white);
    GotoTenFrame = makePicture(this, Layout::GotoTenFrame);
    StopActButton = makePicture(this, Layout::StopActButton);

    // Setup screen
    EnterNameBack = makePicture(this, Layout::EnterNameBack);
    StudentNameTXT = makeCaptionBox(this, Layout::StudentNameTXT, true, Qt::AlignHCenter);
    // QLineEdit does not take ownership of a validator, so the box is made its parent and deletes
    // it.
    StudentNameTXT->setValidator(new PupilNameValidator(StudentNameTXT));
    eraseNumButton = makePicture(this, Layout::eraseNumButton);
    ClassPlayButton = makePicture(this, Layout::ClassPlayButton);
    for (int i = 0; i < 4; ++i) {
        const QString level = nameOf(Layout::LevelNames[i]);
        levelButton[i] = new Image(this, level + QStringLiteral("Button"), {ArtId::LevelButton, i},
                                   PanelParkedLeft, Layout::LevelSlotTop);
        levelButtonSELECT[i] = new Image(this, level + QStringLiteral("ButtonSELECT"),
                                         {ArtId::LevelButtonTicked, i}, PanelParkedLeft, Layout::LevelSlotTop);
    }
    RightArrow = makePicture(this, Layout::RightArrow);

    // Frame-count panel
    HowmanyBack = makePicture(this, Layout::HowmanyBack);
    QuestionLBL2 = makeCaption(this, Layout::QuestionLBL2, white);
    for (int i = 0; i < 8; ++i)
        tile[i] = new Image(this, nameOf(Layout::TileNames[i]), {ArtId::FrameTile, i + 1}, PanelParkedLeft,
                            Layout::tilePlace(i).top);

    // Boards and counters
    TenFrame[0] = nullptr;
    // Boards are filed by picture number, from 1, which is why slot 0 stays null. Code that starts
    // from a frame count has to go through boardWithFrames to find the picture.
    for (const Board& board : FrameLayout)
        TenFrame[board.pictureNumber] = new Image(this, QStringLiteral("TenFrame%1").arg(board.pictureNumber),
                                                  {ArtId::TenFrameBoard, board.frames}, 0, board.pictureTop);
    const ArtId discs[3] = {ArtId::Counter1Disc, ArtId::Counter2Disc, ArtId::Counter3Disc};
    QList<Image*>* sets[3] = {&Counter1, &Counter2, &Counter3};
    for (int s = 0; s < 3; ++s) {
        // Counter 27 of the second or third set gets art index 27 / 10 + 1 = 3, that of the third
        // frame.
        for (int i = 0; i < CounterSets[s].members; ++i) {
            // Counter1 has one picture; the others one per frame.
            const ArtKey disc{discs[s], s == 0 ? 0 : i / 10 + 1};
            auto* counter = new Image(this, QStringLiteral("Counter%1_%2").arg(s + 1).arg(i), disc, ParkedLeft,
                                      ParkedTop);
            counter->hide();
            // Appended in index order, so the list position is the counter's number.
            // LayOutCounters and ShowFirstCounters both rely on that to fill a board from its
            // first place on.
            sets[s]->append(counter);
        }
    }

    // Entry buttons
    ButtonBack1 = makePicture(this, Layout::ButtonBack1);
    Add1 = makePicture(this, Layout::Add1);
    Add10 = makePicture(this, Layout::Add10);
    ChooseTenFramesButton = makePicture(this, Layout::ChooseTenFramesButton);
    ButtonBack2 = makePicture(this, Layout::ButtonBack2);
    Minus1 = makePicture(this, Layout::Minus1);
    Minus10 = makePicture(this, Layout::Minus10);

    // Feedback banners
    const Layout::Place bannerDesign = designPlace(Layout::CorrectBanner);
    // Banner i praises the number i + 10. stackControls walks indices 89 down to 0, so the list
    // must hold at least 90 banners.
    for (int i = 0; i < Layout::CorrectBanners; ++i)
        CorrectBanner.append(new Image(this, nameOf(Layout::CorrectBanner.name) + QString::number(i),
                                       {Layout::CorrectBanner.art, i}, bannerDesign.left, bannerDesign.top));
    SorryBanner = makePicture(this, Layout::SorryBanner);

    // The test's state
    AnsTXT = makeCaptionBox(this, Layout::AnsTXT, false);
    NumCompleteTXT = makeCaptionBox(this, Layout::NumCompleteTXT, false);
    QuestionCount = makeCaption(this, Layout::QuestionCount, {.bold = false});
    TimeCount = makeCaption(this, Layout::TimeCount, {.bold = false});
    Qlist = makeListBox(this, QStringLiteral("Qlist"), Layout::Qlist.left, Layout::Qlist.top, Layout::StateWidth,
                        Layout::ListHeight);
    // Holds the addresses of the five member pointers, so that one loop can create each list and
    // store it in its member.
    const std::array<std::pair<QListWidget**, const char*>, 5> resultLists{{{&QuestionList, "QuestionList"},
                                                                           {&AnswerList, "AnswerList"},
                                                                           {&CorrectAns, "CorrectAns"},
                                                                           {&CorrectList, "CorrectList"},
                                                                           {&TimeList, "TimeList"}}};
    for (int i = 0; i < 5; ++i)
        *resultLists[i].first = makeListBox(this, QString::fromLatin1(resultLists[i].second),
                                            Layout::StateLeft + i * Layout::ResultListStep, Layout::ResultListTop,
                                            Layout::StateWidth, Layout::ListHeight);
    // The name box is the only place for typing; the pupil must never type into the state.
    for (QWidget* w : std::initializer_list<QWidget*>{AnsTXT, NumCompleteTXT, Qlist, QuestionList, AnswerList,
                                                      CorrectAns, CorrectList, TimeList})
        w->setFocusPolicy(Qt::NoFocus);

    // QuestionTimer counts the seconds of one question, TimeCounter those of the whole test, and
    // CorrectTimer counts down the feedback pause.
    QuestionTimer = makeTimer(this, QStringLiteral("QuestionTimer"));
    TimeCounter = makeTimer(this, QStringLiteral("TimeCounter"));
    CorrectTimer = makeTimer(this, QStringLiteral("CorrectTimer"));

    // Must come after the creation of all the controls above, since it reads their pointers.
    stackControls();

    connect(QuestionTimer, &QTimer::timeout, this, &TenFrameAct::QuestionTimer_Timer);
    connect(TimeCounter, &QTimer::timeout, this, &TenFrameAct::TimeCounter_Timer);
    connect(CorrectTimer, &QTimer::timeout, this, &TenFrameAct::CorrectTimer_Timer);

    connect(STARTButton, &Image::clicked, this, &TenFrameAct::STARTButton_Click);
    connect(GiveQuestionButton, &Image::clicked, this, &TenFrameAct::GiveQuestionButton_Click);
    connect(GotoTenFrame, &Image::clicked, this, &TenFrameAct::GotoTenFrame_Click);
    connect(StopActButton, &Image::clicked, this, &TenFrameAct::StopActButton_Click);
    connect(eraseNumButton, &Image::clicked, this, &TenFrameAct::eraseNumButton_Click);
    connect(ClassPlayButton, &Image::clicked, this, &TenFrameAct::ClassPlayButton_Click);
    for (int i = 0; i < 4; ++i) {
        const auto level = Level(i);
        connect(levelButton[i], &Image::clicked, this, [this, level] { ChooseLevel(level); });
        connect(levelButtonSELECT[i], &Image::clicked, this, [this, level] { UnchooseLevel(level); });
    }
    for (int i = 0; i < 8; ++i)
        connect(tile[i], &Image::clicked, this, [this, i] { TileClick(i + 1); });
    const std::pair<Image*, Entry> entries[] = {
        {Add1, Entry::Add1}, {Add10, Entry::Add10}, {Minus1, Entry::Minus1}, {Minus10, Entry::Minus10}};
    // The lambda takes its own copy of the entry, because the array is gone by the time a button
    // is clicked.
    for (const auto& [button, entry] : entries)
        connect(button, &Image::clicked, this, [this, entry = entry] { EnterCounters(entry); });
    connect(ChooseTenFramesButton, &Image::clicked, this, &TenFrameAct::ChooseTenFramesButton_Click);
}

// The window's front-to-back order, first in front. It is the order the window was designed
// in, not one derived from a rule: where controls overlap, a counter must stand in front of the
// board it is placed on and behind the banners that cover the board, and the pictures of the
// window depend on exactly this order.
void TenFrameAct::stackControls()
{
    QList<QWidget*> order{StudentNameTXT, AnsTXT, NumCompleteTXT, Qlist, QuestionList,
                          AnswerList,     CorrectAns, CorrectList, TimeList};
    // The names follow the index order Easy, Medium, Hard, All. The builders in STARTButton_Click
    // use the same order, so a change to one must be made in both.
    const auto [Easy, Medium, Hard, All] = levelButton;
    const auto [EasySELECT, MediumSELECT, HardSELECT, AllSELECT] = levelButtonSELECT;
    // Takes both ends in and puts the highest index in front: from 9 to 0 adds ten counters,
    // number 9 foremost.
    const auto countersDown = [&order](const QList<Image*>& set, int from, int to) {
        for (int i = from; i >= to; --i)
            order << set[i];
    };

    order << ClassPlayButton << TotalQLBL << Image3 << All << Hard << HardSELECT << Medium << Easy;
    order << Minus1 << Minus10 << ButtonBack2 << Add10 << Add1 << ButtonBack1;
    countersDown(CorrectBanner, 89, 0);
    order << SorryBanner;
    // The last ten counters of this set stand further forward than the other seventy, which follow
    // below after the scoreboard.
    countersDown(Counter3, 79, 70);
    order << ChooseTenFramesButton << CorrectCountLBL << Time << TimeBanner << NumCorrectBanner
          << IncorrectCountLBL << NuminCorrectBanner;
    countersDown(Counter3, 69, 0);
    order << TenFrame[8] << TenFrame[7];
    countersDown(Counter2, 59, 0);
    order << TenFrame[6] << TenFrame[5] << MediumSELECT << TenFrame[4];
    // These ten run upwards, so counter 10 is in front of 19, the reverse of what countersDown
    // gives.
    for (int i = 10; i <= 19; ++i)
        order << Counter1[i];
    order << TenFrame[3] << EasySELECT;
    countersDown(Counter1, 9, 0);
    for (Image* t : tile)
        order << t;
    order << QuestionLBL2 << HowmanyBack;
    order << QuestionLBL << Image2 << AllSELECT << STARTButton << RightArrow << eraseNumButton << EnterNameBack
          << GiveQuestionButton << GotoTenFrame << StopActButton << NavBack;
    order << TenFrame[1] << TenFrame[2];
    order << QuestionCount << TimeCount;
    stackFrontToBack(order);
}

// Brings the window to its start: setup screen up, all three timers stopped, and boards, counters,
// banners and the frame-count panel put away.
void TenFrameAct::Form_Load()
{
    StudentNameTXT->setText(QString());
    ReviewSetup();
    DisableScreen();
    TimeCounter->stop();
    CorrectTimer->stop();
    QuestionTimer->stop();
    dontasktenframe();
    HideSlides();
    AnsTXT->setText(QStringLiteral("0"));
    TotalQLBL->setText(QStringLiteral("0"));
    HideAllCounters();
    HideBanner();
    QuestionLBL->setText(QStringLiteral("?"));
    ButtonBack1->hide();
    ButtonBack2->hide();
    QuestionCount->setText(QStringLiteral("0"));
    // StopActButton_Click reads this 0 as "nothing answered yet".
    NumCompleteTXT->setText(QStringLiteral("0"));
}

// --- timers

void TenFrameAct::STARTQUESTIONTIME() { switchOn(QuestionTimer); }

// The seconds spent on the current question. SeeCorrect files them in TimeList and then sets them
// back to 0.
void TenFrameAct::QuestionTimer_Timer() { addToDecimal(QuestionCount, 1); }

// The seconds of the whole test. They start with the first tile click, run on through the feedback
// pauses, and stand still from ChooseTenFramesButton_Click until the next tile.
void TenFrameAct::TimeCounter_Timer() { addToDecimal(Time, 1); }

// One tick of the feedback pause. TimeCount goes down by one, and everything below the return
// happens on the tick that brings it to 0.
void TenFrameAct::CorrectTimer_Timer()
{
    addToDecimal(TimeCount, -1);
    if (TimeCount->text() != QLatin1String("0"))
        return;
    CorrectTimer->stop();
    // Set up again for the next pause, which then lasts two ticks: 2 to 1, then 1 to 0.
    TimeCount->setText(QStringLiteral("2"));
    HideBanner();
    GetQuestion();
    HideAllCounters();
    HideSlides();
    AnsTXT->setText(QStringLiteral("0"));
    parkCorrectBanners();
    // Has to follow GetQuestion, which hides this button.
    GiveQuestionButton->show();
}

// --- setup screen and levels

QList<QWidget*> TenFrameAct::scoreboardCounts() const
{
    // DisableScreen and StartRound both go through this list, so what the one switches off the
    // other switches on again.
    return {NumCorrectBanner, CorrectCountLBL, NuminCorrectBanner, IncorrectCountLBL, TimeBanner, Time};
}

// Brings up the setup screen with no level ticked. It leaves the pool, the scores and the pupil's
// name alone, which lets ChooseTenFramesButton_Click call it in the middle of a test.
void TenFrameAct::ReviewSetup()
{
    showAt(EnterNameBack, Layout::EnterNameBack.shown);
    showAt(StudentNameTXT, Layout::StudentNameTXT.shown);
    showAt(eraseNumButton, Layout::eraseNumButton.shown);
    showAt(ClassPlayButton, Layout::ClassPlayButton.shown);
    for (int i = 0; i < 4; ++i)
        showAt(levelButton[i], Layout::LevelSlotLeft[i], Layout::LevelSlotTop);
    // The ticked pictures get the same slots as the plain ones but are not shown, so choosing a
    // level needs no move, just a change of which picture is up.
    for (int i = 0; i < 4; ++i)
        setTwipsPos(levelButtonSELECT[i], Layout::LevelSlotLeft[i], Layout::LevelSlotTop);
    STARTButton->show();
    GiveQuestionButton->hide();
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
    for (Image* plain : levelButton)
        plain->show();
    showAt(RightArrow, Layout::RightArrow.shown);
    // so that the pupil can start typing the name without a click
    StudentNameTXT->setFocus();
}

void TenFrameAct::DisableScreen()
{
    for (QWidget* w : scoreboardCounts())
        w->setEnabled(false);
}

// Swaps the setup screen for the test. It does not touch the pool or the question, so it serves
// both the start of a test and a change of board within one.
void TenFrameAct::StartRound()
{
    for (QWidget* w : scoreboardCounts())
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{EnterNameBack, StudentNameTXT, eraseNumButton, ClassPlayButton})
        hideAt(w, PanelParkedLeft, PanelParkedTop);
    // Hiding leaves the keyboard with the name box when nothing else takes it, and the keys
    // pressed during the test would change the name on the report.
    StudentNameTXT->clearFocus();
    for (Image* plain : levelButton)
        hideAt(plain, PanelParkedLeft, PanelParkedTop);
    for (Image* ticked : levelButtonSELECT)
        setTwipsPos(ticked, PanelParkedLeft, PanelParkedTop);
    STARTButton->hide();
    GiveQuestionButton->show();
    // After this levelTicked() is false, so the level can no longer be read. STARTButton_Click
    // therefore fills the pool before it calls StartRound.
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
    for (Image* plain : levelButton)
        plain->hide();
    hideAt(RightArrow, PanelParkedLeft, PanelParkedTop);
}

void TenFrameAct::eraseNumButton_Click() { StudentNameTXT->setText(QString()); }

void TenFrameAct::ClassPlayButton_Click()
{
    // Counts as a name like any typed one, so it passes the empty-name check in STARTButton_Click.
    StudentNameTXT->setText(QStringLiteral("Class"));
    PlaySoundFile(QStringLiteral("\\CLASSSELECT.WAV"));
}

// Keeps at most one level ticked. Choosing Hard while Easy is ticked hides Easy's ticked picture
// and brings its plain one back, and does the opposite for Hard.
void TenFrameAct::ChooseLevel(Level level)
{
    for (int i = 0; i < 4; ++i)
        levelButton[i]->setVisible(i != int(level));
    for (int i = 0; i < 4; ++i)
        levelButtonSELECT[i]->setVisible(i == int(level));
    PlaySoundFile(QStringLiteral("\\SKILLSELECT.WAV"));
}

void TenFrameAct::UnchooseLevel(Level level)
{
    for (int i = 0; i < 4; ++i)
        levelButton[i]->setVisible(i == int(level));
    // No tick is left, so STARTButton_Click asks for a level until one is chosen.
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
}

bool TenFrameAct::levelTicked() const
{
    return std::any_of(levelButtonSELECT.begin(), levelButtonSELECT.end(), shown);
}

// Checks the name and the level first and returns with nothing changed if either is lacking. After
// that the order counts: the pool is filled and measured before the setup screen goes away and the
// first number is drawn.
void TenFrameAct::STARTButton_Click()
{
    if (StudentNameTXT->text().isEmpty()) {
        openWindow<NoName>();
        return;
    }
    // Without a level there would be no numbers to ask: the setup screen stays and says so.
    if (!levelTicked()) {
        showMessage(this, QStringLiteral("NoLevelMessage"), QMessageBox::Information, windowTitle(),
                    QStringLiteral("Please choose a level: Easy, Medium, Hard or All."));
        return;
    }
    // The ticked picture is the level; All is cut down to a test's 24 numbers after its shuffle.
    const std::array<void (TenFrameAct::*)(), 4> builders{&TenFrameAct::EasyAdd, &TenFrameAct::MediumAdd,
                                                          &TenFrameAct::HardAdd, &TenFrameAct::AllAdd};
    for (int i = 0; i < 4; ++i) {
        if (!shown(levelButtonSELECT[i]))
            continue;
        (this->*builders[i])();
        // All needs this shuffle before the cut: RemoveExtraQuestions takes numbers from the end,
        // and an unshuffled pool would keep just 10 to 33, the Easy numbers.
        RandomizeQuestions();
        if (Level(i) == Level::All)
            RemoveExtraQuestions();
    }
    // Measured before GetQuestion takes out the first number, so it is the full length of the
    // test. EndLVL passes it on as the total the score is out of.
    TotalQLBL->setText(decimalText(Qlist->count()));
    StartRound();
    AskTenFrame();
    // A second shuffle here and a third in the draw, over a pool already shuffled: each one
    // reseeds from the clock, so they add no chance, but they are steps of the draw: together
    // they decide which number a pupil who starts at a given moment is asked, and without one
    // the same moment would ask another.
    RandomizeQuestions();
    GetQuestion();
    ButtonBack1->show();
    ButtonBack2->show();
    GiveQuestionButton->hide();
}

// --- question pool and draws

void TenFrameAct::appendQuestions(int first, int last)
{
    for (int n = first; n <= last; ++n)
        Qlist->addItem(decimalText(n));
}

// Both ends belong to the range: 24 numbers here, 24 in Medium and 23 in Hard, so All starts with
// 71.
void TenFrameAct::EasyAdd() { appendQuestions(10, 33); }

void TenFrameAct::MediumAdd() { appendQuestions(34, 57); }

void TenFrameAct::HardAdd() { appendQuestions(58, 80); }

void TenFrameAct::AllAdd()
{
    EasyAdd();
    MediumAdd();
    HardAdd();
}

// Takes one number off before it first looks at the count, so it is meant for a pool above 24: 71
// becomes 24, but exactly 24 would become 23. takeItem hands the item over to the caller, hence
// the delete.
void TenFrameAct::RemoveExtraQuestions()
{
    do
        delete Qlist->takeItem(Qlist->count() - 1);
    while (Qlist->count() > 24);
}

void TenFrameAct::RandomizeQuestions()
{
    // The seed is the milliseconds since midnight, so the same pool shuffled at the same
    // millisecond comes out in the same order.
    m_random.seed(quint32(currentDateTime().time().msecsSinceStartOfDay()));
    const int n = Qlist->count();
    // Two passes of swaps with a partner drawn over the whole pool each time.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const QString t1 = Qlist->item(i)->text();
            // generateDouble() is at least 0 and below 1, so j stays within 0 to n - 1: with 24
            // numbers, 0.99 gives 23. If j equals i, the swap changes nothing.
            const int j = int(n * m_random.generateDouble());
            const QString t2 = Qlist->item(j)->text();
            Qlist->item(i)->setText(t2);
            Qlist->item(j)->setText(t1);
        }
    }
}

// Draws the next number, takes it out of the pool and opens the frame-count panel for it. With an
// empty pool it opens the report instead.
void TenFrameAct::GetQuestion()
{
    if (Qlist->count() == 0) {
        OpenReportFor(StudentNameTXT->text());
        return;
    }
    AnsTXT->setText(QStringLiteral("0"));
    RandomizeQuestions();
    // Goes on with the random sequence that RandomizeQuestions has just seeded, so the draw
    // depends on that same moment.
    const int k = int(m_random.generateDouble() * Qlist->count());
    const QString asked = Qlist->item(k)->text();
    // Both labels must carry the same number: SeeCorrect checks the answer against this one, while
    // QuestionLBL2 is the copy on the frame-count panel and goes into QuestionList.
    QuestionLBL->setText(asked);
    QuestionLBL2->setText(asked);
    // Taking the number out keeps it from being asked twice. It also means the pool is already
    // empty while the last question is being answered, which is what EndLVL looks for.
    delete Qlist->takeItem(k);
    AskTenFrame();
    PlaySoundFile(QStringLiteral("\\OPEN.WAV"));
    GiveQuestionButton->hide();
}

// --- answer check, banners, pause

void TenFrameAct::GiveQuestionButton_Click()
{
    GiveQuestionButton->hide();
    // Counted before SeeCorrect, which may end the test and hand this count over to the report.
    addToDecimal(NumCompleteTXT, 1);
    PlaySoundFile(QStringLiteral("\\ADD1.WAV"));
    SeeCorrect();
}

void TenFrameAct::appendResultRecord(const QString& verdict)
{
    // Each answer adds one row to all five lists, so equal row numbers belong together. The time
    // is read from QuestionCount, so this has to run before SeeCorrect sets that back to 0.
    QuestionList->addItem(QuestionLBL2->text());
    TimeList->addItem(QuestionCount->text());
    CorrectAns->addItem(QuestionLBL->text());
    AnswerList->addItem(AnsTXT->text());
    CorrectList->addItem(verdict);
}

void TenFrameAct::SeeCorrect()
{
    // Compares texts, not values, so both sides must be written alike, with no leading zero or
    // blank.
    if (AnsTXT->text() == QuestionLBL->text()) {
        GetCorrectBanner();
        addToDecimal(CorrectCountLBL, 1);
        QuestionTimer->stop();
        appendResultRecord(QStringLiteral("Correct"));
    } else {
        showAt(SorryBanner, Layout::SorryBanner.shown);
        addToDecimal(IncorrectCountLBL, 1);
        switchOn(CorrectTimer);
        // Stopped so that the pause is not counted as time on a question; AskTenFrame starts it
        // again for the next one.
        QuestionTimer->stop();
        appendResultRecord(QStringLiteral("Incorrect"));
    }
    QuestionCount->setText(QStringLiteral("0"));
    // may close this window: nothing of it runs after
    EndLVL();
}

void TenFrameAct::GetCorrectBanner()
{
    // An answer given while a pause is running does not lengthen it, since switchOn leaves a
    // running timer alone and TimeCount is not reset here.
    switchOn(CorrectTimer);
    // One feedback banner at a time. A tile still acts during a Sorry pause, so a right answer
    // can come while the Sorry banner is up: the praise stands in front of it at the same
    // place, and the Sorry banner is put away as the pause's end puts it, rather than left
    // shown behind.
    hideAt(SorryBanner, PanelParkedLeft, PanelParkedTop);
    // Moves the whole set to the display place, all hidden, which also takes down any earlier
    // praise; the one that fits is then shown.
    for (Image* banner : CorrectBanner)
        hideAt(banner, Layout::CorrectBanner.shown.left, Layout::CorrectBanner.shown.top);
    const std::optional<int> n = strictDecimal(QuestionLBL->text());
    // The banner's index is the asked number less 10: 34 shows banner 24. The bounds keep the
    // index within 0 to 89.
    if (n && *n >= 10 && *n <= 99)
        CorrectBanner[*n - 10]->show();
}

void TenFrameAct::parkCorrectBanners()
{
    for (Image* banner : CorrectBanner)
        hideAt(banner, PanelParkedLeft, PanelParkedTop);
}

void TenFrameAct::HideBanner()
{
    parkCorrectBanners();
    hideAt(SorryBanner, PanelParkedLeft, PanelParkedTop);
}

// --- stopping and the lesson

void TenFrameAct::StopActButton_Click()
{
    // Before the first answer there are no results to offer, so the pupil goes straight back to
    // the main window; later the question window comes first.
    if (NumCompleteTXT->text() == QLatin1String("0")) {
        close();
        openWindow<Main>();
    } else {
        openWindow<AreYouSureTenFrame>();
    }
}

// Leaves the practice for the lesson, opened at a set place with its other examples hidden.
// Nothing is handed to the report on this way out.
void TenFrameAct::GotoTenFrame_Click()
{
    ShowNum* lesson = openWindow<ShowNum>();
    lesson->HideBaseTenEx();
    lesson->HideTally();
    lesson->HideTally1();
    lesson->HideTally5();
    lesson->HideCountPossibilities();
    lesson->setScrollTimeEnabled(false);
    lesson->ScrollCount->setText(QStringLiteral("690"));
    lesson->setScrollTimeEnabled(true);
    lesson->PauseButton->show();
    lesson->ResumeButton->hide();
    close();
}

// --- test ending

void TenFrameAct::EndLVL()
{
    // The pool is empty only once the last number has been drawn, so right after an answer this
    // means that the test is complete.
    if (Qlist->count() != 0)
        return;
    handOverToReport(TotalQLBL->text());
}

// Ends a test early, so the score is out of the questions answered: with 5 of 24 answered, out of
// 5.
void TenFrameAct::ABORTENDLVL() { handOverToReport(NumCompleteTXT->text()); }

ResultLists TenFrameAct::resultLists() const
{
    // All five have the same type, so a swap of two would pass the compiler unnoticed.
    return {QuestionList, AnswerList, CorrectAns, CorrectList, TimeList};
}

// The common end of a finished and a stopped test; they differ just in outOf. CorrectTimer has to
// be stopped because SeeCorrect has just started it, and its last tick would go on to GetQuestion.
void TenFrameAct::handOverToReport(const QString& outOf)
{
    TimeCounter->stop();
    CorrectTimer->stop();
    HandOverTest({
        .seconds = Time->text(),
        .pupilName = StudentNameTXT->text(),
        .correctCount = CorrectCountLBL->text(),
        .outOf = outOf,
        .answeredCount = NumCompleteTXT->text(),
        .results = resultLists(),
    });
    // Comes last, since the hand-over above reads this window's labels and lists.
    close();
}

// --- frame-count panel

void TenFrameAct::AskTenFrame()
{
    showAt(HowmanyBack, Layout::HowmanyBack.shown);
    showAt(QuestionLBL2, Layout::QuestionLBL2.shown);
    for (int i = 0; i < 8; ++i)
        showAt(tile[i], Layout::tilePlace(i));
    // At the start of a test this is reached twice, from STARTButton_Click and from GetQuestion;
    // the second call finds the timer running and does not disturb it.
    STARTQUESTIONTIME();
}

void TenFrameAct::dontasktenframe()
{
    hideAt(HowmanyBack, PanelParkedLeft, PanelParkedTop);
    hideAt(QuestionLBL2, PanelParkedLeft, PanelParkedTop);
    for (Image* t : tile)
        hideAt(t, PanelParkedLeft, PanelParkedTop);
}

// Puts up the board with the chosen number of frames, empty, and the buttons to fill it. The
// clearing comes first because HideSlides also hides the entry buttons that are shown further
// down.
void TenFrameAct::TileClick(int frames)
{
    HideAllCounters();
    HideSlides();
    dontasktenframe();
    TenFrame[boardWithFrames(frames).pictureNumber]->show();
    for (Image* button : {Add1, ChooseTenFramesButton, Add10, Minus1, Minus10})
        button->show();
    LayOutCounters(frames);
    // The first tile starts the clock of the whole test; on later tiles it is usually running
    // already and is left alone.
    switchOn(TimeCounter);
    // The new board has no counters showing, so the built number must start from 0 to agree with
    // it.
    AnsTXT->setText(QStringLiteral("0"));
    GiveQuestionButton->show();
}

// --- boards and counters

void TenFrameAct::LayOutCounters(int frames)
{
    const Board& board = boardWithFrames(frames);
    const QList<Image*>& set = counterSet(board.counterSet);
    // Places the counters without showing them; ShowBuiltNumber does that as the number grows. The
    // board's set must have ten members for each frame, as eight frames use members 0 to 79.
    for (int i = 0; i < 10 * frames; ++i) {
        const CounterPlace place = counterPlace(board, i);
        setTwipsPos(set[i], place.left, place.top);
    }
}

void TenFrameAct::HideAllCounters()
{
    for (int s = 1; s <= 3; ++s)
        for (Image* counter : counterSet(s))
            hideAt(counter, ParkedLeft, ParkedTop);
}

void TenFrameAct::HideSlides()
{
    // Starts at 1 because TenFrame[0] is null.
    for (int n = 1; n <= 8; ++n)
        TenFrame[n]->hide();
    for (Image* button : {Add1, ChooseTenFramesButton, Add10, Minus1, Minus10})
        button->hide();
}

// Applies one entry button to the built number and redraws the board. A step the rule does not
// allow changes nothing and makes no sound.
void TenFrameAct::EnterCounters(Entry entry)
{
    // The enum value is the row number, so the rows of kEntryRules must stay in the order of
    // Entry.
    const EntryRule& rule = kEntryRules[int(entry)];
    // TileClick leaves a single board up, so at most one pass gets beyond the check; with no board
    // up, the click does nothing.
    for (const Board& board : FrameLayout) {
        const int capacity = 10 * board.frames;
        const long long built = decimalValue(AnsTXT->text());
        const bool allowed = rule.adds ? built < capacity - rule.boundBelowCapacity : built > 0;
        if (!shown(TenFrame[board.pictureNumber]) || !allowed)
            continue;
        addToDecimal(AnsTXT, rule.step);
        // The board shows the built number before a Take Away 10 below zero is put back to 0:
        // a negative text shows no counters, which is what 0 shows too, so the board is already
        // right, and later boards in the loop see 0.
        ShowBuiltNumber();
        if (entry == Entry::Add1)
            PlaySoundFile(QStringLiteral("\\ADD1.WAV"));
        // Take Away 10 is allowed from any number above 0, so 4 becomes -6 and is put back to 0
        // here. Take Away 1 cannot get below 0, as it needs at least 1 to act.
        if (entry == Entry::Minus10 && decimalValue(AnsTXT->text()) < 0)
            AnsTXT->setText(QStringLiteral("0"));
    }
}

// Goes back to the frame-count panel for the same question. The built number is lost, while the
// asked number, the pool, the scores and the time on this question stay.
void TenFrameAct::ChooseTenFramesButton_Click()
{
    ReviewSetup();
    DisableScreen();
    TimeCounter->stop();
    CorrectTimer->stop();
    dontasktenframe();
    HideSlides();
    AnsTXT->setText(QStringLiteral("0"));
    HideAllCounters();
    HideBanner();
    // Puts away the setup screen that ReviewSetup brought up above and switches the scoreboard on
    // again, so it has to come after both of those calls.
    StartRound();
    AskTenFrame();
    ButtonBack1->show();
    ButtonBack2->show();
    switchOn(QuestionTimer);
    // StartRound has shown this button; it stays away until TileClick puts up a board.
    GiveQuestionButton->hide();
}

// Draws the board afresh from AnsTXT: hides the counters of the display, then shows as many as the
// number says. Adding and taking away therefore need no separate handling.
void TenFrameAct::ShowBuiltNumber()
{
    // The 0 for "no board up" must be caught here, as frames - 1 is used as an index below.
    const int frames = visibleFrames();
    if (frames == 0)
        return;
    for (const CounterRange& range : kDisplayRanges[frames - 1])
        for (int i = 0; i < range.count; ++i)
            counterSet(range.set)[i]->hide();
    // With 23 on a three-frame board, members 0 to 22 of the board's set are shown. A number of 0,
    // below 0 or above the capacity shows none.
    const std::optional<int> k = strictDecimal(AnsTXT->text());
    if (k && *k >= 1 && *k <= 10 * frames)
        ShowFirstCounters(boardWithFrames(frames).counterSet, *k);
}

// Shows members 0 to k - 1 and does not check k against the size of the set; ShowBuiltNumber keeps
// it within the board's capacity.
void TenFrameAct::ShowFirstCounters(int set, int k)
{
    const QList<Image*>& members = counterSet(set);
    for (int i = 0; i < k; ++i)
        members[i]->show();
}

// The hidden flags of the board pictures are the sole record of which board is in use; 0 means
// none.
int TenFrameAct::visibleFrames() const
{
    for (const Board& board : FrameLayout)
        if (shown(TenFrame[board.pictureNumber]))
            return board.frames;
    return 0;
}

const QList<Image*>& TenFrameAct::counterSet(int set) const
{
    // Sets are numbered from 1, while lists of them elsewhere count from 0. Any number other than
    // 1 or 2 gives the third set.
    switch (set) {
    case 1: return Counter1;
    case 2: return Counter2;
    default: return Counter3;
    }
}
