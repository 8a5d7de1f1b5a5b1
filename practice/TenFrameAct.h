#pragma once

#include "app/ControlFactory.h"
#include "app/Image.h"
#include "app/Window.h"
#include "report/TestEnding.h"

#include <QList>
#include <QRandomGenerator>
#include <QTimer>
#include <array>

// The ten-frame practice: one test from the setup screen to the hand-over to the report.
// Its state lives in its controls, as decimal text, so the report and the tests read it there.
class TenFrameAct : public Window
{
    Q_OBJECT
public:
    enum class Level { Easy, Medium, Hard, All };
    enum class Entry { Add1, Add10, Minus1, Minus10 };

    TenFrameAct();

    void Form_Load() override;

    // --- timers
    void STARTQUESTIONTIME();
    void QuestionTimer_Timer();
    void TimeCounter_Timer();
    void CorrectTimer_Timer();

    // --- setup screen and levels
    void ReviewSetup();
    void DisableScreen();
    void StartRound();
    void eraseNumButton_Click();
    void ClassPlayButton_Click();
    void ChooseLevel(Level level);   // a click on a level's plain picture
    void UnchooseLevel(Level level); // a click on a level's ticked picture
    void STARTButton_Click();

    // --- question pool and draws
    void EasyAdd();
    void MediumAdd();
    void HardAdd();
    void AllAdd();
    void RemoveExtraQuestions();
    void RandomizeQuestions();
    void GetQuestion();

    // --- answer check, banners, pause
    void GiveQuestionButton_Click();
    void SeeCorrect();
    void GetCorrectBanner();
    void HideBanner();

    // --- stopping and the lesson
    void StopActButton_Click();
    void GotoTenFrame_Click();

    // --- frame-count panel
    void AskTenFrame();
    void dontasktenframe();
    void TileClick(int frames); // One_Click .. Eight_Click

    // --- boards and counters
    void LayOutCounters(int frames);
    void HideAllCounters();
    void HideSlides();
    void EnterCounters(Entry entry); // Add1_Click, Add10_Click, Minus1_Click, Minus10_Click
    void ChooseTenFramesButton_Click();
    void ShowBuiltNumber();
    void ShowFirstCounters(int set, int k);

    // --- test ending: the hand-over to the report
    void EndLVL();
    void ABORTENDLVL();
    // The lists of the judged answers, in the report's column order.
    ResultLists resultLists() const;

    // The frame count of the visible board picture, 0 while none is visible.
    int visibleFrames() const;
    const QList<Image*>& counterSet(int set) const; // 1, 2 or 3

    // --- Scoreboard
    Image* TimeBanner;
    Image* Image3;
    Image* NumCorrectBanner;
    Image* NuminCorrectBanner;
    QLabel* Time;
    QLabel* TotalQLBL;
    QLabel* CorrectCountLBL;
    QLabel* IncorrectCountLBL;

    // --- navigation column
    Image* NavBack;
    Image* STARTButton;
    Image* GiveQuestionButton;
    Image* Image2;
    QLabel* QuestionLBL;
    Image* GotoTenFrame;
    Image* StopActButton;

    // --- setup screen
    Image* EnterNameBack;
    QLineEdit* StudentNameTXT;
    Image* eraseNumButton;
    Image* ClassPlayButton;
    std::array<Image*, 4> levelButton;       // EasyButton, MediumButton, HardButton, AllButton
    std::array<Image*, 4> levelButtonSELECT; // EasyButtonSELECT .. AllButtonSELECT
    Image* RightArrow;

    // --- frame-count panel
    Image* HowmanyBack;
    QLabel* QuestionLBL2;
    std::array<Image*, 8> tile; // One .. Eight

    // --- boards, counters, entry buttons
    std::array<Image*, 9> TenFrame; // TenFrame[1] .. TenFrame[8]; [0] unused
    QList<Image*> Counter1;
    QList<Image*> Counter2;
    QList<Image*> Counter3;
    Image* ButtonBack1;
    Image* Add1;
    Image* Add10;
    Image* ChooseTenFramesButton;
    Image* ButtonBack2;
    Image* Minus1;
    Image* Minus10;

    // --- feedback banners
    QList<Image*> CorrectBanner; // 90 members
    Image* SorryBanner;

    // --- state of the test
    QLineEdit* AnsTXT;
    QLineEdit* NumCompleteTXT;
    QLabel* QuestionCount;
    QLabel* TimeCount;
    QListWidget* Qlist;
    QListWidget* QuestionList;
    QListWidget* AnswerList;
    QListWidget* CorrectAns;
    QListWidget* CorrectList;
    QListWidget* TimeList;

    QTimer* QuestionTimer;
    QTimer* TimeCounter;
    QTimer* CorrectTimer;

private:
    QList<QWidget*> scoreboardCounts() const;
    bool levelTicked() const;
    void appendQuestions(int first, int last);
    void appendResultRecord(const QString& verdict);
    void handOverToReport(const QString& outOf);
    void parkCorrectBanners();
    void stackControls();

    QRandomGenerator m_random;
};
