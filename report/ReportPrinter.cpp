#include "report/ReportPrinter.h"

#include "report/PrintServer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QWidget>

#include <chrono>

namespace {

// Long enough for a server that takes a second over each of the two questions; short enough
// that the window answers again within five seconds, whatever the server does.
constexpr std::chrono::milliseconds kPrintTime(4000);

class DefaultPrinter : public ReportPrinter
{
public:
    QString print(QWidget& window, const QString& documentName) override
    {
        const auto deadline = std::chrono::steady_clock::now() + kPrintTime;
        // The page shows the window as the pupil sees it, so it is printed as a picture.
        const QPixmap picture = window.grab();
        return printOnDefaultPrinter(
            documentName,
            [&](const QPageSize& paper) { return ReportPage(picture, documentName, paper); },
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

QByteArray ReportPage(const QPixmap& picture, const QString& documentName, const QPageSize& paper)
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
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
    painter.end();
    return pdf.data();
}
