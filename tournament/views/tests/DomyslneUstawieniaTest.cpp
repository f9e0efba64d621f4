/*
 * Checks DomyslneUstawienia, which rebuilds a view record's default layout and options from its
 * view type and owning tournament. For each type with a layout, kWiersze holds the expected column
 * count, visible and template kinds, fit flag, font size and title id, and EveryType compares
 * every row. Widok takes the record from the tournament (individual below 200, team from 200 on),
 * or builds a scratch one for types the tournament does not create. The other tests check the
 * forms that depend on the kind of tournament, the tie-break and header rules, and that shared
 * rows and repeated calls agree.
 */
#include "TekstyWidokow.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Only the czcionka field uses this marker; the other rows hold offsets of 0 or 1.
constexpr int kCzcionka12 = 100; // font size 12 whatever the page style
// This is set as both tournaments' table font. A row with offset 1 therefore expects 14, while
// type 27 expects 12.
constexpr int kRozmiarStylu = 13; // table font of the page style in these tests

class DomyslneUstawienia : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ZaladujTekstyProgramu(); }
};

// One row of kWiersze. The two strings are kinds separated by single spaces, as Lista writes them,
// and an empty string means none.
struct SWiersz
{
    eTYP_WIDOKU typ;
    int ilosc; // columns
    const char* widoczne; // visible kinds in page order
    const char* rundowe; // per-round templates
    int dopasowanie; // fit column widths
    int czcionka; // added to the page style's size, or kCzcionka12
    int tytul; // string id of the title
};

// Every type with a layout; types 0-33 as an individual tournament makes them, 200-219 as
// a team tournament does.
const SWiersz kWiersze[] = {
    { 0, 2, "67 68", "", 0, 1, 40133 },
    { 1, 27, "1 2 3 4 5 6 7 8", "", 1, 0, 40050 },
    { 30, 27, "1 2 3 4 5 6 7 8", "", 1, 0, 40050 },
    { 2, 18, "9 10 12 11 14", "", 1, 0, 40039 },
    { 3, 18, "20 10 21 22 13 14 24 23", "", 1, 0, 40108 },
    { 4, 11, "9 11 28 126 127 29 30 31 32", "32", 1, 0, 40062 },
    { 5, 18, "20 10 21 22 13 14 24 23", "", 1, 0, 40095 },
    { 6, 16, "20 21 22 13 24 23", "", 1, 0, 40103 },
    { 7, 16, "12 11 17", "", 1, 0, 40150 },
    { 8, 18, "20 10 12 22 13 14 24 23", "", 1, 0, 40106 },
    { 9, 28, "61 9 12 11 14 48 49", "", 1, 0, 40132 },
    { 10, 28, "56 61 9 12 11 14 48 49", "", 1, 0, 40161 },
    { 11, 26, "61 20 21 22 13 14 48 49", "", 1, 0, 40089 },
    { 12, 28, "9 12 11 14 53 48 61", "53", 0, 0, 40086 },
    { 13, 29, "61 9 12 11 14 54 48 49", "54", 0, 0, 40086 },
    { 14, 26, "56 21 22 13 14 54 48 61", "54", 0, 0, 40110 },
    { 15, 28, "9 12 11 14 55 61", "55", 0, 0, 40086 },
    { 16, 28, "9 12 11 14 57 48 61", "57", 0, 0, 40208 },
    { 17, 28, "56 61 12 11 14 57 48", "57", 0, 0, 40208 },
    { 18, 26, "56 21 22 13 14 57 48 61", "57", 0, 0, 40090 },
    { 19, 18, "56 58 59 9 12 11 14", "", 1, 0, 40186 },
    { 20, 19, "56 58 59 9 12 11 14", "", 1, 0, 40187 },
    { 21, 22, "56 58 59 60 12 11 61 48", "", 1, 0, 40175 },
    { 22, 19, "62 63 64 20 10 21 22 14 65 13 48", "", 1, 0, 40204 },
    { 23, 19, "62 63 64 20 10 21 22 14 65 13 48", "", 1, 0, 40204 },
    { 24, 0, "", "", 1, 0, 40030 },
    { 25, 0, "", "", 1, 0, 40029 },
    { 26, 34, "61 12 11 17 71 72 73 74 75 76 48", "", 0, 0, 40413 },
    { 27, 0, "", "", 1, kCzcionka12, 40291 },
    { 28, 21, "56 9 12 11 14 77 79 78 80 81", "", 1, 0, 40297 },
    { 29, 20, "56 20 21 22 13 14 84 82 83 85 86", "", 1, 0, 40300 },
    { 31, 14, "9 12 11", "", 1, 0, 40093 },
    { 32, 0, "", "", 0, 0, 1025 },
    { 33, 5, "56 58 59 60", "", 1, 0, 40175 },
    { 200, 10, "5001 5002 5003 5004 5007 5008 5009 5010", "", 1, 0, 40050 },
    { 219, 10, "5001 5002 5003 5004 5007 5008 5009 5010", "", 1, 0, 40050 },
    { 201, 7, "5015 5016 5019", "", 1, 0, 40402 },
    { 202, 15, "5031 5015 5016 5022 5023 5024 5025 5026", "", 1, 0, 40132 },
    { 203, 15, "5031 5015 5027 5017 5018 5022 5023 5024 5025 5026", "", 1, 0, 40089 },
    { 204, 15, "5031 5015 5016 5022 5023 5024 5025 5026", "", 1, 0, 40161 },
    { 205, 16, "5000 5015 5016 5029 5022 5031", "5029", 0, 0, 40086 },
    { 206, 15, "5000 5016 5030 5022 5031", "5030", 0, 0, 40086 },
    { 207, 10, "5015 5016 5032 5031", "5032", 1, 0, 40163 },
    { 208, 15, "5000 5027 5017 5018 5033 5022 5031", "5033", 0, 0, 40110 },
    { 209, 15, "5015 5016 5034 5022 5031", "5034", 0, 0, 40208 },
    { 210, 14, "5000 5016 5034 5022", "5034", 0, 0, 40208 },
    { 211, 9, "5035 5036 5037 5022 5015 5016 5019", "", 1, 0, 40403 },
    { 212, 7, "5015 5016 5039 5040 5041 5042 5038", "5038", 1, 0, 40062 },
    { 213, 23, "5043 5002 5003 137 5004 5007 5008 5009 138 5010", "", 0, 0, 40050 },
    { 214, 22, "9 10 12 11 14 70", "70", 1, 0, 40412 },
    { 215, 20, "5015 5016 9 10 12 11 13 14", "", 0, 0, 40039 },
    { 216, 2, "67 68", "", 0, 1, 40133 },
    { 217, 10, "5000 5002 5044 5004 5007 5008 5045 5010", "", 1, 0, 40435 },
    { 218, 0, "", "", 1, 0, 40029 },
};

// Lists kinds in array order: the visible ones when widoczne is true, otherwise the templates.
// Type 16 lists its opponent template 57 among the templates too.
QString Lista(const CUstawieniaWidoku& widok, bool widoczne)
{
    QStringList typy;
    for (const CWlasciwosciKolumny* k : widok.GetKolumny()) {
        if (widoczne ? k->CzyWidoczna() : k->CzyRundowa()) {
            typy.append(QString::number(k->GetTyp()));
        }
    }
    return typy.join(QLatin1Char(' '));
}

// The record of a type made by the tournament, or a fresh one with the tournament as owner.
CUstawieniaWidoku* Widok(CTurniej& turniej, eTYP_WIDOKU typ)
{
    // A record the tournament owns is reset on every fetch, so earlier changes made by a test do
    // not carry over.
    if (CUstawieniaWidoku* w = turniej.GetUstawieniaWidoku(typ)) {
        w->DomyslneUstawienia();
        return w;
    }
    // Types the tournament does not create (22, 27): one scratch record at a time.
    static std::unique_ptr<CUstawieniaWidoku> wolny;
    wolny = std::make_unique<CUstawieniaWidoku>(typ);
    wolny->SetTurniej(&turniej);
    wolny->DomyslneUstawienia();
    return wolny.get();
}

const CWlasciwosciKolumny* Kolumna(const CUstawieniaWidoku& widok, eTYP_KOLUMNY typ)
{
    // Returns the first column of the kind, or null when there is none; Widoczna is false in that
    // case.
    for (const CWlasciwosciKolumny* k : widok.GetKolumny()) {
        if (k->GetTyp() == typ) {
            return k;
        }
    }
    return nullptr;
}

bool Widoczna(const CUstawieniaWidoku& widok, eTYP_KOLUMNY typ)
{
    const CWlasciwosciKolumny* k = Kolumna(widok, typ);
    return k != nullptr && k->CzyWidoczna();
}
} // namespace

TEST_F(DomyslneUstawienia, EveryType)
{
    CTurniej indywidualny(false);
    CTurniej druzynowy(true);
    // The expected font sizes are this size plus the row's offset.
    indywidualny.GetStylWidokow().table_font.size = kRozmiarStylu;
    druzynowy.GetStylWidokow().table_font.size = kRozmiarStylu;
    for (const SWiersz& w : kWiersze) {
        SCOPED_TRACE(w.typ);
        CUstawieniaWidoku& widok = *Widok(w.typ < 200 ? indywidualny : druzynowy, w.typ);
        // These options are changed before the second reset so the expectations below can show
        // that DomyslneUstawienia restores links in names and the thumbnail size 50.
        widok.SetOdnosnikiWNazwiskach(false);
        widok.SetWielkoscMiniaturyFoto(7);
        widok.DomyslneUstawienia();
        EXPECT_EQ(widok.GetIloscKolumn(false), w.ilosc);
        EXPECT_EQ(Lista(widok, true), QString::fromLatin1(w.widoczne));
        EXPECT_EQ(Lista(widok, false), QString::fromLatin1(w.rundowe));
        EXPECT_EQ(widok.CzyDopasowacSzerokoscKolumn(), w.dopasowanie == 1);
        EXPECT_EQ(widok.GetWielkoscCzcionki(), w.czcionka == kCzcionka12 ? 12 : kRozmiarStylu + w.czcionka);
        EXPECT_EQ(widok.GetTytulWidokuNieformatowany(), Marvolt::Tl(w.tytul));
        EXPECT_TRUE(widok.CzyOdnosnikiWNazwiskach());
        EXPECT_TRUE(widok.CzyWyswietlacWycofanych());
        EXPECT_EQ(widok.GetWielkoscMiniaturyFoto(), 50);
        EXPECT_EQ(widok.GetWielkoscDuzejFoto(), 165);
        EXPECT_TRUE(widok.GetWyswietlajFotoNaKartach());
        // The thumbnail enlargement flag follows whether the view has a photo column.
        EXPECT_TRUE(widok.CzyPowiekszenieMiniaturyFoto() == widok.CzyWidokZKolumnaFoto());
        for (const CWlasciwosciKolumny* k : widok.GetKolumny()) {
            // A reset leaves no round or opponent copies.
            EXPECT_EQ(k->GetIndexRundy(), 0);
        }
    }
}

TEST_F(DomyslneUstawienia, FormsThatDependOnTheTournament)
{
    CTurniej indywidualny(false);
    CTurniej druzynowy(true);
    // Type 2 holds kind 17 in both tournaments with the same column count. In the individual one
    // it is hidden, left aligned and "Club"; in the team one it is visible, unaligned and "Team".
    const CUstawieniaWidoku& ind = *Widok(indywidualny, 2);
    const CWlasciwosciKolumny* klub = Kolumna(ind, 17);
    ASSERT_NE(klub, nullptr);
    EXPECT_FALSE(klub->CzyWidoczna());
    EXPECT_EQ(klub->GetWyrownanie(), WYROWNANIE_LEWO);
    EXPECT_EQ(klub->GetNaglowek(), QStringLiteral("Club"));

    const CUstawieniaWidoku& druz = *Widok(druzynowy, 2);
    const CWlasciwosciKolumny* druzyna = Kolumna(druz, 17);
    ASSERT_NE(druzyna, nullptr);
    EXPECT_TRUE(druzyna->CzyWidoczna());
    EXPECT_EQ(druzyna->GetWyrownanie(), WYROWNANIE_BRAK);
    EXPECT_EQ(druzyna->GetNaglowek(), QStringLiteral("Team"));
    EXPECT_EQ(druz.GetIloscKolumn(false), ind.GetIloscKolumn(false));

    // Types 26 and 4 ignore the kind of tournament: 26 always shows "Team", and 4 always keeps a
    // hidden "Club".
    for (CTurniej* turniej : { &indywidualny, &druzynowy }) {
        EXPECT_EQ(Kolumna(*Widok(*turniej, 26), 17)->GetNaglowek(), QStringLiteral("Team"));
        EXPECT_TRUE(Widoczna(*Widok(*turniej, 26), 17));
        EXPECT_EQ(Kolumna(*Widok(*turniej, 4), 17)->GetNaglowek(), QStringLiteral("Club"));
        EXPECT_FALSE(Widoczna(*Widok(*turniej, 4), 17));
    }
    // Kinds 17 and 69 without a header of their own follow the tournament.
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 9), 17)->GetNaglowek(), QStringLiteral("Club"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 9), 17)->GetNaglowek(), QStringLiteral("Team"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 3), 69)->GetNaglowek(), QStringLiteral("Team"));

    // A team type in an individual tournament: no columns, options set, title kept.
    CUstawieniaWidoku obcy(200);
    obcy.SetTurniej(&indywidualny);
    obcy.SetTytulWidoku(QStringLiteral("Kept"));
    obcy.DodajWlasciwosci(1, QString(), 1, 0, false, true);
    obcy.SetDopasujSzerokoscKolumn(false);
    obcy.DomyslneUstawienia();
    EXPECT_EQ(obcy.GetIloscKolumn(false), 0);
    EXPECT_EQ(obcy.GetTytulWidokuNieformatowany(), QStringLiteral("Kept"));
    EXPECT_TRUE(obcy.CzyDopasowacSzerokoscKolumn());
}

TEST_F(DomyslneUstawienia, StatementsOfTheLayouts)
{
    CTurniej indywidualny(false);
    CTurniej druzynowy(true);
    // Tie-break columns: header " ", and which of them are shown.
    const std::pair<eTYP_WIDOKU, int> tieBreaki[] = { { 9, 2 }, { 10, 2 }, { 11, 2 }, { 13, 2 }, { 12, 1 }, { 14, 1 },
        { 16, 1 }, { 17, 1 }, { 18, 1 }, { 21, 1 }, { 22, 1 }, { 23, 1 }, { 26, 1 }, { 15, 0 } };
    for (auto [typ, widocznych] : tieBreaki) {
        SCOPED_TRACE(typ);
        const CUstawieniaWidoku& w = *Widok(indywidualny, typ);
        int n = 0;
        for (eTYP_KOLUMNY k : { 48, 49, 50, 51, 52, 120, 121 }) {
            if (const CWlasciwosciKolumny* c = Kolumna(w, k)) {
                EXPECT_EQ(c->GetNaglowek(), QStringLiteral(" "));
                n += c->CzyWidoczna() ? 1 : 0;
            }
        }
        EXPECT_EQ(n, widocznych);
    }
    // Kind 5022 is visible in every team type, and types 202-204 show all five of 5022-5026.
    const std::pair<eTYP_WIDOKU, int> tieBreakiDruzyn[] = { { 202, 5 }, { 203, 5 }, { 204, 5 }, { 205, 1 }, { 206, 1 },
        { 208, 1 }, { 209, 1 }, { 210, 1 }, { 211, 1 } };
    for (auto [typ, widocznych] : tieBreakiDruzyn) {
        SCOPED_TRACE(typ);
        const CUstawieniaWidoku& w = *Widok(druzynowy, typ);
        int n = 0;
        for (eTYP_KOLUMNY k = 5022; k <= 5026; ++k) {
            n += Widoczna(w, k) ? 1 : 0;
        }
        EXPECT_EQ(n, widocznych);
        EXPECT_TRUE(Widoczna(w, 5022));
    }
    // The team player list 214 has kinds 48-52, all hidden.
    const CUstawieniaWidoku& w214 = *Widok(druzynowy, 214);
    for (eTYP_KOLUMNY k = 48; k <= 52; ++k) {
        EXPECT_NE(Kolumna(w214, k), nullptr);
        EXPECT_FALSE(Widoczna(w214, k));
    }

    // Place column: none in 210, second to last in 209.
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 210), 5031), nullptr);
    const CUstawieniaWidoku& w209 = *Widok(druzynowy, 209);
    // The place column 5031 is the second to last column of type 209.
    EXPECT_EQ(w209.GetTypKolumny(w209.GetIloscKolumn(false) - 2, false), 5031);

    // Header overrides of the international team views.
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 203), 5018)->GetNaglowek(), QStringLiteral("Rating"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 208), 5018)->GetNaglowek(), QStringLiteral("Rating"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 202), 5018)->GetNaglowek(), QStringLiteral("Local"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 203), 5015)->GetNaglowek(), QStringLiteral("S.No"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 202), 5015)->GetNaglowek(), QStringLiteral("S.No."));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 211), 5016)->GetNaglowek(), QStringLiteral("Opponent"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 217), 5000)->GetNaglowek(), QStringLiteral("Board"));

    // Per-round and per-entrant headers, and the fixed texts.
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 4), 32)->GetNaglowek(), QStringLiteral("R%i"));
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 16), 57)->GetNaglowek(), QStringLiteral("%i"));
    EXPECT_EQ(Kolumna(*Widok(druzynowy, 209), 5034)->GetNaglowek(), QStringLiteral("%i"));
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 3), 20)->GetNaglowek(), QStringLiteral("S.No"));
    // Kind 28 of type 4 has an empty header, which a shown view fills with the main criterion's
    // name.
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 4), 28)->GetNaglowek(), QString());
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 10), 56)->GetNaglowek(), QStringLiteral("No"));
    EXPECT_EQ(Kolumna(*Widok(indywidualny, 1), 4)->GetNaglowek(), QStringLiteral("White"));
}

TEST_F(DomyslneUstawienia, SharedRowsAndRepeatedCalls)
{
    CTurniej druzynowy(true);
    // Each pair of types is built from one row, giving the same visible kinds, count, title, font
    // size and fit flag.
    const std::pair<eTYP_WIDOKU, eTYP_WIDOKU> wspolne[] = { { 1, 30 }, { 22, 23 }, { 200, 219 }, { 0, 216 } };
    for (auto [a, b] : wspolne) {
        SCOPED_TRACE(a);
        CUstawieniaWidoku wa(a);
        CUstawieniaWidoku wb(b);
        for (CUstawieniaWidoku* w : { &wa, &wb }) {
            w->SetTurniej(&druzynowy);
            w->DomyslneUstawienia();
        }
        EXPECT_EQ(Lista(wa, true), Lista(wb, true));
        EXPECT_EQ(wa.GetIloscKolumn(false), wb.GetIloscKolumn(false));
        EXPECT_EQ(wa.GetTytulWidokuNieformatowany(), wb.GetTytulWidokuNieformatowany());
        EXPECT_EQ(wa.GetWielkoscCzcionki(), wb.GetWielkoscCzcionki());
        EXPECT_EQ(wa.CzyDopasowacSzerokoscKolumn(), wb.CzyDopasowacSzerokoscKolumn());
    }

    CUstawieniaWidoku raz(9);
    raz.SetTurniej(&druzynowy);
    raz.DomyslneUstawienia();
    // Type 9 has no templates. This checks that a reset after a round change gives the same kinds
    // and raw headers, in the same order, as one reset of a fresh record.
    raz.SetNumerRundy(3);
    raz.DomyslneUstawienia();
    CUstawieniaWidoku dwa(9);
    dwa.SetTurniej(&druzynowy);
    dwa.DomyslneUstawienia();
    ASSERT_EQ(raz.GetIloscKolumn(false), dwa.GetIloscKolumn(false));
    for (int i = 0; i < raz.GetIloscKolumn(false); ++i) {
        EXPECT_EQ(raz.GetTypKolumny(i, false), dwa.GetTypKolumny(i, false));
        EXPECT_EQ(raz.GetNaglowekNieformatowany(i, false), dwa.GetNaglowekNieformatowany(i, false));
    }
}
