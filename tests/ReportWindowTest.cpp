/*
 * Opens the results report and the save confirmation as real windows and compares their texts,
 * positions, drawn lines, marking and closing with fixed expected values. The windows come from
 * the fixture's openWindow and findWindow, except that the first test reaches the report through a
 * practice window. The tests share the clock, the default locale and the open windows, so each
 * test sets what it needs before a window opens, and cleanup undoes it afterwards.
 */
#include "ReportFixture.h"

#include "assets/Twips.h"
#include "report/SaveComplete.h"

#include <QtTest>

using namespace ReportFixture;

// Qt Test runs the private slots as tests. A slot ending in _data feeds the slot of the same name,
// which then runs once per row, with init and cleanup around each row.
class ReportWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixClock(QDateTime(QDate(2012, 5, 4), QTime(14, 35))); }
    // Runs after a failed test too, so a window, clock or locale left by one test cannot reach the
    // next. Without the locale reset, the Polish row would leave its day and month names to later
    // tests.
    void cleanup()
    {
        closeAll();
        setClockForTesting(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void unfilledReportShowsTheDesign()
    {
        // Set before any window opens, because the expected date contains English day and month
        // names.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        TenFrameAct* practice = openWindow<TenFrameAct>();
        practice->StudentNameTXT->setText(QStringLiteral("  Mia Rose "));
        // a draw on the empty pool opens the report for the practice's pupil
        practice->GetQuestion();
        // The lookup can come back null, and the check below it ends the test before the pointer
        // is used.
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), QStringLiteral("Here Are Your Results"));
        QCOMPARE(r->size(), QSize(840, 657));

        // Only the date is filled in here. The other labels still hold their design texts, such as
        // a score of 0 out of 23, and the pupil's name appears in a hidden copy, not in this
        // header.
        const QList<QPair<QLabel*, QString>> header{
            {r->StudentNamELBL, "Student Name:"}, {r->DateLBL, "Date: Friday May 4 2012"},
            {r->TimeLBL, "Time To Complete:"},   {r->MyTime, "Seconds"},
            {r->Label1, "Seconds"},              {r->NumberCorrect, "Number Correct:"},
            {r->ScoreLBL, "0"},                  {r->Label3, "OUT OF"},
            {r->TotalLBL, "23"},                 {r->Label4, "Question Asked:"},
            {r->YourAns, "Your Answer:"},        {r->Label5, "Correct Answer:"},
            {r->Label6, "Correct Or Incorrect:"}, {r->Label2, "Time To Answer:"},
        };
        for (const auto& [label, text] : header)
            QCOMPARE(label->text(), text);

        for (int row = 1; row <= 24; ++row) {
            const QString q = QStringLiteral("Question%1").arg(row);
            // Row 24 has its own placeholder: its cells read Question24, Question23, 0, Incorrect,
            // 0, while row 7 reads Question7 twice.
            const QString ans = row == 24 ? QStringLiteral("Question23") : q;
            QCOMPARE(rowTexts(r, row), QStringList({q, ans, "0", "Incorrect", "0"}));
            QCOMPARE(rowShown(r, row), RowShown::Yes);
        }

        // the hidden copies that name the results file
        QCOMPARE(r->StudentNameTXT->text(), QStringLiteral("  Mia Rose "));
        QCOMPARE(r->Date2LBL->text(), QStringLiteral("Friday May 4 2012"));
        QCOMPARE(r->TimeLBL2->text(), QStringLiteral("02-35 PM"));
        // The casts give the braced list a single element type, which the loop needs in order to
        // deduce it. isHidden asks about the widget's own state, whereas isVisible below also
        // requires the window to be shown.
        for (QWidget* hidden : {static_cast<QWidget*>(r->StudentNameTXT),
                                static_cast<QWidget*>(r->Date2LBL), static_cast<QWidget*>(r->TimeLBL2)})
            QVERIFY(hidden->isHidden());
        for (Image* button : {r->SaveResults, r->PrintResults, r->ExitButton})
            QVERIFY(button->isVisible());
    }

    // Values are in twips, 15 to a pixel at 96 dpi. The rows sample cells that leave the regular
    // pattern: Cans2 starts 240 further left than Cans3 and is 480 wider, so both share a centre,
    // and in row 23 the tops are 9160, 9165 and 9120. Computing positions from a fixed row pitch
    // would break these.
    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("name") << "StudentNamELBL" << 120 << 120 << 5055 << 255;
        QTest::newRow("out of") << "TotalLBL" << 9840 << 480 << 495 << 255;
        QTest::newRow("seconds") << "MyTime" << 8160 << 120 << 855 << 255;
        QTest::newRow("heading left") << "Label4" << 120 << 840 << 1935 << 375;
        QTest::newRow("heading") << "Label5" << 4125 << 840 << 1935 << 375;
        QTest::newRow("Q1") << "Q1" << 120 << 1275 << 1575 << 255;
        QTest::newRow("Ans24") << "Ans24" << 2280 << 9530 << 1575 << 255;
        QTest::newRow("Cans2 wide") << "Cans2" << 4080 << 1590 << 2055 << 255;
        QTest::newRow("Cans3") << "Cans3" << 4320 << 1950 << 1575 << 255;
        QTest::newRow("Cans15 lower") << "Cans15" << 4320 << 6285 << 1575 << 255;
        QTest::newRow("Cans23 lower") << "Cans23" << 4320 << 9165 << 1575 << 255;
        QTest::newRow("Correct3 wide") << "Correct3" << 6240 << 1950 << 2175 << 255;
        QTest::newRow("Correct4") << "Correct4" << 6600 << 2300 << 1575 << 255;
        QTest::newRow("Time2 wide") << "Time2" << 8520 << 1590 << 2055 << 255;
        QTest::newRow("Time3") << "Time3" << 8760 << 1950 << 1575 << 255;
        QTest::newRow("Time23 higher") << "Time23" << 8760 << 9120 << 1575 << 255;
        QTest::newRow("Q23") << "Q23" << 120 << 9160 << 1575 << 255;
        QTest::newRow("Print") << "PrintResults" << 10680 << 1560 << 1890 << 1320;
        QTest::newRow("Exit") << "ExitButton" << 10680 << 8040 << 1890 << 1320;
        QTest::newRow("time copy") << "TimeLBL2" << 10680 << 3840 << 1455 << 255;
    }
    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        auto* r = openWindow<MarkTenFrame>();
        // Found by object name, so renaming a control makes this null and the next check reports
        // the name that was missing.
        auto* w = r->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        // Positions must come back in exact twips. A top of 9530 is no whole number of pixels
        // (9530 / 15 = 635.33), so a value rebuilt from pixel geometry would give 9525 or 9540.
        // Sizes are compared in pixels, after conversion.
        QCOMPARE(twipsLeft(w), left);
        QCOMPARE(twipsTop(w), top);
        QCOMPARE(w->size(), pxSize(width, height));
    }

    void rowLabelsAreNamedAfterTheirRow()
    {
        auto* r = openWindow<MarkTenFrame>();
        // The order must match the values of Column, since c is cast straight to it: c = 2 and row
        // 7 must give the label named Cans7.
        const QStringList names{"Q", "Ans", "Cans", "Correct", "Time"};
        for (int row = 1; row <= 24; ++row)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(r->rowLabel(Column(c), row),
                         r->findChild<QLabel*>(names[c] + QString::number(row)));
    }

    // The grid stands whatever rows are shown: single lines between stripes, the right edge
    // just inside the column of buttons, column lines from the heading band down.
    void gridIsDrawnInTheWindowTextColour()
    {
        auto* r = openWindow<MarkTenFrame>();
        for (int row = 1; row <= 24; ++row)
            for (Column c : ReportLayout::AllColumns)
                r->rowLabel(c, row)->hide();
        // The samples below are image pixels, so they match window coordinates only at a device
        // pixel ratio of 1. Ink is compared exactly, and a blended or antialiased line would not
        // count.
        const QImage shot = r->grab().toImage();
        const QRgb ink = r->palette().color(QPalette::WindowText).rgb();
        auto inked = [&](int x, int y) { return shot.pixel(x, y) == ink; };
        // With rows 24 pixels high, 24 of them run from 80 to 80 + 24 * 24 = 656, the last pixel
        // line of a window 657 high. The samples take the header box, the heading band and the
        // edges of the first and last rows, near both ends of each line.
        for (int y : {0, 48, 80, 104, 632, 656})
            QVERIFY2(inked(3, y) && inked(700, y), qPrintable(QString::number(y)));
        // 1 and 47 lie right beside the lines at 0 and 48, which proves those are one pixel thick;
        // 92 and 644 are the middles of the first and last rows.
        for (int y : {1, 47, 92, 644})
            QVERIFY2(!inked(3, y), qPrintable(QString::number(y)));
        // Height 300 falls inside a row and 60 inside the heading band, away from horizontal
        // lines, so ink found there belongs to a column line.
        for (int x : {0, 144, 272, 408, 568, 704})
            QVERIFY2(inked(x, 300) && inked(x, 60), qPrintable(QString::number(x)));
        QVERIFY(!inked(705, 300));
        QVERIFY(!inked(144, 20)); // the header box is not divided
    }

    void dateAndTimeAsTheReportWritesThem_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("afternoon") << english << QDateTime(QDate(2012, 5, 4), QTime(14, 35))
                                   << "Friday May 4 2012" << "02-35 PM";
        // On the twelve-hour clock hour 0 is written as 12 AM, and hour 12 stays 12 but turns to
        // PM, as the noon row shows.
        QTest::newRow("midnight") << english << QDateTime(QDate(2012, 1, 2), QTime(0, 5))
                                  << "Monday January 2 2012" << "12-05 AM";
        QTest::newRow("noon") << english << QDateTime(QDate(2012, 1, 2), QTime(12, 30))
                              << "Monday January 2 2012" << "12-30 PM";
        // The 59 seconds are dropped, not rounded up: 13:07:59 gives 01-07.
        QTest::newRow("13:07") << english << QDateTime(QDate(2024, 9, 2), QTime(13, 7, 59))
                               << "Monday September 2 2024" << "01-07 PM";
        QTest::newRow("before noon") << english << QDateTime(QDate(2024, 12, 31), QTime(11, 59))
                                     << "Tuesday December 31 2024" << "11-59 AM";
        QTest::newRow("last minute") << english << QDateTime(QDate(2024, 12, 31), QTime(23, 59))
                                     << "Tuesday December 31 2024" << "11-59 PM";
        // names in the user's language, AM and PM as they are
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QDateTime(QDate(2012, 3, 2), QTime(18, 0))
                                << "Freitag März 2 2012" << "06-00 PM";
        // the month as a date names it, not as a calendar heading would
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland)
                                << QDateTime(QDate(2012, 1, 2), QTime(9, 0))
                                << "poniedziałek stycznia 2 2012" << "09-00 AM";
    }
    void dateAndTimeAsTheReportWritesThem()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, at);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Locale and clock must both be set before the window opens, because the texts are read
        // straight afterwards with no call to refresh them. This clock replaces the one from init.
        QLocale::setDefault(locale);
        fixClock(at);
        auto* r = openWindow<MarkTenFrame>();
        QCOMPARE(r->DateLBL->text(), QStringLiteral("Date: ") + date);
        QCOMPARE(r->Date2LBL->text(), date);
        QCOMPARE(r->TimeLBL2->text(), time);
    }

    // The copied column is the verdict already standing in the row before marking, and verdict is
    // what must stand there afterwards. Answers are compared as exact text: no trimming, no case
    // folding, no reading as numbers, so 7 against 07 is Incorrect.
    void markingJudgesEachRowByItsOwnText_data()
    {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("ans");
        QTest::addColumn<QString>("cans");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("equal") << "Show: 45" << "45" << "45" << "Correct" << "Correct";
        QTest::newRow("different") << "Show: 45" << "44" << "45" << "Incorrect" << "Incorrect";
        QTest::newRow("leading zero") << "Show: 7" << "7" << "07" << "Correct" << "Incorrect";
        QTest::newRow("trailing blank") << "Show: 7" << "7 " << "7" << "Correct" << "Incorrect";
        QTest::newRow("letter case") << "Show: x" << "Ten" << "ten" << "Correct" << "Incorrect";
        // Two empty answers are equal, so a row that has a question is marked Correct even when
        // nothing was answered.
        QTest::newRow("both empty") << "Show: 30" << "" << "" << "Incorrect" << "Correct";
        QTest::newRow("copied wrong over equal") << "Show: 30" << "30" << "30" << "Incorrect"
                                                 << "Correct";
        // An empty question clears the verdict whatever the answers say. A single blank, as in the
        // last row, already counts as a question and is judged.
        QTest::newRow("no question") << "" << "30" << "30" << "Correct" << "";
        QTest::newRow("no question, different") << "" << "1" << "2" << "Incorrect" << "";
        QTest::newRow("blank question") << " " << "1" << "2" << "" << "Incorrect";
    }
    void markingJudgesEachRowByItsOwnText()
    {
        QFETCH(QString, q);
        QFETCH(QString, ans);
        QFETCH(QString, cans);
        QFETCH(QString, copied);
        QFETCH(QString, verdict);
        auto* r = openWindow<MarkTenFrame>();
        // First, middle and last row, so a marking loop that stops short at either end is caught.
        for (int row : {1, 12, 24}) {
            r->rowLabel(Column::Q, row)->setText(q);
            r->rowLabel(Column::Ans, row)->setText(ans);
            r->rowLabel(Column::Cans, row)->setText(cans);
            r->rowLabel(Column::Correct, row)->setText(copied);
        }
        // a hidden row is marked all the same, and stays hidden
        for (Column c : ReportLayout::AllColumns)
            r->rowLabel(c, 12)->hide();
        r->SeeCorrect();
        for (int row : {1, 12, 24})
            QCOMPARE(r->rowLabel(Column::Correct, row)->text(), verdict);
        QCOMPARE(rowShown(r, 12), RowShown::No);
        // the other rows keep their placeholders' verdict, and a second marking changes nothing
        QCOMPARE(r->rowLabel(Column::Correct, 2)->text(), QStringLiteral("Incorrect"));
        // Row 1 holds this case's texts and row 2 the placeholders, so the second marking is
        // checked on both.
        const QStringList before = rowTexts(r, 1) + rowTexts(r, 2);
        r->SeeCorrect();
        QCOMPARE(rowTexts(r, 1) + rowTexts(r, 2), before);
    }

    void exitClosesOnlyTheReport()
    {
        auto* r = openWindow<MarkTenFrame>();
        openWindow<SaveComplete>();
        CLICK(r->ExitButton);
        // The report is looked up afresh after the click instead of being reached through r, which
        // may no longer point to a live window.
        QVERIFY(!findWindow<MarkTenFrame>());
        QVERIFY(findWindow<SaveComplete>());
    }

    void confirmationWindowAndItsOk()
    {
        auto* r = openWindow<MarkTenFrame>();
        auto* done = openWindow<SaveComplete>();
        QCOMPARE(done->windowTitle(), QStringLiteral("Results Saved"));
        QCOMPARE(done->size(), pxSize(7710, 5745));
        QVERIFY(!done->windowIcon().isNull());
        // left and top answer in twips, here 176 and 304 pixels, while size on the same button is
        // in pixels.
        QCOMPARE(done->OkButton->left(), 2640);
        QCOMPARE(done->OkButton->top(), 4560);
        QCOMPARE(done->OkButton->size(), QSize(155, 60));
        // Opening the confirmation again must return the window already open, not a second one;
        // otherwise one would remain after OK.
        QCOMPARE(openWindow<SaveComplete>(), done);
        CLICK(done->OkButton);
        QVERIFY(!findWindow<SaveComplete>());
        QCOMPARE(findWindow<MarkTenFrame>(), r);
    }
};

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
