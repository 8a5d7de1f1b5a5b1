#include "ReportFixture.h"

#include "report/ReportPrinter.h"

#include <QMessageBox>
#include <QPrinterInfo>
#include <QtTest>

using namespace ReportFixture;

namespace {

// Takes the page in place of a printer and notes how the report looked when it was printed.
class FakePrinter : public ReportPrinter
{
public:
    struct Job
    {
        QString documentName;
        int width;
        bool buttonsHidden;
        QImage page;
    };

    FakePrinter() { setReportPrinter(this); }
    ~FakePrinter() override { setReportPrinter(nullptr); }

    QString print(QWidget& window, const QString& documentName) override
    {
        auto* r = qobject_cast<MarkTenFrame*>(&window);
        const bool hidden = r && r->SaveResults->isHidden() && r->PrintResults->isHidden()
                            && r->ExitButton->isHidden();
        jobs << Job{documentName, window.width(), hidden, window.grab().toImage()};
        return failure;
    }

    QString failure;
    QList<Job> jobs;
};

QMessageBox* printFailedMessage(MarkTenFrame* r)
{
    return r->findChild<QMessageBox*>(QStringLiteral("PrintFailedMessage"));
}

} // namespace

class ReportPrintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { closeAll(); }

    void printLeavesOutTheButtonsAndRestoresTheWindow_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("widthBefore");
        QTest::newRow("printed") << "" << 840;
        QTest::newRow("printed from another width") << "" << 600;
        QTest::newRow("no printer") << "no printer is set up." << 840;
        QTest::newRow("job failed") << "the printer \"PDF\" did not take the page." << 840;
    }
    void printLeavesOutTheButtonsAndRestoresTheWindow()
    {
        QFETCH(QString, failure);
        QFETCH(int, widthBefore);
        FakePrinter printer;
        printer.failure = failure;
        practiceAfter(7, QStringLiteral("Ola"))->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        r->setFixedWidth(widthBefore);
        const QStringList rowsBefore = rowTexts(r, 1) + rowTexts(r, 8);

        CLICK(r->PrintResults);

        QCOMPARE(printer.jobs.size(), 1);
        const FakePrinter::Job& job = printer.jobs.first();
        QCOMPARE(job.documentName, QStringLiteral("Results - Ola"));
        QCOMPARE(job.width, 704);
        QVERIFY(job.buttonsHidden);
        QCOMPARE(job.page.size(), QSize(704, 657));

        QCOMPARE(r->size(), QSize(840, 657));
        for (Image* button : {r->SaveResults, r->PrintResults, r->ExitButton})
            QVERIFY(button->isVisible());
        QCOMPARE(rowTexts(r, 1) + rowTexts(r, 8), rowsBefore);
        QCOMPARE(rowShown(r, 8), RowShown::No);

        QMessageBox* message = printFailedMessage(r);
        if (failure.isEmpty()) {
            QVERIFY(!message);
        } else {
            QVERIFY(message);
            QCOMPARE(message->text(), QStringLiteral("The results could not be printed: ") + failure);
            QVERIFY(message->isVisible());
            QVERIFY(message->testAttribute(Qt::WA_DeleteOnClose));
            // the report is still there to print or save again
            CLICK(r->PrintResults);
            QCOMPARE(printer.jobs.size(), 2);
        }
    }

    // Printed after all: the message that it was not printed goes. The first print goes to the
    // program's own printer, which finds none here.
    void aPrintThatWorksTakesAwayTheNotPrintedMessage()
    {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer is set up here");
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        CLICK(r->PrintResults);
        QPointer<QMessageBox> failed = printFailedMessage(r);
        QVERIFY(failed);
        QVERIFY(failed->isVisible());

        FakePrinter printer;
        CLICK(r->PrintResults);

        QCOMPARE(printer.jobs.size(), 1);
        QVERIFY(!failed || !failed->isVisible());
        QTRY_VERIFY(!failed);
    }

    void twoPrintsGiveTheSamePage()
    {
        FakePrinter printer;
        practiceAfter(24)->EndLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        CLICK(r->PrintResults);
        CLICK(r->PrintResults);
        QCOMPARE(printer.jobs.size(), 2);
        QCOMPARE(printer.jobs[1].page, printer.jobs[0].page);
    }

    // This test runs with no print server to reach (CUPS_SERVER names none), so the program's
    // own printer finds no default printer.
    void withoutAPrinterThePupilIsTold()
    {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer is set up here");
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        CLICK(r->PrintResults);
        QMessageBox* message = printFailedMessage(r);
        QVERIFY(message);
        QCOMPARE(message->text(),
                 QStringLiteral("The results could not be printed: no printer is set up."));
        QCOMPARE(r->width(), 840);
        QVERIFY(r->SaveResults->isVisible());
    }
};

QTEST_MAIN(ReportPrintTest)
#include "ReportPrintTest.moc"
