#include "report/CodePage.h"

#include "report/CodePageTables.h"

#include <optional>
#include <span>

namespace {

const CodePages::UpperHalf& upperHalf(int codePage)
{
    for (const CodePages::UpperHalf& half : CodePages::UpperHalves)
        if (half.page == codePage)
            return half;
    Q_ASSERT_X(false, "toCodePage", "a code page without a table");
    return upperHalf(CodePages::FallbackPage);
}

std::optional<char> byteFor(char32_t c, const CodePages::UpperHalf& half)
{
    if (c < 0x80)
        return char(c);
    for (std::size_t i = 0; i < half.characters.size(); ++i)
        if (half.characters[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

// The letter the page lacks as the letter without the marks that the page holds apart, followed
// by those marks; nothing where that is not written wholly in the page either.
QByteArray inParts(char32_t c, const CodePages::UpperHalf& half)
{
    QString letter;
    QByteArray marks;
    const QString whole = QStringView(QChar::fromUcs4(c)).toString();
    for (char32_t part : whole.normalized(QString::NormalizationForm_D).toUcs4()) {
        const std::optional<char> mark =
            QChar::combiningClass(part) != 0 ? byteFor(part, half) : std::nullopt;
        if (mark)
            marks += *mark;
        else
            letter += QChar::fromUcs4(part);
    }
    if (marks.isEmpty())
        return {};
    QByteArray bytes;
    for (char32_t rest : letter.normalized(QString::NormalizationForm_C).toUcs4()) {
        const std::optional<char> b = byteFor(rest, half);
        if (!b)
            return {};
        bytes += *b;
    }
    return bytes + marks;
}

int ansiCodePage(QLocale::Language language, QLocale::Script script)
{
    for (const auto& s : CodePages::ScriptPages)
        if (s.script == script)
            return s.page;
    for (const auto& l : CodePages::LanguagePages)
        if (l.language == language)
            return l.page;
    return CodePages::FallbackPage;
}

// The script of a system's locale: the one its name's modifier gives, which QLocale does not
// read ("sr_RS.UTF-8@latin" would be Cyrillic to it), else the language's own.
QLocale::Script scriptOf(const QString& localeName, const QLocale& locale)
{
    const QString modifier = localeName.section(QLatin1Char('@'), 1);
    for (const auto& m : CodePages::ModifierScripts)
        if (modifier == QLatin1String(m.modifier))
            return m.script;
    return locale.script();
}

using CodePoints = std::span<const uint>;

// The character as the page holds it: as itself, as the one character it is another way of
// writing (the Ångström sign is Å, Greek with oxia is Greek with tonos), or as the letter and the
// marks the page holds apart; nothing where the page holds it in none of these ways.
QByteArray inPage(char32_t c, const CodePages::UpperHalf& half)
{
    if (const std::optional<char> b = byteFor(c, half))
        return QByteArray(1, *b);
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QList<uint> same = QChar::decomposition(c).toUcs4();
        if (same.size() == 1)
            return inPage(same.front(), half);
    }
    return inParts(c, half);
}

// The characters as the page holds them; nothing where it lacks one of them.
QByteArray inPage(const QList<uint>& characters, const CodePages::UpperHalf& half)
{
    QByteArray bytes;
    for (char32_t c : characters) {
        const QByteArray b = inPage(c, half);
        if (b.isEmpty())
            return {};
        bytes += b;
    }
    return bytes;
}

// The character as the page holds it, or "?".
QByteArray written(char32_t c, const CodePages::UpperHalf& half)
{
    const QByteArray bytes = inPage(c, half);
    return bytes.isEmpty() ? QByteArrayLiteral("?") : bytes;
}

// Unicode's stream-safe form lets no more combining marks than this follow a letter. Composing
// puts a run of marks in order in time that grows with the square of the run, and glitch text
// pasted as a prank brings thousands of them.
constexpr qsizetype kComposedMarks = 30;

QString textOf(CodePoints points)
{
    QString text;
    for (char32_t c : points)
        text += QStringView(QChar::fromUcs4(c));
    return text;
}

// The letter composed with its marks, as far as they compose.
QList<uint> composed(CodePoints letter)
{
    return textOf(letter).normalized(QString::NormalizationForm_C).toUcs4();
}

// A letter followed by its accents, as some clipboards and input methods hold a name, is the
// same letter: composed, as the page may hold it whole. Where the page lacks the whole, the
// longest start of it that the page holds keeps the letter ("ü" of a pinyin "ǘ", "é" of an "é"
// with a dot below), and the accents left over are written as marks. A start keeps the first
// accent at least: without any it would be another letter ("r" of a Czech "ř"), and the letter
// is written as composing makes it, as it is when typed whole.
QByteArray letterInPage(CodePoints letter, const CodePages::UpperHalf& half)
{
    if (letter.size() == 1)
        return written(letter.front(), half);
    // the letter and each accent after it taken apart, in the order typed
    QList<uint> parts;
    for (std::size_t i = 0; i < letter.size(); ++i)
        parts += textOf(letter.subspan(i, 1)).normalized(QString::NormalizationForm_D).toUcs4();
    qsizetype firstAccent = 1;
    while (firstAccent < parts.size() && QChar::combiningClass(parts[firstAccent]) == 0)
        ++firstAccent;
    for (qsizetype kept = parts.size(); kept > firstAccent; --kept) {
        QByteArray bytes = inPage(composed(CodePoints(parts).first(kept)), half);
        if (bytes.isEmpty())
            continue;
        for (char32_t mark : CodePoints(parts).subspan(kept))
            bytes += written(mark, half);
        return bytes;
    }
    // What composing makes of it, character by character, which may still be a letter of the
    // page ("ą" of an "à" with an ogonek).
    QByteArray bytes;
    for (char32_t c : composed(letter))
        bytes += written(c, half);
    return bytes;
}

// Calls f(letter, marks) for each letter of the text, by code point: letter holds it with the
// first kComposedMarks combining marks that follow it, which are to be composed with it, and
// marks the marks beyond those, which stay marks.
template <typename F>
void forEachLetter(const QString& text, F f)
{
    // by code point, so a character beyond the first 65536 is one character, not two
    const QList<uint> points = text.toUcs4();
    for (qsizetype start = 0; start < points.size();) {
        qsizetype end = start + 1;
        while (end < points.size() && QChar::combiningClass(points[end]) != 0)
            ++end;
        const qsizetype composedEnd = std::min(end, start + 1 + kComposedMarks);
        f(CodePoints(points).subspan(start, composedEnd - start),
          CodePoints(points).subspan(composedEnd, end - composedEnd));
        start = end;
    }
}

} // namespace

int AnsiCodePage(const QLocale& locale) { return ansiCodePage(locale.language(), locale.script()); }

QString ComposedText(const QString& text)
{
    QString composedText;
    composedText.reserve(text.size());
    forEachLetter(text, [&](CodePoints letter, CodePoints marks) {
        composedText += textOf(composed(letter)) + textOf(marks);
    });
    return composedText;
}

QByteArray toCodePage(const QString& text, int codePage)
{
    const CodePages::UpperHalf& half = upperHalf(codePage);
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachLetter(text, [&](CodePoints letter, CodePoints marks) {
        bytes += letterInPage(letter, half);
        for (char32_t mark : marks)
            bytes += written(mark, half);
    });
    return bytes;
}

int SystemCodePage()
{
    // The character set's locale, which may differ from the messages' language (QLocale()): a
    // Russian system with its messages in English still writes Russian names.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            const QLocale locale(name);
            return ansiCodePage(locale.language(), scriptOf(name, locale));
        }
    }
    return AnsiCodePage(QLocale::c());
}
