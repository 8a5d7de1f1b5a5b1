/*
 * Gives the current time from a replaceable function, or from the system clock while that function
 * is empty.
 */
#include "app/Clock.h"

namespace {
std::function<QDateTime()>& testClock()
{
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

QDateTime currentDateTime() { return testClock() ? testClock()() : QDateTime::currentDateTime(); }

void setClockForTesting(std::function<QDateTime()> c) { testClock() = std::move(c); }
