#include "ReportFixture.h"

#include "app/ProgramFolder.h"
#include "app/Silence.h"
#include "report/CodePage.h"
#include "report/CodePageTables.h"
#include "report/ResultsFile.h"
#include "report/SaveComplete.h"

#include <QClipboard>
#include <QMessageBox>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtTest>

#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include <dlfcn.h>
#include <grp.h>
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace ReportFixture;

namespace {

const QString kDate = QStringLiteral("Friday May 4 2012");
const QString kTime = QStringLiteral("02-35 PM");

QByteArray blanks(int n) { return QByteArray(n, ' '); }

// A row line as a reader of the file sees it: the captions with their fixed gaps.
// The lines of the rows of ReportFixture's records 1 to 24, as the results file has them.
const QByteArray kRecordLines[24] = {
    "Show: 17         17                17             Correct             1",
    "Show: 24         24                24             Correct             2",
    "Show: 31         32                31             Incorrect             3",
    "Show: 38         38                38             Correct             4",
    "Show: 45         45                45             Correct             5",
    "Show: 52         53                52             Incorrect             6",
    "Show: 59         59                59             Correct             7",
    "Show: 66         66                66             Correct             8",
    "Show: 73         74                73             Incorrect             0",
    "Show: 80         80                80             Correct            1",
    "Show: 16         16                16             Correct            2",
    "Show: 23         24                23             Incorrect            3",
    "Show: 30         30                30             Correct            4",
    "Show: 37         37                37             Correct            5",
    "Show: 44         45                44             Incorrect            6",
    "Show: 51         51                51             Correct            7",
    "Show: 58         58                58             Correct            8",
    "Show: 65         66                65             Incorrect            0",
    "Show: 72         72                72             Correct            1",
    "Show: 79         79                79             Correct            2",
    "Show: 15         16                15             Incorrect            3",
    "Show: 22         22                22             Correct            4",
    "Show: 29         29                29             Correct            5",
    "Show: 36         37                36             Incorrect            6",
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Who may do what with a file, as its mode and its access list tell ("user:4244:rw-"), one
// entry a line; nothing where getfacl cannot tell.
QByteArray accessList(const QByteArray& path)
{
    QProcess getfacl;
    getfacl.start(QStringLiteral("getfacl"),
                  {QStringLiteral("--omit-header"), QStringLiteral("--numeric"),
                   QStringLiteral("--absolute-names"), QString::fromUtf8(path)});
    return getfacl.waitForFinished() ? getfacl.readAllStandardOutput() : QByteArray();
}

// Root may write anywhere; for the length of a save the test gets the rights of an ordinary
// user, as the pupil has them: a user and group of their own, and the further groups given.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const std::vector<gid_t>& groups = {}, uid_t user = kNobody,
                          gid_t group = kNobody)
        : m_root(geteuid() == 0), m_user(user), m_group(group)
    {
        if (!m_root)
            return;
        m_ownGroups.resize(std::max(getgroups(0, nullptr), 0));
        m_ownGroups.resize(std::max(getgroups(int(m_ownGroups.size()), m_ownGroups.data()), 0));
        m_groupsSet = setgroups(groups.size(), groups.data()) == 0;
        setfsgid(group);
        setfsuid(user);
    }
    ~OrdinaryUser()
    {
        if (!m_root)
            return;
        setfsuid(0);
        setfsgid(0);
        setgroups(m_ownGroups.size(), m_ownGroups.data());
    }
    bool dropped() const
    {
        return !m_root
               || (m_groupsSet && setfsuid(uid_t(-1)) == int(m_user)
                   && setfsgid(gid_t(-1)) == int(m_group));
    }

    static constexpr uid_t kNobody = 65534;

private:
    bool m_root;
    uid_t m_user;
    gid_t m_group;
    bool m_groupsSet = false;
    std::vector<gid_t> m_ownGroups;
};

// What each fsync of the program was given, while a test listens: the path and the file (its
// inode) of the descriptor, and which file stood at the name a test watches by then (0 for
// none).
struct Sync
{
    QByteArray path;
    ino_t file;
    ino_t watched;
};
std::optional<QList<Sync>> g_syncs;
QByteArray g_watched;

// A file or folder whose sync fails with the error given, while a test sets one: a disk that
// reports an error, or a file system that cannot sync a folder.
struct FailingSync
{
    QByteArray path;
    int error;
};
std::optional<FailingSync> g_failingSync;

// A file of the folder given whose close fails with the error given, while a test sets one:
// some file systems tell of a failed write only there.
struct FailingClose
{
    QByteArray folder;
    int error;
};
std::optional<FailingClose> g_failingClose;

// The processor time this thread has taken so far, in nanoseconds: what a piece of work costs,
// whatever else the machine is running meanwhile.
qint64 threadProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QByteArray pathOf(int fd)
{
    char link[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), link,
                               sizeof link);
    return QByteArray(link, std::max<ssize_t>(n, 0));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto realFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (!g_syncs && !g_failingSync)
        return realFsync(fd);
    const QByteArray path = pathOf(fd);
    if (g_syncs) {
        struct stat file {}, watched {};
        fstat(fd, &file);
        g_syncs->append({path, file.st_ino,
                         lstat(g_watched.constData(), &watched) == 0 ? watched.st_ino : 0});
    }
    if (g_failingSync && g_failingSync->path == path) {
        errno = g_failingSync->error;
        return -1;
    }
    return realFsync(fd);
}

extern "C" int close(int fd)
{
    static const auto realClose = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
    if (!g_failingClose)
        return realClose(fd);
    const QByteArray path = pathOf(fd);
    // closed all the same, as the system closes a descriptor whose close fails
    const int closed = realClose(fd);
    if (!path.startsWith(g_failingClose->folder + '/'))
        return closed;
    errno = g_failingClose->error;
    return -1;
}

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// Who may do what with a file: its group, its mode and its access list (empty for none).
struct Rights
{
    gid_t group;
    mode_t mode;
    QByteArray list;
};

Rights rightsOf(int fd)
{
    struct stat st {};
    fstat(fd, &st);
    QByteArray list(4096, Qt::Uninitialized);
    const ssize_t n = fgetxattr(fd, kAccessList, list.data(), std::size_t(list.size()));
    list.resize(std::max<ssize_t>(n, 0));
    return {st.st_gid, st.st_mode & 07777, list};
}

// The rights of the file that a save is changing them on, just before and just after each
// change, while a test listens.
std::optional<QList<Rights>> g_rightsSteps;
// Setting an access list fails with this error, while a test sets one: a full disk, or a file
// system that keeps no access lists.
int g_failingAccessList = 0;

// The system's own function, with the file's rights noted before and after where a test listens.
template <typename... Args>
int withRightsNoted(const char* function, int fd, Args... args)
{
    const auto real = reinterpret_cast<int (*)(int, Args...)>(dlsym(RTLD_NEXT, function));
    if (g_rightsSteps)
        g_rightsSteps->append(rightsOf(fd));
    const int result = real(fd, args...);
    const int error = errno;
    if (g_rightsSteps)
        g_rightsSteps->append(rightsOf(fd));
    errno = error;
    return result;
}

} // namespace

extern "C" int fchown(int fd, uid_t owner, gid_t group)
{
    return withRightsNoted("fchown", fd, owner, group);
}

extern "C" int fchmod(int fd, mode_t mode) { return withRightsNoted("fchmod", fd, mode); }

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    if (g_failingAccessList && std::strcmp(name, kAccessList) == 0) {
        errno = g_failingAccessList;
        return -1;
    }
    return withRightsNoted("fsetxattr", fd, name, value, size, flags);
}

namespace {

// Those whose rights on a replaced file are weighed, none of them its owner before or after.
struct Someone
{
    const char* who;
    uid_t user;
    std::vector<gid_t> groups;
};
const Someone kEveryone[] = {
    {"a member of the earlier group", 4245, {4242}},
    {"the teacher the file is shared with", 4244, {}},
    {"a member of the saver's own group", 4246, {0, OrdinaryUser::kNobody}},
    {"anyone else", 4247, {}},
    {"a member of a group the list names", 4249, {4248}},
};

// What each of kEveryone may do with the file at path (R_OK | W_OK), as the system decides it.
QList<int> rightsOfEveryone(const QByteArray& path)
{
    QList<int> rights;
    for (const Someone& someone : kEveryone) {
        OrdinaryUser user(someone.groups, someone.user, someone.user);
        int may = 0;
        for (int right : {R_OK, W_OK})
            if (faccessat(AT_FDCWD, path.constData(), right, AT_EACCESS) == 0)
                may |= right;
        rights << (user.dropped() ? may : -1);
    }
    return rights;
}

QString rightsText(int rights)
{
    if (rights < 0)
        return QStringLiteral("(could not tell)");
    return QLatin1String(rights & R_OK ? "r" : "-") + QLatin1String(rights & W_OK ? "w" : "-");
}

// Where anyone may do more with a file of the rights given than with the earlier one: who, and
// what. The rights are tried on a file of the folder given.
QStringList widerThan(const QList<int>& earlier, const Rights& rights, const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder) + "/rights";
    QFile(QString::fromUtf8(probe)).open(QIODevice::WriteOnly);
    removexattr(probe.constData(), kAccessList);
    chown(probe.constData(), uid_t(-1), rights.group);
    chmod(probe.constData(), rights.mode);
    if (!rights.list.isEmpty())
        setxattr(probe.constData(), kAccessList, rights.list.constData(),
                 std::size_t(rights.list.size()), 0);
    const QList<int> now = rightsOfEveryone(probe);
    unlink(probe.constData());
    QStringList wider;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i] < 0 || (now[i] & ~earlier[i]) != 0)
            wider << QStringLiteral("%1 may %2 (had %3)")
                         .arg(QLatin1String(kEveryone[i].who), rightsText(now[i]),
                              rightsText(earlier[i]));
    return wider;
}

// A file system of 64 KiB mounted over a folder for the length of a test, to fill up as a full
// disk would be. Mounting needs root.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        m_mounted = geteuid() == 0
                    && mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Writes a file until the disk takes no more.
    bool fill(const QString& path)
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

class ReportFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_folder = nullptr;
    std::optional<LocaleEnvironment> m_environment;

    QString resultsFolder() const { return m_folder->filePath(QStringLiteral("ZidEviviZuruDezez")); }
    // every file in the results folder, hidden ones too
    QStringList savedFiles() const
    {
        return QDir(resultsFolder()).entryList(QDir::Files | QDir::Hidden);
    }
    QString resultsPath(const QString& namePart) const
    {
        return resultsFolder() + QStringLiteral("/Mental Math Test ") + namePart + "- " + kDate
               + "- " + kTime + ".txt";
    }
    static MarkTenFrame* reportAfter(int answers, const QString& pupil,
                                     const QString& testSize = QStringLiteral("24"))
    {
        practiceAfter(answers, pupil, testSize)->EndLVL();
        return findWindow<MarkTenFrame>();
    }
    static QMessageBox* saveFailedMessage(MarkTenFrame* r)
    {
        return r->findChild<QMessageBox*>(QStringLiteral("SaveFailedMessage"));
    }
    static QMessageBox* savedWithDiskErrorMessage(MarkTenFrame* r)
    {
        return r->findChild<QMessageBox*>(QStringLiteral("SavedWithDiskErrorMessage"));
    }

private Q_SLOTS:
    void init()
    {
        m_environment.emplace();
        m_folder = new QTemporaryDir;
        QVERIFY(m_folder->isValid());
        // open to others, as a program folder is, so the ordinary user below can reach it
        QFile::setPermissions(m_folder->path(), QFile::Permissions(0x7755));
        setProgramFolder(m_folder->path());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        fixClock(QDateTime(QDate(2012, 5, 4), QTime(14, 35)));
    }
    void cleanup()
    {
        g_syncs.reset();
        g_failingSync.reset();
        g_rightsSteps.reset();
        g_failingAccessList = 0;
        g_failingClose.reset();
        closeAll();
        setClockForTesting(nullptr);
        setProgramFolder(QString());
        QFile::setPermissions(resultsFolder(), QFile::Permissions(0x7755));
        delete m_folder;
        m_folder = nullptr;
        m_environment.reset();
    }

    void savedFileHoldsTheReport_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("testSize");
        QTest::addColumn<bool>("stoppedEarly");
        QTest::newRow("24 answers") << 24 << "24" << false;
        QTest::newRow("Hard, 23 answers") << 23 << "23" << false;
        QTest::newRow("stopped after 3") << 3 << "24" << true;
    }
    void savedFileHoldsTheReport()
    {
        QFETCH(int, answers);
        QFETCH(QString, testSize);
        QFETCH(bool, stoppedEarly);
        TenFrameAct* p = practiceAfter(answers, QStringLiteral("Class"), testSize);
        stoppedEarly ? p->ABORTENDLVL() : p->EndLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();

        CLICK(r->SaveResults);

        const QByteArray bytes = readAll(resultsPath(QStringLiteral("Class")));
        QVERIFY(bytes.endsWith("\r\n"));
        QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 30);
        for (QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            line.chop(1);
            QVERIFY(!line.contains('\r'));
        }
        const QString outOf = stoppedEarly ? QString::number(answers) : testSize;
        QCOMPARE(lines[0], "Ten Frame Practice - Class-" + kDate.toLatin1()); // no byte-order mark
        QCOMPARE(lines[1], "Time Test Was Taken - " + kTime.toLatin1());
        QCOMPARE(lines[2], "Time To Complete - " + QByteArray::number(100 + answers) + " Seconds.");
        QCOMPARE(lines[3], "Number Correct: " + QByteArray::number(rightAnswers(answers)) + " Out Of "
                               + outOf.toLatin1() + " Questions.");
        QCOMPARE(lines[4], QByteArray());
        QCOMPARE(lines[5], QByteArray("Question Asked: Your Answer: Correct Answer: "
                                      "Correct Or Incorrect:Time To Answer:"));
        QCOMPARE(lines[5].size(), 81);
        for (int row = 1; row <= 24; ++row) {
            const QByteArray& line = lines[5 + row];
            if (row <= answers)
                QCOMPARE(line, kRecordLines[row - 1]);
            else
                QCOMPARE(line, blanks(row < 10 ? 51 : 50));
        }

        QVERIFY(findWindow<SaveComplete>());
        QVERIFY(!saveFailedMessage(r));
    }

    void rowLinesKeepTheirFixedGaps()
    {
        ResultsReport report;
        for (int row : {3, 12})
            report.rows[row - 1] = {"Show: 45", "45", "45", "Correct", "7"};
        const QList<QByteArray> lines = ResultsFileContents(report).split('\n');
        const QByteArray row3 = lines[8].chopped(1);
        const QByteArray row12 = lines[17].chopped(1);
        QCOMPARE(row3, QByteArray("Show: 45         45                45             Correct             7"));
        QCOMPARE(row3.size(), 71);
        QCOMPARE(row3.indexOf("45", 8) + 1, 18);
        QCOMPARE(row3.indexOf("45", 19) + 1, 36);
        QCOMPARE(row3.indexOf("Correct") + 1, 51);
        QCOMPARE(row12, QByteArray("Show: 45         45                45             Correct            7"));
        QCOMPARE(row12.size(), 70);
        QCOMPARE(lines[9].chopped(1), blanks(51));
        QCOMPARE(lines[18].chopped(1), blanks(50));
    }

    void fileNameIsSafeWhileLineOneKeepsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("namePart");
        QTest::newRow("plain") << "Anna" << "Anna";
        QTest::newRow("blanks kept") << "  Anna Lee " << "  Anna Lee ";
        QTest::newRow("path characters") << "a\\b/c:d" << "a_b_c_d";
        QTest::newRow("wildcards and quotes") << "*?\"<>|" << "______";
        QTest::newRow("dots stay") << "..\\.." << ".._..";
    }
    void fileNameIsSafeWhileLineOneKeepsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, namePart);
        MarkTenFrame* r = reportAfter(24, name);
        CLICK(r->SaveResults);
        QCOMPARE(savedFiles(),
                 QStringList{QFileInfo(resultsPath(namePart)).fileName()});
        const QByteArray bytes = readAll(resultsPath(namePart));
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 "Ten Frame Practice - " + name.toLatin1() + "-" + kDate.toLatin1());
    }

    void pastedNameKeepsTheFileWhole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name and line break from a class list") << "Anna Lee\r\n" << "Anna Lee ";
        QTest::newRow("two lines") << "Anna\nLee" << "Anna Lee";
        QTest::newRow("NUL, Tab, Escape")
            << QString::fromLatin1("An\0na\tL\x1b" "ee", 10) << "Anna Lee";
    }
    void pastedNameKeepsTheFileWhole()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TenFrameAct* p = practiceAfter(24, QString());
        QGuiApplication::clipboard()->setText(pasted);
        p->StudentNameTXT->paste();
        p->EndLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();

        CLICK(r->SaveResults);

        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 1);
        const QByteArray bytes = readAll(QDir(resultsFolder()).filePath(files[0]));
        QCOMPARE(bytes.count("\r\n"), 30);
        QCOMPARE(bytes.count('\n'), 30);
        QCOMPARE(bytes.count('\r'), 30);
        QVERIFY(!bytes.contains('\0'));
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 "Ten Frame Practice - " + kept.toLatin1() + "-" + kDate.toLatin1());
        QCOMPARE(files[0], QFileInfo(resultsPath(kept)).fileName());
        QCOMPARE(r->StudentNamELBL->text(), QStringLiteral("Student Name: ") + kept);
        // were one to reach the file name all the same, it would not reach the path
        QCOMPARE(FileNamePart(QString("Tab\tEnd\x01\x1f")), QStringLiteral("Tab_End__"));
    }

    // The file systems here hold names of up to 255 bytes.
    void fileNameFitsTheFileSystem_data()
    {
        // 50 bytes of the file name are not the pupil's: 205 are left
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("205 letters: 255 bytes") << QString(205, u'n') << false;
        QTest::newRow("206 letters: 256 bytes") << QString(206, u'n') << true;
        QTest::newRow("last letter of two bytes: 255 bytes") << QString(203, u'n') + u'ü' << false;
        QTest::newRow("last letter of two bytes: 256 bytes") << QString(204, u'n') + u'ü' << true;
        const QString threeBytes = QString::fromUtf8("日").repeated(68);
        QTest::newRow("letters of three bytes: 255 bytes") << "n" + threeBytes << false;
        QTest::newRow("letters of three bytes: 256 bytes") << "nn" + threeBytes << true;
        const QString fourBytes = QString::fromUtf8("😀").repeated(51);
        QTest::newRow("beyond 16 bits: 255 bytes") << "n" + fourBytes << false;
        QTest::newRow("beyond 16 bits: 256 bytes") << "nn" + fourBytes << true;
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("😀").repeated(100) << true;
        QTest::newRow("300 letters") << QString(300, u'n') << true;
        QTest::newRow("letters of two bytes") << QString(200, u'ü') << true;
        QTest::newRow("accents written apart") << QString::fromUtf8("e\u0301").repeated(150) << true;
        QTest::newRow("made safe") << QStringLiteral("a/b:").repeated(80) << true;
    }
    void fileNameFitsTheFileSystem()
    {
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        MarkTenFrame* r = reportAfter(24, name);

        // the second save replaces the first one's file, which needs room for no other name
        for (int save = 1; save <= 2; ++save) {
            closeWindow<SaveComplete>();
            CLICK(r->SaveResults);
            QMessageBox* failed = saveFailedMessage(r);
            QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
            QVERIFY(findWindow<SaveComplete>());
        }
        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 1);
        const QString fileName = files[0];
        const qsizetype bytes = QFile::encodeName(fileName).size();
        QVERIFY2(bytes <= 255, qPrintable(fileName));
        const QString head = QStringLiteral("Mental Math Test ");
        const QString tail = "- " + kDate + "- " + kTime + ".txt";
        QVERIFY(fileName.startsWith(head));
        QVERIFY(fileName.endsWith(tail));
        const QString namePart = fileName.mid(head.size(), fileName.size() - head.size() - tail.size());
        const QString whole = FileNamePart(name);
        if (!shortened) {
            QCOMPARE(namePart, whole);
            QCOMPARE(bytes, 255);
        } else {
            // the start of the name, cut between two characters as the pupil sees them
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(.+)~[0-9a-f]{8}$")).match(namePart);
            QVERIFY2(m.hasMatch(), qPrintable(namePart));
            const QString start = m.captured(1);
            QVERIFY(whole.startsWith(start));
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
            graphemes.setPosition(start.size());
            QVERIFY(graphemes.isAtBoundary());
            QVERIFY2(bytes > 255 - 4, qPrintable(fileName));
        }
        const QByteArray contents = readAll(QDir(resultsFolder()).filePath(fileName));
        QCOMPARE(contents.left(contents.indexOf("\r\n")),
                 "Ten Frame Practice - " + toCodePage(name, 1252) + "-" + kDate.toLatin1());
    }

    // Two long names that begin alike shorten differently: neither replaces the other's file.
    void longNamesThatBeginAlikeKeepTheirOwnFiles()
    {
        const QString start(300, u'n');
        QStringList firstLines;
        for (const QString& end : {QStringLiteral(" Ann"), QStringLiteral(" Bob"), QStringLiteral(" Ann")}) {
            MarkTenFrame* r = reportAfter(24, start + end);
            CLICK(r->SaveResults);
            QVERIFY(findWindow<SaveComplete>());
            closeAll();
        }
        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 2);
        for (const QString& f : files) {
            const QByteArray bytes = readAll(QDir(resultsFolder()).filePath(f));
            firstLines << QString::fromLatin1(bytes.left(bytes.indexOf("\r\n")));
        }
        firstLines.sort();
        const QString line = "Ten Frame Practice - " + start;
        QCOMPARE(firstLines, QStringList({line + " Ann-" + kDate, line + " Bob-" + kDate}));
    }

    // One pupil, one file: a name typed with its letters whole and pasted with its accents apart
    // is one name, in the file's name as in the file.
    void aNameTypedTwoWaysKeepsOneFile_data()
    {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("apart");
        QTest::newRow("German") << QStringLiteral("Jürgen") << QStringLiteral("Ju\u0308rgen");
        QTest::newRow("Vietnamese, two accents on a letter")
            << QStringLiteral("Nguyễn") << QStringLiteral("Nguye\u0302\u0303n");
        QTest::newRow("long enough to be shortened")
            << QString(300, u'ü') << QStringLiteral("u\u0308").repeated(300);
    }
    void aNameTypedTwoWaysKeepsOneFile()
    {
        QFETCH(QString, whole);
        QFETCH(QString, apart);
        for (const QString& name : {whole, apart}) {
            MarkTenFrame* r = reportAfter(24, name);
            CLICK(r->SaveResults);
            QVERIFY(findWindow<SaveComplete>());
            closeAll();
        }
        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(QStringLiteral("Mental Math Test ") + whole.left(20)),
                 qPrintable(files[0]));
    }

    void charactersOutsideWindows1252BecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Class 2B" << QByteArray("Class 2B");
        QTest::newRow("latin-1") << "Zoë Ñúñez ÿ ©" << QByteArray("Zo\xEB \xD1\xFA\xF1" "ez \xFF \xA9");
        QTest::newRow("typographic") << QString::fromUtf8("€ „x“ ‘y’ – — … • ™")
                                     << QByteArray("\x80 \x84x\x93 \x91y\x92 \x96 \x97 \x85 \x95 \x99");
        QTest::newRow("letters of 0x80-0x9f") << QString::fromUtf8("ŠšŒœŽžŸƒˆ˜‰‹›†‡‚")
                                              << QByteArray("\x8A\x9A\x8C\x9C\x8E\x9E\x9F\x83\x88\x98\x89\x8B\x9B\x86\x87\x82");
        QTest::newRow("other scripts") << QString::fromUtf8("Łódź 日本") << QByteArray("?\xF3" "d? ??");
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("a😀b") << QByteArray("a?b");
        QTest::newRow("C1 controls") << QString(QChar(0x80)) + QChar(0x81) + QChar(0x9D)
                                     << QByteArray("?\x81\x9D");
        // A letter that the page holds keeps its place where an accent after it is one the page
        // lacks with that letter: a "?" stands for the accent.
        QTest::newRow("pinyin ü with a tone") << QStringLiteral("J\u00FC\u0301rgen")
                                             << QByteArray("J\xFC?rgen");
        QTest::newRow("pinyin ü with a tone, typed apart") << QStringLiteral("Ju\u0308\u0301rgen")
                                                           << QByteArray("J\xFC?rgen");
        QTest::newRow("an accent below after one above, a macron over ö")
            << QStringLiteral("Ad\u00E9\u0323 Z\u00F6\u0304e") << QByteArray("Ad\xE9? Z\xF6?e");
        // not the bare letter: r is not ř, and "Jiří" typed whole is "Ji?\xED"
        QTest::newRow("a letter the page lacks, typed apart") << QStringLiteral("Jir\u030Ci\u0301")
                                                              << QByteArray("Ji?\xED");
        // another way of writing a letter of the page
        QTest::newRow("Ångström and Kelvin signs") << QStringLiteral("\u212Bsa \u212Aai")
                                                   << QByteArray("\xC5sa Kai");
        // a letter only in its look: the page has no fullwidth A
        QTest::newRow("fullwidth letter") << QStringLiteral("\uFF21da") << QByteArray("?da");
    }
    void charactersOutsideWindows1252BecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCodePage(text, 1252), bytes);

        MarkTenFrame* r = reportAfter(1, text);
        CLICK(r->SaveResults);
        const QByteArray file = readAll(resultsPath(FileNamePart(text)));
        QCOMPARE(file.left(file.indexOf("\r\n")), "Ten Frame Practice - " + bytes + "-" + kDate.toLatin1());
    }

    // Glitch text pasted as a prank, a letter and thousands of combining marks, saves in time in
    // step with its length: the first marks after a letter are composed with it, the rest are
    // written as marks. The save of the whole name is weighed against the save of a sixteenth
    // of it, in the same run and in the processor time of this thread: a busy machine or a
    // sanitizer build slows both alike. Time in step with the name makes the whole cost about 16
    // times the sixteenth; time that grows with the square of a run of marks, as composing a
    // whole run does, makes it nearer 256.
    void longRunsOfMarksSaveInTimeInStepWithTheName_data()
    {
        // the name: start, then repeated as many times as given
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<int>("times");
        QTest::addColumn<QByteArray>("nameBytes");
        // acute above and grave below in turn, which composing puts in order anew
        const QString marks = QStringLiteral("\u0301\u0316");
        QTest::newRow("one letter, 32,000 marks")
            << QStringLiteral("a") << marks << 16000 << "\xE1" + QByteArray(31999, '?');
        // the name box's 32,767 characters
        QTest::newRow("letters of 30 marks each")
            << QString() << "a" + marks.repeated(15) << 1057
            << ("\xE1" + QByteArray(29, '?')).repeated(1057);
    }
    void longRunsOfMarksSaveInTimeInStepWithTheName()
    {
        QFETCH(QString, start);
        QFETCH(QString, repeated);
        QFETCH(int, times);
        QFETCH(QByteArray, nameBytes);
        constexpr int part = 16;
        // four times what time in step with the name gives, a quarter of what its square gives
        constexpr int mostTimes = 4 * part;
        ResultsReport whole;
        whole.pupilName = start + repeated.repeated(times);
        whole.dateText = kDate;
        whole.timeText = kTime;
        ResultsReport sixteenth = whole;
        sixteenth.pupilName = start + repeated.repeated(times / part);

        // each the least of its tries
        qint64 wholeTime = std::numeric_limits<qint64>::max();
        qint64 partTime = std::numeric_limits<qint64>::max();
        const auto inStep = [&] { return wholeTime < mostTimes * partTime; };
        // A sound save is through at the first try. Another is made only where the whole looks
        // too slow by less than twice the bound, as a busy machine may make a try look, and a
        // save that takes its square's time (seconds, at 32,000 marks) is not made again.
        const auto worthAnotherTry = [&] {
            return !inStep() && wholeTime < 2 * mostTimes * partTime;
        };
        for (int round = 0; round < 5 && (round == 0 || worthAnotherTry()); ++round) {
            for (auto [report, least] :
                 {std::pair{&sixteenth, &partTime}, std::pair{&whole, &wholeTime}}) {
                const qint64 began = threadProcessorTime();
                const QString failure = WriteResultsFile(m_folder->path(),
                                                         ResultsFileName(*report),
                                                         ResultsFileContents(*report));
                *least = std::min(*least, threadProcessorTime() - began);
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
            }
        }
        const QString took = QStringLiteral("the whole name took %1 times the time of a sixteenth "
                                            "of it (%2 ms against %3 ms)")
                                 .arg(double(wholeTime) / double(partTime), 0, 'f', 1)
                                 .arg(double(wholeTime) / 1e6, 0, 'f', 1)
                                 .arg(double(partTime) / 1e6, 0, 'f', 1);
        qInfo("%s", qPrintable(took));
        QVERIFY2(inStep(), qPrintable(took + QStringLiteral(", not under %1").arg(mostTimes)));

        const QString wholeFile = ResultsFileName(whole);
        QStringList files = savedFiles();
        files.sort();
        QStringList saved{wholeFile, ResultsFileName(sixteenth)};
        saved.sort();
        QCOMPARE(files, saved);
        const QByteArray bytes = readAll(QDir(resultsFolder()).filePath(wholeFile));
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 "Ten Frame Practice - " + nameBytes + "-" + kDate.toLatin1());
    }

    // The day and month names come from the program's locale, and so does the code page: a
    // reader on a system of that language finds the names and the date as they were shown.
    void fileIsInTheCodePageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::addColumn<QByteArray>("dateBytes"); // Friday, 4 May 2012
        const QByteArray turkishDate("Cuma May\xFDs 4 2012");
        const QByteArray russianDate("\xEF\xFF\xF2\xED\xE8\xF6\xE0 \xEC\xE0\xFF 4 2012");
        const QByteArray hebrewDate("\xE9\xE5\xED \xF9\xE9\xF9\xE9 \xEE\xE0\xE9 4 2012");
        const QByteArray vietnameseDate("Th\xFD\xEC S\xE1u th\xE1ng 5 4 2012");
        QTest::newRow("Turkish, 1254") << "tr_TR" << QStringLiteral("Işıl")
            << QByteArray("I\xFE\xFDl") << turkishDate;
        QTest::newRow("Polish, 1250") << "pl_PL" << QStringLiteral("Łucja")
            << QByteArray("\xA3ucja") << QByteArray("pi\xB9tek maja 4 2012");
        QTest::newRow("Czech, 1250") << "cs_CZ" << QStringLiteral("Jiří")
            << QByteArray("Ji\xF8\xED") << QByteArray("p\xE1tek kv\xECtna 4 2012");
        QTest::newRow("Serbian in Latin letters, 1250")
            << "sr_Latn_RS" << QStringLiteral("Đorđe Ćirić")
            << QByteArray("\xD0or\xF0" "e \xC6iri\xE6") << QByteArray("petak maj 4 2012");
        QTest::newRow("Serbian, 1251") << "sr_RS" << QStringLiteral("Ђорђе Ћирић")
            << QByteArray("\x80\xEE\xF0\x90\xE5 \x8E\xE8\xF0\xE8\x9E")
            << QByteArray("\xEF\xE5\xF2\xE0\xEA \xEC\xE0\xBC 4 2012");
        QTest::newRow("Russian, 1251") << "ru_RU" << QStringLiteral("Борис")
            << QByteArray("\xC1\xEE\xF0\xE8\xF1") << russianDate;
        // the day's name has a modifier apostrophe (U+02BC), which the page lacks
        QTest::newRow("Ukrainian, 1251") << "uk_UA" << QStringLiteral("Ґалина Їжак")
            << QByteArray("\xA5\xE0\xEB\xE8\xED\xE0 \xAF\xE6\xE0\xEA")
            << QByteArray("\xEF?\xFF\xF2\xED\xE8\xF6\xFF \xF2\xF0\xE0\xE2\xED\xFF 4 2012");
        const QByteArray greekDate("\xD0\xE1\xF1\xE1\xF3\xEA\xE5\xF5\xDE \xCC\xE1\xC0\xEF\xF5 4 2012");
        QTest::newRow("Greek, 1253") << "el_GR" << QStringLiteral("Νίκος")
            << QByteArray("\xCD\xDF\xEA\xEF\xF2") << greekDate;
        // alpha with oxia, the same letter as alpha with tonos
        QTest::newRow("Greek, oxia") << "el_GR" << QStringLiteral("Αθην\u1F71")
            << QByteArray("\xC1\xE8\xE7\xED\xDC") << greekDate;
        QTest::newRow("Hebrew, 1255") << "he_IL" << QStringLiteral("נועה")
            << QByteArray("\xF0\xE5\xF2\xE4") << hebrewDate;
        // sin with its dot as one character: the page has the letter and the dot apart
        QTest::newRow("Hebrew, letter and point") << "he_IL" << QStringLiteral("\uFB2Bרה")
            << QByteArray("\xF9\xD2\xF8\xE4") << hebrewDate;
        QTest::newRow("Arabic, 1256") << "ar_EG" << QStringLiteral("ليلى")
            << QByteArray("\xE1\xED\xE1\xEC")
            << QByteArray("\xC7\xE1\xCC\xE3\xDA\xC9 \xE3\xC7\xED\xE6 4 2012");
        const QByteArray lithuanianDate("penktadienis gegu\xFE\xEBs 4 2012");
        QTest::newRow("Lithuanian, 1257") << "lt_LT" << QStringLiteral("Žygimantas Ąžuolas")
            << QByteArray("\xDEygimantas \xC0\xFEuolas") << lithuanianDate;
        // The page holds the tones as combining marks and the letters with other accents whole.
        QTest::newRow("Vietnamese, 1258") << "vi_VN" << QStringLiteral("Nguyễn Thị Ánh")
            << QByteArray("Nguy\xEA\xDEn Thi\xF2 \xC1nh") << vietnameseDate;
        // s with a dot below and one above: the page has the first dot but not the second
        QTest::newRow("Vietnamese, lacking in the page") << "vi_VN" << QStringLiteral("A\u1E69a")
            << QByteArray("A?a") << vietnameseDate;
        QTest::newRow("Thai, 874") << "th_TH" << QStringLiteral("สมชาย")
            << QByteArray("\xCA\xC1\xAA\xD2\xC2")
            << QByteArray("\xC7\xD1\xB9\xC8\xD8\xA1\xC3\xEC \xBE\xC4\xC9\xC0\xD2\xA4\xC1 4 2012");
        QTest::newRow("German, 1252") << "de_DE" << QStringLiteral("Jürgen")
            << QByteArray("J\xFCrgen") << QByteArray("Freitag Mai 4 2012");
        QTest::newRow("English, 1252") << "en_US" << QStringLiteral("Zoë")
            << QByteArray("Zo\xEB") << QByteArray("Friday May 4 2012");
        QTest::newRow("Japanese, 1252") << "ja_JP" << QStringLiteral("花子")
            << QByteArray("??") << QByteArray("??? 5? 4 2012");
        QTest::newRow("lacking in the page") << "tr_TR" << QStringLiteral("Łucja")
            << QByteArray("?ucja") << turkishDate;
        QTest::newRow("beyond 16 bits") << "ru_RU" << QStringLiteral("Борис😀")
            << QByteArray("\xC1\xEE\xF0\xE8\xF1?") << russianDate;
        // Pasted with the accents apart from their letters, as some clipboards and input
        // methods hold a name: the same bytes as the letters whole.
        QTest::newRow("German, accents apart") << "de_DE" << QStringLiteral("Ju\u0308rgen")
            << QByteArray("J\xFCrgen") << QByteArray("Freitag Mai 4 2012");
        QTest::newRow("Czech, accents apart") << "cs_CZ" << QStringLiteral("Jir\u030Ci\u0301")
            << QByteArray("Ji\xF8\xED") << QByteArray("p\xE1tek kv\xECtna 4 2012");
        QTest::newRow("Vietnamese, accents apart") << "vi_VN"
            << QStringLiteral("Nguye\u0302\u0303n Vie\u0323\u0302t")
            << QByteArray("Nguy\xEA\xDEn Vi\xEA\xF2t") << vietnameseDate;
        QTest::newRow("Vietnamese, tone before the circumflex") << "vi_VN"
            << QStringLiteral("Vie\u0302\u0323t") << QByteArray("Vi\xEA\xF2t") << vietnameseDate;
        QTest::newRow("Hebrew, point apart") << "he_IL" << QStringLiteral("\u05E9\u05C2רה")
            << QByteArray("\xF9\xD2\xF8\xE4") << hebrewDate;
        // s with a dot below and one above, typed apart: the page has the first dot, as a mark
        QTest::newRow("Vietnamese, accents apart, one lacking in the page") << "vi_VN"
            << QStringLiteral("As\u0323\u0307a") << QByteArray("As\xF2?a") << vietnameseDate;
        // à with an ogonek is ą with a grave: the page lacks à, but has ą
        QTest::newRow("Lithuanian, an ogonek after a letter the page lacks") << "lt_LT"
            << QStringLiteral("\u00C0\u0328s") << QByteArray("\xC0?s") << lithuanianDate;
    }
    void fileIsInTheCodePageOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QByteArray, nameBytes);
        QFETCH(QByteArray, dateBytes);
        LocaleEnvironment::set(QStringLiteral("LANG=") + locale + QStringLiteral(".UTF-8"));
        QLocale::setDefault(QLocale(locale));
        MarkTenFrame* r = reportAfter(24, name);

        CLICK(r->SaveResults);

        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 1);
        const QByteArray bytes = readAll(QDir(resultsFolder()).filePath(files[0]));
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 "Ten Frame Practice - " + nameBytes + "-" + dateBytes);
        // the layout is the same in every page
        QCOMPARE(bytes.count("\r\n"), 30);
        QVERIFY(bytes.contains("\r\n" + kRecordLines[0] + "\r\n"));
    }

    // The script decides where all its languages share a page; in Latin letters, the language.
    void codePageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("page");
        QTest::newRow("Bosnian") << "bs_BA" << 1250;
        QTest::newRow("Bosnian in Cyrillic") << "bs_Cyrl_BA" << 1251;
        QTest::newRow("Azerbaijani") << "az_AZ" << 1254;
        QTest::newRow("Azerbaijani in Cyrillic") << "az_Cyrl_AZ" << 1251;
        QTest::newRow("Uzbek") << "uz_UZ" << 1254;
        QTest::newRow("Uzbek in Cyrillic") << "uz_Cyrl_UZ" << 1251;
        QTest::newRow("Uzbek in Arabic") << "uz_Arab_AF" << 1256;
        QTest::newRow("Croatian") << "hr_HR" << 1250;
        QTest::newRow("Slovak") << "sk_SK" << 1250;
        QTest::newRow("Slovenian") << "sl_SI" << 1250;
        QTest::newRow("Turkmen") << "tk_TM" << 1250;
        QTest::newRow("Hungarian") << "hu_HU" << 1250;
        QTest::newRow("Romanian") << "ro_RO" << 1250;
        QTest::newRow("Albanian") << "sq_AL" << 1250;
        QTest::newRow("Belarusian") << "be_BY" << 1251;
        QTest::newRow("Bulgarian") << "bg_BG" << 1251;
        QTest::newRow("Kazakh") << "kk_KZ" << 1251;
        QTest::newRow("Mongolian") << "mn_MN" << 1251;
        QTest::newRow("Mongolian in its own script") << "mn_Mong_CN" << 1252;
        QTest::newRow("Persian") << "fa_IR" << 1256;
        QTest::newRow("Urdu") << "ur_PK" << 1256;
        QTest::newRow("Punjabi in Arabic") << "pa_Arab_PK" << 1256;
        QTest::newRow("Punjabi in Gurmukhi") << "pa_IN" << 1252;
        QTest::newRow("Yiddish") << "yi_001" << 1255;
        QTest::newRow("Estonian") << "et_EE" << 1257;
        QTest::newRow("Latvian") << "lv_LV" << 1257;
        QTest::newRow("Chinese") << "zh_CN" << 1252;
        QTest::newRow("Korean") << "ko_KR" << 1252;
        QTest::newRow("French") << "fr_FR" << 1252;
        QTest::newRow("C") << "C" << 1252;
    }
    void codePageOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, page);
        QCOMPARE(AnsiCodePage(QLocale(locale)), page);
    }

    // The page is the character set's, as a system's ANSI code page is its own whatever the
    // language of its messages (LANGUAGE, LC_MESSAGES) or its dates (LC_TIME).
    void codePageOfTheCharacterSet_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("page");
        QTest::newRow("Russian, messages in English")
            << "LANG=ru_RU.UTF-8 LANGUAGE=en" << 1251;
        QTest::newRow("Russian, messages in English by LC_MESSAGES")
            << "LANG=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8" << 1251;
        QTest::newRow("Polish, messages in English")
            << "LANG=pl_PL.UTF-8 LC_MESSAGES=en_US.UTF-8" << 1250;
        QTest::newRow("English, dates in Russian") << "LANG=en_US.UTF-8 LC_TIME=ru_RU.UTF-8" << 1252;
        QTest::newRow("LC_CTYPE over LANG") << "LANG=en_US.UTF-8 LC_CTYPE=tr_TR.UTF-8" << 1254;
        QTest::newRow("LC_ALL over the others")
            << "LANG=pl_PL.UTF-8 LC_CTYPE=ru_RU.UTF-8 LC_ALL=el_GR.UTF-8 LANGUAGE=en" << 1253;
        QTest::newRow("an empty LC_ALL is none") << "LC_ALL= LANG=he_IL.UTF-8" << 1255;
        // the modifier names the script the system writes the language in
        QTest::newRow("Serbian in Latin letters") << "LANG=sr_RS.UTF-8@latin" << 1250;
        QTest::newRow("Uzbek in Cyrillic letters") << "LANG=uz_UZ.UTF-8@cyrillic" << 1251;
        QTest::newRow("C") << "LANG=C" << 1252;
        QTest::newRow("POSIX") << "LC_ALL=POSIX LANG=ru_RU.UTF-8" << 1252;
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8" << 1252;
        QTest::newRow("nothing set") << "" << 1252;
    }
    void codePageOfTheCharacterSet()
    {
        QFETCH(QString, settings);
        QFETCH(int, page);
        LocaleEnvironment::set(settings);
        // the messages in a language whose page no row expects: the page is never theirs, not
        // even with nothing set
        QLocale::setDefault(QLocale(QLocale::Lithuanian, QLocale::Lithuania));
        QCOMPARE(SystemCodePage(), page);
    }

    // The program's messages and dates in English (QLocale() follows LANGUAGE and LC_MESSAGES),
    // the system Russian or Polish: the pupil's name keeps its letters.
    void nameKeepsItsLettersWhateverTheMessagesLanguage_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::newRow("Russian") << "LANG=ru_RU.UTF-8 LANGUAGE=en" << QStringLiteral("Борис")
                                 << QByteArray("\xC1\xEE\xF0\xE8\xF1");
        QTest::newRow("Polish") << "LANG=pl_PL.UTF-8 LC_MESSAGES=en_US.UTF-8"
                                << QStringLiteral("Łucja") << QByteArray("\xA3ucja");
    }
    void nameKeepsItsLettersWhateverTheMessagesLanguage()
    {
        QFETCH(QString, settings);
        QFETCH(QString, name);
        QFETCH(QByteArray, nameBytes);
        LocaleEnvironment::set(settings);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MarkTenFrame* r = reportAfter(24, name);

        CLICK(r->SaveResults);

        const QByteArray bytes = readAll(resultsPath(name));
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 "Ten Frame Practice - " + nameBytes + "-" + kDate.toLatin1());
    }

    // Every byte our tables name, the system's character-set library names alike, and the
    // character goes back to that byte.
    void codePagesAgreeWithTheSystemsConverter_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < CodePages::UpperHalves.size(); ++i)
            QTest::newRow(qPrintable(QString::number(CodePages::UpperHalves[i].page))) << int(i);
    }
    void codePagesAgreeWithTheSystemsConverter()
    {
        QFETCH(int, index);
        const CodePages::UpperHalf& half = CodePages::UpperHalves[index];
        QStringDecoder decoder(qPrintable(QStringLiteral("windows-%1").arg(half.page)));
        if (!decoder.isValid())
            QSKIP("this Qt has no converter for the Windows code pages");
        QStringList differing;
        int named = 0;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char16_t ours = half.characters[b - 0x80];
            if (ours == 0)
                continue;
            ++named;
            const QByteArray byte(1, char(b));
            const QString theirs = decoder.decode(byte);
            if (theirs != QChar(ours) || toCodePage(theirs, half.page) != byte)
                differing << QString::number(b, 16);
        }
        QCOMPARE(differing.join(QLatin1Char(' ')), QString()); // the bytes that differ
        // and it leaves few bytes out: Hebrew's page, the most, 11
        QVERIFY(named >= 117);
    }

    void saveReplacesAnEarlierFileWhole()
    {
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
        QVERIFY(QDir().mkpath(resultsFolder()));
        // readable by the owner's group only, as a teacher may have set it
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                 | QFile::WriteUser | QFile::ReadGroup;
        {
            QFile old(resultsPath(QStringLiteral("Class")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(10000, 'x'));
            QVERIFY(old.setPermissions(permissions));
        }
        CLICK(r->SaveResults);
        QCOMPARE(QFile::permissions(resultsPath(QStringLiteral("Class"))), permissions);
        const QByteArray first = readAll(resultsPath(QStringLiteral("Class")));
        QVERIFY(first.startsWith("Ten Frame Practice - Class-"));
        QVERIFY(!first.contains('x'));
        QCOMPARE(first.count("\r\n"), 30);

        CLICK(r->SaveResults);
        QCOMPARE(readAll(resultsPath(QStringLiteral("Class"))), first);
        QCOMPARE(savedFiles().size(), 1);
        int confirmations = 0;
        for (Window* w : Windows::all())
            confirmations += w->Name() == QLatin1String("SaveComplete");
        QCOMPARE(confirmations, 1);
    }

    void failedSaveTellsWhyAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("earlierMode"); // of an earlier file of the name, if there is one
        QTest::addColumn<bool>("asPupil");    // else with whatever rights the test has
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder")
            << "read-only folder" << 0644 << true << "could not be made in the folder";
        QTest::newRow("read-only earlier file")
            << "" << 0444 << true << "could not be made in the folder";
        // a teacher's file in a folder everyone may write: the pupil may not replace it
        QTest::newRow("earlier file that only its owner may write")
            << "" << 0644 << true << "could not be made in the folder";
        // no write bit at all holds for an administrator too
        QTest::newRow("read-only earlier file, as root")
            << "" << 0444 << false << "could not be made in the folder";
        QTest::newRow("earlier file that no one may touch, as root")
            << "" << 0000 << false << "could not be made in the folder";
        QTest::newRow("folder blocked by a file")
            << "blocked" << -1 << false << "ZidEviviZuruDezez\" could not be made";
        // a file system that tells of a failed write only when the file is closed
        QTest::newRow("the file's close fails")
            << "close fails" << 0644 << false << "could not be written in the folder";
    }
    void failedSaveTellsWhyAndKeepsTheEarlierFile()
    {
        QFETCH(QString, fault);
        QFETCH(int, earlierMode);
        QFETCH(bool, asPupil);
        QFETCH(QString, reason);
        if (!asPupil && earlierMode >= 0 && geteuid() != 0)
            QSKIP("this one is about what root may do");
        // A file that its owner may write, kept from a pupil who is not its owner: without root
        // the test cannot be someone else, and the file is its own, which it may replace.
        if (asPupil && fault.isEmpty() && earlierMode >= 0 && (earlierMode & S_IWUSR) != 0
            && geteuid() != 0)
            QSKIP("the earlier file is made as someone other than the pupil, which needs root");
        const QString pupil = QStringLiteral("Class");
        MarkTenFrame* r = reportAfter(24, pupil);
        const QByteArray earlier("an earlier report\r\n");
        if (fault == QLatin1String("blocked")) {
            QFile blocker(resultsFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(resultsFolder()));
        }
        if (earlierMode >= 0) {
            QFile old(resultsPath(pupil));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
            old.close();
            QCOMPARE(chmod(QFile::encodeName(old.fileName()).constData(), mode_t(earlierMode)), 0);
            const bool folderReadOnly = fault == QLatin1String("read-only folder");
            QVERIFY(QFile::setPermissions(resultsFolder(),
                                          QFile::Permissions(folderReadOnly ? 0x5555 : 0x7777)));
        }

        if (fault == QLatin1String("close fails"))
            g_failingClose = FailingClose{
                QFile::encodeName(QFileInfo(resultsFolder()).canonicalFilePath()), EIO};
        {
            std::optional<OrdinaryUser> user;
            if (asPupil) {
                user.emplace();
                QVERIFY2(user->dropped(), "could not take the rights of an ordinary user");
            }
            CLICK(r->SaveResults);
        }
        g_failingClose.reset();

        QVERIFY(!findWindow<SaveComplete>());
        QMessageBox* message = saveFailedMessage(r);
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(reason), qPrintable(message->text()));
        QVERIFY(message->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY2(message->text().startsWith(QStringLiteral("The results were not saved: ")),
                 qPrintable(message->text()));
        if (earlierMode >= 0) {
            QCOMPARE(readAll(resultsPath(pupil)), earlier);
            QCOMPARE(savedFiles().size(), 1);
        }
    }

    // In a results folder that a group of teachers share, a replaced file stays readable by the
    // group: it keeps its group where the one who saves may give it that group, and the
    // teachers its access list names. At no moment, from the new file's making to its rename,
    // may anyone do more with it than with the earlier file.
    void replacedFileKeepsItsGroup_data()
    {
        QTest::addColumn<bool>("asPupil");
        QTest::addColumn<bool>("inTheGroup");
        QTest::addColumn<int>("earlierMode");
        QTest::addColumn<bool>("groupKept");
        // entries of the earlier file's access list, the teacher it names first, as setfacl -m
        // takes them
        QTest::addColumn<QString>("sharedWith");
        QTest::addColumn<int>("failingList"); // the error that setting an access list meets
        QTest::addColumn<int>("savedMode");
        QTest::newRow("as root") << false << false << 0660 << true << "" << 0 << 0660;
        QTest::newRow("as a member of the group")
            << true << true << 0660 << true << "" << 0 << 0660;
        QTest::newRow("only its group may write, as a member of the group")
            << true << true << 0460 << true << "" << 0 << 0460;
        // may write the file but not give a group it is not in: saved all the same
        QTest::newRow("as someone outside the group")
            << true << false << 0666 << false << "" << 0 << 0666;
        // the group reads it, and one more teacher writes it too: the mode shows the group rw-
        QTest::newRow("shared with one more teacher, as root")
            << false << false << 0640 << true << "user:4244:rw-" << 0 << 0660;
        QTest::newRow("shared with one more teacher, as a member of the group")
            << true << true << 0660 << true << "user:4244:r--" << 0 << 0660;
        // The list's group entry is the earlier group's: the saver's own group, which the file
        // has now, gets no more than everyone else had, and the list is not carried over.
        QTest::newRow("shared with the one who saves, outside the group")
            << true << false << 0640 << false << "user:65534:rw-" << 0 << 0600;
        // A list that cannot be set: the teacher it names loses access, the group keeps what
        // its entry gave it, not the mode's rw-.
        QTest::newRow("shared with one more teacher, the disk too full for the list")
            << false << false << 0640 << true << "user:4244:rw-" << ENOSPC << 0640;
        QTest::newRow("shared with the one who saves, a file system without access lists")
            << true << true << 0640 << true << "user:65534:rw-" << EOPNOTSUPP << 0640;
        // one teacher held back from a file everyone else may read
        QTest::newRow("held back from one teacher, a file system without access lists")
            << false << false << 0644 << true << "user:4244:---" << EOPNOTSUPP << 0600;
        // The list lets one teacher write, but its mask lets them only read, while everyone
        // else may write: everyone else gets no more than that teacher could do.
        QTest::newRow("shared with one more teacher whom the mask lets only read, a full disk")
            << false << false << 0646 << true << "user:4244:rw-,mask::r--" << ENOSPC << 0644;
        // A group the list names may do nothing with a file everyone else may read: without
        // the list, nobody else may read it, lest that group read it as everyone else.
        QTest::newRow("held back from a group, a full disk")
            << false << false << 0644 << true << "group:4248:---" << ENOSPC << 0600;
    }
    void replacedFileKeepsItsGroup()
    {
        QFETCH(bool, asPupil);
        QFETCH(bool, inTheGroup);
        QFETCH(int, earlierMode);
        QFETCH(bool, groupKept);
        QFETCH(QString, sharedWith);
        QFETCH(int, failingList);
        QFETCH(int, savedMode);
        if (geteuid() != 0)
            QSKIP("files of other users and groups are made as root");
        const gid_t teachers = 4242;
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
        QVERIFY(QDir().mkpath(resultsFolder()));
        QVERIFY(QFile::setPermissions(resultsFolder(), QFile::Permissions(0x7777)));
        const QByteArray path = QFile::encodeName(resultsPath(QStringLiteral("Class")));
        {
            QFile old(QString::fromUtf8(path));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("another teacher's report\r\n");
        }
        QCOMPARE(chown(path.constData(), 4243, teachers), 0);
        QCOMPARE(chmod(path.constData(), mode_t(earlierMode)), 0);
        if (!sharedWith.isEmpty()) {
            QProcess setfacl;
            setfacl.start(QStringLiteral("setfacl"),
                          {QStringLiteral("-m"), sharedWith, QString::fromUtf8(path)});
            if (!setfacl.waitForFinished())
                QSKIP("setfacl (of the Debian package acl) is not installed");
            if (setfacl.exitCode() != 0)
                QSKIP(qPrintable(QStringLiteral("the temporary folder's file system keeps no "
                                                "access lists: ")
                                 + QString::fromLocal8Bit(setfacl.readAllStandardError())));
        }
        struct stat earlier;
        QCOMPARE(stat(path.constData(), &earlier), 0);
        const QByteArray earlierAccess = accessList(path);
        for (const QString& entry : sharedWith.split(u',', Qt::SkipEmptyParts))
            QVERIFY2(earlierAccess.contains(entry.toUtf8()), earlierAccess.constData());
        const QList<int> earlierRights = rightsOfEveryone(path);

        g_rightsSteps.emplace();
        g_failingAccessList = failingList;
        {
            std::optional<OrdinaryUser> user;
            if (asPupil) {
                user.emplace(inTheGroup ? std::vector<gid_t>{teachers} : std::vector<gid_t>{});
                QVERIFY2(user->dropped(), "could not take the rights of an ordinary user");
            }
            CLICK(r->SaveResults);
        }
        const QList<Rights> steps = *g_rightsSteps;
        g_rightsSteps.reset();
        g_failingAccessList = 0;

        QMessageBox* failed = saveFailedMessage(r);
        QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
        QVERIFY(findWindow<SaveComplete>());
        QVERIFY(readAll(QString::fromUtf8(path)).startsWith("Ten Frame Practice - Class-"));
        QVERIFY(!steps.isEmpty());
        for (qsizetype step = 0; step < steps.size(); ++step) {
            const QStringList wider = widerThan(earlierRights, steps[step], m_folder->path());
            QVERIFY2(wider.isEmpty(), qPrintable(QStringLiteral("at step %1 of %2: ")
                                                     .arg(step + 1)
                                                     .arg(steps.size())
                                                 + wider.join(QStringLiteral(", "))));
        }
        const QList<int> savedRights = rightsOfEveryone(path);
        for (qsizetype i = 0; i < savedRights.size(); ++i)
            QVERIFY2((savedRights[i] & ~earlierRights[i]) == 0, kEveryone[i].who);
        struct stat st;
        QCOMPARE(stat(path.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(savedMode));
        QCOMPARE(st.st_gid, groupKept ? teachers : (asPupil ? OrdinaryUser::kNobody : 0));
        // the file is the saver's: its group and access list are carried over, not its owner
        QCOMPARE(st.st_uid, asPupil ? OrdinaryUser::kNobody : 0);
        if (groupKept && failingList == 0)
            QCOMPARE(accessList(path), earlierAccess);
        else if (!sharedWith.isEmpty())
            QVERIFY2(!accessList(path).contains(sharedWith.section(u':', 0, 1).toUtf8() + ':'),
                     accessList(path).constData());
    }

    // "Results Saved" holds after a power cut: the folder, with the file's new name in it, is on
    // the disk before the pupil is told, and so is the program folder where the save made the
    // results folder in it. Where the disk reports an error then, the file stands at its name
    // all the same, and the pupil is told what happened.
    void folderIsSyncedOnceTheFileIsInPlace_data()
    {
        QTest::addColumn<bool>("firstSave");       // which makes the results folder
        QTest::addColumn<QString>("failingFolder"); // "results" or "program", if a sync fails
        QTest::addColumn<int>("syncError");         // and what it reports
        QTest::addColumn<bool>("resultsSaved");
        QTest::newRow("synced") << false << "" << 0 << true;
        QTest::newRow("the disk reports an error") << false << "results" << EIO << false;
        QTest::newRow("a file system that cannot sync a folder")
            << false << "results" << EINVAL << true;
        QTest::newRow("first save") << true << "" << 0 << true;
        QTest::newRow("first save, the disk reports an error for the program folder")
            << true << "program" << EIO << false;
    }
    void folderIsSyncedOnceTheFileIsInPlace()
    {
        QFETCH(bool, firstSave);
        QFETCH(QString, failingFolder);
        QFETCH(int, syncError);
        QFETCH(bool, resultsSaved);
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
        const QString path = resultsPath(QStringLiteral("Class"));
        if (!firstSave) {
            QVERIFY(QDir().mkpath(resultsFolder()));
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier report\r\n");
        }
        const QByteArray program = QFile::encodeName(QFileInfo(m_folder->path()).canonicalFilePath());
        const QByteArray folder = program + "/ZidEviviZuruDezez";
        g_watched = QFile::encodeName(path);
        g_syncs.emplace();
        if (!failingFolder.isEmpty())
            g_failingSync = FailingSync{failingFolder == QLatin1String("program") ? program : folder,
                                        syncError};
        CLICK(r->SaveResults);
        const QList<Sync> syncs = *g_syncs;
        g_syncs.reset();
        g_failingSync.reset();

        struct stat saved;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &saved), 0);
        QStringList seen;
        bool fileSynced = false;
        bool folderSynced = false;
        bool programSynced = false;
        for (const Sync& sync : syncs) {
            const bool inPlace = sync.watched == saved.st_ino;
            seen << QString::fromUtf8(sync.path) + (inPlace ? " (file in place)" : "");
            // the file itself, before it takes the earlier one's place
            fileSynced |= sync.file == saved.st_ino && !inPlace;
            folderSynced |= sync.path == folder && inPlace;
            programSynced |= sync.path == program && inPlace;
        }
        QVERIFY2(fileSynced, qPrintable(seen.join(QStringLiteral(", "))));
        QVERIFY2(folderSynced, qPrintable(seen.join(QStringLiteral(", "))));
        if (firstSave)
            QVERIFY2(programSynced, qPrintable(seen.join(QStringLiteral(", "))));
        QVERIFY(readAll(path).startsWith("Ten Frame Practice - Class-"));
        QCOMPARE(savedFiles().size(), 1);
        QMessageBox* failed = saveFailedMessage(r);
        QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
        QMessageBox* diskError = savedWithDiskErrorMessage(r);
        QCOMPARE(bool(findWindow<SaveComplete>()), resultsSaved);
        QCOMPARE(bool(diskError), !resultsSaved);
        if (diskError) {
            QVERIFY(diskError->isVisible());
            QVERIFY2(diskError->text().startsWith(QStringLiteral("The results were written, but "
                                                                 "the disk reported an error"))
                         && diskError->text().contains(QStringLiteral("Input/output error"))
                         && diskError->text().contains(QStringLiteral("Save them again")),
                     qPrintable(diskError->text()));
        }
    }

    // Whatever stands at the file's name in the results folder, the save writes inside the
    // folder only: a link there is replaced by the file, never written through. The file is a
    // new one, with the mode that any new file gets (0666 less the umask), not the link's.
    void saveNeverWritesThroughTheFileName_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<int>("mask"); // the umask
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing") << "nothing" << 022 << true;
        QTest::newRow("nothing, umask 077") << "nothing" << 077 << true;
        QTest::newRow("nothing, umask 002") << "nothing" << 002 << true;
        QTest::newRow("link to a file outside") << "link to a file" << 022 << true;
        QTest::newRow("dangling link, umask 002") << "dangling link" << 002 << true;
        QTest::newRow("link to a folder outside") << "link to a folder" << 022 << true;
        QTest::newRow("FIFO, no reader") << "fifo" << 022 << true;
        QTest::newRow("folder") << "folder" << 022 << false;
    }
    void saveNeverWritesThroughTheFileName()
    {
        QFETCH(QString, thing);
        QFETCH(int, mask);
        QFETCH(bool, saved);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
        const QByteArray victimBytes("a file that is not the program's\n");
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(victimBytes);
        }
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("folder")));
        const auto outside = [&] {
            QStringList seen;
            QDirIterator it(elsewhere.path(), QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                seen << path + QLatin1Char(' ') + QString::fromLatin1(readAll(path).toHex());
            }
            seen.sort();
            return seen;
        };
        const QStringList outsideBefore = outside();

        MarkTenFrame* r = reportAfter(24, QStringLiteral("Ada"));
        QVERIFY(QDir().mkpath(resultsFolder()));
        const QString name = resultsPath(QStringLiteral("Ada"));
        const QByteArray at = QFile::encodeName(name);
        if (thing == QLatin1String("link to a file"))
            QVERIFY(QFile::link(victim, name));
        else if (thing == QLatin1String("dangling link"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("made.txt")), name));
        else if (thing == QLatin1String("link to a folder"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("folder")), name));
        else if (thing == QLatin1String("fifo"))
            QCOMPARE(mkfifo(at.constData(), 0666), 0);
        else if (thing == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name));

        const mode_t ownMask = umask(mode_t(mask));
        CLICK(r->SaveResults);
        umask(ownMask);

        QCOMPARE(outside(), outsideBefore);
        QMessageBox* failed = saveFailedMessage(r);
        struct stat st;
        QCOMPARE(lstat(at.constData(), &st), 0);
        if (saved) {
            QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
            QVERIFY(findWindow<SaveComplete>());
            QVERIFY(S_ISREG(st.st_mode));
            QCOMPARE(st.st_mode & 07777, mode_t(0666 & ~mask));
            QVERIFY(readAll(name).startsWith("Ten Frame Practice - Ada-"));
        } else {
            QVERIFY(failed);
            QVERIFY(!findWindow<SaveComplete>());
            QVERIFY(S_ISDIR(st.st_mode));
        }
        // and nothing else is left in the folder
        QCOMPARE(QDir(resultsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(name).fileName()});
    }

    // The results folder itself may be a link, put there by whoever looks after the program
    // folder: the file is saved in the folder it leads to.
    void aResultsFolderThatIsALinkIsFollowed()
    {
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        QVERIFY(QFile::link(shared.path(), resultsFolder()));
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Ada"));
        CLICK(r->SaveResults);
        QVERIFY(findWindow<SaveComplete>());
        const QString fileName = QFileInfo(resultsPath(QStringLiteral("Ada"))).fileName();
        QVERIFY(readAll(QDir(shared.path()).filePath(fileName))
                    .startsWith("Ten Frame Practice - Ada-"));
    }

    // The screen never says two things of the results at once ("Results Saved", not saved,
    // saved with an error of the disk): the last save decides which one is up.
    void oneMessageAtATime_data()
    {
        QTest::addColumn<QStringList>("saves");
        QTest::newRow("not saved, then saved") << QStringList{"not saved", "saved"};
        QTest::newRow("saved, then not") << QStringList{"saved", "not saved"};
        QTest::newRow("disk error, then saved") << QStringList{"disk error", "saved"};
        QTest::newRow("saved, then disk error") << QStringList{"saved", "disk error"};
        QTest::newRow("disk error, then not saved") << QStringList{"disk error", "not saved"};
        QTest::newRow("not saved, then disk error") << QStringList{"not saved", "disk error"};
    }
    void oneMessageAtATime()
    {
        QFETCH(QStringList, saves);
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
        const QString name = resultsPath(QStringLiteral("Class"));
        QVERIFY(QDir().mkpath(resultsFolder()));
        const QByteArray folder = QFile::encodeName(QFileInfo(resultsFolder()).canonicalFilePath());
        const auto messageOf = [r](const QString& save) -> QWidget* {
            if (save == QLatin1String("saved"))
                return findWindow<SaveComplete>();
            if (save == QLatin1String("not saved"))
                return saveFailedMessage(r);
            return savedWithDiskErrorMessage(r);
        };
        std::map<QString, QPointer<QWidget>> shown;
        for (const QString& save : saves) {
            // a folder standing at the file's name stops a save, whoever runs it
            QFile::remove(name);
            QDir().rmdir(name);
            if (save == QLatin1String("not saved"))
                QVERIFY(QDir().mkdir(name));
            if (save == QLatin1String("disk error"))
                g_failingSync = FailingSync{folder, EIO};

            CLICK(r->SaveResults);
            g_failingSync.reset();

            shown[save] = messageOf(save);
            QVERIFY2(shown[save] && shown[save]->isVisible(), qPrintable(save));
            if (save != QLatin1String("not saved"))
                QVERIFY(readAll(name).startsWith("Ten Frame Practice - "));
            for (const auto& [earlier, message] : shown) {
                if (earlier == save)
                    continue;
                QVERIFY2(!message || !message->isVisible(), qPrintable(earlier));
                QTRY_VERIFY2(!message, qPrintable(earlier));
                QVERIFY2(!messageOf(earlier), qPrintable(earlier));
            }
        }
    }

private:
    // This test program, copied into a folder of the given name in the test's folder, to run one
    // test function as a program of its own: started from another folder there, "work", through
    // a link of a plain name, as a path that is no text cannot be given. The copy knows itself by
    // TENFRAME_TEST_COPY. Its folder goes with it, removed by the bytes of its name: Qt removes
    // no entry whose name is no text, and the copy's 16 MB would be left behind.
    class ProgramCopy
    {
    public:
        ProgramCopy(const QString& testFolder, const QByteArray& folderName)
            : m_root(QFile::encodeName(testFolder).toStdString()),
              m_folder(m_root / folderName.toStdString())
        {
            namespace fs = std::filesystem;
            fs::create_directory(m_folder);
            fs::copy_file(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
                          m_folder / "ReportFileTest");
            fs::create_directory(m_root / "work");
            fs::create_symlink(m_folder / "ReportFileTest", m_root / "run");
        }
        ~ProgramCopy()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
        ProgramCopy(const ProgramCopy&) = delete;
        ProgramCopy& operator=(const ProgramCopy&) = delete;

        const std::filesystem::path& folder() const { return m_folder; }
        std::filesystem::path work() const { return m_root / "work"; }

        // Runs the test function in the copy, with the variables given besides the test's own;
        // fails the test where the copy does not pass.
        void run(const QString& function, const QProcessEnvironment& variables = {}) const
        {
            QProcess copy;
            copy.setWorkingDirectory(QFile::decodeName(work().c_str()));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(variables);
            environment.insert(QStringLiteral("TENFRAME_TEST_COPY"), QStringLiteral("1"));
            copy.setProcessEnvironment(environment);
            copy.setProcessChannelMode(QProcess::MergedChannels);
            copy.start(QFile::decodeName((m_root / "run").c_str()), {function});
            QVERIFY(copy.waitForFinished(60000));
            QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                     copy.readAll().constData());
        }

    private:
        std::filesystem::path m_root;
        std::filesystem::path m_folder;
    };
    static bool isTheCopy() { return qEnvironmentVariableIsSet("TENFRAME_TEST_COPY"); }

private Q_SLOTS:
    // A program folder named in another character set (a USB stick from another system) has a
    // path that is no text: the program, copied there and started from elsewhere, still saves
    // beside itself, and nothing in the folder it was started from. A save that fails names the
    // folder by its own path, as near as text comes to it.
    void savedBesideTheProgramInAFolderOfAnyName_data()
    {
        QTest::addColumn<QByteArray>("folderName");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("plain") << QByteArray("Klasse 2b") << QStringLiteral("Klasse 2b");
        QTest::newRow("Latin-1") << QByteArray("Klasse 2b \xE9t\xE9")
                                 << QStringLiteral("Klasse 2b \uFFFDt\uFFFD");
        QTest::newRow("no character set at all") << QByteArray("\xFF\xFE\x80")
                                                 << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    }
    void savedBesideTheProgramInAFolderOfAnyName()
    {
        if (isTheCopy()) {
            // its own folder, found by itself
            setProgramFolder(QString());
            QVERIFY(QFileInfo(ProgramFile(QStringLiteral("ReportFileTest"))).isFile());
            MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
            // a file stands where the results folder would be made
            CLICK(r->SaveResults);
            QMessageBox* failed = saveFailedMessage(r);
            QVERIFY(failed);
            QCOMPARE(failed->text(), QStringLiteral("The results were not saved: the folder \"%1\" could "
                                                    "not be made.")
                                         .arg(qEnvironmentVariable("TENFRAME_SHOWN_FOLDER")));
            QVERIFY(QFile::remove(ProgramFile(QStringLiteral("ZidEviviZuruDezez"))));
            CLICK(r->SaveResults);
            QVERIFY(findWindow<SaveComplete>());
            QTRY_VERIFY(!saveFailedMessage(r));
            return;
        }
        QFETCH(QByteArray, folderName);
        QFETCH(QString, shownName);
        const ProgramCopy copy(m_folder->path(), folderName);
        QVERIFY(std::ofstream(copy.folder() / "ZidEviviZuruDezez").good());
        QProcessEnvironment shown;
        shown.insert(QStringLiteral("TENFRAME_SHOWN_FOLDER"),
                     m_folder->filePath(shownName + QStringLiteral("/ZidEviviZuruDezez")));
        copy.run(QStringLiteral("savedBesideTheProgramInAFolderOfAnyName:plain"), shown);
        if (QTest::currentTestFailed())
            return;

        const std::filesystem::path saved = copy.folder() / "ZidEviviZuruDezez"
                                            / "Mental Math Test Class- Friday May 4 2012- 02-35 PM.txt";
        std::ifstream file(saved, std::ios::binary);
        std::string firstLine;
        QVERIFY2(std::getline(file, firstLine), saved.c_str());
        QCOMPARE(QByteArray::fromStdString(firstLine), "Ten Frame Practice - Class-" + kDate.toLatin1() + "\r");
        QVERIFY(std::filesystem::is_empty(copy.work()));
    }

    // A program whose folder is gone before it first looks for it (deleted under the running
    // program) has none: it looks for no sound and no results folder in the folder it was
    // started from, where a POP.WAV lies, and Save says that its folder could not be found.
    void aProgramWhoseFolderIsGoneLooksNowhereElse_data()
    {
        QTest::addColumn<QByteArray>("folderName");
        QTest::newRow("plain") << QByteArray("Klasse 2b");
        QTest::newRow("no character set at all") << QByteArray("\xFF\xFE\x80");
    }
    void aProgramWhoseFolderIsGoneLooksNowhereElse()
    {
        if (isTheCopy()) {
            char self[PATH_MAX];
            const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
            QVERIFY(length > 0 && std::size_t(length) < sizeof self);
            std::filesystem::remove_all(std::filesystem::path(std::string(self, length)).parent_path());
            setProgramFolder(QString());
            // hands each path on as the program's own player does
            struct Player : Silence
            {
                void play(const QString& path) override { played << playableSoundSource(path); }
                QStringList played;
            } player;

            PlaySoundFile(QStringLiteral("\\POP.WAV"));
            MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
            CLICK(r->SaveResults);

            QMessageBox* failed = saveFailedMessage(r);
            QVERIFY(failed);
            QCOMPARE(failed->text(), QStringLiteral("The results were not saved: the program's own "
                                                    "folder could not be found."));
            QVERIFY(!player.played.isEmpty());
            for (const QString& played : player.played)
                QCOMPARE(played, QStringLiteral("qrc:/sounds/DEFAULT.WAV"));
            return;
        }
        QFETCH(QByteArray, folderName);
        const ProgramCopy copy(m_folder->path(), folderName);
        QVERIFY(QFile::copy(QStringLiteral(":/sounds/DEFAULT.WAV"),
                            QFile::decodeName((copy.work() / "POP.WAV").c_str())));
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { close(watch); });
        QVERIFY(inotify_add_watch(watch, copy.work().c_str(), IN_OPEN) >= 0);

        copy.run(QStringLiteral("aProgramWhoseFolderIsGoneLooksNowhereElse:plain"));
        if (QTest::currentTestFailed())
            return;

        QStringList opened;
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                opened << (event->len ? QString::fromUtf8(event->name) : QStringLiteral("."));
                at += sizeof(inotify_event) + event->len;
            }
        }
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QStringLiteral(", "))));
        // nothing made afresh, where the folder was or where the copy was started
        QVERIFY(!std::filesystem::exists(copy.folder()));
        QCOMPARE(QDir(QFile::decodeName(copy.work().c_str()))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("POP.WAV")});
    }

    // Where the program's folder cannot be found, nothing is saved, and the pupil is told.
    void aProgramFolderThatCannotBeFoundSavesNothing()
    {
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder->path()));
        const QString failure = WriteResultsFile(QString(), QStringLiteral("Mental Math Test Ada.txt"),
                                                 QByteArray("Ten Frame Practice\r\n"));
        QVERIFY(QDir::setCurrent(started));
        QCOMPARE(failure, QStringLiteral("the program's own folder could not be found."));
        QVERIFY(QDir(m_folder->path())
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    void fullDiskKeepsTheEarlierFile()
    {
        MarkTenFrame* r = reportAfter(24, QStringLiteral("Class"));
        QVERIFY(QDir().mkpath(resultsFolder()));
        SmallDisk disk(resultsFolder());
        if (!disk.mounted())
            QSKIP("a full disk is made by mounting a small file system, which needs root");
        const QByteArray earlier("an earlier report\r\n");
        {
            QFile old(resultsPath(QStringLiteral("Class")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(earlier), earlier.size());
        }
        QVERIFY(disk.fill(QDir(resultsFolder()).filePath(QStringLiteral("filler"))));

        CLICK(r->SaveResults);

        QVERIFY(!findWindow<SaveComplete>());
        QMessageBox* message = saveFailedMessage(r);
        QVERIFY(message);
        QVERIFY2(message->text().contains(QStringLiteral("No space left on device")),
                 qPrintable(message->text()));
        QCOMPARE(readAll(resultsPath(QStringLiteral("Class"))), earlier);
        QCOMPARE(savedFiles().size(), 2);
    }
};

QTEST_MAIN(ReportFileTest)
#include "ReportFileTest.moc"
