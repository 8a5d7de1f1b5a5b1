#include "report/PrintServer.h"

#include "report/LetterPaper.h"

#include <QFile>
#include <QLibrary>
#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The print server's library is loaded at the first print, as Qt's own printing would load it:
// linked to the program, it and the libraries it brings would be loaded and set up at every
// start.
#define TENFRAME_CUPS_FUNCTIONS(F)                                                                 \
    F(cupsServer) F(ippPort) F(cupsUser) F(cupsEncryption) F(httpAddrGetList)                     \
    F(httpAddrFreeList) F(httpConnect2) F(httpReconnect2) F(httpClose) F(httpGetFd)               \
    F(httpSetTimeout) F(httpClearFields) F(httpSetField) F(httpGetField) F(httpSetLength)         \
    F(httpPost) F(httpWrite2) F(httpUpdate) F(httpFlush) F(ippNew) F(ippNewRequest) F(ippDelete)  \
    F(ippLength) F(ippAddString) F(ippAddStrings) F(ippWrite) F(ippRead) F(ippGetStatusCode)      \
    F(ippFindAttribute) F(ippGetString) F(ippGetBoolean) F(ippSetState) F(ippErrorString)         \
    F(cupsSetPasswordCB2) F(cupsDoAuthentication) F(httpGetAuthString) F(httpEncryption)          \
    F(httpAssembleURIf) F(cupsParseOptions) F(cupsGetOption) F(cupsFreeOptions)                   \
    F(cupsEncodeOptions2)

struct Cups
{
#define TENFRAME_DECLARE(name) decltype(&::name) name = nullptr;
    TENFRAME_CUPS_FUNCTIONS(TENFRAME_DECLARE)
#undef TENFRAME_DECLARE
    bool loaded = true;

    Cups()
    {
#define TENFRAME_RESOLVE(name)                                                                 \
    name = reinterpret_cast<decltype(name)>(QLibrary::resolve(QStringLiteral("cups"), 2, #name)); \
    loaded = loaded && name;
        TENFRAME_CUPS_FUNCTIONS(TENFRAME_RESOLVE)
#undef TENFRAME_RESOLVE
    }
};

const Cups& cups()
{
    static const Cups library;
    return library;
}

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 1));
}

// What became of the page, each told to the pupil in its own words.
enum class Outcome {
    Printed,
    NoPrinter,      // no print system, or a server that says it has no default printer
    NotRunning,     // nobody answers where the print server should be
    Silent,         // nothing came back in time, so nothing was sent
    ErrorAnswer,    // the server answered the question with an error of its own
    Unreadable,     // what came back was no answer at all
    SignIn,         // only a password would let the page through
    Encryption,     // the server wants an encrypted connection, and none could be made
    NotThere,       // the default printer the user chose is not on the server
    Stopped,        // the server went quiet or away while it took the job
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
    case Outcome::NoPrinter:
        return QStringLiteral("no printer is set up.");
    case Outcome::NotRunning:
        return QStringLiteral("the print server is not running.");
    case Outcome::Silent:
        return QStringLiteral("the print server does not answer.");
    case Outcome::ErrorAnswer:
        return QStringLiteral("the print server answered with an error (%1).").arg(result.error);
    case Outcome::Unreadable:
        return QStringLiteral("the print server gave an answer that could not be read.");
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
        return QStringLiteral("the printer \"%1\" chosen as the default is not on the print "
                              "server.")
            .arg(printer);
    case Outcome::Stopped:
        // The server may have taken the whole job before it went quiet: a teacher who printed
        // again at once could get two pages.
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

// A name server that never answers keeps a lookup of the print server's name for many seconds,
// and nothing can cut it short: it runs on a thread of its own, which is left to finish alone
// once the deadline has passed.
class Lookup
{
public:
    enum class Result { Found, NotFound, NotInTime };

    // The addresses of host, which the caller frees, or what kept them away.
    static std::pair<Result, http_addrlist_t*> of(const std::string& host, int port,
                                                  Clock::time_point deadline)
    {
        auto lookup = std::make_shared<Lookup>();
        std::thread([lookup, host, service = std::to_string(port)] {
            http_addrlist_t* found = cups().httpAddrGetList(host.c_str(), AF_UNSPEC,
                                                            service.c_str());
            const std::lock_guard lock(lookup->m_mutex);
            if (lookup->m_abandoned) {
                cups().httpAddrFreeList(found);
                return;
            }
            lookup->m_addresses = found;
            lookup->m_finished = true;
            lookup->m_done.notify_one();
        }).detach();

        std::unique_lock lock(lookup->m_mutex);
        if (!lookup->m_done.wait_until(lock, deadline, [&] { return lookup->m_finished; })) {
            lookup->m_abandoned = true;
            return {Result::NotInTime, nullptr};
        }
        return {lookup->m_addresses ? Result::Found : Result::NotFound, lookup->m_addresses};
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_abandoned = false;
    http_addrlist_t* m_addresses = nullptr;
};

// The library's own time limit is asked only after a stretch of silence, so a server that sends
// a byte now and then would keep a read going for ever. At the deadline the connection is shut
// down under it, which ends any read or write at once. It holds a socket of its own for the
// connection's, so that it never touches a descriptor the library has closed and the system
// has given to something else.
class Watchdog
{
public:
    explicit Watchdog(Clock::time_point deadline)
        : m_thread([this, deadline] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_until(lock, deadline, [this] { return m_finished; }))
                  return;
              m_fired = true;
              if (m_socket >= 0)
                  shutdown(m_socket, SHUT_RDWR);
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
        if (m_socket >= 0)
            close(m_socket);
    }

    void watch(int socket)
    {
        const std::lock_guard lock(m_mutex);
        if (socket >= 0 && m_socket >= 0 && sameSocket(socket, m_socket))
            return;
        if (m_socket >= 0)
            close(m_socket);
        m_socket = socket >= 0 ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        if (m_fired && m_socket >= 0)
            shutdown(m_socket, SHUT_RDWR);
    }

private:
    // A socket closed and made again may come back under the same number.
    static bool sameSocket(int a, int b)
    {
        struct stat first, second;
        return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_ino == second.st_ino
               && first.st_dev == second.st_dev;
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    int m_socket = -1;
    std::thread m_thread; // last: it uses the members above
};

// Writing to a server that has gone away raises SIGPIPE, which would end the program; the
// library does not ask for it to be left out. While the page is handed over the signal is held
// back on this thread, and one raised meanwhile is taken off again.
class PipeSignalHeld
{
public:
    PipeSignalHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }
    ~PipeSignalHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }

private:
    sigset_t m_pipe;
    sigset_t m_before;
    bool m_wasPending = false;
};

// One connection to the print server, and the questions asked on it, all within one deadline.
class Conversation
{
public:
    explicit Conversation(Clock::time_point deadline)
        : m_deadline(deadline), m_watchdog(deadline)
    {
    }
    ~Conversation()
    {
        if (m_http)
            cups().httpClose(m_http);
    }

    enum class Connected { Yes, NoServer, NotRunning, NotInTime };

    Connected connect()
    {
        const Cups& c = cups();
        const std::string host = c.cupsServer();
        const int port = c.ippPort();
        // A server named by its socket's path is reached without any lookup.
        http_addrlist_t* addresses = nullptr;
        if (!host.starts_with('/')) {
            const auto [result, found] = Lookup::of(host, port, m_deadline);
            if (result != Lookup::Result::Found)
                return result == Lookup::Result::NotInTime ? Connected::NotInTime
                                                           : Connected::NoServer;
            addresses = found;
        }
        // Made first and connected after, so that the time limit holds while connecting too,
        // through an encrypted server's handshake.
        m_http = c.httpConnect2(host.c_str(), port, addresses, AF_UNSPEC, c.cupsEncryption(), 1, 0,
                                nullptr);
        c.httpAddrFreeList(addresses);
        if (!m_http)
            return Connected::NoServer;
        // The library asks after each tenth of a second of silence whether to wait on.
        c.httpSetTimeout(m_http, 0.1, waitOn, this);
        if (c.httpReconnect2(m_http, millisecondsLeft(m_deadline), nullptr) != 0) {
            if (timeIsUp())
                return Connected::NotInTime;
            // Without the socket there is no print system here at all, nor where nothing names
            // a server and the library tries this machine's port; a socket or an address named
            // that nobody answers on is a print server that is not running.
            const bool nothingNamed =
                host == "localhost" && qEnvironmentVariableIsEmpty("CUPS_SERVER");
            return (host.starts_with('/') && access(host.c_str(), F_OK) != 0) || nothingNamed
                       ? Connected::NoServer
                       : Connected::NotRunning;
        }
        watchConnection();
        return Connected::Yes;
    }

    // The library connects again by itself before a request where the last answer was an
    // error: the watchdog follows it to the new connection.
    void watchConnection() { m_watchdog.watch(cups().httpGetFd(m_http)); }

    // Sends the request with the document after it, and returns the server's answer, or nullptr
    // where none came that could be read: status() then tells what the server said instead
    // (HTTP_STATUS_ERROR: nothing). A server that asks who is printing, or for an encrypted
    // connection, is answered as the library answers it, and asked again.
    ipp_t* ask(ipp_t* request, const QByteArray& resource, const QByteArray& document = {})
    {
        const Cups& c = cups();
        for (int tries = 1;; ++tries) {
            ipp_t* answer = send(request, resource, document);
            if (answer || tries == 3)
                return answer;
            if (m_status == HTTP_STATUS_UNAUTHORIZED) {
                if (c.cupsDoAuthentication(m_http, "POST", resource.constData()) != 0) {
                    m_status = HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED;
                    return nullptr;
                }
                if (!reconnect())
                    return nullptr;
            } else if (m_status == HTTP_STATUS_UPGRADE_REQUIRED) {
                if (!reconnect() || c.httpEncryption(m_http, HTTP_ENCRYPTION_REQUIRED) != 0) {
                    m_status = HTTP_STATUS_UPGRADE_REQUIRED;
                    return nullptr;
                }
            } else {
                return nullptr;
            }
        }
    }

    http_status_t status() const { return m_status; }
    bool timeIsUp() const { return Clock::now() >= m_deadline; }

private:
    // Sent without "Expect: 100-continue", with which the library would wait up to a second
    // for a server far away to say go on, before each request.
    ipp_t* send(ipp_t* request, const QByteArray& resource, const QByteArray& document)
    {
        const Cups& c = cups();
        m_status = HTTP_STATUS_ERROR;
        // A server that closed the connection after its last answer is called again, here and
        // within the deadline: the library would wait half a minute for the connection.
        const char* connection = c.httpGetField(m_http, HTTP_FIELD_CONNECTION);
        if ((c.httpGetFd(m_http) < 0 || (connection && qstricmp(connection, "close") == 0))
            && !reconnect())
            return nullptr;
        c.httpClearFields(m_http);
        c.httpSetField(m_http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        // who is printing, where the server has been told
        if (const char* authorization = c.httpGetAuthString(m_http);
            authorization && *authorization)
            c.httpSetField(m_http, HTTP_FIELD_AUTHORIZATION, authorization);
        c.httpSetLength(m_http, c.ippLength(request) + std::size_t(document.size()));
        if (c.httpPost(m_http, resource.constData()) != 0)
            return nullptr;
        watchConnection();
        c.ippSetState(request, IPP_STATE_IDLE);
        ipp_state_t state;
        while ((state = c.ippWrite(m_http, request)) != IPP_STATE_DATA)
            if (state == IPP_STATE_ERROR)
                return nullptr;
        if (!document.isEmpty()
            && c.httpWrite2(m_http, document.constData(), std::size_t(document.size())) < 0)
            return nullptr;

        http_status_t status;
        do
            status = c.httpUpdate(m_http);
        while (status == HTTP_STATUS_CONTINUE);
        if (status != HTTP_STATUS_OK) {
            m_status = status;
            return nullptr;
        }
        ipp_t* answer = c.ippNew();
        while ((state = c.ippRead(m_http, answer)) != IPP_STATE_DATA) {
            if (state == IPP_STATE_ERROR) {
                c.ippDelete(answer);
                return nullptr;
            }
        }
        m_status = HTTP_STATUS_OK;
        // what may follow the answer, so that the next question starts afresh
        c.httpFlush(m_http);
        return answer;
    }

    bool reconnect()
    {
        if (cups().httpReconnect2(m_http, millisecondsLeft(m_deadline), nullptr) != 0)
            return false;
        watchConnection();
        return true;
    }

    static int waitOn(http_t*, void* conversation)
    {
        auto* self = static_cast<Conversation*>(conversation);
        self->watchConnection();
        return int(!self->timeIsUp());
    }

    Clock::time_point m_deadline;
    Watchdog m_watchdog;
    http_t* m_http = nullptr;
    http_status_t m_status = HTTP_STATUS_ERROR;
};

// The IPP answer, deleted when it goes.
struct Answer
{
    explicit Answer(ipp_t* a) : ipp(a) {}
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    ~Answer() { cups().ippDelete(ipp); }

    const char* text(const char* name) const
    {
        ipp_attribute_t* attribute = cups().ippFindAttribute(ipp, name, IPP_TAG_ZERO);
        return attribute ? cups().ippGetString(attribute, 0, nullptr) : nullptr;
    }
    bool successful() const
    {
        return ipp && cups().ippGetStatusCode(ipp) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    }

    ipp_t* ipp;
};

// Options as the print server's library keeps them, freed when they go.
class Options
{
public:
    Options() = default;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    Options(Options&& other) noexcept
        : m_count(std::exchange(other.m_count, 0)), m_options(std::exchange(other.m_options, nullptr))
    {
    }
    ~Options() { cups().cupsFreeOptions(m_count, m_options); }

    // "copies=2 media=iso_a4_210x297mm", as lpoptions writes them; later ones win.
    void add(const QByteArray& text)
    {
        m_count = cups().cupsParseOptions(text.constData(), m_count, &m_options);
    }
    const char* value(const char* name) const
    {
        return cups().cupsGetOption(name, m_count, m_options);
    }
    // into the request, in each group where the options belong, as lp sends them
    void encodeInto(ipp_t* request) const
    {
        for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB})
            cups().cupsEncodeOptions2(request, m_count, m_options, group);
    }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// A line of the files where lp finds the default printer the user chose and the options saved
// for each printer: "Dest B/draft copies=2", "Default B".
struct SavedLine
{
    bool users;       // of the user's own file, else of the machine's
    bool isDefault;   // a Default line, else a Dest line
    QByteArray destination;
    QByteArray options;
};

// The machine's lines first, then the user's own, which win.
QList<SavedLine> lpoptionsLines()
{
    const QByteArray serverRoot = qEnvironmentVariableIsEmpty("CUPS_SERVERROOT")
                                      ? QByteArray("/etc/cups")
                                      : qgetenv("CUPS_SERVERROOT");
    const QByteArray home = qgetenv("HOME");
    const std::pair<bool, QByteArray> files[] = {
        {false, serverRoot + "/lpoptions"},
        {true, home.isEmpty() ? QByteArray() : home + "/.cups/lpoptions"}};
    QList<SavedLine> lines;
    for (const auto& [users, path] : files) {
        QFile file(QFile::decodeName(path));
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            QByteArrayList words = file.readLine().trimmed().split(' ');
            if (words.size() < 2)
                continue;
            const QByteArray keyword = words.takeFirst().toLower();
            if (keyword == "dest" || keyword == "default")
                lines << SavedLine{users, keyword == "default", words.takeFirst(), words.join(' ')};
        }
    }
    return lines;
}

// The printer that lp would print on, as name and instance: LPDEST, else PRINTER (but for
// "lp", which names no printer), else the first Default of the user's lpoptions, else that of
// the machine's; an empty name where nobody chose one, and the server's default is meant.
struct Choice
{
    QByteArray name;
    QByteArray instance;
};

Choice chosenDefault(const QList<SavedLine>& lpoptions)
{
    QByteArray chosen = qgetenv("LPDEST");
    if (chosen.isEmpty() && (chosen = qgetenv("PRINTER")) == "lp")
        chosen.clear();
    for (const bool users : {true, false})
        for (const SavedLine& line : lpoptions)
            if (chosen.isEmpty() && line.isDefault && line.users == users)
                chosen = line.destination;
    const qsizetype slash = chosen.indexOf('/');
    return slash < 0 ? Choice{chosen, {}} : Choice{chosen.left(slash), chosen.mid(slash + 1)};
}

// The options saved for a printer, and those of its instance over them.
Options savedOptions(const QList<SavedLine>& lpoptions, const Choice& printer)
{
    Options options;
    for (const QByteArray& destination :
         {printer.name, printer.instance.isEmpty() ? QByteArray() : printer.name + '/' + printer.instance})
        for (const SavedLine& line : lpoptions)
            if (!destination.isEmpty() && line.destination == destination)
                options.add(line.options);
    return options;
}

struct Printer
{
    // Printed while the printer is there to take the job; else what keeps the page from it.
    Result refusal;
    QByteArray resource = {};
    QByteArray uri = {};
    QPageSize paper = {};
    Options options = {};
};

// What a question got instead of an answer in IPP, in the words of HTTP.
Result inHttpTerms(const Conversation& conversation, const QString& printer)
{
    switch (conversation.status()) {
    case HTTP_STATUS_ERROR:
        return {conversation.timeIsUp() ? Outcome::Silent : Outcome::Unreadable};
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
        return {Outcome::SignIn, printer};
    case HTTP_STATUS_UPGRADE_REQUIRED:
        return {Outcome::Encryption};
    default:
        return {Outcome::ErrorAnswer, printer,
                QStringLiteral("HTTP %1").arg(int(conversation.status()))};
    }
}

// The first question: the default printer as lp takes it (the one the user chose, else the
// server's own), whether it takes jobs, and its paper; with the options saved for it.
Printer defaultPrinter(Conversation& conversation)
{
    const Cups& c = cups();
    const QList<SavedLine> lpoptions = lpoptionsLines();
    const Choice choice = chosenDefault(lpoptions);
    const QString chosen = QString::fromUtf8(choice.name);
    ipp_t* request = c.ippNewRequest(chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT
                                                      : IPP_OP_GET_PRINTER_ATTRIBUTES);
    if (!chosen.isEmpty()) {
        char uri[HTTP_MAX_URI];
        c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                           "/printers/%s", choice.name.constData());
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    static const char* const wanted[] = {"printer-name", "printer-uri-supported",
                                         "printer-is-accepting-jobs", "media-default"};
    c.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    int(std::size(wanted)), nullptr, wanted);
    const Answer answer(conversation.ask(request, "/"));
    c.ippDelete(request);
    if (!answer.ipp)
        return {inHttpTerms(conversation, chosen)};
    const char* name = answer.text("printer-name");
    if (!answer.successful() || !name || !*name) {
        const ipp_status_t status = c.ippGetStatusCode(answer.ipp);
        if (answer.successful() || status == IPP_STATUS_ERROR_NOT_FOUND)
            return {chosen.isEmpty() ? Result{Outcome::NoPrinter} : Result{Outcome::NotThere, chosen}};
        return {{Outcome::ErrorAnswer, chosen, QString::fromUtf8(c.ippErrorString(status))}};
    }

    Printer printer{{Outcome::Printed, QString::fromUtf8(name)}, {}, {}, {},
                    savedOptions(lpoptions, {name, choice.instance})};
    const QString& printerName = printer.refusal.printer;
    if (const char* uri = answer.text("printer-uri-supported"))
        printer.uri = uri;
    else
        printer.uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(printerName);
    printer.resource = QUrl::fromEncoded(printer.uri).path(QUrl::FullyEncoded).toUtf8();
    if (printer.resource.isEmpty())
        printer.resource = "/printers/" + QUrl::toPercentEncoding(printerName);

    ipp_attribute_t* accepting =
        c.ippFindAttribute(answer.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !c.ippGetBoolean(accepting, 0))
        printer.refusal.outcome = Outcome::Refuses;
    // the paper saved for the printer, else its own
    for (const char* media : {printer.options.value("media"), answer.text("media-default")})
        if (media && !printer.paper.isValid())
            printer.paper = PaperNamed(QByteArray(media).split(',').constFirst());
    if (!printer.paper.isValid())
        printer.paper = DefaultPaper();
    return printer;
}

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

// The second question: the job itself, with the document and the options saved for the
// printer.
Result printJob(Conversation& conversation, const Printer& printer, const QString& jobName,
                const QByteArray& document)
{
    const Cups& c = cups();
    const QString& name = printer.refusal.printer;
    ipp_t* request = c.ippNewRequest(IPP_OP_PRINT_JOB);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   printer.uri.constData());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   c.cupsUser());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                   jobNameValue(jobName).constData());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                   "application/pdf");
    printer.options.encodeInto(request);
    const Answer answer(conversation.ask(request, printer.resource, document));
    c.ippDelete(request);
    if (answer.ipp)
        return {answer.successful() ? Outcome::Printed : Outcome::NotTaken, name};
    switch (conversation.status()) {
    case HTTP_STATUS_ERROR:
        return {Outcome::Stopped, name};
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
    case HTTP_STATUS_UPGRADE_REQUIRED:
        return inHttpTerms(conversation, name);
    default:
        return {Outcome::NotTaken, name};
    }
}

// The library's own way to ask for a password reads it from the terminal: none is given.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

} // namespace

QString printOnDefaultPrinter(const QString& jobName,
                              const std::function<QByteArray(const QPageSize&)>& page,
                              Clock::time_point deadline)
{
    const Cups& c = cups();
    if (!c.loaded)
        return inWords({Outcome::NoPrinter});
    const PipeSignalHeld heldBack;
    c.cupsSetPasswordCB2(noPassword, nullptr);
    Conversation conversation(deadline);
    switch (conversation.connect()) {
    case Conversation::Connected::Yes:
        break;
    case Conversation::Connected::NoServer:
        return inWords({Outcome::NoPrinter});
    case Conversation::Connected::NotRunning:
        return inWords({Outcome::NotRunning});
    case Conversation::Connected::NotInTime:
        return inWords({Outcome::Silent});
    }
    const Printer printer = defaultPrinter(conversation);
    if (printer.refusal.outcome != Outcome::Printed)
        return inWords(printer.refusal);
    return inWords(printJob(conversation, printer, jobName, page(printer.paper)));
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
