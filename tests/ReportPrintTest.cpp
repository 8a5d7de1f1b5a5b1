#include "ReportFixture.h"

#include "report/ReportPrinter.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// A print server's socket in a folder of its own that never says a word: one that listens,
// as a frozen server's does, or one that nobody listens on, so that connecting is refused.
class SilentServerSocket
{
public:
    explicit SilentServerSocket(bool listens)
        : m_path(m_folder.filePath(QStringLiteral("cups.sock")).toLocal8Bit())
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, m_path.constData(), sizeof address.sun_path);
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        m_ready = m_folder.isValid() && m_path.size() < qsizetype(sizeof address.sun_path) && m_fd >= 0
                  && bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                  && (!listens || listen(m_fd, 8) == 0);
    }
    ~SilentServerSocket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isReady() const { return m_ready; }
    QByteArray path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    int m_fd = -1;
    bool m_ready = false;
};

// Points the program's print server library at another server for as long as it lives. The
// library keeps the server's name once read, until told to forget it.
class PrintServerNamed
{
public:
    explicit PrintServerNamed(const QByteArray& server)
        : m_before(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", server);
        forget();
    }
    ~PrintServerNamed()
    {
        qputenv("CUPS_SERVER", m_before);
        forget();
    }

private:
    static void forget()
    {
        using SetServer = void (*)(const char*);
        if (const auto setServer = reinterpret_cast<SetServer>(
                QLibrary::resolve(QStringLiteral("cups"), 2, "cupsSetServer")))
            setServer(nullptr);
    }

    QByteArray m_before;
};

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

    // A print server that takes the connection and then keeps silent, as a frozen one or a
    // school's server that has gone away, must not freeze the window: the pupil is told soon.
    // One with nobody behind its socket is no print server at all, and that is told at once,
    // well within the time a silent one is given.
    void aPrintServerThatDoesNotAnswerIsNotWaitedFor_data()
    {
        QTest::addColumn<bool>("listens");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("longestMs");
        QTest::newRow("listens, never answers") << true << "the print server does not answer." << 5000;
        QTest::newRow("refuses the connection") << false << "no printer is set up." << 2500;
    }
    void aPrintServerThatDoesNotAnswerIsNotWaitedFor()
    {
        QFETCH(bool, listens);
        QFETCH(QString, reason);
        QFETCH(int, longestMs);
        SilentServerSocket server(listens);
        QVERIFY(server.isReady());
        PrintServerNamed named(server.path());
        practiceAfter(7)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();

        QElapsedTimer clock;
        clock.start();
        CLICK(r->PrintResults);
        const qint64 took = clock.elapsed();

        qInfo("the click came back after %lld ms", took);
        QVERIFY2(took < longestMs, qPrintable(QString::number(took)));
        QMessageBox* message = printFailedMessage(r);
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("The results could not be printed: ") + reason);
        QCOMPARE(r->width(), 840);
        for (Image* button : {r->SaveResults, r->PrintResults, r->ExitButton})
            QVERIFY(button->isVisible());
    }
};

QTEST_MAIN(ReportPrintTest)
#include "ReportPrintTest.moc"
