#pragma once

// What every benchmark of the program needs: an empty event queue, no window left open, and
// the process's memory as the system counts it. (The quiet sound sink is app/Silence.h.)

#include "app/Window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

namespace Bench {

// Delivers everything posted so far, paints included, as the event loop would before it
// waits for the pupil.
inline void drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window and lets them go at once, after what the last step left to do.
inline void closeAllWindows()
{
    drainEvents();
    Windows::closeAll();
}

// A line of /proc/self/status in KiB: "VmRSS" now, "VmHWM" the peak so far.
inline long statusKiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

inline long residentKiB() { return statusKiB("VmRSS"); }
inline long peakResidentKiB() { return statusKiB("VmHWM"); }

} // namespace Bench
