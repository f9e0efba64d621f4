/*
 * Exercises CUstawieniaWidoku, the column layout and title of one report view: per-round copies
 * made by SetNumerRundy, opponent copies made by UtworzKolumnyZawodnikow, header and title
 * formatting, index checks, assignment and header copying, and the page and stylesheet names of
 * every view type. The helpers Uklad and NaglowkiWidoczne flatten a record into string lists, so a
 * whole layout is compared in one expectation. The fixture loads the program texts once per suite.
 * The tie-break test overrides one registry string and reloads the texts before it ends.
 */
#include "TekstyWidokow.h"

#include "framework/core/CException.h"
#include "framework/resources/CResourceRegistry.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <gtest/gtest.h>

namespace {
class CUstawieniaWidokuTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so every test starts from the loaded program texts.
    static void SetUpTestSuite() { ZaladujTekstyProgramu(); }
};

// Kinds of the whole array, with the round index of each copy after a dot: "32.2".
QStringList Uklad(const CUstawieniaWidoku& widok)
{
    QStringList uklad;
    for (const CWlasciwosciKolumny* k : widok.GetKolumny()) {
        // Plain columns and templates have round index 0 and are written as the kind alone.
        uklad.append(k->GetIndexRundy() == 0 ? QString::number(k->GetTyp())
                                             : QStringLiteral("%1.%2").arg(k->GetTyp()).arg(k->GetIndexRundy()));
    }
    return uklad;
}

// Lists only the headers of the visible columns, in array order and as displayed. The hidden
// template 53 never appears, and copies show their substituted round numbers.
QStringList NaglowkiWidoczne(const CUstawieniaWidoku& widok)
{
    QStringList naglowki;
    for (int i = 0; i < widok.GetIloscKolumn(true); ++i) {
        naglowki.append(widok.GetNaglowekKolumny(i, true));
    }
    return naglowki;
}

// A plain column, a visible and a hidden per-round template, and an opponent template.
void KolumnyProbne(CUstawieniaWidoku& widok)
{
    // The arguments are kind, header, width, alignment, the template flag and visibility. The
    // widths 35, 30, 56 and 25 are the ones summed in IndexRules, and only 53 is hidden.
    widok.DodajWlasciwosci(9, QStringLiteral("No"), 35, WYROWNANIE_PRAWO, false, true);
    widok.DodajWlasciwosci(32, QStringLiteral("R%i"), 30, WYROWNANIE_SRODEK, true, true);
    widok.DodajWlasciwosci(53, QStringLiteral("T%i"), 56, WYROWNANIE_SRODEK, true, false);
    widok.DodajWlasciwosci(57, QStringLiteral("%i"), 25, WYROWNANIE_SRODEK, true, true);
}
} // namespace

TEST_F(CUstawieniaWidokuTest, RoundCopies)
{
    struct Przypadek
    {
        int runda;
        QStringList uklad;
        QStringList naglowki;
    };
    // Rounds -1 and 0 make no copies, while round 2 adds two copies of the visible template 32
    // with round indexes 1 and 2. The displayed header replaces %i with the index plus one, giving
    // R1 to R3. The hidden template 53 gets no copies, and template 57's "%i" shows as "1".
    const Przypadek przypadki[] = {
        { -1, { "9", "32", "53", "57" }, { "No", "R1", "1" } },
        { 0, { "9", "32", "53", "57" }, { "No", "R1", "1" } },
        { 2, { "9", "32", "32.1", "32.2", "53", "57" }, { "No", "R1", "R2", "R3", "1" } },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.runda);
        CUstawieniaWidoku widok(4);
        KolumnyProbne(widok);
        widok.SetNumerRundy(p.runda);
        // The round number is stored as given, even when negative.
        EXPECT_EQ(widok.GetNumerRundy(), p.runda);
        EXPECT_EQ(Uklad(widok), p.uklad);
        EXPECT_EQ(NaglowkiWidoczne(widok), p.naglowki);
    }

    // A second call leaves one set of copies, for its own round; copies are not edited.
    CUstawieniaWidoku widok(4);
    KolumnyProbne(widok);
    widok.SetNumerRundy(3);
    // Setting round 1 after round 3 replaces the three copies with one, instead of adding to them.
    widok.SetNumerRundy(1);
    EXPECT_EQ(Uklad(widok), QStringList({ "9", "32", "32.1", "53", "57" }));
    // The template at index 1 can be edited, its copy at index 2 cannot, and the copy reports
    // round index 1.
    EXPECT_TRUE(widok.CzyEdytowacKolumne(1, false));
    EXPECT_FALSE(widok.CzyEdytowacKolumne(2, false));
    EXPECT_EQ(widok.GetIndexRundowyKolumnyRundowej(2), 1);
}

TEST_F(CUstawieniaWidokuTest, OpponentCopies)
{
    struct Przypadek
    {
        int ilosc;
        int kolumn57;
    };
    // UtworzKolumnyZawodnikow(n) leaves n columns of kind 57 in total, the template included, and
    // a count of 0 still keeps the template, hence the second field. The earlier call with 4
    // checks that a new count replaces the old copies. With 10 the array holds 9, 32, 53 and ten
    // 57 columns, and the last one's header reads "10".
    for (const Przypadek& p : { Przypadek { 10, 10 }, Przypadek { 1, 1 }, Przypadek { 0, 1 } }) {
        SCOPED_TRACE(p.ilosc);
        CUstawieniaWidoku widok(16);
        KolumnyProbne(widok);
        widok.UtworzKolumnyZawodnikow(4);
        widok.UtworzKolumnyZawodnikow(p.ilosc);
        EXPECT_EQ(widok.GetIloscKolumnZawodnikow(), p.ilosc);
        EXPECT_EQ(widok.GetIloscKolumn(false), 3 + p.kolumn57);
        EXPECT_EQ(widok.GetNaglowekKolumny(3 + p.kolumn57 - 1, false), QString::number(p.kolumn57));
    }

    // Round copies and opponent copies do not disturb each other; a hidden template stays single.
    CUstawieniaWidoku widok(16);
    KolumnyProbne(widok);
    widok.UtworzKolumnyZawodnikow(3);
    widok.SetNumerRundy(1);
    // Three opponents give the template and two copies of 57, and round 1 adds one copy of 32.
    // Each set sits right after its own template.
    EXPECT_EQ(Uklad(widok), QStringList({ "9", "32", "32.1", "53", "57", "57.1", "57.2" }));
    // After kind 57 is hidden, recreating the opponent columns drops its copies.
    widok.SetWidocznoscKolumny(57, false);
    widok.UtworzKolumnyZawodnikow(3);
    EXPECT_EQ(Uklad(widok), QStringList({ "9", "32", "32.1", "53", "57" }));
}

TEST_F(CUstawieniaWidokuTest, HeadersAreNeverUsedAsFormats)
{
    CUstawieniaWidoku widok(4);
    // The header mixes %s, %d and a bare % with %i. Only %i is replaced, by the round index plus
    // one, and the rest stays literal.
    widok.DodajWlasciwosci(32, QStringLiteral("%s %d 100% R%i"), 30, WYROWNANIE_SRODEK, true, true);
    // A column that is not a template shows its "%i%" header untouched.
    widok.DodajWlasciwosci(19, QStringLiteral("%i%"), 30, WYROWNANIE_BRAK, false, true);
    widok.SetNumerRundy(1);
    EXPECT_EQ(NaglowkiWidoczne(widok), QStringList({ "%s %d 100% R1", "%s %d 100% R2", "%i%" }));
    // Index 1 is the first copy; its raw header is the template's text, not the substituted one.
    EXPECT_EQ(widok.GetNaglowekNieformatowany(1, false), QStringLiteral("%s %d 100% R%i"));
}

TEST_F(CUstawieniaWidokuTest, TieBreakAndMainCriterionHeaders)
{
    CTurniej turniej(false);
    // Tie-break slots 0, 1, 2 and 6 are filled, and slot 2 gets 0, which the kind 50 case expects
    // to show as an empty header. Team slot 1 and the main criterion are set as well.
    turniej.SetTieBreak(0, 11);
    turniej.SetTieBreak(1, 4);
    turniej.SetTieBreak(2, 0);
    turniej.SetTieBreak(6, 9);
    turniej.GetUstawieniaDruzynowe().iTieBreak[1] = 1;
    turniej.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE, 9);
    // Overrides string 40084 in the shared registry, which the kind 49 cases expect; the texts are
    // reloaded at the end to undo it.
    CResourceRegistry::Instance().AddString(40084, QStringLiteral("Wygrane"));

    struct Przypadek
    {
        eTYP_WIDOKU typ;
        eTYP_KOLUMNY kolumna;
        const char* naglowek;
        const char* pokazany;
    };
    // A tie-break column's " " or "" header is replaced by its criterion name, while an edited one
    // stays. Kinds 28 and 5039 show the criterion name even over an edited "Pts". Team views read
    // the team criteria, except type 214. Kind 121 shows nothing in a team view.
    const Przypadek przypadki[] = {
        { 9, 49, " ", "Wygrane" }, // second criterion, from the string table
        { 11, 49, "", "Wins" }, // English views use the fixed text
        { 9, 49, "My", "My" }, // an edited header is shown as it is
        { 9, 48, " ", "Total" },
        { 9, 121, " ", "Match Points" },
        { 9, 50, " ", "" }, // no third criterion
        { 202, 5023, " ", "Bch." }, // team views read the team list
        { 214, 49, " ", "Wygrane" }, // except the player lists of teams
        { 202, 121, " ", "" }, // teams have five criteria
        { 4, 28, "", "Match Points" },
        { 212, 5039, "Pts", "Match Points" },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.typ).arg(p.kolumna).toStdString());
        CUstawieniaWidoku widok(p.typ);
        widok.SetTurniej(&turniej);
        widok.DodajWlasciwosci(p.kolumna, QString::fromUtf8(p.naglowek), 40, WYROWNANIE_PRAWO, false, true);
        EXPECT_EQ(widok.GetNaglowekKolumny(0, true), QString::fromUtf8(p.pokazany));
    }

    // A criterion without a name of its own keeps the column's header; editing shows it raw.
    turniej.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE, 3);
    CUstawieniaWidoku widok(4);
    widok.SetTurniej(&turniej);
    widok.DodajWlasciwosci(28, QStringLiteral("Pkt"), 40, WYROWNANIE_PRAWO, false, true);
    widok.DodajWlasciwosci(48, QString(), 40, WYROWNANIE_PRAWO, false, true);
    EXPECT_EQ(widok.GetNaglowekKolumny(0, false), QStringLiteral("Pkt"));
    EXPECT_EQ(widok.GetNaglowekNieformatowany(0, false), QStringLiteral("Pkt"));
    // The empty header of kind 48 is read raw as the tie-break name "Total".
    EXPECT_EQ(widok.GetNaglowekNieformatowany(1, false), QStringLiteral("Total"));
    // Clearing the tie-break header edits leaves column 28 with "Pkt".
    widok.UsunZmianyNaglowkaPunktacjiPomocniczej();
    EXPECT_EQ(widok.GetNaglowekKolumny(0, false), QStringLiteral("Pkt"));
    ZaladujTekstyProgramu();
}

TEST_F(CUstawieniaWidokuTest, TitleAsShown)
{
    CUstawieniaWidoku widok(1);
    // The title has %i, %s and a bare %. The %i becomes the round number plus one, the %s is
    // dropped and "50%" stays.
    widok.SetTytulWidoku(QStringLiteral("Round %i (%s) 50%"));
    // Before any SetNumerRundy call, %i becomes 0.
    EXPECT_EQ(widok.GetTytulWidoku(false), QStringLiteral("Round 0 () 50%"));
    // The raw title marks the round's place as {p} and also drops %s.
    EXPECT_EQ(widok.GetTytulWidokuNieformatowany(), QStringLiteral("Round {p} () 50%"));
    widok.SetNumerRundy(3);
    EXPECT_EQ(widok.GetTytulWidoku(false), QStringLiteral("Round 4 () 50%"));
    // The HTML form wraps the raw title and the number in a script call to Tr. A title without %i
    // passes an empty number.
    EXPECT_EQ(widok.GetTytulWidoku(true), QStringLiteral("<script>Tr(\"Round {p} () 50%\",\"4\");</script>"));
    widok.SetTytulWidoku(QStringLiteral("List"));
    EXPECT_EQ(widok.GetTytulWidoku(true), QStringLiteral("<script>Tr(\"List\",\"\");</script>"));
}

TEST_F(CUstawieniaWidokuTest, FinalStandingsTitle)
{
    struct Przypadek
    {
        eTYP_WIDOKU typ;
        int iloscRund;
        int ostatnia;
        bool wyniki;
        bool koncowa;
    };
    // Types 9 and 11 switch to "Final standings" only under three conditions: the paired round is
    // the last one, it is past round 0, and each of its games has a result. Otherwise they keep
    // "Standings %i" with the round plus one. For example, 3 rounds with round 1 last paired give
    // "Standings 2".
    const Przypadek przypadki[] = {
        { 9, 2, 1, true, true }, { 11, 2, 1, true, true }, { 9, 2, 1, false, false }, // a result missing
        { 9, 3, 1, true, false }, // not the last round
        { 9, 1, 0, true, false }, // the first round is never final
        { 1, 2, 1, true, false }, // other views keep their titles
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3 %4").arg(p.typ).arg(p.iloscRund).arg(p.ostatnia).arg(p.wyniki).toStdString());
        CTurniej turniej(false);
        turniej.SetIloscRund(p.iloscRund);
        CZawodnik* a = turniej.NowyZawodnik();
        CZawodnik* b = turniej.NowyZawodnik();
        // The two entrants meet in every round up to the last paired one. Results of the earlier
        // rounds are always set, those of the last only when wyniki is true.
        for (int r = 0; r <= p.ostatnia; ++r) {
            a->Skojarz(r, b, KOLOR_BIALE, 1, false, -1);
            b->Skojarz(r, a, KOLOR_CZARNE, 1, false, -1);
            if (p.wyniki || r < p.ostatnia) {
                a->SetWynik(r, WYNIK_WYGRANA, 2.0f);
                b->SetWynik(r, WYNIK_PRZEGRANA, 0.0f);
            }
        }
        turniej.SetOstatniaSkojarzonaRunda(p.ostatnia);
        CUstawieniaWidoku widok(p.typ);
        widok.SetTurniej(&turniej);
        widok.SetTytulWidoku(QStringLiteral("Standings %i"));
        widok.SetNumerRundy(p.ostatnia);
        const QString tytul
            = p.koncowa ? QStringLiteral("Final standings") : QStringLiteral("Standings %1").arg(p.ostatnia + 1);
        EXPECT_EQ(widok.GetTytulWidoku(false), tytul);
        if (p.koncowa) {
            // The final title appears in the HTML form without the script wrapper.
            EXPECT_EQ(widok.GetTytulWidoku(true), tytul);
        }
    }
}

TEST_F(CUstawieniaWidokuTest, IndexRules)
{
    CUstawieniaWidoku widok(4);
    KolumnyProbne(widok);
    // Visible counts and indexes skip the hidden template 53, so visible index 2 is kind 57.
    EXPECT_EQ(widok.GetIloscKolumn(true), 3);
    EXPECT_EQ(widok.GetTypKolumny(2, true), 57);
    EXPECT_EQ(widok.GetSzerokoscWidoku(false), 35 + 30 + 56 + 25);
    EXPECT_EQ(widok.GetSzerokoscWidoku(true), 35 + 30 + 25);
    CUstawieniaWidoku szeroki(4);
    szeroki.DodajWlasciwosci(9, QString(), 40000, WYROWNANIE_BRAK, false, true);
    szeroki.DodajWlasciwosci(11, QString(), 40000, WYROWNANIE_BRAK, false, true);
    EXPECT_EQ(szeroki.GetSzerokoscWidoku(true), 80000); // the sum does not wrap at 16 bits
    // CInvalidArgumentException is thrown for index 4 of four columns, for index -1, and for
    // visible index 3 of three visible columns.
    EXPECT_THROW(widok.GetTypKolumny(4, false), CInvalidArgumentException);
    EXPECT_THROW(widok.GetNaglowekKolumny(-1, false), CInvalidArgumentException);
    EXPECT_THROW(widok.CzyWidocznaKolumna(4), CInvalidArgumentException);
    EXPECT_THROW(widok.GetTypKolumny(3, true), CInvalidArgumentException);

    // The setters do not throw when given an index out of range.
    widok.SetWidocznoscKolumnyIdx(4, false);
    widok.SetSzerokoscKolumnyIdx(-1, 5);
    widok.SetNaglowekKolumnyIdx(4, QStringLiteral("x"));
    widok.SetWyrownanie(4, WYROWNANIE_LEWO);
    // The width keeps only the low 16 bits, so 0x10000 + 7 reads back as 7.
    widok.SetSzerokoscKolumnyIdx(0, 0x10000 + 7);
    EXPECT_EQ(widok.GetSzerokoscKolumny(0, false), 7);

    // Moving the first column left or the last one right leaves the order as it is. Moving index 0
    // right or index 3 left swaps that column with its neighbour.
    widok.PrzesunKolumneWLewo(0);
    widok.PrzesunKolumneWPrawo(3);
    EXPECT_EQ(Uklad(widok), QStringList({ "9", "32", "53", "57" }));
    widok.PrzesunKolumneWPrawo(0);
    widok.PrzesunKolumneWLewo(3);
    EXPECT_EQ(Uklad(widok), QStringList({ "32", "9", "57", "53" }));

    // By kind: the first column of the kind; nothing without one.
    widok.DodajWlasciwosci(13, QString(), 40, WYROWNANIE_BRAK, false, false);
    // With two hidden kind 13 columns, WlaczKolumneFederacja shows only the first one, at index 4.
    widok.DodajWlasciwosci(13, QString(), 40, WYROWNANIE_BRAK, false, false);
    widok.WlaczKolumneFederacja(true);
    EXPECT_TRUE(widok.CzyWidocznaKolumna(4));
    EXPECT_FALSE(widok.CzyWidocznaKolumna(5));
    // Setting the header of an absent kind adds no column.
    widok.SetNaglowekKolumny(99, QStringLiteral("x"));
    EXPECT_FALSE(widok.CzyIstniejeKolumna(99));
    EXPECT_FALSE(widok.CzyWidokZKolumnaFoto());
    EXPECT_FALSE(widok.CzyPowiekszenieMiniaturyFoto());
    // A hidden kind 123 column is enough to turn on CzyPowiekszenieMiniaturyFoto.
    widok.DodajWlasciwosci(123, QString(), 30, WYROWNANIE_SRODEK, false, false);
    EXPECT_TRUE(widok.CzyPowiekszenieMiniaturyFoto());
}

TEST_F(CUstawieniaWidokuTest, ConversionAndHeaderCopies)
{
    CTurniej turniej(false);
    CUstawieniaWidoku zrodlo(4);
    zrodlo.SetTurniej(&turniej);
    zrodlo.DomyslneUstawienia();
    zrodlo.SetTytulWidoku(QStringLiteral("Mine"));
    zrodlo.SetNaglowekKolumny(32, QStringLiteral("Rd %i")); // per-round: back to the default
    zrodlo.SetNaglowekKolumny(11, QStringLiteral("Player"));
    zrodlo.SetSzerokoscKolumny(11, 222);
    zrodlo.PrzesunKolumneWLewo(1); // order: back to the default
    zrodlo.SetNumerRundy(2);

    CUstawieniaWidoku kopia(0);
    kopia.SetTurniej(&turniej);
    kopia.SetNumerRundy(7);
    // Assignment takes the source's view type, title and column settings, but the target keeps its
    // round number 7. It holds the 11 default columns of type 4 without round copies, and the
    // per-round header and the order go back to their defaults.
    kopia = zrodlo;
    EXPECT_EQ(kopia.GetTypWidoku(), 4);
    EXPECT_EQ(kopia.GetNumerRundy(), 7);
    EXPECT_EQ(kopia.GetTytulWidokuNieformatowany(), QStringLiteral("Mine"));
    EXPECT_EQ(kopia.GetTypKolumny(0, false), 9);
    // Kind 11 sits at index 1 again, with the edited header and width.
    EXPECT_EQ(kopia.GetNaglowekKolumny(1, false), QStringLiteral("Player"));
    EXPECT_EQ(kopia.GetSzerokoscKolumny(1, false), 222);
    EXPECT_EQ(kopia.GetIloscKolumn(false), 11);
    EXPECT_EQ(kopia.GetNaglowekNieformatowany(9, false), QStringLiteral("R%i"));

    // Headers follow kind and round index; the last match wins.
    CUstawieniaWidoku inny(4);
    inny.SetTytulWidoku(QStringLiteral("Other"));
    // There are two kind 11 columns, and the later "B" is what KopiujNaglowki copies.
    inny.DodajWlasciwosci(11, QStringLiteral("A"), 1, 0, false, true);
    inny.DodajWlasciwosci(11, QStringLiteral("B"), 1, 0, false, true);
    inny.DodajWlasciwosci(32, QStringLiteral("C%i"), 1, 0, true, true);
    inny.SetNumerRundy(1);
    // Index 3 is the round-1 copy of template 32.
    inny.SetNaglowekKolumnyIdx(3, QStringLiteral("copy"));
    // KopiujNaglowki copies the title and each header to the column of the same kind and round
    // index. In zrodlo the earlier move put kind 11 at index 0, so it gets "B". Its round-2 copy
    // has no counterpart in inny and keeps its own "Rd %i".
    zrodlo.KopiujNaglowki(inny);
    EXPECT_EQ(zrodlo.GetTytulWidokuNieformatowany(), QStringLiteral("Other"));
    EXPECT_EQ(zrodlo.GetNaglowekNieformatowany(0, false), QStringLiteral("B"));
    const int r = 9; // the per-round template of type 4 and its copies follow it
    EXPECT_EQ(zrodlo.GetTypKolumny(r, false), 32);
    EXPECT_EQ(zrodlo.GetNaglowekNieformatowany(r, false), QStringLiteral("C%i"));
    EXPECT_EQ(zrodlo.GetNaglowekNieformatowany(r + 1, false), QStringLiteral("copy"));
    EXPECT_EQ(zrodlo.GetNaglowekNieformatowany(r + 2, false), QStringLiteral("Rd %i"));
}

TEST_F(CUstawieniaWidokuTest, RecordWithoutOwner)
{
    // There is no SetTurniej call, so type 220 has no owner and no layout of its own.
    CUstawieniaWidoku grupa(220);
    grupa.SetWielkoscCzcionki(14);
    grupa.SetTytulWidoku(QStringLiteral("Group"));
    grupa.DodajWlasciwosci(48, QStringLiteral(" "), 40, WYROWNANIE_PRAWO, false, true);
    // Without a tournament, a " " header is shown as it is.
    EXPECT_EQ(grupa.GetNaglowekKolumny(0, false), QStringLiteral(" "));
    // Resetting keeps the font size and the title but removes all columns. Column descriptions
    // still work with no owner.
    grupa.DomyslneUstawienia();
    EXPECT_EQ(grupa.GetWielkoscCzcionki(), 14);
    EXPECT_EQ(grupa.GetIloscKolumn(false), 0);
    EXPECT_EQ(grupa.GetTytulWidoku(false), QStringLiteral("Group"));
    EXPECT_EQ(grupa.GetInfoKolumny(17), QStringLiteral("Club"));
    EXPECT_FALSE(grupa.GetTytulWidoku(false).isEmpty());
}

TEST_F(CUstawieniaWidokuTest, ColumnDescriptions)
{
    CTurniej indywidualny(false);
    CTurniej druzynowy(true);
    CUstawieniaWidoku widok(2);
    widok.SetTurniej(&indywidualny);
    // In an individual tournament kinds 17 and 69 are described as "Club", and 70 has no
    // description. Switching to a team tournament changes the text for 17, so the owner is read on
    // each call.
    EXPECT_EQ(widok.GetInfoKolumny(17), QStringLiteral("Club"));
    EXPECT_EQ(widok.GetInfoKolumny(69), QStringLiteral("Club"));
    EXPECT_EQ(widok.GetInfoKolumny(70), QString());
    EXPECT_EQ(widok.GetInfoKolumny(5048), QStringLiteral("National flag"));
    widok.SetTurniej(&druzynowy);
    EXPECT_EQ(widok.GetInfoKolumny(17), QStringLiteral("Team name"));
}

TEST(GetNazwaPlikuHTML, FileNamesOfEveryType)
{
    const QString rundowe[] = { "pairing", "final_standings", "final_standings_eng", "cross_table",
        "cross_table_acc_places", "cross_table_fide", "team_results_players", "results_on_boards", "pzwarc_rating",
        "team_results_woplayers", "team_pairings", "final_standings_teams", "final_standings_fide_teams",
        "cross_table_teams", "tournament_table_acc_places_teams", "pairings_teams_players" };
    // Each round-based type appends "&" and the third argument plus one, so -1 gives "&0".
    const int typyRundowe[] = { 1, 9, 11, 16, 17, 18, 21, 26, 31, 33, 200, 202, 203, 209, 210, 213 };
    for (std::size_t i = 0; i < std::size(typyRundowe); ++i) {
        SCOPED_TRACE(typyRundowe[i]);
        EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(typyRundowe[i], 17, 4, 3), rundowe[i] + "&5.html");
        EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(typyRundowe[i], -1, -1, -1), rundowe[i] + "&0.html");
    }
    // The struct overload names its fields; runda 4 gives the same "&5" as the four-argument form.
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(9, { .runda = 4 }), QStringLiteral("final_standings&5.html"));
    // Card types append "$" and the second argument as given, so -1 stays -1.
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(22, 17, 4, 3), QStringLiteral("cardf_z$17.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(23, -1, 4, 3), QStringLiteral("cardf_z$-1.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(211, 3, 4, 3), QStringLiteral("card_te$3.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(214, { .podmiot = 8 }),
        QStringLiteral("list_of_players_acc_teams$8.html"));
    // Type 10 appends "^" with the fourth argument.
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(10, 17, 4, 0), QStringLiteral("filter_final_standings^0.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(0, 1, 2, 3), QStringLiteral("index.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(216, 1, 2, 3), QStringLiteral("index.html"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuHTML(219, 1, 2, 3), QStringLiteral("team_pairings_all_rounds.html"));

    int zNazwa = 0;
    // Names exist for exactly types 0-33 and 200-219, 34 + 20 = 54 in all. None has a leftover %i,
    // and every stylesheet name ends in ".css".
    for (int typ = -1; typ <= 230; ++typ) {
        const QString strona = CUstawieniaWidoku::GetNazwaPlikuHTML(typ, 1, 1, 1);
        const QString arkusz = CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(typ);
        const bool maStrone = (typ >= 0 && typ <= 33) || (typ >= 200 && typ <= 219);
        EXPECT_EQ(!strona.isEmpty(), maStrone) << typ;
        EXPECT_EQ(!arkusz.isEmpty(), maStrone) << typ;
        EXPECT_FALSE(strona.contains(QStringLiteral("%i"))) << typ;
        EXPECT_TRUE(arkusz.isEmpty() || arkusz.endsWith(QStringLiteral(".css"))) << typ;
        zNazwa += maStrone ? 1 : 0;
    }
    EXPECT_EQ(zNazwa, 54);

    // Each pair of types shares one stylesheet.
    const std::pair<int, int> wspolne[]
        = { { 0, 216 }, { 19, 214 }, { 21, 33 }, { 22, 23 }, { 200, 219 }, { 203, 204 } };
    for (auto [a, b] : wspolne) {
        EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(a), CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(b));
    }
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(214), QStringLiteral("list_of_players_acc_teams.css"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(203), QStringLiteral("filtered_final_standings_teams.css"));
    EXPECT_EQ(CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(10), QStringLiteral("filtered_final_standings.css"));
}
