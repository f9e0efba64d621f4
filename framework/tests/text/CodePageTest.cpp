/*
 * Tests that text converts between Unicode and Windows-1250 in both directions, and that input
 * without a mapping is replaced instead of raising an error.
 */
#include "framework/text/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, SystemCodePageIsWindows1250BothWays)
{
    // "Łódź" and "Šťastný" in Windows-1250.
    const QByteArray lodz("\xA3\xF3\x64\x9F", 4);
    EXPECT_EQ(CodePage::FromSystem(lodz), QString::fromUtf8("Łódź"));
    EXPECT_EQ(CodePage::ToSystem(QString::fromUtf8("Łódź")), lodz);
    const QString name = QString::fromUtf8("Šťastný €");
    EXPECT_EQ(CodePage::FromSystem(CodePage::ToSystem(name)), name);
}

TEST(CodePage, UnmappableInputIsReplacedNotThrown)
{
    EXPECT_EQ(CodePage::FromSystem(QByteArray("\x81", 1)), QString(QChar(0xFFFD)));
    // Characters without a mapping become '?' on the way out. Invalid input becomes U+FFFD on the
    // way in, for Windows-1250 and UTF-8 alike.
    EXPECT_EQ(CodePage::ToSystem(QString::fromUtf8("a中b")), QByteArray("a?b"));
    EXPECT_EQ(CodePage::FromUtf8(QByteArray("a\xFF" "b", 3)), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
}
