/*
 * Percent-encodes text for addresses: whole query values go through Qt's encoder, and whole
 * addresses are escaped byte by byte with a small escape writer.
 */
#include "framework/net/Url.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

void AppendEscaped(QByteArray& out, unsigned char byte)
{
    out += '%';
    // High nibble first, so a space (0x20) gives "%20".
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

} // namespace

namespace Url {

QString EncodeQueryValue(const QString& value)
{
    return QString::fromLatin1(QByteArray(value.toUtf8().toPercentEncoding()));
}

QByteArray ToTransferUrl(const QString& url, QString* error)
{
    const QByteArray utf8 = url.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (error) {
                *error = QStringLiteral("The address contains a control character");
            }
            return {};
        }
        // é is UTF-8 C3 A9 and becomes "%C3%A9"; "%" itself stays, so existing escapes survive.
        if (byte == ' ' || byte >= 0x80) {
            AppendEscaped(out, byte);
        } else {
            out += c;
        }
    }
    if (error) {
        error->clear();
    }
    return out;
}

} // namespace Url
