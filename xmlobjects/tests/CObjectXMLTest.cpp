/*
 * Checks how CObjectXML-derived objects persist their registered fields. The tests cover writing
 * to and reading from files or TinyXML elements, copying and cloning, registering properties, and
 * the QVariant values fields give to a grid. Most tests fill a CTestWszystkiePola, which registers
 * one field per type code, and compare it field by field with ExpectSameValues. Printed and
 * ReadFrom go through an in-memory document, so a test can inspect one element's written form or
 * feed in hand-written XML. Scratch and DataPath give file paths, and Messages gives what was
 * reported to the user.
 */
#include "xmlobjects/CObjectXML.h"

#include "framework/core/CException.h"
#include "xmlobjects/XmlUtil.h"
#include "xmlobjects/tests/TestClasses.h"
#include "xmlobjects/tests/TestSupport.h"

#include <QDateTime>
#include <QDir>

#include <tinyxml.h>

#include <memory>

namespace {

// Adds nothing to XmlTest, so every test here shares its setup under one fixture name.
class CObjectXMLTest : public XmlTest
{
};

// Compares every registered field of the two objects, the expanded flag included; array items are
// cast back to CTestZagniezdzony and compared through their own fields.
void ExpectSameValues(const CTestWszystkiePola& a, const CTestWszystkiePola& b)
{
    EXPECT_EQ(a.GetPropertyExpanded(), b.GetPropertyExpanded());
    EXPECT_EQ(a.intValue, b.intValue);
    EXPECT_EQ(a.shortValue, b.shortValue);
    EXPECT_EQ(a.ushortValue, b.ushortValue);
    EXPECT_EQ(a.floatValue, b.floatValue);
    EXPECT_EQ(a.boolValue, b.boolValue);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.nested.size, b.nested.size);
    EXPECT_EQ(a.nested.label, b.nested.label);
    EXPECT_TRUE(a.dateTime == b.dateTime);
    EXPECT_EQ(a.strings, b.strings);
    // ASSERT stops the helper on a size mismatch, so the loop below never indexes past the shorter
    // array.
    ASSERT_EQ(a.array.GetSize(), b.array.GetSize());
    for (int i = 0; i < a.array.GetSize(); ++i) {
        auto* x = dynamic_cast<CTestZagniezdzony*>(a.array.GetAt(i));
        auto* y = dynamic_cast<CTestZagniezdzony*>(b.array.GetAt(i));
        ASSERT_TRUE(x != nullptr && y != nullptr);
        EXPECT_EQ(x->size, y->size);
        EXPECT_EQ(x->label, y->label);
    }
    EXPECT_EQ(a.bytes, b.bytes);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.ownEditor, b.ownEditor);
    EXPECT_EQ(a.path, b.path);
    EXPECT_TRUE(a.font == b.font);
    EXPECT_EQ(a.choice, b.choice);
    EXPECT_TRUE(a.date == b.date);
    EXPECT_EQ(a.recent, b.recent);
    EXPECT_EQ(a.charValue, b.charValue);
}

// The element an object writes, printed, for comparing one field's form.
QByteArray Printed(const CObjectXML& object)
{
    // The root element is linked after the object has written into it; LinkEndChild gives
    // ownership to the document, which deletes the element when it goes out of scope.
    TiXmlDocument document;
    auto* root = new TiXmlElement("o");
    object.ZapiszXML(root);
    document.LinkEndChild(root);
    return XmlUtil::PrintDocument(document);
}

// Parses xml into a fresh document and loads the object from its first element; a parse failure
// ends the test before anything is loaded.
void ReadFrom(CObjectXML& object, const char* xml)
{
    TiXmlDocument document;
    ASSERT_TRUE(XmlUtil::ParseDocument(QByteArray(xml), document));
    object.WczytajXML(document.FirstChildElement());
}

} // namespace

// A filled object written to a file must match the golden file byte for byte and report no
// messages.
TEST_F(CObjectXMLTest, WritesEveryTypeCodeAsTheGoldenFile)
{
    CTestWszystkiePola object;
    object.Wypelnij();
    ASSERT_TRUE(object.ZapiszXML(Scratch("out.xml")));
    EXPECT_EQ(ReadBytes(Scratch("out.xml")).toStdString(), ReadBytes(DataPath("WszystkiePola.xml")).toStdString());
    EXPECT_TRUE(Messages().isEmpty());
}

// Reading the golden file must restore exactly the values Wypelnij sets.
TEST_F(CObjectXMLTest, ReadsTheGoldenFileBackEqual)
{
    CTestWszystkiePola expected;
    expected.Wypelnij();
    CTestWszystkiePola object;
    ASSERT_TRUE(object.WczytajXML(DataPath("WszystkiePola.xml")));
    ExpectSameValues(object, expected);
    // Code 16 is written like a date and time; it must come back too.
    EXPECT_EQ(object.date.GetYear(), 2023);
    EXPECT_EQ(object.date.GetDay(), 31);
}

// Kopiuj fills an existing object, while Klonuj creates a new one that the unique_ptr owns; the
// dynamic_cast checks that the clone has the derived class and not a bare CObjectXML.
TEST_F(CObjectXMLTest, CopyAndCloneGiveEqualObjects)
{
    CTestWszystkiePola source;
    source.Wypelnij();

    CTestWszystkiePola copy;
    ASSERT_TRUE(copy.Kopiuj(&source));
    ExpectSameValues(copy, source);

    std::unique_ptr<CObjectXML> clone(source.Klonuj());
    auto* typed = dynamic_cast<CTestWszystkiePola*>(clone.get());
    ASSERT_NE(typed, nullptr);
    ExpectSameValues(*typed, source);
    EXPECT_TRUE(Messages().isEmpty());
}

// Both objects already hold one array item and three strings, so equality afterwards shows Kopiuj
// replaces lists instead of appending to them, unlike loading from XML, which appends (see
// LoadingIsTolerant).
TEST_F(CObjectXMLTest, CopyIntoAFilledObjectDoesNotDoubleItsLists)
{
    CTestWszystkiePola source;
    source.Wypelnij();
    CTestWszystkiePola target;
    target.Wypelnij();
    ASSERT_TRUE(target.Kopiuj(&source));
    ExpectSameValues(target, source);

    // The copy is repeated into an object made by Klonuj, to check the same rule on a clone.
    std::unique_ptr<CObjectXML> clone(target.Klonuj());
    ASSERT_TRUE(clone->Kopiuj(&target));
    ExpectSameValues(*dynamic_cast<CTestWszystkiePola*>(clone.get()), source);
}

// CTestWlasnyPlik counts calls to its file-based ZapiszXML and WczytajXML overrides; zero calls
// show Kopiuj does not go through them, and the temporary file named in copy messages must not be
// left in the temp folder.
TEST_F(CObjectXMLTest, CopyTakesNoPartOfTheDerivedFileForms)
{
    CTestWlasnyPlik source;
    source.value = 41;
    CTestWlasnyPlik target;
    ASSERT_TRUE(target.Kopiuj(&source));
    EXPECT_EQ(target.value, 41);
    EXPECT_EQ(source.fileCalls + target.fileCalls, 0);
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + QStringLiteral("/cobjectxmltmpcpy.xml")));
}

// The classes differ, so Kopiuj fails, the target keeps its initial size of 1, and exactly one
// message names the temporary copy file.
TEST_F(CObjectXMLTest, CopyBetweenClassesFailsAndLeavesTheTargetUnchanged)
{
    CTestZagniezdzony source;
    source.size = 99;
    CTestInnaKlasa target;
    EXPECT_FALSE(target.Kopiuj(&source));
    EXPECT_EQ(target.size, 1);
    EXPECT_EQ(Messages(), QStringList { QStringLiteral("unexpected file format in file: cobjectxmltmpcpy.xml") });
}

TEST_F(CObjectXMLTest, WrittenForms)
{
    struct Case
    {
        const char* what;
        std::function<void(CTestWszystkiePola&)> set;
        const char* expected; // a line of the printed element
    };
    // Each case changes one field of a default object. A colour with every bit set is written as
    // the signed number -1, and an invalid date and a null date both write -1 for all six parts.
    const Case cases[] = {
        { "float six decimals", [](auto& o) { o.floatValue = 1.5f; }, "<float_value value=\"1.500000\" />" },
        { "negative float", [](auto& o) { o.floatValue = -0.25f; }, "<float_value value=\"-0.250000\" />" },
        { "short", [](auto& o) { o.shortValue = -5; }, "<short_value value=\"-5\" />" },
        { "unsigned short", [](auto& o) { o.ushortValue = 40000; }, "<ushort_value value=\"40000\" />" },
        { "char as a number", [](auto& o) { o.charValue = -128; }, "<char_value value=\"-128\" />" },
        { "colour top bit", [](auto& o) { o.colour = 0xFFFFFFFF; }, "<colour value=\"-1\" />" },
        { "invalid date", [](auto& o) { o.dateTime.SetStatus(CDateTimeValue::Status::Invalid); },
            "<date_time year=\"-1\" month=\"-1\" day=\"-1\" hour=\"-1\" min=\"-1\" sec=\"-1\" />" },
        { "null date", [](auto& o) { o.date.SetStatus(CDateTimeValue::Status::Null); },
            "<date year=\"-1\" month=\"-1\" day=\"-1\" hour=\"-1\" min=\"-1\" sec=\"-1\" />" },
        { "empty string array", [](auto& o) { o.strings.clear(); }, "<strings />" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestWszystkiePola object;
        c.set(object);
        // Printed is called a second time only to show the whole element when the check fails.
        EXPECT_TRUE(Printed(object).contains(c.expected)) << Printed(object).toStdString();
    }
}

// A bare CObjectXML registers no fields, so its file holds only the element named after the class
// with its prop_exp flag; reading it back restores the flag.
TEST_F(CObjectXMLTest, AnObjectWithoutFieldsWritesOnlyItsFlag)
{
    CObjectXML object;
    object.SetPropertyExpanded(true);
    ASSERT_TRUE(object.ZapiszXML(Scratch("empty.xml")));
    EXPECT_EQ(ReadBytes(Scratch("empty.xml")), QByteArray("<CObjectXML prop_exp=\"1\" />\n"));

    CObjectXML loaded;
    ASSERT_TRUE(loaded.WczytajXML(Scratch("empty.xml")));
    EXPECT_TRUE(loaded.GetPropertyExpanded());
}

// The hand-written element has an unknown child, a repeated field, a foreign item tag inside the
// string array, and byte items that are missing a value or out of range.
TEST_F(CObjectXMLTest, LoadingIsTolerant)
{
    CTestWszystkiePola object;
    object.strings = { QStringLiteral("kept") };
    ReadFrom(object,
        "<o>"
        "<unknown value='1'/>"
        "<int_value value='17'/><int_value value='18'/>" // first one wins
        "<strings><cstring value='a'/><other value='b'/></strings>"
        "<bytes><byte value='1'/><byte/><byte value='258'/></bytes>"
        "</o>");
    EXPECT_EQ(object.intValue, 17);
    EXPECT_FALSE(object.GetPropertyExpanded()); // no "prop_exp": unchanged
    EXPECT_EQ(object.shortValue, 0); // missing elements keep their values
    EXPECT_EQ(object.nested.label, QStringLiteral("inner"));
    // String and byte arrays are appended to; every element from the first item on is an item.
    EXPECT_EQ(object.strings, (QStringList { QStringLiteral("kept"), QStringLiteral("a"), QStringLiteral("b") }));
    // The byte with no value adds nothing, and 258 keeps its low eight bits (258 - 256 = 2),
    // giving the two bytes 1 and 2.
    EXPECT_EQ(object.bytes, QByteArray("\x01\x02", 2));
}

// Every element below lacks its value attribute, and date_time gives only year and month. Numbers,
// flags, colours, choices, chars and dates keep their filled values.
TEST_F(CObjectXMLTest, ElementsWithoutValueLeaveMembersUnchanged)
{
    CTestWszystkiePola object;
    object.Wypelnij();
    // Saved before reading, because date_time must come back identical even though its element
    // gives a year and a month.
    const CDateTimeValue dateTime = object.dateTime;
    ReadFrom(object,
        "<o><int_value/><short_value/><ushort_value/><float_value/><bool_value/><text/>"
        "<date_time year='2000' month='1'/><colour/><own_editor/><path/><choice/><date/><char_value/></o>");
    EXPECT_EQ(object.intValue, -123456);
    EXPECT_EQ(object.shortValue, -5);
    EXPECT_EQ(object.ushortValue, 65535);
    EXPECT_EQ(object.floatValue, 1.5f);
    EXPECT_TRUE(object.boolValue);
    EXPECT_TRUE(object.dateTime == dateTime);
    EXPECT_EQ(object.colour, 0x0D006Au);
    EXPECT_EQ(object.choice, 2);
    EXPECT_EQ(object.date.GetYear(), 2023);
    EXPECT_EQ(object.charValue, -7);
    // A string whose element has no value becomes empty.
    EXPECT_TRUE(object.text.isEmpty());
    EXPECT_TRUE(object.ownEditor.isEmpty());
    EXPECT_TRUE(object.path.isEmpty());
}

TEST_F(CObjectXMLTest, ReadValues)
{
    struct Case
    {
        const char* xml;
        std::function<bool(const CTestWszystkiePola&)> check;
    };
    // Numbers parse like the C library: leading blanks and trailing junk are ignored, and 'abc'
    // gives 0. Results are cut to the field's width, so 70000 as a short is 70000 - 65536 = 4464,
    // -1 as an unsigned short is 65535, and 300 as a char is 300 - 256 = 44. Any non-zero bool is
    // true. Entities and UTF-8 are decoded in text. All -1 parts, or an impossible day such as 30
    // February, make an invalid date.
    const Case cases[] = {
        { "<o><bool_value value='7'/></o>", [](const auto& o) { return o.boolValue; } },
        { "<o><bool_value value='0'/></o>", [](const auto& o) { return !o.boolValue; } },
        { "<o><int_value value=' 12abc'/></o>", [](const auto& o) { return o.intValue == 12; } },
        { "<o><int_value value='abc'/></o>", [](const auto& o) { return o.intValue == 0; } },
        { "<o><short_value value='70000'/></o>", [](const auto& o) { return o.shortValue == 4464; } },
        { "<o><ushort_value value='-1'/></o>", [](const auto& o) { return o.ushortValue == 65535; } },
        { "<o><char_value value='300'/></o>", [](const auto& o) { return o.charValue == 44; } },
        { "<o><float_value value='2.5e1x'/></o>", [](const auto& o) { return o.floatValue == 25.0f; } },
        { "<o><float_value value='1e300'/></o>", [](const auto& o) { return o.floatValue > 3.0e38f; } },
        { "<o><colour value='-1'/></o>", [](const auto& o) { return o.colour == 0xFFFFFFFFu; } },
        { "<o><text value='a&amp;b &#x41;\xc5\xbc'/></o>",
            [](const auto& o) { return o.text == QStringLiteral("a&b Aż"); } },
        { "<o><date_time year='-1' month='-1' day='-1' hour='-1' min='-1' sec='-1'/></o>",
            [](const auto& o) { return o.dateTime.GetStatus() == CDateTimeValue::Status::Invalid; } },
        { "<o><date_time year='2024' month='2' day='30' hour='0' min='0' sec='0'/></o>",
            [](const auto& o) { return o.dateTime.GetStatus() == CDateTimeValue::Status::Invalid; } },
        { "<o><date year='2024' month='2' day='29' hour='13' min='5' sec='1'/></o>",
            [](const auto& o) {
                // A date field keeps the day but drops the time, so hour 13 reads back as 0.
                return o.date.GetStatus() == CDateTimeValue::Status::Valid && o.date.GetDay() == 29
                    && o.date.GetHour() == 0;
            } },
        { "<o><font face_name='An extremely long face name, longer than any record holds' height='-11'/></o>",
            [](const auto& o) {
                // The face name is cut to its first 31 characters; lfWeight has no attribute here
                // and stays 0.
                return o.font.lfFaceName == QStringLiteral("An extremely long face name, lo") && o.font.lfHeight == -11
                    && o.font.lfWeight == 0;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CTestWszystkiePola object;
        ReadFrom(object, c.xml);
        EXPECT_TRUE(c.check(object));
    }
}

namespace {

// A short field followed by a guard that reading must not touch.
class CTestShort : public CObjectXML
{
public:
    // Only pair[0] is registered, as a short; pair[1] holds a guard pattern that a read of the
    // short must leave intact.
    CTestShort() { RejestrujPole("s", &pair[0], eTYP_SHORT); }
    short pair[2] = { 0, 0x5A5A };
};

// Two fields under one name.
class CTestDwaRazy : public CObjectXML
{
public:
    CTestDwaRazy()
    {
        RejestrujPole("same", &a, eTYP_INT);
        RejestrujPole("same", &b, eTYP_INT);
    }
    int a = 1;
    int b = 2;
};

} // namespace

// Writing -5 and reading it back must change only pair[0]; a write wider than two bytes would
// overwrite the 0x5A5A guard.
TEST_F(CObjectXMLTest, ShortFieldTouchesOnlyItsTwoBytes)
{
    CTestShort object;
    object.pair[0] = -5;
    const QByteArray printed = Printed(object);
    EXPECT_TRUE(printed.contains("<s value=\"-5\" />"));
    CTestShort loaded;
    ReadFrom(loaded, printed.constData());
    EXPECT_EQ(loaded.pair[0], -5);
    EXPECT_EQ(loaded.pair[1], 0x5A5A);
}

// Writing emits one element per field. Reading takes the first element with a matching name for
// each field, so a and b both get 5 and the second element is ignored.
TEST_F(CObjectXMLTest, RepeatedNamesWriteTwiceAndReadTheFirst)
{
    CTestDwaRazy object;
    EXPECT_EQ(
        Printed(object), QByteArray("<o prop_exp=\"0\">\n    <same value=\"1\" />\n    <same value=\"2\" />\n</o>\n"));
    ReadFrom(object, "<o><same value='5'/><same value='6'/></o>");
    EXPECT_EQ(object.a, 5);
    EXPECT_EQ(object.b, 5);
}

// An unreadable file gives one message, "Unable to open file: " followed by its path, and a root
// element of the wrong class gives the format message. In every case the object keeps size 42 and
// an unset expanded flag.
TEST_F(CObjectXMLTest, BadFilesGiveAMessageAndLeaveTheObjectUnchanged)
{
    // 100000 nested elements that are never closed, so the document is both very deep and
    // unfinished.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i) {
        deep += "<a>";
    }
    struct Case
    {
        const char* file;
        QByteArray content; // null: the file is not created
        const char* message;
    };
    const Case cases[] = {
        { "missing.xml", QByteArray(), "Unable to open file: " },
        { "empty.xml", QByteArray(""), "Unable to open file: " },
        { "text.xml", QByteArray("not xml at all"), "Unable to open file: " },
        { "truncated.xml", QByteArray("<CTestZagniezdzony prop_exp=\"1\"><size value=\"3\" />"),
            "Unable to open file: " },
        { "binary.xml", QByteArray("\x00\xff\xfe<\x01", 5), "Unable to open file: " },
        { "deep.xml", deep, "Unable to open file: " },
        { "other.xml", QByteArray("<CTestInnaKlasa prop_exp=\"1\"><size value=\"3\" /></CTestInnaKlasa>"),
            "unexpected file format in file: " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Scratch(QString::fromLatin1(c.file));
        // A null content means the file is never written, which is the missing-file case; an empty
        // but non-null array writes an empty file.
        if (!c.content.isNull()) {
            ASSERT_TRUE(WriteBytes(path, c.content));
        }
        // Cleared before each case, so Messages holds only that case's message.
        m_ui.ClearLog();
        CTestZagniezdzony object;
        object.size = 42;
        EXPECT_FALSE(object.WczytajXML(path));
        EXPECT_EQ(object.size, 42);
        EXPECT_FALSE(object.GetPropertyExpanded());
        EXPECT_EQ(Messages(), QStringList { QString::fromLatin1(c.message) + path });
    }
    // A folder is not a file.
    m_ui.ClearLog();
    CTestZagniezdzony object;
    EXPECT_FALSE(object.WczytajXML(m_dir.path()));
    EXPECT_EQ(Messages(), QStringList { QStringLiteral("Unable to open file: ") + m_dir.path() });
}

// The file has a declaration, a comment, CRLF line ends and another class's element before the
// object's own. Loading must skip to the element named CTestZagniezdzony and decode the UTF-8
// label.
TEST_F(CObjectXMLTest, FindsItsElementAmongOthersAtTheTop)
{
    ASSERT_TRUE(WriteBytes(Scratch("two.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- c -->\r\n"
        "<CTestInnaKlasa/>\r\n<CTestZagniezdzony><size value=\"3\"/>"
        "<label value=\"\xc5\xbc\"/></CTestZagniezdzony>"));
    CTestZagniezdzony object;
    ASSERT_TRUE(object.WczytajXML(Scratch("two.xml")));
    EXPECT_EQ(object.size, 3);
    EXPECT_EQ(object.label, QStringLiteral("ż"));
}

// Writing into a folder that does not exist fails; unlike a failed load, it reports no message.
TEST_F(CObjectXMLTest, WriteFailureGivesFalseWithoutMessage)
{
    CTestZagniezdzony object;
    EXPECT_FALSE(object.ZapiszXML(Scratch("no/such/folder/x.xml")));
    EXPECT_TRUE(Messages().isEmpty());
}

// RejestrujPole returns the new field, and the field holds its own copy of the name, so changing
// the buffer afterwards does not rename it.
TEST_F(CObjectXMLTest, RegistrationCopiesNamesAndSetsProperties)
{
    char name[] = "first";
    CTestWszystkiePola object;
    int extra = 3;
    CVarXML* field = object.RejestrujPole(name, &extra, eTYP_INT);
    name[0] = 'X';
    EXPECT_EQ(field->GetNazwa(), QByteArray("first"));

    // Index -1 refers to the last registered field, here extra.
    object.RejestrujWlasciwosc(-1, QStringLiteral("Extra"), QStringLiteral("an extra field"));
    EXPECT_TRUE(field->CzyWlasciwosc());
    EXPECT_EQ(field->GetNazwaWlasciwosci(), QStringLiteral("Extra"));
    EXPECT_EQ(field->GetOpisWlasciwosci(), QStringLiteral("an extra field"));

    // Indices follow the order of registration in CTestWszystkiePola's constructor: 6 is nested
    // and 9 is array.
    object.RejestrujWlasciwosc(6, QStringLiteral("Nested"), QString());
    object.RejestrujWlasciwosc(9, QStringLiteral("Items"), QString());
    EXPECT_EQ(object.nested.GetNazwaWlasciwosci(), QStringLiteral("Nested"));
    EXPECT_EQ(object.array.GetNazwaWlasciwosci(), QStringLiteral("Items"));
    EXPECT_FALSE(object.GetPole(0)->CzyWlasciwosc());

    // Min and max follow the member's C type: short and unsigned short give their full ranges, and
    // int gives INT_MIN to INT_MAX.
    EXPECT_EQ(object.GetPole(1)->GetMin(), -32768);
    EXPECT_EQ(object.GetPole(1)->GetMax(), 32767);
    EXPECT_EQ(object.GetPole(2)->GetMin(), 0);
    EXPECT_EQ(object.GetPole(2)->GetMax(), 65535);
    EXPECT_EQ(object.GetPole(0)->GetMin(), INT_MIN);
    EXPECT_EQ(object.GetPole(0)->GetMax(), INT_MAX);

    // GetPole rejects the index one past the end. RejestrujWlasciwosc rejects -2, and it rejects
    // -1 when no field has been registered.
    EXPECT_THROW(object.GetPole(object.GetLiczbaPol()), CInvalidArgumentException);
    EXPECT_THROW(object.RejestrujWlasciwosc(-2, QString(), QString()), CInvalidArgumentException);
    CObjectXML empty;
    EXPECT_THROW(empty.RejestrujWlasciwosc(-1, QString(), QString()), CInvalidArgumentException);
}

// Each field gives the grid a QVariant whose type must match exactly. Nested objects, string and
// byte arrays and fonts give an empty string, the object array gives its element count, and the
// choice gives its label.
TEST_F(CObjectXMLTest, GridValues)
{
    CTestWszystkiePola o;
    o.Wypelnij();
    o.recent.append(QStringLiteral("/home/arbiter/b.vaz"));
    // Finds a field by its registered name, or returns null when no field has that name.
    auto field = [&o](const char* name) {
        for (int i = 0; i < o.GetLiczbaPol(); ++i) {
            if (o.GetPole(i)->GetNazwa() == name) {
                return o.GetPole(i);
            }
        }
        return static_cast<CVarXML*>(nullptr);
    };
    struct Get
    {
        const char* name;
        QVariant expected;
    };
    const Get gets[] = {
        { "int_value", QVariant(-123456) },
        { "short_value", QVariant::fromValue<short>(-5) },
        { "ushort_value", QVariant::fromValue<unsigned short>(65535) },
        { "float_value", QVariant(1.5f) },
        { "bool_value", QVariant(true) },
        { "text", QVariant(QStringLiteral("Zażółć <gęślą> & jaźń")) },
        { "nested", QVariant(QString()) },
        { "date_time", QVariant(QDateTime(QDate(2024, 3, 7), QTime(14, 30, 15))) },
        { "strings", QVariant(QString()) },
        { "array", QVariant(QStringLiteral("Elements count: 1")) },
        { "bytes", QVariant(QString()) },
        { "colour", QVariant::fromValue<quint32>(0x0D006A) },
        { "font", QVariant(QString()) },
        { "choice", QVariant(QStringLiteral("two")) },
        { "date", QVariant(QDateTime(QDate(2023, 12, 31), QTime(0, 0))) },
        { "char_value", QVariant::fromValue<signed char>(-7) },
    };
    for (const Get& g : gets) {
        SCOPED_TRACE(g.name);
        const QVariant value = field(g.name)->GetWartosc();
        EXPECT_EQ(value.metaType(), g.expected.metaType());
        EXPECT_EQ(value, g.expected);
    }

    // Setting a value casts it to the member's type, so 40000 as a short is 40000 - 65536 = -25536
    // and 0x141 as a char keeps 0x41. A choice takes a listed label and ignores one that is not
    // listed.
    field("int_value")->SetWartosc(42);
    EXPECT_EQ(o.intValue, 42);
    field("short_value")->SetWartosc(40000);
    EXPECT_EQ(o.shortValue, -25536);
    field("bool_value")->SetWartosc(-1); // only exactly 1 is true
    EXPECT_FALSE(o.boolValue);
    field("bool_value")->SetWartosc(true);
    EXPECT_TRUE(o.boolValue);
    field("colour")->SetWartosc(QVariant::fromValue<quint32>(0xFFFFFF));
    EXPECT_EQ(o.colour, 0xFFFFFFu);
    field("choice")->SetWartosc(QStringLiteral("one"));
    EXPECT_EQ(o.choice, 1);
    field("choice")->SetWartosc(QStringLiteral("none"));
    EXPECT_EQ(o.choice, 1);
    field("char_value")->SetWartosc(0x141);
    EXPECT_EQ(o.charValue, 0x41);

    // Date fields are set from text. date_time reads the time part as well, an impossible date is
    // ignored, and a date field keeps hour 0.
    field("date_time")->SetWartosc(QStringLiteral("2025-01-02 08:09"));
    EXPECT_EQ(o.dateTime.GetYear(), 2025);
    EXPECT_EQ(o.dateTime.GetHour(), 8);
    EXPECT_EQ(o.dateTime.GetMinute(), 9);
    field("date_time")->SetWartosc(QStringLiteral("2025-02-30 10:00")); // not a date: unchanged
    EXPECT_EQ(o.dateTime.GetMonth(), 1);
    field("date")->SetWartosc(QStringLiteral("2022-06-15"));
    EXPECT_EQ(o.date.GetMonth(), 6);
    EXPECT_EQ(o.date.GetHour(), 0);

    field("recent")->SetWartosc(QStringLiteral("2) b.vaz"));
    EXPECT_EQ(field("recent")->GetWartosc(), QVariant(QStringLiteral("2) b.vaz")));

    // An int field opens no editor, so UruchomEdytor returns false.
    QVariant value;
    EXPECT_FALSE(field("int_value")->UruchomEdytor(value));
}

// The value a member holds when it is registered becomes its default, and PrzywrocWartosciDomyslne
// puts it back after Wypelnij has changed it.
TEST_F(CObjectXMLTest, RegisteredValuesAreTheDefaults)
{
    CTestWszystkiePola object;
    EXPECT_EQ(object.GetPole(0)->GetWartoscDomyslna(), QVariant(0));
    object.Wypelnij();
    object.PrzywrocWartosciDomyslne();
    EXPECT_EQ(object.intValue, 0);
    EXPECT_EQ(object.floatValue, 0.0f);
    EXPECT_FALSE(object.boolValue);
    EXPECT_TRUE(object.text.isEmpty());
    EXPECT_EQ(object.nested.size, 7); // nested objects restore their own
    EXPECT_EQ(object.nested.label, QStringLiteral("inner"));
    EXPECT_TRUE(object.strings.isEmpty());
    EXPECT_TRUE(object.font == SLogFont {});
    EXPECT_EQ(object.charValue, 0);
    EXPECT_TRUE(object.date == CDateTimeValue());
}

// The default mask allows all files until the first filter replaces it, and later filters are
// appended. DodajParametr at index 2 pads the list with empty entries, and a negative index
// throws.
TEST(CVarXML, FileMask)
{
    CVarXML field;
    EXPECT_EQ(field.GetMaskaPlikow(), QStringLiteral("All files|*.*||"));
    field.DodajFiltrPlikow(QStringLiteral("Schema file"), QStringLiteral("*.sstx"));
    EXPECT_EQ(field.GetMaskaPlikow(), QStringLiteral("Schema file|*.sstx||"));
    field.DodajFiltrPlikow(QStringLiteral("All"), QStringLiteral("*.*"));
    EXPECT_EQ(field.GetMaskaPlikow(), QStringLiteral("Schema file|*.sstx|All|*.*||"));
    field.UsunParametry();
    field.DodajParametr(2, QStringLiteral("c"));
    EXPECT_EQ(field.GetListaParametrow(), (QStringList { QString(), QString(), QStringLiteral("c") }));
    EXPECT_THROW(field.DodajParametr(-1, QString()), CInvalidArgumentException);
}

// ToInt accepts leading blanks and a sign as C conversion does; a lone sign or a null pointer
// gives 0.
TEST(XmlUtil, ToIntFollowsTheCLibrary)
{
    EXPECT_EQ(XmlUtil::ToInt(" \t+7"), 7);
    EXPECT_EQ(XmlUtil::ToInt("-2147483648"), INT_MIN);
    EXPECT_EQ(XmlUtil::ToInt("99999999999999999999"), -1); // saturates at 64 bits, then cut to 32
    EXPECT_EQ(XmlUtil::ToInt("-"), 0);
    EXPECT_EQ(XmlUtil::ToInt(nullptr), 0);
}
