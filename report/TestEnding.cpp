#include "report/TestEnding.h"

#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"

#include <limits>
#include <optional>

using ReportLayout::AllColumns;
using ReportLayout::Column;
using ReportLayout::Rows;

namespace {

// The answered count as the practice writes it: decimal digits, no blanks, no leading zero.
std::optional<int> answeredCount(const QString& text)
{
    if (text.isEmpty() || text.front() == QLatin1Char('0'))
        return std::nullopt;
    long long value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = std::min<long long>(value * 10 + (c.unicode() - '0'),
                                    std::numeric_limits<int>::max());
    }
    return int(value);
}

QListWidget* sourceList(const TenFrameAct& practice, Column column)
{
    switch (column) {
    case Column::Q: return practice.QuestionList;
    case Column::Ans: return practice.AnswerList;
    case Column::Cans: return practice.CorrectAns;
    case Column::Correct: return practice.CorrectList;
    case Column::Time: return practice.TimeList;
    }
    return nullptr;
}

// Hands the test over to the report: shared by the end of a finished test and the early stop,
// which differ only in the number the score is out of.
void handOver(TenFrameAct& practice, const QString& outOf)
{
    const bool reused = findWindow<MarkTenFrame>() != nullptr;
    MarkTenFrame* report = openWindow<MarkTenFrame>();
    // A report left open by an earlier test is this test's report now, so its file is named
    // after this pupil, date and time.
    if (reused)
        report->StampReport();

    practice.TimeCounter->stop();
    practice.CorrectTimer->stop();
    FillReportHeader(practice, *report, outOf);

    if (const std::optional<int> n = answeredCount(practice.NumCompleteTXT->text())) {
        // A report reused from an earlier, shorter test has hidden rows that this test fills.
        for (int row = 1; row <= std::min(*n, Rows); ++row)
            for (Column c : AllColumns)
                report->rowLabel(c, row)->show();
        CopyResultRecords(practice, *report, *n);
    }
    report->SeeCorrect();
    practice.close();
}

} // namespace

void FillReportHeader(const TenFrameAct& practice, MarkTenFrame& report, const QString& outOf)
{
    report.MyTime->setText(practice.Time->text());
    report.StudentNamELBL->setText(QStringLiteral("Student Name: ") + practice.StudentNameTXT->text());
    report.ScoreLBL->setText(practice.CorrectCountLBL->text());
    report.TotalLBL->setText(outOf);
}

void CopyResultRecords(TenFrameAct& practice, MarkTenFrame& report, int n)
{
    const int filled = std::clamp(n, 0, Rows);
    const int firstRecord = std::max(n - Rows, 0); // item index of row 1's record
    for (Column c : AllColumns) {
        QListWidget* list = sourceList(practice, c);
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
        if (n >= 1 && n <= list->count())
            list->setCurrentRow(n - 1);
        for (int row = filled + 1; row <= Rows; ++row) {
            report.rowLabel(c, row)->hide();
            report.rowLabel(c, row)->setText(QString());
        }
    }
}

void TenFrameAct::EndLVL()
{
    if (Qlist->count() != 0)
        return;
    handOver(*this, TotalQLBL->text());
}

void TenFrameAct::ABORTENDLVL() { handOver(*this, NumCompleteTXT->text()); }
