#pragma once

#include "app/ControlFactory.h"
#include "app/Image.h"
#include "app/Window.h"
#include "lesson/LessonScript.h"

#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>

// The show-number lesson: a slide show played by its clock, which counts 50 ms ticks in
// `ScrollCount` and runs every cue of the lesson script that the count reaches.
class ShowNum : public Window
{
    Q_OBJECT
public:
    ShowNum();

    void Form_Load() override;
    void ScrollTime_Timer();

    // --- lesson buttons
    void NextButton_Click();
    void PauseButton_Click();
    void ResumeButton_Click();
    void ExitLesson_Click();
    void IntroButton_Click() { jump(lesson::Intro); }
    void TenFrameButton_Click() { jump(lesson::TenFrame); }
    void BaseTenButton_Click() { jump(lesson::BaseTen); }
    void TallyButton_Click() { jump(lesson::Tallies); }
    void Command1_Click() { jump(lesson::OffWindow); }

    // --- stage procedures
    void HideSlides();
    void HideBaseTenEx() {}
    void ShowTenFrame(int n);    // ShowTenFrame0 .. ShowTenFrame10
    void ShowLBL(int word);      // ShowAppleLBL .. ShowCardLBL
    void HideLBL(int word);      // HideAppleLBL .. HideCardLBL
    void HideCountPossibilities();
    void ShowTallySetup(int n);  // ShowTallySetup1 .. ShowTallySetup5
    void HideTallySetup(int n);  // HideTallySetup1 .. HideTallySetup5
    void ShowBlankTally();
    void HideTally();
    void HideTally1();
    void HideTally5();

    // The clock runs while the timer is enabled; enabling a running clock keeps its beat.
    void setScrollTimeEnabled(bool on);

    // --- the clock
    QTimer* ScrollTime;
    QLabel* ScrollCount;
    QPushButton* Command1;

    // --- navigation panel
    Image* NavBack;
    Image* IntroButton;
    Image* TenFrameButton;
    Image* BaseTenButton;
    Image* TallyButton;
    Image* ExitLesson;
    Image* NextButton;
    Image* PauseButton;
    Image* ResumeButton;

    // --- stage
    std::array<Image*, 25> Slide{}; // Slide[1..10] and Slide[19..24]
    std::array<Image*, 8> word{};   // Apple, Orange, People, Wheel, Pencil, Book, Cookie, Card
    Image* TenFrame;
    std::array<Image*, 11> Counter{}; // Counter[1..10]
    std::array<Image*, 11> TenFrameCounter{};
    Image* TallyBlank;
    Image* TallyExample1;
    QList<Image*> Tally1; // 30 strokes
    QList<Image*> Tally5; // 6 bundles
    std::array<Image*, 6> BigTally{}; // [1..5]
    std::array<Image*, 6> Equal{};    // [1..5]

private:
    void jump(lesson::JumpButton button);
    void run(const lesson::Action& action);
    void setTallyRow(stage::Row row, int votes);
    void stackControls();

    // The pictures the lesson shows, drawn when the window is built and kept while it is open.
    QList<QPixmap> m_art;
};
