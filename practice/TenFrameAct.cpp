#include "practice/TenFrameAct.h"

#include "app/Clock.h"
#include "app/DecimalText.h"
#include "app/Main.h"
#include "app/Message.h"
#include "app/Sound.h"
#include "app/Twips.h"
#include "assets/BoardLayout.h"
#include "lesson/ShowNum.h"
#include "practice/AreYouSureTenFrame.h"
#include "practice/NoName.h"
#include "practice/PupilNameValidator.h"
#include "report/TestEnding.h"


namespace {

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

bool shown(const QWidget* w) { return !w->isHidden(); }

void showAt(QWidget* w, int left, int top)
{
    w->show();
    setTwipsPos(w, left, top);
}

void hideAt(QWidget* w, int left, int top)
{
    w->hide();
    setTwipsPos(w, left, top);
}

const QString kLevelNames[4] = {QStringLiteral("Easy"), QStringLiteral("Medium"),
                                QStringLiteral("Hard"), QStringLiteral("All")};
constexpr int kLevelSlotLeft[4] = {1080, 3360, 5640, 8160};
constexpr int kLevelSlotTop = 6720;

const QString kTileNames[8] = {QStringLiteral("One"),  QStringLiteral("Two"),
                               QStringLiteral("Three"), QStringLiteral("Four"),
                               QStringLiteral("Five"), QStringLiteral("Six"),
                               QStringLiteral("Seven"), QStringLiteral("Eight")};
// Tiles 1 to 5 form the upper row, 6 to 8 the lower row under the first three.
constexpr int kTileLeft[8] = {2520, 3840, 5160, 6480, 7800, 2520, 3840, 5160};
constexpr int kTileTop[8] = {3960, 3960, 3960, 3960, 3960, 5520, 5520, 5520};

constexpr int kBannerLeft = 2280;
constexpr int kBannerTop = 2520;

// The counters a board's display clears before it shows the built number. The three smallest
// boards share one display, so it clears both sets they use whichever of them is up.
struct CounterRange
{
    int set;   // 1, 2 or 3; 0 for none
    int count; // members 0 .. count-1
};
constexpr CounterRange kDisplayRanges[8][2] = {
    {{1, 20}, {2, 30}}, {{1, 20}, {2, 30}}, {{1, 20}, {2, 30}}, {{2, 40}, {0, 0}},
    {{2, 50}, {0, 0}},  {{2, 60}, {0, 0}},  {{3, 70}, {0, 0}},  {{3, 80}, {0, 0}},
};

struct EntryRule
{
    int step;
    int boundBelowCapacity; // acts while the built number is below C - this (Add buttons)
    bool adds;
};
// Add 10 stops 11 below the capacity, so it never acts on the one-frame board.
constexpr EntryRule kEntryRules[4] = {{1, 0, true}, {10, 11, true}, {-1, 0, false}, {-10, 0, false}};

} // namespace

TenFrameAct::TenFrameAct()
    : Window(QStringLiteral("Ten Frame Practice"), 13650, 8700, TitleButtons::MinimiseAndClose)
{
    setBackgroundArt({ArtId::PracticeBackground});
    const LabelStyle white{.pointSize = 14.25, .color = Qt::white, .alignment = Qt::AlignHCenter};

    // Scoreboard
    TimeBanner = new Image(this, QStringLiteral("TimeBanner"), {ArtId::TimeBanner}, 120, 120);
    Image3 = new Image(this, QStringLiteral("Image3"), {ArtId::TotalBanner}, 2640, 120);
    NumCorrectBanner = new Image(this, QStringLiteral("NumCorrectBanner"), {ArtId::NumCorrectBanner}, 4800, 120);
    NuminCorrectBanner = new Image(this, QStringLiteral("NuminCorrectBanner"), {ArtId::NumIncorrectBanner}, 8160, 120);
    Time = makeLabel(this, QStringLiteral("Time"), QStringLiteral("0"), 120, 480, 2415, 495,
                     {.pointSize = 15.75, .color = Qt::white, .alignment = Qt::AlignHCenter});
    TotalQLBL = makeLabel(this, QStringLiteral("TotalQLBL"), QStringLiteral("0"), 2760, 480, 1815, 375, white);
    CorrectCountLBL = makeLabel(this, QStringLiteral("CorrectCountLBL"), QStringLiteral("0"), 6840, 480, 735, 375, white);
    IncorrectCountLBL = makeLabel(this, QStringLiteral("IncorrectCountLBL"), QStringLiteral("0"), 10080, 480, 855, 375, white);

    // Navigation column
    NavBack = new Image(this, QStringLiteral("NavBack"), {ArtId::NavBack}, 11460, 0);
    STARTButton = new Image(this, QStringLiteral("STARTButton"), {ArtId::StartButton}, 11595, 1320);
    GiveQuestionButton = new Image(this, QStringLiteral("GiveQuestionButton"), {ArtId::CheckAnswerButton}, 11595, 1320);
    Image2 = new Image(this, QStringLiteral("Image2"), {ArtId::QuestionPanel}, 11505, 3000);
    QuestionLBL = makeLabel(this, QStringLiteral("QuestionLBL"), QStringLiteral("Question"), 11640, 4560, 1815, 735,
                            {.pointSize = 27.75, .color = Qt::white, .alignment = Qt::AlignHCenter});
    GotoTenFrame = new Image(this, QStringLiteral("GotoTenFrame"), {ArtId::GotoTenFrameButton}, 11595, 5880);
    StopActButton = new Image(this, QStringLiteral("StopActButton"), {ArtId::StopActButton}, 11595, 7320);

    // Setup screen, designed right of the window; ReviewSetup puts it in place.
    EnterNameBack = new Image(this, QStringLiteral("EnterNameBack"), {ArtId::EnterNameBack}, PanelParkedLeft, 960);
    StudentNameTXT = makeTextBox(this, QStringLiteral("StudentNameTXT"), QStringLiteral("Student Name"), PanelParkedLeft,
                                 1920, 5295, 555, programFont(24, true), Qt::AlignHCenter);
    StudentNameTXT->setValidator(new PupilNameValidator(StudentNameTXT));
    eraseNumButton = new Image(this, QStringLiteral("eraseNumButton"), {ArtId::EraseNameButton}, PanelParkedLeft, 2600);
    ClassPlayButton = new Image(this, QStringLiteral("ClassPlayButton"), {ArtId::ClassPlayButton}, PanelParkedLeft, 4200);
    for (int i = 0; i < 4; ++i) {
        levelButton[i] = new Image(this, kLevelNames[i] + QStringLiteral("Button"), {ArtId::LevelButton, i},
                                   PanelParkedLeft, kLevelSlotTop);
        levelButtonSELECT[i] = new Image(this, kLevelNames[i] + QStringLiteral("ButtonSELECT"),
                                         {ArtId::LevelButtonTicked, i}, PanelParkedLeft, kLevelSlotTop);
    }
    RightArrow = new Image(this, QStringLiteral("RightArrow"), {ArtId::RightArrow}, PanelParkedLeft, 1440);

    // Frame-count panel, designed right of the window; AskTenFrame puts it in place.
    HowmanyBack = new Image(this, QStringLiteral("HowmanyBack"), {ArtId::HowmanyBack}, PanelParkedLeft, 1920);
    QuestionLBL2 = makeLabel(this, QStringLiteral("QuestionLBL2"), QStringLiteral("Question"), PanelParkedLeft, 2760,
                             4815, 1095, {.pointSize = 48, .color = Qt::white, .alignment = Qt::AlignHCenter});
    for (int i = 0; i < 8; ++i)
        tile[i] = new Image(this, kTileNames[i], {ArtId::FrameTile, i + 1}, PanelParkedLeft, kTileTop[i]);

    // Boards and counters
    TenFrame[0] = nullptr;
    for (const Board& board : FrameLayout)
        TenFrame[board.pictureNumber] = new Image(this, QStringLiteral("TenFrame%1").arg(board.pictureNumber),
                                                  {ArtId::TenFrameBoard, board.frames}, 0, board.pictureTop);
    const ArtId discs[3] = {ArtId::Counter1Disc, ArtId::Counter2Disc, ArtId::Counter3Disc};
    QList<Image*>* sets[3] = {&Counter1, &Counter2, &Counter3};
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < CounterSets[s].members; ++i) {
            // Counter1 has one picture; the others one per frame.
            const ArtKey disc{discs[s], s == 0 ? 0 : i / 10 + 1};
            auto* counter = new Image(this, QStringLiteral("Counter%1_%2").arg(s + 1).arg(i), disc, ParkedLeft,
                                      ParkedTop);
            counter->hide();
            sets[s]->append(counter);
        }
    }

    // Entry buttons
    ButtonBack1 = new Image(this, QStringLiteral("ButtonBack1"), {ArtId::ButtonBack1}, 0, 7080);
    Add1 = new Image(this, QStringLiteral("Add1"), {ArtId::Add1Button}, 120, 7680);
    Add10 = new Image(this, QStringLiteral("Add10"), {ArtId::Add10Button}, 2400, 7680);
    ChooseTenFramesButton = new Image(this, QStringLiteral("ChooseTenFramesButton"), {ArtId::ChooseTenFramesButton}, 4890, 7200);
    ButtonBack2 = new Image(this, QStringLiteral("ButtonBack2"), {ArtId::ButtonBack2}, 6600, 7080);
    Minus1 = new Image(this, QStringLiteral("Minus1"), {ArtId::Minus1Button}, 6720, 7680);
    Minus10 = new Image(this, QStringLiteral("Minus10"), {ArtId::Minus10Button}, 9000, 7680);

    // Feedback banners, designed below the window
    for (int i = 0; i < 90; ++i)
        CorrectBanner.append(new Image(this, QStringLiteral("CorrectBanner_%1").arg(i), {ArtId::CorrectBanner, i}, 11520, 8760));
    SorryBanner = new Image(this, QStringLiteral("SorryBanner"), {ArtId::SorryBanner}, 4200, 8880);

    // The test's state, kept right of the visible area and never shown.
    AnsTXT = makeTextBox(this, QStringLiteral("AnsTXT"), QStringLiteral("Answer"), 14400, 2520, 855, 285, programFont(8.25, false));
    NumCompleteTXT = makeTextBox(this, QStringLiteral("NumCompleteTXT"), QStringLiteral("0"), 14400, 2880, 855, 285, programFont(8.25, false));
    QuestionCount = makeLabel(this, QStringLiteral("QuestionCount"), QStringLiteral("0"), 14400, 3240, 855, 255, {.pointSize = 8.25, .bold = false});
    TimeCount = makeLabel(this, QStringLiteral("TimeCount"), QStringLiteral("2"), 14400, 3600, 855, 255, {.pointSize = 8.25, .bold = false});
    Qlist = makeListBox(this, QStringLiteral("Qlist"), 13800, 120, 855, 1620);
    QuestionList = makeListBox(this, QStringLiteral("QuestionList"), 14400, 4000, 855, 1620);
    AnswerList = makeListBox(this, QStringLiteral("AnswerList"), 15360, 4000, 855, 1620);
    CorrectAns = makeListBox(this, QStringLiteral("CorrectAns"), 16320, 4000, 855, 1620);
    CorrectList = makeListBox(this, QStringLiteral("CorrectList"), 17280, 4000, 855, 1620);
    TimeList = makeListBox(this, QStringLiteral("TimeList"), 18240, 4000, 855, 1620);
    // The name box is the only place for typing; the pupil must never type into the state.
    for (QWidget* w : std::initializer_list<QWidget*>{AnsTXT, NumCompleteTXT, Qlist, QuestionList, AnswerList,
                                                      CorrectAns, CorrectList, TimeList})
        w->setFocusPolicy(Qt::NoFocus);

    QuestionTimer = makeTimer(this, QStringLiteral("QuestionTimer"));
    TimeCounter = makeTimer(this, QStringLiteral("TimeCounter"));
    CorrectTimer = makeTimer(this, QStringLiteral("CorrectTimer"));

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
    for (const auto& [button, entry] : entries)
        connect(button, &Image::clicked, this, [this, entry = entry] { EnterCounters(entry); });
    connect(ChooseTenFramesButton, &Image::clicked, this, &TenFrameAct::ChooseTenFramesButton_Click);
}

void TenFrameAct::stackControls()
{
    QList<QWidget*> order{StudentNameTXT, AnsTXT, NumCompleteTXT, Qlist, QuestionList,
                          AnswerList,     CorrectAns, CorrectList, TimeList};
    const auto [Easy, Medium, Hard, All] = levelButton;
    const auto [EasySELECT, MediumSELECT, HardSELECT, AllSELECT] = levelButtonSELECT;
    const auto countersDown = [&order](const QList<Image*>& set, int from, int to) {
        for (int i = from; i >= to; --i)
            order << set[i];
    };

    order << ClassPlayButton << TotalQLBL << Image3 << All << Hard << HardSELECT << Medium << Easy;
    order << Minus1 << Minus10 << ButtonBack2 << Add10 << Add1 << ButtonBack1;
    countersDown(CorrectBanner, 89, 0);
    order << SorryBanner;
    countersDown(Counter3, 79, 70);
    order << ChooseTenFramesButton << CorrectCountLBL << Time << TimeBanner << NumCorrectBanner
          << IncorrectCountLBL << NuminCorrectBanner;
    countersDown(Counter3, 69, 0);
    order << TenFrame[8] << TenFrame[7];
    countersDown(Counter2, 59, 0);
    order << TenFrame[6] << TenFrame[5] << MediumSELECT << TenFrame[4];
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
    NumCompleteTXT->setText(QStringLiteral("0"));
}

// --- timers

void TenFrameAct::STARTQUESTIONTIME() { switchOn(QuestionTimer); }

void TenFrameAct::QuestionTimer_Timer() { addToDecimal(QuestionCount, 1); }

void TenFrameAct::TimeCounter_Timer() { addToDecimal(Time, 1); }

void TenFrameAct::CorrectTimer_Timer()
{
    addToDecimal(TimeCount, -1);
    if (TimeCount->text() != QLatin1String("0"))
        return;
    CorrectTimer->stop();
    TimeCount->setText(QStringLiteral("2"));
    HideBanner();
    GetQuestion();
    HideAllCounters();
    HideSlides();
    AnsTXT->setText(QStringLiteral("0"));
    parkCorrectBanners();
    GiveQuestionButton->show();
}

// --- setup screen and levels

QList<QWidget*> TenFrameAct::scoreboardCounts() const
{
    return {NumCorrectBanner, CorrectCountLBL, NuminCorrectBanner, IncorrectCountLBL, TimeBanner, Time};
}

void TenFrameAct::ReviewSetup()
{
    showAt(EnterNameBack, 840, 960);
    showAt(StudentNameTXT, 3120, 1920);
    showAt(eraseNumButton, 3600, 2600);
    showAt(ClassPlayButton, 2280, 4200);
    for (int i = 0; i < 4; ++i)
        showAt(levelButton[i], kLevelSlotLeft[i], kLevelSlotTop);
    for (int i = 0; i < 4; ++i)
        setTwipsPos(levelButtonSELECT[i], kLevelSlotLeft[i], kLevelSlotTop);
    STARTButton->show();
    GiveQuestionButton->hide();
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
    for (Image* plain : levelButton)
        plain->show();
    showAt(RightArrow, 10200, 1440);
    // so that the pupil can start typing the name without a click
    StudentNameTXT->setFocus();
}

void TenFrameAct::DisableScreen()
{
    for (QWidget* w : scoreboardCounts())
        w->setEnabled(false);
}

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
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
    for (Image* plain : levelButton)
        plain->hide();
    hideAt(RightArrow, PanelParkedLeft, PanelParkedTop);
}

void TenFrameAct::eraseNumButton_Click() { StudentNameTXT->setText(QString()); }

void TenFrameAct::ClassPlayButton_Click()
{
    StudentNameTXT->setText(QStringLiteral("Class"));
    PlaySoundFile(QStringLiteral("\\CLASSSELECT.WAV"));
}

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
    for (Image* ticked : levelButtonSELECT)
        ticked->hide();
}

bool TenFrameAct::levelTicked() const
{
    return std::any_of(levelButtonSELECT.begin(), levelButtonSELECT.end(), shown);
}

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
        RandomizeQuestions();
        if (Level(i) == Level::All)
            RemoveExtraQuestions();
    }
    TotalQLBL->setText(decimalText(Qlist->count()));
    StartRound();
    AskTenFrame();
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

void TenFrameAct::EasyAdd() { appendQuestions(10, 33); }

void TenFrameAct::MediumAdd() { appendQuestions(34, 57); }

void TenFrameAct::HardAdd() { appendQuestions(58, 80); }

void TenFrameAct::AllAdd()
{
    EasyAdd();
    MediumAdd();
    HardAdd();
}

void TenFrameAct::RemoveExtraQuestions()
{
    do
        delete Qlist->takeItem(Qlist->count() - 1);
    while (Qlist->count() > 24);
}

void TenFrameAct::RandomizeQuestions()
{
    m_random.seed(quint32(currentDateTime().time().msecsSinceStartOfDay()));
    const int n = Qlist->count();
    // Two passes of swaps with a partner drawn over the whole pool each time.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const QString t1 = Qlist->item(i)->text();
            const int j = int(n * m_random.generateDouble());
            const QString t2 = Qlist->item(j)->text();
            Qlist->item(i)->setText(t2);
            Qlist->item(j)->setText(t1);
        }
    }
}

void TenFrameAct::GetQuestion()
{
    if (Qlist->count() == 0) {
        OpenReportFor(StudentNameTXT->text());
        return;
    }
    AnsTXT->setText(QStringLiteral("0"));
    RandomizeQuestions();
    const int k = int(m_random.generateDouble() * Qlist->count());
    const QString asked = Qlist->item(k)->text();
    QuestionLBL->setText(asked);
    QuestionLBL2->setText(asked);
    delete Qlist->takeItem(k);
    AskTenFrame();
    PlaySoundFile(QStringLiteral("\\OPEN.WAV"));
    GiveQuestionButton->hide();
}

// --- answer check, banners, pause

void TenFrameAct::GiveQuestionButton_Click()
{
    GiveQuestionButton->hide();
    addToDecimal(NumCompleteTXT, 1);
    PlaySoundFile(QStringLiteral("\\ADD1.WAV"));
    SeeCorrect();
}

void TenFrameAct::appendResultRecord(const QString& verdict)
{
    QuestionList->addItem(QuestionLBL2->text());
    TimeList->addItem(QuestionCount->text());
    CorrectAns->addItem(QuestionLBL->text());
    AnswerList->addItem(AnsTXT->text());
    CorrectList->addItem(verdict);
}

void TenFrameAct::SeeCorrect()
{
    if (AnsTXT->text() == QuestionLBL->text()) {
        GetCorrectBanner();
        addToDecimal(CorrectCountLBL, 1);
        QuestionTimer->stop();
        appendResultRecord(QStringLiteral("Correct"));
    } else {
        showAt(SorryBanner, kBannerLeft, kBannerTop);
        addToDecimal(IncorrectCountLBL, 1);
        switchOn(CorrectTimer);
        QuestionTimer->stop();
        appendResultRecord(QStringLiteral("Incorrect"));
    }
    QuestionCount->setText(QStringLiteral("0"));
    // may close this window: nothing of it runs after
    EndLVL();
}

void TenFrameAct::GetCorrectBanner()
{
    switchOn(CorrectTimer);
    for (Image* banner : CorrectBanner)
        hideAt(banner, kBannerLeft, kBannerTop);
    const std::optional<int> n = strictDecimal(QuestionLBL->text());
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
    if (NumCompleteTXT->text() == QLatin1String("0")) {
        close();
        openWindow<Main>();
    } else {
        openWindow<AreYouSureTenFrame>();
    }
}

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
    if (Qlist->count() != 0)
        return;
    handOverToReport(TotalQLBL->text());
}

void TenFrameAct::ABORTENDLVL() { handOverToReport(NumCompleteTXT->text()); }

ResultLists TenFrameAct::resultLists() const
{
    return {QuestionList, AnswerList, CorrectAns, CorrectList, TimeList};
}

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
    close();
}

// --- frame-count panel

void TenFrameAct::AskTenFrame()
{
    showAt(HowmanyBack, 600, 1920);
    showAt(QuestionLBL2, 3360, 2760);
    for (int i = 0; i < 8; ++i)
        showAt(tile[i], kTileLeft[i], kTileTop[i]);
    STARTQUESTIONTIME();
}

void TenFrameAct::dontasktenframe()
{
    hideAt(HowmanyBack, PanelParkedLeft, PanelParkedTop);
    hideAt(QuestionLBL2, PanelParkedLeft, PanelParkedTop);
    for (Image* t : tile)
        hideAt(t, PanelParkedLeft, PanelParkedTop);
}

void TenFrameAct::TileClick(int frames)
{
    HideAllCounters();
    HideSlides();
    dontasktenframe();
    TenFrame[boardWithFrames(frames).pictureNumber]->show();
    for (Image* button : {Add1, ChooseTenFramesButton, Add10, Minus1, Minus10})
        button->show();
    LayOutCounters(frames);
    switchOn(TimeCounter);
    AnsTXT->setText(QStringLiteral("0"));
    GiveQuestionButton->show();
}

// --- boards and counters

void TenFrameAct::LayOutCounters(int frames)
{
    const Board& board = boardWithFrames(frames);
    const QList<Image*>& set = counterSet(board.counterSet);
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
    for (int n = 1; n <= 8; ++n)
        TenFrame[n]->hide();
    for (Image* button : {Add1, ChooseTenFramesButton, Add10, Minus1, Minus10})
        button->hide();
}

void TenFrameAct::EnterCounters(Entry entry)
{
    const EntryRule& rule = kEntryRules[int(entry)];
    for (const Board& board : FrameLayout) {
        const int capacity = 10 * board.frames;
        const long long built = decimalValue(AnsTXT->text());
        const bool allowed = rule.adds ? built < capacity - rule.boundBelowCapacity : built > 0;
        if (!shown(TenFrame[board.pictureNumber]) || !allowed)
            continue;
        addToDecimal(AnsTXT, rule.step);
        ShowBuiltNumber();
        if (entry == Entry::Add1)
            PlaySoundFile(QStringLiteral("\\ADD1.WAV"));
        if (entry == Entry::Minus10 && decimalValue(AnsTXT->text()) < 0)
            AnsTXT->setText(QStringLiteral("0"));
    }
}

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
    StartRound();
    AskTenFrame();
    ButtonBack1->show();
    ButtonBack2->show();
    switchOn(QuestionTimer);
    GiveQuestionButton->hide();
}

void TenFrameAct::ShowBuiltNumber()
{
    const int frames = visibleFrames();
    if (frames == 0)
        return;
    for (const CounterRange& range : kDisplayRanges[frames - 1])
        for (int i = 0; i < range.count; ++i)
            counterSet(range.set)[i]->hide();
    const std::optional<int> k = strictDecimal(AnsTXT->text());
    if (k && *k >= 1 && *k <= 10 * frames)
        ShowFirstCounters(boardWithFrames(frames).counterSet, *k);
}

void TenFrameAct::ShowFirstCounters(int set, int k)
{
    const QList<Image*>& members = counterSet(set);
    for (int i = 0; i < k; ++i)
        members[i]->show();
}

int TenFrameAct::visibleFrames() const
{
    for (const Board& board : FrameLayout)
        if (shown(TenFrame[board.pictureNumber]))
            return board.frames;
    return 0;
}

const QList<Image*>& TenFrameAct::counterSet(int set) const
{
    switch (set) {
    case 1: return Counter1;
    case 2: return Counter2;
    default: return Counter3;
    }
}
