/*
 * Tests of the player list on small tournaments built through the Turniej helper and Para. Players
 * are made by the tournament in order "P0", "P1", and so on, then paired and given results round
 * by round. Each test checks one group of list queries against numbers worked out by hand: board
 * numbering, per-round counts, unpairing, possible opponents, changed bye and forfeit points,
 * field statistics, round-robin length, categories, norm points, result texts and name conversion.
 */
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#include <gtest/gtest.h>

namespace {
// Pairs a as white and b as black in one round under one pair number. Only WYNIK_WYGRANA and
// WYNIK_PLUS score 2 here; every other symbol, draws included, is stored with score 0, so tests
// that read draws go by the symbol.
void Para(int runda, CZawodnik* a, CZawodnik* b, int numer, eSYMBOL_WYNIKU wynikA = WYNIK_BRAK,
    eSYMBOL_WYNIKU wynikB = WYNIK_BRAK)
{
    a->Skojarz(runda, b, KOLOR_BIALE, numer, false, -1);
    b->Skojarz(runda, a, KOLOR_CZARNE, numer, false, -1);
    a->SetWynik(runda, wynikA, wynikA == WYNIK_WYGRANA || wynikA == WYNIK_PLUS ? 2.0f : 0.0f);
    b->SetWynik(runda, wynikB, wynikB == WYNIK_WYGRANA || wynikB == WYNIK_PLUS ? 2.0f : 0.0f);
}

// A tournament of n players named "P0".."Pn-1".
struct Turniej
{
    CTurniej turniej { false };
    QList<CZawodnik*> z;

    // Players are taken from the tournament, so z[i] is also the i-th entry of its list until a
    // test rebuilds the list.
    explicit Turniej(int n)
    {
        for (int i = 0; i < n; ++i) {
            z << turniej.NowyZawodnik();
            z.back()->SetNazwiskoImie(QStringLiteral("P%1").arg(i));
        }
    }
    CListaZawodnikow& Lista() { return *turniej.GetListaZawodnikow(); }
};
} // namespace

// Ten players with falling pairing scores in the order A1 A2 B1 C1 B2 C2 D1 D2 E1 E2: a
// pair's number is the position of its better player, so 0, 2, 3, 6, 8.
TEST(CListaZawodnikow, BoardOrderNumbersPairsByTheirBetterPlayer)
{
    Turniej t(10);
    const int pozycje[5][2] = { { 0, 1 }, { 2, 4 }, { 3, 5 }, { 6, 7 }, { 8, 9 } };
    for (int i = 0; i < 10; ++i) {
        // Falling scores 10..1 make list index i the i-th best player, and start numbers run 1..10
        // in the same order.
        t.z[i]->SetParamSumaPunktow(static_cast<float>(10 - i));
        t.z[i]->SetNumerStartowy(i + 1);
    }
    for (int p = 0; p < 5; ++p) {
        // The worse player of each pair is put first, as white. The pair numbers 40..44 are
        // placeholders that UstalKolejnoscPar must replace.
        Para(0, t.z[pozycje[p][1]], t.z[pozycje[p][0]], 40 + p);
    }
    // Shuffle the list: the board order must not depend on it.
    t.Lista().RemoveAll();
    for (int i : { 7, 2, 9, 0, 4, 1, 8, 3, 6, 5 }) {
        t.Lista().Add(t.z[i]);
    }
    // Pair numbers become the rank of the better player: pair {2, 4} gets 2, pair {3, 5} gets 3,
    // pair {8, 9} gets 8.
    t.Lista().UstalKolejnoscPar(0);
    const int numery[5] = { 0, 2, 3, 6, 8 };
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(t.z[pozycje[p][0]]->GetNumerPary(0), numery[p]);
        EXPECT_EQ(t.z[pozycje[p][1]]->GetNumerPary(0), numery[p]);
    }
    EXPECT_EQ(t.Lista().GetNumerOstatniaPara(0), 8);
    EXPECT_EQ(t.Lista().GetIloscPar(0), 5);

    SPtrPara para;
    // Board 3 is the pair {3, 5}, in which z[5] was paired as white.
    ASSERT_TRUE(t.Lista().GetSkojarzonaPara(0, 3, para));
    EXPECT_EQ(para.first, t.z[5]); // the white player comes first
    EXPECT_EQ(para.second, t.z[3]);
    // A board number no pair holds returns false and resets both pointers to null.
    EXPECT_FALSE(t.Lista().GetSkojarzonaPara(0, 4, para));
    EXPECT_EQ(para.first, nullptr);
    EXPECT_EQ(para.second, nullptr);
}

TEST(CListaZawodnikow, RoundQueries)
{
    Turniej t(5);
    // Round 0 holds a forfeit, a draw and z[4]'s bye. In round 1, z[4] beats z[0], z[1] and z[2]
    // have no result yet, and z[3] is left out.
    t.turniej.SetOstatniaSkojarzonaRunda(1);
    Para(0, t.z[0], t.z[1], 0, WYNIK_PLUS, WYNIK_MINUS);
    Para(0, t.z[2], t.z[3], 1, WYNIK_REMIS, WYNIK_REMIS);
    t.z[4]->SetPauza(0, true);
    Para(1, t.z[4], t.z[0], 0, WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    Para(1, t.z[1], t.z[2], 1);
    EXPECT_EQ(t.Lista().GetPauzujacy(0), t.z[4]);
    EXPECT_EQ(t.Lista().GetPauzujacy(1), nullptr);
    EXPECT_EQ(t.Lista().GetIloscWalkowerow(1), 1);
    EXPECT_TRUE(t.Lista().CzyWszystkieWyniki(0));
    EXPECT_FALSE(t.Lista().CzyWszystkieWyniki(1));
    // A round nobody has a record for counts as complete.
    EXPECT_TRUE(t.Lista().CzyWszystkieWyniki(7));
    EXPECT_EQ(t.Lista().GetIloscPar(1), 2);

    t.Lista().UstalParametryIloscioweZawodnikow();
    EXPECT_EQ(t.z[3]->GetIloscMozliwychPrzeciwnikowWGrupiePkt(), 0); // alone and unpaired in round 1
    EXPECT_EQ(t.z[0]->GetIloscMozliwychPrzeciwnikowWGrupiePkt(), 0);

    // 0 before numbering. After it, numbers follow list order from 1, so number 3 is z[2], and 9
    // is past the five players.
    EXPECT_EQ(t.Lista().CzyWszystkieNumeryStartowe(), 0);
    t.Lista().UstalNumeryStartowe();
    EXPECT_EQ(t.Lista().CzyWszystkieNumeryStartowe(), 1);
    EXPECT_EQ(t.Lista().GetZawodnikNr(3), t.z[2]);
    EXPECT_EQ(t.Lista().GetZawodnikNr(9), nullptr);
    EXPECT_EQ(t.Lista().GetMaxIloscSzachownic(1), 1);
}

TEST(CListaZawodnikow, UnpairingFromAPairNumberKeepsByes)
{
    Turniej t(5);
    Para(0, t.z[0], t.z[1], 0);
    Para(0, t.z[2], t.z[3], 1);
    t.z[4]->SetPauza(0, true);
    t.z[4]->GetRunda(0)->SetNumerPary(7);
    // The pair numbered 0 stays paired and pair 1 is dissolved, but z[4]'s bye survives even
    // though its record carries pair number 7.
    t.Lista().RozkojarzParyDo(0, 1);
    EXPECT_TRUE(t.z[0]->CzySkojarzony(0));
    EXPECT_FALSE(t.z[2]->CzySkojarzony(0));
    EXPECT_FALSE(t.z[3]->CzySkojarzony(0));
    EXPECT_TRUE(t.z[4]->CzyPauza(0));
    t.Lista().RozkojarzParyDo(3, -1); // nobody has a record there: pair number -1 counts
    // The call still pads each player's rounds up to index 3.
    EXPECT_EQ(t.z[0]->GetRundy().size(), 4);
}

TEST(CListaZawodnikow, PossibleOpponentsSkipEarlierOpponents)
{
    Turniej t(5);
    t.turniej.SetOstatniaSkojarzonaRunda(1);
    Para(0, t.z[2], t.z[3], 0);
    Para(1, t.z[0], t.z[1], 0);
    t.Lista().UstalParametryIloscioweZawodnikow();
    EXPECT_EQ(t.z[2]->GetIloscMozliwychPrzeciwnikowWGrupiePkt(), 1); // only P4; P3 was met
    // z[4] can still meet z[2] and z[3], the two others left unpaired in round 1, all of them on
    // zero points. z[0] is already paired there.
    EXPECT_EQ(t.z[4]->GetIloscMozliwychPrzeciwnikowWGrupiePkt(), 2);
    EXPECT_EQ(t.z[0]->GetIloscMozliwychPrzeciwnikowWGrupiePkt(), 0);
}

TEST(CListaZawodnikow, ChangedByeAndForfeitPoints)
{
    Turniej t(4);
    t.turniej.SetOstatniaSkojarzonaRunda(1);
    t.z[0]->SetPauza(0, true);
    Para(0, t.z[1], t.z[2], 0, WYNIK_PLUS, WYNIK_MINUS);
    t.z[3]->SetWalkowerBezPrzeciwnika(1, true);
    // SetPauza without a score leaves 2.0, which is what round 3 still holds after the change.
    t.z[0]->SetPauza(3, true); // past the last paired round: untouched
    t.Lista().ZmienPunktacjeZaPauze(1.0f);
    t.Lista().ZmienPunktacjeZaWalkower(1.5f, -0.5f);
    EXPECT_EQ(t.z[0]->GetRunda(0)->GetWynik(), 1.0f);
    EXPECT_EQ(t.z[0]->GetRunda(3)->GetWynik(), 2.0f);
    EXPECT_EQ(t.z[1]->GetRunda(0)->GetWynik(), 1.5f);
    // The loser of the forfeit gets the new negative score but keeps WYNIK_MINUS.
    EXPECT_EQ(t.z[2]->GetRunda(0)->GetWynik(), -0.5f);
    EXPECT_EQ(t.z[2]->GetSymbolWyniku(0), WYNIK_MINUS);
    // A forfeit win without an opponent takes the same forfeit score as one with an opponent.
    EXPECT_EQ(t.z[3]->GetRunda(1)->GetWynik(), 1.5f);
}

TEST(CListaZawodnikow, FieldStatistics)
{
    Turniej t(4);
    const int lokalne[] = { 1500, 1501, 0, 1700 };
    for (int i = 0; i < 4; ++i) {
        t.z[i]->SetRankingLokalny(lokalne[i]);
    }
    // Only z[2] has an FMJD rating. In the average its 2000 stands in for its local 0, and it is
    // the one player counted by GetIloscFidowcow.
    t.z[2]->SetRankingFmjd(2000);
    t.z[0]->SetPlec(PLEC_KOBIETA);
    t.z[1]->SetFederacja(QStringLiteral("NED"));
    EXPECT_EQ(t.Lista().GetSredniRankingTurnieju(), 1676); // 6701 / 4 = 1675.25, rounded up
    EXPECT_EQ(t.Lista().GetIloscFidowcow(), 1);
    EXPECT_EQ(t.Lista().GetIloscKobiet(), 1);
    EXPECT_FALSE(t.Lista().CzySameKobiety());
    EXPECT_FALSE(t.Lista().CzySamiMezczyzni());
    // Only z[1] has its federation set. The other three share a default that the "PL" query
    // counts, so there are two distinct federations, and the match is case-sensitive.
    EXPECT_EQ(t.Lista().GetIloscFederacji(), 2);
    EXPECT_EQ(t.Lista().GetIloscFederacji(QStringLiteral("PL")), 3);
    EXPECT_EQ(t.Lista().GetIloscFederacji(QStringLiteral("pl")), 0);
    // An empty list counts as both all women and all men, with average rating 0.
    CListaZawodnikow pusta;
    EXPECT_TRUE(pusta.CzySameKobiety());
    EXPECT_TRUE(pusta.CzySamiMezczyzni());
    EXPECT_EQ(pusta.GetSredniRankingTurnieju(), 0);
}

TEST(CListaZawodnikow, RoundRobinCycle)
{
    struct Case
    {
        int gracze;
        int rundy;
        bool wielokolowy;
    };
    // The rows give rounds equal to players - 1 for an even field and to the number of players for
    // an odd one. One round fewer is not a full cycle, and a single player never is.
    const Case cases[] = { { 8, 7, true }, { 8, 6, false }, { 9, 9, true }, { 9, 8, false }, { 1, 5, false } };
    for (const Case& c : cases) {
        Turniej t(c.gracze);
        EXPECT_EQ(t.Lista().CzyTurniejWielokolowy(c.rundy), c.wielokolowy) << c.gracze << " " << c.rundy;
    }
}

TEST(CListaZawodnikow, CategoriesOfTheField)
{
    Turniej t(4);
    t.z[0]->SetKategoria(QStringLiteral("K"));
    t.z[1]->SetPlec(PLEC_KOBIETA);
    t.z[1]->SetKategoria(QStringLiteral("M"));
    t.z[1]->SetKategoriaKobieca(QStringLiteral("K"));
    t.z[2]->SetPlec(PLEC_KOBIETA);
    t.z[2]->SetKategoria(QStringLiteral("II"));
    t.z[2]->SetKategoriaKobieca(QStringLiteral("MFF"));
    t.z[3]->SetKategoria(QStringLiteral("V"));
    EXPECT_EQ(t.Lista().GetIloscKategorii(QStringLiteral("K"), PLEC_MEZCZYZNA), 1);
    EXPECT_EQ(t.Lista().GetIloscKategorii(QStringLiteral("M"), PLEC_KOBIETA), 1);
    EXPECT_EQ(t.Lista().GetIloscKategorii(QStringLiteral("K"), PLEC_KOBIETA), 0);
    EXPECT_EQ(t.Lista().GetIloscKategorii(QStringLiteral("MFF"), PLEC_KOBIETA), 1);
    EXPECT_EQ(t.Lista().GetIloscKategorii(QStringLiteral("II"), PLEC_KOBIETA), 0);
    EXPECT_EQ(t.Lista().GetIndexNajnizszejKategorii(), 3); // "V" of a man is row 3
}

TEST(CListaZawodnikow, PointsNeededForANorm)
{
    Turniej t(10);
    for (CZawodnik* z : t.z) {
        z->SetRankingLokalny(2000);
    }
    // The first argument stays 9 in every call, and only the second one moves the target. -1 marks
    // a score that cannot be reached.
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 18), 5.0f); // 4.525 rounded up to a half
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 12), 4.5f); // 4.25
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 19), 7.0f); // 6.8375
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 31), -1.0f); // 9.1625 is out of reach
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 40), -1.0f);

    // With norm conditions set to 1 the result depends on FMJD ratings, so local ratings alone
    // give -1.
    t.turniej.SetWarunkiNormy(1);
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 24), -1.0f); // nobody has an FMJD rating above 1000
    for (CZawodnik* z : t.z) {
        z->SetRankingFmjd(2000);
    }
    EXPECT_EQ(t.Lista().GetIloscPktNaNorme(9, 24), 6.5f); // 6.1

    Turniej jeden(1);
    jeden.turniej.SetWarunkiNormy(1);
    // A single player cannot make a norm under these conditions.
    EXPECT_EQ(jeden.Lista().GetIloscPktNaNorme(9, 25), -1.0f);
}

TEST(CListaZawodnikow, GameResultText)
{
    Turniej t(4);
    Para(0, t.z[0], t.z[1], 0, WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    // Para stores this draw with score 0, yet the text below reads "1 : 1" from the symbols.
    Para(1, t.z[0], t.z[1], 0, WYNIK_REMIS, WYNIK_REMIS);
    Para(2, t.z[0], t.z[1], 0, WYNIK_REMIS_PLUS, WYNIK_REMIS_MINUS);
    t.z[2]->SetPauza(0, true);
    Para(3, t.z[0], t.z[1], 0);
    // Subgame (win, draw) for z[0] and its mirror for z[1]. As a match this gives "2 : 0"; with
    // the board flag the subgame itself reads "2 : 1".
    t.z[0]->GetRunda(3)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_REMIS);
    t.z[1]->GetRunda(3)->AddSubgameResult(WYNIK_REMIS, WYNIK_WYGRANA);
    Para(4, t.z[0], t.z[1], 0);
    // Empty subgames, like a round with no record at all (round 9), give " : ".
    t.z[0]->GetRunda(4)->AddSubgameResult(WYNIK_BRAK, WYNIK_BRAK);
    t.z[1]->GetRunda(4)->AddSubgameResult(WYNIK_BRAK, WYNIK_BRAK);
    struct Case
    {
        int runda;
        CZawodnik* a;
        CZawodnik* b;
        bool wgSzachownicy;
        const char* tekst;
    };
    const Case cases[] = {
        { 0, t.z[0], t.z[1], false, "2 : 0" },
        { 1, t.z[0], t.z[1], false, "1 : 1" },
        { 2, t.z[0], t.z[1], false, "1+ : 1-" },
        { 0, t.z[2], nullptr, false, "+ / -" },
        { 3, t.z[0], t.z[1], false, "2 : 0" },
        { 3, t.z[0], t.z[1], true, "2 : 1" },
        { 4, t.z[0], t.z[1], false, " : " },
        { 9, t.z[0], t.z[1], false, " : " },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            CListaZawodnikow::GetWynikPartiiStr(c.runda, c.a, c.b, c.wgSzachownicy, 0), QString::fromLatin1(c.tekst));
    }
}

TEST(CListaZawodnikow, NameConversionKeepsHyphensAndCountsChanges)
{
    struct Case
    {
        QString nazwa;
        int schemat;
        QString wynik;
    };
    const Case cases[] = {
        { QStringLiteral("kowalski jan"), 2, QStringLiteral("KOWALSKI, Jan") },
        { QStringLiteral("KOWALSKI JAN"), 1, QStringLiteral("Kowalski, Jan") },
        { QStringLiteral("nowak, anna"), 2, QStringLiteral("NOWAK, Anna") },
        { QStringLiteral("kowalski"), 2, QStringLiteral("Kowalski") },
        { QStringLiteral("kowalska-nowak anna-maria"), 2, QStringLiteral("KOWALSKA-NOWAK, Anna-Maria") },
        { QStringLiteral("kowalska-nowak anna"), 1, QStringLiteral("Kowalska-Nowak, Anna") },
        { QStringLiteral("żółć łukasz"), 2, QStringLiteral("ŻÓŁĆ, Łukasz") },
        { QStringLiteral("van der berg piet jan"), 1, QStringLiteral("Van, Der Berg Piet Jan") },
        { QStringLiteral("Kowalski, Jan"), 1, QStringLiteral("Kowalski, Jan") },
    };
    for (const Case& c : cases) {
        Turniej t(1);
        t.z[0]->SetNazwiskoImie(c.nazwa);
        const int zmienione = t.Lista().KonwertujNazwiskaWgSchematuEdycji(c.schemat);
        EXPECT_EQ(t.z[0]->GetNazwiskoImie(), c.wynik);
        // The return value counts the names the conversion actually changed, so a name already in
        // form counts 0.
        EXPECT_EQ(zmienione, c.wynik != c.nazwa ? 1 : 0);
    }
    Turniej t(2);
    t.z[0]->SetNazwiskoImie(QStringLiteral("ala ma"));
    t.z[1]->SetNazwiskoImie(QString());
    // Scheme 0 changes nothing. Under scheme 2, "ala ma" is changed and counted, while the empty
    // name adds nothing.
    EXPECT_EQ(t.Lista().KonwertujNazwiskaWgSchematuEdycji(0), 0);
    EXPECT_EQ(t.Lista().KonwertujNazwiskaWgSchematuEdycji(2), 1);
}
