#include "practice/TenFrameAct.h"

TenFrameAct::TenFrameAct()
    : Window(QStringLiteral("Ten Frame Practice"), 13650, 8700, TitleButtons::MinimiseAndClose)
{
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
