/*
 * Checks the practice window as it opens and as Start is pressed: geometry, stacking, level
 * pictures, the name box, and the two cases where Start begins no test, for want of a name or of a
 * level. The tests open the window through the fixture, drive it with clicks or keys, then read
 * its widgets and the fixture's sound log. A slot ending in _data supplies the rows for the slot
 * of the same name without that ending. openWindow() hands back a practice window that is already
 * open, so a test that expects fresh values needs none left from an earlier one.
 */
#include "PracticeFixture.h"

#include "practice/NoName.h"
#include "report/MarkTenFrame.h"

#include <QClipboard>
#include <QMessageBox>

using namespace practice;

namespace {

// Start must hide and park every control named here; startBeginsTheTest() walks the list. Each
// name has to match a child's object name exactly, because the lookup result there is used without
// a null check.
const QStringList kSetupScreen = {"EnterNameBack", "StudentNameTXT", "eraseNumButton", "ClassPlayButton",
                                  "EasyButton", "MediumButton", "HardButton", "AllButton",
                                  "EasyButtonSELECT", "MediumButtonSELECT", "HardButtonSELECT",
                                  "AllButtonSELECT", "RightArrow"};
// These are prefixes: "Easy" plus "Button" or "ButtonSELECT" gives the object name of a picture.
// The order also fixes the order of the lists that shownLevelPictures() returns.
const QStringList kLevels = {"Easy", "Medium", "Hard", "All"};

// Lets a test tell one open window of a kind from two, which a lookup of a single window cannot
// do.
int openCount(const QString& className)
{
    int n = 0;
    for (Window* w : Windows::all())
        n += w->Name() == className;
    return n;
}

// Hidden boxes are left out, since a box closed with delete-on-close remains a child until its
// deferred deletion is processed.
QList<QMessageBox*> shownLevelMessages(TenFrameAct* p)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : p->findChildren<QMessageBox*>(QStringLiteral("NoLevelMessage")))
        if (box->isVisible())
            shown << box;
    return shown;
}

// Gives the levels whose picture with this suffix is showing, in kLevels order whatever the click
// order was. Expected lists must follow that order too: after Easy, Hard, Medium the plain
// pictures still read Easy, Hard, All.
QStringList shownLevelPictures(const TenFrameAct* p, const QString& suffix)
{
    QStringList names;
    for (const QString& level : kLevels)
        if (p->findChild<QWidget*>(level + suffix)->isVisible())
            names << level;
    return names;
}

} // namespace

class PracticeSetupTest : public PracticeTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsAFixedPracticeWindow()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        QCOMPARE(p->windowTitle(), QStringLiteral("Ten Frame Practice"));
        QCOMPARE(p->size(), QSize(910, 580));
        QVERIFY(p->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(p->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A second open must give back the same window, not a second copy.
        QCOMPARE(openWindow<TenFrameAct>(), p);
    }

    // Positions and sizes are in twips, 15 to a pixel at 96 dpi. The window is 910 pixels wide, or
    // 13650 twips, so a control at left 14000 lies beyond its right edge.
    void freshWindowControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        auto row = [](const char* name, bool visible, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << visible << left << top << width << height;
        };
        // Scoreboard
        row("TimeBanner", true, 120, 120, 2400, 765);
        row("Time", true, 120, 480, 2415, 495);
        row("Image3", true, 2640, 120, 2055, 765);
        row("TotalQLBL", true, 2760, 480, 1815, 375);
        row("NumCorrectBanner", true, 4800, 120, 3225, 765);
        row("CorrectCountLBL", true, 6840, 480, 735, 375);
        row("NuminCorrectBanner", true, 8160, 120, 3225, 765);
        row("IncorrectCountLBL", true, 10080, 480, 855, 375);
        // navigation column
        row("NavBack", true, 11460, 0, 2205, 8730);
        row("STARTButton", true, 11595, 1320, 1890, 1320);
        // Shares its place with STARTButton, so only one of the two may be visible at a time.
        row("GiveQuestionButton", false, 11595, 1320, 1890, 1320);
        row("Image2", true, 11505, 3000, 2130, 2475);
        row("QuestionLBL", true, 11640, 4560, 1815, 735);
        row("GotoTenFrame", true, 11595, 5880, 1890, 1320);
        row("StopActButton", true, 11595, 7320, 1890, 1320);
        // setup screen
        row("EnterNameBack", true, 840, 960, 9750, 7230);
        row("StudentNameTXT", true, 3120, 1920, 5295, 555);
        row("eraseNumButton", true, 3600, 2600, 4320, 810);
        row("ClassPlayButton", true, 2280, 4200, 6720, 1320);
        row("EasyButton", true, 1080, 6720, 2190, 975);
        row("MediumButton", true, 3360, 6720, 2190, 975);
        row("HardButton", true, 5640, 6720, 2190, 975);
        row("AllButton", true, 8160, 6720, 2190, 975);
        // A ticked picture lies exactly on its plain one; showing one and hiding the other is what
        // makes the level look ticked.
        row("EasyButtonSELECT", false, 1080, 6720, 2190, 975);
        row("MediumButtonSELECT", false, 3360, 6720, 2190, 975);
        row("HardButtonSELECT", false, 5640, 6720, 2190, 975);
        row("AllButtonSELECT", false, 8160, 6720, 2190, 975);
        row("RightArrow", true, 10200, 1440, 1320, 1185);
        // frame-count panel, taken down
        row("HowmanyBack", false, 14000, 0, 10170, 4695);
        row("QuestionLBL2", false, 14000, 0, 4815, 1095);
        for (const char* tileName : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"})
            row(tileName, false, 14000, 0, 1185, 1035);
        // entry buttons and their panels
        row("ButtonBack1", false, 0, 7080, 4755, 1635);
        row("Add1", false, 120, 7680, 2205, 975);
        row("Add10", false, 2400, 7680, 2205, 975);
        row("ChooseTenFramesButton", false, 4890, 7200, 1590, 1020);
        row("ButtonBack2", false, 6600, 7080, 4755, 1635);
        row("Minus1", false, 6720, 7680, 2205, 975);
        row("Minus10", false, 9000, 7680, 2205, 975);
        // boards
        row("TenFrame1", false, 0, 0, 11460, 8700);
        // TenFrame2 sits 120 twips lower than most boards and TenFrame4 120 higher, so the eight
        // rows cannot be folded into one loop with a common top.
        row("TenFrame2", false, 0, 120, 11460, 8700);
        row("TenFrame3", false, 0, 0, 11460, 8700);
        row("TenFrame4", false, 0, -120, 11460, 8700);
        row("TenFrame5", false, 0, 0, 11460, 8700);
        row("TenFrame6", false, 0, 0, 11460, 8700);
        row("TenFrame7", false, 0, 0, 11460, 8700);
        row("TenFrame8", false, 0, 0, 11460, 8700);
        row("SorryBanner", false, 14000, 0, 6795, 3765);
    }
    void freshWindowControls()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        TenFrameAct* p = openWindow<TenFrameAct>();
        auto* w = p->findChild<QWidget*>(name);
        // Stops at a misspelt or missing name before the pointer is used.
        QVERIFY(w);
        QCOMPARE(w->isVisible(), visible);
        QCOMPARE(twipsLeft(w), left);
        QCOMPARE(twipsTop(w), top);
        // The widget's own size is in pixels, so the twips of the row are converted first, while
        // the two position helpers already answer in twips.
        QCOMPARE(w->size(), pxSize(width, height));
    }

    void freshWindowState()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        // The texts are read once into pairs, so a failed compare reports the same line for all of
        // them; the actual and expected values in the message have to tell which label is wrong.
        const QList<std::pair<QString, QString>> texts = {
            {p->QuestionLBL->text(), "?"},        {p->QuestionLBL2->text(), "Question"},
            {p->Time->text(), "0"},               {p->TotalQLBL->text(), "0"},
            {p->CorrectCountLBL->text(), "0"},    {p->IncorrectCountLBL->text(), "0"},
            {p->TimeCount->text(), "2"},          {p->QuestionCount->text(), "0"},
            {p->AnsTXT->text(), "0"},             {p->NumCompleteTXT->text(), "0"},
            {p->StudentNameTXT->text(), ""},
        };
        for (const auto& [actual, expected] : texts)
            QCOMPARE(actual, expected);

        for (QListWidget* list : {p->Qlist, p->QuestionList, p->AnswerList, p->CorrectAns, p->CorrectList, p->TimeList})
            QCOMPARE(list->count(), 0);
        for (QTimer* t : {p->QuestionTimer, p->TimeCounter, p->CorrectTimer}) {
            // The timers carry their interval of 1000 ms from the outset but stay idle until
            // something starts them.
            QVERIFY(!t->isActive());
            QCOMPARE(t->interval(), 1000);
        }
        // These six are visible but disabled before a test; startBeginsTheTest() checks that Start
        // enables them. The total and its picture are enabled from the beginning.
        for (QWidget* w : std::initializer_list<QWidget*>{p->TimeBanner, p->Time, p->NumCorrectBanner,
                                                          p->CorrectCountLBL, p->NuminCorrectBanner, p->IncorrectCountLBL})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(p->Image3->isEnabled());
        QVERIFY(p->TotalQLBL->isEnabled());

        for (Image* counter : allCounters(p)) {
            QVERIFY2(!counter->isVisible(), qPrintable(counter->objectName()));
            QCOMPARE(counter->left(), ParkedLeft);
            QCOMPARE(counter->top(), ParkedTop);
        }
        // The sizes fix the index ranges: Counter1 runs from 0 to 19, Counter2 to 59, Counter3 to
        // 79 and CorrectBanner to 89. layerOrder_data() uses several of these end members by name.
        QCOMPARE(p->Counter1.size(), 20);
        QCOMPARE(p->Counter2.size(), 60);
        QCOMPARE(p->Counter3.size(), 80);
        QCOMPARE(p->CorrectBanner.size(), 90);
        for (Image* banner : p->CorrectBanner) {
            QVERIFY(!banner->isVisible());
            // Banners share the parking place of the panels, which has its own constants, separate
            // from those used for the counters above.
            QCOMPARE(banner->left(), PanelParkedLeft);
            QCOMPARE(banner->top(), PanelParkedTop);
            QCOMPARE(banner->size(), QSize(453, 251));
        }
    }

    void onlyTheNameBoxTakesTheFocus()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        QStringList focusable;
        // findChildren() searches recursively, so the inner widgets of the lists are checked as
        // well as the direct children of the window.
        for (QWidget* w : p->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus)
                focusable << w->objectName();
        QCOMPARE(focusable, QStringList{"StudentNameTXT"});
        // The window's own focusWidget() is asked, which does not depend on the window being the
        // active one.
        QCOMPARE(p->focusWidget(), p->StudentNameTXT);
        // the state of the test is kept right of the visible area
        for (QWidget* w : std::initializer_list<QWidget*>{p->AnsTXT, p->NumCompleteTXT, p->QuestionCount, p->TimeCount,
                                                          p->Qlist, p->QuestionList, p->AnswerList, p->CorrectAns,
                                                          p->CorrectList, p->TimeList})
            QVERIFY2(twipsLeft(w) >= 13800, qPrintable(w->objectName()));
    }

    // Each row names a pair whose stacking matters. For the arrays the rows pick single members,
    // often the first or last, such as CorrectBanner_89 below ButtonBack1 and CorrectBanner_0
    // above SorryBanner.
    void layerOrder_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        auto row = [](const char* front, const char* back) {
            // The row tag is built printf-style from both names, so a failure names the pair.
            QTest::addRow("%s over %s", front, back) << QString::fromLatin1(front) << QString::fromLatin1(back);
        };
        row("StudentNameTXT", "ClassPlayButton");
        row("AnsTXT", "ClassPlayButton");
        row("ClassPlayButton", "EnterNameBack");
        row("eraseNumButton", "EnterNameBack");
        row("EasyButton", "EasyButtonSELECT");
        row("HardButton", "HardButtonSELECT");
        row("AllButton", "AllButtonSELECT");
        row("RightArrow", "NavBack");
        row("RightArrow", "EnterNameBack");
        row("TotalQLBL", "Image3");
        row("Time", "TimeBanner");
        row("CorrectCountLBL", "NumCorrectBanner");
        row("IncorrectCountLBL", "NuminCorrectBanner");
        row("TimeBanner", "TenFrame8");
        row("NuminCorrectBanner", "TenFrame2");
        row("Add1", "ButtonBack1");
        row("Minus10", "ButtonBack2");
        row("ButtonBack1", "CorrectBanner_89");
        row("CorrectBanner_0", "SorryBanner");
        row("SorryBanner", "Counter3_79");
        row("SorryBanner", "HowmanyBack");
        row("CorrectBanner_35", "One");
        row("ChooseTenFramesButton", "TenFrame1");
        row("Counter3_0", "TenFrame8");
        row("Counter3_0", "TenFrame7");
        row("Counter2_0", "TenFrame6");
        row("Counter2_59", "TenFrame3");
        row("Counter1_19", "TenFrame1");
        row("Counter1_0", "TenFrame2");
        row("Eight", "HowmanyBack");
        row("QuestionLBL2", "HowmanyBack");
        row("HowmanyBack", "TenFrame1");
        row("STARTButton", "GiveQuestionButton");
        row("QuestionLBL", "Image2");
        row("Image2", "NavBack");
        row("StopActButton", "NavBack");
        row("GotoTenFrame", "NavBack");
    }
    void layerOrder()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        TenFrameAct* p = openWindow<TenFrameAct>();
        // the last child is painted last, in front
        const QObjectList& order = p->children();
        const auto f = order.indexOf(p->findChild<QWidget*>(front));
        const auto b = order.indexOf(p->findChild<QWidget*>(back));
        // Both indexes must be found first. indexOf() gives -1 for a null pointer or for a widget
        // that is not a direct child, and a missing back widget at -1 would otherwise let the
        // comparison below pass.
        QVERIFY(f >= 0 && b >= 0);
        QVERIFY(f > b);
    }

    // The sounds column counts ticks, not clicks, because un-ticking is silent: Hard, un-ticked,
    // ticked again is three clicks but two sounds. Choosing another level replaces the earlier
    // tick, so at most one ticked picture is ever expected.
    void levelTicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("plainShown");
        QTest::addColumn<QStringList>("tickedShown");
        QTest::addColumn<int>("sounds");
        QTest::newRow("Easy") << QStringList{"EasyButton"} << QStringList{"Medium", "Hard", "All"}
                              << QStringList{"Easy"} << 1;
        QTest::newRow("Easy then Medium") << QStringList{"EasyButton", "MediumButton"}
                                          << QStringList{"Easy", "Hard", "All"} << QStringList{"Medium"} << 2;
        // After the first click the ticked picture is the one showing, so the un-tick has to name
        // AllButtonSELECT rather than AllButton.
        QTest::newRow("All, un-ticked") << QStringList{"AllButton", "AllButtonSELECT"} << QStringList{"All"}
                                        << QStringList{} << 1;
        QTest::newRow("Hard, un-ticked, ticked again")
            << QStringList{"HardButton", "HardButtonSELECT", "HardButton"} << QStringList{"Easy", "Medium", "All"}
            << QStringList{"Hard"} << 2;
        QTest::newRow("Medium over Hard over Easy")
            << QStringList{"EasyButton", "HardButton", "MediumButton"} << QStringList{"Easy", "Hard", "All"}
            << QStringList{"Medium"} << 3;
    }
    void levelTicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, plainShown);
        QFETCH(QStringList, tickedShown);
        QFETCH(int, sounds);
        TenFrameAct* p = openWindow<TenFrameAct>();
        for (const QString& name : clicks)
            CLICK(p->findChild<Image*>(name));
        QCOMPARE(shownLevelPictures(p, "Button"), plainShown);
        QCOMPARE(shownLevelPictures(p, "ButtonSELECT"), tickedShown);
        // Builds a list with the same entry repeated. Comparing the whole log also catches a sound
        // of another kind or one too many.
        QCOMPARE(sound->calls, QStringList(sounds, "play SKILLSELECT.WAV"));
        // no level picture moves
        for (int i = 0; i < 4; ++i) {
            // Image positions are in twips, so 6720 is the same top as in the
            // freshWindowControls() rows.
            QCOMPARE(p->levelButton[i]->left(), p->levelButtonSELECT[i]->left());
            QCOMPARE(p->levelButton[i]->top(), 6720);
            QCOMPARE(p->levelButtonSELECT[i]->top(), 6720);
        }
    }

    // Follows the name box through both buttons: Class Play overwrites "Jo" with "Class" and plays
    // a sound, and erasing empties the box without one. Start must then treat the erased box as
    // having no name.
    void nameButtons()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        p->StudentNameTXT->setText("Jo");
        CLICK(p->ClassPlayButton);
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Class"));
        QCOMPARE(sound->calls, QStringList{"play CLASSSELECT.WAV"});
        CLICK(p->eraseNumButton);
        QCOMPARE(p->StudentNameTXT->text(), QString());
        // Still 1, the sound of Class Play, so erasing added nothing to the log.
        QCOMPARE(sound->calls.size(), 1);
        // With a level ticked, the empty name is the only thing left to hold Start back. The tick
        // plays a sound of its own, hence the clear that follows.
        CLICK(p->levelButton[int(Level::Easy)]);
        sound->calls.clear();
        CLICK(p->STARTButton);
        QVERIFY(findWindow<NoName>());
        QVERIFY(sound->calls.isEmpty());
    }

    // A refused Start must leave everything as it was: the level stays ticked, no questions are
    // drawn, no timer runs and the setup screen remains. Pressing it again while the dialog is
    // open must not add a second dialog.
    void startWithoutANameOpensNoNameOnce()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        CLICK(p->levelButton[int(Level::Medium)]);
        sound->calls.clear();
        CLICK(p->STARTButton);
        CLICK(p->STARTButton);
        QCOMPARE(openCount("NoName"), 1);
        QCOMPARE(shownLevelPictures(p, "ButtonSELECT"), QStringList{"Medium"});
        QCOMPARE(p->Qlist->count(), 0);
        QCOMPARE(p->TotalQLBL->text(), QStringLiteral("0"));
        QVERIFY(p->STARTButton->isVisible());
        QVERIFY(p->EnterNameBack->isVisible());
        QVERIFY(!p->HowmanyBack->isVisible());
        QVERIFY(!p->QuestionTimer->isActive());
        QVERIFY(sound->calls.isEmpty());

        NoName* dialog = findWindow<NoName>();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("No Name Entered"));
        QCOMPARE(dialog->size(), pxSize(7800, 5550));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(std::pair(dialog->ClassPlayButton->left(), dialog->ClassPlayButton->top()), std::pair(480, 2880));
        QCOMPARE(std::pair(dialog->GoBackButton->left(), dialog->GoBackButton->top()), std::pair(480, 4200));
        // Going back closes the dialog alone; the practice window has to survive it.
        CLICK(dialog->GoBackButton);
        QVERIFY(!findWindow<NoName>());
        QVERIFY(findWindow<TenFrameAct>());
    }

    // The name is not trimmed before the check, so three spaces count as a name. They also stay in
    // the box unchanged.
    void blankNamePasses()
    {
        TenFrameAct* p = startTest(Level::Easy, "   ");
        QVERIFY(!findWindow<NoName>());
        QCOMPARE(p->TotalQLBL->text(), QStringLiteral("24"));
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("   "));
    }

    // Line breaks and tabs become a space each, with CR LF counted as one break, and other control
    // characters vanish. The cursor must end behind the inserted text, as counted after this
    // replacement.
    void pastedNameStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        QTest::newRow("line feed") << "" << 0 << "Anna\nLee" << "Anna Lee" << 8;
        QTest::newRow("CR LF is one break") << "" << 0 << "Anna\r\nLee" << "Anna Lee" << 8;
        QTest::newRow("lone CR") << "" << 0 << "Anna\rLee" << "Anna Lee" << 8;
        QTest::newRow("tab") << "" << 0 << "Anna\tLee" << "Anna Lee" << 8;
        QTest::newRow("a line of a class list") << "" << 0 << "Anna Lee\r\n" << "Anna Lee " << 9;
        // Neighbouring breaks are not merged: two line feeds leave two blanks, so the text is 4
        // long.
        QTest::newRow("two breaks, two blanks") << "" << 0 << "A\n\nB" << "A  B" << 4;
        // The length of 8 is given because the NUL would otherwise end the string after the A. The
        // literal is split before the last a, since a hex escape takes in every hex digit that
        // follows and \x1fa would be read as one character.
        QTest::newRow("NUL, Escape and others dropped")
            << "" << 0 << QString::fromLatin1("A\0n\x1bn\x01\x1f" "a", 8) << "Anna" << 4;
        // The paste goes in at position 4, between "Mia " and "Jones". "Rose" and the CR LF become
        // "Rose " with 5 characters, so the cursor ends at 4 + 5 = 9.
        QTest::newRow("into the middle of a name") << "Mia Jones" << 4 << "Rose\r\n" << "Mia Rose Jones" << 9;
    }
    void pastedNameStaysOnOneLine()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        TenFrameAct* p = openWindow<TenFrameAct>();
        QLineEdit* box = p->StudentNameTXT;
        box->setText(before);
        // Has to come after setText(), which moves the cursor to the end.
        box->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        // Confirms that the clipboard kept the control characters, so a wrong result further down
        // comes from the box and not from the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), pasted);

        // Uses the real paste shortcut, so the text takes the same way into the box as a pupil's
        // paste.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(box->text(), kept);
        QCOMPARE(box->cursorPosition(), keptCursor);
    }

    // The dialog's Class Play writes into the practice window's name box but, unlike the button of
    // that window, plays nothing. The dialog also outlives the click, and the rest of the test
    // checks what it does later on.
    void noNameClassPlayNamesTheTestSilently()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        CLICK(p->STARTButton);
        NoName* dialog = findWindow<NoName>();
        CLICK(dialog->ClassPlayButton);
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Class"));
        QVERIFY(sound->calls.isEmpty());
        QVERIFY(findWindow<NoName>());
        // Start is not pressed for the pupil
        QVERIFY(p->STARTButton->isVisible());

        // the pupil types a name after all; the dialog stays open through the test
        p->StudentNameTXT->setText("Ann");
        CLICK(p->levelButton[int(Level::Hard)]);
        CLICK(p->STARTButton);
        // The question count depends on the level: 23 for Hard here, 24 for Easy in
        // blankNamePasses().
        QCOMPARE(p->TotalQLBL->text(), QStringLiteral("23"));
        QCOMPARE(findWindow<NoName>(), dialog);
        // The dialog's button still reaches the name box while a test is running, though the box
        // is hidden by then.
        CLICK(dialog->ClassPlayButton);
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Class"));

        p->close();
        // With the practice window closed there is no name box to fill. The click must neither
        // bring that window back nor close the dialog, so the dialog is the only window left.
        CLICK(dialog->ClassPlayButton);
        QCOMPARE(Windows::all(), QList<Window*>{dialog});
    }

    // Un-ticking has to count as no choice at all, just like never having ticked.
    void startWithoutALevel_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("none ticked") << QStringList{};
        QTest::newRow("ticked and un-ticked") << QStringList{"EasyButton", "EasyButtonSELECT"};
    }
    void startWithoutALevel()
    {
        QFETCH(QStringList, clicks);
        TenFrameAct* p = openWindow<TenFrameAct>();
        // A name is filled in so that the missing level alone stops Start.
        p->StudentNameTXT->setText("Ann");
        for (const QString& name : clicks)
            CLICK(p->findChild<Image*>(name));
        sound->calls.clear();
        CLICK(p->STARTButton);
        // The second press must not stack another message on the first.
        CLICK(p->STARTButton);

        const QList<QMessageBox*> messages = shownLevelMessages(p);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0]->text(), QStringLiteral("Please choose a level: Easy, Medium, Hard or All."));
        // A modal box would block the practice window, and the clicks further down need it to
        // respond.
        QCOMPARE(messages[0]->windowModality(), Qt::NonModal);
        QVERIFY(messages[0]->testAttribute(Qt::WA_DeleteOnClose));
        // nothing of a test begins
        QCOMPARE(p->Qlist->count(), 0);
        QCOMPARE(p->TotalQLBL->text(), QStringLiteral("0"));
        QCOMPARE(p->QuestionLBL->text(), QStringLiteral("?"));
        QVERIFY(p->STARTButton->isVisible());
        QVERIFY(p->EnterNameBack->isVisible());
        QVERIFY(!p->HowmanyBack->isVisible());
        QVERIFY(!p->ButtonBack1->isVisible());
        QVERIFY(!p->TimeBanner->isEnabled());
        for (QTimer* t : {p->QuestionTimer, p->TimeCounter, p->CorrectTimer})
            QVERIFY(!t->isActive());
        QVERIFY(!findWindow<MarkTenFrame>());
        QVERIFY(sound->calls.isEmpty());

        // the practice stays usable behind the message, and a level then starts the test
        Image* shownLevel = *std::find_if(p->levelButton.begin(), p->levelButton.end(),
                                          [](Image* img) { return img->isVisible(); });
        CLICK(shownLevel);
        CLICK(p->STARTButton);
        QCOMPARE(p->TotalQLBL->text(), QStringLiteral("24"));
        // The pointer is still used here, so the box must not have been deleted when the test
        // began.
        messages[0]->accept();
        // Delete-on-close only posts a deferred deletion. It is sent by hand because control does
        // not return to an event loop before the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Searches for any message box, visible or not, to prove that the box is gone rather than
        // hidden.
        QVERIFY(p->findChildren<QMessageBox*>().isEmpty());
    }

    // The fixture supplies one row per level, with the number of questions and the first and last
    // number that may be asked.
    void startBeginsTheTest_data()
    {
        addLevelRows();
    }
    void startBeginsTheTest()
    {
        QFETCH(Level, level);
        QFETCH(int, size);
        QFETCH(int, first);
        QFETCH(int, last);
        TenFrameAct* p = openWindow<TenFrameAct>();
        p->StudentNameTXT->setText("Ann");
        CLICK(p->levelButton[int(level)]);
        sound->calls.clear();
        CLICK(p->STARTButton);

        QCOMPARE(p->TotalQLBL->text(), QString::number(size));
        // One question has already left the list to be asked. Easy, with 24 in total, keeps 23
        // waiting.
        QCOMPARE(p->Qlist->count(), size - 1);
        const QString asked = p->QuestionLBL->text();
        QCOMPARE(p->QuestionLBL2->text(), asked);
        QStringList drawn = items(p->Qlist);
        // The asked number must be gone from the waiting list, otherwise it would come up twice.
        QVERIFY(!drawn.contains(asked));
        drawn << asked;
        // A set drops duplicates, so it reaches the full size only if all the questions differ.
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), size);
        const QStringList range = decimalRange(first, last);
        // Only membership is checked: each number must lie between first and last, while a number
        // of the range may go unasked.
        for (const QString& n : drawn)
            QVERIFY2(range.contains(n), qPrintable(n));
        QCOMPARE(sound->calls, QStringList{"play OPEN.WAV"});

        for (const QString& name : kSetupScreen) {
            auto* w = p->findChild<QWidget*>(name);
            // Hiding and parking are checked separately, as a control could be hidden yet left in
            // place.
            QVERIFY2(!w->isVisible(), qPrintable(name));
            QCOMPARE(twipsLeft(w), PanelParkedLeft);
            QCOMPARE(twipsTop(w), PanelParkedTop);
        }
        // Parking the name box must not lose its text.
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Ann"));
        QVERIFY(!p->STARTButton->isVisible());
        QVERIFY(!p->GiveQuestionButton->isVisible());
        QVERIFY(p->ButtonBack1->isVisible());
        QVERIFY(p->ButtonBack2->isVisible());
        // The backs of the entry buttons appear at once, but Add1 stays hidden while the pupil is
        // still to choose the number of frames.
        QVERIFY(!p->Add1->isVisible());
        QVERIFY(p->HowmanyBack->isVisible());
        QVERIFY(p->QuestionLBL2->isVisible());
        // Comparing names instead of a count makes a failure say which board is showing.
        QCOMPARE(visibleNames(p->findChildren<Image*>(QRegularExpression("^TenFrame"))), QStringList{});
        for (QWidget* w : std::initializer_list<QWidget*>{p->TimeBanner, p->Time, p->NumCorrectBanner,
                                                          p->CorrectCountLBL, p->NuminCorrectBanner, p->IncorrectCountLBL})
            QVERIFY(w->isEnabled());
        // Of the three timers, only this one may run at this point.
        QVERIFY(p->QuestionTimer->isActive());
        QVERIFY(!p->TimeCounter->isActive());
        QVERIFY(!p->CorrectTimer->isActive());
    }

    // The name box is hidden for the whole test; what the pupil types or pastes meanwhile must
    // not end up as the name on the report.
    void keysDuringATestLeaveTheNameAlone_data()
    {
        QTest::addColumn<bool>("framesChosenAgain");
        // The second case matters because choosing the frames again brings the window into another
        // state, in which the hidden box could regain the focus.
        QTest::newRow("after Start") << false;
        QTest::newRow("after Choose Ten Frames") << true;
    }
    void keysDuringATestLeaveTheNameAlone()
    {
        QFETCH(bool, framesChosenAgain);
        TenFrameAct* p = startTest(Level::Easy);
        // Keys sent to the window reach whichever widget has the focus, which needs the window to
        // be active. Without the wait the keys could get lost and the test would pass for the
        // wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(p));
        if (framesChosenAgain) {
            CLICK(p->tile[1]);
            CLICK(p->ChooseTenFramesButton);
        }
        QVERIFY(!p->StudentNameTXT->isVisible());
        // The key goes to the native window, not to the name box, so Qt's own focus handling
        // decides who receives it; a key sent to the box directly would bypass what is tested.
        QTest::keyClick(p->windowHandle(), 'b');
        QGuiApplication::clipboard()->setText(QStringLiteral("Lee"));
        // If the keys did reach the box, "Ann" would become "Annb", then be selected and replaced
        // by "Lee", then shortened to "Le". Any of these steps getting through shows in the final
        // compare.
        QTest::keyClick(p->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(p->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(p->windowHandle(), Qt::Key_Backspace);
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Ann"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc code has to be included after it, as
// below; without that the meta-object functions would be undefined at link time.
QTEST_MAIN(PracticeSetupTest)
#include "PracticeSetupTest.moc"
