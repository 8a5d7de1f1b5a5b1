#include "report/ResultsFile.h"

#include "report/CodePage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QTextBoundaryFinder>

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The file systems hold names of up to 255 bytes, and the save writes first under the file's
// name followed by ".XXXXXX".
constexpr qsizetype kLongestFileName = 255 - 7;

qsizetype fileNameBytes(const QString& name) { return QFile::encodeName(name).size(); }

// As much of the name part as fits in room bytes, cut between two characters as the pupil sees
// them, and then "~" and the start of a hash of the whole name: two long names that begin alike
// keep a file each, and the same name finds its own file again at the next save.
QString shortenedNamePart(const QString& namePart, const QString& pupilName, qsizetype room)
{
    const QString mark = QLatin1Char('~')
                         + QString::fromLatin1(QCryptographicHash::hash(pupilName.toUtf8(),
                                                                        QCryptographicHash::Sha256)
                                                   .toHex()
                                                   .left(8));
    room -= fileNameBytes(mark);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, namePart);
    qsizetype end = 0;
    for (qsizetype next = characters.toNextBoundary();
         next > 0 && fileNameBytes(namePart.left(next)) <= room; next = characters.toNextBoundary())
        end = next;
    return namePart.left(end) + mark;
}

} // namespace

QByteArray toWindows1252(const QString& text) { return toCodePage(text, 1252); }

QString FileNamePart(const QString& pupilName)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString part = pupilName;
    for (QChar& c : part)
        if (c.unicode() < 32 || forbidden.contains(c))
            c = QLatin1Char('_');
    return part;
}

QString ResultsFileName(const ResultsReport& report)
{
    const QString head = QStringLiteral("Mental Math Test ");
    const QString tail = QStringLiteral("- ") + report.dateText + QStringLiteral("- ")
                         + report.timeText + QStringLiteral(".txt");
    QString namePart = FileNamePart(report.pupilName);
    const qsizetype room = kLongestFileName - fileNameBytes(head) - fileNameBytes(tail);
    if (fileNameBytes(namePart) > room)
        namePart = shortenedNamePart(namePart, report.pupilName, room);
    return head + namePart + tail;
}

QByteArray ResultsFileContents(const ResultsReport& report)
{
    QStringList lines{
        QStringLiteral("Ten Frame Practice - ") + report.pupilName + QLatin1Char('-')
            + report.dateText,
        QStringLiteral("Time Test Was Taken - ") + report.timeText,
        QStringLiteral("Time To Complete - ") + report.totalSeconds + QStringLiteral(" Seconds."),
        QStringLiteral("Number Correct: ") + report.score + QStringLiteral(" Out Of ")
            + report.outOf + QStringLiteral(" Questions."),
        QString(),
        QStringLiteral("Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:"
                       "Time To Answer:"),
    };
    for (int row = 1; row <= ReportLayout::Rows; ++row) {
        const auto& c = report.rows[row - 1];
        // From row 10 on the seconds stand one blank closer; the file keeps that layout exactly.
        lines << c[0] + blanks(9) + c[1] + blanks(16) + c[2] + blanks(13) + c[3]
                     + blanks(row < 10 ? 13 : 12) + c[4];
    }
    const int codePage = AnsiCodePage(QLocale());
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toCodePage(line, codePage) + "\r\n";
    return bytes;
}

QString WriteResultsFile(const QString& programFolder, const QString& fileName,
                         const QByteArray& contents)
{
    const QString folder = QDir(programFolder).filePath(ResultsFolderName());
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder \"%1\" could not be made.")
            .arg(QDir::toNativeSeparators(folder));

    // Written beside the old file and put in its place only when complete, so a save that
    // fails leaves an earlier file of that name as it was.
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("the file could not be made in the folder \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(folder), file.errorString());
    // commit() alone would rename an empty file over the old one when the disk is full: the
    // data still waits in the buffer, and a failed flush inside commit() goes unnoticed.
    const bool written = file.write(contents) == contents.size() && file.flush()
                         && file.error() == QFileDevice::NoError;
    if (!written || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("the file could not be written in the folder \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(folder), reason);
    }
    return {};
}
