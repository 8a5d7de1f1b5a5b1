#include "PrintServerFixture.h"
#include "ReportFixture.h"

#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace ReportFixture;
using namespace PrintServerFixture;

// Prints the report on a real print server: a private CUPS server whose default printer "PDF"
// leaves each job's PDF file in a folder, as tools/cups.sh sets it up. The page comes back as a
// PDF file holding a picture, which is compared with the window's own picture.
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
    QString m_outFolder;
    QString m_pdf;
    bool m_rejecting = false;
    bool m_mediaSet = false;

private Q_SLOTS:
    void initTestCase()
    {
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
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QFAIL("pdfinfo and pdftoppm (poppler-utils) are needed to read the printed page.");
    }

    void cleanup()
    {
        closeAll();
        if (!m_pdf.isEmpty())
            QFile::remove(std::exchange(m_pdf, QString()));
        if (m_rejecting && QProcess::execute(QStringLiteral("cupsaccept"), {kPrinter}) == 0)
            m_rejecting = false;
        if (m_mediaSet
            && QProcess::execute(QStringLiteral("lpadmin"), {"-p", kPrinter, "-R", "media-default"}) == 0)
            m_mediaSet = false;
    }

    // Straight to the print server, or through a slow link to it: one page, the report as it
    // looks, and the window answers again within five seconds.
    void printedPageIsTheReportWithoutItsButtons_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("earliestMs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("media"); // the printer's own paper, where it names one
        QTest::addColumn<QString>("pageSize"); // as pdfinfo gives it, in points
        const QString pupil = QStringLiteral("Print Check %1").arg(QCoreApplication::applicationPid());
        const QString a4 = QStringLiteral("595 x 842");
        QTest::newRow("straight to the server") << 0 << 0 << pupil << "" << a4;
        // two questions, each answer a second late
        QTest::newRow("each answer a second late") << 1000 << 2000 << pupil << "" << a4;
        // longer than the name of a print job may be
        QTest::newRow("a long name") << 0 << 0 << pupil + QString(20000, u'ü') << "" << a4;
        QTest::newRow("the printer's own paper") << 0 << 0 << pupil << "na_letter_8.5x11in" << "612 x 792";
    }
    void printedPageIsTheReportWithoutItsButtons()
    {
        QFETCH(int, delayMs);
        QFETCH(int, earliestMs);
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
        if (delayMs > 0) {
            proxy.emplace(qgetenv("CUPS_SERVER"), std::chrono::milliseconds(delayMs));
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
        QVERIFY2(took >= earliestMs && took < 5000, qPrintable(QString::number(took)));

        QMessageBox* failed = r->findChild<QMessageBox*>(QStringLiteral("PrintFailedMessage"));
        QVERIFY2(!failed, failed ? qPrintable(failed->text()) : "");
        QCOMPARE(r->width(), 840);

        // the print server hands the job to the printer some time after Qt hands it over;
        // the file is complete once the printer's queue is empty
        QString& pdf = m_pdf;
        auto jobDone = [&] {
            const QStringList now = pdfFiles(m_outFolder);
            for (const QString& f : now)
                if (!filesBefore.contains(f))
                    pdf = QDir(m_outFolder).filePath(f);
            return !pdf.isEmpty() && QFileInfo(pdf).size() > 0
                   && run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty();
        };
        QVERIFY2(QTest::qWaitFor(jobDone, 60000),
                 qPrintable("no PDF came out in " + m_outFolder));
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
        const QRect margin = ink.adjusted(-2, -2, 2, 2);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (!margin.contains(x, y) && qGray(page.pixel(x, y)) < 245)
                    QFAIL(qPrintable(QStringLiteral("something printed at %1,%2 beside the report").arg(x).arg(y)));

        // The picture matches the window's, compared at a quarter of its size, where the
        // blur of scaling has gone; a single missing number would stand out.
        const QSize quarter(176, 164);
        const QImage printed = reduced(page.copy(ink), quarter);
        const int difference = largestDifference(printed, reduced(expected, quarter));
        r->rowLabel(Column::Time, 7)->hide();
        const QImage oneNumberLess = r->grab().toImage().copy(0, 0, 704, 657);
        const int otherDifference = largestDifference(printed, reduced(oneNumberLess, quarter));
        qInfo("largest grey difference: %d to the report, %d to it without one number", difference,
              otherDifference);
        QVERIFY2(difference < 64, qPrintable(QString::number(difference)));
        QVERIFY2(otherDifference >= 64, qPrintable(QString::number(otherDifference)));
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

        QMessageBox* failed = r->findChild<QMessageBox*>(QStringLiteral("PrintFailedMessage"));
        QVERIFY(failed);
        QVERIFY(failed->isVisible());
        QCOMPARE(failed->text(), QStringLiteral("The results could not be printed: the printer "
                                                "\"PDF\" does not take any print jobs now."));
        QVERIFY(r->PrintResults->isVisible());
        QCOMPARE(r->width(), 840);
        QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter}).trimmed().isEmpty());
    }
};

QTEST_MAIN(ReportCupsPrintTest)
#include "ReportCupsPrintTest.moc"
