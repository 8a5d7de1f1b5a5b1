/*
 * Ends practices with a known number of answers and checks what the report window then shows. A
 * test usually sets up an optional report left open from before, then a practice, changes the
 * practice's widgets where its case needs it, and ends it through EndLVL or ABORTENDLVL; the first
 * copying tests call CopyResultRecords directly instead. The order matters, as the earlier report
 * must exist before the new practice ends for its reuse to be seen. The windows and the clock are
 * shared by the whole process, so init sets the clock and cleanup closes the windows after each
 * test row.
 */
#include "ReportFixture.h"

#include "report/TestEnding.h"

#include <QPointer>
#include <QtTest>

using namespace ReportFixture;

class ReportEndingTest : public QObject
{
    Q_OBJECT

private:
    // A report left open by an earlier early stop after `answers` answers, its lower rows
    // hidden and emptied.
    static MarkTenFrame* reportLeftOpenAfter(int answers)
    {
        practiceAfter(answers, QStringLiteral("Earlier Pupil"))->ABORTENDLVL();
        // Carries out the closed practice's pending deleteLater now, as the test function has not
        // yet gone back to an event loop that would. A practice started next is then not mistaken
        // for the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return findWindow<MarkTenFrame>();
    }

    // Rows 1..filled hold records first..first+filled-1 and are shown; the rest are hidden
    // and empty.
    static void verifyRows(const MarkTenFrame* r, int filled, int firstRecord = 1)
    {
        // All 24 rows are checked, so a row left over from an earlier report is caught too. With
        // filled 24 and firstRecord 7, row 1 must hold record 7 and row 24 record 30. A failed
        // check returns from this helper alone: the calling test is marked failed but runs on.
        for (int row = 1; row <= 24; ++row) {
            const QString where = QStringLiteral("row %1").arg(row);
            if (row <= filled) {
                Record rec = record(firstRecord + row - 1);
                QCOMPARE(rowTexts(r, row), recordTexts(rec));
                QVERIFY2(rowShown(r, row) == RowShown::Yes, qPrintable(where));
            } else {
                QCOMPARE(rowTexts(r, row), QStringList({"", "", "", "", ""}));
                QVERIFY2(rowShown(r, row) == RowShown::No, qPrintable(where));
            }
        }
    }

private Q_SLOTS:
    void init() { fixClock(QDateTime(QDate(2012, 5, 4), QTime(14, 35))); }
    void cleanup()
    {
        closeAll();
        setClockForTesting(nullptr);
    }

    void copyFillsRowsAndClearsTheRest_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("earlier"); // answers of a report left open before, 0 for none
        // With a report of 3 left open, n = 1 must clear rows 2 and 3, which were shown, while n =
        // 7 must fill rows 4 to 7, which were hidden.
        for (int n : {1, 7, 21, 23, 24}) {
            QTest::addRow("%d, fresh report", n) << n << 0;
            QTest::addRow("%d, report of 3 left open", n) << n << 3;
        }
    }
    void copyFillsRowsAndClearsTheRest()
    {
        QFETCH(int, n);
        QFETCH(int, earlier);
        MarkTenFrame* r = earlier ? reportLeftOpenAfter(earlier) : nullptr;
        TenFrameAct* p = practiceAfter(n);
        // CopyResultRecords is given its report and opens none, so a row without an earlier one
        // opens it here.
        if (!r)
            r = openWindow<MarkTenFrame>();

        CopyResultRecords(p->resultLists(), *r, n);

        for (int row = 1; row <= 24; ++row) {
            if (row <= n) {
                // Filling a row does not show it: with n = 7 after a report of 3, rows 4 to 7 get
                // their texts but stay hidden. Rows past n are both emptied and hidden.
                QCOMPARE(rowTexts(r, row), recordTexts(record(row)));
                // the rows it fills keep the visibility they had
                const bool hiddenBefore = earlier && row > earlier;
                QCOMPARE(rowShown(r, row), hiddenBefore ? RowShown::No : RowShown::Yes);
            } else {
                QCOMPARE(rowTexts(r, row), QStringList({"", "", "", "", ""}));
                QCOMPARE(rowShown(r, row), RowShown::No);
            }
        }
        // The copy moves each list's current row along and leaves it on the last record, with no
        // item removed.
        for (QListWidget* list : {p->QuestionList, p->AnswerList, p->CorrectAns, p->CorrectList, p->TimeList}) {
            QCOMPARE(list->count(), n);
            QCOMPARE(list->currentRow(), n - 1);
        }

        // a second run leaves the report as one run does
        QStringList once;
        for (int row = 1; row <= 24; ++row)
            once += rowTexts(r, row);
        // This run starts with every list standing at its last record, so the texts match only if
        // the copy begins again at the first.
        CopyResultRecords(p->resultLists(), *r, n);
        QStringList twice;
        for (int row = 1; row <= 24; ++row)
            twice += rowTexts(r, row);
        QCOMPARE(twice, once);
    }

    void copyReadsNoListPastItsEnd()
    {
        TenFrameAct* p = practiceAfter(3);
        p->TimeList->clear(); // one list shorter than the others
        auto* r = openWindow<MarkTenFrame>();
        // Five records are asked for where four lists hold 3 and one holds none. Row 3 lacks only
        // its time; rows 4 and 5 come out empty but stay shown, being within the count, and row 6
        // is hidden.
        CopyResultRecords(p->resultLists(), *r, 5);
        Record third = record(3);
        QCOMPARE(rowTexts(r, 3), QStringList({"Show: " + third.asked, third.answer, third.correct, third.verdict, ""}));
        QCOMPARE(rowTexts(r, 4), QStringList({"", "", "", "", ""}));
        QCOMPARE(rowTexts(r, 5), QStringList({"", "", "", "", ""}));
        QCOMPARE(rowShown(r, 5), RowShown::Yes);
        QCOMPARE(rowShown(r, 6), RowShown::No);
        // Rows 4 and 5 lie past the list's 3 items, and a QListWidget sent to a row it lacks has
        // no current row, which reads as -1.
        QCOMPARE(p->QuestionList->currentRow(), -1);
    }

    void anAnswerIsAJudgingTooUntilThePoolIsEmpty()
    {
        TenFrameAct* p = practiceAfter(5);
        // One number still to ask is enough to make EndLVL go on with the practice: no report
        // opens and both timers keep running.
        p->Qlist->addItem(QStringLiteral("40"));
        p->EndLVL();
        QVERIFY(!findWindow<MarkTenFrame>());
        QCOMPARE(findWindow<TenFrameAct>(), p);
        QVERIFY(!p->isClosed());
        QVERIFY(p->TimeCounter->isActive());
        QVERIFY(p->CorrectTimer->isActive());
    }

    void endOfTestHandsOverEveryAnswer_data()
    {
        QTest::addColumn<QString>("testSize");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("firstRecord");
        QTest::newRow("24 questions") << "24" << 24 << 0 << 24 << 1;
        QTest::newRow("24 questions, report of 5 left open") << "24" << 24 << 5 << 24 << 1;
        QTest::newRow("Hard") << "23" << 23 << 0 << 23 << 1;
        QTest::newRow("Hard, report of 5 left open") << "23" << 23 << 5 << 23 << 1;
        QTest::newRow("no level chosen") << "0" << 1 << 0 << 1 << 1;
        // numbers answered again after choosing the frames anew during a result pause
        QTest::newRow("25 answers") << "24" << 25 << 0 << 24 << 2;
        // The report has 24 rows and keeps the latest answers: of 30, the first shown is 30 - 24 +
        // 1 = 7.
        QTest::newRow("30 answers, report of 5 left open") << "24" << 30 << 5 << 24 << 7;
    }
    void endOfTestHandsOverEveryAnswer()
    {
        QFETCH(QString, testSize);
        QFETCH(int, answers);
        QFETCH(int, earlier);
        QFETCH(int, filled);
        QFETCH(int, firstRecord);
        MarkTenFrame* earlierReport = earlier ? reportLeftOpenAfter(earlier) : nullptr;
        QPointer<TenFrameAct> p = practiceAfter(answers, QStringLiteral(" Jo Ann"), testSize);
        p->Time->setText(QStringLiteral("312"));

        p->EndLVL();

        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QVERIFY(r);
        if (earlierReport)
            QCOMPARE(r, earlierReport);
        // The name's leading blank is kept, hence the two spaces after the colon.
        QCOMPARE(r->StudentNamELBL->text(), QStringLiteral("Student Name:  Jo Ann"));
        QCOMPARE(r->MyTime->text(), QStringLiteral("312"));
        // The score counts every answer given, even those too old to have a row, while the total
        // is the test's size and not the number of answers.
        QCOMPARE(r->ScoreLBL->text(), QString::number(rightAnswers(answers)));
        QCOMPARE(r->TotalLBL->text(), testSize);
        verifyRows(r, filled, firstRecord);
        QVERIFY(!findWindow<TenFrameAct>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The practice is deleted through deleteLater, so the pointer turns null only once the
        // deferred deletions are sent.
        QVERIFY(p.isNull());
    }

    void earlyStopReportsTheAnswersGiven_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("earlier");
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("7") << 7 << 0;
        QTest::newRow("7, report of 3 left open") << 7 << 3;
        // Rows 15 to 24 were shown by the earlier report and have to be hidden again.
        QTest::newRow("14, report of 24 left open") << 14 << 24;
        QTest::newRow("24") << 24 << 0;
    }
    void earlyStopReportsTheAnswersGiven()
    {
        QFETCH(int, answers);
        QFETCH(int, earlier);
        if (earlier)
            reportLeftOpenAfter(earlier);
        TenFrameAct* p = practiceAfter(answers, QStringLiteral("Class"));
        // Unlike EndLVL, an early stop ends the practice with numbers left, and the total is then
        // the answers given.
        p->Qlist->addItems({"30", "40"}); // numbers still to ask

        p->ABORTENDLVL();

        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QCOMPARE(r->StudentNamELBL->text(), QStringLiteral("Student Name: Class"));
        QCOMPARE(r->TotalLBL->text(), QString::number(answers));
        QCOMPARE(r->ScoreLBL->text(), QString::number(rightAnswers(answers)));
        // Here the filled rows must be shown as well, even rows 4 to 7 after a report of 3, which
        // the copy by itself leaves hidden.
        verifyRows(r, answers);
        QVERIFY(!findWindow<TenFrameAct>());
    }

    void sevenAnswersFiveRightAreFiveOutOfSeven()
    {
        TenFrameAct* p = practiceAfter(7);
        QCOMPARE(p->CorrectCountLBL->text(), QStringLiteral("5"));
        // The 24 set here must not reach the report, whose total is the 7 answers.
        p->TotalQLBL->setText(QStringLiteral("24"));
        p->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QCOMPARE(r->ScoreLBL->text() + " OUT OF " + r->TotalLBL->text(), QStringLiteral("5 OUT OF 7"));
    }

    void verdictsComeFromTheCopiedAnswers()
    {
        TenFrameAct* p = practiceAfter(4);
        // verdicts as the practice judged them, whatever they say
        p->CorrectList->item(0)->setText(QStringLiteral("Incorrect"));
        p->AnswerList->item(1)->setText(QStringLiteral("0"));
        p->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        // Row 1 was answered rightly, so it reads Correct although its list says Incorrect; row 2
        // turns Incorrect because its answer was changed to 0.
        QCOMPARE(r->rowLabel(Column::Correct, 1)->text(), QStringLiteral("Correct"));
        QCOMPARE(r->rowLabel(Column::Ans, 2)->text(), QStringLiteral("0"));
        QCOMPARE(r->rowLabel(Column::Correct, 2)->text(), QStringLiteral("Incorrect"));
        QCOMPARE(r->rowLabel(Column::Correct, 5)->text(), QString());
    }

    // A report left open by an earlier test becomes this test's report: its name, date and
    // time are taken again, so its file is named after the pupil who took this test.
    void reusedReportIsStampedForTheNewTest()
    {
        fixClock(QDateTime(QDate(2012, 5, 4), QTime(9, 5)));
        MarkTenFrame* r = reportLeftOpenAfter(5);
        QCOMPARE(r->StudentNameTXT->text(), QStringLiteral("Earlier Pupil"));

        fixClock(QDateTime(QDate(2012, 5, 7), QTime(13, 40)));
        practiceAfter(24, QStringLiteral("Ben"))->EndLVL();

        QCOMPARE(findWindow<MarkTenFrame>(), r);
        QCOMPARE(r->StudentNameTXT->text(), QStringLiteral("Ben"));
        // 7 May 2012 is a Monday, day 1 to QLocale. The day of the month has no leading zero,
        // while 13:40 becomes 01-40 with one.
        QCOMPARE(r->Date2LBL->text(), QLocale().dayName(1) + " " + QLocale().monthName(5) + " 7 2012");
        QCOMPARE(r->DateLBL->text(), "Date: " + r->Date2LBL->text());
        QCOMPARE(r->TimeLBL2->text(), QStringLiteral("01-40 PM"));
        // These labels hold the values without being displayed; isHidden tells that they were
        // hidden themselves, not merely that their window is.
        QVERIFY(r->StudentNameTXT->isHidden());
        QVERIFY(r->Date2LBL->isHidden());
        QVERIFY(r->TimeLBL2->isHidden());
    }

    void aCountThatIsNoDecimalTextCopiesNothing_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("leading zero") << "07";
        QTest::newRow("leading blank") << " 7";
        QTest::newRow("word") << "seven";
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
    }
    void aCountThatIsNoDecimalTextCopiesNothing()
    {
        QFETCH(QString, count);
        TenFrameAct* p = practiceAfter(7);
        p->NumCompleteTXT->setText(count);
        p->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        // The count goes to the total as the text it is, even where no row is copied for it.
        QCOMPARE(r->TotalLBL->text(), count);
        for (int row = 1; row <= 24; ++row) {
            // The rows keep the texts and visibility a fresh report opens with, as nothing is
            // filled, cleared or hidden; the practice still closes.
            QCOMPARE(r->rowLabel(Column::Q, row)->text(), QStringLiteral("Question%1").arg(row));
            QCOMPARE(rowShown(r, row), RowShown::Yes);
        }
        QVERIFY(!findWindow<TenFrameAct>());
    }
};

QTEST_MAIN(ReportEndingTest)
#include "ReportEndingTest.moc"
