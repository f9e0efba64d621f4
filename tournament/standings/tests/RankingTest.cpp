/*
 * Checks the rating arithmetic built on the TabeleRankingowe tables: the expected-percentage rows
 * and their inverse, the FMJD expected score, change and performance a CZawodnik derives over its
 * games, the linear performance, the national rating change with its central-register parameters,
 * and the rating and birth-date texts. Each test records games in a Turniej by round and starting
 * number, then reads the getters for the last round. A rating or list changed afterwards is seen
 * by the very next getter call, with no recalculation step between.
 */
#include "tournament/standings/TabeleRankingowe.h"
#include "tournament/standings/tests/Turniej.h"

#include <gtest/gtest.h>

TEST(TabeleRankingowe, EveryPublishedRowIsReproduced)
{
    struct Wiersz
    {
        int roznica;
        double wyzszy;
        double nizszy;
    };
    // For each rating difference, the expected share of the higher and the lower player; from 935
    // on the higher player is expected to take everything.
    const Wiersz kOczekiwane[] = {
        { 0, 50, 50 }, { 1, 50.1401, 49.8599 }, { 100, 63.6842, 36.3158 }, { 200, 75.8002, 24.1998 },
        { 400, 91.9183, 8.0817 }, { 600, 98.1688, 1.8312 }, { 935, 100, 0 },
    };
    for (const Wiersz& w : kOczekiwane) {
        SCOPED_TRACE(w.roznica);
        EXPECT_NEAR(TabeleRankingowe::OczekiwanyProcent(w.roznica, true), w.wyzszy, 1e-9);
        EXPECT_NEAR(TabeleRankingowe::OczekiwanyProcent(w.roznica, false), w.nizszy, 1e-9);
    }
    // The inverse mapping: a scored percentage gives a rating difference, from -935 at 0 through 0
    // at 50 to 935 at 100.
    const std::pair<int, double> kRoznice[] = {
        { 0, -935 }, { 1, -664.74 }, { 2, -586.85 }, { 3, -537.54 }, { 5, -470 }, { 10, -366.17 }, { 20, -240.48 },
        { 25, -192.71 }, { 30, -149.82 }, { 40, -72.37 }, { 49, -7.14 }, { 50, 0 }, { 51, 7.14 }, { 60, 72.37 },
        { 70, 149.82 }, { 75, 192.71 }, { 80, 240.48 }, { 90, 366.17 }, { 95, 470 }, { 99, 664.74 }, { 100, 935 },
    };
    for (const auto& [procent, roznica] : kRoznice) {
        SCOPED_TRACE(procent);
        EXPECT_DOUBLE_EQ(TabeleRankingowe::RoznicaDlaProcentu(procent), roznica);
    }
    // Every row adds up to 100 and never falls as the difference grows.
    double poprzedni = 0.0;
    for (int d = 0; d < TabeleRankingowe::kRozmiarTabeliOczekiwanej; ++d) {
        const double wyzszy = TabeleRankingowe::OczekiwanyProcent(d, true);
        EXPECT_NEAR(wyzszy + TabeleRankingowe::OczekiwanyProcent(d, false), 100.0, 1e-9);
        EXPECT_GE(wyzszy, poprzedni);
        poprzedni = wyzszy;
    }
    // Percentages mirror around 50, so 25 gives -192.71 and 75 gives 192.71.
    for (int p = 0; p <= 100; ++p) {
        EXPECT_DOUBLE_EQ(TabeleRankingowe::RoznicaDlaProcentu(p), -TabeleRankingowe::RoznicaDlaProcentu(100 - p));
    }
}

TEST(RankingFMJD, PerformanceAndChange)
{
    // Player 1 meets 2..5 (all rated 2000 on list "a") in rounds 0..3.
    Turniej t(5, { 2100, 2000, 2000, 2000, 2000 });
    t.Partia(0, 1, 2, "2:0");
    t.Partia(1, 1, 3, "2:0");
    t.Partia(2, 1, 4, "1:1");
    t.Partia(3, 1, 5, "1:1");
    CZawodnik* z = t[1];
    EXPECT_EQ(z->GetWarcabyLiczbaRozegranychPartiiFMJD(3), 4);
    EXPECT_DOUBLE_EQ(z->GetWarcabySumaPunktowFMJD(3), 6.0);
    EXPECT_EQ(z->GetWarcabyRankingSredniFMJD(3), 2000);
    // Four games are worth 8 points, and 63.6842 percent of them is expected at 100 above the 2000
    // average.
    EXPECT_NEAR(z->GetWarcabyWeFMJD(3), 8 * 0.636842, 1e-9); // 100 above the field
    EXPECT_NEAR(z->GetWarcabyChgFMJD(3), 6 - 8 * 0.636842, 1e-9);
    // 6 of 8 points is 75 percent, a difference of 192.71, and 2000 + 192.71 rounds to the 2193
    // checked next.
    EXPECT_DOUBLE_EQ(z->GetWarcabyDPPerformanceFMJD(3), 192.71); // 75 percent
    EXPECT_EQ(z->GetWarcabyRatingPerformanceFMJD(3), 2193);
    // A "c" list opponent is not an FMJD-rated game, nor is a result from subgames.
    t[5]->SetListaFMJD(QStringLiteral("c"));
    // Only the games against players 2, 3 and 4 still count.
    EXPECT_EQ(z->GetWarcabyLiczbaRozegranychPartiiFMJD(3), 3);

    // 1000 above the average of four opponents: all 8 points expected.
    z->SetRankingFmjd(3000);
    // Puts player 5 back on a rated list so that all four games count again.
    t[5]->SetListaFMJD(QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(z->GetWarcabyWeFMJD(3), 8.0);
    EXPECT_DOUBLE_EQ(t[2]->GetWarcabyWeFMJD(0), 0.0); // 1000 below
    EXPECT_DOUBLE_EQ(t[2]->GetWarcabyDPPerformanceFMJD(0), -935.0); // 0 percent
    // Reverses round 1, so player 3, whose only game it is, scores 2 of 2.
    t[3]->SetWynik(1, WYNIK_WYGRANA, 2.0f);
    z->SetWynik(1, WYNIK_PRZEGRANA, 0.0f);
    EXPECT_DOUBLE_EQ(t[3]->GetWarcabyDPPerformanceFMJD(1), 935.0); // 100 percent
    // Without an FMJD-rated game there is no performance.
    Turniej bezRankingu(2, { 2000, 0 });
    bezRankingu.Partia(0, 1, 2, "2:0");
    EXPECT_EQ(bezRankingu[1]->GetWarcabyRatingPerformanceFMJD(0), 0);
    EXPECT_EQ(bezRankingu[1]->GetWarcabyChgFMJD(0), 0.0);
    // Round -1, before any game, also gives 0.
    EXPECT_EQ(bezRankingu[1]->GetWarcabyWeFMJD(-1), 0.0);
}

TEST(RankingFMJD, LinearPerformanceReadsTwoPointsAWin)
{
    Turniej t(5, { 2000, 2000, 2000, 2000, 2000 });
    for (int i = 0; i < 4; ++i) {
        t.Partia(i, 1, i + 2, "2:0");
    }
    CZawodnik* z = t[1];
    EXPECT_EQ(z->GetRankingSredni(3), 2000);
    // 4 wins in 4 games with the own rating as a fifth, drawn game: + 4 x 400 / 5.
    EXPECT_EQ(z->GetRankingUzyskany(3), 2320);
    EXPECT_FLOAT_EQ(z->GetSumaPunktowRankingowych(3), 8.0f);
    // Player 3 loses the FMJD rating. The average then takes 1800 for that player, so (2000 + 1800
    // + 2000 + 2000) / 4 = 1950, while the sum against rated opponents drops the 2 points won from
    // player 3.
    t[3]->SetRankingFmjd(0);
    t[3]->SetRankingLokalny(1800);
    EXPECT_EQ(z->GetRankingSredniPrzeciwnikow(3), 1950); // the local rating stands in
    EXPECT_FLOAT_EQ(z->GetSumaPunktowZElowcami(3), 6.0f);
    EXPECT_EQ(z->GetRankingSredniPrzeciwnikow(-1), 0);
}

TEST(RankingKrajowy, NewRatingAndRegisterParameters)
{
    Turniej t(5);
    for (int numer = 2; numer <= 5; ++numer) {
        t[numer]->SetTypRankingu(1);
        t[numer]->SetRankingLokalny(2100);
    }
    t.Partia(0, 1, 2, "2:0");
    t.Partia(1, 1, 3, "2:0");
    t.Partia(2, 1, 4, "1:1");
    t.Partia(3, 1, 5, "1:1");
    CZawodnik* z = t[1]; // no register rating type: counts from 2100
    EXPECT_EQ(z->GetWarcabyRankingWlasnyObliczeniaRankingowe(), 2100);
    EXPECT_EQ(z->GetWarcabyRankingSredniPrzeciwnikowRankingowych(3), 2100);
    // With equal ratings, half of the 8 points is expected.
    EXPECT_DOUBLE_EQ(z->GetWarcabyWo(3), 4.0);
    EXPECT_EQ(z->GetWarcabyZmianaRankinguPZWarc(3), 2115); // 2100 + 15 x (6 - 4) / 2

    t.turniej.SetRankingiDoRejestru(1);
    z->SetParametrCRWwo(9.0); // typed by hand
    // Recomputing with false keeps the hand-typed Wwo; with true the computed value replaces it
    // and the flag that marked it as set is cleared.
    z->WarcabyObliczParametryDoCentralnegoRejestru(3, false);
    EXPECT_EQ(z->GetParametryCentralnyRejestr()->dWwo, 9.0);
    EXPECT_EQ(z->GetParametryCentralnyRejestr()->iLiczbaPartii, 4);
    z->WarcabyObliczParametryDoCentralnegoRejestru(3, true);
    EXPECT_EQ(z->GetParametryCentralnyRejestr()->dWwo, 2.0);
    EXPECT_EQ(z->GetParametryCentralnyRejestr()->bUstawionoWwo, 0);
}

TEST(RankingTeksty, PagesAndFederationReport)
{
    Turniej t(1);
    CZawodnik* z = t[1];
    EXPECT_EQ(z->GetRankingFMJDHtml(), QStringLiteral("&nbsp;"));
    z->SetRankingFmjd(2300);
    z->SetListaFMJD(QStringLiteral("b"));
    EXPECT_EQ(z->GetRankingFMJDHtml(), QStringLiteral("B&nbsp;2300"));
    EXPECT_EQ(z->GetRankingFmjdStr(), QStringLiteral("2300"));
    EXPECT_EQ(z->GetWarcabyRankingHtml(), QStringLiteral("0"));
    z->SetTypRankingu(1);
    z->SetRankingLokalny(2100);
    EXPECT_EQ(z->GetWarcabyRankingHtml(), QStringLiteral("A&nbsp;2100"));

    struct Data
    {
        int rok, miesiac, dzien;
        const char* tekst;
    };
    // A year of 0 or 1900, or a month and day of 0, gives an empty text; month 13 leaves the month
    // field empty between the slashes.
    const Data kDaty[] = {
        { 1990, 3, 5, "05/03/1990" }, { 1990, 12, 31, "31/12/1990" }, { 0, 3, 5, "" }, { 1990, 0, 0, "" },
        { 1900, 3, 5, "" }, { 2004, 13, 5, "05//2004" },
    };
    for (const Data& d : kDaty) {
        z->SetDataUrodzenia(d.rok, d.miesiac, d.dzien);
        EXPECT_EQ(z->GetDataUrodzeniaFMJDRep(), QString::fromLatin1(d.tekst)) << d.rok << "-" << d.miesiac;
    }
}
