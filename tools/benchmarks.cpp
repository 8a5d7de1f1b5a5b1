// Speed and memory of the program's main moments, measured headless.

#include "app/Main.h"
#include "app/Sound.h"
#include "assets/Art.h"
#include "practice/TenFrameAct.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

class Silence : public SoundSink
{
public:
    void play(const QString&) override {}
    void stop() override {}
};

long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

void closeAll()
{
    const auto windows = Windows::all();
    for (Window* w : windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The menu is "shown" once it has been painted.
void showMenu()
{
    Main* menu = openWindow<Main>();
    benchmark::DoNotOptimize(menu->grab());
}

void BM_MenuStart(benchmark::State& state)
{
    for (auto _ : state) {
        showMenu();
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuStart)->Unit(benchmark::kMillisecond);

// From the click on Ten Frame Practice until the setup screen is painted.
void BM_PracticeOpen(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(openWindow<TenFrameAct>()->grab());
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PracticeOpen)->Unit(benchmark::kMillisecond);

TenFrameAct* startedTest()
{
    TenFrameAct* p = openWindow<TenFrameAct>();
    p->StudentNameTXT->setText(QStringLiteral("Ada"));
    p->ChooseLevel(TenFrameAct::Level::All);
    p->STARTButton_Click();
    return p;
}

// One question as a pupil answers it: a board, the counters built up, Check Answer with its
// banner, and the pause's two ticks that draw the next number; each step painted.
void BM_AnswerCycle(benchmark::State& state)
{
    TenFrameAct* p = startedTest();
    for (auto _ : state) {
        p->TileClick(8);
        for (int i = 0; i < 3; ++i)
            p->EnterCounters(TenFrameAct::Entry::Add10);
        p->EnterCounters(TenFrameAct::Entry::Add1);
        benchmark::DoNotOptimize(p->grab());
        p->GiveQuestionButton_Click();
        benchmark::DoNotOptimize(p->grab());
        p->CorrectTimer_Timer();
        p->CorrectTimer_Timer();
        benchmark::DoNotOptimize(p->grab());
        if (p->Qlist->count() == 0) { // keep clear of the test's end
            state.PauseTiming();
            closeAll();
            p = startedTest();
            state.ResumeTiming();
        }
    }
    closeAll();
}
BENCHMARK(BM_AnswerCycle)->Unit(benchmark::kMillisecond);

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
    // A start as the pupil sees it: the application comes up and the menu is painted,
    // its pictures drawn for the first time.
    const long before = residentKiB();
    QElapsedTimer cold;
    cold.start();
    QApplication app(argc, argv);
    Silence silence;
    setSoundSink(&silence);
    showMenu();
    const double coldMs = cold.nsecsElapsed() / 1e6;
    const long after = residentKiB();
    closeAll();
    std::printf("cold start until the menu is shown: %.1f ms, memory it took: %ld KiB "
                "(resident %ld KiB)\n",
                coldMs, after - before, after);

    // The lesson opened from that menu: none of its pictures drawn yet.
    QElapsedTimer lesson;
    lesson.start();
    const QList<QPixmap> lessonPictures = prepareLessonArt(1.0);
    const double lessonMs = lesson.nsecsElapsed() / 1e6;
    std::printf("lesson pictures drawn for the first time: %.1f ms, %lld KiB of pictures "
                "(resident grew %ld KiB)\n",
                lessonMs, pictureBytes(lessonPictures) / 1024, residentKiB() - after);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setSoundSink(nullptr);
    return 0;
}
