#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Print servers of the tests' own, each behaving in one of the ways a real one can let a
// program down, and the means to point the program at one.
namespace PrintServerFixture {

using Clock = std::chrono::steady_clock;

// Points the program at another print server for as long as it lives, or at none (a null
// name), where it takes this machine's.
class PrintServerNamed
{
public:
    explicit PrintServerNamed(const QByteArray& server) : m_before(qgetenv("CUPS_SERVER"))
    {
        if (server.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", server);
    }
    ~PrintServerNamed() { qputenv("CUPS_SERVER", m_before); }
    PrintServerNamed(const PrintServerNamed&) = delete;
    PrintServerNamed& operator=(const PrintServerNamed&) = delete;

private:
    QByteArray m_before;
};

// Sets variables of the environment, as a shell gives them ("CUPS_ENCRYPTION=Required"; with no
// value, unsets one), for as long as it lives.
class VariablesSet
{
public:
    explicit VariablesSet(const QStringList& settings)
    {
        for (const QString& setting : settings) {
            const QByteArray name = setting.section(u'=', 0, 0).toLocal8Bit();
            const QByteArray value = setting.section(u'=', 1).toLocal8Bit();
            m_before.push_back({name, qEnvironmentVariableIsSet(name.constData())
                                          ? std::optional<QByteArray>(qgetenv(name.constData()))
                                          : std::nullopt});
            value.isEmpty() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
        }
    }
    ~VariablesSet()
    {
        for (auto it = m_before.rbegin(); it != m_before.rend(); ++it)
            it->second ? qputenv(it->first.constData(), *it->second) : qunsetenv(it->first.constData());
    }
    VariablesSet(const VariablesSet&) = delete;
    VariablesSet& operator=(const VariablesSet&) = delete;

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_before;
};

// The print helpers still at work on a page for the pupil named, whose name for the job is the
// pupil's: their process numbers.
inline QStringList helpersPrintingFor(const QString& pupil)
{
    QStringList helpers;
    const QByteArray jobName = ("Results - " + pupil).toUtf8();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(jobName))
            helpers << pid;
    }
    return helpers;
}

// What a process has said on its standard output once it has said what is awaited, or has
// ended, or the time given has run out.
inline QByteArray outputUntil(QProcess& process, const QByteArray& awaited, int ms)
{
    QByteArray output;
    // whether it came, the caller reads from what was said
    static_cast<void>(QTest::qWaitFor([&] {
        output += process.readAllStandardOutput();
        return output.contains(awaited) || process.state() == QProcess::NotRunning;
    }, ms));
    return output + process.readAllStandardOutput();
}

// A socket that listens on a path of its own folder.
inline int listenOn(const QByteArray& path, bool listens = true)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || (listens && listen(fd, 8) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

// A thread that serves a listening socket until the object goes: each connection it takes is
// handed to serve(), which returns when the connection is done with or the server is stopped.
class ServerThread
{
public:
    ServerThread() = default;
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;
    virtual ~ServerThread() { stop(); }

protected:
    // Starts serving; call once the listening socket is there.
    void start(int listener)
    {
        m_listener = listener;
        if (pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        m_thread = std::thread([this] {
            while (waitFor(m_listener, POLLIN, -1)) {
                const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    continue;
                forgetUnread();
                serve(client);
                close(client);
            }
        });
    }
    // Must be called by the class that overrides serve(), before its members go.
    void stop()
    {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t n = write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_stop[0], m_stop[1], m_listener})
            if (fd >= 0)
                close(fd);
        m_stop[0] = m_stop[1] = m_listener = -1;
    }

    virtual void serve(int client) = 0;

    // Waits until one of fds is ready for its events, for at most ms milliseconds (-1: for
    // ever); false when the server is being stopped or the time ran out.
    bool waitFor(std::vector<pollfd>& fds, int ms)
    {
        fds.push_back({m_stop[0], POLLIN, 0});
        int n;
        while ((n = poll(fds.data(), fds.size(), ms)) < 0 && errno == EINTR) {
        }
        const bool stopping = fds.back().revents != 0;
        fds.pop_back();
        return n > 0 && !stopping;
    }
    bool waitFor(int fd, short events, int ms)
    {
        std::vector<pollfd> fds{{fd, events, 0}};
        return waitFor(fds, ms);
    }
    // Waits a while, unless the server is being stopped.
    bool pause(int ms)
    {
        std::vector<pollfd> none;
        waitFor(none, ms);
        return !stopping();
    }
    bool stopping() const
    {
        pollfd stop{m_stop[0], POLLIN, 0};
        return poll(&stop, 1, 0) != 0;
    }

    bool writeAll(int fd, const QByteArray& bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            if (!waitFor(fd, POLLOUT, -1))
                return false;
            const ssize_t n = send(fd, bytes.constData() + done, std::size_t(bytes.size() - done),
                                   MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    // One HTTP request as it came: its head, and its body with any chunking taken off.
    struct Request
    {
        QByteArray head;
        QByteArray body;
    };

    // Reads one whole HTTP request, its body included; false when the client went first. A
    // client that waits to be told to go on with its body is told so, where continues.
    bool readRequest(int fd, Request& request, bool continues = true)
    {
        request = {};
        if (!readUntil(fd, m_unread, "\r\n\r\n"))
            return false;
        const qsizetype end = m_unread.indexOf("\r\n\r\n");
        request.head = m_unread.left(end + 4);
        m_unread.remove(0, end + 4);
        qsizetype length = 0;
        bool chunked = false;
        for (const QByteArray& line : request.head.split('\n')) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("content-length:"))
                length = lower.mid(15).trimmed().toLongLong();
            else if (lower.startsWith("transfer-encoding:") && lower.contains("chunked"))
                chunked = true;
            else if (lower == "expect: 100-continue" && continues
                     && !writeAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
                return false;
        }
        if (!chunked) {
            while (m_unread.size() < length)
                if (!readSome(fd, m_unread))
                    return false;
            request.body = m_unread.left(length);
            m_unread.remove(0, length);
            return true;
        }
        for (;;) {
            if (!readUntil(fd, m_unread, "\r\n"))
                return false;
            const qsizetype sizeEnd = m_unread.indexOf("\r\n");
            bool ok = false;
            const qsizetype size = m_unread.left(sizeEnd).split(';').constFirst().trimmed().toLongLong(&ok, 16);
            if (!ok)
                return false;
            while (m_unread.size() < sizeEnd + 2 + size + 2)
                if (!readSome(fd, m_unread))
                    return false;
            request.body += m_unread.mid(sizeEnd + 2, size);
            m_unread.remove(0, sizeEnd + 2 + size + 2);
            if (size == 0)
                return true;
        }
    }
    bool readRequest(int fd)
    {
        Request request;
        return readRequest(fd, request);
    }
    // Reads until what has come holds the given end; false when the client went first.
    bool readUntil(int fd, QByteArray& into, const char* end)
    {
        while (!into.contains(end))
            if (!readSome(fd, into))
                return false;
        return true;
    }
    // What came of a connection past the requests read: a new connection starts afresh.
    void forgetUnread() { m_unread.clear(); }

    // Reads what has come, at least a byte; false when the other end went first.
    bool readSome(int fd, QByteArray& into)
    {
        char buffer[65536];
        if (!waitFor(fd, POLLIN, -1))
            return false;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        into.append(buffer, n);
        return true;
    }

private:
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    QByteArray m_unread;
    std::thread m_thread;
};

// The ways of a print server that lets the program down, and of one that does not.
enum class Misbehaviour {
    None,                 // answers everything as a print server should
    Silent,               // takes the connection and never says a word
    RefusesConnections,   // nobody listens on its socket
    DropsConnecting,      // so busy that it never takes the connection
    HttpError,            // answers at once that it cannot serve
    AnswersOnceThenSilent,// tells the default printer, then never answers the job
    DripsSlowly,          // begins an answer, then sends a byte every 0.2 s, for ever
    DripsFast,            // the same, a byte every 20 ms
    Garbage,              // sends bytes that are no answer at all, for ever
    UnansweredName,       // is named by a host whose name server never answers (SilentNameServer)
    AsksWhoPrints,        // wants a password before it answers anything
    AsksWhoPrintsTheJob,  // tells the default printer, then wants a password for the job
    AsksForEncryption,    // wants an encrypted connection, and has none to offer
    EncryptsTheJobOnly,   // tells the default printer, then wants the job encrypted, and cannot
    StallsEncrypting,     // wants an encrypted connection, agrees to make one, then never does
    IppError,             // answers every question with an IPP error of its own
    GarbageThenHangsUp,   // sends bytes that are no answer at all, and hangs up
    HangsUpOnTheSecond,   // says it has no default printer, and hangs up as the next question comes
    HasNoPrinter,         // has no printer at all, so no default printer either
    HasNoDefault,         // has a printer, but no default printer
    HangsUpOnTheJob,      // tells the default printer, and hangs up as the job comes
    HangsUpOnThePage,     // makes the job, and hangs up as the page comes
    RefusesTheJob,        // answers the job with an IPP error: not allowed
    ForbidsTheJob,        // answers the job with an HTTP error: 403 Forbidden
    ClosesAfterAnswering, // answers with "Connection: close" and closes; goes on on a new one
    HoldsTheJob,          // keeps the answer to the job until released
    HoldsThePage,         // takes the job, then keeps the page's answer until released
    NotFoundEverywhere,   // answers every request with HTTP 404: a web server, not a print server
    NoPrinterListHere,    // has no default printer, and answers the printer list with HTTP 404
    NotAllowedToPrint,    // answers the job: this user is not allowed to print
    RefusesInALongWord,   // answers the job with an IPP error, in one word of 1500 letters
    RefusesInTwoLines,    // the same, in words whose second line is a word of the helper's
    SlowWithNoDefault,    // answers each question 1.4 s late: it has printers, but no default
    AsksWhoPrintsThePage, // makes the job, then wants a password for the page
    GatewayErrorOnThePage,// takes the whole page, then answers it with HTTP 504, as a gateway
    KeepsTheJobItRefused, // answers the whole page with an IPP error, and will not cancel the job
    HtmlForThePage,       // answers the page with HTTP 200 and a web page
    StrayBytesForThePage, // answers the page with HTTP 200 and bytes that are no IPP
};

// The IPP operations a print client asks for, as the library asks them.
enum class IppOperation : quint16 {
    PrintJob = 0x0002,
    CreateJob = 0x0005,
    SendDocument = 0x0006,
    CancelJob = 0x0008,
    GetDefault = 0x4001,  // CUPS-Get-Default
    GetPrinters = 0x4002, // CUPS-Get-Printers
};

// One attribute of an IPP message: its value tag, name and value.
inline QByteArray ippAttribute(char tag, const QByteArray& name, const QByteArray& value)
{
    QByteArray attribute(1, tag);
    for (const QByteArray& part : {name, value}) {
        attribute += char(part.size() >> 8);
        attribute += char(part.size() & 0xff);
        attribute += part;
    }
    return attribute;
}

// An IPP answer of version 2.0 over HTTP, with the status and request number given: the
// operation attributes every answer has, with the server's words where given, then the groups
// given.
inline QByteArray ippAnswer(quint16 status, quint32 request, const QByteArray& groups = {},
                            const QByteArray& words = {})
{
    QByteArray ipp("\x02\x00", 2);
    ipp += char(status >> 8);
    ipp += char(status & 0xff);
    for (int shift : {24, 16, 8, 0})
        ipp += char((request >> shift) & 0xff);
    ipp += '\x01'; // operation attributes
    ipp += ippAttribute('\x47', "attributes-charset", "utf-8");
    ipp += ippAttribute('\x48', "attributes-natural-language", "en");
    if (!words.isEmpty())
        ipp += ippAttribute('\x41', "status-message", words);
    ipp += groups;
    ipp += '\x03'; // end
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
           + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
}

// The operation an IPP request asks for, and its number, which the answer repeats.
inline quint16 ippOperation(const QByteArray& body)
{
    return body.size() >= 8 ? quint16((uchar(body[2]) << 8) | uchar(body[3])) : 0;
}
inline quint32 ippRequestId(const QByteArray& body)
{
    return body.size() >= 8 ? (quint32(uchar(body[4])) << 24) | (quint32(uchar(body[5])) << 16)
                                  | (quint32(uchar(body[6])) << 8) | quint32(uchar(body[7]))
                            : 0;
}

// The answer of a print server whose default printer is "PDF" and takes jobs, on A5 paper, to a
// question about the printer.
inline QByteArray defaultPrinterAnswer(quint32 request)
{
    return ippAnswer(0x0000, request, // successful-ok
                     QByteArray(1, '\x04') // printer attributes
                         + ippAttribute('\x42', "printer-name", "PDF")
                         + ippAttribute('\x45', "printer-uri-supported",
                                        "ipp://localhost/printers/PDF")
                         + ippAttribute('\x22', "printer-is-accepting-jobs",
                                        QByteArray("\x01", 1))
                         + ippAttribute('\x23', "printer-state", QByteArray("\x00\x00\x00\x03", 4))
                         + ippAttribute('\x44', "media-default", "iso_a5_148x210mm")
                         + ippAttribute('\x21', "printer-type", QByteArray("\x00\x00\x00\x04", 4)));
}

// An answer about a job with the IPP status given, and the job's number where it was taken;
// with the server's words where given.
inline QByteArray jobAnswer(quint16 status, quint32 request, const QByteArray& words = {})
{
    return ippAnswer(status, request,
                     status == 0 ? QByteArray(1, '\x02') // job attributes
                                       + ippAttribute('\x21', "job-id",
                                                      QByteArray("\x00\x00\x00\x07", 4))
                                 : QByteArray(),
                     words);
}

// The value of an operation attribute of an IPP request's body, or a null array.
inline QByteArray requestAttribute(const QByteArray& body, const QByteArray& name)
{
    const auto u16 = [&](qsizetype at) {
        return at + 1 < body.size() ? (uchar(body[at]) << 8) | uchar(body[at + 1]) : -1;
    };
    for (qsizetype at = 8; at < body.size();) {
        const uchar tag = uchar(body[at++]);
        if (tag == 0x03)
            break;
        if (tag < 0x10) // the start of a group
            continue;
        const int nameLength = u16(at);
        const int valueLength = u16(at + 2 + qMax(nameLength, 0));
        if (nameLength < 0 || valueLength < 0)
            break;
        if (body.mid(at + 2, nameLength) == name)
            return body.mid(at + 2 + nameLength + 2, valueLength);
        at += 2 + nameLength + 2 + valueLength;
    }
    return {};
}

// A print server that misbehaves in the way it is given, named by name().
class FakePrintServer : public ServerThread
{
public:
    explicit FakePrintServer(Misbehaviour manner) : m_manner(manner)
    {
        switch (manner) {
        case Misbehaviour::DropsConnecting:
            listenDroppingConnections();
            return;
        case Misbehaviour::Silent:
        case Misbehaviour::RefusesConnections:
            // listens, or only holds the name, and never takes a connection
            m_name = m_folder.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
            m_socket = listenOn(m_name, manner == Misbehaviour::Silent);
            m_ready = m_folder.isValid() && m_socket >= 0;
            return;
        default:
            break;
        }
        m_name = m_folder.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
        const int listener = listenOn(m_name);
        m_ready = m_folder.isValid() && listener >= 0 && pipe2(m_release, O_CLOEXEC) == 0;
        if (m_ready)
            start(listener);
    }
    ~FakePrintServer() override
    {
        stop();
        for (int fd : {m_socket, m_filler, m_release[0], m_release[1]})
            if (fd >= 0)
                close(fd);
    }

    bool isReady() const { return m_ready; }
    // What CUPS_SERVER names it by.
    QByteArray name() const { return m_name; }
    // The pages it answered as taken.
    int jobsTaken() const { return m_jobsTaken; }
    // The jobs it made, and of them those it was asked to cancel.
    int jobsMade() const { return m_jobsMade; }
    int cancelsAsked() const { return m_cancelsAsked; }
    // The job names of the jobs asked for, whatever the answer.
    QList<QByteArray> jobNames() const
    {
        const std::lock_guard lock(m_mutex);
        return m_jobNames;
    }
    // Whether a server that holds an answer holds it now.
    bool isHolding() const { return m_holding; }
    // Lets a server that holds an answer give it at last.
    void release() { [[maybe_unused]] const ssize_t n = write(m_release[1], "x", 1); }

private:
    static bool isAboutTheJob(quint16 operation)
    {
        return operation == quint16(IppOperation::PrintJob)
               || operation == quint16(IppOperation::CreateJob)
               || operation == quint16(IppOperation::SendDocument);
    }
    static QByteArray closing(QByteArray answer)
    {
        answer.insert(answer.indexOf("\r\n\r\n"), "\r\nConnection: close");
        return answer;
    }
    static QByteArray httpStatus(const char* status)
    {
        return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\n\r\n";
    }
    static QByteArray withBody(const char* status, const char* type, const QByteArray& body)
    {
        return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type
               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    // The answer to a request about the job, as the server's manner has it, or an empty one
    // where the server keeps it (or hangs up: false).
    bool answerTheJob(int client, const Request& request)
    {
        const quint16 operation = ippOperation(request.body);
        const quint32 id = ippRequestId(request.body);
        if (operation != quint16(IppOperation::SendDocument)) {
            const std::lock_guard lock(m_mutex);
            m_jobNames << requestAttribute(request.body, "job-name");
        }
        const bool page = operation == quint16(IppOperation::SendDocument);
        switch (m_manner) {
        case Misbehaviour::AnswersOnceThenSilent:
            return true;
        case Misbehaviour::NotAllowedToPrint:
            return writeAll(client, jobAnswer(0x0403, id, "Not allowed to print.")); // not authorized
        case Misbehaviour::RefusesInALongWord:
        case Misbehaviour::RefusesInTwoLines:
            return writeAll(client, jobAnswer(0x0400, id, // bad request
                                              m_manner == Misbehaviour::RefusesInALongWord
                                                  ? QByteArray(1500, 'W')
                                                  : QByteArray("Refused\ntaken")));
        case Misbehaviour::AsksWhoPrintsThePage:
            if (page)
                return writeAll(client, askingWhoPrints());
            break;
        case Misbehaviour::GatewayErrorOnThePage:
            if (page)
                return writeAll(client, httpStatus("504 Gateway Timeout"));
            break;
        case Misbehaviour::KeepsTheJobItRefused:
            if (page)
                return writeAll(client, jobAnswer(0x0500, id, "The printer broke down.")); // internal error
            break;
        case Misbehaviour::HtmlForThePage:
            if (page)
                return writeAll(client, withBody("200 OK", "text/html", "<html><body>Printed!</body></html>\r\n"));
            break;
        case Misbehaviour::StrayBytesForThePage:
            if (page)
                return writeAll(client, withBody("200 OK", "application/ipp", QByteArray(64, '\x9c')));
            break;
        case Misbehaviour::HangsUpOnTheJob:
            return false;
        case Misbehaviour::HangsUpOnThePage:
            if (operation == quint16(IppOperation::SendDocument))
                return false;
            break;
        case Misbehaviour::ForbidsTheJob:
            return writeAll(client, httpStatus("403 Forbidden"));
        case Misbehaviour::RefusesTheJob:
            return writeAll(client, jobAnswer(0x0401, id)); // client-error-forbidden
        case Misbehaviour::AsksWhoPrintsTheJob:
            return writeAll(client, askingWhoPrints());
        case Misbehaviour::EncryptsTheJobOnly:
            return writeAll(client, upgradeRequired());
        case Misbehaviour::HoldsTheJob:
        case Misbehaviour::HoldsThePage:
            if ((operation == quint16(IppOperation::CreateJob))
                == (m_manner == Misbehaviour::HoldsTheJob)) {
                std::vector<pollfd> released{{m_release[0], POLLIN, 0}};
                m_holding = true;
                const bool let = waitFor(released, -1);
                m_holding = false;
                if (!let)
                    return false;
            }
            break;
        default:
            break;
        }
        if (operation != quint16(IppOperation::CreateJob))
            ++m_jobsTaken; // before the answer, which the program may have read at once
        else
            ++m_jobsMade;
        QByteArray answer = jobAnswer(0, id);
        return writeAll(client, m_manner == Misbehaviour::ClosesAfterAnswering ? closing(answer)
                                                                               : answer)
               && m_manner != Misbehaviour::ClosesAfterAnswering;
    }

    // Whether the server has none of what the question asks for: the default printer, or any.
    bool findsNone(quint16 operation) const
    {
        switch (m_manner) {
        case Misbehaviour::HasNoPrinter:
            return operation == quint16(IppOperation::GetDefault)
                   || operation == quint16(IppOperation::GetPrinters);
        case Misbehaviour::HasNoDefault:
        case Misbehaviour::HangsUpOnTheSecond:
        case Misbehaviour::SlowWithNoDefault:
        case Misbehaviour::NoPrinterListHere:
            return operation == quint16(IppOperation::GetDefault);
        default:
            return false;
        }
    }

    static QByteArray askingWhoPrints()
    {
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
               "Content-Length: 0\r\n\r\n";
    }
    static QByteArray upgradeRequired()
    {
        return "HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2\r\nContent-Length: 0\r\n\r\n";
    }

    void serve(int client) override
    {
        switch (m_manner) {
        case Misbehaviour::HttpError:
            if (readRequest(client))
                writeAll(client, closing(httpStatus("500 Internal Server Error")));
            return;
        case Misbehaviour::NotFoundEverywhere:
            while (readRequest(client) && writeAll(client, httpStatus("404 Not Found"))) {
            }
            return;
        case Misbehaviour::IppError: {
            Request request;
            while (readRequest(client, request)
                   && writeAll(client, ippAnswer(0x0500, ippRequestId(request.body)))) { // internal error
            }
            return;
        }
        case Misbehaviour::GarbageThenHangsUp:
            if (readRequest(client))
                writeAll(client, QByteArray(4096, '\x9c'));
            return;
        case Misbehaviour::DripsSlowly:
        case Misbehaviour::DripsFast: {
            if (!readRequest(client) || !writeAll(client, "HTTP/1.1 200 OK\r\nX-Drip: "))
                return;
            const int every = m_manner == Misbehaviour::DripsSlowly ? 200 : 20;
            while (pause(every) && writeAll(client, "x")) {
            }
            return;
        }
        case Misbehaviour::Garbage:
            while (writeAll(client, QByteArray(4096, '\x9c')) && pause(10)) {
            }
            return;
        case Misbehaviour::AsksWhoPrints:
            while (readRequest(client) && writeAll(client, askingWhoPrints())) {
            }
            return;
        case Misbehaviour::AsksForEncryption:
            while (readRequest(client) && writeAll(client, upgradeRequired())) {
            }
            return;
        case Misbehaviour::StallsEncrypting: {
            // agrees to the upgrade, then never answers the handshake
            Request request;
            while (readRequest(client, request)) {
                if (!request.head.toLower().contains("upgrade: tls")) {
                    if (!writeAll(client, upgradeRequired()))
                        return;
                    continue;
                }
                if (!writeAll(client, "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\n"
                                      "Upgrade: TLS/1.2,HTTP/1.1\r\nContent-Length: 0\r\n\r\n"))
                    return;
                QByteArray handshake;
                while (readUntil(client, handshake, "never")) {
                }
                return;
            }
            return;
        }
        default:
            break;
        }
        // Answers each question about the printer, and the job as its manner says.
        Request request;
        // The job's answer is kept from a server that keeps silent, and so is its going on.
        const auto continues = [this](const Request& last) {
            return m_manner != Misbehaviour::AnswersOnceThenSilent || !isAboutTheJob(ippOperation(last.body));
        };
        for (int question = 1; readRequest(client, request, true); ++question) {
            if (m_manner == Misbehaviour::HangsUpOnTheSecond && question == 2)
                return;
            if (m_manner == Misbehaviour::EncryptsTheJobOnly
                && request.head.toLower().contains("upgrade: tls")) {
                if (!writeAll(client, upgradeRequired()))
                    return;
                continue;
            }
            const quint16 operation = ippOperation(request.body);
            if (m_manner == Misbehaviour::SlowWithNoDefault && !pause(1400))
                return;
            if (operation == quint16(IppOperation::CancelJob)) {
                ++m_cancelsAsked;
                if (m_manner == Misbehaviour::AsksWhoPrintsThePage) {
                    if (!writeAll(client, askingWhoPrints()))
                        return;
                } else if (!writeAll(client, m_manner == Misbehaviour::KeepsTheJobItRefused
                                                 ? jobAnswer(0x0404, ippRequestId(request.body), "Job #7 is already completed - can't cancel.")
                                                 : jobAnswer(0, ippRequestId(request.body)))) {
                    return;
                }
                continue;
            }
            if (m_manner == Misbehaviour::NoPrinterListHere
                && operation == quint16(IppOperation::GetPrinters)) {
                if (!writeAll(client, httpStatus("404 Not Found")))
                    return;
                continue;
            }
            if (isAboutTheJob(operation)) {
                if (!answerTheJob(client, request))
                    return;
                if (!continues(request)) {
                    while (readRequest(client, request, false)) {
                    }
                    return;
                }
                continue;
            }
            const QByteArray printer = findsNone(operation)
                                           ? ippAnswer(0x0406, ippRequestId(request.body)) // not found
                                           : defaultPrinterAnswer(ippRequestId(request.body));
            if (m_manner == Misbehaviour::ClosesAfterAnswering) {
                writeAll(client, closing(printer));
                return;
            }
            if (!writeAll(client, printer))
                return;
        }
    }

    // A listener on 127.0.0.1 whose queue takes one connection, which is taken by a connection
    // of its own: any other is left unanswered, as an overloaded server leaves it.
    void listenDroppingConnections()
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0
            || listen(m_socket, 0) != 0
            || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_ready = m_filler >= 0
                  && ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), length) == 0;
        m_name = "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));
    }

    Misbehaviour m_manner;
    QTemporaryDir m_folder;
    QByteArray m_name;
    int m_socket = -1;
    int m_filler = -1;
    int m_release[2] = {-1, -1};
    bool m_ready = false;
    std::atomic<int> m_jobsTaken = 0;
    std::atomic<int> m_jobsMade = 0;
    std::atomic<int> m_cancelsAsked = 0;
    std::atomic<bool> m_holding = false;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_jobNames;
};

// A new network namespace has its loopback down: what a test serves there could not be reached.
// Only system calls, as it runs between fork and exec.
inline bool bringLoopbackUp()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq loopback{};
    std::memcpy(loopback.ifr_name, "lo", 3);
    bool up = ioctl(fd, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags |= IFF_UP;
    up = up && ioctl(fd, SIOCSIFFLAGS, &loopback) == 0;
    close(fd);
    return up;
}

// A name server that takes every question and never answers one, at 127.0.0.2 of the network
// it is made in; binding its port needs root.
class SilentNameServer
{
public:
    static constexpr const char* kAddress = "127.0.0.2";

    SilentNameServer() : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        inet_pton(AF_INET, kAddress, &address.sin_addr);
        m_ready = m_socket >= 0
                  && bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;
    ~SilentNameServer()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    bool isReady() const { return m_ready; }

private:
    int m_socket;
    bool m_ready = false;
};

// Stands between the program and a real print server, named by name(): each connection of the
// program's is handed to relay() with a connection of its own to the server.
class Proxy : public ServerThread
{
public:
    explicit Proxy(const QByteArray& server) : m_server(server) {}
    ~Proxy() override { stop(); }

    bool isReady() const { return m_ready; }
    QByteArray name() const { return m_name; }

protected:
    // Starts serving; call once the class that overrides relay() is made.
    void listen()
    {
        m_name = m_folder.filePath(QStringLiteral("proxy.sock")).toLocal8Bit();
        const int listener = listenOn(m_name);
        m_ready = m_folder.isValid() && listener >= 0;
        if (m_ready)
            start(listener);
    }

    virtual void relay(int client, int server) = 0;

private:
    void serve(int client) override
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, m_server.constData(), sizeof address.sun_path);
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server < 0)
            return;
        if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            relay(client, server);
        close(server);
    }

    QByteArray m_server;
    QTemporaryDir m_folder;
    QByteArray m_name;
    bool m_ready = false;
};

// Hands on each piece of every answer of the server a given time after it came (a server far
// away, or a busy one); where a rate is given, as slowly as a link of that many bytes a second,
// both ways.
class DelayingProxy : public Proxy
{
public:
    DelayingProxy(const QByteArray& server, std::chrono::milliseconds delay, int bytesPerSecond = 0)
        : Proxy(server), m_delay(delay), m_bytesPerSecond(bytesPerSecond)
    {
        listen();
    }
    ~DelayingProxy() override { stop(); }

private:

    // One way through the link: what came, each piece with the time it is due at the far end.
    struct Way
    {
        struct Held
        {
            Clock::time_point due;
            QByteArray bytes;
        };
        std::deque<Held> held;
        Clock::time_point free = Clock::now(); // when the link is done with what it carries

        void carry(QByteArray bytes, std::chrono::milliseconds delay, int bytesPerSecond)
        {
            const Clock::time_point came = Clock::now() + delay;
            // a slow link takes a small piece at a time
            const qsizetype piece = bytesPerSecond > 0 ? 64 : bytes.size();
            for (qsizetype at = 0; at < bytes.size(); at += piece) {
                const QByteArray part = bytes.mid(at, piece);
                Clock::time_point due = std::max(came, free);
                if (bytesPerSecond > 0)
                    due += std::chrono::microseconds(part.size() * 1000000LL / bytesPerSecond);
                free = due;
                held.push_back({due, part});
            }
        }
    };

    // What the client says goes to the server, and what the server says to the client, each in
    // its time.
    void relay(int client, int server) override
    {
        Way toServer, toClient;
        char buffer[65536];
        bool serverOpen = true;
        while (serverOpen || !toClient.held.empty()) {
            int wait = -1;
            for (const Way* way : {&toServer, &toClient})
                if (!way->held.empty()) {
                    const int due = int(std::max<long long>(
                        0, std::chrono::ceil<std::chrono::milliseconds>(way->held.front().due - Clock::now())
                               .count()));
                    wait = wait < 0 ? due : std::min(wait, due);
                }
            std::vector<pollfd> fds{{client, POLLIN, 0},
                                    {server, short(serverOpen ? POLLIN : 0), 0}};
            if (!waitFor(fds, wait) && stopping())
                return;
            if (fds[0].revents) {
                const ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    return;
                toServer.carry(QByteArray(buffer, n), std::chrono::milliseconds(0), m_bytesPerSecond);
            }
            if (fds[1].revents) {
                const ssize_t n = recv(server, buffer, sizeof buffer, 0);
                if (n <= 0)
                    serverOpen = false;
                else
                    toClient.carry(QByteArray(buffer, n), m_delay, m_bytesPerSecond);
            }
            for (auto [way, to] : {std::pair{&toServer, server}, std::pair{&toClient, client}})
                while (!way->held.empty() && way->held.front().due <= Clock::now()) {
                    if (!writeAll(to, way->held.front().bytes))
                        return;
                    way->held.pop_front();
                }
        }
    }

    std::chrono::milliseconds m_delay;
    int m_bytesPerSecond;
};

// A gateway that hands each request on whole, and the server's answer back; but the page it
// answers for itself, once the server has it all, with an error of its own (504 Gateway
// Timeout).
class GatewayProxy : public Proxy
{
public:
    explicit GatewayProxy(const QByteArray& server) : Proxy(server) { listen(); }
    ~GatewayProxy() override { stop(); }

private:
    void relay(int client, int server) override
    {
        Request request;
        QByteArray answer;
        while (readRequest(client, request) && writeAll(server, whole(request))
               && readAnswer(server, answer)
               && writeAll(client, ippOperation(request.body) == quint16(IppOperation::SendDocument)
                                       ? QByteArrayLiteral("HTTP/1.1 504 Gateway Timeout\r\nContent-Length: 0\r\n\r\n")
                                       : answer)) {
        }
    }

    // The request with its body whole: no waiting for the server to say go on, no chunks.
    static QByteArray whole(const Request& request)
    {
        QByteArray head;
        for (const QByteArray& line : request.head.split('\n')) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.isEmpty() || lower.startsWith("expect:") || lower.startsWith("content-length:")
                || lower.startsWith("transfer-encoding:"))
                continue;
            head += line.trimmed() + "\r\n";
        }
        return head + "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n"
               + request.body;
    }

    // One answer of the server, as it came; the server gives each its length.
    bool readAnswer(int server, QByteArray& answer)
    {
        m_fromServer.clear();
        if (!readUntil(server, m_fromServer, "\r\n\r\n"))
            return false;
        const qsizetype end = m_fromServer.indexOf("\r\n\r\n") + 4;
        qsizetype length = 0;
        for (const QByteArray& line : m_fromServer.left(end).split('\n'))
            if (line.trimmed().toLower().startsWith("content-length:"))
                length = line.trimmed().mid(15).trimmed().toLongLong();
        while (m_fromServer.size() < end + length)
            if (!readSome(server, m_fromServer))
                return false;
        answer = m_fromServer.left(end + length);
        return true;
    }

    QByteArray m_fromServer;
};

} // namespace PrintServerFixture
