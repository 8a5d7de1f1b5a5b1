/*
 * Rebuilds the text in one pass, carrying the cursor to the matching place, and always answers
 * Acceptable.
 */
#include "practice/PupilNameValidator.h"

QValidator::State PupilNameValidator::validate(QString& text, int& cursor) const
{
    QString kept;
    kept.reserve(text.size());
    int keptCursor = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == cursor)
            keptCursor = int(kept.size());
        const char16_t c = text[i].unicode();
        // The CR of a CR LF pair is dropped, so "a\r\nb" becomes "a b".
        const bool crBeforeLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (c >= 32)
            kept += text[i];
        else if ((c == u'\r' && !crBeforeLf) || c == u'\n' || c == u'\t')
            kept += u' ';
    }
    cursor = keptCursor < 0 ? int(kept.size()) : keptCursor;
    text = kept;
    return Acceptable;
}
