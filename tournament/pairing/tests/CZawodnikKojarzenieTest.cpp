#include <cstring>
#include "TurniejTestowy.h"
#include "tournament/pairing/KryteriaKojarzenia.h"

#include <gtest/gtest.h>

namespace {
// Player 1's games against players 2.., one per round: 'W' white, 'B' black, '+' a bye,
// '-' a forfeit lost (not played).
void Historia(TurniejTestowy& t, const char* gry)
{
    for (int r = 0; gry[r] != 0; ++r) {
        if (gry[r] == '+') {
            t.Nr(1)->SetPauza(r, true);
        } else if (gry[r] == '-') {
            t.Partia(r, 1, r + 2, 0);
            t.Nr(1)->SetWynik(r, WYNIK_MINUS, 0.0f);
        } else {
            gry[r] == 'W' ? t.Partia(r, 1, r + 2, 1) : t.Partia(r, r + 2, 1, 1);
        }
    }
}
} // namespace

TEST(CZawodnikKojarzenie, ExpectedColourFromTheGamesPlayed)
{
    struct Case
    {
        const char* gry;
        int oczekiwany;
        bool bezwzgledny;
    };
    const Case kCases[] = {
        { "", 0, false }, { "W", 1, false }, { "B", -1, false }, { "WWW", 3, false },
        { "WBWBWWW", 3, false }, // three in a row, whatever the counts
        { "BBB", -3, false }, { "BWW", 2, true }, // two whites in a row
        { "WBB", -2, true }, { "WWB", 1, false }, // run broken: by the count
        { "BBW", -1, false }, { "WB", -1, false }, // equal counts: the latest decides
        { "BW", 1, false }, { "W+W", 2, true }, // a bye does not break the run
        { "W-W", 2, true }, // nor a forfeit
        { "WWBWW", 2, true }, // the last two count before the balance
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.gry);
        TurniejTestowy t(12);
        Historia(t, c.gry);
        const int ostatnia = static_cast<int>(strlen(c.gry)) - 1;
        EXPECT_EQ(t.Nr(1)->GetKolorOczekiwany(ostatnia), c.oczekiwany);
        EXPECT_EQ(t.Nr(1)->CzyKolorBezwzglednieOczekiwanyWarunkowy(), c.bezwzgledny);
    }
}

TEST(CZawodnikKojarzenie, ColourHistoryReadBackwardsSkipsUnplayedRounds)
{
    TurniejTestowy t(6);
    Historia(t, "WB+W-");
    const CZawodnik* z = t.Nr(1);
    EXPECT_EQ(z->GetKolejnyKolorRev(0), KOLOR_BIALE);
    EXPECT_EQ(z->GetKolejnyKolorRev(1), KOLOR_CZARNE);
    EXPECT_EQ(z->GetKolejnyKolorRev(2), KOLOR_BIALE);
    EXPECT_EQ(z->GetKolejnyKolorRev(3), KOLOR_BRAK);
    EXPECT_EQ(z->GetKolejnyKolorRev(-1), KOLOR_BRAK);
}

// A bye of round 1 counts for the pairing of round 3 but not of round 2; a won forfeit or
// a bye forbids a later bye.
TEST(CZawodnikKojarzenie, ByeCountsFromRoundThreeAndOnlyOnce)
{
    TurniejTestowy t(4);
    t.Nr(1)->SetPauza(0, true);
    t.Partia(1, 1, 2, 2);
    EXPECT_FLOAT_EQ(t.Nr(1)->GetSumaPunktowParametryDoKojarzenia(0), 0.0f);
    EXPECT_FLOAT_EQ(t.Nr(1)->GetSumaPunktowParametryDoKojarzenia(1), 4.0f);
    EXPECT_TRUE(t.Nr(1)->CzyMozePauzowac(0));
    EXPECT_FALSE(t.Nr(1)->CzyMozePauzowac(1));
    EXPECT_FALSE(t.Nr(1)->CzyMozePauzowac(2));

    t.Partia(0, 3, 4, 0);
    t.Nr(3)->WypelnijPusteWskaznikiRund(2);
    t.Nr(4)->WypelnijPusteWskaznikiRund(2);
    t.Nr(3)->SetWynik(0, WYNIK_PLUS, 2.0f);
    EXPECT_FALSE(t.Nr(3)->CzyMozePauzowac(2));
    EXPECT_TRUE(t.Nr(4)->CzyMozePauzowac(2));
}

// Floats: meeting a higher-scored opponent is 1 (up), a lower one or the bye 2 (down).
TEST(CZawodnikKojarzenie, FloatsOfTheLastTwoRounds)
{
    TurniejTestowy t(4);
    t.Partia(0, 1, 2, 2);
    t.Partia(0, 3, 4, 1);
    t.Partia(1, 1, 3, 2); // 2 points against 1
    t.Nr(2)->SetPauza(1, true);
    t.Nr(4)->SetPauza(1, false);
    for (CZawodnik* z : t.z) {
        z->UstalParametryDoKojarzenia(2);
    }
    EXPECT_EQ(t.Nr(1)->GetParamWspPrzeniesieniaR0(), 2);
    EXPECT_EQ(t.Nr(1)->GetParamWspPrzeniesieniaR1(), 0);
    EXPECT_EQ(t.Nr(3)->GetParamWspPrzeniesieniaR0(), 1);
    EXPECT_EQ(t.Nr(2)->GetParamWspPrzeniesieniaR0(), 2);
    EXPECT_EQ(t.Nr(4)->GetParamWspPrzeniesieniaR0(), 0);
}

// The pairing order: score, the two criteria (starting number and place ascending, values
// descending, also the Solkoff-family codes the option lists offer), then starting number.
TEST(CZawodnikKojarzenie, PairingOrderHonoursTheSortCriteria)
{
    TurniejTestowy t(4);
    t.Partia(0, 1, 2, 2);
    t.Partia(0, 3, 4, 2);
    t.Partia(1, 4, 1, 2);
    t.Partia(1, 2, 3, 2);
    for (CZawodnik* z : t.z) {
        z->UstalParametryDoKojarzenia(2);
    }
    t.Nr(1)->SetParamMiejsceWTabeli(4);
    t.Nr(2)->SetParamMiejsceWTabeli(3);
    t.Nr(3)->SetParamMiejsceWTabeli(2);
    t.Nr(4)->SetParamMiejsceWTabeli(1);
    struct Case
    {
        int k1;
        std::vector<int> kolejnosc;
    };
    // Everybody has 2 points; Solkoff for pairing: 1 -> 2+2, 2 -> 2+2, ...
    const Case kCases[] = {
        { 19, { 1, 2, 3, 4 } },
        { 20, { 4, 3, 2, 1 } },
        { 0, { 1, 2, 3, 4 } },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.k1);
        t.Opcja(SOpcjeKojarzenia::KRYTERIUM_1, c.k1);
        t.Lista().SortujDoKojarzenia(2);
        EXPECT_EQ(t.Kolejnosc(), c.kolejnosc);
    }
    EXPECT_EQ(t.Nr(1)->GetKojarzenieKryteriumSortowania(1, 11), QStringLiteral("2"));
    EXPECT_EQ(t.Nr(1)->GetKojarzenieKryteriumSortowania(1, 20), QStringLiteral("4"));
}

// The pairing order's sort criteria read the same values as the standings.
TEST(CZawodnikKojarzenie, SortCriteriaTakeTheStandingsValues)
{
    TurniejTestowy t(4);
    t.Partia(0, 1, 2, 2);
    t.Partia(0, 3, 4, 1);
    t.Partia(1, 4, 1, 0);
    t.Partia(1, 2, 3, 2);
    CZawodnik* z = t.Nr(1);
    const struct
    {
        int kod;
        float wartosc;
    } przypadki[] = {
        { 1, z->GetWarcabyTieBreakSolkoff(1) },
        { 2, z->GetBuchholtzSredni(1) },
        { 4, static_cast<float>(z->GetLiczbaZwyciestw(1)) },
        { 6, z->GetBerger(1) },
        { 38, z->GetWarcabyTieBreakSolkoffBaliakin(1) },
        { 39, z->GetWarcabyTieBreakSolkoffPlus(1) },
    };
    for (const auto& p : przypadki) {
        EXPECT_FLOAT_EQ(KryteriaKojarzenia::WartoscKryterium(z, p.kod, 1), p.wartosc) << "code " << p.kod;
        EXPECT_EQ(KryteriaKojarzenia::KierunekKryterium(p.kod), -1) << "code " << p.kod;
    }
    EXPECT_GT(KryteriaKojarzenia::WartoscKryterium(z, 1, 1), 0.0f);
    EXPECT_EQ(KryteriaKojarzenia::WartoscKryterium(z, 4, 1), 2.0f);
}

// The sort by score: points up to the given round, higher first, ties by starting number.
TEST(CZawodnikKojarzenie, SortByScoreUpToTheRound)
{
    TurniejTestowy t(4);
    t.Partia(0, 1, 2, 2);
    t.Partia(0, 3, 4, 1);
    t.Partia(1, 4, 1, 2);
    t.Partia(1, 2, 3, 2);
    const auto kolejnosc = [&t](int runda) {
        t.Lista().SortujWgSumyPkt(runda);
        return t.Kolejnosc();
    };
    EXPECT_EQ(kolejnosc(0), (std::vector<int> { 1, 3, 4, 2 }));
    EXPECT_EQ(kolejnosc(1), (std::vector<int> { 4, 1, 2, 3 }));
}
