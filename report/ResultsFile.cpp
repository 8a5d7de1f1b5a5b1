#include "report/ResultsFile.h"

#include "app/ProgramFolder.h"
#include "report/CodePage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QtEndian>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A file descriptor that is closed when it goes.
struct Descriptor
{
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now: some file systems tell of a failed write only here.
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }

    int fd;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// On the disk before it takes the earlier file's place; a file system that cannot sync says so
// with EINVAL, and is taken at its word.
bool syncToDisk(int fd) { return fsync(fd) == 0 || errno == EINVAL; }

// Puts the names in a folder on the disk; returns the error the disk reported, 0 for none. A
// folder that may not be read cannot be opened to be synced, and is left as a file system that
// cannot sync a folder is.
int syncFolder(const QString& folder)
{
    const Descriptor dir(::open(QFile::encodeName(folder).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.fd < 0 || syncToDisk(dir.fd) ? 0 : errno;
}

// Where a file system keeps a file's access list: who besides its owner, group and others may
// read or write it.
constexpr const char* kAccessList = "system.posix_acl_access";

// The access list of the file looked at as earlier, at name in the folder; nothing where it has
// none. The file is reached by a descriptor that opens nothing (which fgetxattr does not take),
// through its path in /proc.
QByteArray accessList(int dir, const QByteArray& name, const struct stat& earlier)
{
    const Descriptor file(openat(dir, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (file.fd < 0 || fstat(file.fd, &st) != 0 || st.st_dev != earlier.st_dev
        || st.st_ino != earlier.st_ino)
        return {};
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(file.fd);
    const ssize_t size = getxattr(path.constData(), kAccessList, nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray list(size, Qt::Uninitialized);
    const ssize_t n = getxattr(path.constData(), kAccessList, list.data(), std::size_t(size));
    return n == size ? list : QByteArray();
}

// A mode for a file without the earlier file's access list (list, as accessList gives it) that
// gives no one more than the earlier mode and list did: where the list has an entry for the
// group, the group gets what that entry gave, not the mode's group bits, which show the widest
// rights of the list; and where a teacher the list names had less than the group or everyone
// else, both get no more than that teacher had. Where the file is in the saver's own group, not
// the earlier one, that group gets no more than everyone else had.
mode_t modeWithin(mode_t mode, const QByteArray& list, bool sameGroup)
{
    mode_t group = (mode & S_IRWXG) >> 3;
    mode_t others = mode & S_IRWXO;
    // a version of 4 bytes, then entries of 8: a tag of 2 bytes, the rights of 2 and an id of 4
    constexpr qsizetype header = 4, entry = 8;
    if (list.size() > header && (list.size() - header) % entry == 0) {
        enum Tag : quint16 { User = 0x02, GroupEntry = 0x04, NamedGroup = 0x08, Mask = 0x10 };
        mode_t mask = S_IRWXO;
        mode_t groupEntry = group;
        mode_t named = S_IRWXO;
        for (qsizetype at = header; at < list.size(); at += entry) {
            const quint16 tag = qFromLittleEndian<quint16>(list.constData() + at);
            const mode_t rights = qFromLittleEndian<quint16>(list.constData() + at + 2) & S_IRWXO;
            if (tag == GroupEntry)
                groupEntry = rights;
            else if (tag == Mask)
                mask = rights;
            else if (tag == User || tag == NamedGroup)
                named &= rights;
        }
        named &= mask;
        group = groupEntry & mask & named;
        others &= named;
    }
    if (!sameGroup)
        group &= others;
    return (mode & S_IRWXU) | group << 3 | others;
}

// The file systems hold names of up to 255 bytes; the save writes first under a short name of
// its own, so the file's name may take them all.
constexpr qsizetype kLongestFileName = 255;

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

QString FileNamePart(const QString& pupilName)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // One pupil, one file: the name typed with its letters whole and pasted with its accents
    // apart is one name, in the file's name as in the file.
    QString part = ComposedText(pupilName);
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
        namePart = shortenedNamePart(namePart, ComposedText(report.pupilName), room);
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
    const int codePage = SystemCodePage();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toCodePage(line, codePage) + "\r\n";
    return bytes;
}

QString WriteResultsFile(const QString& programFolder, const QString& fileName,
                         const QByteArray& contents, QString* diskError)
{
    // never a folder of that name wherever the program happens to be started from
    if (programFolder.isEmpty())
        return QStringLiteral("the program's own folder could not be found.");
    // made by this save: a new name in the program folder, which must reach the disk as well
    const bool makingFolder = !QDir(programFolder).exists(ResultsFolderName());
    const QString folder = QDir(programFolder).filePath(ResultsFolderName());
    const QString shownFolder = ShownPath(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder \"%1\" could not be made.").arg(shownFolder);
    const auto notMade = [&](int error) {
        return QStringLiteral("the file could not be made in the folder \"%1\" (%2).")
            .arg(shownFolder, qt_error_string(error));
    };

    // Others may write into a shared results folder, so nothing that stands at the file's name
    // is ever opened: the file is written under a name of its own, made afresh, and renamed
    // over the name, which replaces a link there rather than the file it points to. All of it
    // happens by names inside the folder as opened here; the folder itself may be a link, made
    // by whoever looks after the program folder.
    const Descriptor dir(::open(QFile::encodeName(folder).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0)
        return notMade(errno);
    const QByteArray name = QFile::encodeName(fileName);
    struct stat earlier;
    const bool replacing = fstatat(dir.fd, name.constData(), &earlier, AT_SYMLINK_NOFOLLOW) == 0
                           && S_ISREG(earlier.st_mode);
    // An earlier file made read-only is kept. A file that no one may write is read-only for root
    // too, whom the access check lets write anything.
    if (replacing && (earlier.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return notMade(EACCES);
    if (replacing
        && faccessat(dir.fd, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return notMade(errno);

    // Short, so that the results file's own name may take all the room a name has; hidden, so
    // that a half-written file does not show among the results.
    QByteArray temporary;
    Descriptor file(-1);
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = ".save-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        file.fd = openat(dir.fd, temporary.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         replacing ? 0600 : 0666);
        if (file.fd < 0 && errno != EEXIST)
            break;
    }
    if (file.fd < 0)
        return notMade(errno);
    // The earlier file's readers keep it: in a folder that a group of teachers share, its group
    // as well as its mode, and the teachers its access list names besides. Where the program may
    // not give it that group or that list, it is saved all the same.
    if (replacing) {
        const bool sameGroup = fchown(file.fd, uid_t(-1), earlier.st_gid) == 0;
        // The list gives the file, still the saver's alone, all its rights at once, the mode's
        // with them: at no moment may the group write a file that the list let it only read,
        // as a mode set first would let it (its group bits are the list's widest). Its entry for
        // the group is the earlier group's, and no other group's. Where it cannot be set (a full
        // disk, a file system without access lists), the teachers it names lose their access
        // rather than the group gaining rights it did not have; the file is saved all the same.
        const QByteArray list = accessList(dir.fd, name, earlier);
        const bool listKept = sameGroup && !list.isEmpty()
                              && fsetxattr(file.fd, kAccessList, list.constData(),
                                           std::size_t(list.size()), 0)
                                     == 0;
        if (!listKept)
            fchmod(file.fd, modeWithin(earlier.st_mode & 0777, list, sameGroup));
    }

    // A save that fails leaves an earlier file of that name as it was, and no file of its own.
    const bool written = writeAll(file.fd, contents) && syncToDisk(file.fd) && file.close()
                         && renameat(dir.fd, temporary.constData(), dir.fd, name.constData()) == 0;
    const auto notWritten = [&](int error) {
        return QStringLiteral("the file could not be written in the folder \"%1\" (%2).")
            .arg(shownFolder, qt_error_string(error));
    };
    if (!written) {
        const int error = errno;
        unlinkat(dir.fd, temporary.constData(), 0);
        return notWritten(error);
    }
    // The new name is the folder's to keep: until the folder is on the disk too, a power cut
    // could take the file away after the pupil was told it is saved, and a results folder made
    // now along with it. The file stands at its name by now and the earlier one is gone, so an
    // error here does not undo the save.
    int error = syncToDisk(dir.fd) ? 0 : errno;
    if (error == 0 && makingFolder)
        error = syncFolder(programFolder);
    if (error != 0 && diskError)
        *diskError = qt_error_string(error);
    return {};
}
