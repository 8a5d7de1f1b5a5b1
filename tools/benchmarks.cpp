// Speed and memory of the program's main moments, measured headless. Every iteration ends with
// the event queue drained, so that each step is painted as the event loop would paint it and
// nothing piles up from one iteration to the next. A cold figure starts with no picture kept
// (as at a fresh start); a warm one finds every picture of the window kept already.
// The first paint on a real display, against a bare Qt window, is tools/speed.sh.

#include "BenchSupport.h"
#include "app/Silence.h"
#include "assets/Art.h"
#include "menu/Main.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

namespace {

// Opens a window and lets the event loop paint it.
template <class W>
void openAndPaint()
{
    openWindow<W>();
    Bench::drainEvents();
}

// Opening a window: from the click that opens it until it is painted.
template <class W, bool Cold>
void BM_Open(benchmark::State& state)
{
    for (auto _ : state) {
        if (Cold) {
            state.PauseTiming();
            forgetArt();
            state.ResumeTiming();
        }
        openAndPaint<W>();
        state.PauseTiming();
        Bench::closeAllWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open<Main, true>)->Name("MenuOpen/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<Main, false>)->Name("MenuOpen/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TenFrameAct, true>)->Name("PracticeOpen/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TenFrameAct, false>)->Name("PracticeOpen/warm")->Unit(benchmark::kMillisecond);

// The report as a test's end opens it, over the practice window.
template <bool Cold>
void BM_ReportOpen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        openAndPaint<TenFrameAct>();
        if (Cold)
            forgetArt();
        state.ResumeTiming();
        openAndPaint<MarkTenFrame>();
        state.PauseTiming();
        Bench::closeAllWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportOpen<true>)->Name("ReportOpen/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportOpen<false>)->Name("ReportOpen/warm")->Unit(benchmark::kMillisecond);

TenFrameAct* startedTest()
{
    TenFrameAct* p = openWindow<TenFrameAct>();
    p->StudentNameTXT->setText(QStringLiteral("Ada"));
    p->ChooseLevel(TenFrameAct::Level::All);
    p->STARTButton_Click();
    Bench::drainEvents();
    return p;
}

// The processor time of this thread, which paints too: unlike the clock on the wall, it does
// not grow when other programs keep the machine busy.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One question as a pupil answers it: a board, the counters built up, Check Answer with its
// banner, and the pause's two ticks that draw the next number; each step painted. A hundred of
// them, with the mean processor time of the first ten and of the last ten beside the figure:
// they must agree.
void BM_AnswerCycle(benchmark::State& state)
{
    TenFrameAct* p = startedTest();
    std::vector<double> ms;
    for (auto _ : state) {
        const double start = threadCpuMs();
        p->TileClick(8);
        for (int i = 0; i < 3; ++i)
            p->EnterCounters(TenFrameAct::Entry::Add10);
        p->EnterCounters(TenFrameAct::Entry::Add1);
        Bench::drainEvents();
        p->GiveQuestionButton_Click();
        Bench::drainEvents();
        p->CorrectTimer_Timer();
        p->CorrectTimer_Timer();
        Bench::drainEvents();
        ms.push_back(threadCpuMs() - start);
        if (p->Qlist->count() == 0) { // keep clear of the test's end
            state.PauseTiming();
            Bench::closeAllWindows();
            p = startedTest();
            state.ResumeTiming();
        }
    }
    Bench::closeAllWindows();
    const auto mean = [](auto from, auto to) {
        return to == from ? 0.0 : std::accumulate(from, to, 0.0) / double(to - from);
    };
    const size_t tenth = std::min<size_t>(10, ms.size());
    state.counters["first10_cpu_ms"] = mean(ms.begin(), ms.begin() + tenth);
    state.counters["last10_cpu_ms"] = mean(ms.end() - tenth, ms.end());
}
BENCHMARK(BM_AnswerCycle)->Name("AnswerCycle")->Iterations(100)->Unit(benchmark::kMillisecond);

qint64 pictureBytes(const QList<QPixmap>& pictures)
{
    qint64 bytes = 0;
    for (const QPixmap& pm : pictures)
        bytes += qint64(pm.width()) * pm.height() * pm.depth() / 8;
    return bytes;
}

// Every picture of the lesson drawn afresh, as when the lesson opens for the first time;
// the fonts are loaded already, as they are once the menu has been shown.
void BM_LessonPicturesDrawnAfresh(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        forgetArt();
        state.ResumeTiming();
        benchmark::DoNotOptimize(prepareLessonArt(1.0));
    }
}
BENCHMARK(BM_LessonPicturesDrawnAfresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The whole start inside the process, headless: the application comes up and the menu is
    // painted with its pictures unpacked for the first time.
    QElapsedTimer cold;
    cold.start();
    unpackPrebuiltArtAhead(); // as the program's main() does
    QApplication app(argc, argv);
    Silence silence;
    openAndPaint<Main>();
    const double coldMs = cold.nsecsElapsed() / 1e6;
    const long after = Bench::residentKiB();
    std::printf("in-process start until the menu is painted (cold, headless): %.1f ms, "
                "resident %ld KiB\n",
                coldMs, after);
    Bench::closeAllWindows();

    // The lesson opened from that menu: none of its pictures drawn yet.
    QElapsedTimer lesson;
    lesson.start();
    const QList<QPixmap> lessonPictures = prepareLessonArt(1.0);
    const double lessonMs = lesson.nsecsElapsed() / 1e6;
    std::printf("lesson pictures drawn for the first time: %.1f ms, %lld KiB of pictures "
                "(resident grew %ld KiB)\n",
                lessonMs, pictureBytes(lessonPictures) / 1024, Bench::residentKiB() - after);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident over the benchmarks: %ld KiB\n"
                "first paint and memory on a real display, beside a bare Qt window: "
                "tools/speed.sh\n",
                Bench::peakResidentKiB());
    return 0;
}
