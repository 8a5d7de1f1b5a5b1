// A class's sitting: whole tests of All played one after another through the windows' own
// handlers, the event loop run after every step so that each screen is painted as the pupil
// sees it; the first test ends in its report, saved and printed (to a PDF file). Prints, in
// KiB, the peak resident memory after that first test, the peak once every number of All has
// been asked at least twice, and the number of tests that took. firstpaint runs it under X
// beside the floor. Usage: sitting

#include "BenchSupport.h"
#include "app/ProgramFolder.h"
#include "app/Sound.h"
#include "menu/Main.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"
#include "report/ReportPrinter.h"
#include "report/SaveComplete.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The page as the program's own printer makes it, written to a file: a benchmark starts no
// print server.
class PdfPrinter : public ReportPrinter
{
public:
    explicit PdfPrinter(QString file) : m_file(std::move(file)) {}

    PrintOutcome print(QWidget& window, const QString& documentName) override
    {
        const QByteArray page = ReportPage(window, documentName, QPageSize(QPageSize::A4));
        QFile file(m_file);
        if (page.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
            return {PrintOutcome::Kind::NotPrinted, QStringLiteral("the page could not be written.")};
        return {};
    }

private:
    QString m_file;
};

constexpr int AllFirst = 10, AllLast = 80;
using Asked = std::array<int, AllLast - AllFirst + 1>;

// From the menu's Ten Frame Practice button to the report: every number built right with
// Add 10 and Add 1 on eight frames, checked, and the pause's two ticks.
MarkTenFrame* playTest(Main* menu, Asked& asked)
{
    menu->TenFramePracticeButton_Click();
    Bench::drainEvents();
    QPointer<TenFrameAct> p = findWindow<TenFrameAct>();
    p->StudentNameTXT->setText(QStringLiteral("Ada"));
    p->ChooseLevel(TenFrameAct::Level::All);
    p->STARTButton_Click();
    Bench::drainEvents();
    for (;;) {
        const int n = p->QuestionLBL->text().toInt();
        ++asked[qBound(AllFirst, n, AllLast) - AllFirst];
        p->TileClick(8);
        for (int i = 0; i < n / 10; ++i)
            p->EnterCounters(TenFrameAct::Entry::Add10);
        for (int i = 0; i < n % 10; ++i)
            p->EnterCounters(TenFrameAct::Entry::Add1);
        Bench::drainEvents();
        p->GiveQuestionButton_Click();
        Bench::drainEvents();
        if (!p || p->isClosed())
            break;
        p->CorrectTimer_Timer();
        p->CorrectTimer_Timer();
        Bench::drainEvents();
    }
    return findWindow<MarkTenFrame>();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The sounds and the results folder go into a folder of their own.
    QTemporaryDir folder;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& wav : programDir.entryList({QStringLiteral("*.WAV")}, QDir::Files))
        QFile::copy(programDir.filePath(wav), QDir(folder.path()).filePath(wav));
    setProgramFolder(folder.path());
    PdfPrinter printer(QDir(folder.path()).filePath(QStringLiteral("page.pdf")));
    setReportPrinter(&printer);

    Main* menu = openWindow<Main>();
    Bench::drainEvents();
    Asked asked{};
    MarkTenFrame* report = playTest(menu, asked);
    if (!report) {
        std::fprintf(stderr, "sitting: the test did not end in its report\n");
        return 1;
    }
    report->SaveResults_Click();
    Bench::drainEvents();
    if (SaveComplete* saved = findWindow<SaveComplete>())
        saved->OkButton_Click();
    report->PrintResults_Click();
    Bench::drainEvents();
    report->ExitButton_Click();
    Bench::drainEvents();
    const long afterOne = Bench::peakResidentKiB();

    int tests = 1;
    while (*std::min_element(asked.begin(), asked.end()) < 2 && tests < 50) {
        if (MarkTenFrame* r = playTest(menu, asked))
            r->ExitButton_Click();
        Bench::drainEvents();
        ++tests;
    }
    std::printf("%ld %ld %d\n", afterOne, Bench::peakResidentKiB(), tests);
    setReportPrinter(nullptr);
    // It plays through the program's own player, so it ends as the program does, which runs no
    // destructor: the folder goes first.
    releaseSound();
    folder.remove();
    exitWithoutSoundTeardown(0);
}
