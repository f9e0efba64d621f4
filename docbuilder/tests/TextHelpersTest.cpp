/*
 * Exercises the Pindrel text helpers and string table with GoogleTest, mostly as tables of cases
 * in which SCOPED_TRACE names the failing input. Every input and expected text is built from a
 * UTF-8 literal by U, so non-ASCII expectations compare code unit by code unit. The string-table
 * test first registers its texts in CResourceRegistry and then reads them back through
 * Pindrel::Tl.
 */
#include "docbuilder/text/StringTable.h"
#include "docbuilder/text/TextHelpers.h"
#include "framework/core/CException.h"
#include "framework/resources/CResourceRegistry.h"

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into QString. Both sides of every comparison go through it, so the
// literals only need to be valid UTF-8.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TextHelpers, NumberAndCodePageConversions)
{
    EXPECT_EQ(ITOW(-5), U("-5"));
    EXPECT_EQ(ITOW(0), U("0"));
    EXPECT_EQ(ATOW(QByteArray("\xC5\x81\xC3\xB3" "d\xC5\xBA"), kCodePageUtf8), U("Łódź"));
    // In ATOW, 1250 and kCodePageSystem both go through CodePage::FromSystem. These two lines
    // therefore hold only while the system code page decodes these single bytes to the same word
    // as the UTF-8 line above.
    EXPECT_EQ(ATOW(QByteArray("\xA3\xF3" "d\x9F"), 1250), U("Łódź"));
    EXPECT_EQ(ATOW(QByteArray("\xA3\xF3" "d\x9F"), kCodePageSystem), U("Łódź"));
    // An empty array returns before the code page is even looked at.
    EXPECT_EQ(ATOW(QByteArray(), kCodePageUtf8), QString());
    EXPECT_EQ(ATOW(QByteArray("a\xFF" "b"), kCodePageUtf8), U("a\xEF\xBF\xBD" "b"));  // replaced, not thrown
    // 4242 matches no case of the switch in ATOW, and neither the "windows-" nor the "cp" decoder
    // name built from it is valid, so the throw is reached.
    EXPECT_THROW(ATOW(QByteArray("x"), 4242), CInvalidArgumentException);
    EXPECT_EQ(WTOA(U("Łódź")), QByteArray("\xC5\x81\xC3\xB3" "d\xC5\xBA"));
    // The round trip checks that a character beyond the basic plane survives WTOA and the UTF-8
    // decode unchanged.
    EXPECT_EQ(ATOW(WTOA(U("a\U0001F600b")), kCodePageUtf8), U("a\U0001F600b"));
}

TEST(TextHelpers, FirstLetterAndBlankTrimming)
{
    struct Case
    {
        const char* text;
        char16_t letter;
    };
    // FirstLetter takes the first code unit from 65 to 122. That range also holds '_' and the
    // other punctuation between the two alphabets, so "12_x" gives '_', while '{' and non-ASCII
    // letters are skipped. A letter of 0 means that no unit qualifies.
    const Case cases[] = {
        {"12_x", u'_'}, {"123", 0}, {"", 0}, {" 9Kowalski", u'K'}, {"{z", u'z'}, {"\xC5\x81" "a", u'a'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FirstLetter(U(c.text)), QChar(c.letter));
    }

    EXPECT_EQ(RemoveLeftAndRightSpaces(U("  a b  ")), U("a b"));
    EXPECT_EQ(RemoveLeftAndRightSpaces(U("\t a \n")), U("\t a \n"));  // only blanks count
    // Trimming stops at the tab, so only the leading blank goes.
    EXPECT_EQ(RemoveLeftAndRightSpaces(U(" \ta ")), U("\ta"));
    // An all-blank text ends with first == last, so mid yields an empty string.
    EXPECT_EQ(RemoveLeftAndRightSpaces(U("   ")), QString());
}

TEST(TextHelpers, CharacterReferenceEncoders)
{
    struct Case
    {
        const char* text;
        const char* html;
        const char* url;
    };
    // Each code unit of 128 or more becomes the prefix, four lower-case hex digits and ';'. ASCII,
    // including DEL and the characters <&>, passes through unchanged. These encoders leave markup
    // alone; that is HtmlEscape's job.
    const Case cases[] = {
        {"abc <&>", "abc <&>", "abc <&>"},
        {"\xC3\xA9", "&#x00e9;", "@_x00e9;"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "&#x0141;&#x00f3;d&#x017a;", "@_x0141;@_x00f3;d@_x017a;"},
        {"\x7F\xC2\x80", "\x7F&#x0080;", "\x7F@_x0080;"},
        // A character outside the basic plane is two code units, hence two references.
        {"a\xF0\x9F\x98\x80", "a&#xd83d;&#xde00;", "a@_xd83d;@_xde00;"},
        {"\xEF\xBF\xBF", "&#xffff;", "@_xffff;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8ToHTML(U(c.text)), U(c.html));
        EXPECT_EQ(utf_decode_url(U(c.text)), U(c.url));
    }
}

TEST(TextHelpers, HtmlEscapeMakesDataTextsInert)
{
    // Exactly five characters are replaced; the apostrophe gets a numeric reference.
    EXPECT_EQ(HtmlEscape(U("O'Neil & \"Sons\" <b>")), U("O&#39;Neil &amp; &quot;Sons&quot; &lt;b&gt;"));
    EXPECT_EQ(HtmlEscape(U("Łódź")), U("Łódź"));  // the page encodes non-ASCII itself
}

TEST(TextHelpers, NextPartSplitsOffFields)
{
    struct Case
    {
        const char* text;
        const char* head;
        const char* rest;
    };
    // NextPart returns the text before the first separator and removes it together with the
    // separator. With "a,,c" the next call would return " ", because the field is now empty.
    const Case cases[] = {
        {"a,b", "a", "b"},
        {",b", " ", "b"},      // an empty field reads as one blank
        {"b", "", "b"},        // no separator: the text stays for the caller
        {"", "", ""},
        {"a,,c", "a", ",c"},
        {"a,", "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = U(c.text);
        EXPECT_EQ(NextPart(text, QLatin1Char(',')), U(c.head));
        EXPECT_EQ(text, U(c.rest));
    }

    QString lines = U("first\nsecond\n");
    // After both lines are taken the text is empty, and a further call finds no separator, so it
    // returns empty and leaves the text as it is.
    EXPECT_EQ(NextLine(lines), U("first"));
    EXPECT_EQ(NextLine(lines), U("second"));
    EXPECT_EQ(lines, QString());
    EXPECT_EQ(NextLine(lines), QString());
}

TEST(TextHelpers, RegexpSearchReturnsFirstGroupOfFirstMatch)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        const char* result;
    };
    // The first case returns "White" and not the name, because group 1 is the alternation; group 2
    // is never looked at.
    const Case cases[] = {
        {"[White \"Kowalski\"][Black \"Nowak\"]", "(White|Black)\\s\"([^\"]*)\"", "White"},
        {"[Black \"Nowak\"]", "Black\\s\"([^\"]*)\"", "Nowak"},
        {"abc", "b", ""},                       // a match without a group gives nothing
        {"abc", "x(y)", ""},                    // no match
        {"ac", "a(b)?c", ""},                   // the group took no part in the match
        {"white\"(Łódź)\"", "white\"\\((\xC5\x81\xC3\xB3" "d\xC5\xBA)\\)\"", "Łódź"},
        {"abc", "(", ""},                       // an invalid pattern finds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(RegexpSearch(U(c.text), QByteArray(c.pattern)), U(c.result));
    }
}

TEST(TextHelpers, RegexpSearchCopesWithLongTexts)
{
    // The single capture is 200000 characters long and must come back whole.
    const QString text = U("[Event \"") + QString(200000, QLatin1Char('x')) + U("\"]");
    EXPECT_EQ(RegexpSearch(text, "Event\\s\"([^\"]*)\"").size(), 200000);
}

TEST(StringTable, TextsOfTheResourceLibrary)
{
    // The ids are registered here and read back below. 990003 is never registered.
    CResourceRegistry::Instance().AddString(990001, U("Unable to read %s."));
    CResourceRegistry::Instance().AddString(990002, U("Round %i"));
    EXPECT_EQ(Pindrel::Tl(990001), U("Unable to read %s."));
    // "a%sb" is inserted as the argument, and its own %s is not expanded again.
    EXPECT_EQ(Pindrel::Tl(990001, U("a%sb")), U("Unable to read a%sb."));
    EXPECT_EQ(Pindrel::Tl(990002, U("x")), U("Round x"));  // a mismatched format stays harmless
    EXPECT_EQ(Pindrel::Tl(990003), QString());
    EXPECT_EQ(Pindrel::Tl(990003, U("x")), QString());
}
