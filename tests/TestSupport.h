#pragma once

#include "app/Window.h"

#include <QCoreApplication>

// Ends every open window and lets them go at once, so each test starts with none open.
inline void closeAllWindows()
{
    // Deleting a window's hundreds of controls with their events still queued is slow.
    QCoreApplication::sendPostedEvents();
    const auto windows = Windows::all();
    for (Window* w : windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
