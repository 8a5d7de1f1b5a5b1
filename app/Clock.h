#pragma once

#include <QDateTime>
#include <functional>

// The time of day as the program reads it; tests set a clock of their own.
QDateTime currentDateTime();
void setClockForTesting(std::function<QDateTime()> clock);
