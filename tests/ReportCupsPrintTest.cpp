#include "PrintServerFixture.h"
#include "ReportFixture.h"
#include "app/ProgramEnd.h"
#include "app/ProgramFolder.h"
#include "assets/Twips.h"

#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <csignal>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace ReportFixture;
using namespace PrintServerFixture;

// Prints the report on a real print server: a private CUPS server whose default printer "PDF"
// leaves each job's PDF file in a folder, as tools/cups.sh sets it up. The page comes back as the
// PDF file the server was given: its pixels are compared with the window's own picture, and its
// words and pictures are read from it.
namespace {

const QString kPrinter = QStringLiteral("PDF");

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QStringList pdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The rectangle of the picture's ink: everything darker than light grey.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How far apart two pictures of the same size are: the largest difference of grey level
// between two pixels at the same place, 0 to 255.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return largest;
}

QString pupilName() { return QStringLiteral("Print Check %1").arg(QCoreApplication::applicationPid()); }

// What keeps the printed page from being as sharp as the printer can make it: a word of the
// report that is not text on the page, or a picture not kept pixel for pixel (a JPEG blurs and
// speckles its edges). Empty where there is none.
QString unsharpParts(const QString& pdf, const QStringList& words)
{
    QStringList parts;
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const QString& word : words)
        if (!text.contains(word))
            parts << QStringLiteral("\"%1\" is not text on the page").arg(word);
    // two lines of headings, then one line for each picture, its encoding in the ninth column:
    // "image" where its pixels are kept as they are
    const QStringList pictures = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                     .split(u'\n', Qt::SkipEmptyParts)
                                     .mid(2);
    for (const QString& picture : pictures)
        if (picture.split(u' ', Qt::SkipEmptyParts).value(8) != QLatin1String("image"))
            parts << QStringLiteral("a picture not kept whole: ") + picture.simplified();
    return parts.join(QStringLiteral("; "));
}

// Where the dark runs along one row of a picture begin, and how wide they are: across the
// table, its lines.
QList<QPoint> darkRuns(const QImage& image, int y)
{
    QList<QPoint> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128)
            continue;
        if (runs.isEmpty() || runs.last().x() + runs.last().y() != x)
            runs << QPoint(x, 0);
        runs.last().ry() += 1;
    }
    return runs;
}

QImage reduced(const QImage& image, QSize size)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class ReportCupsPrintTest : public QObject
{
    Q_OBJECT

private:
    // set in the copy of the test that prints as a row of the default printer's table says
    static constexpr const char* kPrinting = "TENFRAME_PRINT_AS_SET_UP";
    // set in the copy of the test that ends while its page is still going
    static constexpr const char* kEnding = "TENFRAME_PRINT_AND_END";
    // set where that copy runs until a signal ends it
    static constexpr const char* kSignalled = "TENFRAME_PRINT_UNTIL_SIGNALLED";
    // the title of the page lp prints beside the program's
    static inline const QString kLpsPage = QStringLiteral("The page lp printed");

    QString m_outFolder;
    QString m_pdf;
    bool m_rejecting = false;
    bool m_disabled = false;
    bool m_mediaSet = false;
    bool m_defaultGone = false;
    // the further printers: "B"; "S", which lets only those it knows print; and "N", which lets
    // only nobody print
    QTemporaryDir m_otherFolders;

    QString folderOf(const QString& printer) const
    {
        return printer == kPrinter ? m_outFolder : m_otherFolders.filePath(printer);
    }

    // Whether a page printed since the printer's folder held filesBefore has come out whole:
    // the server hands a job to the printer some time after it took it, and the file is
    // complete once the printer's queue is empty. m_pdf is then the page's file.
    bool newPageIsOut(const QStringList& filesBefore)
    {
        for (const QString& f : pdfFiles(m_outFolder))
            if (!filesBefore.contains(f))
                m_pdf = QDir(m_outFolder).filePath(f);
        return !m_pdf.isEmpty() && QFileInfo(m_pdf).size() > 0
               && run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // the print helper lies beside the program, in the build's folder
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
        if (qEnvironmentVariableIsSet(kPrinting) || qEnvironmentVariableIsSet(kEnding))
            return;
        // The test refuses jobs on its printer: never on one of the machine's.
        m_outFolder = qEnvironmentVariable("TENFRAME_PDF_DIR");
        if (m_outFolder.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            QFAIL("The print test needs a private CUPS server named by CUPS_SERVER, and "
                  "TENFRAME_PDF_DIR naming the folder where its printer leaves the PDF files. "
                  "tools/test.sh starts one; by hand: eval \"$(bash tools/cups.sh start)\", "
                  "and bash tools/cups.sh stop afterwards.");
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.printerName() != kPrinter)
            QFAIL("The print server named by CUPS_SERVER has no default printer \"PDF\".");
        for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext", "pdfimages"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL("pdfinfo, pdftoppm, pdftotext and pdfimages (poppler-utils) are needed to "
                      "read the printed page.");
        for (const QString& other : {QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("N")}) {
            QVERIFY(QDir(m_otherFolders.path()).mkdir(other));
            QStringList args{"-p", other, "-v", "tenframe:" + folderOf(other), "-E"};
            if (other == QLatin1String("S"))
                args << "-o" << "printer-op-policy=signin";
            if (other == QLatin1String("N"))
                args << "-u" << "allow:nobody";
            QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"), args), 0);
        }
    }

    void cleanupTestCase()
    {
        if (qEnvironmentVariableIsSet(kPrinting) || qEnvironmentVariableIsSet(kEnding))
            return;
        for (const char* printer : {"B", "S", "N"})
            QProcess::execute(QStringLiteral("lpadmin"), {"-x", printer});
    }

    void cleanup()
    {
        closeAll();
        if (!m_pdf.isEmpty())
            QFile::remove(std::exchange(m_pdf, QString()));
        if (m_defaultGone && QProcess::execute(QStringLiteral("lpadmin"), {"-d", kPrinter}) == 0)
            m_defaultGone = false;
        if (m_rejecting && QProcess::execute(QStringLiteral("cupsaccept"), {kPrinter}) == 0)
            m_rejecting = false;
        if (m_disabled && QProcess::execute(QStringLiteral("cupsenable"), {kPrinter}) == 0)
            m_disabled = false;
        if (m_mediaSet
            && QProcess::execute(QStringLiteral("lpadmin"), {"-p", kPrinter, "-R", "media-default"}) == 0)
            m_mediaSet = false;
    }

    // The page goes where lp sends a page under the same settings: to the printer the user
    // chose (LPDEST, PRINTER, lpoptions -d, the machine's lpoptions), before the server's own
    // default, with the options saved for it (of its instance, where one is chosen), on the
    // paper saved for it; and a printer that asks who is printing is told, without a password.
    // Each row prints with lp too, in the same copy of the test, and both pages must come out
    // alike.
    void printsWhereLpPrints_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("lpoptions");         // the user's runs of it, ";" between
        QTest::addColumn<QByteArray>("userOptions");    // ~/.cups/lpoptions
        QTest::addColumn<QByteArray>("machineOptions"); // the lpoptions of CUPS_SERVERROOT
        QTest::addColumn<bool>("serverDefault");        // whether the server has one of its own
        QTest::addColumn<QString>("printerMedia");      // the paper "PDF" names as its own
        QTest::addColumn<QString>("runs");              // as root, "nobody", or "without HOME"
        QTest::addColumn<QString>("printer");           // the default printer lp finds, if any
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("pageSize");          // in points, where the row is about it
        QTest::addColumn<QString>("failure");           // why nothing was printed
        const QStringList none;
        const QByteArray no;
        QTest::newRow("lpoptions -d B") << none << "-d B" << no << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("the machine's lpoptions") << none << "" << no << QByteArray("Default B\n") << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("the user's lpoptions over the machine's") << none << "" << QByteArray("Default B\n") << QByteArray("Default PDF\n") << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("PRINTER=B") << QStringList{"PRINTER=B"} << "" << no << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("LPDEST over PRINTER") << QStringList{"LPDEST=B", "PRINTER=PDF"} << "" << QByteArray("Default PDF\n") << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("PRINTER=lp names none") << QStringList{"PRINTER=lp"} << "" << no << no << true << "" << "" << "PDF" << "1" << "" << "";
        QTest::newRow("an instance with two copies") << none << "-p B/draft -o copies=2;-d B/draft" << no << no << true << "" << "" << "B" << "2" << "" << "";
        QTest::newRow("options saved for the server's default") << none << "-p PDF -o copies=2" << no << no << true << "" << "" << "PDF" << "2" << "" << "";
        QTest::newRow("no default on the server, the user's B") << none << "" << QByteArray("Default B\n") << no << false << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("no default anywhere") << none << "" << no << no << false << "" << "" << "" << "" << "" << "the print server has printers, but none of them is chosen as the default printer.";
        QTest::newRow("the user's default is not on the server") << none << "" << QByteArray("Default Gone\n") << no << true << "" << "" << "" << "" << "" << "the printer chosen as the default is not on the print server.";
        QTest::newRow("a printer that asks who is printing") << QStringList{"LPDEST=S"} << "" << no << no << true << "" << "nobody" << "S" << "1" << "" << "";
        // no password would help: the printer lets this user print no page, and says so
        QTest::newRow("a printer that does not let this user print") << QStringList{"LPDEST=N"} << "" << no << no << true << "" << "" << "N" << "" << "" << "the printer \"N\" does not let this user print; the print server said \"Not allowed to print.\"";
        // lpoptions as people write it by hand
        QTest::newRow("tabs between the words") << none << "" << QByteArray("Default\tB\tcopies=2\n") << no << true << "" << "" << "B" << "2" << "" << "";
        QTest::newRow("two spaces between the words") << none << "" << QByteArray("Default  B\n") << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("a printer's name in another case") << none << "" << QByteArray("Dest pdf copies=2\n") << no << true << "" << "" << "PDF" << "2" << "" << "";
        // the user's file, found through the account where HOME is not set
        QTest::newRow("HOME not set") << none << "" << QByteArray("Default B copies=2\n") << no << true << "" << "without HOME" << "B" << "2" << "" << "";
        // an instance holds its own options, and none of its printer's
        QTest::newRow("an instance as lpoptions writes it") << none << "-p B/draft -o number-up=2;-d B/draft;-p B -o copies=3" << no << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("an instance with no line of its own") << none << "" << QByteArray("Default B/draft\nDest B copies=2\n") << no << true << "" << "" << "B" << "1" << "" << "";
        // a Default line is the printer's line too, and of two lines for one printer the first
        // counts
        const QStringList printerB{"PRINTER=B"};
        QTest::newRow("two lines for one printer: the first") << printerB << "" << QByteArray("Dest B copies=2\nDest B copies=3\n") << no << true << "" << "" << "B" << "2" << "" << "";
        QTest::newRow("a Default line before a printer's line") << none << "" << QByteArray("Default B\nDest B copies=2\n") << no << true << "" << "" << "B" << "1" << "" << "";
        QTest::newRow("the machine's options for a printer") << printerB << "" << no << QByteArray("Dest B copies=2\n") << true << "" << "" << "B" << "2" << "" << "";
        QTest::newRow("the user's options over the machine's") << printerB << "" << QByteArray("Dest B copies=3\n") << QByteArray("Dest B copies=2\n") << true << "" << "" << "B" << "3" << "" << "";
        // the paper saved for the printer, by the names people type, over the printer's own
        QTest::newRow("a saved paper: A5") << none << "-p PDF -o media=A5" << no << no << true << "" << "" << "PDF" << "1" << "420 x 595" << "";
        QTest::newRow("a saved paper: Legal") << none << "-p PDF -o media=Legal" << no << no << true << "" << "" << "PDF" << "1" << "612 x 1008" << "";
        QTest::newRow("a saved paper over the printer's own") << none << "-p PDF -o media=A5" << no << no << true << "na_letter_8.5x11in" << "" << "PDF" << "1" << "420 x 595" << "";
        QTest::newRow("the printer's own paper") << none << "" << no << no << true << "na_letter_8.5x11in" << "" << "PDF" << "1" << "612 x 792" << "";
        // the names the print system's own documentation writes, under a locale whose paper is
        // another, and a paper named in a list
        const QStringList aLetterLocale{"LC_ALL=", "LC_PAPER=en_US.UTF-8"};
        const QStringList anA4Locale{"LC_ALL=", "LC_PAPER=de_DE.UTF-8"};
        QTest::newRow("a saved paper: letter") << anA4Locale << "-p PDF -o media=letter" << no << no << true << "" << "" << "PDF" << "1" << "612 x 792" << "";
        QTest::newRow("a saved paper: legal") << anA4Locale << "-p PDF -o media=legal" << no << no << true << "" << "" << "PDF" << "1" << "612 x 1008" << "";
        QTest::newRow("a saved paper: a4") << aLetterLocale << "-p PDF -o media=a4" << no << no << true << "" << "" << "PDF" << "1" << "595 x 842" << "";
        QTest::newRow("a saved paper: a5") << aLetterLocale << "-p PDF -o media=a5" << no << no << true << "" << "" << "PDF" << "1" << "420 x 595" << "";
        QTest::newRow("a saved paper in a list: tray-1,A5") << aLetterLocale << "-p PDF -o media=tray-1,A5" << no << no << true << "" << "" << "PDF" << "1" << "420 x 595" << "";
        // an option the server will not take: its own words, as lp gives them
        QTest::newRow("saved copies the server will not take") << none << "" << QByteArray("Dest PDF copies=abc\n") << no << true << "" << "" << "PDF" << "" << "" << "the printer \"PDF\" did not take the page; the print server said \"Bad copies value 0.\"";
    }
    void printsWhereLpPrints()
    {
        if (qEnvironmentVariableIsSet(kPrinting)) {
            // the copy of the test, set up as the row says: prints, tells what it was told, and
            // prints a page of its own with lp
            practiceAfter(7)->ABORTENDLVL();
            MarkTenFrame* r = findWindow<MarkTenFrame>();
            CLICK(r->PrintResults);
            std::printf("told: %s\n", qPrintable(oneLine(printMessage(r))));
            QTemporaryDir folder;
            const QString page = folder.filePath(QStringLiteral("lp.pdf"));
            {
                QPdfWriter writer(page);
                writer.setTitle(kLpsPage);
                QPainter painter(&writer);
                painter.drawText(QPoint(100, 100), kLpsPage);
            }
            QProcess lp;
            lp.setProcessChannelMode(QProcess::ForwardedChannels);
            lp.start(QStringLiteral("lp"), {QStringLiteral("-t"), kLpsPage, page});
            std::printf("lp: %d\n", lp.waitForFinished(30000) ? lp.exitCode() : -1);
            std::fflush(stdout);
            return;
        }
        QFETCH(QStringList, environment);
        QFETCH(QString, lpoptions);
        QFETCH(QByteArray, userOptions);
        QFETCH(QByteArray, machineOptions);
        QFETCH(bool, serverDefault);
        QFETCH(QString, printerMedia);
        QFETCH(QString, runs);
        QFETCH(QString, printer);
        QFETCH(QString, copies);
        QFETCH(QString, pageSize);
        QFETCH(QString, failure);
        const bool asNobody = runs == QLatin1String("nobody");
        const bool withoutHome = runs == QLatin1String("without HOME");
        if ((asNobody || withoutHome) && geteuid() != 0)
            QSKIP("the row runs as another user, or in a mount namespace of its own: it needs root");

        if (!serverDefault) {
            // a printer made the default and taken away leaves the server without one
            m_defaultGone = true;
            const QString gone = m_otherFolders.filePath(QStringLiteral("gone"));
            for (const QStringList& args : {QStringList{"-p", "Gone", "-v", "tenframe:" + gone, "-E"},
                                            QStringList{"-d", "Gone"}, QStringList{"-x", "Gone"}})
                QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"), args), 0);
        }
        if (!printerMedia.isEmpty()) {
            m_mediaSet = true;
            QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"),
                                       {"-p", kPrinter, "-o", "media-default=" + printerMedia}),
                     0);
        }
        QTemporaryDir settings;
        QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("home/.cups")));
        QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("etc")));
        for (const auto& [path, text] : {std::pair{QStringLiteral("home/.cups/lpoptions"), userOptions},
                                         std::pair{QStringLiteral("etc/lpoptions"), machineOptions}}) {
            QFile file(settings.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        const QString home = settings.filePath(QStringLiteral("home"));
        QProcessEnvironment set = QProcessEnvironment::systemEnvironment();
        set.insert(QStringLiteral("HOME"), home);
        set.insert(QStringLiteral("CUPS_SERVERROOT"), settings.filePath(QStringLiteral("etc")));
        for (const QString& variable : environment)
            set.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

        for (const QString& args : lpoptions.split(u';', Qt::SkipEmptyParts)) {
            QProcess saving;
            saving.setProcessEnvironment(set);
            saving.start(QStringLiteral("lpoptions"), args.split(u' '));
            QVERIFY(saving.waitForFinished(30000));
            QCOMPARE(saving.exitCode(), 0);
        }
        // lp's own idea of the default printer, with the same settings
        if (runs.isEmpty()) {
            QProcess lpstat;
            lpstat.setProcessEnvironment(set);
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-d")});
            QVERIFY(lpstat.waitForFinished(30000));
            const QString said = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
            if (printer.isEmpty())
                QVERIFY2(!said.contains(QStringLiteral("destination: ")), qPrintable(said));
            else
                QVERIFY2(said.contains(QRegularExpression("destination: " + printer + "(/|\\s)")),
                         qPrintable(said));
        }

        QMap<QString, QStringList> before;
        for (const QString& each : {QString(kPrinter), QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("N")})
            before[each] = pdfFiles(folderOf(each));

        QProcess copy;
        set.insert(QString::fromLatin1(kPrinting), QStringLiteral("1"));
        if (asNobody) {
            // a runtime folder of its own, which Qt would otherwise make in the temporary folder
            const QString runtime = settings.filePath(QStringLiteral("runtime"));
            QVERIFY(QDir().mkdir(runtime));
            QVERIFY(chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
            QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::setPermissions(settings.path(), QFile::ReadOwner | QFile::WriteOwner
                                                               | QFile::ExeOwner | QFile::ExeGroup
                                                               | QFile::ExeOther));
            set.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            copy.setChildProcessModifier([] {
                // nobody: over the server's socket, that is who is printing
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            });
        }
        if (withoutHome) {
            set.remove(QStringLiteral("HOME"));
            // the account's own home, as the system knows it, is the row's
            const QByteArray accountHome = getpwuid(geteuid())->pw_dir;
            const QByteArray rowHome = QFile::encodeName(home);
            copy.setChildProcessModifier([accountHome, rowHome] {
                if (unshare(CLONE_NEWNS) != 0
                    || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || mount(rowHome.constData(), accountHome.constData(), nullptr, MS_BIND, nullptr) != 0)
                    _exit(3);
            });
        }
        copy.setProcessEnvironment(set);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("printsWhereLpPrints:") + QTest::currentDataTag()});
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray output = copy.readAllStandardOutput();
        QVERIFY2(copy.exitCode() != 3, "could not set up the copy of the test as the row says");
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        const QRegularExpressionMatch told =
            QRegularExpression(QStringLiteral("^told: (.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(output));
        const QRegularExpressionMatch lpSaid =
            QRegularExpression(QStringLiteral("^lp: (-?\\d+)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(output));
        QVERIFY2(told.hasMatch() && lpSaid.hasMatch(), output.constData());
        QCOMPARE(told.captured(1), failure.isEmpty() ? QString() : oneLine(notPrinted(failure)));
        // lp printed where the program printed, or failed where it failed
        QCOMPARE(lpSaid.captured(1) == QLatin1String("0"), failure.isEmpty());

        // every job the server took is done before the folders are looked at
        QVERIFY(QTest::qWaitFor([] { return run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty(); }, 60000));
        QStringList medias;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QStringList now = pdfFiles(folderOf(it.key()));
            // the program's page, and lp's
            QCOMPARE(now.size(), it.value().size() + (it.key() == printer && failure.isEmpty() ? 2 : 0));
            for (const QString& pdf : now) {
                if (it.value().contains(pdf))
                    continue;
                const QString stem = folderOf(printer) + u'/' + QFileInfo(pdf).completeBaseName();
                QFile asked(stem + QStringLiteral(".copies"));
                QVERIFY(asked.open(QIODevice::ReadOnly));
                QCOMPARE(QString::fromLatin1(asked.readAll().trimmed()), copies);
                QFile options(stem + QStringLiteral(".options"));
                QVERIFY(options.open(QIODevice::ReadOnly));
                const QRegularExpressionMatch media =
                    QRegularExpression(QStringLiteral("(?:^| )media=(\\S+)")).match(QString::fromLatin1(options.readAll()));
                medias << media.captured(1);
                const QString info = run(QStringLiteral("pdfinfo"), {folderOf(printer) + u'/' + pdf});
                if (!info.contains(kLpsPage) && !pageSize.isEmpty()) {
                    const QRegularExpressionMatch size = QRegularExpression(
                        QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                        QRegularExpression::MultilineOption).match(info);
                    QVERIFY2(size.hasMatch(), qPrintable(info));
                    QCOMPARE(QStringLiteral("%1 x %2").arg(qRound(size.captured(1).toDouble()))
                                 .arg(qRound(size.captured(2).toDouble())),
                             pageSize);
                }
                for (const QString& file : {asked.fileName(), options.fileName(), stem + QStringLiteral(".pdf")})
                    QFile::remove(file);
            }
        }
        // the paper asked for of the printer is lp's
        if (!medias.isEmpty())
            QCOMPARE(medias.first(), medias.last());
    }

    // Straight to the print server, or through a slow link to it: one page, the report as it
    // looks, and the window answers again within five seconds. Through a link so slow that the
    // page is still going then, the pupil is told that it may still come out, and it does; where
    // not even the job could be asked for in time, that the server does not answer, and nothing
    // comes out.
    void printedPageIsTheReportWithoutItsButtons_data()
    {
        QTest::addColumn<int>("delayMs");        // how long the link holds each answer back
        QTest::addColumn<int>("bytesPerSecond"); // how fast it goes, where it is slow
        QTest::addColumn<QString>("outcome");    // "printed", "perhaps late", or "not answered"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("media"); // the printer's own paper, where it names one
        QTest::addColumn<QString>("pageSize"); // as pdfinfo gives it, in points
        const QString pupil = pupilName();
        const QString a4 = QStringLiteral("595 x 842");
        QTest::newRow("straight to the server") << 0 << 0 << "printed" << pupil << "" << a4;
        // a busy server, a school's wireless network
        QTest::newRow("each answer 0.15 s late") << 150 << 0 << "printed" << pupil << "" << a4;
        QTest::newRow("each answer 0.5 s late") << 500 << 0 << "perhaps late" << pupil << "" << a4;
        QTest::newRow("a link of 2 KB/s") << 0 << 2048 << "perhaps late" << pupil << "" << a4;
        QTest::newRow("each answer 5 s late") << 5000 << 0 << "not answered" << pupil << "" << a4;
        // longer than the name of a print job may be
        QTest::newRow("a long name") << 0 << 0 << "printed" << pupil + QString(20000, u'ü') << "" << a4;
        QTest::newRow("the printer's own paper") << 0 << 0 << "printed" << pupil << "na_letter_8.5x11in" << "612 x 792";
    }
    void printedPageIsTheReportWithoutItsButtons()
    {
        QFETCH(int, delayMs);
        QFETCH(int, bytesPerSecond);
        QFETCH(QString, outcome);
        QFETCH(QString, name);
        QFETCH(QString, media);
        QFETCH(QString, pageSize);
        if (!media.isEmpty()) {
            m_mediaSet = true;
            QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"),
                                       {"-p", kPrinter, "-o", "media-default=" + media}),
                     0);
        }
        std::optional<DelayingProxy> proxy;
        std::optional<PrintServerNamed> named;
        if (delayMs > 0 || bytesPerSecond > 0) {
            proxy.emplace(qgetenv("CUPS_SERVER"), std::chrono::milliseconds(delayMs), bytesPerSecond);
            QVERIFY(proxy->isReady());
            named.emplace(proxy->name());
        }
        practiceAfter(7, name)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        // the part of the window that is printed: everything left of the column of buttons
        const QImage expected = r->grab().toImage().copy(0, 0, 704, 657);
        const QStringList filesBefore = pdfFiles(m_outFolder);

        QElapsedTimer clock;
        clock.start();
        CLICK(r->PrintResults);
        const qint64 took = clock.elapsed();
        qInfo("the click came back after %lld ms", took);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QCOMPARE(r->width(), 840);

        const QString told = printMessage(r);
        if (outcome == QLatin1String("not answered")) {
            QCOMPARE(told, notPrinted(QStringLiteral("the print server does not answer.")));
            QVERIFY2(took >= 3900, qPrintable(QString::number(took)));
            // nothing was asked of the printer: no job, and no page, now or later
            QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty());
            proxy.reset();
            QCOMPARE(pdfFiles(m_outFolder), filesBefore);
            return;
        }
        if (outcome == QLatin1String("perhaps late") && !told.isEmpty())
            QCOMPARE(told, stillGoing());
        else
            QVERIFY2(told.isEmpty(), qPrintable(told));

        QVERIFY2(QTest::qWaitFor([&] { return newPageIsOut(filesBefore); }, 60000),
                 qPrintable("no PDF came out in " + m_outFolder));
        const QString& pdf = m_pdf;
        // and no second one
        QCOMPARE(pdfFiles(m_outFolder).size(), filesBefore.size() + 1);

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Results - ") + name), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Page size:\\s+") + pageSize + " pts",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        const QString unsharp = unsharpParts(
            pdf, {QStringLiteral("Student Name: ") + pupilName(), r->DateLBL->text(),
                  r->Label6->text(), r->rowLabel(Column::Q, 7)->text()});
        QVERIFY2(unsharp.isEmpty(), qPrintable(unsharp));

        QTemporaryDir work;
        const QString stem = work.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, stem});
        QImage page(stem + QStringLiteral(".png"));
        QVERIFY2(!page.isNull(), "pdftoppm gave no picture of the page");
        page = page.convertToFormat(QImage::Format_RGB32);

        // One picture on the page, shaped like the printed part of the window: a page that
        // showed the buttons would be wider.
        const QRect ink = inkBounds(page);
        QVERIFY(ink.width() > 300);
        const double shape = double(ink.width()) / ink.height();
        QVERIFY2(qAbs(shape - 704.0 / 657.0) < 0.02, qPrintable(QString::number(shape)));
        // a margin of 10 pt at least on the left, the top and the right, where any printer
        // prints
        const double pointsPerPixel = 72.0 / 96;
        QVERIFY2((ink.left() + 1) * pointsPerPixel >= 10 && (ink.top() + 1) * pointsPerPixel >= 10
                     && (page.width() - ink.right()) * pointsPerPixel >= 10,
                 qPrintable(QStringLiteral("the report's ink from %1,%2 to %3 on a page %4 wide")
                                .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(page.width())));
        const QRect margin = ink.adjusted(-2, -2, 2, 2);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (!margin.contains(x, y) && qGray(page.pixel(x, y)) < 245)
                    QFAIL(qPrintable(QStringLiteral("something printed at %1,%2 beside the report").arg(x).arg(y)));

        // The page matches the window, compared at an eighth of its size: there the blur of
        // scaling has gone, and so has the screen's setting its letters on whole pixels where
        // the page sets them where the font puts them; a single missing number would stand out.
        const QSize eighth(88, 82);
        const QImage printed = reduced(page.copy(ink), eighth);
        const int difference = largestDifference(printed, reduced(expected, eighth));
        r->rowLabel(Column::Time, 7)->hide();
        const QImage oneNumberLess = r->grab().toImage().copy(0, 0, 704, 657);
        const int otherDifference = largestDifference(printed, reduced(oneNumberLess, eighth));
        qInfo("largest grey difference: %d to the report, %d to it without one number", difference,
              otherDifference);
        QVERIFY2(difference < 64, qPrintable(QString::number(difference)));
        QVERIFY2(otherDifference >= 64, qPrintable(QString::number(otherDifference)));

        // Seen four times finer, across the empty last row of the table, the page's lines are
        // where the window's are and as wide as one of its pixels: not hairlines that a printer
        // makes as thin as it can, and none past the window's edge.
        const int across = px(ReportLayout::stripeTop(ReportLayout::Rows) + ReportLayout::StripeHeight / 2);
        const QString fine = work.filePath(QStringLiteral("fine"));
        const int fineY = qRound(4 * (ink.top() + (across + 0.5) * ink.height() / expected.height()));
        run(QStringLiteral("pdftoppm"), {"-r", "384", "-png", "-singlefile", "-y",
                                         QString::number(fineY), "-H", "1", pdf, fine});
        const QList<QPoint> lines = darkRuns(QImage(fine + QStringLiteral(".png")), 0);
        const QList<QPoint> windowLines = darkRuns(expected, across);
        QCOMPARE(lines.size(), windowLines.size());
        QVERIFY(lines.size() >= 2);
        // from the outermost lines: how many of the page's pixels make one of the window's
        const double scale = double(lines.last().x() - lines.first().x())
                             / (windowLines.last().x() - windowLines.first().x());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QPoint want(lines.first().x()
                                  + qRound((windowLines[i].x() - windowLines.first().x()) * scale),
                              qRound(windowLines[i].y() * scale));
            QVERIFY2(qAbs(lines[i].x() - want.x()) <= 2 && qAbs(lines[i].y() - want.y()) <= 1,
                     qPrintable(QStringLiteral("a line at %1, %2 wide, where the window's would be "
                                               "at %3, %4 wide")
                                    .arg(lines[i].x()).arg(lines[i].y()).arg(want.x()).arg(want.y())));
        }
    }

    // The program may end while its page is still going over a slow link, as when the pupil
    // closes it at once, or as Ctrl-C in its terminal, or the terminal closing, ends all that
    // the terminal runs: the page comes out all the same, and its helper goes once it is done.
    void aPageStillGoingOutlivesTheProgram_data()
    {
        QTest::addColumn<int>("signalNumber"); // sent to the program's process group; 0: none
        QTest::newRow("the program ends") << 0;
        QTest::newRow("Ctrl-C in its terminal") << int(SIGINT);
        QTest::newRow("its terminal closes") << int(SIGHUP);
    }
    void aPageStillGoingOutlivesTheProgram()
    {
        if (qEnvironmentVariableIsSet(kEnding)) {
            // the copy of the test: prints for the pupil named, tells what it was told, and ends,
            // or runs until a signal ends it
            practiceAfter(7, qEnvironmentVariable(kEnding))->ABORTENDLVL();
            MarkTenFrame* r = findWindow<MarkTenFrame>();
            if (qEnvironmentVariableIsSet(kSignalled))
                quitOnSignals();
            CLICK(r->PrintResults);
            std::printf("told: %s\n", qPrintable(oneLine(printMessage(r))));
            std::fflush(stdout);
            if (qEnvironmentVariableIsSet(kSignalled))
                QCOMPARE(QCoreApplication::exec(), 0);
            return;
        }
        QFETCH(int, signalNumber);
        DelayingProxy slowLink(qgetenv("CUPS_SERVER"), std::chrono::milliseconds(0), 2048);
        QVERIFY(slowLink.isReady());
        const QStringList filesBefore = pdfFiles(m_outFolder);
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kEnding), pupilName());
        if (signalNumber != 0)
            environment.insert(QString::fromLatin1(kSignalled), QStringLiteral("1"));
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(slowLink.name()));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // a process group of its own, as a terminal gives the program it runs
        copy.setChildProcessModifier([] { setpgid(0, 0); });
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("aPageStillGoingOutlivesTheProgram:") + QTest::currentDataTag()});
        QVERIFY(copy.waitForStarted());
        QByteArray output = outputUntil(copy, "told: ", 60000);
        if (signalNumber != 0)
            QCOMPARE(kill(-pid_t(copy.processId()), signalNumber), 0);
        // a copy that ended by itself may have been seen to end already
        QVERIFY(copy.state() == QProcess::NotRunning || copy.waitForFinished(60000));
        output += copy.readAllStandardOutput();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("told: " + oneLine(stillGoing()).toUtf8() + '\n'), output.constData());

        QVERIFY2(QTest::qWaitFor([&] { return newPageIsOut(filesBefore); }, 60000),
                 "the page did not come out");
        QCOMPARE(pdfFiles(m_outFolder).size(), filesBefore.size() + 1);
        const QString info = run(QStringLiteral("pdfinfo"), {m_pdf});
        QVERIFY2(info.contains(QStringLiteral("Results - ") + pupilName()), qPrintable(info));
        // its helper, whose name for the job is the pupil's, is gone once the page is out
        QTRY_VERIFY2(helpersPrintingFor(pupilName()).isEmpty(),
                     qPrintable(helpersPrintingFor(pupilName()).join(u' ')));
    }

    // A gateway between the program and the print server hands the whole page on, and answers
    // for it with an error of its own: the job the server made with the page is cancelled, as lp
    // cancels it, and nothing comes out, as the pupil is told. The printer is held meanwhile, so
    // that the job waits for the cancel.
    void aPageAnsweredWithAnErrorIsCancelled()
    {
        m_disabled = true;
        QCOMPARE(QProcess::execute(QStringLiteral("cupsdisable"), {kPrinter}), 0);
        GatewayProxy gateway(qgetenv("CUPS_SERVER"));
        QVERIFY(gateway.isReady());
        const auto jobsDone = [] {
            return run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                                  QStringLiteral("-o"), kPrinter})
                .split(u'\n', Qt::SkipEmptyParts);
        };
        const QStringList doneBefore = jobsDone();
        const QStringList filesBefore = pdfFiles(m_outFolder);
        practiceAfter(7)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();
        {
            const PrintServerNamed named(gateway.name());
            CLICK(r->PrintResults);
        }

        QCOMPARE(printMessage(r), notPrinted(QStringLiteral("the printer \"PDF\" did not take the "
                                                            "page; the print server said \"Unknown\".")));
        // the server made the job with the whole page, and it is done with: cancelled
        QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty());
        const QStringList done = jobsDone();
        QCOMPARE(done.size(), doneBefore.size() + 1);
        QCOMPARE(QProcess::execute(QStringLiteral("cupsenable"), {kPrinter}), 0);
        m_disabled = false;
        // a page printed after it comes out alone
        CLICK(r->PrintResults);
        QCOMPARE(printMessage(r), QString());
        QVERIFY2(QTest::qWaitFor([&] { return newPageIsOut(filesBefore); }, 60000),
                 qPrintable("no PDF came out in " + m_outFolder));
        QCOMPARE(pdfFiles(m_outFolder).size(), filesBefore.size() + 1);
    }

    void printerThatRefusesJobsTellsThePupil()
    {
        m_rejecting = true;
        QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {kPrinter}), 0);
        QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-a"), kPrinter})
                    .contains(QStringLiteral("not accepting")));
        practiceAfter(7)->ABORTENDLVL();
        MarkTenFrame* r = findWindow<MarkTenFrame>();

        CLICK(r->PrintResults);

        QCOMPARE(printMessage(r), notPrinted(QStringLiteral("the printer \"PDF\" does not take "
                                                            "any print jobs now.")));
        QVERIFY(r->PrintResults->isVisible());
        QCOMPARE(r->width(), 840);
        QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty());
    }
};

QTEST_MAIN(ReportCupsPrintTest)
#include "ReportCupsPrintTest.moc"
