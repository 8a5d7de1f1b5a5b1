/*
 * Drives the practice window as a pupil would and reads back which board is up, where the counters
 * stand and what the answer box holds. A test chooses a board through chooseBoard, or opens its
 * own test with startTest, then writes AnsTXT directly or presses the entry buttons. Functions
 * ending in _data supply rows for the test of the same name. Windows are closed and the fake sound
 * renewed between rows, so no row depends on the one before.
 */
#include "PracticeFixture.h"

using namespace practice;
using Entry = TenFrameAct::Entry;

namespace {

// Lets a data row name a button before a window exists: the row holds the Entry, and the button is
// looked up once the window is open. A value outside the four cases gives nullptr.
Image* entryButton(TenFrameAct* p, Entry entry)
{
    switch (entry) {
    case Entry::Add1: return p->Add1;
    case Entry::Add10: return p->Add10;
    case Entry::Minus1: return p->Minus1;
    case Entry::Minus10: return p->Minus10;
    }
    return nullptr;
}

// Boards are numbered from 1. Listing every visible one makes a comparison with a single name fail
// when an old board was left up as well.
QStringList shownBoards(const TenFrameAct* p)
{
    QStringList names;
    for (int n = 1; n <= 8; ++n)
        if (p->TenFrame[n]->isVisible())
            names << p->TenFrame[n]->objectName();
    return names;
}

// Opens a test and chooses a board for its first number, as the pupil does.
TenFrameAct* chooseBoard(int frames)
{
    TenFrameAct* p = startTest(Level::Medium);
    // tile counts from 0 while frames counts from 1, so eight frames is tile[7]. The click also
    // empties the board and writes 0 in AnsTXT, so callers set their own number after it.
    click(p->tile[frames - 1]);
    return p;
}

} // namespace

class PracticeBoardTest : public PracticeTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // No row ends on the board it starts from. 4 after 6 and 7 after 8 stay within one counter
    // set, so leftovers must be parked again: going from six frames to four, counters 40 to 59 of
    // set 2 lose their places. The other rows also change the set.
    void tileSetsUpItsBoard_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("before"); // the board chosen before Choose My Ten Frames
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("boardTop");
        QTest::addColumn<int>("set");
        // The first two board names are crossed against the frame count: one frame shows TenFrame2
        // and two frames show TenFrame1. From three frames on, name and count agree.
        QTest::newRow("1 after 8") << 1 << 8 << "TenFrame2" << 120 << 1;
        QTest::newRow("2 after 3") << 2 << 3 << "TenFrame1" << 0 << 1;
        QTest::newRow("3 after 2") << 3 << 2 << "TenFrame3" << 0 << 2;
        QTest::newRow("4 after 6") << 4 << 6 << "TenFrame4" << -120 << 2;
        QTest::newRow("5 after 1") << 5 << 1 << "TenFrame5" << 0 << 2;
        QTest::newRow("6 after 7") << 6 << 7 << "TenFrame6" << 0 << 2;
        QTest::newRow("7 after 8") << 7 << 8 << "TenFrame7" << 0 << 3;
        QTest::newRow("8 after 4") << 8 << 4 << "TenFrame8" << 0 << 3;
    }
    void tileSetsUpItsBoard()
    {
        QFETCH(int, frames);
        QFETCH(int, before);
        QFETCH(QString, board);
        QFETCH(int, boardTop);
        QFETCH(int, set);
        TenFrameAct* p = chooseBoard(before);
        p->AnsTXT->setText(QString::number(10 * before));
        p->ShowBuiltNumber();
        CLICK(p->ChooseTenFramesButton);
        const QString asked = p->QuestionLBL2->text();
        p->AnsTXT->setText("7"); // a tile starts from nothing, whatever the box holds
        CLICK(p->tile[frames - 1]);

        QCOMPARE(shownBoards(p), QStringList{board});
        auto* picture = p->findChild<Image*>(board);
        QCOMPARE(picture->left(), 0);
        QCOMPARE(picture->top(), boardTop);
        QCOMPARE(p->visibleFrames(), frames);

        // the board's members stand at their places, hidden; every other counter is parked
        const QList<Image*>& members = p->counterSet(set);
        for (Image* counter : allCounters(p)) {
            QVERIFY2(!counter->isVisible(), qPrintable(counter->objectName()));
            const auto i = members.indexOf(counter);
            const bool placed = i >= 0 && i < 10 * frames;
            const CounterPlace expected = placed ? counterPlace(boardWithFrames(frames), int(i))
                                                 : CounterPlace{ParkedLeft, ParkedTop};
            QCOMPARE(counter->left(), expected.left);
            QCOMPARE(counter->top(), expected.top);
        }

        for (Image* button : {p->Add1, p->Add10, p->Minus1, p->Minus10, p->ChooseTenFramesButton, p->GiveQuestionButton})
            QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        QVERIFY(p->ButtonBack1->isVisible());
        QVERIFY(p->ButtonBack2->isVisible());
        QVERIFY(!p->STARTButton->isVisible());
        // The first and last tile stand for all eight. A plain QWidget has no left() or top(), so
        // this mixed list is read through twipsLeft and twipsTop.
        for (QWidget* w : std::initializer_list<QWidget*>{p->HowmanyBack, p->QuestionLBL2, p->tile[0], p->tile[7]}) {
            QVERIFY(!w->isVisible());
            QCOMPARE(twipsLeft(w), PanelParkedLeft);
            QCOMPARE(twipsTop(w), PanelParkedTop);
        }
        QCOMPARE(p->QuestionLBL2->text(), asked);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        QVERIFY(p->TimeCounter->isActive());
        QVERIFY(sound->calls.endsWith("play OPEN.WAV"));
    }

    // Places read off the boards, checked here apart from the layout table the program uses.
    void counterPlaces_data()
    {
        // In a counter's number the tens digit plus one is the frame and the units digit the cell,
        // 0 to 4 in the upper row and 5 to 9 in the lower. Counter2_32 is thus frame 4, column 3.
        // The digit before the underscore is the counter set.
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("1: first") << 1 << "Counter1_0" << 1810 << 2640;
        QTest::newRow("1: lower row") << 1 << "Counter1_5" << 1810 << 4050;
        QTest::newRow("1: last") << 1 << "Counter1_9" << 8210 << 4050;
        QTest::newRow("2: frame 2") << 2 << "Counter1_10" << 1730 << 4320;
        QTest::newRow("2: last") << 2 << "Counter1_19" << 8160 << 5760;
        QTest::newRow("3: frame 2 higher") << 3 << "Counter2_10" << 6220 << 1105;
        QTest::newRow("3: frame 3 centred") << 3 << "Counter2_20" << 3360 << 4080;
        QTest::newRow("3: last") << 3 << "Counter2_29" << 7140 << 6100;
        QTest::newRow("4: frame 2 column 3") << 4 << "Counter2_12" << 7960 << 1060;
        QTest::newRow("4: frame 4 column 3") << 4 << "Counter2_32" << 7950 << 4135;
        QTest::newRow("4: last") << 4 << "Counter2_39" << 9850 << 6045;
        QTest::newRow("5: frame 5") << 5 << "Counter2_40" << 3540 << 5010;
        QTest::newRow("5: last") << 5 << "Counter2_49" << 7080 << 6020;
        QTest::newRow("6: frame 5") << 6 << "Counter2_40" << 810 << 4940;
        QTest::newRow("6: frame 6") << 6 << "Counter2_50" << 6270 << 4920;
        QTest::newRow("6: last") << 6 << "Counter2_59" << 9815 << 5940;
        QTest::newRow("7: frame 7 at the left") << 7 << "Counter3_60" << 1000 << 5530;
        QTest::newRow("7: last") << 7 << "Counter3_69" << 4000 << 6210;
        QTest::newRow("8: frame 8") << 8 << "Counter3_70" << 6750 << 5530;
        QTest::newRow("8: last") << 8 << "Counter3_79" << 9750 << 6210;
    }
    void counterPlaces()
    {
        QFETCH(int, frames);
        QFETCH(QString, counter);
        QFETCH(int, left);
        QFETCH(int, top);
        // Nothing is built here: the tile alone puts the counters at their places while they are
        // still hidden, and findChild finds hidden children too.
        TenFrameAct* p = chooseBoard(frames);
        auto* c = p->findChild<Image*>(counter);
        QCOMPARE(c->left(), left);
        QCOMPARE(c->top(), top);
    }

    void entryBounds_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // equal to from: the press is refused
        // c is the capacity. Add 1 acts up to c, but Add 10 acts only when its result is at most c
        // - 2: on three frames 18 goes to 28, while 19 is refused although 29 would fit.
        for (int f = 1; f <= 8; ++f) {
            const int c = 10 * f;
            QTest::addRow("%d frames: Add 1 up to the capacity", f) << f << Entry::Add1 << c - 1 << c;
            QTest::addRow("%d frames: Add 1 at the capacity", f) << f << Entry::Add1 << c << c;
            if (c >= 12)
                QTest::addRow("%d frames: Add 10 at C-12", f) << f << Entry::Add10 << c - 12 << c - 2;
            if (c >= 11)
                QTest::addRow("%d frames: Add 10 at C-11", f) << f << Entry::Add10 << c - 11 << c - 11;
            QTest::addRow("%d frames: Take Away 10 from full", f) << f << Entry::Minus10 << c << c - 10;
        }
        QTest::newRow("1 frame: Add 10 at 0 never acts") << 1 << Entry::Add10 << 0 << 0;
        QTest::newRow("2 frames: Add 10 at 0") << 2 << Entry::Add10 << 0 << 10;
        QTest::newRow("2 frames: Add 10 at 8") << 2 << Entry::Add10 << 8 << 18;
        QTest::newRow("2 frames: Add 10 at 9") << 2 << Entry::Add10 << 9 << 9;
        // Refused although 20 would just fill the board: from 10 on two frames the last ten go in
        // one at a time.
        QTest::newRow("2 frames: Add 10 at 10") << 2 << Entry::Add10 << 10 << 10;
        QTest::newRow("8 frames: Add 10 at 68") << 8 << Entry::Add10 << 68 << 78;
        QTest::newRow("8 frames: Add 10 at 69") << 8 << Entry::Add10 << 69 << 69;
        QTest::newRow("Add 1 at 9 writes 10") << 3 << Entry::Add1 << 9 << 10;
        QTest::newRow("Take Away 1 at 0") << 4 << Entry::Minus1 << 0 << 0;
        QTest::newRow("Take Away 1 at 1") << 1 << Entry::Minus1 << 1 << 0;
        QTest::newRow("Take Away 1 at 10 writes 9") << 2 << Entry::Minus1 << 10 << 9;
        QTest::newRow("Take Away 10 at 25") << 3 << Entry::Minus10 << 25 << 15;
        QTest::newRow("Take Away 10 at 10") << 5 << Entry::Minus10 << 10 << 0;
        // Below ten, Take Away 10 stops at 0 and still changes the number; it is refused at 0,
        // where nothing is left to take.
        QTest::newRow("Take Away 10 at 1") << 6 << Entry::Minus10 << 1 << 0;
        QTest::newRow("Take Away 10 at 9") << 7 << Entry::Minus10 << 9 << 0;
        QTest::newRow("Take Away 10 at 0") << 8 << Entry::Minus10 << 0 << 0;
    }
    void entryBounds()
    {
        QFETCH(int, frames);
        QFETCH(Entry, entry);
        QFETCH(int, from);
        QFETCH(int, to);
        TenFrameAct* p = chooseBoard(frames);
        // Writing the box directly does not redraw the board, so it stays empty until a press
        // acts. That is how a refused press shows: with 20 on two frames, Add 1 leaves 20 in the
        // box and no counter visible.
        p->AnsTXT->setText(QString::number(from));
        sound->calls.clear();
        CLICK(entryButton(p, entry));

        QCOMPARE(p->AnsTXT->text(), QString::number(to));
        // A step redraws the board; a refused press leaves it as it was (empty here).
        const bool acted = to != from;
        const int set = boardWithFrames(frames).counterSet;
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(set, acted ? to : 0));
        // Add 1 is the one entry with a sound, and a refused Add 1 is silent as well.
        QCOMPARE(sound->calls, entry == Entry::Add1 && acted ? QStringList{"play ADD1.WAV"} : QStringList{});
    }

    void buildingUpAndDownShowsTheFirstCounters()
    {
        TenFrameAct* p = chooseBoard(6);
        // 25 takes two presses of Add 10 and five of Add 1. With the single Add 1 further down,
        // that makes the six ADD1.WAV counted at the end.
        QVERIFY(buildWithButtons(p, 25));
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(2, 25));
        CLICK(p->Minus1);
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(2, 24));
        CLICK(p->Add1);
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(2, 25));
        CLICK(p->Minus10);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("15"));
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(2, 15));
        QCOMPARE(sound->calls.count("play ADD1.WAV"), 6);
    }

    void builtNumberDisplay_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shown");
        QTest::newRow("13 on two frames") << 2 << "13" << 13;
        QTest::newRow("7 on one frame") << 1 << "7" << 7;
        QTest::newRow("1 on one frame") << 1 << "1" << 1;
        QTest::newRow("23 on six frames") << 6 << "23" << 23;
        QTest::newRow("35 on five frames") << 5 << "35" << 35;
        for (int f = 1; f <= 8; ++f) {
            QTest::addRow("full %d", f) << f << QString::number(10 * f) << 10 * f;
            QTest::addRow("above %d", f) << f << QString::number(10 * f + 1) << 0;
        }
        QTest::newRow("15 on one frame") << 1 << "15" << 0;
        QTest::newRow("80 on seven frames") << 7 << "80" << 0;
        QTest::newRow("0") << 3 << "0" << 0;
        // A number counts only in the form the buttons write it. Blanks, a leading zero, a sign or
        // a decimal point leave the board empty even where the value, such as 5, would fit.
        QTest::newRow("leading blank") << 2 << " 5" << 0;
        QTest::newRow("trailing blank") << 2 << "5 " << 0;
        QTest::newRow("leading zero") << 2 << "05" << 0;
        QTest::newRow("plus sign") << 2 << "+5" << 0;
        QTest::newRow("negative") << 2 << "-1" << 0;
        QTest::newRow("empty") << 4 << "" << 0;
        QTest::newRow("decimal point") << 4 << "5.0" << 0;
        // Unicode classes this character and the one in the next row as decimal digits, so a check
        // by QChar::isDigit would let them through. These two rows hold the display to 0 to 9.
        QTest::newRow("wide digit") << 4 << QString::fromUtf8("\uFF15") << 0;
        QTest::newRow("Arabic-Indic digit") << 4 << QString::fromUtf8("\u0665") << 0;
        QTest::newRow("hex") << 8 << "0x10" << 0;
        QTest::newRow("huge") << 8 << "99999999999" << 0;
    }
    void builtNumberDisplay()
    {
        QFETCH(int, frames);
        QFETCH(QString, text);
        QFETCH(int, shown);
        TenFrameAct* p = chooseBoard(frames);
        // a full board first, so that the display must hide as well as show
        p->AnsTXT->setText(QString::number(10 * frames));
        p->ShowBuiltNumber();
        p->AnsTXT->setText(text);
        p->ShowBuiltNumber();

        const int set = boardWithFrames(frames).counterSet;
        QCOMPARE(visibleNames(allCounters(p)), firstCounterNames(set, shown));
        QCOMPARE(p->AnsTXT->text(), text);
        // nothing moves
        for (int i = 0; i < 10 * frames; ++i) {
            const CounterPlace place = counterPlace(boardWithFrames(frames), i);
            QCOMPARE(p->counterSet(set)[i]->left(), place.left);
            QCOMPARE(p->counterSet(set)[i]->top(), place.top);
        }
    }

    void chooseMyTenFramesAsksTheSameNumberAgain()
    {
        TenFrameAct* p = startTest(Level::Easy, "Bo");
        // Two seconds on the panel and one on the board give the 3 for the question and the 1 for
        // the test that are checked below.
        tickSeconds(p, 2);
        CLICK(p->tile[2]);
        tickSeconds(p, 1);
        QVERIFY(buildWithButtons(p, 12));
        const QString asked = p->QuestionLBL->text();
        // Together with the asked number, the unchanged pool shows that going back to the panel
        // draws nothing: a draw would take a number out and reorder the rest.
        const QStringList pool = items(p->Qlist);
        sound->calls.clear();
        CLICK(p->ChooseTenFramesButton);

        QCOMPARE(shownBoards(p), QStringList{});
        QCOMPARE(visibleNames(allCounters(p)), QStringList{});
        for (Image* button : {p->Add1, p->Add10, p->Minus1, p->Minus10, p->ChooseTenFramesButton,
                              p->GiveQuestionButton, p->STARTButton, p->EnterNameBack, p->RightArrow})
            QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!p->levelButton[i]->isVisible());
            QVERIFY(!p->levelButtonSELECT[i]->isVisible());
        }
        QVERIFY(!p->StudentNameTXT->isVisible());
        QVERIFY(p->ButtonBack1->isVisible());
        QVERIFY(p->ButtonBack2->isVisible());
        QVERIFY(p->HowmanyBack->isVisible());
        QCOMPARE(p->tile[4]->left(), 7800);
        QCOMPARE(p->tile[4]->top(), 3960);
        QCOMPARE(p->QuestionLBL2->text(), asked);
        QCOMPARE(p->QuestionLBL->text(), asked);
        QCOMPARE(items(p->Qlist), pool);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        QCOMPARE(p->StudentNameTXT->text(), QStringLiteral("Bo"));
        QVERIFY(p->Time->isEnabled());
        QVERIFY(p->QuestionTimer->isActive());
        QVERIFY(!p->TimeCounter->isActive());
        QVERIFY(!p->CorrectTimer->isActive());
        QVERIFY(sound->calls.isEmpty());

        // the question's seconds go on, the test's time stands still until the next tile
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("3"));
        QCOMPARE(p->Time->text(), QStringLiteral("1"));
        tickSeconds(p, 2);
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("5"));
        QCOMPARE(p->Time->text(), QStringLiteral("1"));
        CLICK(p->tile[1]);
        QCOMPARE(visibleNames(allCounters(p)), QStringList{});
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        tickSeconds(p, 1);
        // The test's time goes on from 1 and does not start again at 0.
        QCOMPARE(p->Time->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(PracticeBoardTest)
#include "PracticeBoardTest.moc"
