#include "xmlobjects/XmlUtil.h"

#include "framework/runtime/CObject.h"
#include "framework/ui/IUiServices.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <tinyxml.h>

#include <clocale>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace {

// Deepest element nesting a file may have. Our files nest a handful of levels; the XML
// library parses recursively, so a hostile file nested thousands deep would exhaust the stack.
constexpr int kMaxDepth = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Upper bound of the element nesting of the text, without parsing it: opening tags count one
// up, closing and empty tags one down; declarations, comments and instructions are passed
// over. Good enough to refuse absurd nesting before the parser sees it.
bool NestsTooDeep(const QByteArray& text)
{
    int depth = 0;
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p < end) {
        if (*p != '<' || p + 1 >= end) {
            ++p;
            continue;
        }
        const char next = p[1];
        if (next == '/') {
            --depth;
        } else if (next != '!' && next != '?') {
            const char* close = static_cast<const char*>(memchr(p, '>', static_cast<size_t>(end - p)));
            if (close == nullptr) {
                return false; // unterminated: the parser reports it
            }
            if (close[-1] != '/' && ++depth > kMaxDepth) {
                return true;
            }
            p = close;
        }
        ++p;
    }
    return false;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

namespace XmlUtil {

int ToInt(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    const char* p = text;
    while (IsBlank(*p)) {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Accumulate towards the sign's side so that the 64-bit minimum is representable.
    constexpr long long lo = std::numeric_limits<long long>::min();
    constexpr long long hi = std::numeric_limits<long long>::max();
    long long value = 0;
    bool saturated = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        if (saturated) {
            continue;
        }
        if (negative) {
            if (value < (lo + digit) / 10) {
                value = lo;
                saturated = true;
                continue;
            }
            value = value * 10 - digit;
        } else {
            if (value > (hi - digit) / 10) {
                value = hi;
                saturated = true;
                continue;
            }
            value = value * 10 + digit;
        }
    }
    return static_cast<int>(value);
}

double ToDouble(const char* text)
{
    if (text == nullptr) {
        return 0.0;
    }
    return strtod_l(text, nullptr, CLocale());
}

bool IntAttribute(const TiXmlElement* element, const char* name, int& value)
{
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return false;
    }
    value = ToInt(text);
    return true;
}

bool TextAttribute(const TiXmlElement* element, const char* name, QString& value)
{
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return false;
    }
    value = QString::fromUtf8(text);
    return true;
}

void SetTextAttribute(TiXmlElement* element, const char* name, const QString& value)
{
    element->SetAttribute(name, value.toUtf8().constData());
}

bool LoadDocument(const QString& path, TiXmlDocument& document)
{
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return ParseDocument(file.readAll(), document);
}

bool ParseDocument(const QByteArray& content, TiXmlDocument& document)
{
    // Files are parsed with line ends made LF, CR LF and lone CR alike.
    QByteArray text;
    text.reserve(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content.at(i);
        if (c == '\r') {
            text.append('\n');
            if (i + 1 < content.size() && content.at(i + 1) == '\n') {
                ++i;
            }
        } else {
            text.append(c);
        }
    }
    if (NestsTooDeep(text)) {
        return false;
    }
    document.Parse(text.constData(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

QByteArray PrintDocument(const TiXmlDocument& document)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr) {
        return {};
    }
    document.SaveFile(stream);
    std::fclose(stream);
    QByteArray printed(buffer, static_cast<qsizetype>(size));
    std::free(buffer);
    return printed;
}

bool SaveDocument(const QString& path, const TiXmlDocument& document)
{
    const QByteArray printed = PrintDocument(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(printed) != printed.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray ClassName(const CObject& object) { return QByteArray(object.GetRuntimeClass()->m_className); }

void ReportUnreadable(const QString& path)
{
    IUiServices::Current().MessageBox(QStringLiteral("Unable to open file: ") + path);
}

void ReportWrongFormat(const QString& path)
{
    IUiServices::Current().MessageBox(QStringLiteral("unexpected file format in file: ") + path);
}

} // namespace XmlUtil
