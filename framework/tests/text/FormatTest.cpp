/*
 * Tests Text::Format, a printf-style formatter over QString, mostly by comparing its output with
 * snprintf for the same format and value across tables of flags, widths, precisions and
 * conversions. Further cases pin down where it differs from printf: arguments convert by their own
 * type, text never turns into a number, missing arguments leave the placeholder, malformed
 * placeholders are copied, widths are capped, text is Unicode-aware, and the decimal point is
 * always a dot.
 */
#include "framework/text/Format.h"

#include <QProcess>
#include <QStringBuilder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using Text::Format;

namespace {

// printf's output for a format and one argument, as a QString (Latin-1: %c may write any byte).
template<class... T>
QString Printf(const std::string& format, T... values)
{
    // 8192 bytes is enough for every case here. The checks flag a negative result or output that
    // would have been cut off.
    std::vector<char> buffer(8192);
    const int n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), values...);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, int(buffer.size()));
    return QString::fromLatin1(buffer.data(), n);
}

// "[%-5d]" -> "[%-5lld]": the length modifier printf needs for a wider argument.
std::string WithModifier(const std::string& format, const char* modifier)
{
    std::string result = format;
    // Inserts before the last two characters, the conversion and "]", which is why every format in
    // the tables must end that way. For example, "[%x]" with "ll" becomes "[%llx]".
    result.insert(result.size() - 2, modifier);
    return result;
}

// Every format with every value must print as printf does. Formats end in "<conversion>]".
template<class T>
void ExpectLikePrintf(const std::vector<std::string>& formats, const std::vector<T>& values,
                      const char* modifier = "")
{
    for (const std::string& format : formats) {
        for (const T& value : values) {
            const QString expected = Printf(WithModifier(format, modifier), value);
            // Format gets the format without the modifier, since it takes the width from the
            // argument's type.
            const QString actual = Format(QString::fromLatin1(format.c_str()), value);
            EXPECT_EQ(actual, expected) << "format " << format << " value " << QString::number(value).toStdString();
        }
    }
}

// Includes flags that cancel or override others: - over 0, + over space, and a precision that
// disables the 0 flag. It also covers %.0d, which prints nothing for zero.
const std::vector<std::string> kSignedFormats = {
    "[%d]",   "[%i]",    "[%5d]",    "[%-5d]",   "[%05d]",  "[%+d]",   "[% d]",    "[%+5d]",  "[%-+5d]",
    "[% 05d]", "[%.3d]", "[%8.3d]",  "[%-8.3d]", "[%08.3d]", "[%.0d]", "[%+.0d]", "[%5.0d]", "[%1d]",
    "[%-05d]", "[%0+8i]", "[%#d]",   "[%20d]",
};

// Covers the # prefix rules, where %#o and %#.0o still print 0 for zero and %#x adds no prefix to
// zero. It also covers + and space, which unsigned conversions ignore.
const std::vector<std::string> kUnsignedFormats = {
    "[%u]",    "[%x]",    "[%X]",    "[%o]",     "[%#x]",   "[%#X]",   "[%#o]",    "[%#.0o]", "[%#.0x]",
    "[%.0u]",  "[%10x]",  "[%-#10x]", "[%#010x]", "[%010X]", "[%+u]",   "[% x]",    "[%.5x]",  "[%#.5o]",
    "[%#8.3x]", "[%-12u]", "[%025o]",
};

// Covers fixed, exponent, shortest and hex forms with flags, widths and precisions, including # to
// keep a trailing point or zeros and %.17g for the full digits of a double.
const std::vector<std::string> kFloatFormats = {
    "[%f]",    "[%.1f]",  "[%.0f]",   "[%#.0f]",  "[%1.1f]", "[%10.3f]", "[%-10.2f]", "[%+f]",   "[% f]",
    "[%010.2f]", "[%-+12.4f]", "[%F]", "[%.2f]",   "[%e]",    "[%.2e]",  "[%E]",     "[%#.0e]", "[%-+12.4e]",
    "[%012.3E]", "[%g]",   "[%G]",    "[%.3g]",   "[%#g]",   "[%10g]",  "[%-10.2g]", "[%.0g]", "[%.15g]",
    "[%.17g]", "[%#.3G]", "[%a]",     "[%A]",     "[%.2a]",  "[%020.3f]", "[%.10f]",
};

} // namespace

TEST(Format, IntegersAsPrintf)
{
    ExpectLikePrintf<int>(kSignedFormats, {0, 1, -1, 7, 42, -42, 255, -255, 123456, -99999, INT_MAX, INT_MIN});
    ExpectLikePrintf<long long>(kSignedFormats, {0, -1, 1LL << 40, -(1LL << 40), LLONG_MAX, LLONG_MIN}, "ll");
    ExpectLikePrintf<unsigned>(kUnsignedFormats, {0u, 1u, 8u, 255u, 4000000000u, UINT_MAX});
    ExpectLikePrintf<unsigned long long>(kUnsignedFormats, {0ull, 1ull << 40, ULLONG_MAX}, "ll");
    // Negative arguments under unsigned conversions wrap at their own width.
    ExpectLikePrintf<int>(kUnsignedFormats, {0, 8, -1, -255, INT_MIN});
    ExpectLikePrintf<long long>(kUnsignedFormats, {-1, LLONG_MIN}, "ll");
    ExpectLikePrintf<long>(kUnsignedFormats, {-1L, 77L}, "l");
}

TEST(Format, FloatingAsPrintf)
{
    // Values such as 0.35, 2.5 and 9.9999995 sit on or near rounding ties. The list also covers
    // signed zero, the double limits, both infinities and NaN.
    ExpectLikePrintf<double>(kFloatFormats, {0.0, -0.0, 0.25, 0.35, 0.125, 0.5, 1.5, 2.5, -2.75, 1.0, 3.14159265358979,
                                             0.0001, 0.00001, 123456.0, 1234567.0, 123456789.0, 1e21, -1e-300, 1e300,
                                             9.9999995, 0.05, 99.95, DBL_MIN, DBL_MAX, HUGE_VAL, -HUGE_VAL, NAN});
    // A float is compared with printf of the double that varargs promote it to.
    ExpectLikePrintf<float>({"[%f]", "[%.1f]", "[%g]", "[%e]"}, {0.1f, 2.5f, -1e10f});
}

TEST(Format, CharactersAndTextAsPrintf)
{
    for (const char* format : {"[%c]", "[%5c]", "[%-5c]", "[%05c]", "[%.3c]"}) {
        for (char c : {'A', 'z', ' ', '%'}) {
            EXPECT_EQ(Format(format, c), Printf(format, c)) << format;
            EXPECT_EQ(Format(format, int(c)), Printf(format, int(c))) << format;
        }
    }
    for (const char* format : {"[%s]", "[%10s]", "[%-10s]", "[%.3s]", "[%10.3s]", "[%-10.3s]", "[%.0s]", "[%05s]",
                               "[%2s]", "[%#s]", "[%+s]"}) {
        for (const char* text : {"", "abc", "hello world"}) {
            EXPECT_EQ(Format(format, text), Printf(format, text)) << format << " " << text;
            EXPECT_EQ(Format(format, QString::fromLatin1(text)), Printf(format, text)) << format << " " << text;
        }
    }
    EXPECT_EQ(Format("100%% sure"), Printf("100%% sure", 0));
    EXPECT_EQ(Format("[%5%|%-5%]"), "[%|%]");   // glibc ignores a width on %%
}

TEST(Format, StarWidthAndPrecisionAsPrintf)
{
    // A negative width means left alignment and a negative precision means none, as in printf. The
    // loops cross every width with every precision.
    for (int width : {0, 3, 12, -8}) {
        for (int precision : {0, 2, 5, -1}) {
            EXPECT_EQ(Format("[%*d]", width, 42), Printf("[%*d]", width, 42));
            EXPECT_EQ(Format("[%*.*f]", width, precision, 3.14159), Printf("[%*.*f]", width, precision, 3.14159));
            EXPECT_EQ(Format("[%.*s]", precision, "abcdef"), Printf("[%.*s]", precision, "abcdef"));
            EXPECT_EQ(Format("[%-*.*x]", width, precision, 255), Printf("[%-*.*x]", width, precision, 255));
        }
    }
}

TEST(Format, ResourceStyleStrings)
{
    EXPECT_EQ(Format("%i players", 12), "12 players");
    EXPECT_EQ(Format("%s - round %i", QString::fromUtf8("Łódź Open"), 3), QString::fromUtf8("Łódź Open - round 3"));
    // 2.25 is exact in binary, and the tie rounds to even, giving 2.2 as printf does.
    EXPECT_EQ(Format("%1.1f", 2.25), "2.2");
    EXPECT_EQ(Format("%s: %d/%d (%.1f%%)", "Kowalski", 7, 9, 77.75), "Kowalski: 7/9 (77.8%)");
    // A QStringBuilder expression is accepted without first converting it to QString.
    EXPECT_EQ(Format("%s", QString("round ") % QString::number(4)), "round 4");   // a string builder argument
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format(QString()), QString());
}

// Arguments converted as printf would convert their value.
TEST(Format, NumericConversionsAcrossTypes)
{
    struct Case
    {
        QString actual;
        const char* expected;
    };
    enum EColour { White = 1, Black = 2 };
    // Doubles under integer conversions truncate toward zero and clamp: 1e30 gives the largest
    // long long and NaN gives 0. Under %x, -1.0 wraps as a 32-bit int would.
    const Case cases[] = {
        {Format("%d", 2.9), "2"},
        {Format("%d", -2.9), "-2"},
        {Format("%i", 1e30), "9223372036854775807"},
        {Format("%d", NAN), "0"},
        {Format("%x", -1.0), "ffffffff"},
        {Format("%x", -1), "ffffffff"},
        {Format("%x", short(-1)), "ffffffff"},
        {Format("%x", -1LL), "ffffffffffffffff"},
        {Format("%u", -1), "4294967295"},
        {Format("%d", 4000000000u), "4000000000"},
        {Format("%+d", ULLONG_MAX), "+18446744073709551615"},
        {Format("%f", 3), "3.000000"},
        {Format("%.2f", 7u), "7.00"},
        {Format("%e", -5LL), "-5.000000e+00"},
        {Format("%d", 'A'), "65"},
        {Format("%d", char(-23)), "-23"},
        {Format("%d", true), "1"},
        {Format("%d", Black), "2"},
        {Format("%X", QChar(0x105)), "105"},
        {Format("%.1f", 'A'), "65.0"},
        {Format("%c", 65.7), "A"},
        {Format("%c", 0x105), "\xC4\x85"},
        {Format("%c", 0x1F600), "\xF0\x9F\x98\x80"},
        {Format("%c", -1), "\xEF\xBF\xBD"},
        {Format("%c", 0x110000), "\xEF\xBF\xBD"},
        {Format("%c", char('\xE9')), "\xC3\xA9"},
        // Length modifiers are ignored: the argument's own type decides.
        {Format("%hd", 70000), "70000"},
        {Format("%hhx", 300), "12c"},
        {Format("%I64d", 1LL << 40), "1099511627776"},
        {Format("%ld|%lld|%lu|%I32u|%zu|%Lf", 5, 6, 7u, 8u, 9u, 1.5), "5|6|7|8|9|1.500000"},
    };
    for (const Case& c : cases) {
        // Expected texts are UTF-8 bytes, so non-ASCII results are compared as decoded text.
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    }
}

TEST(Format, NumbersUnderTextConversions)
{
    // Under %s and %S, numbers print in their shortest form, so 2.0 gives 2 and 0.1f gives 0.1
    // rather than the float's long digits. Width and precision then apply to that text.
    EXPECT_EQ(Format("%s", 42), "42");
    EXPECT_EQ(Format("%S", -7LL), "-7");
    EXPECT_EQ(Format("%s", ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(Format("%s", 0.1), "0.1");
    EXPECT_EQ(Format("%s", 0.1f), "0.1");
    EXPECT_EQ(Format("%s", 2.0), "2");
    EXPECT_EQ(Format("%s", 1e21), "1e+21");
    EXPECT_EQ(Format("%s", true), "1");
    EXPECT_EQ(Format("[%5s|%-4s|%.2s]", 3, 7, 12345), "[    3|7   |12]");
    EXPECT_EQ(Format("%s%S", 'x', QChar(0x105)), QString::fromUtf8("xą"));
}

TEST(Format, TextUnderNumericConversionsStaysText)
{
    EXPECT_EQ(Format("%d", "abc"), "abc");
    EXPECT_EQ(Format("[%5d]", QString("ab")), "[   ab]");
    EXPECT_EQ(Format("[%-5x]", QByteArray("ab")), "[ab   ]");
    EXPECT_EQ(Format("%.1f", "x"), "x");
    EXPECT_EQ(Format("%c", "text"), "text");
    EXPECT_EQ(Format("%.2d", "long text"), "long text");   // a digit count never cuts text
    // The text argument still uses up the * slot, so 5 goes to %d.
    EXPECT_EQ(Format("[%*d]", "abc", 5), "[5]");            // text as a width counts as none
    EXPECT_EQ(Format("[%.*f]", "abc", 0.5), "[0.500000]");
}

TEST(Format, MissingArgumentsKeepThePlaceholder)
{
    EXPECT_EQ(Format("%s and %d", "a"), "a and %d");
    EXPECT_EQ(Format("[%5.2f]"), "[%5.2f]");
    // A single 5 is not enough for %*d, which needs a width and a value, so nothing is
    // substituted, not even the later %d.
    EXPECT_EQ(Format("%*d then %d", 5), "%*d then %d");
    // Extra arguments are dropped silently.
    EXPECT_EQ(Format("%d %s", 1, "x", 99, "surplus"), "1 x");
}

TEST(Format, MalformedPlaceholdersAreCopied)
{
    EXPECT_EQ(Format("100%"), "100%");
    EXPECT_EQ(Format("50%%"), "50%");
    EXPECT_EQ(Format("%5", 1), "%5");
    EXPECT_EQ(Format("%-.", 1), "%-.");
    EXPECT_EQ(Format("%ll", 1), "%ll");
    EXPECT_EQ(Format("%y %d", 5), "%y 5");
    // %n, %p and the positional %1$s are copied as text and use up no argument, so the argument
    // goes to the next placeholder.
    EXPECT_EQ(Format("%n%d", 5), "%n5");
    EXPECT_EQ(Format("%p|%s", "x"), "%p|x");
    EXPECT_EQ(Format("%1$s", "x"), "%1$s");
    // Absurd widths are capped instead of allocating without limit.
    EXPECT_EQ(Format("%999999999999d", 1).size(), 4096);
    EXPECT_EQ(Format("%.99999999f", 1.0).size(), 4098);
}

TEST(Format, ArgumentTextIsNeverReinterpreted)
{
    EXPECT_EQ(Format("%s|%d", "100%s %d%n%", 7), "100%s %d%n%|7");
    EXPECT_EQ(Format("%s", QString("%%")), "%%");
    // A null char pointer and a null QString both print as nothing.
    EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(Format("[%s]", QString()), "[]");
}

TEST(Format, UnicodeText)
{
    const QString lodz = QString::fromUtf8("Łódź");
    EXPECT_EQ(Format("%s", "Łódź"), lodz);
    EXPECT_EQ(Format("%s", std::string("Łódź")), lodz);
    // Widths and precisions count UTF-16 units, not bytes, so Łódź counts as four characters here.
    EXPECT_EQ(Format("[%6s]", lodz), QString::fromUtf8("[  Łódź]"));
    EXPECT_EQ(Format("[%-6s|%.2s]", "Łódź", "Łódź"), QString::fromUtf8("[Łódź  |Łó]"));
    // Byte text is read as UTF-8 and a Latin-1 view as Latin-1, and invalid bytes are replaced.
    EXPECT_EQ(Format("%s", QByteArray("a\xFF" "b")), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
    EXPECT_EQ(Format("%s", QLatin1StringView("caf\xE9")), QString::fromUtf8("café"));
    // A precision never leaves half of a surrogate pair.
    EXPECT_EQ(Format("[%.1s]", QString::fromUtf8("😀x")), "[]");
    EXPECT_EQ(Format("[%.2s]", QString::fromUtf8("😀x")), QString::fromUtf8("[😀]"));
    EXPECT_EQ(Format(QString::fromUtf8("ü%sü"), QString::fromUtf8("€")), QString::fromUtf8("ü€ü"));
    const char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};   // no NUL: read no further than its end
    // A char array is taken at its whole length, so an unterminated buffer prints all eight
    // characters and no more.
    EXPECT_EQ(Format("%s", buffer), "abcdefgh");
}

TEST(Format, DecimalPointIgnoresTheProcessLocale)
{
    // Build a locale with a decimal comma in a private folder: the machine may have none installed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess localedef;
    // localedef writes the compiled locale into the temporary folder, and LOCPATH makes setlocale
    // look there.
    localedef.start("localedef", {"-i", "pl_PL", "-f", "ISO-8859-2", dir.filePath("pl_PL")});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit) {
        GTEST_SKIP() << "localedef is not available";
    }
    const QByteArray oldLocPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", dir.path().toLocal8Bit());
    // Copied into a std::string because the next setlocale may overwrite the buffer the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "pl_PL")) {
        qputenv("LOCPATH", oldLocPath);
        GTEST_SKIP() << "could not build a comma locale";
    }
    const QString printfInLocale = Printf("%.2f", 1.5);
    const QString formatted = Format("%.2f|%g|%e|%s", 1.5, 0.25, 2.5, 0.75);
    // Restored right after formatting, so later tests run in the original locale whatever the
    // checks give.
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (oldLocPath.isNull()) {
        qunsetenv("LOCPATH");
    } else {
        qputenv("LOCPATH", oldLocPath);
    }
    EXPECT_EQ(printfInLocale, "1,50");   // the locale really has a decimal comma
    EXPECT_EQ(formatted, "1.50|0.25|2.500000e+00|0.75");
}
