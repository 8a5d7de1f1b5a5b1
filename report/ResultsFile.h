#pragma once

#include "report/ReportLayout.h"

#include <QByteArray>
#include <QString>
#include <array>

// What a results file is made of: the report's captions as they stand when Save is pressed.
struct ResultsReport
{
    QString pupilName;
    QString dateText;
    QString timeText;
    QString totalSeconds;
    QString score;
    QString outOf;
    // rows[row - 1][column], in the column order of the report
    std::array<std::array<QString, ReportLayout::Columns>, ReportLayout::Rows> rows;
};

// The folder of the program folder where results are saved.
inline QString ResultsFolderName() { return QStringLiteral("ZidEviviZuruDezez"); }

// The pupil name composed (ComposedText), with every character that a Windows file name cannot
// hold made "_".
QString FileNamePart(const QString& pupilName);
// e.g. "Mental Math Test Class- Friday May 4 2012- 02-35 PM.txt"; a name part too long for the
// file system is shortened and marked with a hash of the whole name.
QString ResultsFileName(const ResultsReport& report);
// The whole file, byte for byte: 30 lines in the system's ANSI code page (SystemCodePage), each
// ending in CR LF.
QByteArray ResultsFileContents(const ResultsReport& report);

// Writes the file into the results folder of programFolder, making the folder when missing.
// Returns why it could not, in words for the pupil, or an empty text when the file is saved.
// A failed save leaves an earlier file of the same name as it was. Whatever stands at the file's
// name (a link, a pipe) is replaced, never opened; a folder there is left and the save fails.
// Where the disk reports an error while making a written file last (the sync of the folder, once
// the file stands at its name and the earlier one is gone), the file is saved all the same and
// *diskError, where given, tells that error.
QString WriteResultsFile(const QString& programFolder, const QString& fileName,
                         const QByteArray& contents, QString* diskError = nullptr);
