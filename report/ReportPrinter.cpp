#include "report/ReportPrinter.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {

class DefaultPrinter : public ReportPrinter
{
public:
    QString print(QWidget& window, const QString& documentName) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QStringLiteral("no printer is set up.");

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
