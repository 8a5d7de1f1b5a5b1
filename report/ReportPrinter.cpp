#include "report/ReportPrinter.h"

#include <QLibrary>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <chrono>

#include <cups/cups.h>

namespace {

using Clock = std::chrono::steady_clock;

// The print server's library is loaded only when a page is printed, as Qt's own printing loads
// it: linked to the program, it and the libraries it brings would be loaded and set up at every
// start.
template <typename Function>
Function* cupsFunction(const char* name)
{
    return reinterpret_cast<Function*>(QLibrary::resolve(QStringLiteral("cups"), 2, name));
}

// A job sent to a printer that refuses jobs is dropped by the print server, and Qt says
// nothing of it. Where the server cannot tell, the job is sent all the same.
bool acceptsJobs(const QString& printerName)
{
    const auto getNamedDest = cupsFunction<decltype(cupsGetNamedDest)>("cupsGetNamedDest");
    const auto getOption = cupsFunction<decltype(cupsGetOption)>("cupsGetOption");
    const auto freeDests = cupsFunction<decltype(cupsFreeDests)>("cupsFreeDests");
    if (!getNamedDest || !getOption || !freeDests)
        return true;
    cups_dest_t* dest = getNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return true;
    const char* accepting = getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    freeDests(1, dest);
    return !refuses;
}

// Qt's printing and the library's own calls wait on a print server that has taken the
// connection and keeps silent for a minute and more, and the window would not answer all that
// time. So the server is asked once first, with one deadline for connecting and answering
// together, short enough that the pupil is never kept waiting long. Only a server that did not
// answer in time counts: where there is none at all, the printing finds that out at once itself.
bool printServerIsSilent()
{
    constexpr std::chrono::milliseconds answerTime(3000);
    const auto server = cupsFunction<decltype(cupsServer)>("cupsServer");
    const auto port = cupsFunction<decltype(ippPort)>("ippPort");
    const auto connect = cupsFunction<decltype(httpConnect2)>("httpConnect2");
    const auto setTimeout = cupsFunction<decltype(httpSetTimeout)>("httpSetTimeout");
    const auto newRequest = cupsFunction<decltype(ippNewRequest)>("ippNewRequest");
    const auto doRequest = cupsFunction<decltype(cupsDoRequest)>("cupsDoRequest");
    const auto deleteIpp = cupsFunction<decltype(ippDelete)>("ippDelete");
    const auto close = cupsFunction<decltype(httpClose)>("httpClose");
    if (!server || !port || !connect || !setTimeout || !newRequest || !doRequest || !deleteIpp
        || !close)
        return false;

    Clock::time_point deadline = Clock::now() + answerTime;
    // Encryption waits until the server asks for it: a handshake made while connecting is not
    // bounded by the connection's time limit.
    http_t* http = connect(server(), port(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                           int(answerTime.count()), nullptr);
    // Refused at once, there is no server, and the printing says so as it always has; still not
    // connected when the time is up, the server is as silent as one that never answers.
    if (!http)
        return Clock::now() >= deadline;
    // The library asks after each quarter second of silence whether to wait on; 0 ends the
    // request.
    const auto waitOn = [](http_t*, void* until) {
        return int(Clock::now() < *static_cast<Clock::time_point*>(until));
    };
    setTimeout(http, 0.25, waitOn, &deadline);
    // Any answer will do, even an error: the server is there.
    ipp_t* answer = doRequest(http, newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool silent = !answer && Clock::now() >= deadline;
    deleteIpp(answer);
    close(http);
    return silent;
}

class DefaultPrinter : public ReportPrinter
{
public:
    QString print(QWidget& window, const QString& documentName) override
    {
        if (printServerIsSilent())
            return QStringLiteral("the print server does not answer.");
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QStringLiteral("no printer is set up.");
        if (!acceptsJobs(info.printerName()))
            return QStringLiteral("the printer \"%1\" does not take any print jobs now.")
                .arg(info.printerName());

        // The page shows the window as the pupil sees it, so it is printed as a picture.
        const QPixmap picture = window.grab();

        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(documentName);
        printer.setCopyCount(1);
        QPainter painter;
        if (!painter.begin(&printer))
            return QStringLiteral("the printer \"%1\" could not be started.").arg(info.printerName());

        const QRect page = painter.viewport();
        QSize size = picture.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        const QRect target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
                           size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture);
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return QStringLiteral("the printer \"%1\" did not take the page.").arg(info.printerName());
        return {};
    }
};

ReportPrinter*& currentPrinter()
{
    static ReportPrinter* printer = nullptr;
    return printer;
}

} // namespace

void setReportPrinter(ReportPrinter* printer) { currentPrinter() = printer; }

ReportPrinter& reportPrinter()
{
    static DefaultPrinter program;
    return currentPrinter() ? *currentPrinter() : program;
}
