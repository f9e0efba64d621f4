/*
 * Escapes a string for a double-quoted JavaScript literal inside a script element, one UTF-16 unit
 * at a time; units not listed are copied as they are.
 */
#include "docbuilder/html/JsText.h"

namespace Pindrel::Detail {

QString EscapeJsString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        switch (ch.unicode()) {
        case '\\':
            out.append(QLatin1StringView("\\\\"));
            break;
        case '"':
            out.append(QLatin1StringView("\\\""));
            break;
        case '\n':
            out.append(QLatin1StringView("\\n"));
            break;
        case '\r':
            out.append(QLatin1StringView("\\r"));
            break;
        case '<':
            out.append(ch);
            // "</script" becomes "<\/script": the script still reads a slash, but the page parser
            // sees no end tag. At the last character the slice is empty and nothing is added.
            if (QStringView(text).sliced(i + 1).startsWith(QLatin1StringView("/script"), Qt::CaseInsensitive)) {
                out.append(QLatin1Char('\\'));
            }
            break;
        default:
            out.append(ch);
        }
    }
    return out;
}

} // namespace Pindrel::Detail
