#pragma once

#include "PracticeFixture.h"

#include "assets/Twips.h"
#include "lesson/AreYouSure.h"
#include "lesson/ShowNum.h"

#include <QtTest>
#include <optional>

// What the lesson tests share: opening the lesson, driving its clock tick by tick, and
// reading what the pupil sees.
namespace lessontest {

inline bool shown(const QWidget* w) { return !w->isHidden(); }

// One tick of the lesson clock, as the timer delivers it: only while it runs.
inline bool tick(ShowNum* lesson)
{
    if (!lesson->ScrollTime->isActive())
        return false;
    lesson->ScrollTime_Timer();
    return true;
}

// Ticks while the clock runs and the window is open; returns how many ticks came.
inline int ticksUntilStop(ShowNum* lesson, int limit = 5000)
{
    QPointer<ShowNum> guard(lesson);
    int n = 0;
    while (n < limit && guard && !guard->isClosed() && tick(lesson))
        ++n;
    return n;
}

inline void ticks(ShowNum* lesson, int n)
{
    for (int i = 0; i < n; ++i)
        tick(lesson);
}

// The lesson opened afresh with its clock set, as an entry from outside does.
inline ShowNum* lessonAt(const QString& clock)
{
    ShowNum* lesson = openWindow<ShowNum>();
    lesson->ScrollCount->setText(clock);
    return lesson;
}

inline QStringList shownSlides(const ShowNum* lesson)
{
    QStringList names;
    for (const Image* s : lesson->Slide)
        if (s && shown(s))
            names << s->objectName();
    return names;
}

// The picture the pupil sees at a point of the window given in twips.
inline QString seenAt(ShowNum* lesson, int left, int top)
{
    const QWidget* w = lesson->childAt(px(left), px(top));
    return w ? w->objectName() : QStringLiteral("backdrop");
}

// On the stage: Left and Top within the window, neither parked nor out of sight.
inline bool onStage(const Image* img)
{
    return shown(img) && img->left() < 11460 && img->top() >= 0;
}

inline QStringList openWindowNames()
{
    QStringList names;
    for (Window* w : Windows::all())
        names << w->Name();
    names.sort();
    return names;
}

// The player's state as the pupil can tell it: the clock, Next, Pause or Resume, the dialog.
inline QString playerState()
{
    ShowNum* lesson = findWindow<ShowNum>();
    if (!lesson)
        return QStringLiteral("closed: ") + openWindowNames().join(QLatin1Char(' '));
    QStringList s;
    s << (lesson->ScrollTime->isActive() ? QStringLiteral("runs") : QStringLiteral("stopped"));
    if (shown(lesson->NextButton))
        s << QStringLiteral("Next");
    if (shown(lesson->PauseButton))
        s << QStringLiteral("Pause");
    if (shown(lesson->ResumeButton))
        s << QStringLiteral("Resume");
    if (findWindow<AreYouSure>())
        s << QStringLiteral("asking");
    return s.join(QLatin1Char(' '));
}

class LessonTestCase : public QObject
{
    Q_OBJECT

protected:
    std::optional<FakeSound> sound;

    int pops() const { return int(sound->calls.count(QStringLiteral("play POP.WAV"))); }

private Q_SLOTS:
    void init() { sound.emplace(); }
    void cleanup()
    {
        Windows::closeAll();
        sound.reset();
    }
};

} // namespace lessontest
