/*
 * Checks the percent-encoding of query values and the conversion of URLs to transfer bytes against
 * tables of expected output.
 */
#include "framework/net/Url.h"

#include <gtest/gtest.h>

TEST(Url, EncodeQueryValue)
{
    struct Case
    {
        QString value;
        const char* expected;
    };
    // Only letters, digits and -._~ stay as they are. Every other byte, including each UTF-8 byte
    // of non-ASCII text, becomes %XX in capitals.
    const Case cases[] = {
        {QString(), ""},
        {QStringLiteral("Abc-09._~"), "Abc-09._~"},
        {QStringLiteral("a b&c=d"), "a%20b%26c%3Dd"},
        {QStringLiteral("100%+?#/"), "100%25%2B%3F%23%2F"},
        {QStringLiteral("\u0141\u00f3d\u017a"), "%C5%81%C3%B3d%C5%BA"},
        {QStringLiteral("@_x0142;[@SL]"), "%40_x0142%3B%5B%40SL%5D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Url::EncodeQueryValue(c.value), QLatin1String(c.expected));
    }
}

TEST(Url, ToTransferUrlEscapesWhatTheLibraryRefuses)
{
    struct Case
    {
        QString url;
        const char* expected;
    };
    const Case cases[] = {
        {QStringLiteral("http://h/a b?q=x%20y&r=[@SL]"), "http://h/a%20b?q=x%20y&r=[@SL]"},
        {QStringLiteral("https://h/\u0142?q=\u00e9"), "https://h/%C5%82?q=%C3%A9"},
        {QStringLiteral("http://h/a\r\nHost: evil"), ""},
        {QStringLiteral("http://h/a\tb"), ""},
    };
    // An empty expected result stands for refusal: a CR, LF or tab gives no bytes and a non-empty
    // error. Spaces and non-ASCII characters are escaped, while existing escapes and brackets
    // stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        QString error;
        EXPECT_EQ(Url::ToTransferUrl(c.url, &error), QByteArray(c.expected));
        EXPECT_EQ(error.isEmpty(), *c.expected != '\0');
    }
}
