// The program's print helper: prints the page it is handed where lp would print it, by letting
// the print system's own library choose the printer, its instance and its saved options, and
// talk to the print server, on one connection to the server the library names. It runs as a
// process of its own, so that the program can end it at its deadline wherever the library is
// waiting. What it reaches, and the library's verdict where it stops, it tells on its standard
// output (PrintHelperProtocol.h).

#include "report/PrintHelperProtocol.h"

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <strings.h>
#include <unistd.h>

using namespace PrintHelperProtocol;

// The library's words in the user's language, where it has them; absent from a library that
// does not give them out, where its own English is compared.
extern "C" const char* _cupsLangString(cups_lang_t* language, const char* message)
    __attribute__((weak));
// Every paper the library knows by name; absent from a library that does not give it out, where
// a name is found only as the library's own lookups find it.
extern "C" const pwg_media_t* _pwgMediaTable(size_t* count) __attribute__((weak));

static_assert(int(PrintStatus::NotAuthenticated) == IPP_STATUS_ERROR_NOT_AUTHENTICATED
              && int(PrintStatus::NotAuthorized) == IPP_STATUS_ERROR_NOT_AUTHORIZED
              && int(PrintStatus::NotFound) == IPP_STATUS_ERROR_NOT_FOUND
              && int(PrintStatus::NotAcceptingJobs) == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS
              && int(PrintStatus::AuthenticationCanceled)
                     == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED
              && int(PrintStatus::Pki) == IPP_STATUS_ERROR_CUPS_PKI
              && int(PrintStatus::UpgradeRequired) == IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED);

namespace {

// Once the page has begun to go it is finished whatever happens to the program: a job left
// without its page would hold up the printer. Until then, being asked to stop ends the helper.
volatile std::sig_atomic_t g_pageGoing = 0;

void stopUnlessThePageGoes(int)
{
    if (!g_pageGoing)
        _exit(kStoppedExitCode);
}

void tell(const char* word, const std::string& detail = {})
{
    std::printf("%s%s%s\n", word, detail.empty() ? "" : " ", detail.c_str());
    std::fflush(stdout);
}

// The library's verdict on the last thing it did, with what the server said over HTTP, on one
// line.
void tellFailure(http_t* http)
{
    // The library answers a server that wants an encrypted connection by making one, and where it
    // cannot, tells only that the connection then failed.
    if (httpGetEncryption(http) == HTTP_ENCRYPTION_REQUIRED && !httpIsEncrypted(http)) {
        tell(kNoEncryption);
        return;
    }
    std::string words = cupsLastErrorString() ? cupsLastErrorString() : "";
    for (char& c : words)
        if (c == '\n' || c == '\r')
            c = ' ';
    tell(kFailed, std::to_string(int(cupsLastError())) + ' '
                      + std::to_string(int(httpGetStatus(http))) + ' ' + words);
}

// The library would ask the terminal for a password where a server wants one: nobody is there
// to give it, and the program has none.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

bool isLibrarysMessage(const char* said, const char* message)
{
    if (!said)
        return false;
    if (std::strcmp(said, message) == 0)
        return true;
    return _cupsLangString && std::strcmp(said, _cupsLangString(cupsLangDefault(), message)) == 0;
}

// The print server's name as the settings write it. The library takes a port off the end of
// the name, even off an IPv6 address written without its brackets ("::1" is the computer ":"
// at port 1).
std::string serverAsWritten(const std::string& server)
{
    if (const char* named = std::getenv("CUPS_SERVER"); named && *named)
        return named;
    return ippPort() == IPP_PORT ? server : server + ':' + std::to_string(ippPort());
}

// Where the print server is, as the library finds it; nullptr where no connection was made,
// which has been told. Reached, but without the encryption the settings ask for: it did not
// make it. Named by a name that no computer has here: it cannot be found. Otherwise nobody
// answers, whether the settings name the server or the library looks for the machine's own.
http_t* connectToServer()
{
    const std::string server = cupsServer();
    if (http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                    1, 30000, nullptr))
        return http;
    if (cupsLastError() == IPP_STATUS_ERROR_CUPS_PKI) {
        tell(kNotEncrypting);
        return nullptr;
    }
    if (!server.starts_with('/')) {
        if (http_addrlist_t* addresses =
                httpAddrGetList(server.c_str(), AF_UNSPEC, std::to_string(ippPort()).c_str())) {
            httpAddrFreeList(addresses);
        } else {
            tell(kNoHost, serverAsWritten(server));
            return nullptr;
        }
    }
    tell(kNotRunning);
    return nullptr;
}

// A web server, or anything else that speaks HTTP where the print server should be, has no
// place that a print server's questions go to; told where so, true when it was.
bool toldNoPrintServer(http_t* http)
{
    if (httpGetStatus(http) != HTTP_STATUS_NOT_FOUND)
        return false;
    tell(kNotAPrintServer);
    return true;
}

// Whether the server has a printer at all; nothing where it could not say, which has been told.
std::optional<bool> hasAPrinter(http_t* http)
{
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> answer(cupsDoRequest(http, request, "/"),
                                                              ippDelete);
    if (toldNoPrintServer(http))
        return std::nullopt;
    // a server without printers answers that it found none
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return false;
    if (!answer || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        tellFailure(http);
        return std::nullopt;
    }
    return ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME) != nullptr;
}

// The library finds no default printer where the server failed to say which it is, too: the
// server's default is asked for once more, so that its error is told as its own. Where the
// server has none, it is told whether it has printers to choose from.
void tellWhyNoDefault(http_t* http)
{
    const bool failed = !cupsGetDefault2(http) && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
    if (toldNoPrintServer(http))
        return;
    if (failed && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        tellFailure(http);
        return;
    }
    if (const std::optional<bool> has = hasAPrinter(http))
        tell(*has ? kNoDefault : kNoPrinter);
}

// The paper of one media name as people write it: by its PWG, legacy or PPD name
// ("iso_a5_148x210mm", "iso-a5", "A5"), in any case, as the print server takes it ("a5",
// "letter"); nullptr where the name is none of these.
const pwg_media_t* paperOf(const std::string& name)
{
    for (const auto lookup : {pwgMediaForPWG, pwgMediaForLegacy, pwgMediaForPPD})
        if (const pwg_media_t* paper = lookup(name.c_str()))
            return paper;
    std::size_t count = 0;
    const pwg_media_t* papers = _pwgMediaTable ? _pwgMediaTable(&count) : nullptr;
    for (std::size_t i = 0; i < count; ++i)
        for (const char* known : {papers[i].pwg, papers[i].legacy, papers[i].ppd})
            if (known && strcasecmp(known, name.c_str()) == 0)
                return &papers[i];
    return nullptr;
}

// A media as users save it ("A5", "letter", "tray-1,A5") or a printer names it, by the name that
// tells its size: a list names its paper in any of its parts. Where no part is a paper, the
// first part as it is.
std::string paperNamed(const char* media)
{
    if (!media || !*media)
        return {};
    const std::string list = media;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const pwg_media_t* paper = paperOf(list.substr(start, end - start));
        if (paper && paper->pwg)
            return paper->pwg;
        start = end + 1;
    }
    return list.substr(0, list.find(','));
}

// The page as the program hands it over: its length on a line, then its bytes. Anything less
// (a program that went away while it wrote) is no page to print.
bool readPage(std::string& page)
{
    char line[32];
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    char* end = nullptr;
    const unsigned long long length = std::strtoull(line, &end, 10);
    if (end == line || *end != '\n' || length == 0 || length > (1ULL << 30))
        return false;
    page.resize(length);
    if (std::fread(page.data(), 1, page.size(), stdin) != page.size())
        return false;
    return std::fgetc(stdin) == EOF;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s JOB-NAME < LENGTH-AND-PDF\n", argv[0]);
        return 2;
    }
    const char* jobName = argv[1];
    // No terminal to be asked on, and no end with the program's session: a page that has begun
    // to go is finished even if the program has ended meanwhile.
    setsid();
    // Reports to a program that has gone are lost, not fatal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTERM, stopUnlessThePageGoes);
    alarm(kLongestSeconds);
    cupsSetPasswordCB2(noPassword, nullptr);

    const std::unique_ptr<http_t, decltype(&httpClose)> connection(connectToServer(), httpClose);
    http_t* http = connection.get();
    if (!http)
        return 1;
    const auto freeDestination = [](cups_dest_t* dest) { cupsFreeDests(1, dest); };
    const std::unique_ptr<cups_dest_t, decltype(freeDestination)> destination(
        cupsGetNamedDest(http, nullptr, nullptr), freeDestination);
    const cups_dest_t* printer = destination.get();
    if (!printer) {
        if (toldNoPrintServer(http))
            return 1;
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
            && isLibrarysMessage(cupsLastErrorString(), "No default destination.")) {
            // known now, before the questions that tell why, which a slow server may not
            // answer in time
            tell(kNoneNamed);
            tellWhyNoDefault(http);
        } else {
            tellFailure(http);
        }
        return 1;
    }

    // The paper saved for the printer, else its own: the library gives the printer's defaults
    // with the saved options over them.
    const std::string paper =
        paperNamed(cupsGetOption("media", printer->num_options, printer->options));
    if (!paper.empty())
        tell(kPaper, paper);
    tell(kFound, printer->name);

    std::string page;
    if (!readPage(page))
        return 2;

    // As lp prints: the job with every option of the destination, then its one document. Once
    // the job is asked for, the server may make it.
    g_pageGoing = 1;
    tell(kSending);
    const int job = cupsCreateJob(http, printer->name, jobName, printer->num_options,
                                  printer->options);
    if (job <= 0) {
        tellFailure(http);
        return 1;
    }
    tell(kJobMade);
    if (cupsStartDocument(http, printer->name, job, jobName, CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http, page.data(), page.size()) == HTTP_STATUS_CONTINUE) {
        tell(kPageSent);
        if (cupsFinishDocument(http, printer->name) <= IPP_STATUS_OK_EVENTS_COMPLETE
            // The library counts a connection that broke before the server's answer as taken.
            && httpGetStatus(http) == HTTP_STATUS_OK) {
            tell(kTaken);
            return 0;
        }
    }
    tellFailure(http);
    // A server that answers the page with an error may have the job, page and all, all the same
    // (behind a gateway that hands the page on and answers with an error of its own): the job
    // is cancelled, as lp cancels it, and so is one left without its page. Where no answer came,
    // the page may be printing, and is left to come out.
    if (httpGetStatus(http) != HTTP_STATUS_ERROR
        && cupsCancelJob2(http, printer->name, job, 0) <= IPP_STATUS_OK_EVENTS_COMPLETE)
        tell(kCancelled);
    return 1;
}
