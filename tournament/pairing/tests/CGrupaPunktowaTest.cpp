#include "TurniejTestowy.h"

#include "tournament/pairing/CGeneratorLosowy.h"
#include "tournament/pairing/CGrupaPunktowa.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// A group of n players for round `runda`, loaded with everybody and its matrix built.
struct Grupa
{
    TurniejTestowy t;
    CGeneratorLosowyZiarno generator { 7 };
    CGrupaPunktowa g;

    Grupa(int n, int runda)
        : t(n)
    {
        t.turniej.SetOstatniaSkojarzonaRunda(runda - 1);
        for (CZawodnik* z : t.z) {
            z->WypelnijPusteWskaznikiRund(runda);
        }
        g.SetTurniej(&t.turniej);
        g.SetGenerator(&generator);
        g.SetAktualnaRunda(runda);
    }
    void Wczytaj()
    {
        g.WczytajZawodnikow(-1.0f, t.Lista());
        g.WczytajMacierzPar();
    }
};

// Whether a graph given by its edge matrix has a matching that leaves at most one vertex.
bool Dopasowanie(const std::vector<std::vector<bool>>& krawedz, std::vector<bool>& wolny, int wolnych)
{
    if (wolnych <= 1) {
        return true;
    }
    const int n = static_cast<int>(wolny.size());
    int pierwszy = 0;
    while (!wolny[pierwszy]) {
        ++pierwszy;
    }
    wolny[pierwszy] = false;
    bool wynik = false;
    // The first free vertex is left over (only when the count is odd) or paired.
    if (wolnych % 2 == 1) {
        wynik = Dopasowanie(krawedz, wolny, wolnych - 1);
    }
    for (int j = pierwszy + 1; j < n && !wynik; ++j) {
        if (wolny[j] && krawedz[pierwszy][j]) {
            wolny[j] = false;
            wynik = Dopasowanie(krawedz, wolny, wolnych - 2);
            wolny[j] = true;
        }
    }
    wolny[pierwszy] = true;
    return wynik;
}
} // namespace

// The exact feasibility test agrees with a brute-force matching on random graphs; the
// missing edges are earlier meetings, one round per meeting.
TEST(CGrupaPunktowa, FeasibilityMatchesBruteForce)
{
    std::mt19937 los(12345);
    for (int proba = 0; proba < 300; ++proba) {
        const int n = 2 + static_cast<int>(los() % 9);
        std::vector<std::vector<bool>> krawedz(n, std::vector<bool>(n, true));
        std::vector<std::pair<int, int>> spotkania;
        const unsigned gestosc = 20 + los() % 70;
        for (int i = 0; i < n; ++i) {
            krawedz[i][i] = false;
            for (int j = i + 1; j < n; ++j) {
                if (los() % 100 < gestosc) {
                    krawedz[i][j] = krawedz[j][i] = false;
                    spotkania.emplace_back(i, j);
                }
            }
        }
        Grupa g(n, static_cast<int>(spotkania.size()));
        for (size_t r = 0; r < spotkania.size(); ++r) {
            g.t.Partia(static_cast<int>(r), spotkania[r].first + 1, spotkania[r].second + 1, 1);
        }
        g.Wczytaj();
        std::vector<bool> wolny(n, true);
        SCOPED_TRACE(testing::Message() << "trial " << proba << " n " << n);
        EXPECT_EQ(
            g.g.CzyJestWariantDokladny(CGrupaPunktowa::Zbior(g.g.begin(), g.g.end())), Dopasowanie(krawedz, wolny, n));
    }
}

// Ids of 40000 and more index the matrix without trouble.
TEST(CGrupaPunktowa, LargeIdsKeepTheMatrixSmall)
{
    Grupa g(4, 1);
    for (int i = 0; i < 4; ++i) {
        g.t.z[i]->SetIdZawodnika(40000 + 30000 * i);
    }
    g.t.Partia(0, 1, 2, 2);
    g.t.Partia(0, 3, 4, 2);
    g.Wczytaj();
    EXPECT_EQ(g.g.GetMacierzPar(g.t.Nr(1), g.t.Nr(2)), 0);
    EXPECT_EQ(g.g.GetMacierzPar(g.t.Nr(1), g.t.Nr(3)), 3);
    EXPECT_EQ(g.g.GetMacierzPar(g.t.Nr(4), g.t.Nr(2)), 3);
    EXPECT_LE(g.g.GetMacierz().Pamiec(), 64u);
}

// May-play rules: earlier meetings (forfeits only with the option off), clubs with their
// range of rounds, absolute colours.
TEST(CGrupaPunktowa, PairMatrixRules)
{
    {
        Grupa g(4, 1);
        g.t.Partia(0, 1, 2, 2);
        g.t.Partia(0, 3, 4, 0);
        g.t.Nr(3)->SetWynik(0, WYNIK_MINUS, 0.0f);
        g.t.Nr(4)->SetWynik(0, WYNIK_PLUS, 2.0f);
        g.Wczytaj();
        EXPECT_FALSE(g.g.CzyMogaGrac(g.t.Nr(3), g.t.Nr(4)));
        g.t.Opcja(SOpcjeKojarzenia::KOJARZ_WALKOWERY, 1);
        g.Wczytaj();
        EXPECT_TRUE(g.g.CzyMogaGrac(g.t.Nr(3), g.t.Nr(4))); // the forfeit was not a game
        EXPECT_FALSE(g.g.CzyMogaGrac(g.t.Nr(1), g.t.Nr(2)));
    }
    struct Case
    {
        int runda;
        int zakres;
        const char* klubA;
        const char* klubB;
        bool mogaGrac;
    };
    // Nine rounds: "Last 3 rounds" from index 6 on, "First half" up to index 4.
    const Case kCases[] = {
        { 5, 2, "A", "A", true },
        { 6, 2, "A", "A", false },
        { 4, 1, "A", "A", false },
        { 5, 1, "A", "A", true },
        { 0, 0, "", "", true },
        { 0, 0, "A", "B", true },
        { 0, 0, "A", "a", true },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.runda << " " << c.zakres << " " << c.klubA << c.klubB);
        Grupa g(2, c.runda);
        g.t.turniej.SetIloscRund(9);
        g.t.Opcja(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, 1);
        g.t.Opcja(SOpcjeKojarzenia::ZAKRES_KLUBU, c.zakres);
        g.t.Nr(1)->SetKlub(QString::fromLatin1(c.klubA));
        g.t.Nr(2)->SetKlub(QString::fromLatin1(c.klubB));
        g.Wczytaj();
        EXPECT_EQ(g.g.CzyMogaGrac(g.t.Nr(1), g.t.Nr(2)), c.mogaGrac);
    }
    {
        // 1 and 2 had white three times; 3 and 4 black three times.
        Grupa g(10, 3);
        g.t.Opcja(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 1);
        const int przeciwnicy3[3] = { 6, 7, 5 };
        const int przeciwnicy4[3] = { 7, 5, 6 };
        for (int r = 0; r < 3; ++r) {
            g.t.Partia(r, 1, 5 + r, 1);
            g.t.Partia(r, 2, 8 + r, 1);
            g.t.Partia(r, przeciwnicy3[r], 3, 1);
            g.t.Partia(r, przeciwnicy4[r], 4, 1);
        }
        for (CZawodnik* z : g.t.z) {
            z->UstalParametryDoKojarzenia(3);
        }
        g.Wczytaj();
        EXPECT_FALSE(g.g.CzyMogaGrac(g.t.Nr(1), g.t.Nr(2)));
        EXPECT_TRUE(g.g.CzyMogaGrac(g.t.Nr(1), g.t.Nr(3)));
        EXPECT_EQ(g.g.GetMacierzPar(g.t.Nr(1), g.t.Nr(3)), 3);
    }
}

// The colour of the row player a, row by row of the colour table; equal histories.
TEST(CGrupaPunktowa, ColourTable)
{
    struct Case
    {
        int eb, ea;
        float sa, sb;
        int na, nb;
        int kolorA;
    };
    const Case kCases[] = {
        { 0, -2, 0, 0, 1, 2, 1 }, { 0, 0, 2, 0, 1, 2, 1 }, { 0, 0, 0, 2, 1, 2, 2 },
        { 0, 0, 0, 0, 2, 1, 2 }, // equal: the higher starting number gets black
        { 0, 0, 0, 0, 1, 2, 1 }, { 0, 1, 0, 0, 1, 2, 2 },
        { 1, 1, 2, 0, 1, 2, 2 }, // both due black: the higher score gets it
        { 1, 1, 0, 2, 1, 2, 1 }, { 1, 1, 0, 0, 1, 2, 2 }, // equal scores: the lower starting number gets it
        { 1, 1, 0, 0, 2, 1, 1 }, { 1, 3, 0, 0, 1, 2, 2 }, { 1, -1, 0, 0, 1, 2, 1 }, { 2, 2, 0, 0, 1, 2, 2 },
        { 2, 3, 0, 0, 1, 2, 2 }, { 2, 1, 0, 0, 1, 2, 1 }, { 3, 3, 2, 0, 1, 2, 2 }, { 3, 2, 0, 0, 1, 2, 1 },
        { -3, -3, 2, 0, 1, 2, 1 }, { -3, 0, 0, 0, 1, 2, 2 }, { -2, -3, 0, 0, 1, 2, 1 },
        { -2, -2, 0, 0, 1, 2, 1 }, // equal: the higher starting number gets black
        { -2, 1, 0, 0, 1, 2, 2 }, { -1, -2, 0, 0, 1, 2, 1 }, { -1, -1, 0, 2, 1, 2, 2 }, { -1, 0, 0, 0, 1, 2, 2 },
        { 5, 0, 0, 0, 1, 2, 1 }, // outside the scale: history (none) -> white
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "eb " << c.eb << " ea " << c.ea << " sa " << c.sa << " sb " << c.sb << " na "
                                        << c.na << " nb " << c.nb);
        Grupa g(2, 0);
        CZawodnik* a = g.t.Nr(1);
        CZawodnik* b = g.t.Nr(2);
        a->SetNumerStartowy(c.na);
        b->SetNumerStartowy(c.nb);
        a->SetKolorOczekiwany(c.ea);
        b->SetKolorOczekiwany(c.eb);
        a->SetParamSumaPunktow(c.sa);
        b->SetParamSumaPunktow(c.sb);
        EXPECT_EQ(g.g.KolorPary(a, b), c.kolorA);
    }
}

// The colour history decides before scores: the latest different colours.
TEST(CGrupaPunktowa, ColourHistoryComparison)
{
    Grupa g(6, 3);
    g.t.Partia(0, 1, 3, 1);
    g.t.Partia(0, 4, 2, 1);
    g.t.Partia(1, 5, 1, 1);
    g.t.Partia(1, 6, 2, 1);
    g.t.Partia(2, 1, 4, 1);
    g.t.Partia(2, 2, 3, 1);
    // Newest first: 1 had W, B, W; 2 had W, B, B -> equal, equal, then 1 W vs 2 B: 1
    // gets black.
    EXPECT_EQ(g.g.PorownajHistorieKolorow(g.t.Nr(1), g.t.Nr(2)), KOLOR_CZARNE);
    EXPECT_EQ(g.g.PorownajHistorieKolorow(g.t.Nr(2), g.t.Nr(1)), KOLOR_BIALE);
    // 5 played once (white, round 1); 3 twice: k = 0 compares 3's B with 5's W.
    EXPECT_EQ(g.g.PorownajHistorieKolorow(g.t.Nr(3), g.t.Nr(5)), KOLOR_BIALE);
}

// Three players of whom only one pair may meet: that pair is made and the third is left
// unpaired (the lone player left floats down, which empties the group).
TEST(CGrupaPunktowa, OnlyPossiblePairIsMadeAndTheThirdIsLeft)
{
    Grupa g(3, 2);
    g.t.Partia(0, 1, 3, 2);
    g.t.Partia(1, 2, 3, 1);
    for (CZawodnik* z : g.t.z) {
        z->UstalParametryDoKojarzenia(2);
    }
    g.Wczytaj();
    g.g.SkojarzGrupePunktowa();
    EXPECT_TRUE(g.t.Nr(1)->CzySkojarzony(2));
    EXPECT_EQ(g.t.Nr(1)->GetPrzeciwnik(2), g.t.Nr(2));
    EXPECT_FALSE(g.t.Nr(3)->CzySkojarzony(2));
}

// The colour count computed as a largest pairing agrees with the plain search over pairs.
TEST(CGrupaPunktowa, ColourCountMatchesThePlainSearch)
{
    std::mt19937 los(777);
    for (int proba = 0; proba < 60; ++proba) {
        const int n = 4 + static_cast<int>(los() % 9);
        int runda = 0;
        std::vector<std::pair<int, int>> spotkania;
        for (int i = 1; i <= n; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                if (los() % 100 < 25) {
                    spotkania.emplace_back(i, j);
                }
            }
        }
        Grupa g(n, static_cast<int>(spotkania.size()));
        g.t.Opcja(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 1);
        for (const auto& [a, b] : spotkania) {
            g.t.Partia(runda++, a, b, 1);
        }
        for (CZawodnik* z : g.t.z) {
            z->SetKolorOczekiwany(static_cast<int>(los() % 7) - 3);
        }
        g.Wczytaj();
        SCOPED_TRACE(testing::Message() << "trial " << proba);
        for (int a = 1; a <= n; ++a) {
            EXPECT_EQ(g.g.GetIloscKolorowBezPary(g.t.Nr(a)), g.g.GetIloscKolorowBezParyPrzeszukanie(g.t.Nr(a)));
            for (int b = a + 1; b <= n; ++b) {
                EXPECT_EQ(g.g.GetIloscKolorowBezPary(g.t.Nr(a), g.t.Nr(b)),
                    g.g.GetIloscKolorowBezParyPrzeszukanie(g.t.Nr(a), g.t.Nr(b)));
            }
        }
    }
}

// The halves test that takes a pair out first: with both players in the same half it is
// the plain test of the rest; otherwise one pair of the rest may be set aside (an upper
// player with a later one) before the halves are matched.
TEST(CGrupaPunktowa, HalvesTestWithAPairSetAside)
{
    struct Case
    {
        int a, b;
        bool dwaZTrzema; // 2 met 3 as well
        bool wynik;
    };
    // 3 met 5 and 6 in every case, so 3 has no partner in the lower half of {2, 3, 5, 6}
    // or of {3, 4, 5, 6}.
    const Case kCases[] = {
        { 1, 2, false, false }, // same half: {3, 4 | 5, 6} fails at 3
        { 1, 4, false, true }, // 2-3 set aside, then 5-6
        { 1, 4, true, false }, // every pair set aside leaves 3 with 5 or 6
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.dwaZTrzema);
        Grupa g(6, 3);
        // The group in starting-number order.
        g.t.Opcja(SOpcjeKojarzenia::KRYTERIUM_1, 0);
        g.t.Opcja(SOpcjeKojarzenia::KRYTERIUM_2, 0);
        g.t.Partia(0, 3, 5, 1);
        g.t.Partia(1, 3, 6, 1);
        if (c.dwaZTrzema) {
            g.t.Partia(2, 2, 3, 1);
        }
        g.Wczytaj();
        EXPECT_EQ(g.g.REMCzyJestWariantZPrzemiennosciaS1S2NMPominPare(g.t.Nr(c.a), g.t.Nr(c.b)), c.wynik);
    }
    // The plain halves test of the group without 1 and 4 fails where one pair set aside
    // succeeds.
    Grupa g(6, 2);
    g.t.Opcja(SOpcjeKojarzenia::KRYTERIUM_1, 0);
    g.t.Opcja(SOpcjeKojarzenia::KRYTERIUM_2, 0);
    g.t.Partia(0, 3, 5, 1);
    g.t.Partia(1, 3, 6, 1);
    g.Wczytaj();
    EXPECT_FALSE(g.g.CzyJestWariantZPrzemiennosciaS1S2NM(
        g.t.Nr(1), g.t.Nr(4), CGrupaPunktowa::Zbior(g.g.begin(), g.g.end())));
}
