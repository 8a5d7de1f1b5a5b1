#pragma once

#include "app/ControlFactory.h"
#include "app/Image.h"
#include "app/Window.h"
#include "report/ReportLayout.h"

#include <QDateTime>
#include <QLocale>
#include <array>

// The results of one test: a header, 24 rows under five headings with a verdict each, and a
// column of buttons to save, print and leave.
class MarkTenFrame : public Window
{
    Q_OBJECT
public:
    using Column = ReportLayout::Column;

    MarkTenFrame();

    void Form_Load() override;
    // Takes the pupil's name of the test and the date and time from the clock, for the header
    // and for the name of the results file.
    void StampReport(const QString& pupilName);
    // Writes each row's verdict from the row's own answer and correct answer.
    void SeeCorrect();

    void SaveResults_Click();
    void PrintResults_Click();
    void ExitButton_Click();

    // row counts from 1
    QLabel* rowLabel(Column column, int row) const;

    // --- header
    QLabel* StudentNamELBL;
    QLabel* DateLBL;
    QLabel* TimeLBL;
    QLabel* MyTime;
    QLabel* Label1;
    QLabel* NumberCorrect;
    QLabel* ScoreLBL;
    QLabel* Label3;
    QLabel* TotalLBL;

    // --- column headings
    QLabel* Label4;
    QLabel* YourAns;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label2;

    // --- right column
    Image* SaveResults;
    Image* PrintResults;
    Image* ExitButton;
    QLineEdit* StudentNameTXT;
    QLabel* Date2LBL;
    QLabel* TimeLBL2;

protected:
    void paintDesign(QPainter& p) override;

private:
    void setButtonsVisible(bool visible);

    std::array<std::array<QLabel*, ReportLayout::Rows>, ReportLayout::Columns> m_rows{};
};

// The date as the report shows it, e.g. "Friday May 4 2012": weekday and month written out in
// the locale's language.
QString ReportDateText(const QDate& date, const QLocale& locale = QLocale());
QString ReportDateText();
// The time of day as the report shows it, e.g. "02-35 PM".
QString ReportTimeText(const QTime& time);
QString ReportTimeText();
