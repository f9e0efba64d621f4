#pragma once

// Text helpers of the Pindrel library, used by the program and the tournament library
// everywhere: number and code-page conversions, character-reference encoders, splitting
// text at separators and a regular-expression search. They keep no state.

#include <QByteArray>
#include <QChar>
#include <QString>

// Code pages understood by ATOW besides the system one.
inline constexpr quint16 kCodePageUtf8 = 65001;
inline constexpr quint16 kCodePageSystem = 0;  // the system code page (Windows-1250)

// The number as decimal text ("%i").
QString ITOW(int value);

// 8-bit text in the given code page (65001 UTF-8, 0 or 1250 the system code page, other
// Windows code page numbers where the platform knows them) to text. Bytes that are not
// valid in the code page become U+FFFD. An unknown code page raises CInvalidArgumentException.
QString ATOW(const QByteArray& text, quint16 codePage);

// Text to UTF-8.
QByteArray WTOA(const QString& text);

// The first character whose code lies from 65 ('A') to 122 ('z'), the six signs between
// 'Z' and 'a' included; QChar(0) when there is none. Rating-list buckets are keyed by it.
QChar FirstLetter(QString text);

// Copy without leading and trailing blanks; only the blank (32) counts, not tabs or line feeds.
QString RemoveLeftAndRightSpaces(const QString& text);

// Every UTF-16 code unit of 128 or more replaced by "&#x%.4x;" (a surrogate pair gives two
// references); the result is pure ASCII.
QString Utf8ToHTML(const QString& text);

// Every UTF-16 code unit of 128 or more replaced by "@_x%.4x;". Despite the name it encodes:
// it turns any text into 7-bit text for query values of the results server.
QString utf_decode_url(QString text);

// Data texts (names, clubs, remarks, anything from a file or a server) made safe to stand
// in HTML text or in a quoted attribute: & < > " ' become entity references. Fixed markup
// must not go through it.
QString HtmlEscape(const QString& text);

// Splits off the head of text up to the first separator:
// - found at p > 0: returns the first p characters, text keeps what follows the separator;
// - found at 0: returns a single blank (" "), text loses its first character;
// - not found: returns an empty text and leaves text unchanged (the caller takes the last
//   field from text itself).
QString NextPart(QString& text, QChar separator);

// NextPart with the line feed as separator.
QString NextLine(QString& text);

// The first capture group of the first match of pattern (8-bit, UTF-8) anywhere in text;
// empty when nothing matches, when the match has no group that took part in it, or when the
// pattern is not a valid expression.
QString RegexpSearch(const QString& text, const QByteArray& pattern);
