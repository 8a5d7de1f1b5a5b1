#pragma once

#include "report/ReportLayout.h"

#include <QString>
#include <array>

class MarkTenFrame;
class QListWidget;

// The hand-over of a test from the practice window to the report: the practice window says
// what its test left, and only this module writes it into the report.

// The judged answers, one list per report column in column order: the number asked, the
// pupil's answer, the correct answer, the verdict and the seconds taken.
using ResultLists = std::array<QListWidget*, ReportLayout::Columns>;

struct FinishedTest
{
    QString seconds; // the whole test's time
    QString pupilName;
    QString correctCount;
    QString outOf;
    QString answeredCount; // as the practice window counts it
    ResultLists results;
};

// Opens the report for the pupil's test. A fresh report takes the pupil's name; a report left
// open by an earlier test only comes to the front.
MarkTenFrame* OpenReportFor(const QString& pupilName);

// Opens the report, or takes over one left open by an earlier test, and fills it.
void HandOverTest(const FinishedTest& test);

// Writes the report header: the test's seconds, the pupil's name, the right answers and the
// number they are out of.
void FillReportHeader(const FinishedTest& test, MarkTenFrame& report);

// Copies the answered count n of result records into the report's rows, in judging order, and
// hides and empties the rows below them. With more than 24 answers the rows hold the last 24.
// A row whose record a list lacks gets an empty caption; no list is read past its end.
// Rows that get a record keep the visibility they had.
void CopyResultRecords(const ResultLists& results, MarkTenFrame& report, int n);
