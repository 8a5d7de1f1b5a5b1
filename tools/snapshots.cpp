// Renders every window of the program to a PNG, without a display, so anyone can look at
// each screen. Usage: snapshots <folder>

#include "app/About.h"
#include "app/Main.h"
#include "app/Sound.h"
#include "practice/AreYouSureTenFrame.h"
#include "practice/NoName.h"
#include "practice/SeeMarkTenFrame.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"
#include "report/SaveComplete.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <functional>

namespace {

class Silence : public SoundSink
{
public:
    void play(const QString&) override {}
    void stop() override {}
};

void closeAll()
{
    const auto windows = Windows::all();
    for (Window* w : windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Scene
{
    const char* name;
    std::function<QWidget*()> setUp;
};

const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> all = {
        {"menu", [] { return openWindow<Main>(); }},
        {"about", [] { return openWindow<About>(); }},
        {"no-name", [] { return openWindow<NoName>(); }},
        {"are-you-sure", [] { return openWindow<AreYouSureTenFrame>(); }},
        {"see-results", [] { return openWindow<SeeMarkTenFrame>(); }},
        {"practice-setup", [] { return openWindow<TenFrameAct>(); }},
        {"report-unfilled", [] {
             openWindow<TenFrameAct>();
             return openWindow<MarkTenFrame>();
         }},
        {"save-complete", [] { return openWindow<SaveComplete>(); }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "snapshots: cannot make %s\n", argv[1]);
        return 1;
    }
    Silence silence;
    setSoundSink(&silence);
    int failures = 0;
    for (const Scene& scene : scenes()) {
        QWidget* w = scene.setUp();
        const QString file = out.filePath(QString::fromLatin1(scene.name) + QStringLiteral(".png"));
        if (!w || !w->grab().save(file)) {
            std::fprintf(stderr, "snapshots: %s failed\n", scene.name);
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        closeAll();
    }
    setSoundSink(nullptr);
    return failures ? 1 : 0;
}
