#include "report/TestEnding.h"

#include "app/DecimalText.h"
#include "report/MarkTenFrame.h"

#include <QListWidget>

using ReportLayout::AllColumns;
using ReportLayout::Column;
using ReportLayout::Rows;

MarkTenFrame* OpenReportFor(const QString& pupilName)
{
    const bool fresh = findWindow<MarkTenFrame>() == nullptr;
    MarkTenFrame* report = openWindow<MarkTenFrame>();
    if (fresh)
        report->StampReport(pupilName);
    return report;
}

void HandOverTest(const FinishedTest& test)
{
    const bool reused = findWindow<MarkTenFrame>() != nullptr;
    MarkTenFrame* report = OpenReportFor(test.pupilName);
    // A report left open by an earlier test is this test's report now, so its file is named
    // after this pupil, date and time.
    if (reused)
        report->StampReport(test.pupilName);

    FillReportHeader(test, *report);

    const std::optional<int> n = strictDecimal(test.answeredCount);
    if (n && *n >= 1) {
        // A report reused from an earlier, shorter test has hidden rows that this test fills.
        for (int row = 1; row <= std::min(*n, Rows); ++row)
            for (Column c : AllColumns)
                report->rowLabel(c, row)->show();
        CopyResultRecords(test.results, *report, *n);
    }
    report->SeeCorrect();
}

void FillReportHeader(const FinishedTest& test, MarkTenFrame& report)
{
    report.MyTime->setText(test.seconds);
    report.StudentNamELBL->setText(QStringLiteral("Student Name: ") + test.pupilName);
    report.ScoreLBL->setText(test.correctCount);
    report.TotalLBL->setText(test.outOf);
}

void CopyResultRecords(const ResultLists& results, MarkTenFrame& report, int n)
{
    const int filled = std::clamp(n, 0, Rows);
    const int firstRecord = std::max(n - Rows, 0); // item index of row 1's record
    for (Column c : AllColumns) {
        QListWidget* list = results[int(c)];
        for (int row = 1; row <= filled; ++row) {
            const int item = firstRecord + row - 1;
            QString text;
            if (item < list->count()) {
                text = list->item(item)->text();
                if (c == Column::Q)
                    text.prepend(QStringLiteral("Show: "));
            }
            report.rowLabel(c, row)->setText(text);
        }
        // Each list is left on its last copied item, where the copy's walk down it ends.
        // Nothing reads that selection, and the practice window closes right after, but the
        // hand-over takes every step of its own whether or not one shows (ReportEndingTest
        // checks this one).
        if (n >= 1 && n <= list->count())
            list->setCurrentRow(n - 1);
        for (int row = filled + 1; row <= Rows; ++row) {
            report.rowLabel(c, row)->hide();
            report.rowLabel(c, row)->setText(QString());
        }
    }
}
