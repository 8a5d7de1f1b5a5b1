#include "report/PrintServer.h"

#include "app/ProgramFolder.h"
#include "report/LetterPaper.h"
#include "report/PrintHelperProtocol.h"

#include <QFileInfo>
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
    NoPrinter,      // a server without printers
    NoDefault,      // a server with printers, none of them chosen as the default
    NoneNamed,      // the server named no default printer, and had not said why in time
    NoHost,         // the server's name is no computer's here
    NotRunning,     // no print server answers where the settings say it is, or on this machine
    NotAPrintServer,// something answers where the print server should be, but not as one
    Silent,         // nothing came back in time, so nothing was sent
    Unreadable,     // the server closed the connection, or its answer could not be read
    ErrorAnswer,    // the server answered with an error of its own
    SignIn,         // only a password would let the page through
    NotAllowed,     // the printer, or the server, does not let this user print
    Encryption,     // the server wants an encrypted connection, and none could be made
    NotEncrypting,  // the settings want an encrypted connection, and the server made none
    NotThere,       // the default printer the user chose is not on the server
    Refuses,        // the default printer takes no jobs now
    NotTaken,       // the server answered that it did not take the job
    // The page may still come out:
    StillGoing,     // it was still going when the time was up
    CutOff,         // the server closed the connection while the page went
    HelperStopped,  // the print helper ended while the page went
    NotCancelled,   // the server answered the whole page with an error, and kept the job
};

struct Result
{
    Outcome outcome;
    QString printer = {}; // the printer it is about, where one is known
    QString error = {};   // the server's own words for its error, or its name
};

// Words from outside the program (a print server's, a name from the print settings) can be of
// any length, and a word too long to be wrapped would widen the message past the screen: a long
// word is cut, and so are many words.
QString shortened(const QString& words)
{
    constexpr int kLongestWord = 48;
    constexpr qsizetype kLongest = 240;
    // the start of a text, cut between two characters, and marked as cut
    const auto startOf = [](const QString& text, qsizetype length) {
        if (text[length - 1].isHighSurrogate())
            --length;
        return text.first(length) + u'\u2026';
    };
    static const QRegularExpression longWord(QStringLiteral("\\S{%1,}").arg(kLongestWord + 1));
    QString kept;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& word : longWord.globalMatch(words)) {
        kept += words.mid(from, word.capturedStart() - from)
                + startOf(word.captured(), kLongestWord);
        from = word.capturedEnd();
    }
    kept += words.mid(from);
    return kept.size() > kLongest ? startOf(kept, kLongest) : kept;
}

// Words of the print server's own, quoted, and ended as a sentence.
QString quotedSentence(const QString& words)
{
    static const QRegularExpression ended(QStringLiteral("[.!?]$"));
    const QString shown = shortened(words);
    return u'"' + shown + u'"' + (ended.match(shown).hasMatch() ? QString() : QStringLiteral("."));
}

// The end of a sentence that tells what the print server said, where it said anything.
QString serverSaid(const QString& words)
{
    return words.isEmpty() ? QStringLiteral(".")
                           : QStringLiteral("; the print server said ") + quotedSentence(words);
}

PrintOutcome inWords(const Result& result)
{
    const QString& printer = result.printer;
    const auto notPrinted = [](const QString& why) {
        return PrintOutcome{PrintOutcome::Kind::NotPrinted, why};
    };
    // Where the page may still come out, a teacher who printed again at once could get two
    // pages.
    const auto perhaps = [](const QString& what) {
        return PrintOutcome{PrintOutcome::Kind::PerhapsPrinted,
                            what + QStringLiteral(" It may still come out: look at the printer "
                                                  "before printing again.")};
    };
    switch (result.outcome) {
    case Outcome::Printed:
        return {};
    case Outcome::NoHelper:
        return notPrinted(QStringLiteral("its print helper \"%1\" is missing beside the program, "
                                         "or could not be started.")
                              .arg(QLatin1String(kProgram)));
    case Outcome::NoLibrary:
        return notPrinted(QStringLiteral("the print system's library (libcups) is not installed."));
    case Outcome::HelperFailed:
        return notPrinted(QStringLiteral("its print helper stopped before the page was handed over."));
    case Outcome::NoPrinter:
        return notPrinted(QStringLiteral("no printer is set up."));
    case Outcome::NoDefault:
        return notPrinted(QStringLiteral("the print server has printers, but none of them is chosen "
                                         "as the default printer."));
    case Outcome::NoneNamed:
        return notPrinted(QStringLiteral("the print server did not name a default printer."));
    case Outcome::NoHost:
        return notPrinted(QStringLiteral("the print server's name \"%1\" cannot be found.")
                              .arg(shortened(result.error)));
    case Outcome::NotRunning:
        return notPrinted(QStringLiteral("the print server is not running."));
    case Outcome::NotAPrintServer:
        return notPrinted(QStringLiteral("something answers where the print server should be, but "
                                         "it is not a print server."));
    case Outcome::Silent:
        return notPrinted(QStringLiteral("the print server does not answer."));
    case Outcome::Unreadable:
        return notPrinted(QStringLiteral("the print server closed the connection, or answered with "
                                         "something that could not be read."));
    case Outcome::ErrorAnswer:
        return notPrinted(QStringLiteral("the print server answered with an error (%1).")
                              .arg(shortened(result.error)));
    case Outcome::SignIn:
        return notPrinted(printer.isEmpty()
                              ? QStringLiteral("the print server asks who is printing, and this "
                                               "program cannot sign in.")
                              : QStringLiteral("the printer \"%1\" asks who is printing, and this "
                                               "program cannot sign in.")
                                    .arg(printer));
    case Outcome::NotAllowed:
        return notPrinted((printer.isEmpty() ? QStringLiteral("the print server")
                                             : QStringLiteral("the printer \"%1\"").arg(printer))
                          + QStringLiteral(" does not let this user print")
                          + serverSaid(result.error));
    case Outcome::Encryption:
        return notPrinted(QStringLiteral("the print server asks for an encrypted connection, and "
                                         "this program could not make one."));
    case Outcome::NotEncrypting:
        return notPrinted(QStringLiteral("the print settings ask for an encrypted connection, and "
                                         "the print server did not make one."));
    case Outcome::NotThere:
        return notPrinted(
            QStringLiteral("the printer chosen as the default is not on the print server."));
    case Outcome::Refuses:
        return notPrinted(
            QStringLiteral("the printer \"%1\" does not take any print jobs now.").arg(printer));
    case Outcome::NotTaken:
        return notPrinted(QStringLiteral("the printer \"%1\" did not take the page").arg(printer)
                          + serverSaid(result.error));
    case Outcome::StillGoing:
        return perhaps(QStringLiteral("The page had not all reached the print server when the "
                                      "program stopped waiting for it."));
    case Outcome::CutOff:
        return perhaps(QStringLiteral("No answer that could be read came from the print server "
                                      "while the page went to it."));
    case Outcome::NotCancelled: {
        const QString answered =
            result.error.isEmpty()
                ? QStringLiteral("The print server answered with an error")
                : QStringLiteral("The print server said \"%1\"").arg(shortened(result.error));
        return perhaps(answered + QStringLiteral(" once the page had gone to it, and the job could "
                                                 "not be cancelled."));
    }
    case Outcome::HelperStopped:
        break;
    }
    return perhaps(QStringLiteral("The program's print helper stopped while the page went to the "
                                  "print server."));
}

// The connection's HTTP status once the connection itself has failed.
constexpr int kConnectionFailed = -1;

// How far the helper got, in the order it gets there.
enum class Stage { Started, Found, Sending, JobMade, PageSent, Taken };

// The helper's words for why no printer was reached, each with what the pupil is told.
constexpr std::pair<const char*, Outcome> kNoPrinterVerdicts[] = {
    {kNoPrinter, Outcome::NoPrinter},           {kNoDefault, Outcome::NoDefault},
    {kNoHost, Outcome::NoHost},                 {kNotRunning, Outcome::NotRunning},
    {kNotAPrintServer, Outcome::NotAPrintServer}, {kNoEncryption, Outcome::Encryption},
    {kNotEncrypting, Outcome::NotEncrypting},
};

// What the helper told, line by line.
struct Report
{
    Stage stage = Stage::Started;
    QString printer;
    QByteArray paper;
    QByteArray verdict;    // the word of a failure
    QString detail;        // what it named with it: a server's name, or the print system's words
    int status = 0;        // with kFailed, the print system's status,
    int httpStatus = 0;    // and the connection's (-1: the connection failed)
    bool noneNamed = false; // the server named no default printer
    bool cancelled = false; // the job was cancelled after the server's error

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
        } else if (word == kPageSent) {
            stage = Stage::PageSent;
        } else if (word == kNoneNamed) {
            noneNamed = true;
        } else if (word == kCancelled) {
            cancelled = true;
        } else if (word == kTaken) {
            stage = Stage::Taken;
        } else if (word == kFailed) {
            verdict = word;
            const QList<QByteArray> parts = rest.split(' ');
            status = parts.value(0).toInt();
            httpStatus = parts.value(1).toInt();
            detail = QString::fromUtf8(parts.mid(2).join(' '));
        } else if (std::ranges::any_of(kNoPrinterVerdicts,
                                       [&](const auto& known) { return word == known.first; })) {
            verdict = word;
            detail = QString::fromUtf8(rest);
        }
    }

    // Whether it has told why the page did not go, or something of it.
    bool toldWhy() const { return !verdict.isEmpty() || noneNamed; }

    // What the pupil is told of a helper that has ended, or told all it knew in time.
    Result ended() const
    {
        if (stage == Stage::Taken)
            return {Outcome::Printed};
        for (const auto& [word, outcome] : kNoPrinterVerdicts)
            if (verdict == word)
                return {outcome, {}, detail};
        if (verdict != kFailed) {
            if (noneNamed)
                return {Outcome::NoneNamed};
            return {stage >= Stage::Sending ? Outcome::HelperStopped : Outcome::HelperFailed,
                    printer};
        }
        switch (PrintStatus(status)) {
        case PrintStatus::NotAuthenticated:
        case PrintStatus::AuthenticationCanceled:
            return {Outcome::SignIn, printer};
        // not a question of who is printing, which a password would answer: this user may not
        case PrintStatus::NotAuthorized:
            return {Outcome::NotAllowed, printer, detail};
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
        // Where the connection itself failed, the print system's words are of no answer (after
        // a read that met the connection's end, they are "Success").
        const bool answered = httpStatus != kConnectionFailed;
        if (stage == Stage::Started)
            return answered ? Result{Outcome::ErrorAnswer, {}, detail} : Result{Outcome::Unreadable};
        // The connection broke, or the answer could not be read, while the page went: the server
        // may have it all.
        if (stage >= Stage::JobMade && !answered)
            return {Outcome::CutOff, printer};
        // The server has the whole page, and kept the job it answered with an error.
        if (stage == Stage::PageSent && !cancelled)
            return {Outcome::NotCancelled, printer, detail};
        return {Outcome::NotTaken, printer, answered ? detail : QString()};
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

PrintOutcome printOnDefaultPrinter(const QString& jobName,
                                   const std::function<QByteArray(const QPageSize&)>& page,
                                   Clock::time_point deadline)
{
    const QString program = ProgramFile(QString::fromLatin1(kProgram));
    // A start that fails keeps one of its descriptors for good: a helper that is not there, or
    // may not be run, is not started at all.
    const QFileInfo helperFile(program);
    if (!helperFile.isFile() || !helperFile.isExecutable())
        return inWords({Outcome::NoHelper});
    auto* helper = new QProcess;
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper->start(program, {QString::fromUtf8(jobNameValue(jobName))});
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
            return inWords({Outcome::StillGoing, report.printer});
        }
        if (helper->state() != QProcess::NotRunning || helper->exitCode() == kStoppedExitCode) {
            endNow(helper);
            // what it learnt from the server before the time ran out
            return inWords(report.toldWhy() ? report.ended() : Result{Outcome::Silent});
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
