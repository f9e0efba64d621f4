/*
 * A printf-style formatter over UTF-16 format strings with typed arguments. FormatArgs scans for
 * '%', ParseSpec reads flags, width, precision and length modifiers, and AppendConversion picks
 * the rendering by conversion class. Integers are rendered here with printf's padding, sign and
 * prefix rules. Floating conversions go to snprintf under a C locale set for the calling thread
 * only. Text in UTF-16, Latin-1 or UTF-8 is copied and cut to the precision only under %s.
 * Placeholders that are malformed or lack arguments are copied to the output as they stand.
 */
#include "framework/text/Format.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

#include <locale.h>

namespace Text::Detail {

namespace {

using EKind = SFormatArg::EKind;

// Keeps a huge width or precision from making one placeholder grow the output without bound.
constexpr int kMaxField = 4096;    // cap of widths and precisions

// One parsed placeholder.
struct SSpec
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alt = false;
    bool zero = false;
    // Width or precision comes from the next argument, which FormatArgs reads before the value.
    bool starWidth = false;
    bool starPrecision = false;
    int width = 0;
    int precision = -1;            // -1: none given
    // The character that ended the placeholder. It stays 0 if the format ends first.
    char16_t conversion = 0;
};

// Percent is the literal "%%". Unknown conversions are copied through unchanged.
enum class EClass { Percent, Signed, Unsigned, Floating, Character, Text, Unknown };

EClass ClassOf(char16_t c)
{
    switch (c) {
    case u'%': return EClass::Percent;
    case u'd': case u'i': return EClass::Signed;
    case u'u': case u'x': case u'X': case u'o': return EClass::Unsigned;
    case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': case u'a': case u'A': return EClass::Floating;
    case u'c': case u'C': return EClass::Character;
    case u's': case u'S': return EClass::Text;
    default: return EClass::Unknown;
    }
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the placeholder that starts after a '%' at 'pos'. Returns the index of its conversion
// character, or -1 when the format ends first.
qsizetype ParseSpec(QStringView format, qsizetype pos, SSpec& spec)
{
    const qsizetype n = format.size();
    // Past the end reads as 0, which matches no flag, digit or modifier, so each loop below stops
    // there.
    auto at = [&](qsizetype i) { return i < n ? format[i].unicode() : char16_t(0); };
    for (;; ++pos) {
        const char16_t c = at(pos);
        if (c == u'-') {
            spec.left = true;
        } else if (c == u'+') {
            spec.plus = true;
        } else if (c == u' ') {
            spec.space = true;
        } else if (c == u'#') {
            spec.alt = true;
        } else if (c == u'0') {
            spec.zero = true;
        } else if (c != u'\'') {       // grouping: nothing to group in the C locale
            break;
        }
    }
    if (at(pos) == u'*') {
        spec.starWidth = true;
        ++pos;
    } else {
        for (; IsDigit(at(pos)); ++pos) {
            // Clamps after every digit, so "%99999d" gets width 4096 and the product never
            // overflows int.
            spec.width = qMin(spec.width * 10 + (at(pos) - u'0'), kMaxField);
        }
    }
    if (at(pos) == u'.') {
        ++pos;
        // A '.' with no digits means precision 0, as in printf, not "none".
        spec.precision = 0;
        if (at(pos) == u'*') {
            spec.starPrecision = true;
            ++pos;
        } else {
            for (; IsDigit(at(pos)); ++pos) {
                spec.precision = qMin(spec.precision * 10 + (at(pos) - u'0'), kMaxField);
            }
        }
    }
    for (;;) {
        const char16_t c = at(pos);
        // Length modifiers are skipped: the argument's own kind, not the modifier, decides how it
        // is read.
        if (c == u'h' || c == u'l' || c == u'L' || c == u'q' || c == u'j' || c == u'z' || c == u'Z' || c == u't' ||
            c == u'w') {
            ++pos;
        } else if (c == u'I') {
            ++pos;
            // I64 and I32 are skipped as a unit. After a lone I, what follows is read as the
            // conversion: "%I64d" converts with d.
            if ((at(pos) == u'6' && at(pos + 1) == u'4') || (at(pos) == u'3' && at(pos + 1) == u'2')) {
                pos += 2;
            }
        } else {
            break;
        }
    }
    // The format ends inside the placeholder, as in "50%" or "%-5". FormatArgs then copies it
    // literally.
    if (pos >= n) {
        return -1;
    }
    spec.conversion = format[pos].unicode();
    return pos;
}

// The integer printf would see for an integer conversion.
struct SInteger
{
    bool negative = false;
    quint64 magnitude = 0;
    // Whether the argument is 64 bits wide. This sets the width of the two's complement for a
    // negative value under an unsigned conversion.
    bool wide = false;
};

SInteger FromSigned(qint64 value, bool wide)
{
    SInteger r;
    r.negative = value < 0;
    // Negating in unsigned arithmetic covers the minimum: qint64 min gives magnitude 2^63 without
    // overflow.
    r.magnitude = r.negative ? quint64(0) - quint64(value) : quint64(value);
    r.wide = wide;
    return r;
}

SInteger Truncate(double value)
{
    // NaN truncates to 0.
    if (std::isnan(value)) {
        return {};
    }
    qint64 v = 0;
    // Out-of-range values saturate instead of going through an undefined cast. This constant
    // rounds to 2^63 as a double, so >= catches every value too large for qint64.
    if (value >= 9223372036854775807.0) {
        v = std::numeric_limits<qint64>::max();
    } else if (value <= -9223372036854775808.0) {
        v = std::numeric_limits<qint64>::min();
    } else {
        v = static_cast<qint64>(value);
    }
    // Wide only when the value does not fit an int. So -1.0 under %x gives ffffffff, not sixteen
    // f's.
    return FromSigned(v, v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max());
}

// Non-text arguments as integers; false for text.
bool ToInteger(const SFormatArg& arg, SInteger& out)
{
    switch (arg.kind) {
    case EKind::Signed:
    case EKind::Character:
        // A Character argument is read through its signed field here, so %d of a character prints
        // its numeric value.
        out = FromSigned(arg.s, arg.wide);
        return true;
    case EKind::Unsigned:
        out = SInteger{false, arg.u, arg.wide};
        return true;
    case EKind::Floating:
        out = Truncate(arg.d);
        return true;
    default:
        return false;
    }
}

bool ToDouble(const SFormatArg& arg, double& out)
{
    switch (arg.kind) {
    case EKind::Signed:
    case EKind::Character:
        out = static_cast<double>(arg.s);
        return true;
    case EKind::Unsigned:
        out = static_cast<double>(arg.u);
        return true;
    case EKind::Floating:
        out = arg.d;
        return true;
    default:
        return false;
    }
}

// A '*' argument: numbers give their (truncated) value, text gives nothing (-1 precision / 0 width).
bool StarValue(const SFormatArg& arg, qint64& out)
{
    SInteger v;
    if (!ToInteger(arg, v)) {
        return false;
    }
    // Caps the magnitude before the sign goes back on, so a star of -100000 becomes -4096.
    const quint64 capped = qMin<quint64>(v.magnitude, kMaxField);
    out = v.negative ? -qint64(capped) : qint64(capped);
    return true;
}

void AppendFill(QString& out, qsizetype count, QChar c)
{
    if (count > 0) {
        // Resizing with a fill character appends count copies of it.
        out.resize(out.size() + count, c);
    }
}

// Appends text padded with spaces to the width ('0' pads text with spaces too, as glibc does).
template<class View>
void AppendField(QString& out, View text, const SSpec& spec)
{
    // A negative pad (text wider than the field) appends nothing: the width never cuts text.
    const qsizetype pad = spec.width - text.size();
    if (!spec.left) {
        AppendFill(out, pad, u' ');
    }
    out.append(text);
    if (spec.left) {
        AppendFill(out, pad, u' ');
    }
}

// Text for %s: cut to the precision, then padded.
void AppendText(QString& out, QStringView text, const SSpec& spec, bool cut)
{
    if (cut && spec.precision >= 0 && text.size() > spec.precision) {
        qsizetype keep = spec.precision;
        // Keeps a surrogate pair whole: with precision 3 and a pair at units 2-3, only 2 units are
        // kept.
        if (keep > 0 && text[keep - 1].isHighSurrogate() && text[keep].isLowSurrogate()) {
            --keep;
        }
        text = text.first(keep);
    }
    AppendField(out, text, spec);
}

void AppendText(QString& out, QLatin1StringView text, const SSpec& spec, bool cut)
{
    if (cut && spec.precision >= 0 && text.size() > spec.precision) {
        // Latin-1 has one unit per character, so there is no pair to protect.
        text = text.first(spec.precision);
    }
    AppendField(out, text, spec);
}

bool IsAscii(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

void AppendUtf8(QString& out, const char* data, qsizetype size, const SSpec& spec, bool cut)
{
    // Pure ASCII takes the Latin-1 path and skips decoding.
    if (IsAscii(data, size)) {
        AppendText(out, QLatin1StringView(data, size), spec, cut);
        return;
    }
    // UTF-8 never needs more UTF-16 units than it has bytes.
    QVarLengthArray<QChar, 256> buffer(size);
    // Stateless decoding starts fresh on each call. Malformed bytes become replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(buffer.data(), QByteArrayView(data, size));
    // The precision counts UTF-16 units of the decoded text, not bytes.
    AppendText(out, QStringView(buffer.data(), end - buffer.data()), spec, cut);
}

void AppendCodePoint(QString& out, char32_t code, const SSpec& spec)
{
    // Starts as U+FFFD so code points above 0x10FFFF print as the replacement character.
    char16_t units[2] = {0xFFFD, 0};
    qsizetype count = 1;
    if (code <= 0xFFFF) {
        units[0] = static_cast<char16_t>(code);
    } else if (code <= 0x10FFFF) {
        units[0] = QChar::highSurrogate(code);
        units[1] = QChar::lowSurrogate(code);
        count = 2;
    }
    AppendField(out, QStringView(units, count), spec);
}

// Text arguments under any conversion: the text itself, cut to the precision only under %s.
void AppendTextArg(QString& out, const SFormatArg& arg, const SSpec& spec, bool cut)
{
    const char* bytes = static_cast<const char*>(arg.text.data);
    switch (arg.kind) {
    case EKind::Utf16:
        AppendText(out, QStringView(static_cast<const QChar*>(arg.text.data), arg.text.size), spec, cut);
        break;
    case EKind::Latin1:
        AppendText(out, QLatin1StringView(bytes, arg.text.size), spec, cut);
        break;
    // Any text kind other than UTF-16 and Latin-1 is read as UTF-8.
    default:
        AppendUtf8(out, bytes, arg.text.size, spec, cut);
        break;
    }
}

void AppendInteger(QString& out, const SInteger& value, const SSpec& spec, EClass cls)
{
    quint64 magnitude = value.magnitude;
    bool negative = value.negative;
    // For example, a narrow -1 becomes 0xFFFFFFFF, which %u prints as 4294967295.
    if (cls == EClass::Unsigned && negative) {
        // printf sees the bits of the argument: two's complement at the argument's width.
        magnitude = quint64(0) - magnitude;
        if (!value.wide) {
            magnitude &= 0xFFFFFFFFu;
        }
        negative = false;
    }
    const char16_t conv = spec.conversion;
    const unsigned base = (conv == u'x' || conv == u'X') ? 16 : (conv == u'o' ? 8 : 10);
    const char* digitSet = conv == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";

    char digits[24];                // reversed
    int count = 0;
    // printf prints no digits for zero at precision 0: "%.0d" of 0 is empty.
    if (!(magnitude == 0 && spec.precision == 0)) {
        quint64 rest = magnitude;
        do {
            digits[count++] = digitSet[rest % base];
            rest /= base;
        } while (rest != 0);
    }
    // Precision is the minimum digit count: "%.5d" of 42 gets 3 zeros, giving 00042.
    qsizetype zeros = spec.precision > count ? spec.precision - count : 0;
    // '#' with %o forces one leading 0 unless there is one already. %#o of 8 gives 010, of 0 gives
    // 0, and at precision 0 a zero still gives 0.
    if (spec.alt && conv == u'o' && zeros == 0 && (count == 0 || digits[count - 1] != '0')) {
        zeros = 1;
    }
    char prefix[2];
    int prefixSize = 0;
    // Only %d and %i take a sign. Unsigned conversions never show '+' or a space.
    if (cls == EClass::Signed) {
        if (negative) {
            prefix[prefixSize++] = '-';
        } else if (spec.plus) {
            prefix[prefixSize++] = '+';
        } else if (spec.space) {
            prefix[prefixSize++] = ' ';
        }
    } else if (spec.alt && base == 16 && magnitude != 0) {
        prefix[prefixSize++] = '0';
        prefix[prefixSize++] = static_cast<char>(conv);
    }
    qsizetype length = prefixSize + zeros + count;
    // The '0' flag grows the zeros after the prefix to fill the width: %#08x of 255 gives
    // 0x0000ff. As in printf, '-' or a precision turns it off.
    if (spec.zero && !spec.left && spec.precision < 0 && spec.width > length) {
        zeros += spec.width - length;
        length = spec.width;
    }
    if (!spec.left) {
        // Right alignment: spaces go before the prefix. Nothing is added if the text is already
        // wider.
        AppendFill(out, spec.width - length, u' ');
    }
    out.append(QLatin1StringView(prefix, prefixSize));
    AppendFill(out, zeros, u'0');
    // The digits were made least significant first, so they are reversed here.
    char ordered[24];
    for (int i = 0; i < count; ++i) {
        ordered[i] = digits[count - 1 - i];
    }
    out.append(QLatin1StringView(ordered, count));
    if (spec.left) {
        AppendFill(out, spec.width - length, u' ');
    }
}

locale_t CLocale()
{
    // Created once and kept for the process. It is a C locale independent of the global one.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Floating conversions are glibc's own, run in the C locale of this thread only.
void AppendFloating(QString& out, double value, const SSpec& spec)
{
    char format[16];
    int n = 0;
    format[n++] = '%';
    if (spec.left) {
        format[n++] = '-';
    }
    if (spec.plus) {
        format[n++] = '+';
    }
    if (spec.space) {
        format[n++] = ' ';
    }
    if (spec.alt) {
        format[n++] = '#';
    }
    if (spec.zero) {
        format[n++] = '0';
    }
    // Width and precision go in as '*' arguments so the parsed values reach snprintf. A precision
    // of -1 is negative, which printf treats as none.
    format[n++] = '*';
    format[n++] = '.';
    format[n++] = '*';
    format[n++] = static_cast<char>(spec.conversion);
    format[n] = '\0';

    // uselocale changes only this thread, so the decimal point is '.' without touching other
    // threads. The old locale is restored right after.
    const locale_t previous = uselocale(CLocale());
    QVarLengthArray<char, 512> buffer(512);
    int size = std::snprintf(buffer.data(), buffer.size(), format, spec.width, spec.precision, value);
    // snprintf returns the full length it needed. A longer result, such as width 4096, gets one
    // retry with an exact buffer.
    if (size >= buffer.size()) {
        buffer.resize(size + 1);
        size = std::snprintf(buffer.data(), buffer.size(), format, spec.width, spec.precision, value);
    }
    uselocale(previous);
    // A negative return (an error) appends nothing.
    if (size > 0) {
        out.append(QLatin1StringView(buffer.data(), size));
    }
}

// A number under %s: its decimal text.
void AppendNumberAsText(QString& out, const SFormatArg& arg, const SSpec& spec)
{
    // 64 characters fit any shortest-form double or 64-bit integer.
    char buffer[64];
    std::to_chars_result r{};
    if (arg.kind == EKind::Signed) {
        r = std::to_chars(buffer, buffer + sizeof buffer, arg.s);
    } else if (arg.kind == EKind::Unsigned) {
        r = std::to_chars(buffer, buffer + sizeof buffer, arg.u);
    } else if (arg.single) {
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(arg.d));
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, arg.d);
    }
    // Under %s the precision cuts the number's text like any other text.
    AppendText(out, QLatin1StringView(buffer, r.ptr - buffer), spec, true);
}

void AppendConversion(QString& out, const SFormatArg& arg, const SSpec& spec, EClass cls)
{
    // Text arguments print as text under every conversion, so "%d" with a string prints the
    // string, uncut.
    const bool isText = arg.kind == EKind::Utf16 || arg.kind == EKind::Utf8 || arg.kind == EKind::Latin1;
    if (isText) {
        AppendTextArg(out, arg, spec, cls == EClass::Text);
        return;
    }
    switch (cls) {
    case EClass::Signed:
    case EClass::Unsigned: {
        SInteger value;
        // For non-text kinds that ToInteger does not accept, the value stays zero.
        ToInteger(arg, value);
        AppendInteger(out, value, spec, cls);
        break;
    }
    case EClass::Floating: {
        double value = 0;
        ToDouble(arg, value);
        AppendFloating(out, value, spec);
        break;
    }
    case EClass::Character:
        if (arg.kind == EKind::Character) {
            AppendCodePoint(out, arg.code, spec);
        } else {
            SInteger value;
            ToInteger(arg, value);
            // Negative values or values above 0x10FFFF map to 0x110000, which AppendCodePoint
            // prints as U+FFFD.
            AppendCodePoint(out, value.negative || value.magnitude > 0x10FFFF ? 0x110000 : char32_t(value.magnitude),
                            spec);
        }
        break;
    case EClass::Text:
        if (arg.kind == EKind::Character) {
            AppendCodePoint(out, arg.code, spec);
        } else {
            // %s of a number prints its shortest decimal text.
            AppendNumberAsText(out, arg, spec);
        }
        break;
    // Percent and Unknown were already handled in FormatArgs.
    default:
        break;
    }
}

} // namespace

QString FormatArgs(QStringView format, const SFormatArg* args, qsizetype count)
{
    QString out;
    // Room for the format plus about 8 characters per argument. This is only a guess, and the
    // string grows as needed.
    out.reserve(format.size() + 8 * count);
    qsizetype next = 0;     // next unused argument
    qsizetype pos = 0;
    while (pos < format.size()) {
        const qsizetype percent = format.indexOf(u'%', pos);
        if (percent < 0) {
            out.append(format.sliced(pos));
            break;
        }
        out.append(format.sliced(pos, percent - pos));
        SSpec spec;
        const qsizetype convPos = ParseSpec(format, percent + 1, spec);
        if (convPos < 0) {
            // An unfinished placeholder at the end is copied as is, '%' included.
            out.append(format.sliced(percent));
            break;
        }
        pos = convPos + 1;
        const QStringView placeholder = format.sliced(percent, pos - percent);
        const EClass cls = ClassOf(spec.conversion);
        if (cls == EClass::Percent) {
            // "%%" uses no argument.
            out.append(u'%');
            continue;
        }
        if (cls == EClass::Unknown) {
            out.append(placeholder);
            continue;
        }
        // One argument for the value plus one per star: %*.*f needs 3.
        const qsizetype needed = 1 + (spec.starWidth ? 1 : 0) + (spec.starPrecision ? 1 : 0);
        if (count - next < needed) {
            // With too few arguments left, this placeholder prints literally and the rest are
            // marked used. Every later placeholder then prints literally too.
            next = count;
            out.append(placeholder);
            continue;
        }
        qint64 star = 0;
        if (spec.starWidth) {
            // A negative star width means left alignment, as in printf: %*d with -5 pads on the
            // right to 5. A text argument leaves the width at 0.
            if (StarValue(args[next++], star) && star < 0) {
                spec.left = true;
                star = -star;
            }
            spec.width = static_cast<int>(star);
        }
        if (spec.starPrecision) {
            // A negative or text star precision means no precision.
            spec.precision = StarValue(args[next++], star) && star >= 0 ? static_cast<int>(star) : -1;
        }
        // The value argument comes after any star arguments.
        AppendConversion(out, args[next++], spec, cls);
    }
    return out;
}

} // namespace Text::Detail
