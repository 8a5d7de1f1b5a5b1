/*
 * Drives the lesson's player from outside and compares what the pupil then sees. A test opens the
 * lesson with its clock set to a chosen number, sends it clicks, keys or ticks made by hand, and
 * reads back the buttons, the slide and whether the clock runs. lessonIn brings a lesson into a
 * starting state and apply does one named event to it, so the state table can be written in words;
 * playerState turns the outcome into one line of text. The fixture's init and cleanup run around
 * each data row, so a row starts with a new sound recorder and no window left over.
 */
#include "LessonFixture.h"

#include "menu/Main.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"

#include <QApplication>

using namespace lessontest;

namespace {

// Puts a freshly opened lesson into one of the player's states.
ShowNum* lessonIn(const QString& state)
{
    // The clock is set one short of the cue because a tick first adds one and then looks for a
    // cue: 689 becomes 690, which stops the clock and shows Next. With the clock set to 690 the
    // cue would be passed over, as the next tick goes on to 691.
    if (state == QLatin1String("waiting")) {
        ShowNum* lesson = lessonAt(QStringLiteral("689"));
        tick(lesson); // cue 690 stops for Next
        return lesson;
    }
    // Any name but "waiting" and "paused" gives a running lesson. 700 lies well between the stops
    // at 690 and 1200, so a few ticks cannot bring the lesson to a stop by themselves.
    ShowNum* lesson = lessonAt(QStringLiteral("700"));
    if (state == QLatin1String("paused"))
        lesson->PauseButton_Click();
    return lesson;
}

// One thing the pupil or the script does to the lesson; false when it could not be done.
bool apply(ShowNum* lesson, const QString& event)
{
    // tick answers false while the clock stands, so this event can only be done to a running
    // lesson. A row that begins waiting or paused needs Stop and No before it, as No sets the
    // clock going.
    if (event == QLatin1String("stop-cue")) { // the next tick reaches cue 690, a stop
        lesson->ScrollCount->setText(QStringLiteral("689"));
        return tick(lesson);
    }
    // 1209 becomes 1210, the cue that closes the lesson and opens the practice. The lesson is not
    // touched after this tick, and a row can have this event only at its end.
    if (event == QLatin1String("hand-over")) {
        lesson->ScrollCount->setText(QStringLiteral("1209"));
        return tick(lesson);
    }
    // Command1 lies outside the window, where the mouse cannot reach it, so it is pressed through
    // its own click() and the event always counts as done.
    if (event == QLatin1String("Command1")) {
        lesson->Command1->click();
        return true;
    }
    // The dialog is looked up at the moment of the answer, since it is there only after Stop.
    // Without an open dialog the event counts as not done.
    if (event == QLatin1String("Yes") || event == QLatin1String("No")) {
        AreYouSure* dialog = findWindow<AreYouSure>();
        return dialog && click(event == QLatin1String("Yes") ? dialog->YesButton : dialog->NoButton);
    }
    // The names are the table's own words, not object names: "TenFrame" means TenFrameButton and
    // "Stop" means ExitLesson.
    const std::pair<const char*, Image*> buttons[] = {
        {"Next", lesson->NextButton},       {"Pause", lesson->PauseButton},
        {"Resume", lesson->ResumeButton},   {"TenFrame", lesson->TenFrameButton},
        {"Stop", lesson->ExitLesson},
    };
    for (const auto& [name, button] : buttons)
        if (event == QLatin1String(name))
            return click(button);
    // An unknown name ends here, and stateTable then fails the row and prints the event, so a
    // misspelt event cannot pass as one that changed nothing.
    return false;
}

} // namespace

class LessonPlayerTest : public LessonTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void windowAsDesigned()
    {
        ShowNum* lesson = openWindow<ShowNum>();
        QCOMPARE(lesson->windowTitle(), QStringLiteral("How To Show Numbers In Different Ways - Representing Numbers N4"));
        QCOMPARE(lesson->size(), pxSize(13650, 8685));
        QVERIFY(lesson->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(lesson->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(lesson->ScrollCount->text(), QStringLiteral("0"));
        QCOMPARE(lesson->ScrollTime->interval(), 50);
        QCOMPARE(lesson->ScrollTime->timerType(), Qt::PreciseTimer);
        // Next and Resume start out hidden, and the clock runs as soon as the window is open.
        QCOMPARE(playerState(), QStringLiteral("runs Pause"));
        const struct { const char* name; QRect twips; } nav[] = {
            {"NavBack", {11460, 0, 2205, 8730}},        {"IntroButton", {11640, 1320, 1890, 615}},
            {"TenFrameButton", {11640, 2040, 1890, 615}}, {"BaseTenButton", {11640, 2760, 1890, 615}},
            {"TallyButton", {11640, 3480, 1890, 615}},  {"ExitLesson", {11640, 4320, 1890, 1320}},
            {"NextButton", {11640, 5760, 1890, 1320}},  {"PauseButton", {11640, 7200, 1890, 1320}},
            {"ResumeButton", {11640, 7200, 1890, 1320}},
        };
        // Left and top are already in twips, while width and height are in pixels at 15 twips
        // each: a button 126 pixels wide gives 126 * 15 = 1890. The comparison can be exact
        // because the designed sizes divide by 15 without a remainder.
        for (const auto& [name, twips] : nav) {
            auto* img = lesson->findChild<Image*>(QLatin1String(name));
            QVERIFY2(img, name);
            QCOMPARE(QRect(img->left(), img->top(), img->width() * 15, img->height() * 15), twips);
        }
        // Resume lies over Pause, so whichever is shown is the one clicked.
        lesson->ResumeButton->show();
        QCOMPARE(seenAt(lesson, 12000, 7500), QStringLiteral("ResumeButton"));
        // The stage shows the backdrop alone.
        QCOMPARE(seenAt(lesson, 5000, 4000), QStringLiteral("backdrop"));
        // 11460 is the left edge of NavBack and so the right end of the stage. A prop may be shown
        // at this point as long as it stands beyond that edge.
        for (Image* img : lesson->findChildren<Image*>())
            if (img->left() < 11460 && shown(img))
                QFAIL(qPrintable(img->objectName() + " is on the stage after the load step"));
    }

    void command1TakesTheKeysAndNoMouse_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void command1TakesTheKeysAndNoMouse()
    {
        QFETCH(int, key);
        ShowNum* lesson = openWindow<ShowNum>();
        lesson->setScrollTimeEnabled(false); // no tick while the window is activated
        QVERIFY(QTest::qWaitForWindowActive(lesson));
        QCOMPARE(QApplication::focusWidget(), lesson->Command1);
        QVERIFY(lesson->Command1->x() >= lesson->width()); // out of the mouse's reach
        // With every other widget refusing the focus, neither the Tab key nor a click can take the
        // keys away from Command1.
        for (QWidget* w : lesson->findChildren<QWidget*>())
            if (w != lesson->Command1)
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
        // The key goes to whichever widget has the focus, as a pupil's key would, so the focus is
        // tested along with the button. The clock was stopped above, so finding it active
        // afterwards shows that Command1 started it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(lesson->ScrollCount->text(), QStringLiteral("2800"));
        QVERIFY(lesson->ScrollTime->isActive());
    }

    // The player's states (running, waiting at a stop, paused) under every event.
    void stateTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("to");
        const QString closedMenu = QStringLiteral("closed: Main");
        QTest::newRow("running, a stop") << "running" << "stop-cue" << "stopped Next Pause";
        QTest::newRow("running, Pause") << "running" << "Pause" << "stopped Resume";
        QTest::newRow("running, Ten Frame") << "running" << "TenFrame" << "runs Pause";
        QTest::newRow("running, Command1") << "running" << "Command1" << "runs Pause";
        QTest::newRow("running, Stop Lesson") << "running" << "Stop" << "stopped Pause asking";
        QTest::newRow("running, Stop Lesson twice") << "running" << "Stop Stop" << "stopped Pause asking";
        QTest::newRow("running, No") << "running" << "Stop No" << "runs Pause";
        QTest::newRow("running, Yes") << "running" << "Stop Yes" << closedMenu;
        QTest::newRow("running, hand-over") << "running" << "hand-over" << "closed: TenFrameAct";
        // A stop leaves Pause showing beside Next. While Next is shown, though, Pause and Resume
        // change nothing, as the rows below expect whether the clock runs or stands.
        QTest::newRow("waiting, Next") << "waiting" << "Next" << "runs Pause";
        QTest::newRow("waiting, Pause") << "waiting" << "Pause" << "stopped Next Pause";
        // A jump starts the clock without taking Next away, so Next together with a running clock
        // is a regular state. Code that looks for a stop has to ask for both Next and a clock that
        // stands.
        QTest::newRow("waiting, Ten Frame") << "waiting" << "TenFrame" << "runs Next Pause";
        QTest::newRow("waiting, Command1") << "waiting" << "Command1" << "runs Next Pause";
        QTest::newRow("waiting, Stop Lesson") << "waiting" << "Stop" << "stopped Next Pause asking";
        // No does not restore the state from before Stop: the clock stood at the cue, yet it runs
        // after the answer. The paused lesson further down is treated the same way and runs with
        // Resume still showing.
        QTest::newRow("waiting, No") << "waiting" << "Stop No" << "runs Next Pause";
        QTest::newRow("waiting, No, Pause does nothing") << "waiting" << "Stop No Pause" << "runs Next Pause";
        QTest::newRow("waiting, No, the next stop") << "waiting" << "Stop No stop-cue" << "stopped Next Pause";
        QTest::newRow("waiting, Yes") << "waiting" << "Stop Yes" << closedMenu;
        QTest::newRow("paused, Resume") << "paused" << "Resume" << "runs Pause";
        QTest::newRow("paused, Ten Frame") << "paused" << "TenFrame" << "runs Pause";
        // Ten Frame puts Pause back in the place of Resume, while Command1 leaves the pair as it
        // found it, so here the clock runs under a Resume button.
        QTest::newRow("paused, Command1") << "paused" << "Command1" << "runs Resume";
        QTest::newRow("paused, Stop Lesson") << "paused" << "Stop" << "stopped Resume asking";
        QTest::newRow("paused, No") << "paused" << "Stop No" << "runs Resume";
        QTest::newRow("paused, No, Resume") << "paused" << "Stop No Resume" << "runs Pause";
        // No sets the clock going with Resume still shown, cue 690 then stops it and adds Next,
        // and from there Resume is held back just as Pause is. The clock therefore stays stopped,
        // and Next is the way on.
        QTest::newRow("paused, No, a stop, Resume does nothing") << "paused" << "Stop No stop-cue Resume"
                                                                 << "stopped Next Resume";
        QTest::newRow("paused, Yes") << "paused" << "Stop Yes" << closedMenu;
    }
    void stateTable()
    {
        QFETCH(QString, from);
        QFETCH(QString, events);
        QFETCH(QString, to);
        ShowNum* lesson = lessonIn(from);
        // One pointer serves all events of a row, so those that close the lesson, Yes and
        // hand-over, have to come last. The state is read once, after the last event; the steps
        // between are checked only for having been possible.
        for (const QString& event : events.split(QLatin1Char(' ')))
            QVERIFY2(apply(lesson, event), qPrintable(event + " could not be done"));
        QCOMPARE(playerState(), to);
    }

    // Each jump resets the props it owns, sets the clock, and reaches its first cue ten
    // ticks later; the slide and Next stay as they were until then.
    void sectionJumps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("pauseShown");
        QTest::addColumn<QString>("firstCue"); // the slide it shows, or the window that opens
        QTest::newRow("Intro") << "IntroButton" << "0" << true << "Slide1";
        QTest::newRow("Ten Frame") << "TenFrameButton" << "690" << true << "Slide10";
        // Base Ten leads to no slide: ten ticks take its clock from 1200 to 1210, the cue that
        // hands over to the practice.
        QTest::newRow("Base Ten") << "BaseTenButton" << "1200" << true << "closed: TenFrameAct";
        QTest::newRow("Tallies") << "TallyButton" << "2090" << true << "Slide19";
        // Command1 is the one jump that does not touch Pause and Resume, so the pair stays as the
        // test sets it up: Pause hidden, Resume shown.
        QTest::newRow("Command1") << "Command1" << "2800" << false << "Slide23";
    }
    void sectionJumps()
    {
        QFETCH(QString, button);
        QFETCH(QString, clock);
        QFETCH(bool, pauseShown);
        QFETCH(QString, firstCue);
        // The stage is filled with leftovers before the jump, so a prop that is not reset shows
        // up. The clock is stopped, so the jump itself has to start it. No tick may come before
        // the click, because the first tick takes three of the section buttons away.
        ShowNum* lesson = lessonAt(QStringLiteral("3000"));
        lesson->setScrollTimeEnabled(false);
        lesson->Slide[8]->show();
        lesson->NextButton->show();
        lesson->PauseButton->hide();
        lesson->ResumeButton->show();
        lesson->ShowLBL(lesson::Apple);
        lesson->ShowBlankTally();
        lesson->ShowTallySetup(3);
        lesson->Tally1[0]->show();
        lesson->Tally5[5]->show();

        if (button == QLatin1String("Command1"))
            lesson->Command1->click();
        else
            CLICK(lesson->findChild<Image*>(button));

        QCOMPARE(lesson->ScrollCount->text(), clock);
        QVERIFY(lesson->ScrollTime->isActive());
        QCOMPARE(shown(lesson->PauseButton), pauseShown);
        QCOMPARE(shown(lesson->ResumeButton), !pauseShown);
        QVERIFY(shown(lesson->NextButton));
        QCOMPARE(shownSlides(lesson), QStringList{"Slide8"});
        // The two kinds of prop are put away differently: words are hidden and keep their place,
        // tallies are hidden and parked as well.
        for (const Image* w : lesson->word)
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        QCOMPARE(QPoint(lesson->word[0]->left(), lesson->word[0]->top()), QPoint(480, 3720)); // hidden where it stood
        // The list also takes in tallies that this test did not show, such as TallyExample1, since
        // they too must end up hidden and parked.
        QList<Image*> tallies = lesson->Tally1 + lesson->Tally5;
        tallies << lesson->TallyBlank << lesson->TallyExample1;
        for (int n = 1; n <= 5; ++n)
            tallies << lesson->BigTally[n] << lesson->Equal[n];
        for (const Image* t : tallies) {
            QVERIFY2(!shown(t), qPrintable(t->objectName()));
            QCOMPARE(QPoint(t->left(), t->top()), QPoint(ParkedLeft, ParkedTop));
        }

        // Nine ticks end one short of the first cue: from 690 the clock reads 699 and the old
        // slide is still up. The tenth makes it 700 and brings Slide10.
        ticks(lesson, 9);
        QCOMPARE(shownSlides(lesson), QStringList{"Slide8"});
        tick(lesson);
        if (firstCue.startsWith(QLatin1String("closed")))
            QCOMPARE(playerState(), firstCue);
        else
            QCOMPARE(shownSlides(lesson), QStringList{firstCue});
    }

    void threeSectionButtonsGoAtTheFirstTick()
    {
        ShowNum* lesson = openWindow<ShowNum>();
        const QList<Image*> sections{lesson->IntroButton, lesson->TenFrameButton, lesson->BaseTenButton,
                                     lesson->TallyButton};
        for (const Image* b : sections)
            QVERIFY(shown(b));
        // Opening the window alone leaves all four buttons in place. The first tick hides three of
        // them, and TenFrameButton has to stay and go on working.
        tick(lesson);
        QVERIFY(!shown(lesson->IntroButton));
        QVERIFY(!shown(lesson->BaseTenButton));
        QVERIFY(!shown(lesson->TallyButton));
        CLICK(lesson->TenFrameButton);
        QCOMPARE(lesson->ScrollCount->text(), QStringLiteral("690"));
        CLICK(lesson->PauseButton);
        CLICK(lesson->ResumeButton); // ticks never bring the three back
        // From 690 these ticks reach 720, short of the stop at 1200, so all thirty come.
        ticks(lesson, 30);
        QVERIFY(!shown(lesson->IntroButton) && !shown(lesson->BaseTenButton) && !shown(lesson->TallyButton));
    }

    // The clock is read as its leading number and written back plain; cues match exact text.
    void clockReadLeniently_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("cue690Runs");
        QTest::newRow("plain") << "689" << "690" << true;
        // Text without a leading number counts as 0, so one tick makes it 1 and cue 690 is not
        // reached.
        QTest::newRow("empty") << "" << "1" << false;
        QTest::newRow("leading blank") << " 689" << "690" << true;
        QTest::newRow("trailing text") << "689 ticks" << "690" << true;
        // 689 + 1 is written back as "690" and the zero is gone. Kept as "0690", the text would
        // not match the cue.
        QTest::newRow("leading zero") << "0689" << "690" << true;
        QTest::newRow("not a number") << "abc" << "1" << false;
    }
    void clockReadLeniently()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, cue690Runs);
        ShowNum* lesson = lessonAt(before);
        tick(lesson);
        QCOMPARE(lesson->ScrollCount->text(), after);
        // Slide9 is what cue 690 puts up, so its being shown tells whether the rewritten text was
        // matched.
        QCOMPARE(shown(lesson->Slide[9]), cue690Runs);
    }

    // The menu's and the practice's ways in, with the lesson closed and with it open.
    void entries_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("lessonOpen");
        QTest::newRow("menu, lesson closed") << true << false;
        QTest::newRow("menu, lesson open") << true << true;
        QTest::newRow("practice, lesson closed") << false << false;
        QTest::newRow("practice, lesson open") << false << true;
    }
    void entries()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, lessonOpen);
        ShowNum* before = nullptr;
        if (lessonOpen) { // paused in the tallies, with word pictures and a vote on the stage
            // One tick runs 2710, the first vote cue, which puts up Slide23 and Tally1_0. Both are
            // looked for again further down.
            before = lessonAt(QStringLiteral("2709"));
            tick(before);
            before->ShowLBL(lesson::People);
            before->ShowTallySetup(2);
            CLICK(before->PauseButton);
        }
        if (fromMenu) {
            Main* menu = openWindow<Main>();
            // Opening the menu plays a sound of its own; it is dropped so that the first call
            // recorded is the click's. value(0) gives an empty string when nothing was called, so
            // the comparison fails cleanly instead of reading past the end.
            sound->calls.clear();
            CLICK(menu->ShowNumButton);
            QCOMPARE(sound->calls.value(0), QStringLiteral("stop"));
        } else {
            TenFrameAct* practice = openWindow<TenFrameAct>();
            practice->StudentNameTXT->setText(QStringLiteral("Ann"));
            CLICK(practice->GotoTenFrame);
        }
        // Deferred deletions wait for an event loop, so they are carried out here by hand. What is
        // looked up afterwards are windows that outlast them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openWindowNames(), QStringList{"ShowNum"}); // no report for the practice
        ShowNum* lesson = findWindow<ShowNum>();
        // An open lesson is entered again, not replaced, so the pointer has to be the same.
        if (lessonOpen)
            QCOMPARE(lesson, before);
        // Both ways in leave ten ticks before something happens: 680 leads to the stop at 690, and
        // 690 leads to the cue at 700.
        QCOMPARE(lesson->ScrollCount->text(), fromMenu ? QStringLiteral("680") : QStringLiteral("690"));
        if (fromMenu && lessonOpen) {
            // Only the clock is set: the stage and buttons stay as they were.
            QCOMPARE(playerState(), QStringLiteral("stopped Resume"));
            QVERIFY(onStage(lesson->word[lesson::People]) && onStage(lesson->BigTally[2]));
            QVERIFY(onStage(lesson->Tally1[0]));
            return;
        }
        QCOMPARE(playerState(), QStringLiteral("runs Pause"));
        for (const Image* img : lesson->findChildren<Image*>())
            if (!img->objectName().startsWith(QLatin1String("Slide")))
                QVERIFY2(!onStage(img), qPrintable(img->objectName() + " left on the stage"));
        // With the lesson open only the practice's way gets this far, as the menu's has returned
        // above. Its reset clears the props but not the slide, so Slide23 stays up until the tenth
        // tick.
        ticks(lesson, 9);
        QCOMPARE(shownSlides(lesson), lessonOpen ? QStringList{"Slide23"} : QStringList{});
        tick(lesson);
        QCOMPARE(shownSlides(lesson), fromMenu ? QStringList{"Slide9"} : QStringList{"Slide10"});
        QCOMPARE(playerState(), fromMenu ? QStringLiteral("stopped Next Pause") : QStringLiteral("runs Pause"));
    }

    // Cue 1210 takes an open practice as it is: the window is the same one and the typed name is
    // still in it, while the lesson is gone.
    void handOverWithThePracticeOpen()
    {
        TenFrameAct* practice = openWindow<TenFrameAct>();
        practice->StudentNameTXT->setText(QStringLiteral("Ann"));
        ShowNum* lesson = lessonAt(QStringLiteral("1209"));
        tick(lesson);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openWindowNames(), QStringList{"TenFrameAct"});
        QCOMPARE(findWindow<TenFrameAct>(), practice);
        QCOMPARE(practice->StudentNameTXT->text(), QStringLiteral("Ann"));
    }

    // The quit dialog answered, or closed by its title bar, with the lesson open or closed
    // under it; Yes shows an open menu without loading it again.
    void quitDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("lessonClosed");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("menuLoads");
        QTest::newRow("No") << "No" << false << false << "runs Next Pause" << 0;
        QTest::newRow("Yes") << "Yes" << false << false << "closed: Main" << 1;
        QTest::newRow("Yes, menu open") << "Yes" << false << true << "closed: Main" << 1;
        // Closing by the title bar is no answer: unlike No, it leaves the clock stopped.
        QTest::newRow("title bar") << "close" << false << false << "stopped Next Pause" << 0;
        // With the lesson gone, No has nothing to set going and must not open it again. Nothing
        // follows "closed: " because no window at all is left.
        QTest::newRow("No, lesson closed") << "No" << true << false << "closed: " << 0;
        QTest::newRow("Yes, lesson closed") << "Yes" << true << false << "closed: Main" << 1;
        QTest::newRow("title bar, lesson closed") << "close" << true << false << "closed: " << 0;
    }
    void quitDialog()
    {
        QFETCH(QString, answer);
        QFETCH(bool, lessonClosed);
        QFETCH(bool, menuOpen);
        QFETCH(QString, after);
        QFETCH(int, menuLoads);
        if (menuOpen)
            openWindow<Main>();
        ShowNum* lesson = lessonIn(QStringLiteral("waiting"));
        CLICK(lesson->ExitLesson);
        AreYouSure* dialog = findWindow<AreYouSure>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Are You Sure You Want To Quit?"));
        QCOMPARE(dialog->size(), pxSize(9180, 5475));
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(QPoint(dialog->YesButton->left(), dialog->YesButton->top()), QPoint(5160, 3720));
        QCOMPARE(QPoint(dialog->NoButton->left(), dialog->NoButton->top()), QPoint(2040, 3720));
        // Up to here only a menu opened above may have made a sound. The calls are then cleared,
        // so that what is counted at the end comes from the answer.
        QVERIFY(sound->calls.isEmpty() || menuOpen); // the dialog plays nothing
        sound->calls.clear();
        // The lesson goes while the dialog is up, so each answer also has to work with no lesson
        // under it.
        if (lessonClosed)
            lesson->close();
        if (answer == QLatin1String("close"))
            dialog->close();
        else
            CLICK(answer == QLatin1String("Yes") ? dialog->YesButton : dialog->NoButton);
        QCOMPARE(playerState(), after);
        // One BACK.WAV stands for one load of the menu. A menu that was already open is only
        // shown, so none is expected for it.
        QCOMPARE(int(sound->calls.count(QStringLiteral("play BACK.WAV"))), menuOpen ? 0 : menuLoads);
    }

    // After the title bar the lesson waits as if Stop had not been clicked: Next takes it from 690
    // through 510 ticks to the stop at 1200.
    void titleBarDialogCloseThenNextRunsOn()
    {
        ShowNum* lesson = lessonIn(QStringLiteral("waiting"));
        CLICK(lesson->ExitLesson);
        findWindow<AreYouSure>()->close();
        CLICK(lesson->NextButton);
        QCOMPARE(playerState(), QStringLiteral("runs Pause"));
        QCOMPARE(ticksUntilStop(lesson), 510); // on to the full frame
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc makes for it has to be
// included after it.
QTEST_MAIN(LessonPlayerTest)
#include "LessonPlayerTest.moc"
