#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QWidget;

// What became of a page, in words for the pupil: why it was not printed, or what happened to a
// page that may yet come out.
struct PrintOutcome
{
    enum class Kind { Printed, NotPrinted, PerhapsPrinted };
    Kind kind = Kind::Printed;
    QString words = {};
};

// Where the report's page goes. The program prints on the default printer; tests put their
// own in.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    // Prints the window's client area, as it is drawn now, on one page under the given
    // document name.
    virtual PrintOutcome print(QWidget& window, const QString& documentName) = 0;
};

// The printer in use; passing nullptr puts the program's own back.
void setReportPrinter(ReportPrinter* printer);
ReportPrinter& reportPrinter();

// The page as the printer is given it: a PDF of one page on the paper given, with the window
// as it is drawn now (its visible controls only) as wide as the page allows, at its top.
QByteArray ReportPage(QWidget& window, const QString& documentName, const QPageSize& paper);
