#pragma once

#include "app/Window.h"

#include <QtTest>

#include <optional>
#include <vector>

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

// The variables that name the system's locales, cleared for the length of a test, so that it
// sees the settings it gives and none of the machine's, and put back after it.
class LocaleEnvironment
{
public:
    LocaleEnvironment()
    {
        for (const char* name : kNames) {
            m_saved.push_back(qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt);
            qunsetenv(name);
        }
    }
    ~LocaleEnvironment()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            m_saved[i] ? qputenv(kNames[i], *m_saved[i]) : qunsetenv(kNames[i]);
    }
    // Settings as a shell gives them: "LANG=ru_RU.UTF-8 LANGUAGE=en".
    static void set(const QString& settings)
    {
        for (const QString& setting : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            qputenv(qPrintable(setting.section(QLatin1Char('='), 0, 0)),
                    setting.section(QLatin1Char('='), 1).toUtf8());
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES",
                                             "LC_TIME", "LC_PAPER", "LANG", "LANGUAGE"};
    std::vector<std::optional<QByteArray>> m_saved;
};
