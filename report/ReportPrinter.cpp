#include "report/ReportPrinter.h"

#include "report/PrintServer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <chrono>

namespace {

// Long enough for a server that takes a second over each of the two questions; short enough
// that the window answers again within five seconds, whatever the server does.
constexpr std::chrono::milliseconds kPrintTime(4000);

class DefaultPrinter : public ReportPrinter
{
public:
    PrintOutcome print(QWidget& window, const QString& documentName) override
    {
        const auto deadline = std::chrono::steady_clock::now() + kPrintTime;
        return printOnDefaultPrinter(
            documentName,
            [&](const QPageSize& paper) { return ReportPage(window, documentName, paper); },
            deadline);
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

QByteArray ReportPage(QWidget& window, const QString& documentName, const QPageSize& paper)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(documentName);
    // as fine as a printer's page, with a narrow margin all round
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // as wide as the page allows, at the top
    const QRect page = painter.viewport();
    QSize size = window.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.translate(page.left() + (page.width() - size.width()) / 2, page.top());
    // The window is drawn as itself, its words as text and its lines as lines, so that the
    // page is as sharp as the printer can make it; the window's pixels become the page's
    // by scale alone.
    painter.scale(qreal(size.width()) / window.width(), qreal(size.height()) / window.height());
    // A picture in the window keeps every pixel, as on the screen.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    window.render(&painter);
    painter.end();
    return pdf.data();
}
