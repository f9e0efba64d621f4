/*
 * Converts between numbers, byte arrays and QString, and encodes and escapes text for pages. The
 * two reference encoders share EncodeNonAscii and differ only in the prefix. NextLine is NextPart
 * with '\n', and both consume the text they are given.
 */
#include "docbuilder/text/TextHelpers.h"

#include "framework/core/CException.h"
#include "framework/text/CodePage.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Replaces each code unit of 128 or more by prefix + four lower-case hex digits + ";".
QString EncodeNonAscii(const QString& text, QLatin1StringView prefix)
{
    static const char kHex[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 128) {
            out.append(ch);
            continue;
        }
        out.append(prefix);
        // The four nibbles are taken from high to low: 0x017a gives "017a". A surrogate pair is
        // two units and therefore two references.
        out.append(QLatin1Char(kHex[(unit >> 12) & 0xF]));
        out.append(QLatin1Char(kHex[(unit >> 8) & 0xF]));
        out.append(QLatin1Char(kHex[(unit >> 4) & 0xF]));
        out.append(QLatin1Char(kHex[unit & 0xF]));
        out.append(QLatin1Char(';'));
    }
    return out;
}

} // namespace

QString ITOW(int value)
{
    return QString::number(value);
}

QString ATOW(const QByteArray& text, quint16 codePage)
{
    // Returning here means an empty array never reaches the code page check, so even an unknown
    // code page does not throw.
    if (text.isEmpty()) {
        return QString();
    }
    switch (codePage) {
    case kCodePageUtf8:
        return CodePage::FromUtf8(text);
    case kCodePageSystem:
    case 1:     // the OEM code page
    case 3:     // the thread's code page
    case 1250:
        return CodePage::FromSystem(text);
    default:
        break;
    }
    // Tries the "windows-N" name, then "cpN", and throws only when Qt knows neither.
    QStringDecoder decoder(QStringLiteral("windows-%1").arg(codePage).toLatin1().constData());
    if (!decoder.isValid()) {
        decoder = QStringDecoder(QStringLiteral("cp%1").arg(codePage).toLatin1().constData());
    }
    if (!decoder.isValid()) {
        throw CInvalidArgumentException(QStringLiteral("unknown code page %1").arg(codePage));
    }
    return decoder.decode(text);
}

QByteArray WTOA(const QString& text)
{
    return CodePage::ToUtf8(text);
}

QChar FirstLetter(QString text)
{
    for (const QChar ch : text) {
        // 65 to 122 covers A-Z, a-z and the six characters between them.
        if (ch.unicode() >= 65 && ch.unicode() <= 122) {
            return ch;
        }
    }
    return QChar(0);
}

QString RemoveLeftAndRightSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the blank is trimmed; tabs and line ends stay.
    while (first < last && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}

QString Utf8ToHTML(const QString& text)
{
    return EncodeNonAscii(text, QLatin1StringView("&#x"));
}

QString utf_decode_url(QString text)
{
    return EncodeNonAscii(text, QLatin1StringView("@_x"));
}

QString HtmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out.append(QLatin1StringView("&amp;"));
            break;
        case '<':
            out.append(QLatin1StringView("&lt;"));
            break;
        case '>':
            out.append(QLatin1StringView("&gt;"));
            break;
        case '"':
            out.append(QLatin1StringView("&quot;"));
            break;
        case '\'':
            out.append(QLatin1StringView("&#39;"));
            break;
        default:
            out.append(ch);
        }
    }
    return out;
}

QString NextPart(QString& text, QChar separator)
{
    const qsizetype pos = text.indexOf(separator);
    if (pos < 0) {
        return QString();
    }
    // An empty field comes back as " " so it differs from the "no separator" result, which is
    // empty and leaves text unchanged.
    if (pos == 0) {
        text.remove(0, 1);
        return QStringLiteral(" ");
    }
    QString head = text.left(pos);
    text.remove(0, pos + 1);
    return head;
}

QString NextLine(QString& text)
{
    return NextPart(text, QLatin1Char('\n'));
}

QString RegexpSearch(const QString& text, const QByteArray& pattern)
{
    // PCRE rather than std::regex: the latter recurses once per matched character and can
    // overflow the stack on long texts read from files.
    const QRegularExpression expression(CodePage::FromUtf8(pattern));
    // An invalid pattern gives empty rather than an error.
    if (!expression.isValid()) {
        return QString();
    }
    const QRegularExpressionMatch match = expression.match(text);
    // Empty when there is no match, when the pattern has no group, or when group 1 did not take
    // part (capturedStart is -1).
    if (!match.hasMatch() || expression.captureCount() < 1 || match.capturedStart(1) < 0) {
        return QString();
    }
    return match.captured(1);
}
