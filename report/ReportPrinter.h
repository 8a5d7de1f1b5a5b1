#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QWidget;

// Where the report's page goes. The program prints on the default printer; tests put their
// own in.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    // Prints the window's client area, as it is drawn now, on one page under the given
    // document name. Returns why nothing was printed, in words for the pupil, or an empty
    // text when the page went to the printer.
    virtual QString print(QWidget& window, const QString& documentName) = 0;
};

// The printer in use; passing nullptr puts the program's own back.
void setReportPrinter(ReportPrinter* printer);
ReportPrinter& reportPrinter();

// The page as the printer is given it: a PDF of one page on the paper given, with the window
// as it is drawn now (its visible controls only) as wide as the page allows, at its top.
QByteArray ReportPage(QWidget& window, const QString& documentName, const QPageSize& paper);
