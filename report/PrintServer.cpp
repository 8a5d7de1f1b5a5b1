#include "report/PrintServer.h"

#include "app/ProgramFolder.h"
#include "report/LetterPaper.h"
#include "report/PrintHelperProtocol.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>

using namespace PrintHelperProtocol;

namespace {

using Clock = std::chrono::steady_clock;

// What became of the page, each told to the pupil in its own words.
enum class Outcome {
    Printed,
    NoHelper,       // the print helper is not there, or does not start
    NoLibrary,      // the print helper cannot start for want of the print system's library
    HelperFailed,   // the print helper ended without a word on why
    NoPrinter,      // no print system, or a server that says it has no default printer
    NotRunning,     // nobody answers where the print server should be
    Silent,         // nothing came back in time, so nothing was sent
    ErrorAnswer,    // the server answered with an error of its own
    SignIn,         // only a password would let the page through
    Encryption,     // the server wants an encrypted connection, and none could be made
    NotThere,       // the default printer the user chose is not on the server
    Stopped,        // the page was still going when the time was up
    Refuses,        // the default printer takes no jobs now
    NotTaken,       // the server answered that it did not take the job
};

struct Result
{
    Outcome outcome;
    QString printer = {}; // the printer it is about, where one is known
    QString error = {};   // the server's own word for its error
};

QString inWords(const Result& result)
{
    const QString& printer = result.printer;
    switch (result.outcome) {
    case Outcome::Printed:
        return {};
    case Outcome::NoHelper:
        return QStringLiteral("its print helper \"%1\" is missing beside the program, or could "
                              "not be started.")
            .arg(QLatin1String(kProgram));
    case Outcome::NoLibrary:
        return QStringLiteral("the print system's library (libcups) is not installed.");
    case Outcome::HelperFailed:
        return QStringLiteral("its print helper stopped before the page was handed over.");
    case Outcome::NoPrinter:
        return QStringLiteral("no printer is set up.");
    case Outcome::NotRunning:
        return QStringLiteral("the print server is not running.");
    case Outcome::Silent:
        return QStringLiteral("the print server does not answer.");
    case Outcome::ErrorAnswer:
        return QStringLiteral("the print server answered with an error (%1).").arg(result.error);
    case Outcome::SignIn:
        return printer.isEmpty()
                   ? QStringLiteral("the print server asks who is printing, and this program "
                                    "cannot sign in.")
                   : QStringLiteral("the printer \"%1\" asks who is printing, and this program "
                                    "cannot sign in.")
                         .arg(printer);
    case Outcome::Encryption:
        return QStringLiteral("the print server asks for an encrypted connection, and this "
                              "program could not make one.");
    case Outcome::NotThere:
        return QStringLiteral("the printer chosen as the default is not on the print server.");
    case Outcome::Stopped:
        // The server may yet take the whole page: a teacher who printed again at once could get
        // two pages.
        return QStringLiteral("the print server stopped answering in the middle of the job, so "
                              "the page may still come out: look at the printer before printing "
                              "again.");
    case Outcome::Refuses:
        return QStringLiteral("the printer \"%1\" does not take any print jobs now.").arg(printer);
    case Outcome::NotTaken:
        break;
    }
    return QStringLiteral("the printer \"%1\" did not take the page.").arg(printer);
}

// The connection's HTTP status once the connection itself has failed.
constexpr int kConnectionFailed = -1;

// How far the helper got, in the order it gets there.
enum class Stage { Started, Found, Sending, JobMade, Taken };

// What the helper told, line by line.
struct Report
{
    Stage stage = Stage::Started;
    QString printer;
    QByteArray paper;
    QByteArray verdict;    // the word of a failure
    int status = 0;        // with kFailed, the print system's status,
    int httpStatus = 0;    // the connection's (-1: the connection failed),
    QString statusWords;   // and the print system's words for it

    void take(const QByteArray& line)
    {
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.first(space);
        const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
        if (word == kPaper) {
            paper = rest;
        } else if (word == kFound) {
            stage = Stage::Found;
            printer = QString::fromUtf8(rest);
        } else if (word == kSending) {
            stage = Stage::Sending;
        } else if (word == kJobMade) {
            stage = Stage::JobMade;
        } else if (word == kTaken) {
            stage = Stage::Taken;
        } else if (word == kFailed) {
            verdict = word;
            const QList<QByteArray> parts = rest.split(' ');
            status = parts.value(0).toInt();
            httpStatus = parts.value(1).toInt();
            statusWords = QString::fromUtf8(parts.mid(2).join(' '));
        } else if (word == kNoDefault || word == kNoServer || word == kNotRunning
                   || word == kNoEncryption) {
            verdict = word;
        }
    }

    // What the pupil is told of a helper that has ended.
    Result ended() const
    {
        if (stage == Stage::Taken)
            return {Outcome::Printed};
        if (verdict == kNoDefault || verdict == kNoServer)
            return {Outcome::NoPrinter};
        if (verdict == kNotRunning)
            return {Outcome::NotRunning};
        if (verdict == kNoEncryption)
            return {Outcome::Encryption};
        if (verdict != kFailed)
            return {stage >= Stage::Sending ? Outcome::Stopped : Outcome::HelperFailed, printer};
        switch (PrintStatus(status)) {
        case PrintStatus::NotAuthenticated:
        case PrintStatus::NotAuthorized:
        case PrintStatus::AuthenticationCanceled:
            return {Outcome::SignIn, printer};
        case PrintStatus::Pki:
        case PrintStatus::UpgradeRequired:
            return {Outcome::Encryption, printer};
        case PrintStatus::NotFound:
            if (stage == Stage::Started)
                return {Outcome::NotThere};
            break;
        case PrintStatus::NotAcceptingJobs:
            return {Outcome::Refuses, printer};
        }
        if (stage == Stage::Started)
            return {Outcome::ErrorAnswer, {}, statusWords};
        // The connection broke while the page went: the server may have it all.
        if (stage == Stage::JobMade && httpStatus == kConnectionFailed)
            return {Outcome::Stopped, printer};
        return {Outcome::NotTaken, printer};
    }
};

// A job's name holds at most 255 bytes, and a pupil's name may be much longer: the start of it
// is kept, cut between two characters.
QByteArray jobNameValue(const QString& jobName)
{
    constexpr qsizetype kLongest = 255;
    QByteArray value = jobName.toUtf8();
    if (value.size() <= kLongest)
        return value;
    qsizetype end = kLongest;
    // back to the first byte of a character
    while (end > 0 && (uchar(value[end]) & 0xC0) == 0x80)
        --end;
    value.truncate(end);
    return value;
}

// How long a helper asked to stop may take to end, past the deadline.
constexpr int kStoppingMs = 200;

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// A helper whose page is still going when the click stops waiting finishes on its own: it is
// collected when it ends, and never ended with the program, which would cut its page short. The
// program keeps it to the end for that reason, in a list that nothing frees.
void letFinish(QProcess* helper)
{
    static auto* const stillGoing = new QList<QProcess*>;
    stillGoing->append(helper);
    QObject::connect(helper, &QProcess::finished, helper, [helper] {
        stillGoing->removeOne(helper);
        helper->deleteLater();
    });
}

// Ends the helper at once, and collects it.
void endNow(QProcess* helper)
{
    helper->kill();
    helper->waitForFinished(-1);
    delete helper;
}

} // namespace

QString printOnDefaultPrinter(const QString& jobName,
                              const std::function<QByteArray(const QPageSize&)>& page,
                              Clock::time_point deadline)
{
    auto* helper = new QProcess;
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper->start(ProgramFile(QString::fromLatin1(kProgram)),
                  {QString::fromUtf8(jobNameValue(jobName))});
    if (!helper->waitForStarted(std::max(millisecondsLeft(deadline), 1))) {
        endNow(helper);
        return inWords({Outcome::NoHelper});
    }

    Report report;
    const auto readReports = [&] {
        while (helper->canReadLine())
            report.take(helper->readLine().chopped(1));
    };
    bool handedOver = false;
    for (;;) {
        readReports();
        if (report.stage >= Stage::Found && !handedOver) {
            handedOver = true;
            const QPageSize paper = PaperNamed(report.paper);
            const QByteArray pdf = page(paper.isValid() ? paper : DefaultPaper());
            helper->write(QByteArray::number(pdf.size()) + '\n' + pdf);
            helper->closeWriteChannel();
        }
        if (helper->state() == QProcess::NotRunning || millisecondsLeft(deadline) == 0)
            break;
        if (!helper->waitForReadyRead(millisecondsLeft(deadline)))
            helper->waitForFinished(millisecondsLeft(deadline));
    }

    if (helper->state() != QProcess::NotRunning) {
        // what it has told by now
        helper->waitForReadyRead(0);
        readReports();
        if (report.stage < Stage::Sending) {
            // Asked to stop, a helper that has not begun to send the page ends at once; one
            // that began just now goes on, and says so.
            helper->terminate();
            helper->waitForFinished(kStoppingMs);
            readReports();
        }
        if (helper->state() != QProcess::NotRunning && report.stage >= Stage::Sending) {
            letFinish(helper);
            return inWords({Outcome::Stopped, report.printer});
        }
        if (helper->state() != QProcess::NotRunning || helper->exitCode() == kStoppedExitCode) {
            endNow(helper);
            return inWords({Outcome::Silent});
        }
    }
    // what it said as it ended
    readReports();
    Result result = report.ended();
    // The system's loader ends a program whose libraries are missing before it says a word.
    if (result.outcome == Outcome::HelperFailed && report.stage == Stage::Started
        && helper->exitStatus() == QProcess::NormalExit && helper->exitCode() == 127)
        result = {Outcome::NoLibrary};
    delete helper;
    return inWords(result);
}

QPageSize DefaultPaper()
{
    QString name;
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    const QLocale::Territory territory =
        QLocale(name.isEmpty() ? QStringLiteral("C") : name).territory();
    return QPageSize(std::ranges::find(LetterTerritories, territory) != LetterTerritories.end()
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

QPageSize PaperNamed(const QByteArray& media)
{
    // A media name ends in its own size: "iso_a4_210x297mm", "na_letter_8.5x11in".
    static const QRegularExpression size(
        QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    // The limits of a roll or of a custom size ("roll_max_36x600in") are no paper to print on.
    static const QRegularExpression limit(QStringLiteral("^(roll|custom)_(min|max)_"));
    const QString name = QString::fromLatin1(media);
    const QRegularExpressionMatch m = size.match(name);
    if (!m.hasMatch() || limit.match(name).hasMatch())
        return {};
    const QSizeF measured(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (measured.isEmpty())
        return {};
    return QPageSize(measured, m.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter
                                                                    : QPageSize::Inch,
                     QString(), QPageSize::FuzzyMatch);
}
