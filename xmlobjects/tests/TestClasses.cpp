/*
 * Defines the classes the XML tests register and load. Each constructor registers its members
 * under element names with a type code, and the order of registration is the field index seen
 * through GetPole. CTestWszystkiePola has one field per type code, and Wypelnij sets the values
 * stored in the golden file. CStrLoc and CTestZwykly count live instances in s_zywe, and
 * CTestWlasnyPlik counts calls to its file-based save and load.
 */
#include "xmlobjects/tests/TestClasses.h"

// Gives each class the runtime class information that KX_RUNTIME_CLASS refers to when the arrays
// below are told their item class.
KX_IMPLEMENT_DYNCREATE(CTestZagniezdzony, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CTestWszystkiePola, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CStrLoc, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CTestLokalizacja, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CTestInnaKlasa, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CTestWlasnyPlik, CObjectXML)
KX_IMPLEMENT_DYNCREATE(CTestZwykly, CObject)

CTestZagniezdzony::CTestZagniezdzony()
{
    RejestrujPole("size", &size, eTYP_INT);
    RejestrujPole("label", &label, eTYP_CSTRING);
}

// The array is given its item class, so the items it loads from XML are CTestZagniezdzony.
CTestWszystkiePola::CTestWszystkiePola()
    : array(KX_RUNTIME_CLASS(CTestZagniezdzony))
{
    // This order fixes the indices the tests use: 0 int_value, 1 short_value, 2 ushort_value, 6
    // nested, 9 array.
    RejestrujPole("int_value", &intValue, eTYP_INT);
    RejestrujPole("short_value", &shortValue, eTYP_SHORT);
    RejestrujPole("ushort_value", &ushortValue, eTYP_USHORT);
    RejestrujPole("float_value", &floatValue, eTYP_FLOAT);
    RejestrujPole("bool_value", &boolValue, eTYP_BOOL);
    RejestrujPole("text", &text, eTYP_CSTRING);
    RejestrujPole("nested", &nested, eTYP_OBJECTXML);
    RejestrujPole("date_time", &dateTime, eTYP_DATA_CZAS);
    RejestrujPole("strings", &strings, eTYP_CSTRINGARRAY);
    RejestrujPole("array", &array, eTYP_OBARRAYXML);
    RejestrujPole("bytes", &bytes, eTYP_BYTEARRAY);
    RejestrujPole("colour", &colour, eTYP_KOLOR);
    RejestrujPole("own_editor", &ownEditor, eTYP_CSTRING_WLASNY_EDYTOR);
    RejestrujPole("path", &path, eTYP_SCIEZKA_PLIKU);
    RejestrujPole("font", &font, eTYP_CZCIONKA);
    // The returned field gets the choice labels by index, so choice 2 shows as two in the grid.
    CVarXML* choiceField = RejestrujPole("choice", &choice, eTYP_LISTA_WYBORU);
    choiceField->DodajParametr(0, QStringLiteral("zero"));
    choiceField->DodajParametr(1, QStringLiteral("one"));
    choiceField->DodajParametr(2, QStringLiteral("two"));
    RejestrujPole("date", &date, eTYP_DATA);
    RejestrujPole("recent", &recent, eTYP_LISTA_PLIKOW);
    RejestrujPole("char_value", &charValue, eTYP_CHAR);
}

// Clears the array's items when the object is destroyed, since Wypelnij adds an item created with
// new.
CTestWszystkiePola::~CTestWszystkiePola() { array.UsunWszystkieElementy(); }

void CTestWszystkiePola::Wypelnij()
{
    SetPropertyExpanded(true);
    intValue = -123456;
    shortValue = -5;
    ushortValue = 65535;
    floatValue = 1.5f;
    boolValue = true;
    text = QStringLiteral("Zażółć <gęślą> & jaźń");
    nested.size = 8;
    nested.label = QStringLiteral("nested \"quoted\"");
    dateTime.SetDateTime(2024, 3, 7, 14, 30, 15);
    strings = { QStringLiteral("first"), QString(), QStringLiteral("third") };
    auto* item = new CTestZagniezdzony;
    item->size = 3;
    item->label = QStringLiteral("item");
    // Old items are removed first, so calling Wypelnij on a filled object still leaves exactly one
    // item.
    array.UsunWszystkieElementy();
    array.Add(item);
    // The three bytes include a zero, so the length is passed explicitly.
    bytes = QByteArray("\x00\xc8\x07", 3);
    colour = 0x0D006A;
    ownEditor = QStringLiteral("edited by owner");
    path = QStringLiteral("/home/arbiter/turniej.vaz");
    // Reset first, so font members not set below take their SLogFont defaults.
    font = SLogFont {};
    font.lfHeight = -13;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfCharSet = 238;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 34;
    font.lfFaceName = QStringLiteral("Arial CE");
    choice = 2;
    date.SetDate(2023, 12, 31);
    recent = { QStringLiteral("/home/arbiter/a.vaz") };
    charValue = -7;
}

int CStrLoc::s_zywe = 0;

CStrLoc::CStrLoc()
{
    // The count rises here and falls in the destructor, so s_zywe is the number of live instances.
    ++s_zywe;
    RejestrujPole("str_id", &str_id, eTYP_CSTRING);
    RejestrujPole("str_tr", &str_tr, eTYP_CSTRING);
    RejestrujPole("local", &local, eTYP_BOOL);
}

// Delegates to the default constructor so the fields are registered before the strings are set.
CStrLoc::CStrLoc(const QString& id, const QString& translation)
    : CStrLoc()
{
    str_id = id;
    str_tr = translation;
}

CStrLoc::~CStrLoc() { --s_zywe; }

CTestLokalizacja::CTestLokalizacja()
    : loc_list(KX_RUNTIME_CLASS(CStrLoc))
{
    RejestrujPole("loc_no", &loc_no, eTYP_LISTA_WYBORU);
    RejestrujPole("loc_flag", &loc_flag, eTYP_CSTRING);
    RejestrujPole("loc_list", &loc_list, eTYP_OBARRAYXML);
    // Registers a field on the array object itself, so the list carries a version besides its
    // items.
    loc_list.RejestrujPole("version", &listVersion, eTYP_INT);
}

CTestLokalizacja::~CTestLokalizacja() { loc_list.UsunWszystkieElementy(); }

CTestInnaKlasa::CTestInnaKlasa() { RejestrujPole("size", &size, eTYP_INT); }

CTestWlasnyPlik::CTestWlasnyPlik() { RejestrujPole("value", &value, eTYP_INT); }

bool CTestWlasnyPlik::ZapiszXML(const QString& path)
{
    // Counts the call before passing it to the base save.
    ++fileCalls;
    return CObjectXML::ZapiszXML(path);
}

bool CTestWlasnyPlik::WczytajXML(const QString& path)
{
    // Counts the call before passing it to the base load.
    ++fileCalls;
    return CObjectXML::WczytajXML(path);
}

int CTestZwykly::s_zywe = 0;

CTestZwykly::CTestZwykly() { ++s_zywe; }

CTestZwykly::~CTestZwykly() { --s_zywe; }
