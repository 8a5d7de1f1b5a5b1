#include "app/DecimalText.h"

#include <algorithm>
#include <limits>

long long decimalValue(const QString& text)
{
    // Reads the number at the start of the text, as a count written by hand would be read:
    // leading blanks are skipped, a sign is taken, and reading stops at the first non-digit.
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (text[i].unicode() - '0');
        ++i;
    }
    return negative ? -value : value;
}

std::optional<int> strictDecimal(const QString& text)
{
    if (text.isEmpty() || (text.size() > 1 && text.front() == QLatin1Char('0')))
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(value);
}

QString decimalText(long long value) { return QString::number(value); }

void addToDecimal(QLabel* label, long long delta)
{
    label->setText(decimalText(decimalValue(label->text()) + delta));
}

void addToDecimal(QLineEdit* box, long long delta)
{
    box->setText(decimalText(decimalValue(box->text()) + delta));
}
