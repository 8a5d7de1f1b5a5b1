/*
 * Turns termination signals into an orderly end of the program. The handler writes a byte to a
 * pipe, and a socket notifier on the other end wakes the event loop, which stops the sound, closes
 * the windows and quits.
 */
#include "app/ProgramEnd.h"

#include "app/Sound.h"
#include "app/Window.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// A signal can come in the middle of anything: the handler only wakes the window thread.
void noteSignal(int)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

void endAsExitDoes()
{
    StopSound();
    Windows::closeAll();
    QCoreApplication::quit();
}

} // namespace

void quitOnSignals()
{
    // The pipe must exist before any handler is installed. Being non-blocking, it lets the handler
    // return when full and the reading loop end when empty.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        endAsExitDoes();
    });
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action = {};
        if (sigaction(number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }
}
