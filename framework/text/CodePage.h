#pragma once

// 8-bit text. Where the program speaks of "the system code page" it means Windows-1250
// (Central European), one fixed table here, whatever the machine's locale. Conversions
// never throw: a byte or character with no counterpart becomes a replacement.

#include <QByteArray>
#include <QString>

namespace CodePage {

// Bytes in the system code page to text; undefined bytes become U+FFFD.
QString FromSystem(const QByteArray& bytes);
QString FromSystem(const char* bytes, qsizetype length);

// Text to the system code page; characters it lacks become '?'.
QByteArray ToSystem(const QString& text);

// UTF-8 both ways; malformed input becomes U+FFFD.
QString FromUtf8(const QByteArray& bytes);
QByteArray ToUtf8(const QString& text);

} // namespace CodePage
