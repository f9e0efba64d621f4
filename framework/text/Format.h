#pragma once

// Checked formatting: printf-style format strings (the resource strings: "%i players",
// "%s - round %i", "%1.1f") filled in with typed arguments into a QString.
//
// Conversions: %d %i %u %x %X %o %c %C %s %S %f %F %e %E %g %G %a %A and %%, with the flags
// - + space # 0, a width and a precision (either may be * taken from an int argument, in
// printf's order: width, precision, value). Length modifiers (h hh l ll L q j z t I I32 I64 w)
// are accepted and ignored: the argument's own type decides. Numbers are always written in
// the C locale ("." as the decimal point, no grouping). For every pairing printf allows, the
// output is glibc printf's, character for character.
//
// Arguments are checked at run time instead of trusted:
// - integers print their value: a signed conversion of an unsigned argument prints the
//   unsigned value; %u %x %X %o of a negative argument wrap it at 32 bits (arguments of int
//   size or less) or 64 bits (long, long long), as printf does;
// - a floating argument under an integer conversion or %c is truncated toward zero
//   (saturated; NaN gives 0) and then treated as an int, or as a long long when it does not
//   fit an int; an integer under a floating conversion is converted to double;
// - %s and %S take text (QString, QStringView, QLatin1StringView, QByteArray, std::string,
//   const char* and string literals as UTF-8, QChar, char); a number under %s is written as
//   its decimal text (a floating value in its shortest exact form, a bool as 1 or 0);
// - %c takes a character or a code point (invalid code points give U+FFFD); a char is Latin-1;
// - text under a numeric conversion or %c is written as it stands, padded to the width;
// - a placeholder whose arguments are missing is copied into the result as it stands
//   ("%5.2f"), and takes whatever arguments were left; surplus arguments are ignored;
// - an unknown conversion (including %n and %p) or a "%" cut off at the end of the format is
//   copied as text and takes no argument;
// - argument text is never re-interpreted as a format; a null const char* is empty text;
// - widths and precisions above 4096 are taken as 4096.
// Width and precision count UTF-16 units of the text; a precision never splits a surrogate pair.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>
#include <type_traits>

namespace Text {

namespace Detail {

// One argument of Format, type-erased. Text members point into the caller's arguments, which
// outlive the call.
struct SFormatArg
{
    enum class EKind : unsigned char { Signed, Unsigned, Floating, Character, Utf16, Utf8, Latin1 };

    EKind kind = EKind::Signed;
    bool wide = false;     // integer wider than int: %u %x %o wrap negatives at 64 bits, else at 32
    bool single = false;   // floating argument was a float (%s writes the float's shortest text)
    char32_t code = 0;     // Character: the character's code point
    union {
        qint64 s = 0;      // Signed, and Character (the value printf would see for %d)
        quint64 u;         // Unsigned
        double d;          // Floating
        struct
        {
            const void* data;
            qsizetype size;
        } text;            // Utf16 (QChar units), Utf8 and Latin1 (bytes)
    };
};

QString FormatArgs(QStringView format, const SFormatArg* args, qsizetype count);

template<class T>
inline constexpr bool kUnsupported = false;

template<class T>
SFormatArg MakeText(SFormatArg::EKind kind, const T* data, qsizetype size)
{
    SFormatArg arg;
    arg.kind = kind;
    arg.text.data = data;
    arg.text.size = size;
    return arg;
}

inline SFormatArg MakeCharacter(qint64 value, char32_t code)
{
    SFormatArg arg;
    arg.kind = SFormatArg::EKind::Character;
    arg.s = value;
    arg.code = code;
    return arg;
}

template<class T>
SFormatArg MakeArg(const T& value)
{
    using U = std::remove_cv_t<T>;
    using EKind = SFormatArg::EKind;
    if constexpr (std::is_enum_v<U>) {
        return MakeArg(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_same_v<U, bool>) {
        SFormatArg arg;
        arg.kind = EKind::Unsigned;
        arg.u = value ? 1 : 0;
        return arg;
    } else if constexpr (std::is_same_v<U, char>) {
        return MakeCharacter(value, static_cast<unsigned char>(value));
    } else if constexpr (std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t> || std::is_same_v<U, wchar_t>) {
        return MakeCharacter(static_cast<qint64>(value), static_cast<char32_t>(value));
    } else if constexpr (std::is_same_v<U, QChar>) {
        return MakeCharacter(value.unicode(), value.unicode());
    } else if constexpr (std::is_same_v<U, QLatin1Char>) {
        return MakeCharacter(value.unicode(), value.unicode());
    } else if constexpr (std::is_integral_v<U>) {
        SFormatArg arg;
        if constexpr (std::is_signed_v<U>) {
            arg.kind = EKind::Signed;
            arg.s = value;
        } else {
            arg.kind = EKind::Unsigned;
            arg.u = value;
        }
        arg.wide = sizeof(U) > sizeof(int);
        return arg;
    } else if constexpr (std::is_floating_point_v<U>) {
        SFormatArg arg;
        arg.kind = EKind::Floating;
        arg.d = static_cast<double>(value);
        arg.single = std::is_same_v<U, float>;
        return arg;
    } else if constexpr (std::is_same_v<U, QString> || std::is_same_v<U, QStringView>) {
        return MakeText(EKind::Utf16, value.data(), value.size());
    } else if constexpr (std::is_same_v<U, QLatin1StringView>) {
        return MakeText(EKind::Latin1, value.data(), value.size());
    } else if constexpr (std::is_same_v<U, QByteArray> || std::is_same_v<U, QByteArrayView> ||
                         std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
        return MakeText(EKind::Utf8, value.data(), value.size());
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return value ? MakeText(EKind::Utf8, value, qstrlen(value)) : MakeText(EKind::Utf8, "", 0);
    } else if constexpr (std::is_array_v<U> && (std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char> ||
                                                 std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char8_t>)) {
        // A string literal or char buffer: up to its first NUL, never past its end.
        const char* data = reinterpret_cast<const char*>(value);
        return MakeText(EKind::Utf8, data, qstrnlen(data, std::extent_v<U>));
    } else if constexpr (std::is_same_v<U, const char8_t*> || std::is_same_v<U, char8_t*>) {
        const char* data = reinterpret_cast<const char*>(value);
        return data ? MakeText(EKind::Utf8, data, qstrlen(data)) : MakeText(EKind::Utf8, "", 0);
    } else {
        static_assert(kUnsupported<T>, "Text::Format: unsupported argument type (pointers are never formatted)");
        return {};
    }
}

// Expression types that only convert to QString (string builders) become a QString that lives
// until the end of the Format call; every other argument is passed through untouched.
template<class T>
decltype(auto) Materialize(const T& value)
{
    using U = std::remove_cv_t<T>;
    if constexpr (!std::is_arithmetic_v<U> && !std::is_enum_v<U> && !std::is_array_v<U> && !std::is_pointer_v<U> &&
                  !std::is_same_v<U, QString> && !std::is_same_v<U, QStringView> &&
                  !std::is_same_v<U, QLatin1StringView> && !std::is_same_v<U, QByteArray> &&
                  !std::is_same_v<U, QByteArrayView> && !std::is_same_v<U, std::string> &&
                  !std::is_same_v<U, std::string_view> && !std::is_same_v<U, QChar> &&
                  !std::is_same_v<U, QLatin1Char> && std::is_convertible_v<const U&, QString>) {
        return QString(value);
    } else {
        return (value);
    }
}

template<class... Args>
QString FormatMaterialized(QStringView format, const Args&... args)
{
    const SFormatArg list[] = {MakeArg(args)...};
    return FormatArgs(format, list, sizeof...(Args));
}

} // namespace Detail

// Fills in a printf-style format; see the rules at the top of this header.
template<class... Args>
QString Format(const QString& format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return Detail::FormatArgs(format, nullptr, 0);
    } else {
        return Detail::FormatMaterialized(format, Detail::Materialize(args)...);
    }
}

} // namespace Text
