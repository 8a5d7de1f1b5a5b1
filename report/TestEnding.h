#pragma once

#include <QString>

class TenFrameAct;
class MarkTenFrame;

// Writes the report header from the practice window: the test's seconds, the pupil's name,
// the right answers and the number they are out of.
void FillReportHeader(const TenFrameAct& practice, MarkTenFrame& report, const QString& outOf);

// Copies the answered count n of result records into the report's rows, in judging order, and
// hides and empties the rows below them. With more than 24 answers the rows hold the last 24.
// A row whose record a list lacks gets an empty caption; no list is read past its end.
// Rows that get a record keep the visibility they had.
void CopyResultRecords(TenFrameAct& practice, MarkTenFrame& report, int n);
