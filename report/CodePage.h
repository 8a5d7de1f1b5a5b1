#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// The single-byte Windows code page that a system in this locale has as its ANSI code page:
// 1250 to 1258 or 874, and 1252 where the locale's own has two bytes a character or none.
int AnsiCodePage(const QLocale& locale);

// One byte per character in codePage (one of AnsiCodePage's); a character the page lacks becomes
// "?". A letter written apart from its accents is composed first (with at most the first 30 of
// them); where the page lacks the letter with all its accents, it is written with as many of the
// first as the page holds it with, and the accents left over as marks ("?" where the page has no
// such mark). A letter that the page holds only as a letter and combining marks, as
// Windows-1258 holds Vietnamese tones and Windows-1255 Hebrew points, is written so; a character
// that is another way of writing one of the page (the Ångström sign for Å) is written as that
// one.
QByteArray toCodePage(const QString& text, int codePage);

// The text with each letter composed with the accents that follow it, as toCodePage composes
// them: a name typed with its letters whole and one pasted with its accents apart are one text.
QString ComposedText(const QString& text);

// The ANSI code page of the system: that of the locale of its character set (LC_ALL, else
// LC_CTYPE, else LANG), in the script its modifier names ("@latin", "@cyrillic") where it names
// one, whatever language the messages and the date are in.
int SystemCodePage();
