#include "ReportFixture.h"

#include "PrintServerFixture.h"
#include "app/ProgramEnd.h"
#include "app/ProgramFolder.h"
#include "report/PrintHelperProtocol.h"
#include "report/PrintServer.h"
#include "report/ReportPrinter.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <functional>
#include <csignal>
#include <mutex>
#include <thread>
#include <optional>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ReportFixture;
using namespace PrintServerFixture;

Q_DECLARE_METATYPE(PrintServerFixture::Misbehaviour)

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

    PrintOutcome print(QWidget& window, const QString& documentName) override
    {
        auto* r = qobject_cast<MarkTenFrame*>(&window);
        const bool hidden = r && r->SaveResults->isHidden() && r->PrintResults->isHidden()
                            && r->ExitButton->isHidden();
        jobs << Job{documentName, window.width(), hidden, window.grab().toImage()};
        return outcome;
    }

    PrintOutcome outcome;
    QList<Job> jobs;
};

QMessageBox* printFailedMessage(MarkTenFrame* r)
{
    return r->findChild<QMessageBox*>(QStringLiteral("PrintFailedMessage"));
}

// A click that does not come back at all would hold the whole test program until its time
// limit ran out, and the report would name no row: past twice the time the row allows, the
// test program ends at once, naming the row.
class ClickWatch
{
public:
    ClickWatch(const char* row, int allowedMs)
        : m_thread([this, row = QByteArray(row), allowedMs] {
              std::unique_lock lock(m_mutex);
              const int longest = 2 * allowedMs;
              if (!m_back.wait_for(lock, std::chrono::milliseconds(longest), [this] { return m_done; }))
                  qFatal("%s: the click did not come back within %d ms", row.constData(), longest);
          })
    {
    }
    ~ClickWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_back.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_back;
    bool m_done = false;
    std::thread m_thread;
};

// A helper that is gone before it took the page leaves the program writing into a pipe nobody
// reads, whose SIGPIPE would end it. While a watch lives, a SIGPIPE that reaches the program is
// counted where it would have ended it.
class PipeSignalWatch
{
public:
    PipeSignalWatch()
    {
        s_count = 0;
        struct sigaction counting = {};
        counting.sa_handler = [](int) { ++s_count; };
        sigaction(SIGPIPE, &counting, &m_before);
    }
    ~PipeSignalWatch() { sigaction(SIGPIPE, &m_before, nullptr); }
    PipeSignalWatch(const PipeSignalWatch&) = delete;
    PipeSignalWatch& operator=(const PipeSignalWatch&) = delete;

    static int count() { return s_count; }

private:
    static inline std::atomic<int> s_count = 0; // lock-free, so a signal handler may count
    struct sigaction m_before = {};
};

// The processes the program has started that still run, or have ended and wait to be
// collected.
QStringList childProcesses()
{
    QStringList children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly))
            children << QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return children;
}

// The longest start of text whose UTF-8 takes at most the bytes given, cut between two
// characters.
QByteArray startWithin(const QString& text, qsizetype bytes)
{
    QByteArray start;
    for (const char32_t character : text.toUcs4()) {
        const QByteArray next = QString::fromUcs4(&character, 1).toUtf8();
        if (start.size() + next.size() > bytes)
            break;
        start += next;
    }
    return start;
}

// Starts the print helper as the program does, and hands it a page once it has named the
// printer: what it said by then.
QByteArray handAPageToTheHelper(QProcess& helper)
{
    helper.start(ProgramFile(QString::fromLatin1(PrintHelperProtocol::kProgram)),
                 {QStringLiteral("Results - Handed")});
    const QByteArray said = outputUntil(helper, "found PDF\n", 30000);
    const QByteArray page("%PDF-1.4 a page\n");
    helper.write(QByteArray::number(page.size()) + '\n' + page);
    helper.closeWriteChannel();
    return said;
}

// Whether the descriptor is a socket of the fake print server at that path: its listening
// socket or its end of a connection, which both take the server's own address.
bool isFakeServersEnd(int fd, const QByteArray& serverPath)
{
    sockaddr_un address{};
    socklen_t size = sizeof address;
    return !serverPath.isEmpty()
           && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0
           && address.sun_family == AF_UNIX && size > offsetof(sockaddr_un, sun_path)
           && QByteArray(address.sun_path) == serverPath;
}

// What the program has open, each descriptor with what it is open on. Where a fake print
// server's path is given, that server's own sockets are left out: it runs in the test program,
// and closes its end of a connection only when it sees the helper go, which may be after the
// click has come back.
QStringList openDescriptors(const QByteArray& fakeServer = {})
{
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // Asked before the link is read: a connection that the server closes in between is
        // then missing from both, never listed as a socket of no one's.
        if (isFakeServersEnd(fd.toInt(), fakeServer))
            continue;
        // the listing's own, gone by now
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (!target.isEmpty())
            open << fd + QStringLiteral(" -> ") + target;
    }
    return open;
}

// What one list of descriptors has that the other has not, each way.
QString differences(const QStringList& now, const QStringList& before)
{
    QStringList opened = now, closed = before;
    for (const QString& fd : before)
        opened.removeOne(fd);
    for (const QString& fd : now)
        closed.removeOne(fd);
    return QStringLiteral("opened: %1; closed: %2").arg(opened.join(u", "), closed.join(u", "));
}

} // namespace

class ReportPrintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // the print helper lies beside the program, in the build's folder
    void initTestCase() { setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR")); }
    void cleanup() { closeAll(); }

    void printLeavesOutTheButtonsAndRestoresTheWindow_data()
    {
        QTest::addColumn<int>("outcome"); // PrintOutcome::Kind
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("widthBefore");
        QTest::addColumn<QString>("told");
        const int printedKind = int(PrintOutcome::Kind::Printed);
        const int notPrintedKind = int(PrintOutcome::Kind::NotPrinted);
        const QString mayComeOut = QStringLiteral("The page went part of the way. It may still come "
                                                  "out: look at the printer before printing again.");
        QTest::newRow("printed") << printedKind << "" << 840 << "";
        QTest::newRow("printed from another width") << printedKind << "" << 600 << "";
        QTest::newRow("no printer") << notPrintedKind << "no printer is set up." << 840 << notPrinted("no printer is set up.");
        QTest::newRow("job failed") << notPrintedKind << "the printer \"PDF\" did not take the page." << 840 << notPrinted("the printer \"PDF\" did not take the page.");
        // not said to have failed: it may not have
        QTest::newRow("may still come out") << int(PrintOutcome::Kind::PerhapsPrinted) << mayComeOut << 840 << lookAtThePrinter(mayComeOut);
    }
    void printLeavesOutTheButtonsAndRestoresTheWindow()
    {
        QFETCH(int, outcome);
        QFETCH(QString, words);
        QFETCH(int, widthBefore);
        QFETCH(QString, told);
        FakePrinter printer;
        printer.outcome = {PrintOutcome::Kind(outcome), words};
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

        QCOMPARE(printMessage(r), told);
        if (!told.isEmpty()) {
            QVERIFY(printFailedMessage(r)->testAttribute(Qt::WA_DeleteOnClose));
            // the report is still there to print or save again
            CLICK(r->PrintResults);
            QCOMPARE(printer.jobs.size(), 2);
        }
    }

    // One message tells of the last print: where it changes from a page not printed to one that
    // may come out, or back, its title changes with its words. Its words are shown as they are,
    // whatever a print server put in them.
    void theMessageTellsOfTheLastPrint()
    {
        FakePrinter printer;
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        const QString serverSaid = QStringLiteral("the printer \"PDF\" did not take the page; the "
                                                  "print server said \"<b>Bad</b> copies\".");
        const QString mayComeOut = QStringLiteral("The page went part of the way. It may still "
                                                  "come out: look at the printer before printing "
                                                  "again.");
        const QList<std::pair<PrintOutcome, QString>> prints = {
            {{PrintOutcome::Kind::NotPrinted, serverSaid}, notPrinted(serverSaid)},
            {{PrintOutcome::Kind::PerhapsPrinted, mayComeOut}, lookAtThePrinter(mayComeOut)},
            {{PrintOutcome::Kind::NotPrinted, serverSaid}, notPrinted(serverSaid)},
        };
        for (const auto& [outcome, told] : prints) {
            printer.outcome = outcome;
            CLICK(r->PrintResults);
            QCOMPARE(printMessage(r), told);
            QCOMPARE(r->findChildren<QMessageBox*>(QStringLiteral("PrintFailedMessage")).size(), 1);
            QCOMPARE(printFailedMessage(r)->textFormat(), Qt::PlainText);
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

    // The page is drawn by the window, so a picture one of its controls shows is on it too:
    // kept pixel for pixel, never as a JPEG, which would blur and speckle its edges. The report
    // with its picture buttons showing has pictures to draw.
    void picturesOnThePageAreKeptWhole()
    {
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        const QByteArray page = ReportPage(*r, QStringLiteral("Results"), QPageSize(QPageSize::A4));
        QVERIFY(page.contains("/Subtype /Image"));
        QVERIFY(!page.contains("/DCTDecode"));
    }

    // This test runs with no print server to reach (CUPS_SERVER names none), so the program's
    // own printer finds no default printer; nor does it where nothing names a server, on a
    // machine without one. Printers may be set up all the same: what the pupil is told is that
    // no print server answers.
    void withoutAPrintServerThePupilIsTold_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::newRow("no socket at the server's path") << qgetenv("CUPS_SERVER");
        QTest::newRow("nothing names a server") << QByteArray();
    }
    void withoutAPrintServerThePupilIsTold()
    {
        QFETCH(QByteArray, server);
        if (server.isNull() && (QFile::exists(QStringLiteral("/run/cups/cups.sock")) || listensOnPort631()))
            QSKIP("this machine has a print server of its own");
        PrintServerNamed named(server);
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer is set up here");
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        CLICK(r->PrintResults);
        QCOMPARE(printMessage(r), notPrinted(QStringLiteral("the print server is not running.")));
        QCOMPARE(r->width(), 840);
        QVERIFY(r->SaveResults->isVisible());
    }

    // The page is as large as the printer's own paper; a printer that names none is given
    // the paper of the locale's territory.
    void paperOfThePrinterOrTheLocale_data()
    {
        QTest::addColumn<QByteArray>("media");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("A4 named") << QByteArray("iso_a4_210x297mm") << "" << int(QPageSize::A4);
        QTest::newRow("Letter named") << QByteArray("na_letter_8.5x11in") << "" << int(QPageSize::Letter);
        QTest::newRow("no locale") << QByteArray() << "" << int(QPageSize::A4);
        QTest::newRow("C") << QByteArray() << "LANG=C.UTF-8" << int(QPageSize::A4);
        QTest::newRow("United States") << QByteArray() << "LANG=en_US.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << QByteArray() << "LANG=en_GB.UTF-8" << int(QPageSize::A4);
        QTest::newRow("Canada, in French") << QByteArray() << "LANG=fr_CA.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("LC_PAPER over LANG") << QByteArray() << "LANG=de_DE.UTF-8 LC_PAPER=en_US.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("LC_ALL over LC_PAPER") << QByteArray() << "LC_PAPER=en_US.UTF-8 LC_ALL=de_DE.UTF-8" << int(QPageSize::A4);
        QTest::newRow("messages apart") << QByteArray() << "LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8" << int(QPageSize::A4);
        QTest::newRow("a name without a size") << QByteArray("custom_paper") << "LANG=en_US.UTF-8" << int(QPageSize::Letter);
        // the limits of what a printer takes are no paper
        QTest::newRow("a roll's longest") << QByteArray("roll_max_36x600in") << "LANG=en_US.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("a roll's shortest") << QByteArray("roll_min_4x6in") << "LANG=de_DE.UTF-8" << int(QPageSize::A4);
        QTest::newRow("the largest custom size") << QByteArray("custom_max_330.2x1117.6mm") << "LANG=en_US.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("the smallest custom size") << QByteArray("custom_min_76.2x127mm") << "LANG=de_DE.UTF-8" << int(QPageSize::A4);
        QTest::newRow("a custom paper of its own") << QByteArray("custom_card_105x148mm") << "" << int(QPageSize::A6);
    }
    void paperOfThePrinterOrTheLocale()
    {
        QFETCH(QByteArray, media);
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QPageSize chosen = PaperNamed(media);
        if (!chosen.isValid()) {
            const LocaleEnvironment environment;
            LocaleEnvironment::set(locale);
            chosen = DefaultPaper();
        }
        QCOMPARE(int(chosen.id()), paper);
    }

    // Whatever the print server does, the window answers again within five seconds, and the
    // pupil is told what happened. Where the time allowed decides, the click takes all of it:
    // a server that is only slow is not given up too soon.
    void theWindowAnswersInTimeWhateverTheServerDoes_data()
    {
        QTest::addColumn<Misbehaviour>("server");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("earliestMs");
        QTest::addColumn<int>("latestMs");
        const QString silent = notPrinted(QStringLiteral("the print server does not answer."));
        const QString unreadable = notPrinted(QStringLiteral("the print server closed the connection, or answered with something that could not be read."));
        const QString notTaken = notPrinted(QStringLiteral("the printer \"PDF\" did not take the page."));
        const QString printed;
        QTest::newRow("listens, never answers") << Misbehaviour::Silent << silent << kAllowedMs << 5000;
        QTest::newRow("refuses the connection") << Misbehaviour::RefusesConnections << notPrinted(QStringLiteral("the print server is not running.")) << 0 << 2500;
        QTest::newRow("drops the connection attempt") << Misbehaviour::DropsConnecting << silent << kAllowedMs << 5000;
        QTest::newRow("answers with an HTTP error") << Misbehaviour::HttpError << notPrinted(QStringLiteral("the print server answered with an error (Internal Server Error).")) << 0 << 1000;
        QTest::newRow("answers with an IPP error") << Misbehaviour::IppError << notPrinted(QStringLiteral("the print server answered with an error (server-error-internal-error).")) << 0 << 1000;
        // never "Success", the words the print system has for a connection that met its end
        QTest::newRow("answers with bytes that are not HTTP, and hangs up") << Misbehaviour::GarbageThenHangsUp << unreadable << 0 << 2500;
        QTest::newRow("hangs up as the second question comes") << Misbehaviour::HangsUpOnTheSecond << unreadable << 0 << 2500;
        QTest::newRow("has no printer") << Misbehaviour::HasNoPrinter << notPrinted(QStringLiteral("no printer is set up.")) << 0 << 2500;
        QTest::newRow("has printers, and no default printer") << Misbehaviour::HasNoDefault << notPrinted(QStringLiteral("the print server has printers, but none of them is chosen as the default printer.")) << 0 << 2500;
        // what was learnt by the time allowed, though the server had more questions to answer
        QTest::newRow("has printers and no default, and answers each question 1.4 s late") << Misbehaviour::SlowWithNoDefault << notPrinted(QStringLiteral("the print server did not name a default printer.")) << kAllowedMs << 5000;
        const QString notAPrintServer = notPrinted(QStringLiteral("something answers where the print server should be, but it is not a print server."));
        QTest::newRow("answers every request with 404 Not Found") << Misbehaviour::NotFoundEverywhere << notAPrintServer << 0 << 2500;
        QTest::newRow("answers the list of printers with 404 Not Found") << Misbehaviour::NoPrinterListHere << notAPrintServer << 0 << 2500;
        QTest::newRow("answers once, then keeps silent") << Misbehaviour::AnswersOnceThenSilent << stillGoing() << kAllowedMs << 5000;
        // before the page went: no page to come out
        QTest::newRow("hangs up as the job comes") << Misbehaviour::HangsUpOnTheJob << notTaken << 0 << 2500;
        // the page may have gone whole before the server went
        const QString noAnswerRead = perhapsPrinted(QStringLiteral("No answer that could be read came from the print server while the page went to it."));
        QTest::newRow("hangs up as the page comes") << Misbehaviour::HangsUpOnThePage << noAnswerRead << 0 << 2500;
        QTest::newRow("answers the page with a web page") << Misbehaviour::HtmlForThePage << noAnswerRead << 0 << 2500;
        QTest::newRow("answers the page with bytes that are no answer") << Misbehaviour::StrayBytesForThePage << noAnswerRead << 0 << 2500;
        // An error for the page is an error whatever became of the page: the job is cancelled, as
        // lp cancels it, so that nothing comes out; where it cannot be, the page may.
        QTest::newRow("answers the whole page as a gateway with an error") << Misbehaviour::GatewayErrorOnThePage << notPrinted(QStringLiteral("the printer \"PDF\" did not take the page; the print server said \"Unknown\".")) << 0 << 2500;
        QTest::newRow("answers the whole page with an error, and keeps the job") << Misbehaviour::KeepsTheJobItRefused << perhapsPrinted(QStringLiteral("The print server said \"The printer broke down.\" once the page had gone to it, and the job could not be cancelled.")) << 0 << 2500;
        QTest::newRow("asks who is printing the page") << Misbehaviour::AsksWhoPrintsThePage << notPrinted(QStringLiteral("the printer \"PDF\" asks who is printing, and this program cannot sign in.")) << 0 << 2500;
        // the server's own words, as lp gives them
        QTest::newRow("answers the job: not authorized") << Misbehaviour::RefusesTheJob << notPrinted(QStringLiteral("the printer \"PDF\" did not take the page; the print server said \"client-error-forbidden\".")) << 0 << 2500;
        QTest::newRow("answers the job: this user may not print") << Misbehaviour::NotAllowedToPrint << notPrinted(QStringLiteral("the printer \"PDF\" does not let this user print; the print server said \"Not allowed to print.\"")) << 0 << 2500;
        // Words of any length are cut to fit the screen; none is ever read as the helper's own,
        // not even after a line's end.
        QTest::newRow("answers the job in one long word") << Misbehaviour::RefusesInALongWord << notPrinted(QStringLiteral("the printer \"PDF\" did not take the page; the print server said \"") + QString(48, u'W') + QStringLiteral("\u2026\".")) << 0 << 2500;
        QTest::newRow("answers the job in words and a line of the helper's") << Misbehaviour::RefusesInTwoLines << notPrinted(QStringLiteral("the printer \"PDF\" did not take the page; the print server said \"Refused taken\".")) << 0 << 2500;
        QTest::newRow("answers the job: 403 Forbidden") << Misbehaviour::ForbidsTheJob << notPrinted(QStringLiteral("the printer \"PDF\" did not take the page; the print server said \"Forbidden\".")) << 0 << 2500;
        QTest::newRow("closes after each answer") << Misbehaviour::ClosesAfterAnswering << printed << 0 << 2500;
        QTest::newRow("drips a byte every 0.2 s") << Misbehaviour::DripsSlowly << silent << kAllowedMs << 5000;
        QTest::newRow("drips a byte every 20 ms") << Misbehaviour::DripsFast << silent << kAllowedMs << 5000;
        QTest::newRow("sends garbage") << Misbehaviour::Garbage << silent << kAllowedMs << 5000;
        // never a password prompt: only a password would do, and the pupil has none to give
        QTest::newRow("asks who is printing") << Misbehaviour::AsksWhoPrints << notPrinted(QStringLiteral("the print server asks who is printing, and this program cannot sign in.")) << 0 << 1000;
        QTest::newRow("asks who is printing the job") << Misbehaviour::AsksWhoPrintsTheJob << notPrinted(QStringLiteral("the printer \"PDF\" asks who is printing, and this program cannot sign in.")) << 0 << 1000;
        const QString encryption = notPrinted(QStringLiteral("the print server asks for an encrypted connection, and this program could not make one."));
        QTest::newRow("asks for encryption it cannot give") << Misbehaviour::AsksForEncryption << encryption << 0 << 1000;
        QTest::newRow("asks for encryption for the job alone") << Misbehaviour::EncryptsTheJobOnly << encryption << 0 << 1000;
        QTest::newRow("never finishes the encryption it agreed to") << Misbehaviour::StallsEncrypting << silent << kAllowedMs << 5000;
        QTest::newRow("its name server never answers") << Misbehaviour::UnansweredName << silent << kAllowedMs << 5000;
    }
    void theWindowAnswersInTimeWhateverTheServerDoes()
    {
        QFETCH(Misbehaviour, server);
        if (server == Misbehaviour::AsksWhoPrints && !qEnvironmentVariableIsSet(kOnTerminal)) {
            runOnATerminal(QTest::currentDataTag());
            return;
        }
        if (server == Misbehaviour::UnansweredName && !qEnvironmentVariableIsSet(kInNamespace)) {
            runInANetworkOfItsOwn(QTest::currentDataTag());
            return;
        }
        QFETCH(QString, told);
        QFETCH(int, earliestMs);
        QFETCH(int, latestMs);
        std::optional<FakePrintServer> fake;
        std::optional<SilentNameServer> nameServer;
        const QStringList beforeTheServer = openDescriptors();
        if (server == Misbehaviour::UnansweredName) {
            // here, in the copy's own network, no other run can hold the port
            nameServer.emplace();
            QVERIFY2(nameServer->isReady(), "could not take port 53 of 127.0.0.2");
        } else {
            fake.emplace(server);
            QVERIFY(fake->isReady());
        }
        QStringList theServers = openDescriptors();
        for (const QString& fd : beforeTheServer)
            theServers.removeOne(fd);
        PrintServerNamed named(fake ? fake->name() : QByteArray(kUnansweredHost));
        practiceAfter(7, kLongPupil)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        const QStringList descriptorsBefore = openDescriptors();

        QElapsedTimer clock;
        clock.start();
        {
            const PipeSignalWatch pipeSignals;
            const ClickWatch watch(QTest::currentDataTag(), latestMs);
            CLICK(r->PrintResults);
            QVERIFY2(pipeSignals.count() == 0, "SIGPIPE reached the program");
        }
        const qint64 took = clock.elapsed();

        qInfo("the click came back after %lld ms", took);
        QVERIFY2(took >= earliestMs && took < latestMs,
                 qPrintable(QStringLiteral("%1 ms, not within [%2, %3) ms")
                                .arg(took)
                                .arg(earliestMs)
                                .arg(latestMs)));
        QCOMPARE(printMessage(r), told);
        if (const QMessageBox* message = printFailedMessage(r)) {
            // whole on the screen, whatever the server said
            const QRect screen = message->screen()->availableGeometry();
            QVERIFY2(message->width() <= screen.width() && message->height() <= screen.height(),
                     qPrintable(QStringLiteral("a message of %1 x %2 on a screen of %3 x %4")
                                    .arg(message->width()).arg(message->height())
                                    .arg(screen.width()).arg(screen.height())));
        }
        QCOMPARE(r->width(), 840);
        for (Image* button : {r->SaveResults, r->PrintResults, r->ExitButton})
            QVERIFY(button->isVisible());
        if (!fake)
            return;
        // one page where it printed, none where the pupil is told it did not
        QCOMPARE(fake->jobsTaken(), told.isEmpty() ? 1 : 0);
        // Where it was not printed, no job the server made is left behind: each is cancelled, as
        // lp cancels it. Where the page may still come out, it is left to, unless the server
        // answered it with an error, when the job could not be cancelled.
        if (told.startsWith(QStringLiteral("Not Printed")))
            QCOMPARE(fake->cancelsAsked(), fake->jobsMade());
        else if (!told.isEmpty())
            QCOMPARE(fake->cancelsAsked(), told.contains(QStringLiteral("could not be cancelled")) ? 1 : 0);
        const QByteArray nameKept = startWithin(QStringLiteral("Results - ") + kLongPupil, 255);
        QVERIFY2(nameKept.size() < 255, "the name's letters do not straddle the cut");
        for (const QByteArray& jobName : fake->jobNames()) {
            QVERIFY2(QString::fromUtf8(jobName).toUtf8() == jobName, "a job name that is no UTF-8");
            QCOMPARE(jobName, nameKept);
        }
        // A helper still sending the page ends once the server goes away; nothing of a print is
        // left behind once its helper has ended.
        fake.reset();
        QTRY_VERIFY2(childProcesses().isEmpty(), qPrintable(childProcesses().join(u' ')));
        QStringList descriptorsAfter = descriptorsBefore;
        for (const QString& fd : theServers)
            descriptorsAfter.removeOne(fd);
        QTRY_VERIFY2(openDescriptors() == descriptorsAfter,
                     qPrintable(differences(openDescriptors(), descriptorsAfter)));
    }

    // Printing needs the print helper beside the program, and the print system's library that
    // the helper is linked to: without them the pupil is told, and the report is still there.
    // Whatever the helper does, the pupil is told what became of the page: where it ends while
    // the page goes, that the page may still come out; where it begins to send the page just as
    // it is asked to stop, it is left to finish, and the page comes out.
    void whateverItsHelperDoesThePupilIsTold_data()
    {
        QTest::addColumn<QByteArray>("helper"); // a shell script standing in for it; none: missing
        QTest::addColumn<bool>("runnable");     // whether it may be run
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("pageOut");      // whether its page comes out, as page.pdf beside it
        const QString noHelper = notPrinted(QStringLiteral("its print helper \"tenframe-print\" is missing beside the program, or could not be started."));
        QTest::newRow("no helper beside the program") << QByteArray() << false << noHelper << false;
        QTest::newRow("a helper that may not be run") << QByteArray("exit 0") << false << noHelper << false;
        // as the system's loader ends a program whose library is missing
        QTest::newRow("no print system library") << QByteArray("echo 'tenframe-print: error while loading shared libraries: libcups.so.2' >&2; exit 127") << true << notPrinted(QStringLiteral("the print system's library (libcups) is not installed.")) << false;
        QTest::newRow("a helper that ends at once") << QByteArray("kill -KILL $$") << true << notPrinted(QStringLiteral("its print helper stopped before the page was handed over.")) << false;
        QTest::newRow("a helper that cannot be run") << QByteArray("#!/nonexistent/shell") << true << noHelper << false;
        QTest::newRow("a helper that ends while the page goes") << QByteArray("echo found PDF; echo sending; kill -KILL $$") << true << perhapsPrinted(QStringLiteral("The program's print helper stopped while the page went to the print server.")) << false;
        // A helper asked to stop at the deadline that begins to send the page just then: it says
        // so, and takes a while longer than the program waits for a helper to end.
        QTest::newRow("a helper that begins to send as it is asked to stop")
            << QByteArray("echo found PDF; read length\n"
                          "trap 'kill $!; echo sending; sleep 1; head -c \"$length\" >\"$0.part\"; mv \"$0.part\" \"$(dirname \"$0\")/page.pdf\"; exit 0' TERM\n"
                          "sleep 60 </dev/null >/dev/null 2>&1 & wait")
            << true << stillGoing() << true;
    }
    void whateverItsHelperDoesThePupilIsTold()
    {
        QFETCH(QByteArray, helper);
        QFETCH(bool, runnable);
        QFETCH(QString, told);
        QFETCH(bool, pageOut);
        QTemporaryDir folder;
        if (!helper.isNull()) {
            QFile script(folder.filePath(QStringLiteral("tenframe-print")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(helper.startsWith("#!") ? helper + '\n' : "#!/bin/sh\n" + helper + '\n');
            script.close();
            QVERIFY(script.setPermissions(runnable ? script.permissions() | QFile::ExeOwner
                                                   : QFile::ReadOwner | QFile::WriteOwner));
        }
        setProgramFolder(folder.path());
        const auto helperBack = qScopeGuard([] { setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR")); });
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        const QStringList descriptors = openDescriptors();
        CLICK(r->PrintResults);
        QCOMPARE(printMessage(r), told);
        QCOMPARE(r->width(), 840);
        QVERIFY(r->PrintResults->isVisible());
        const QString page = folder.filePath(QStringLiteral("page.pdf"));
        if (pageOut)
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(page).size() > 0, 10000);
        QTRY_VERIFY2(childProcesses().isEmpty(), qPrintable(childProcesses().join(u' ')));
        QVERIFY(QFile::exists(page) == pageOut);
        if (pageOut) {
            QFile printed(page);
            QVERIFY(printed.open(QIODevice::ReadOnly));
            QVERIFY(printed.readAll().startsWith("%PDF-"));
        }
        // Qt keeps a descriptor of every start that fails: a helper that is not there to run is
        // not started. One that the system cannot run is started, and its descriptor stays.
        if (QTest::currentDataTag() != QByteArrayLiteral("a helper that cannot be run"))
            QTRY_VERIFY2(openDescriptors() == descriptors,
                         qPrintable(differences(openDescriptors(), descriptors)));
    }

    // A helper whose page has begun to go finishes it, even asked to stop while the print server
    // holds back its answer to the job or to the page: the server takes the page once, and the
    // helper ends as one that printed.
    void aHelperAskedToStopFinishesThePageItBegan_data()
    {
        QTest::addColumn<Misbehaviour>("server");
        QTest::newRow("while the job's answer is held") << Misbehaviour::HoldsTheJob;
        QTest::newRow("while the page's answer is held") << Misbehaviour::HoldsThePage;
    }
    void aHelperAskedToStopFinishesThePageItBegan()
    {
        QFETCH(Misbehaviour, server);
        FakePrintServer fake(server);
        QVERIFY(fake.isReady());
        PrintServerNamed named(fake.name());
        QProcess helper;
        QByteArray said = handAPageToTheHelper(helper);
        QVERIFY2(said.contains("found PDF\n"), said.constData());
        QVERIFY(QTest::qWaitFor([&] { return fake.isHolding(); }, 30000));

        QCOMPARE(kill(pid_t(helper.processId()), SIGTERM), 0);
        fake.release();

        QVERIFY(helper.waitForFinished(30000));
        said += helper.readAllStandardOutput();
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QVERIFY2(helper.exitCode() == 0, said.constData());
        QVERIFY2(said.endsWith("taken\n"), said.constData());
        QCOMPARE(fake.jobsTaken(), 1);
    }

    // The helper names the paper before the printer, so that the page is drawn on the paper
    // however the lines come to the program; and what a print server says, over as many lines as
    // it likes, is never read as a line of the helper's own.
    void theHelperTellsWhatItReachesInOrder_data()
    {
        QTest::addColumn<Misbehaviour>("server");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("printed") << Misbehaviour::None << QByteArray("paper iso_a5_148x210mm\nfound PDF\nsending\njob\nsent\ntaken\n");
        QTest::newRow("refused in two lines") << Misbehaviour::RefusesInTwoLines << QByteArray("paper iso_a5_148x210mm\nfound PDF\nsending\nfailed 1024 200 Refused taken\n");
    }
    void theHelperTellsWhatItReachesInOrder()
    {
        QFETCH(Misbehaviour, server);
        QFETCH(QByteArray, said);
        FakePrintServer fake(server);
        QVERIFY(fake.isReady());
        PrintServerNamed named(fake.name());
        QProcess helper;
        QByteArray output = handAPageToTheHelper(helper);
        QVERIFY(helper.waitForFinished(30000));
        output += helper.readAllStandardOutput();
        QCOMPARE(output, said);
    }

    // The program may end while its helper waits for the print server to make the job: the
    // helper, whose reports then go nowhere, goes on, and the page is taken once the server
    // answers.
    void aPageWhoseJobIsHeldOutlivesTheProgram()
    {
        if (qEnvironmentVariableIsSet(kHeldJob)) {
            // the copy of the test: prints for the pupil named, tells what it was told, and ends
            practiceAfter(3, qEnvironmentVariable(kHeldJob))->ABORTENDLVL();
            MarkTenFrame* r = findWindow<MarkTenFrame>();
            CLICK(r->PrintResults);
            std::printf("told: %s\n", qPrintable(oneLine(printMessage(r))));
            std::fflush(stdout);
            return;
        }
        FakePrintServer fake(Misbehaviour::HoldsTheJob);
        QVERIFY(fake.isReady());
        const QString pupil = QStringLiteral("Held %1").arg(QCoreApplication::applicationPid());
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHeldJob), pupil);
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(fake.name()));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aPageWhoseJobIsHeldOutlivesTheProgram")});
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray output = copy.readAllStandardOutput();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("told: " + oneLine(stillGoing()).toUtf8() + '\n'), output.constData());
        QVERIFY(fake.isHolding());
        QCOMPARE(fake.jobsTaken(), 0);

        fake.release();

        QTRY_COMPARE_WITH_TIMEOUT(fake.jobsTaken(), 1, 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(helpersPrintingFor(pupil).isEmpty(), qPrintable(helpersPrintingFor(pupil).join(u' ')), 30000);
    }

    // What the print settings ask for and cannot be had is told as such: an encrypted connection
    // to a server that makes none, and a print server by a name that no computer has here (a
    // school laptop at home), whether the environment names it or the client's settings do.
    void whatThePrintSettingsAskThatCannotBeHadIsTold_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("clientConf"); // the client.conf of CUPS_SERVERROOT
        QTest::addColumn<bool>("nameServerOfItsOwn");
        QTest::addColumn<QString>("told");
        const QString notFound = notPrinted(QStringLiteral("the print server's name \"printserver.invalid\" cannot be found."));
        QTest::newRow("CUPS_ENCRYPTION=Required, a server that makes no encrypted connection") << QStringList{"CUPS_ENCRYPTION=Required"} << QByteArray() << false << notPrinted(QStringLiteral("the print settings ask for an encrypted connection, and the print server did not make one."));
        QTest::newRow("CUPS_SERVER names a computer that is not there") << QStringList{"CUPS_SERVER=printserver.invalid"} << QByteArray() << true << notFound;
        QTest::newRow("client.conf names a computer that is not there") << QStringList{"CUPS_SERVER="} << QByteArray("ServerName printserver.invalid\n") << true << notFound;
        // the name as the settings write it, though the print system reads a port off its end
        QTest::newRow("CUPS_SERVER=::1, an address without its brackets") << QStringList{"CUPS_SERVER=::1"} << QByteArray() << true << notPrinted(QStringLiteral("the print server's name \"::1\" cannot be found."));
        QTest::newRow("CUPS_SERVER=fe80::1, an address without its brackets") << QStringList{"CUPS_SERVER=fe80::1"} << QByteArray() << true << notPrinted(QStringLiteral("the print server's name \"fe80::1\" cannot be found."));
        // in a network of its own, where nothing listens: one answer however the server is named
        const QString notRunning = notPrinted(QStringLiteral("the print server is not running."));
        QTest::newRow("CUPS_SERVER names a port where nothing listens") << QStringList{"CUPS_SERVER=localhost:631"} << QByteArray() << true << notRunning;
        QTest::newRow("client.conf names a port where nothing listens") << QStringList{"CUPS_SERVER="} << QByteArray("ServerName localhost:631\n") << true << notRunning;
    }
    void whatThePrintSettingsAskThatCannotBeHadIsTold()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, clientConf);
        QFETCH(bool, nameServerOfItsOwn);
        QFETCH(QString, told);
        if (nameServerOfItsOwn && !qEnvironmentVariableIsSet(kInNamespace)) {
            runInANetworkOfItsOwn(QTest::currentDataTag());
            return;
        }
        FakePrintServer fake(Misbehaviour::None);
        QVERIFY(fake.isReady());
        PrintServerNamed named(fake.name());
        QTemporaryDir settings;
        QFile client(settings.filePath(QStringLiteral("client.conf")));
        QVERIFY(client.open(QIODevice::WriteOnly));
        client.write(clientConf);
        client.close();
        const VariablesSet set(QStringList{QStringLiteral("CUPS_SERVERROOT=") + settings.path()}
                               + environment);
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QElapsedTimer clock;
        clock.start();
        CLICK(r->PrintResults);
        qInfo("the click came back after %lld ms", clock.elapsed());
        QCOMPARE(printMessage(r), told);
        QCOMPARE(fake.jobsTaken(), 0);
    }

    // Fifty pages, each on a click of its own, leave the program as they found it: no helper
    // still there, no descriptor, no thread.
    void manyPrintsLeaveNothingBehind()
    {
        FakePrintServer fake(Misbehaviour::None);
        QVERIFY(fake.isReady());
        PrintServerNamed named(fake.name());
        practiceAfter(3)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        CLICK(r->PrintResults); // the first print sets up what every print shares
        QVERIFY(!printFailedMessage(r));
        // what the program holds, not the fake server, whose last connection may still be open
        const QStringList descriptors = openDescriptors(fake.name());
        const qsizetype threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        for (int print = 2; print <= 50; ++print) {
            CLICK(r->PrintResults);
            QMessageBox* message = printFailedMessage(r);
            QVERIFY2(!message, message ? qPrintable(message->text()) : "");
        }
        QCOMPARE(fake.jobsTaken(), 50);
        QTRY_VERIFY2(childProcesses().isEmpty(), qPrintable(childProcesses().join(u' ')));
        QTRY_VERIFY2(openDescriptors(fake.name()) == descriptors,
                     qPrintable(differences(openDescriptors(fake.name()), descriptors)));
        QCOMPARE(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), threads);
    }

    // A signal that comes while the page is handed over ends the program as Exit does, as soon
    // as the window answers again: it is not lost while the window waits for the server.
    void aSignalDuringPrintingEndsTheProgram_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aSignalDuringPrintingEndsTheProgram()
    {
        if (qEnvironmentVariableIsSet(kSignalled)) {
            // the program: prints on a server that keeps silent, and runs until it is ended
            FakePrintServer fake(Misbehaviour::Silent);
            QVERIFY(fake.isReady());
            PrintServerNamed named(fake.name());
            quitOnSignals();
            practiceAfter(7)->ABORTENDLVL();
            QPointer<MarkTenFrame> r = findWindow<MarkTenFrame>();
            QTimer::singleShot(0, r, [r] {
                std::puts("printing");
                std::fflush(stdout);
                CLICK(r->PrintResults);
            });
            QCOMPARE(QCoreApplication::exec(), 0);
            QTRY_VERIFY(!r);
            return;
        }
        QFETCH(int, signalNumber);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSignalled), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("aSignalDuringPrintingEndsTheProgram:")
                       + QTest::currentDataTag()});
        QVERIFY(program.waitForStarted());
        const QByteArray output = outputUntil(program, "printing\n", 30000);
        QVERIFY2(output.contains("printing\n"), output.constData());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(kill(pid_t(program.processId()), signalNumber), 0);
        QVERIFY2(program.waitForFinished(10000), "the program did not end");
        qInfo("ended %lld ms after the signal", clock.elapsed());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAll().constData());
    }

private:
    static constexpr int kAllowedMs = 3900;
    static constexpr const char* kInNamespace = "TENFRAME_PRINT_NAME_SERVER";
    static constexpr const char* kOnTerminal = "TENFRAME_PRINT_ON_A_TERMINAL";
    // Longer than a job's name may be, its two-byte letters straddling the job name's 255th
    // byte: a cut that does not go back to a character's start leaves half a letter.
    static inline const QString kLongPupil = QString(300, u'ü');
    static constexpr const char* kSignalled = "TENFRAME_PRINT_SIGNALLED";
    static constexpr const char* kHeldJob = "TENFRAME_PRINT_HELD_JOB";
    // a name that only the name server can tell, which never answers
    static constexpr const char* kUnansweredHost = "printserver.invalid";

    static bool listensOnPort631()
    {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(631);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool listens =
            ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return listens;
    }

    // A password asked for would be read from the terminal, where the pupil cannot see the
    // question: the row runs in a copy of the test that has a terminal of its own, which
    // nobody types into.
    void runOnATerminal(const char* row)
    {
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(terminal >= 0);
        const auto closeTerminal = qScopeGuard([terminal] { close(terminal); });
        QVERIFY(grantpt(terminal) == 0 && unlockpt(terminal) == 0);
        const QByteArray name = ptsname(terminal);
        runInACopy(row, kOnTerminal, [name] {
            // a session of its own, whose terminal is the first one it opens
            if (setsid() < 0 || open(name.constData(), O_RDWR) < 0)
                _exit(3);
        }, "could not give the copy of the test a terminal");
    }

    // The machine's name servers are its own, and port 53 is one for all the test runs of the
    // machine: the row runs in a copy of the test with a resolv.conf of its own, in a mount
    // namespace of its own, and in a network of its own, whose loopback only the row's own
    // name server listens on, where it starts one: elsewhere no name is found there. Both
    // namespaces need root.
    void runInANetworkOfItsOwn(const char* row)
    {
        if (geteuid() != 0)
            QSKIP("a name server of the test's own is put in place in namespaces of its own, "
                  "which needs root");
        QTemporaryDir folder;
        const QByteArray resolvConf =
            QFile::encodeName(folder.filePath(QStringLiteral("resolv.conf")));
        {
            QFile f(QString::fromLocal8Bit(resolvConf));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("nameserver ") + SilentNameServer::kAddress
                    + "\noptions timeout:30 attempts:1\n");
        }
        runInACopy(row, kInNamespace, [resolvConf] {
            if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0
                || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount(resolvConf.constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0
                || !bringLoopbackUp())
                _exit(3);
        }, "could not give the copy a resolv.conf and a loopback of the test's own");
    }

    // Runs the row in a copy of the test, marked by the variable named, set up by setUp (which
    // ends with 3 where it cannot be); the time its click took is told here too.
    void runInACopy(const char* row, const char* marker, const std::function<void()>& setUp,
                    const char* setUpFailed)
    {
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(marker), QStringLiteral("1"));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.setChildProcessModifier(setUp);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(QTest::currentTestFunction()) + u':' + QString::fromUtf8(row)});
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray output = copy.readAll();
        QVERIFY2(copy.exitCode() != 3, setUpFailed);
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        for (const QByteArray& line : output.split('\n'))
            if (line.contains("came back"))
                qInfo("%s", line.mid(line.indexOf("the click")).constData());
    }
};

QTEST_MAIN(ReportPrintTest)
#include "ReportPrintTest.moc"
