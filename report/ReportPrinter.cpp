#include "report/ReportPrinter.h"

#include <QLibrary>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cups/cups.h>

namespace {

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

class DefaultPrinter : public ReportPrinter
{
public:
    QString print(QWidget& window, const QString& documentName) override
    {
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
