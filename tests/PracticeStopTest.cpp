/*
 * Presses StopActButton at various stages of a TenFrameAct practice and checks which windows are
 * left open, what they show and which sounds played. Before any judged answer the button leads
 * straight to Main. After one it opens AreYouSureTenFrame, whose Yes opens SeeMarkTenFrame, whose
 * Yes opens MarkTenFrame with the answers so far. The tests compare the complete list of open
 * windows, so a stray window fails them as surely as a missing one.
 */
#include "PracticeFixture.h"

#include "menu/Main.h"
#include "practice/AreYouSureTenFrame.h"
#include "practice/SeeMarkTenFrame.h"
#include "report/MarkTenFrame.h"

using namespace practice;

namespace {

QStringList openWindowNames()
{
    QStringList names;
    for (Window* w : Windows::all())
        names << w->Name();
    // Sorting frees the tests from the order of Windows::all(), so expected lists must be
    // alphabetical. Duplicates stay in, and a dialog opened twice shows up as a repeated name.
    names.sort();
    return names;
}

// A test with one judged answer, its result pause running.
TenFrameAct* answeredOnce()
{
    TenFrameAct* p = startTest(Level::Easy);
    // One tile without Add10 counts as an answer of 0: later tests expect that 0 in the report,
    // and SorryBanner during the pause.
    click(p->tile[2]);
    click(p->GiveQuestionButton);
    return p;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which runs once per row, so column names and types must match the QFETCH lines.
class PracticeStopTest : public PracticeTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void dialogsLookAsDesigned_data()
    {
        QTest::addColumn<bool>("seeMark");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("no");
        QTest::addColumn<QPoint>("yes");
        // Only the client size goes through pxSize, as it is compared with size(); the button
        // places stay in the units of left() and top().
        QTest::newRow("AreYouSureTenFrame") << false << "Are You Sure You Want To Quit?" << pxSize(6960, 5130)
                                            << QPoint(960, 3240) << QPoint(4080, 3240);
        QTest::newRow("SeeMarkTenFrame") << true << "Would You Like To See Your Results Before You Go?"
                                         << pxSize(6975, 5145) << QPoint(960, 3360) << QPoint(4080, 3360);
    }
    void dialogsLookAsDesigned()
    {
        QFETCH(bool, seeMark);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QPoint, no);
        QFETCH(QPoint, yes);
        // The casts give both branches one pointer type, which the conditional operator needs.
        Window* dialog = seeMark ? static_cast<Window*>(openWindow<SeeMarkTenFrame>())
                                 : static_cast<Window*>(openWindow<AreYouSureTenFrame>());
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), client);
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        for (const auto& [name, place] : {std::pair{"NoButton", no}, std::pair{"YesButton", yes}}) {
            auto* button = dialog->findChild<Image*>(name);
            QVERIFY(button);
            QCOMPARE(QPoint(button->left(), button->top()), place);
            QCOMPARE(button->size(), QSize(126, 88));
        }
    }

    void stopBeforeAnyAnswerGoesToTheMenu_data()
    {
        QTest::addColumn<int>("stage"); // 0 setup screen, 1 frame-count panel, 2 a board
        QTest::addColumn<bool>("menuOpen");
        QTest::newRow("setup screen, menu open") << 0 << true;
        QTest::newRow("setup screen, menu closed") << 0 << false;
        QTest::newRow("first panel, menu open") << 1 << true;
        QTest::newRow("building, menu closed") << 2 << false;
    }
    void stopBeforeAnyAnswerGoesToTheMenu()
    {
        QFETCH(int, stage);
        QFETCH(bool, menuOpen);
        Main* menu = menuOpen ? openWindow<Main>() : nullptr;
        TenFrameAct* p = stage == 0 ? openWindow<TenFrameAct>() : startTest(Level::All);
        if (stage == 2)
            CLICK(p->tile[3]);
        // Drops the sounds of the setup, so that only those caused by the stop are compared.
        sound->calls.clear();
        CLICK(p->StopActButton);

        QCOMPARE(openWindowNames(), QStringList{"Main"});
        // The same pointer shows that the menu already open was reused, not replaced by another of
        // the same name.
        if (menuOpen)
            QCOMPARE(findWindow<Main>(), menu);
        // a menu loaded afresh greets again; one only brought to the front is silent
        QCOMPARE(sound->calls, menuOpen ? QStringList() : QStringList({"stop", "play BACK.WAV"}));
    }

    void stopAfterAnAnswerAsksAndNoKeepsTheTest()
    {
        TenFrameAct* p = answeredOnce();
        CLICK(p->StopActButton);
        // A second press while the question is open must not open another: the list below would
        // then hold AreYouSureTenFrame twice.
        CLICK(p->StopActButton);
        QCOMPARE(openWindowNames(), (QStringList{"AreYouSureTenFrame", "TenFrameAct"}));
        QVERIFY(p->CorrectTimer->isActive());
        QVERIFY(p->TimeCounter->isActive());

        CLICK(findWindow<AreYouSureTenFrame>()->NoButton);
        QCOMPARE(openWindowNames(), QStringList{"TenFrameAct"});
        QCOMPARE(p->NumCompleteTXT->text(), QStringLiteral("1"));
        QVERIFY(p->CorrectTimer->isActive());
        QVERIFY(p->TimeCounter->isActive());
        QVERIFY(p->SorryBanner->isVisible());
        // the pause goes on to the next question
        tickSeconds(p, 2);
        QVERIFY(p->HowmanyBack->isVisible());
    }

    void yesThenNoLeavesWithoutAReport()
    {
        openWindow<Main>();
        TenFrameAct* p = answeredOnce();
        CLICK(p->StopActButton);
        CLICK(findWindow<AreYouSureTenFrame>()->YesButton);
        QCOMPARE(openWindowNames(), (QStringList{"Main", "SeeMarkTenFrame", "TenFrameAct"}));
        CLICK(findWindow<SeeMarkTenFrame>()->NoButton);
        QCOMPARE(openWindowNames(), QStringList{"Main"});
    }

    void dialogsAfterThePracticeClosed_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void dialogsAfterThePracticeClosed()
    {
        QFETCH(bool, yes);
        TenFrameAct* p = answeredOnce();
        CLICK(p->StopActButton);
        // The question outlives the practice window, and its Yes must still lead on to
        // SeeMarkTenFrame.
        p->close();
        CLICK(findWindow<AreYouSureTenFrame>()->YesButton);
        QCOMPARE(openWindowNames(), QStringList{"SeeMarkTenFrame"});
        auto* seeMark = findWindow<SeeMarkTenFrame>();
        CLICK(yes ? seeMark->YesButton : seeMark->NoButton);
        // With the practice gone, Yes and No end alike: no report and no menu opens.
        QCOMPARE(openWindowNames(), QStringList{});
    }

    void seeMarkLeavesAnOpenReportAlone()
    {
        auto* seeMark = openWindow<SeeMarkTenFrame>();
        auto* report = openWindow<MarkTenFrame>();
        CLICK(seeMark->YesButton);
        QCOMPARE(openWindowNames(), QStringList{"MarkTenFrame"});
        QCOMPARE(findWindow<MarkTenFrame>(), report);
    }

    void yesYesReportsTheAnswersSoFar()
    {
        openWindow<Main>();
        TenFrameAct* p = answeredOnce();
        // Two direct calls to the timer's handler end the first pause without waiting, so the next
        // question can be answered.
        p->CorrectTimer_Timer();
        p->CorrectTimer_Timer();
        click(p->tile[7]);
        click(p->Add10);
        click(p->GiveQuestionButton); // a second answer, its pause still running
        // Copied now because the second Yes closes TenFrameAct, after which p must not be read.
        const QString first = p->QuestionList->item(0)->text();
        const QString second = p->QuestionList->item(1)->text();

        CLICK(p->StopActButton);
        CLICK(findWindow<AreYouSureTenFrame>()->YesButton);
        CLICK(findWindow<SeeMarkTenFrame>()->YesButton);

        QCOMPARE(openWindowNames(), (QStringList{"Main", "MarkTenFrame"}));
        MarkTenFrame* report = findWindow<MarkTenFrame>();
        QCOMPARE(report->TotalLBL->text(), QStringLiteral("2"));
        QCOMPARE(report->StudentNamELBL->text(), QStringLiteral("Student Name: Ann"));
        using ReportLayout::Column;
        // Report rows count from 1 but list items from 0, so item(0) belongs in row 1.
        QCOMPARE(report->rowLabel(Column::Q, 1)->text(), QStringLiteral("Show: ") + first);
        QCOMPARE(report->rowLabel(Column::Ans, 1)->text(), QStringLiteral("0"));
        QCOMPARE(report->rowLabel(Column::Q, 2)->text(), QStringLiteral("Show: ") + second);
        QCOMPARE(report->rowLabel(Column::Ans, 2)->text(), QStringLiteral("10"));
        // isVisibleTo() asks only about the label's state within the report, whether or not the
        // report itself is on screen.
        QVERIFY(report->rowLabel(Column::Q, 2)->isVisibleTo(report));
        QVERIFY(!report->rowLabel(Column::Q, 3)->isVisibleTo(report));
        QCOMPARE(report->rowLabel(Column::Q, 3)->text(), QString());
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output must be included after it, or the
// program would not link.
QTEST_MAIN(PracticeStopTest)
#include "PracticeStopTest.moc"
