// Renders every window of the program to a PNG, without a display, so anyone can look at
// each screen. Usage: snapshots <folder>

#include "app/Clock.h"
#include "app/DecimalText.h"
#include "app/Silence.h"
#include "lesson/AreYouSure.h"
#include "lesson/ShowNum.h"
#include "menu/About.h"
#include "menu/Main.h"
#include "practice/AreYouSureTenFrame.h"
#include "practice/NoName.h"
#include "practice/SeeMarkTenFrame.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"
#include "report/SaveComplete.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <functional>

namespace {

using Windows::closeAll;

// A test under way: a name, the Easy level, Start.
TenFrameAct* startedTest()
{
    TenFrameAct* p = openWindow<TenFrameAct>();
    p->StudentNameTXT->setText(QStringLiteral("Ada"));
    p->ChooseLevel(TenFrameAct::Level::Easy);
    p->STARTButton_Click();
    return p;
}

// The board of the given frame count with the built number on it.
TenFrameAct* boardShowing(int frames, int built)
{
    // The answer box is filled directly and ShowBuiltNumber called by hand, so no counters are
    // entered one by one; the frame count has to be chosen first.
    TenFrameAct* p = startedTest();
    p->TileClick(frames);
    p->AnsTXT->setText(QString::number(built));
    p->ShowBuiltNumber();
    return p;
}

// Answers the current question: right with the asked number, else wrong.
void answer(TenFrameAct* p, bool right)
{
    // Eight frames whatever the question. The wrong answer is a fixed 5, which relies on the
    // question being some other number.
    p->TileClick(8);
    p->AnsTXT->setText(right ? p->QuestionLBL->text() : QStringLiteral("5"));
    p->ShowBuiltNumber();
    p->GiveQuestionButton_Click();
}

// Plays a test of 24 questions and returns its report. Questions 5, 10, 15 and 20 are answered
// wrong, so the report shows 20 right and 4 wrong.
MarkTenFrame* finishedTest()
{
    TenFrameAct* p = startedTest();
    for (int q = 1; q <= 24; ++q) {
        answer(p, q % 5 != 0);
        // The two ticks carry the test over the pause to its next question. None follow the 24th
        // answer: the test is over then, and its window may already be closed.
        if (q < 24) {
            p->CorrectTimer_Timer();
            p->CorrectTimer_Timer();
        }
    }
    return findWindow<MarkTenFrame>();
}

// The lesson played from a clock value to another, Next pressed at every stop on the way.
ShowNum* lessonAt(int from, int to)
{
    // The count is set straight to the starting value, so nothing that earlier ticks would have
    // done has happened. With from equal to to, as in 680 to 680, the loop is skipped and the
    // lesson stays as opened.
    ShowNum* lesson = openWindow<ShowNum>();
    lesson->ScrollCount->setText(QString::number(from));
    // Ends at the first count that is not below the target; it relies on the ticks raising the
    // count.
    while (decimalValue(lesson->ScrollCount->text()) < to) {
        // A stopped timer means the lesson is waiting at a stop, and Next has to be pressed before
        // the tick. The handler is called directly, so no real time passes between ticks.
        if (!lesson->ScrollTime->isActive())
            lesson->NextButton_Click();
        lesson->ScrollTime_Timer();
    }
    return lesson;
}

// One picture to take: setUp opens the window, brings it to the wanted state and returns it. A
// null return is counted as a failure.
struct Scene
{
    // Becomes the file name, with .png added, so it has to be unique or a later scene would
    // overwrite an earlier one.
    const char* name;
    std::function<QWidget*()> setUp;
};

// The table only stores the functions; no window is opened until main calls setUp, by which time
// the QApplication exists, as widgets require.
const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> all = {
        {"menu", [] { return openWindow<Main>(); }},
        {"about", [] { return openWindow<About>(); }},
        {"no-name", [] { return openWindow<NoName>(); }},
        {"are-you-sure", [] { return openWindow<AreYouSureTenFrame>(); }},
        {"see-results", [] { return openWindow<SeeMarkTenFrame>(); }},
        {"practice-setup", [] {
             // Stops short of Start, so that the choice of name and level is what gets pictured.
             TenFrameAct* p = openWindow<TenFrameAct>();
             p->StudentNameTXT->setText(QStringLiteral("Ada"));
             p->ChooseLevel(TenFrameAct::Level::Medium);
             return p;
         }},
        {"practice-frame-count", [] { return startedTest(); }},
        {"practice-board-1", [] { return boardShowing(1, 7); }},
        {"practice-board-2", [] { return boardShowing(2, 13); }},
        {"practice-board-3", [] { return boardShowing(3, 27); }},
        {"practice-board-4", [] { return boardShowing(4, 34); }},
        {"practice-board-5", [] { return boardShowing(5, 45); }},
        {"practice-board-6", [] { return boardShowing(6, 58); }},
        {"practice-board-7", [] { return boardShowing(7, 66); }},
        {"practice-board-8", [] { return boardShowing(8, 80); }},
        {"practice-correct", [] {
             // No timer tick follows the answer, so the picture is taken while the response to it
             // is still showing.
             TenFrameAct* p = startedTest();
             answer(p, true);
             return p;
         }},
        {"practice-sorry", [] {
             TenFrameAct* p = startedTest();
             answer(p, false);
             return p;
         }},
        {"report-filled", [] { return finishedTest(); }},
        {"report-unfilled", [] {
             // The report is opened over a practice window in which no test was played, so it has
             // no answers to show.
             openWindow<TenFrameAct>();
             return openWindow<MarkTenFrame>();
         }},
        {"save-complete", [] { return openWindow<SaveComplete>(); }},
        {"lesson-opened", [] { return lessonAt(680, 680); }},
        {"lesson-10-slide1", [] { return lessonAt(0, 10); }},
        {"lesson-100-slide2", [] { return lessonAt(0, 100); }},
        {"lesson-190-words-arriving", [] { return lessonAt(0, 190); }},
        {"lesson-330-stop-words", [] { return lessonAt(0, 330); }},
        {"lesson-360-words-leaving", [] { return lessonAt(0, 360); }},
        {"lesson-400-slide4", [] { return lessonAt(0, 400); }},
        {"lesson-450-slide5", [] { return lessonAt(0, 450); }},
        {"lesson-500-slide6", [] { return lessonAt(0, 500); }},
        {"lesson-540-slide7", [] { return lessonAt(0, 540); }},
        {"lesson-640-slide8", [] { return lessonAt(0, 640); }},
        {"lesson-690-stop-slide9", [] { return lessonAt(680, 690); }},
        {"lesson-700-empty-frame", [] { return lessonAt(690, 700); }},
        {"lesson-950-frame-half-full", [] { return lessonAt(690, 950); }},
        {"lesson-1200-stop-frame-full", [] { return lessonAt(690, 1200); }},
        {"lesson-2100-slide19", [] { return lessonAt(2090, 2100); }},
        {"lesson-2200-stop-example-sheet", [] { return lessonAt(2090, 2200); }},
        {"lesson-2360-tally-setup-1", [] { return lessonAt(2090, 2360); }},
        {"lesson-2460-tally-setup-3", [] { return lessonAt(2090, 2460); }},
        {"lesson-2560-tally-setup-5", [] { return lessonAt(2090, 2560); }},
        {"lesson-2610-stop-blank-sheet", [] { return lessonAt(2090, 2610); }},
        {"lesson-2900-sheet-filling", [] { return lessonAt(2090, 2900); }},
        {"lesson-3300-sheet-filling", [] { return lessonAt(2090, 3300); }},
        {"lesson-3570-stop-sheet-full", [] { return lessonAt(2090, 3570); }},
        {"lesson-3630-stop-closing-question", [] { return lessonAt(2090, 3630); }},
        {"lesson-paused", [] {
             // Pause comes after lessonAt, which would press Next on a stopped timer and play on.
             ShowNum* lesson = lessonAt(690, 800);
             lesson->PauseButton_Click();
             return lesson;
         }},
        {"lesson-are-you-sure", [] { return openWindow<AreYouSure>(); }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform as it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after the QApplication has taken its own options out of argc and argv, so that
    // something like -platform can be given beside the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder is already there, so a second run writes over the first
    // one's pictures.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "snapshots: cannot make %s\n", argv[1]);
        return 1;
    }
    Silence silence;
    // One fixed moment, so that the numbers asked and the times shown are the same on every
    // run and two sets of snapshots can be compared pixel by pixel.
    setClockForTesting([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 15)); });
    // A failed scene does not stop the others; it only makes the exit status 1 at the end.
    int failures = 0;
    for (const Scene& scene : scenes()) {
        QWidget* w = scene.setUp();
        const QString file = out.filePath(QString::fromLatin1(scene.name) + QStringLiteral(".png"));
        // The null test comes first, so grab is never called without a window. grab renders the
        // widget itself, so the picture does not depend on what a screen shows.
        if (!w || !w->grab().save(file)) {
            std::fprintf(stderr, "snapshots: %s failed\n", scene.name);
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        // Runs after a failure too. A scene may leave more than one window open, and finishedTest
        // looks its report up among the open windows, so each scene has to start with none left
        // over.
        closeAll();
    }
    return failures ? 1 : 0;
}
