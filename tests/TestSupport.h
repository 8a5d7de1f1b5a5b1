#pragma once

#include "app/Window.h"

#include <QtTest>

// A click as the pupil makes it; a hidden control cannot be clicked, so that is a test failure.
inline bool click(QWidget* w)
{
    if (!w->isVisible())
        return false;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    return true;
}

// The name is read before the click, which may close the window that holds the control.
#define CLICK(w)                                                                                   \
    do {                                                                                           \
        QWidget* const clicked_ = (w);                                                             \
        const QString name_ = clicked_->objectName();                                              \
        QVERIFY2(click(clicked_), qPrintable(name_ + " is not shown"));                            \
    } while (false)
