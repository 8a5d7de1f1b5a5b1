#pragma once

#include "report/ReportPrinter.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <chrono>
#include <functional>

// Hands one page to the default printer, as lp would print it, through the program's print
// helper (beside the program), and answers by the deadline whatever the print server does: a
// helper that has not begun to send the page by then is ended, one that has is left to finish
// it. page draws the document, as a PDF, on the printer's paper. Printed means that the server
// took the whole page.
PrintOutcome printOnDefaultPrinter(const QString& jobName,
                                   const std::function<QByteArray(const QPageSize&)>& page,
                                   std::chrono::steady_clock::time_point deadline);

// The paper a printer that does not name its own is given: that of the locale's territory
// (LC_ALL, else LC_PAPER, else LANG).
QPageSize DefaultPaper();
// The paper named by a printer's media-default ("iso_a4_210x297mm", "na_letter_8.5x11in"); an
// invalid size where the name gives none.
QPageSize PaperNamed(const QByteArray& media);
