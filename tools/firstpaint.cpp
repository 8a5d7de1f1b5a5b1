// Times the first paint of the program against a bare Qt window (the floor), as a user meets
// it: each is started as a process on the X display in $DISPLAY and timed from exec until its
// window's first pixels are on the screen, found by polling the screen's pixels (a window is
// mapped well before it is painted). The two are started in turn, so that a busy moment of the
// machine falls on both. Then the memory of a whole sitting (tools/sitting.cpp) beside the
// floor's peak. Usage: firstpaint [runs]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Both windows are centred on the screen; a patch in the middle is covered by either.
struct Patch
{
    Display* display;
    Window root;
    int x, y, w, h;

    std::vector<char> grab() const
    {
        XImage* image = XGetImage(display, root, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (!image)
            return {};
        std::vector<char> pixels(image->data, image->data + size_t(image->bytes_per_line) * h);
        XDestroyImage(image);
        return pixels;
    }
};

std::string besideMe(const char* argv0, const std::string& name)
{
    std::string dir = argv0;
    const auto slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
    return dir + "/" + name;
}

long peakResidentKiB(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

struct Run
{
    double firstPaintMs = -1;
    long peakKiB = 0;
};

// Starts the program, waits for its first pixels, lets it settle, reads its peak resident
// memory and ends it; then waits until its window has left the screen.
Run timeOne(const Patch& patch, const std::vector<char>& empty, const std::string& exe)
{
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // the programs' warnings (no sound server, no runtime folder) are no part of the figures
        if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            std::_Exit(127);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    while (Clock::now() - start < 20s) {
        if (patch.grab() != empty) {
            run.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(500us);
    }
    // Whatever the program does once it is idle counts towards its peak.
    std::this_thread::sleep_for(300ms);
    run.peakKiB = peakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const auto gone = Clock::now();
    while (patch.grab() != empty && Clock::now() - gone < 5s)
        std::this_thread::sleep_for(1ms);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpaint: no X display (set DISPLAY)\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const int sw = DisplayWidth(display, screen), sh = DisplayHeight(display, screen);
    const Patch patch{display, RootWindow(display, screen), sw / 2 - 16, sh / 2 - 16, 32, 32};
    const std::vector<char> empty = patch.grab();

    struct Contender
    {
        const char* what;
        std::string exe;
        std::vector<double> paints;
        std::vector<double> peaks;
    };
    Contender floor{"floor (bare Qt window, one 763x580 pixmap)", besideMe(argv[0], "floor"), {}, {}};
    Contender program{"program (menu)", besideMe(argv[0], "tenframe-edition"), {}, {}};

    // One start of each first, uncounted, so that both find the libraries in the page cache.
    timeOne(patch, empty, floor.exe);
    timeOne(patch, empty, program.exe);
    for (int i = 0; i < runs; ++i) {
        for (Contender* c : {&floor, &program}) {
            const Run r = timeOne(patch, empty, c->exe);
            if (r.firstPaintMs < 0) {
                std::fprintf(stderr, "firstpaint: %s showed nothing\n", c->exe.c_str());
                return 1;
            }
            c->paints.push_back(r.firstPaintMs);
            c->peaks.push_back(r.peakKiB / 1024.0);
        }
    }
    std::printf("First paint, from exec to the window's first pixels on the screen, and peak\n"
                "resident memory once painted; %d starts of each, taken in turn; medians:\n",
                runs);
    for (const Contender* c : {&floor, &program})
        std::printf("  %-46s %7.1f ms  %6.1f MiB\n", c->what, median(c->paints), median(c->peaks));
    std::printf("  %-46s %7.2fx   %6.2fx\n", "program / floor",
                median(program.paints) / median(floor.paints),
                median(program.peaks) / median(floor.peaks));

    // The sitting opens windows of its own: the screen is left to it.
    XCloseDisplay(display);
    const std::string sitting = besideMe(argv[0], "sitting") + " 2>/dev/null";
    FILE* pipe = popen(sitting.c_str(), "r");
    long afterOne = 0, afterAll = 0;
    int tests = 0;
    const bool read = pipe && std::fscanf(pipe, "%ld %ld %d", &afterOne, &afterAll, &tests) == 3;
    if (pipe)
        pclose(pipe);
    if (!read) {
        std::fprintf(stderr, "firstpaint: the sitting gave no figures\n");
        return 1;
    }
    const double floorPeak = median(floor.peaks);
    std::printf("Peak resident memory of a sitting, beside the floor's %.1f MiB:\n", floorPeak);
    std::printf("  %-46s %7.1f MiB  %5.2fx\n", "one test of All, its report, Save and Print",
                afterOne / 1024.0, afterOne / 1024.0 / floorPeak);
    const std::string all = std::to_string(tests) + " tests, every number of All asked twice";
    std::printf("  %-46s %7.1f MiB  %5.2fx\n", all.c_str(), afterAll / 1024.0,
                afterAll / 1024.0 / floorPeak);
    return 0;
}
