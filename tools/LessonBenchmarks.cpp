// Speed and memory of the lesson, measured headless: opening it cold, its heaviest tick, and
// what it adds to the program's peak memory.

#include "BenchSupport.h"
#include "app/DecimalText.h"
#include "lesson/ShowNum.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// From the click until the lesson is painted with every picture it will show ready; nothing
// is kept from the iteration before.
void BM_LessonColdOpen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Bench::closeAllWindows();
        forgetArt();
        state.ResumeTiming();
        ShowNum* lesson = openWindow<ShowNum>();
        lesson->ScrollCount->setText(QStringLiteral("680"));
        benchmark::DoNotOptimize(lesson->grab());
        QCoreApplication::processEvents();
    }
    Bench::closeAllWindows();
}
BENCHMARK(BM_LessonColdOpen)->Unit(benchmark::kMillisecond);

// A vote tick, the heaviest the script has: the whole table is scanned, a slide change, the
// sheet and twelve members of Purple's row placed and shown; then the window repaints.
void BM_LessonVoteTick(benchmark::State& state)
{
    ShowNum* lesson = openWindow<ShowNum>();
    lesson->setScrollTimeEnabled(false);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        lesson->ScrollCount->setText(QStringLiteral("3549"));
        lesson->ScrollTime_Timer(); // cue 3550: Purple's eleventh vote
        QCoreApplication::processEvents();
    }
    Bench::closeAllWindows();
}
BENCHMARK(BM_LessonVoteTick)->Unit(benchmark::kMicrosecond);

// The lesson played from its opening through every section, painted at each stop; the peak
// memory of the process while it is open, over what the process held before.
void BM_LessonPeakMemory(benchmark::State& state)
{
    long added = 0;
    for (auto _ : state) {
        Bench::closeAllWindows();
        forgetArt();
        const long before = Bench::residentKiB();
        // Lets the peak start again from here (Linux: "5" resets VmHWM to the resident size).
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        reset.close();
        ShowNum* lesson = openWindow<ShowNum>();
        // The introduction and the ten frame up to the hand-over, then the tallies.
        for (const auto& [from, to] : {std::pair{0, 1200}, std::pair{2090, 3630}}) {
            lesson->ScrollCount->setText(decimalText(from));
            lesson->setScrollTimeEnabled(true);
            while (decimalValue(lesson->ScrollCount->text()) < to) {
                if (!lesson->ScrollTime->isActive()) {
                    benchmark::DoNotOptimize(lesson->grab());
                    lesson->NextButton_Click();
                }
                lesson->ScrollTime_Timer();
                QCoreApplication::processEvents();
            }
            benchmark::DoNotOptimize(lesson->grab());
        }
        added = Bench::peakResidentKiB() - before;
        Bench::closeAllWindows();
    }
    state.counters["added_MiB"] = double(added) / 1024.0;
}
BENCHMARK(BM_LessonPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
