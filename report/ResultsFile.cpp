#include "report/ResultsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QTextBoundaryFinder>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined, in which
// case the byte stands for the control character of the same number.
constexpr std::array<char16_t, 32> kHighControls{
    u'\u20AC', 0,         u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,         u'\u017D', 0,
    0,         u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,         u'\u017E', u'\u0178'};

char windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i] ? kHighControls[i] : char32_t(0x80 + i);
        if (c == mapped)
            return char(0x80 + i);
    }
    return '?';
}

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

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // by code point, so a character beyond the first 65536 becomes one "?", not two
    for (char32_t c : text.toUcs4())
        bytes.append(windows1252Byte(c));
    return bytes;
}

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
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toWindows1252(line) + "\r\n";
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
