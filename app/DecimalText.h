#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>

// Decimal text: counts are held as text, read as a number and written back without blanks.

// The lenient reader, as a count written by hand would be read: the number at the start of the
// text, whatever follows it.
long long decimalValue(const QString& text);
// The strict reader: only a text written exactly as the program writes a count (ASCII digits,
// no blank, sign or leading zero) stands for a count; beyond the largest int it stays there.
// Callers apply their own bounds.
std::optional<int> strictDecimal(const QString& text);
QString decimalText(long long value);
void addToDecimal(QLabel* label, long long delta);
void addToDecimal(QLineEdit* box, long long delta);
