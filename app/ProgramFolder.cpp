#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the process's open files are reached by their descriptors, "/proc/self/fd/6".
constexpr char kDescriptorFolders[] = "/proc/self/fd/";

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

// The folder of the executable, found by the bytes of its path as the system gives them. A
// folder named in another character set (a USB stick from another system) has no text that
// names it faithfully, and Qt's own answer is then empty: such a folder is kept open and
// reached through the process's descriptor for it, which any file call takes as a path.
QString executableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || std::size_t(length) >= sizeof path)
        return QCoreApplication::applicationDirPath();
    QByteArray folder(path, length);
    folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
    // A folder deleted under the running program still has its path given, a path that now
    // names nothing: the program then has no folder, and a save never makes one afresh there.
    struct stat status;
    if (stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return QString();
    const QString named = QFile::decodeName(folder);
    if (QFile::encodeName(named) == folder)
        return named;
    const int descriptor = open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return QString();
    return QString::fromLatin1(kDescriptorFolders) + QString::number(descriptor);
}

} // namespace

QString ProgramFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    static const QString folder = executableFolder();
    return folder;
}

QString ProgramFile(const QString& name)
{
    const QString folder = ProgramFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString ShownPath(const QString& path)
{
    const QString descriptors = QString::fromLatin1(kDescriptorFolders);
    if (!path.startsWith(descriptors))
        return QDir::toNativeSeparators(path);
    qsizetype end = path.indexOf(QLatin1Char('/'), descriptors.size());
    if (end < 0)
        end = path.size();
    char folder[PATH_MAX];
    const ssize_t length = readlink(QFile::encodeName(path.left(end)).constData(), folder,
                                    sizeof folder);
    if (length <= 0 || std::size_t(length) >= sizeof folder)
        return QDir::toNativeSeparators(path);
    return QDir::toNativeSeparators(QString::fromUtf8(folder, length) + path.mid(end));
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }
