/*
 * Tests for the tournament model's helpers and small records: the federation table and its code
 * lookups, text conversions, texts from the resource registry, game keys, global defaults and bit
 * tests, category norms, pairing options, team-classification assignment and the link list. Most
 * tests build their own objects. Two pieces of state are shared: the resource registry and the
 * tournament group list. The tests that change either one put it back before they end (Clear, or
 * reassigning the saved list), so later tests start from the same state.
 */
#include "framework/core/CException.h"
#include "framework/resources/CResourceRegistry.h"
#include "tournament/model/CListaOdnosnikow.h"
#include "tournament/model/Federacje.h"
#include "tournament/model/Kategorie.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/views/SStylWidokow.h"

#include <gtest/gtest.h>

TEST(Federacje, TableKeepsItsQuirks)
{
    // The table has 186 rows, indexed 0 to 185; checking the first and last codes pins the row
    // order as well as the count.
    ASSERT_EQ(Federacje::Ilosc(), 186);
    EXPECT_STREQ(Federacje::Wiersz(0).kod, "AFG");
    EXPECT_STREQ(Federacje::Wiersz(185).kod, "XDD");
    struct Case
    {
        const char* kod;
        const char* federacja;
        const char* fd;
    };
    // Lookups match the three-letter code whatever its case ("pol", "ino", "sco" still find their
    // rows). Returned names keep the table's own spelling, trailing and doubled spaces included.
    // The short code can have three letters ("ANB") or be empty (Scotland). An unknown code gives
    // an empty name and its own code in upper case as the short code, as "xyz" shows.
    const Case cases[] = {
        { "pol", "Poland", "PL" },
        { "GBR", "United Kingdom ", "GB" },
        { "ANM", "Sint  Maarten", "AN" },
        { "ino", "North Ireland", "IN" },
        { "CAR", "Central African Republic", "CE" },
        { "ANB", "Bonaire", "ANB" },
        { "sco", "Scotland", "" },
        { "xyz", "", "XYZ" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(fed_to_federacja(QString::fromLatin1(c.kod)), QString::fromLatin1(c.federacja));
        EXPECT_EQ(fed_to_fd(QString::fromLatin1(c.kod)), QString::fromLatin1(c.fd));
    }
    EXPECT_EQ(fd_to_fed(QStringLiteral("an")), QStringLiteral("AHO")); // first row with the code
    EXPECT_EQ(fd_to_fed(QStringLiteral("in")), QStringLiteral("IND"));
    // A short code with no row comes back in upper case as the long code.
    EXPECT_EQ(fd_to_fed(QStringLiteral("zz")), QStringLiteral("ZZ"));
    EXPECT_EQ(fd_to_fed(QString()), QString()); // not Scotland's empty code
}

TEST(Pomocnicze, TextConversions)
{
    // Polish letters lose their diacritics in both cases, while spaces and punctuation pass
    // through unchanged.
    EXPECT_EQ(pol_to_eng(QStringLiteral("Źdźbło Żółwia, Ąę")), QStringLiteral("Zdzblo Zolwia, Ae"));
    // Both strings are built from code points in the U+FF80 to U+FFBF range. win_to_iso maps them
    // one character to one character, so the lengths match, and the plain "x" and the final
    // character are the same in both strings.
    const QString win = QString(QChar(0xFFA5)) + QChar(0xFF8C) + QChar(0xFF8F) + QChar(0xFFB9) + QChar(0xFF9C)
        + QChar(0xFF9F) + QStringLiteral("x") + QChar(0xFFA1);
    const QString iso = QString(QChar(0xFFA1)) + QChar(0xFFA6) + QChar(0xFFAC) + QChar(0xFFB1) + QChar(0xFFB6)
        + QChar(0xFFBC) + QStringLiteral("x") + QChar(0xFFA1);
    EXPECT_EQ(win_to_iso(win), iso);
    // The reverse mapping is checked only on the first seven characters, so the shared final
    // character never goes back through iso_to_win.
    EXPECT_EQ(iso_to_win(iso.left(7)), win.left(7));
    EXPECT_EQ(win_to_iso(QStringLiteral("Ąą")), QStringLiteral("Ąą")); // decoded text is left alone

    // Search returns -1 on an empty list and otherwise the index of the first exact,
    // case-sensitive match. It skips "B" at index 1 and picks the first of the two "b" entries,
    // index 2.
    EXPECT_EQ(Search(QStringLiteral("a"), QStringList()), -1);
    EXPECT_EQ(Search(QStringLiteral("b"), QStringList { "a", "B", "b", "b" }), 2);
}

TEST(Pomocnicze, TextsComeFromTheResourceRegistry)
{
    // Both are empty before id 40494 is registered and equal to it afterwards. So SStylWidokow
    // reads its schema name from the registry each time one is constructed.
    EXPECT_TRUE(Marvolt::Tl(40494).isEmpty());
    EXPECT_TRUE(SStylWidokow().schema_name.isEmpty());
    CResourceRegistry::Instance().AddString(40494, QStringLiteral("Default"));
    EXPECT_EQ(Marvolt::Tl(40494), QStringLiteral("Default"));
    EXPECT_EQ(SStylWidokow().schema_name, QStringLiteral("Default"));
    // Clear empties the process-wide registry so later tests again find no texts.
    CResourceRegistry::Instance().Clear();
}

TEST(Pomocnicze, GameKeys)
{
    // The fourth number becomes a fourth part of the key only when it is positive: 0 and -1 both
    // give the three-part key, 1 gives "_1".
    EXPECT_EQ(GetKluczPartii(0, 5, 7, 0), QStringLiteral("0_5_7"));
    EXPECT_EQ(GetKluczPartii(0, 5, 7, -1), QStringLiteral("0_5_7"));
    EXPECT_EQ(GetKluczPartii(2, 5, 7, 1), QStringLiteral("2_5_7_1"));
}

TEST(SZmienneGlobalne, DefaultsAndGroups)
{
    EXPECT_EQ(SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS, 0x0001FFFFFFFFFFF0ull);
    EXPECT_EQ(SZmienneGlobalne::bDomyslnaKonwersjaHTMLNaUnicode, 1);
    EXPECT_EQ(SZmienneGlobalne::iDozwolonyRozmiarZalacznikaNaSerwisTurniejowy, 200000u);
    EXPECT_EQ(SZmienneGlobalne::iDozwolonyRozmiarGrafikiNaSerwisTurniejowy, 100000u);
    // The group list is saved and restored around the check so other tests see it unchanged.
    // DodajGrupeTurniejowa skips an exact duplicate but adds "liga", so the duplicate check is
    // case-sensitive.
    const QStringList dawne = SZmienneGlobalne::sGrupyTurniejowe;
    SZmienneGlobalne::sGrupyTurniejowe = { QStringLiteral("Liga") };
    SZmienneGlobalne::DodajGrupeTurniejowa(QStringLiteral("Liga"));
    SZmienneGlobalne::DodajGrupeTurniejowa(QStringLiteral("liga"));
    EXPECT_EQ(SZmienneGlobalne::sGrupyTurniejowe, (QStringList { "Liga", "liga" }));
    SZmienneGlobalne::sGrupyTurniejowe = dawne;

    // BitNiski tests the mask against the low 32 bits and BitWysoki against the high 32. This word
    // has 0x1 in the low half and 0x400 in the high half (0x400 << 32 = 0x0000040000000000), so
    // each mask is found only in its own half.
    const quint64 slowo = 0x0000040000000001ull;
    EXPECT_TRUE(SZmienneGlobalne::BitNiski(slowo, 0x1));
    EXPECT_FALSE(SZmienneGlobalne::BitNiski(slowo, 0x400));
    EXPECT_TRUE(SZmienneGlobalne::BitWysoki(slowo, 0x400));
    EXPECT_FALSE(SZmienneGlobalne::BitWysoki(slowo, 0x1));
}

TEST(Kategorie, NormRecordDefaults)
{
    // Wiersz takes a row index: 33 and 36 are rows, and 40 is past the end and throws
    // CInvalidArgumentException.
    EXPECT_EQ(Kategorie::Wiersz(36).iWaga, 25);
    EXPECT_STREQ(Kategorie::Wiersz(33).sKod, "MF");
    EXPECT_THROW(Kategorie::Wiersz(40), CInvalidArgumentException);
    // Default-constructed norm records start unset fields at -1. klasa.iPole[0] (1) and
    // tytul.iWartosci[13] (0) are the exceptions shown here.
    const SNormaNaKategorieWarc norma;
    EXPECT_EQ(norma.iOsiagnietyPoziom, -1);
    const SNormaNaKlaseSportowa klasa;
    EXPECT_EQ(klasa.iPole[0], 1);
    EXPECT_EQ(klasa.iPole[4], -1);
    const SNormaNaTytulMiedzynarodowy tytul;
    EXPECT_EQ(tytul.iPole[3], -1);
    EXPECT_EQ(tytul.iWartosci[11], -1);
    EXPECT_EQ(tytul.iWartosci[13], 0);
    // A copy carries the set text and keeps the -1 defaults of the source.
    SNormaNaKategorie kopia;
    kopia.sTekst1 = QStringLiteral("K");
    const SNormaNaKategorie druga = kopia;
    EXPECT_EQ(druga.sTekst1, QStringLiteral("K"));
    EXPECT_EQ(druga.iPole[3], -1);
}

TEST(SOpcjeKojarzenia, RecordDefaultsAndCopySet)
{
    SOpcjeKojarzenia opcje;
    // Defaults of fields 1 to 23; GetPole numbers fields from 1. The loop then sets each field to
    // its own number negated, so a copied value can be told apart from a default.
    const int domyslne[23] = { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 11, 19, 0, 0 };
    for (int numer = 1; numer <= 23; ++numer) {
        EXPECT_EQ(opcje.GetPole(numer), domyslne[numer - 1]) << numer;
        opcje.SetPole(numer, -numer);
    }
    // Copy assignment and copy construction both carry only the fields CzyPoleKopiowane names.
    // Every other field of the copy keeps its default, not the source's value.
    SOpcjeKojarzenia kopia;
    kopia = opcje;
    const SOpcjeKojarzenia zKonstruktora(opcje);
    for (int numer = 1; numer <= 23; ++numer) {
        const int oczekiwane = SOpcjeKojarzenia::CzyPoleKopiowane(numer) ? -numer : domyslne[numer - 1];
        EXPECT_EQ(kopia.GetPole(numer), oczekiwane) << numer;
        EXPECT_EQ(zKonstruktora.GetPole(numer), oczekiwane) << numer;
    }
    // Field numbers outside 1 to 23 throw, 0 and 24 included.
    EXPECT_THROW(opcje.GetPole(0), CInvalidArgumentException);
    EXPECT_THROW(opcje.SetPole(24, 1), CInvalidArgumentException);
}

TEST(SKlasyfikacjaDruzynowaInd, AssignmentSkipsTheTournamentCount)
{
    SKlasyfikacjaDruzynowaInd a;
    for (int i = 0; i < 8; ++i) {
        a.iUstawienia[i] = i + 1;
    }
    a.iLiczbaTurniejow = 5;
    SKlasyfikacjaDruzynowaInd b;
    // Assignment copies all eight settings but leaves iLiczbaTurniejow at the target's 0 instead
    // of the source's 5.
    b = a;
    EXPECT_EQ(b.iUstawienia[7], 8);
    EXPECT_EQ(b.iLiczbaTurniejow, 0);
}

TEST(CListaOdnosnikow, EditingMovingAndAppendingAssignment)
{
    CListaOdnosnikow lista;
    // The third argument is the external flag kept with each link, read back through
    // GetZewnetrzny.
    lista.Dodaj(QStringLiteral("a"), QStringLiteral("http://a"), true);
    lista.Dodaj(QStringLiteral("b"), QStringLiteral("b.html"), false);
    lista.Dodaj(QStringLiteral("c"), QStringLiteral("c.html"), false);
    auto nazwy = [&lista]() {
        QString wynik;
        for (int i = 0; i < lista.GetSize(); ++i) {
            wynik += lista.GetNazwa(i);
        }
        return wynik;
    };
    // Moving the first item up or the last item down changes nothing. So do PrzesunWDol(7) and
    // PrzesunWGore(-3), which do not throw, while PrzesunWGore(5) and PrzesunWDol(-1) further down
    // do throw.
    lista.PrzesunWGore(0);
    lista.PrzesunWDol(2);
    lista.PrzesunWDol(7);
    lista.PrzesunWGore(-3);
    EXPECT_EQ(nazwy(), QStringLiteral("abc"));
    // Moving index 2 up swaps it with index 1, "abc" becoming "acb"; moving index 0 down then
    // swaps it with index 1, giving "cab".
    lista.PrzesunWGore(2);
    EXPECT_EQ(nazwy(), QStringLiteral("acb"));
    lista.PrzesunWDol(0);
    EXPECT_EQ(nazwy(), QStringLiteral("cab"));
    lista.Zmien(1, QStringLiteral("x"), QStringLiteral("http://x"), false);
    EXPECT_EQ(nazwy(), QStringLiteral("cxb"));
    EXPECT_EQ(lista.GetAdres(1), QStringLiteral("http://x"));
    EXPECT_FALSE(lista.GetZewnetrzny(1));
    EXPECT_TRUE(lista.CzyListaWlasciwosci());

    EXPECT_THROW(lista.GetNazwa(3), CInvalidArgumentException);
    EXPECT_THROW(lista.Zmien(-1, QString(), QString(), false), CInvalidArgumentException);
    EXPECT_THROW(lista.Usun(3), CInvalidArgumentException);
    EXPECT_THROW(lista.PrzesunWGore(5), CInvalidArgumentException);
    EXPECT_THROW(lista.PrzesunWDol(-1), CInvalidArgumentException);

    CListaOdnosnikow druga;
    druga.Dodaj(QStringLiteral("z"), QStringLiteral("z"), false);
    // Assignment appends the source's items to the target instead of replacing them, 1 + 3 = 4.
    // Self-assignment therefore doubles the list from 4 to 8.
    druga = lista;
    EXPECT_EQ(druga.GetSize(), 4);
    druga = druga;
    EXPECT_EQ(druga.GetSize(), 8);
    // After the leftover "z" is removed, index 0 holds the first appended "c", and the source list
    // still has its 3 items.
    druga.Usun(0);
    EXPECT_EQ(druga.GetNazwa(0), QStringLiteral("c"));
    EXPECT_EQ(lista.GetSize(), 3);
}
