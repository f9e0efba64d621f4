/*
 * Tests the INI-backed profile. Section and key names match regardless of case and keep the
 * spelling first written, missing values give the default, and values of every kind survive a
 * write followed by a fresh read. Integers parse strictly, and failed writes are reported. Each
 * test gets its own temporary folder, so the INI file starts absent.
 */
#include "framework/settings/CProfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A profile on a fresh INI file in a temporary folder.
class CProfileTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_dir.filePath("VAZ.ini"); }

    void WriteIni(const QByteArray& text) const
    {
        QFile file(IniPath());
        // ASSERT in a void helper leaves only the helper, not the test, so the test goes on with
        // whatever file exists.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray ReadIni() const
    {
        QFile file(IniPath());
        // A missing file reads as empty bytes, so counts on it come out as 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CProfileTest, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling)
{
    CProfile profile(IniPath());
    ASSERT_TRUE(profile.WriteProfileString("Settings", "SedziaEmail", "a@b.pl"));
    EXPECT_EQ(profile.GetProfileString("settings", "sedziaemail"), "a@b.pl");
    // Writing with another case rewrites the existing section and key instead of adding new ones,
    // so the file ends with one [Settings] and one SedziaEmail=.
    ASSERT_TRUE(profile.WriteProfileString("SETTINGS", "SEDZIAEMAIL", "c@d.pl"));
    ASSERT_TRUE(profile.WriteProfileString("settings", "player_def_fed", "CZE"));
    EXPECT_EQ(profile.GetProfileString("Settings", "SedziaEmail"), "c@d.pl");
    EXPECT_EQ(profile.GetProfileString("Settings", "Player_Def_Fed"), "CZE");

    const QByteArray ini = ReadIni();
    EXPECT_EQ(ini.count("[Settings]"), 1) << ini.constData();
    EXPECT_EQ(ini.count("[settings]"), 0);
    EXPECT_EQ(ini.count("[SETTINGS]"), 0);
    EXPECT_EQ(ini.count("SedziaEmail="), 1);
    EXPECT_EQ(ini.toLower().count("sedziaemail="), 1);
}

TEST_F(CProfileTest, HandEditedFileWithSeveralSpellings)
{
    // The two sections differ only in case, and reads find keys in either one. "list=a, b" comes
    // back as the raw text, not split at the comma.
    WriteIni("[settings]\nplayer_def_fed=SVK\nlist=a, b\n\n[Settings]\nApplicationLook=200\n");
    CProfile profile(IniPath());
    EXPECT_EQ(profile.GetProfileString("SETTINGS", "PLAYER_DEF_FED"), "SVK");
    EXPECT_EQ(profile.GetProfileInt("Settings", "applicationlook", 196), 200);
    EXPECT_EQ(profile.GetProfileString("settings", "list"), "a, b");
    // A value is rewritten where it was found, not copied into the other spelling.
    ASSERT_TRUE(profile.WriteProfileString("Settings", "Player_Def_Fed", "POL"));
    EXPECT_EQ(profile.GetProfileString("settings", "player_def_fed"), "POL");
    EXPECT_EQ(ReadIni().toLower().count("player_def_fed="), 1);
}

TEST_F(CProfileTest, DefaultsForWhatIsMissing)
{
    CProfile profile(IniPath());   // no file yet
    EXPECT_EQ(profile.GetProfileString("Settings", "local list url", "http://default"), "http://default");
    EXPECT_EQ(profile.GetProfileString("Settings", "local list url"), QString());
    EXPECT_EQ(profile.GetProfileInt("komunikaty", "17", 0), 0);
    // Writing key 17 makes no other key appear, and not the same key in another section, so 18 and
    // options/17 still give their defaults.
    ASSERT_TRUE(profile.WriteProfileInt("komunikaty", "17", 1));
    EXPECT_EQ(profile.GetProfileInt("komunikaty", "18", -5), -5);
    EXPECT_EQ(profile.GetProfileInt("options", "17", 3), 3);
    // Names the INI layer would read as paths are refused.
    for (const QString& bad : {QString(), QString("a/b"), QString("a\\b")}) {
        EXPECT_FALSE(profile.WriteProfileString(bad, "x", "v"));
        EXPECT_FALSE(profile.WriteProfileString("options", bad, "v"));
        EXPECT_EQ(profile.GetProfileString(bad, "x", "def"), "def");
    }
}

TEST_F(CProfileTest, ValuesSurviveARoundTripThroughTheFile)
{
    // Each text holds something an INI file could take for syntax or trim: an empty value, a
    // comma, a leading @Variant, =, ; and #, edge spaces, a line break, non-ASCII characters and
    // quotes.
    const QString texts[] = {"", "plain", "a, b", "@Variant(0)", "x=y;z#w", "  spaced  ", "line1\nline2",
                             QString::fromUtf8("Łódź – ü €"), "\"quoted\""};
    const int numbers[] = {0, 1, -1, 196, INT_MAX, INT_MIN};
    {
        CProfile profile(IniPath());
        for (int i = 0; i < int(std::size(texts)); ++i) {
            ASSERT_TRUE(profile.WriteProfileString("Texts", QString("local list url %1").arg(i), texts[i]));
        }
        for (int i = 0; i < int(std::size(numbers)); ++i) {
            ASSERT_TRUE(profile.WriteProfileInt("Numbers", QString("n%1").arg(i), numbers[i]));
        }
    }
    // The first profile is gone by now, so the second one reads what reached the file, using names
    // in another case.
    CProfile reread(IniPath());
    for (int i = 0; i < int(std::size(texts)); ++i) {
        EXPECT_EQ(reread.GetProfileString("texts", QString("LOCAL LIST URL %1").arg(i), "missing"), texts[i]);
    }
    for (int i = 0; i < int(std::size(numbers)); ++i) {
        EXPECT_EQ(reread.GetProfileInt("numbers", QString("N%1").arg(i), 12345), numbers[i]);
    }
    // Ints and texts are one value: an int reads as text and a numeric text as an int.
    EXPECT_EQ(reread.GetProfileString("Numbers", "n3"), "196");
    ASSERT_TRUE(reread.WriteProfileString("Numbers", "n3", "207"));
    EXPECT_EQ(reread.GetProfileInt("Numbers", "n3", 0), 207);
}

TEST_F(CProfileTest, IntOfANonNumberIsTheDefault)
{
    struct Case
    {
        const char* stored;
        int expected;
    };
    // Only whole decimal numbers count, with an optional sign and surrounding spaces. Hex,
    // fractions, trailing letters, empty text and values beyond int all give the default 99.
    const Case cases[] = {{"42", 42}, {" -7 ", -7}, {"+3", 3}, {"abc", 99}, {"12abc", 99}, {"", 99},
                          {"1.5", 99}, {"0x10", 99}, {"99999999999", 99}, {"a, b", 99}};
    CProfile profile(IniPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(profile.WriteProfileString("options", "value", c.stored));
        EXPECT_EQ(profile.GetProfileInt("options", "value", 99), c.expected);
    }
}

TEST_F(CProfileTest, WriteFailureIsReported)
{
    // The folder of the INI file is a plain file: nothing can be written there, even by root.
    WriteIni("not a folder");
    // IniPath() now names a file, so this path puts VAZ.ini under a file and cannot be created.
    CProfile profile(IniPath() + "/VAZ.ini");
    EXPECT_FALSE(profile.WriteProfileString("Settings", "SedziaEmail", "a@b.pl"));
    EXPECT_FALSE(profile.WriteProfileInt("Settings", "ApplicationLook", 200));
    EXPECT_EQ(profile.GetProfileString("Settings", "SedziaEmail", "none"), "none");
    EXPECT_EQ(profile.GetProfileInt("Settings", "ApplicationLook", 196), 196);
}

TEST(CProfile, ProgramProfileLivesUnderVaz)
{
    // DefaultPath and Instance share one path, and Instance hands out a single object.
    EXPECT_TRUE(CProfile::DefaultPath().endsWith("/VAZ/KorvexPro.ini"));
    EXPECT_EQ(CProfile::Instance().GetPath(), CProfile::DefaultPath());
    EXPECT_EQ(&CProfile::Instance(), &CProfile::Instance());
}
