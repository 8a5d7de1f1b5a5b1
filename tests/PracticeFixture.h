#pragma once

#include "TestSupport.h"
#include "FakeSound.h"

#include "app/Clock.h"
#include "app/DecimalText.h"
#include "assets/BoardLayout.h"
#include "assets/Twips.h"
#include "practice/PracticeLayout.h"
#include "practice/TenFrameAct.h"

#include <QtTest>

// What the practice tests share: opening a test, clicking as the pupil does, reading the state.
namespace practice {

using Level = TenFrameAct::Level;

inline void closeAll()
{
    Windows::closeAll();
    setClockForTesting(nullptr);
}

inline QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QStringList decimalRange(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

inline QList<Image*> allCounters(const TenFrameAct* p)
{
    return p->Counter1 + p->Counter2 + p->Counter3;
}

inline QStringList visibleNames(const QList<Image*>& images)
{
    QStringList names;
    for (const Image* img : images)
        if (img->isVisible())
            names << img->objectName();
    return names;
}

// The names of members 0..k-1 of a counter set, as the board should show k counters.
inline QStringList firstCounterNames(int set, int k)
{
    QStringList names;
    for (int i = 0; i < k; ++i)
        names << QStringLiteral("Counter%1_%2").arg(set).arg(i);
    return names;
}

inline int framesFor(int number) { return (number + 9) / 10; }

// Opens the practice window and starts a test under the name at the level.
inline TenFrameAct* startTest(Level level, const QString& name = QStringLiteral("Ann"))
{
    TenFrameAct* p = openWindow<TenFrameAct>();
    p->StudentNameTXT->setText(name);
    click(p->levelButton[int(level)]);
    click(p->STARTButton);
    return p;
}

// Builds the number with the entry buttons, ten at a time where the board lets Add 10 act.
inline bool buildWithButtons(TenFrameAct* p, int number)
{
    while (decimalValue(p->AnsTXT->text()) < number) {
        const QString before = p->AnsTXT->text();
        if (number - decimalValue(before) >= 10)
            click(p->Add10);
        if (p->AnsTXT->text() == before)
            click(p->Add1);
        if (p->AnsTXT->text() == before)
            return false;
    }
    return p->AnsTXT->text() == QString::number(number);
}

// One second passes: every timer that is running at its start ticks once.
inline void tickOneSecond(TenFrameAct* p)
{
    const bool question = p->QuestionTimer->isActive();
    const bool time = p->TimeCounter->isActive();
    const bool pause = p->CorrectTimer->isActive();
    if (question)
        p->QuestionTimer_Timer();
    if (time)
        p->TimeCounter_Timer();
    if (pause)
        p->CorrectTimer_Timer();
}

inline void tickSeconds(TenFrameAct* p, int seconds)
{
    for (int i = 0; i < seconds; ++i)
        tickOneSecond(p);
}

// Rows of the four levels: the level, its test size and the range its numbers come from.
inline void addLevelRows()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("Easy") << Level::Easy << 24 << 10 << 33;
    QTest::newRow("Medium") << Level::Medium << 24 << 34 << 57;
    QTest::newRow("Hard") << Level::Hard << 23 << 58 << 80;
    QTest::newRow("All") << Level::All << 24 << 10 << 80;
}

// Every practice test function starts with no window open and hears the sounds asked for.
class PracticeTestCase : public QObject
{
    Q_OBJECT

protected:
    std::optional<FakeSound> sound;

private Q_SLOTS:
    void init() { sound.emplace(); }
    void cleanup()
    {
        closeAll();
        sound.reset();
    }
};

} // namespace practice
