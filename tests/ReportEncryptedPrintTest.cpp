// Prints the report on a real print server that wants the connections from the network
// encrypted, as a school's print server may: a private CUPS server of the test's own
// (tools/cups.sh), reached at an address that is not loopback, since cupsd asks no client on
// loopback for encryption. The address exists only in a network of the test's own, so the test
// runs as a copy of itself in new network and mount namespaces, which needs root.

#include "PrintServerFixture.h"
#include "ReportFixture.h"
#include "app/ProgramFolder.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ReportFixture;

namespace {

// An address of no machine: inside the copy's own network it is one more address of its
// loopback device, and not loopback to the server.
constexpr char kAddress[] = "10.213.0.1";
constexpr char kServer[] = "10.213.0.1:8631";
// set in the copy of the test, which runs in its own namespaces
constexpr char kInCopy[] = "TENFRAME_ENCRYPTED_PRINT_COPY";
constexpr int kSetUpFailed = 3;
// how the copy tells where its server is, so that a copy ended from here leaves none running
constexpr char kServerFolder[] = "the server's folder: ";

QString run(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// tools/cups.sh, for the server of the folder given
void runScript(const QString& command, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TENFRAME_CUPS_DIR"), folder);
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral("bash"), {qEnvironmentVariable("TENFRAME_CUPS_SCRIPT"), command});
    p.waitForFinished(30000);
}

// The copy's network: its loopback up, with kAddress beside 127.0.0.1. Only system calls, as it
// runs between fork and exec.
bool setUpNetwork()
{
    if (!PrintServerFixture::bringLoopbackUp())
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool done = true;
    // a second address of lo, by a label of its own; given by itself, lo's 127.0.0.1 would go
    ifreq second{};
    std::memcpy(second.ifr_name, "lo:print", 9);
    auto* address = reinterpret_cast<sockaddr_in*>(&second.ifr_addr);
    address->sin_family = AF_INET;
    done = done && inet_pton(AF_INET, kAddress, &address->sin_addr) == 1
           && ioctl(fd, SIOCSIFADDR, &second) == 0;
    auto* mask = reinterpret_cast<sockaddr_in*>(&second.ifr_netmask);
    mask->sin_family = AF_INET;
    mask->sin_addr.s_addr = INADDR_BROADCAST; // 255.255.255.255: the one address
    done = done && ioctl(fd, SIOCSIFNETMASK, &second) == 0;
    close(fd);
    return done;
}

// A print system's library that remembers the certificates of the servers it has met keeps
// them, for root, in the machine's /etc/cups/ssl rather than under HOME: this server's stay in
// the copy. Only system calls.
bool keepCertificatesInTheCopy()
{
    constexpr char kMachines[] = "/etc/cups/ssl";
    return access(kMachines, F_OK) != 0
           || mount("tenframe-print", kMachines, "tmpfs", MS_NOSUID | MS_NODEV, "mode=700") == 0;
}

// The private CUPS server of tools/cups.sh, listening at kServer too and asking the clients
// there for encryption; stopped, its folder and all, as it goes.
class EncryptingServer
{
public:
    EncryptingServer() = default;
    EncryptingServer(const EncryptingServer&) = delete;
    EncryptingServer& operator=(const EncryptingServer&) = delete;
    ~EncryptingServer()
    {
        if (!m_folder.isEmpty())
            script(QStringLiteral("stop"));
    }

    // Starts it, and points this process at it as the script's variables say; empty, or what
    // went wrong.
    QString start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TENFRAME_CUPS_LISTEN"), QLatin1String(kServer));
        environment.insert(QStringLiteral("TENFRAME_CUPS_ENCRYPTION"),
                           QStringLiteral("Required"));
        QProcess p;
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral("bash"),
                {qEnvironmentVariable("TENFRAME_CUPS_SCRIPT"), QStringLiteral("start")});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit
            || p.exitCode() != 0)
            return QStringLiteral("tools/cups.sh did not start the server: ")
                   + QString::fromLocal8Bit(p.readAllStandardError());
        // export NAME='value' ...; unset PRINTER LPDEST
        static const QRegularExpression variable(QStringLiteral("(\\w+)='([^']*)'"));
        for (const QRegularExpressionMatch& m :
             variable.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput())))
            qputenv(qPrintable(m.captured(1)), QFile::encodeName(m.captured(2)));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_folder = qEnvironmentVariable("TENFRAME_CUPS_DIR");
        m_clients = QProcessEnvironment::systemEnvironment();
        if (m_folder.isEmpty()
            || !m_clients.value(QStringLiteral("CUPS_SERVER")).startsWith(m_folder))
            return QStringLiteral("tools/cups.sh named no folder and socket of its server");
        return {};
    }

    QString folder() const { return m_folder; }
    QString file(const QString& path) const { return m_folder + u'/' + path; }
    // lpstat's answer, asked over the server's socket
    QString lpstat(const QStringList& args) const
    {
        return run(QStringLiteral("lpstat"), args, m_clients);
    }

private:
    void script(const QString& command) { runScript(command, m_folder); }

    QString m_folder;
    QProcessEnvironment m_clients;
};

QStringList pdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

class ReportEncryptedPrintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // the print helper lies beside the program, in the build's folder
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
        if (qEnvironmentVariableIsSet(kInCopy))
            return;
        if (geteuid() != 0)
            QSKIP("the print server is reached at an address of a network of the test's own, made "
                  "in namespaces of its own, which needs root");
        if (!QFileInfo::exists(qEnvironmentVariable("TENFRAME_CUPS_SCRIPT")))
            QFAIL("TENFRAME_CUPS_SCRIPT names no tools/cups.sh; ctest gives it.");
        const QStringList system{"/usr/sbin", "/usr/bin", "/sbin", "/bin"};
        for (const char* tool : {"cupsd", "lpstat", "pdfinfo"})
            if (QStandardPaths::findExecutable(QLatin1String(tool), system).isEmpty())
                QFAIL("cupsd, lpstat and pdfinfo are needed: bash tools/install-deps.sh --test");
    }
    void cleanup() { closeAll(); }

    // The page goes over the encrypted connection the server asks for: one page, and no message.
    // Where the server cannot encrypt, the pupil is told so, within the time a print has, and
    // nothing prints.
    void printsOverTheEncryptedConnectionTheServerAsksFor_data()
    {
        QTest::addColumn<bool>("serverCanEncrypt");
        QTest::addColumn<QString>("failure");
        QTest::newRow("encrypted") << true << "";
        // its certificate cannot be made: the server asks for encryption all the same
        QTest::newRow("the server cannot encrypt") << false << "the print server asks for an encrypted connection, and this program could not make one.";
    }
    void printsOverTheEncryptedConnectionTheServerAsksFor()
    {
        QFETCH(bool, serverCanEncrypt);
        QFETCH(QString, failure);
        if (!qEnvironmentVariableIsSet(kInCopy)) {
            runInACopy();
            return;
        }

        EncryptingServer server;
        const QString notStarted = server.start();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        std::printf("%s%s\n", kServerFolder, qPrintable(server.folder()));
        std::fflush(stdout);
        // The server makes its certificate at the first encrypted connection, in its keychain:
        // where a file stands in the keychain's place, it can make none.
        const QString keychain = server.file(QStringLiteral("ssl"));
        QVERIFY2(QDir(keychain).isEmpty(), "the server had a certificate before anyone printed");
        if (!serverCanEncrypt) {
            QVERIFY(QDir(keychain).removeRecursively());
            QFile standIn(keychain);
            QVERIFY(standIn.open(QIODevice::WriteOnly));
        }
        // the program prints at the address, the server's own tools go on using the socket
        qputenv("CUPS_SERVER", kServer);

        practiceAfter(7)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        QElapsedTimer clock;
        clock.start();
        CLICK(r->PrintResults);
        const qint64 took = clock.elapsed();
        std::printf("the click came back after %lld ms\n", took);
        std::fflush(stdout);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));

        const QString printed = server.file(QStringLiteral("printed"));
        if (!failure.isEmpty()) {
            QCOMPARE(printMessage(r), notPrinted(failure));
            // not even a job was made
            QCOMPARE(server.lpstat({"-W", "all", "-o"}).trimmed(), QString());
            QCOMPARE(pdfFiles(printed), QStringList());
            return;
        }
        QVERIFY2(printMessage(r).isEmpty(), qPrintable(printMessage(r)));

        // the file is whole once the printer's queue is empty
        QVERIFY2(QTest::qWaitFor([&] {
                     const QStringList pdfs = pdfFiles(printed);
                     return !pdfs.isEmpty() && QFileInfo(printed + u'/' + pdfs.first()).size() > 0
                            && server.lpstat({QStringLiteral("-o")}).trimmed().isEmpty();
                 }, 60000),
                 qPrintable("no PDF came out in " + printed));
        const QStringList pdfs = pdfFiles(printed);
        QCOMPARE(pdfs.size(), 1);
        const QString info = run(QStringLiteral("pdfinfo"), {printed + u'/' + pdfs.first()},
                                 QProcessEnvironment::systemEnvironment());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // The page came from the address, which the server asks for encryption, and went over
        // an encrypted connection: only the program connects there, and the server's
        // certificate is made at the first encrypted one.
        QFile log(server.file(QStringLiteral("log/access_log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString requests = QString::fromLocal8Bit(log.readAll());
        const QRegularExpression pageFromTheAddress(
            QStringLiteral("^%1 .* Send-Document successful-ok$")
                .arg(QRegularExpression::escape(QLatin1String(kAddress))),
            QRegularExpression::MultilineOption);
        QVERIFY2(requests.contains(pageFromTheAddress), qPrintable(requests));
        QVERIFY2(!QDir(keychain).entryList({QStringLiteral("*.crt")}, QDir::Files).isEmpty(),
                 "the server made no certificate, so no connection to it was encrypted");
    }

private:
    // Runs the row in a copy of the test, in a network of its own where kAddress is its
    // loopback's, and a mount namespace of its own; the time its click took is told here too.
    void runInACopy()
    {
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kInCopy), QStringLiteral("1"));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.setChildProcessModifier([] {
            if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0
                || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || !setUpNetwork() || !keepCertificatesInTheCopy())
                _exit(kSetUpFailed);
        });
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("printsOverTheEncryptedConnectionTheServerAsksFor:")
                    + QTest::currentDataTag()});
        const bool finished = copy.waitForFinished(90000);
        const QByteArray output = copy.readAll();
        if (!finished) {
            copy.kill();
            copy.waitForFinished(-1);
            // its server outlives it, in the copy's network
            for (const QByteArray& line : output.split('\n'))
                if (line.startsWith(kServerFolder))
                    runScript(QStringLiteral("stop"),
                              QFile::decodeName(line.mid(qstrlen(kServerFolder))));
            QFAIL(qPrintable("the copy did not finish in 90 s: " + QString::fromLocal8Bit(output)));
        }
        QVERIFY2(copy.exitCode() != kSetUpFailed,
                 "could not give the copy a network and mount namespace with the address");
        // the copy's verdict, without the lines that lead up to it
        const qsizetype failed = output.indexOf("FAIL!");
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 output.mid(failed < 0 ? 0 : failed).constData());
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("the click came back"))
                qInfo("%s", line.constData());
    }
};

QTEST_MAIN(ReportEncryptedPrintTest)
#include "ReportEncryptedPrintTest.moc"
