#include "practice/TenFrameAct.h"

namespace {
QTimer* makeTimer(QObject* owner, const QString& name)
{
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(1000);
    return t;
}
} // namespace

TenFrameAct::TenFrameAct()
    : Window(QStringLiteral("Ten Frame Practice"), 13650, 8700, TitleButtons::MinimiseAndClose)
{
    const LabelStyle white{.pointSize = 14.25, .color = Qt::white, .alignment = Qt::AlignHCenter};

    // Scoreboard labels
    Time = makeLabel(this, QStringLiteral("Time"), QStringLiteral("0"), 120, 480, 2415, 495,
                     {.pointSize = 15.75, .color = Qt::white, .alignment = Qt::AlignHCenter});
    TotalQLBL = makeLabel(this, QStringLiteral("TotalQLBL"), QStringLiteral("0"), 2760, 480, 1815, 375, white);
    CorrectCountLBL = makeLabel(this, QStringLiteral("CorrectCountLBL"), QStringLiteral("0"), 6840, 480, 735, 375, white);
    IncorrectCountLBL = makeLabel(this, QStringLiteral("IncorrectCountLBL"), QStringLiteral("0"), 10080, 480, 855, 375, white);

    QuestionLBL = makeLabel(this, QStringLiteral("QuestionLBL"), QStringLiteral("Question"), 11640, 4560, 1815, 735,
                            {.pointSize = 27.75, .color = Qt::white, .alignment = Qt::AlignHCenter});
    QuestionLBL2 = makeLabel(this, QStringLiteral("QuestionLBL2"), QStringLiteral("Question"), 14000, 2760, 4815, 1095,
                             {.pointSize = 48, .color = Qt::white, .alignment = Qt::AlignHCenter});

    StudentNameTXT = makeTextBox(this, QStringLiteral("StudentNameTXT"), QStringLiteral("Student Name"), 14000, 1920,
                                 5295, 555, programFont(24, true), Qt::AlignHCenter);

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

    QuestionTimer = makeTimer(this, QStringLiteral("QuestionTimer"));
    TimeCounter = makeTimer(this, QStringLiteral("TimeCounter"));
    CorrectTimer = makeTimer(this, QStringLiteral("CorrectTimer"));
}

void TenFrameAct::Form_Load()
{
}

void TenFrameAct::STARTQUESTIONTIME()
{
}

void TenFrameAct::QuestionTimer_Timer()
{
}

void TenFrameAct::TimeCounter_Timer()
{
}

void TenFrameAct::CorrectTimer_Timer()
{
}

void TenFrameAct::ReviewSetup()
{
}

void TenFrameAct::DisableScreen()
{
}

void TenFrameAct::StartRound()
{
}

void TenFrameAct::eraseNumButton_Click()
{
}

void TenFrameAct::ClassPlayButton_Click()
{
}

void TenFrameAct::ChooseLevel(Level level)
{
}

void TenFrameAct::UnchooseLevel(Level level)
{
}

void TenFrameAct::STARTButton_Click()
{
}

void TenFrameAct::EasyAdd()
{
}

void TenFrameAct::MediumAdd()
{
}

void TenFrameAct::HardAdd()
{
}

void TenFrameAct::AllAdd()
{
}

void TenFrameAct::RemoveExtraQuestions()
{
}

void TenFrameAct::RandomizeQuestions()
{
}

void TenFrameAct::GetQuestion()
{
}

void TenFrameAct::GiveQuestionButton_Click()
{
}

void TenFrameAct::SeeCorrect()
{
}

void TenFrameAct::GetCorrectBanner()
{
}

void TenFrameAct::HideBanner()
{
}

void TenFrameAct::StopActButton_Click()
{
}

void TenFrameAct::GotoTenFrame_Click()
{
}

void TenFrameAct::AskTenFrame()
{
}

void TenFrameAct::dontasktenframe()
{
}

void TenFrameAct::TileClick(int frames)
{
}

void TenFrameAct::LayOutCounters(int frames)
{
}

void TenFrameAct::HideAllCounters()
{
}

void TenFrameAct::HideSlides()
{
}

void TenFrameAct::EnterCounters(Entry entry)
{
}

void TenFrameAct::ChooseTenFramesButton_Click()
{
}

void TenFrameAct::ShowBuiltNumber()
{
}

void TenFrameAct::ShowFirstCounters(int set, int k)
{
}

int TenFrameAct::visibleFrames() const
{
    return 0;
}

const QList<Image*>& TenFrameAct::counterSet(int set) const
{
    Q_UNUSED(set);
    return Counter1;
}
