#include "tournament/model/CTurniej.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <gtest/gtest.h>

namespace {
// A team tournament of teams named A, B, C, ... (starting numbers 1, 2, 3, ...) whose
// matches are given by the board points of the two teams, as the match result of the
// boards leaves them on the teams' own records.
struct Turniej
{
    CTurniej turniej { true };
    QList<CDruzyna*> d;

    explicit Turniej(int n)
    {
        for (int i = 0; i < n; ++i) {
            CDruzyna* druzyna = turniej.NowaDruzyna();
            druzyna->SetNumerStartowy(i + 1);
            druzyna->SetNazwaDruzyny(QString(QChar('A' + i)));
            d.append(druzyna);
        }
    }

    void Mecz(int runda, int a, int b, float punktyA, float punktyB)
    {
        d[a]->Skojarz(runda, d[b], KOLOR_BIALE, 0, false, -1);
        d[b]->Skojarz(runda, d[a], KOLOR_CZARNE, 0, false, -1);
        d[a]->SetWynik(runda, WYNIK_Z_PODPARTII, punktyA);
        d[b]->SetWynik(runda, WYNIK_Z_PODPARTII, punktyB);
    }

    void Kryteria(QList<int> kody)
    {
        kody.resize(5);
        for (int i = 0; i < 5; ++i) {
            turniej.GetUstawieniaDruzynowe().iTieBreak[i] = kody[i];
        }
    }

    QString Kolejnosc(int runda)
    {
        turniej.GetListaDruzyn()->SortujWgWynikowKoncowychDruzynowka(runda);
        QString nazwy;
        for (const CZawodnik* z : *turniej.GetListaDruzyn()) {
            nazwy += z->GetNazwiskoImie();
        }
        return nazwy;
    }

    QString Tekst(int druzyna, int kod, int runda)
    {
        Kryteria({ kod });
        return d[druzyna]->GetTieBreakStr(runda, 0, false);
    }
};
} // namespace

TEST(SortujWgWynikowKoncowychDruzynowka, MatchPointsThenBoardPointsThenStartingNumber)
{
    Turniej t(4);
    t.Mecz(0, 0, 1, 3.0f, 5.0f);
    t.Mecz(0, 2, 3, 4.5f, 3.5f);
    t.Mecz(1, 1, 2, 4.0f, 4.0f);
    t.Mecz(1, 3, 0, 4.0f, 4.0f);
    // B and C on 3 match points, B with more board points; D and A on 1, D with more.
    EXPECT_EQ(t.Kolejnosc(1), QStringLiteral("BCDA"));
    EXPECT_EQ(t.d[1]->GetTieBreakStr(1, 0, false), QStringLiteral("3"));
    EXPECT_EQ(t.d[1]->GetTieBreakStr(1, 1, false), QStringLiteral("9"));
    EXPECT_EQ(t.d[2]->GetTieBreakStr(1, 1, false), QStringLiteral("8.5"));
    // A and D level on both: the lower starting number.
    t.d[0]->GetRunda(0)->SetWynik(WYNIK_Z_PODPARTII, 3.5f);
    EXPECT_EQ(t.Kolejnosc(1), QStringLiteral("BCAD"));
}

TEST(CDruzyna, TieBreakTexts)
{
    Turniej t(4);
    t.Mecz(0, 0, 1, 6.0f, 2.0f);
    t.Mecz(0, 2, 3, 4.0f, 4.0f);
    t.Mecz(1, 0, 2, 3.0f, 5.0f);
    t.Mecz(1, 1, 3, 5.0f, 3.0f);
    t.Mecz(2, 0, 3, 4.5f, 3.5f);
    t.Mecz(2, 1, 2, 4.0f, 4.0f);
    // Match points A 4, B 3, C 4, D 1; board points A 13.5, B 11, C 13, D 10.5.
    const int rankingi[] = { 2100, 2000, 1900, 1804 };
    for (int i = 0; i < 4; ++i) {
        t.d[i]->SetRankingFmjd(rankingi[i]);
    }
    t.d[0]->SetRecznyTieBreak(2.5f);
    struct Case
    {
        int kod;
        const char* tekst;
    };
    const Case kCases[] = {
        { 1, "34.50" }, // opponents' board points 11 + 13 + 10.5
        { 3, "28.5" }, // 6 + 9 + 13.5
        { 4, "2" },
        { 5, "1901.33" }, // (2000 + 1900 + 1804) / 3, the value the order compares
        { 8, "2;4;" }, // beat B and D
        { 9, "4" },
        { 11, "13.5" },
        { 21, "2.5" },
        { 27, "" }, // compared, but without a team text
        { 34, "2/1" },
        { 40, "30" }, // 3 x 6 + 4 x 3 + 1 x 4.5, the smallest product cut
        { 41, "34.5" },
        { 0, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(t.Tekst(0, c.kod, 2), QString::fromLatin1(c.tekst));
    }
    // The truncated Solkoff over the opponents' match points B 3, C 4, D 1.
    const float solkoff[] = { 8.0f, 7.0f, 4.0f, 0.0f };
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(t.d[0]->GetWarcabyTieBreakFullSolkoffTruncated(2, n), solkoff[n]) << n;
    }
}

TEST(CDruzyna, SolkoffCutsUnplayedRoundsFirst)
{
    Turniej t(4);
    t.Mecz(0, 0, 1, 6.0f, 2.0f);
    t.d[2]->SetPauza(0, true);
    t.Mecz(1, 2, 1, 4.0f, 4.0f);
    t.d[0]->SetPauza(1, true);
    // D never played.
    for (int r : { 0, 1 }) {
        SCOPED_TRACE(r);
        EXPECT_FLOAT_EQ(t.d[3]->GetWarcabyTieBreakFullSolkoffTruncated(r, 1), 0.0f);
        EXPECT_FLOAT_EQ(t.d[3]->GetWarcabyTieBreakTeamSolkoffTruncated(r, 0), 0.0f);
    }
    EXPECT_FLOAT_EQ(t.d[0]->GetWarcabyTieBreakFullSolkoffTruncated(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(t.d[0]->GetWarcabyTieBreakTeamSolkoffTruncated(0, 1), 0.0f);
    // A's bye is the one cut: B's match points (1) stay, weighted by A's 6 board points.
    EXPECT_FLOAT_EQ(t.d[0]->GetWarcabyTieBreakFullSolkoffTruncated(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(t.d[0]->GetWarcabyTieBreakTeamSolkoffTruncated(1, 1), 6.0f);
}

TEST(SortujWgWynikowKoncowychDruzynowka, WeightedSolkoffComparesWholeNumbers)
{
    Turniej t(4);
    t.Mecz(0, 0, 2, 5.3f, 4.7f);
    t.Mecz(0, 1, 3, 5.1f, 4.9f);
    t.Mecz(1, 2, 3, 5.0f, 5.0f);
    t.Mecz(1, 0, 1, 5.0f, 5.0f);
    // A: 1 x 5.3 + 3 x 5 = 20.3 and B: 1 x 5.1 + 3 x 5 = 20.1 are both 20, so the manual
    // value decides; C 19.1 and D 19.7 are both 19 and go by starting number.
    t.d[1]->SetRecznyTieBreak(1.0f);
    t.Kryteria({ 41, 21 });
    EXPECT_EQ(t.Kolejnosc(1), QStringLiteral("BACD"));
    t.Kryteria({ 41, 11 });
    EXPECT_EQ(t.Kolejnosc(1), QStringLiteral("ABDC"));
    // One cut drops the smaller product: A and B keep exactly 15 (3 x 5), not a sum less
    // the cut value that truncates to 14; C keeps 14.1 (3 x 4.7), D 14.7.
    t.Kryteria({ 40 });
    EXPECT_EQ(t.Kolejnosc(1), QStringLiteral("ABCD"));
    EXPECT_EQ(t.d[0]->GetTieBreakStr(1, 0, false), QStringLiteral("15"));
}

TEST(SortujWgWynikowKoncowychDruzynowka, DirectEncounterAmongTiedTeams)
{
    // A cycle: B beats A, C beats B, A beats C, 5:3 each; the idle team has the bye.
    Turniej t(3);
    t.Mecz(0, 1, 0, 5.0f, 3.0f);
    t.d[2]->SetPauza(0, true);
    t.Mecz(1, 2, 1, 5.0f, 3.0f);
    t.d[0]->SetPauza(1, true);
    t.Mecz(2, 0, 2, 5.0f, 3.0f);
    t.d[1]->SetPauza(2, true);
    t.Kryteria({ 9, 8 });
    // All on 3 match points; each beat one tied team, whose own count (1) adds to the sum.
    for (CDruzyna* d : t.d) {
        SCOPED_TRACE(d->GetNazwaDruzyny().toStdString());
        EXPECT_EQ(d->GetWspBezposredniPojedynek(2), 1);
        EXPECT_EQ(d->GetSumaBezposredniPojedynek(2), 2);
    }
    // Equal sums: the points against each other decide each pair.
    CSortArray::iParamNrRundy = 2;
    for (int s = 0; s < 5; ++s) {
        CListaDruzyn::paramTieBreakDruzynowy[s] = t.turniej.GetUstawieniaDruzynowe().iTieBreak[s];
    }
    EXPECT_GT(CListaDruzyn::SortowanieWynikiKoncoweDruzynowka(t.d[0], t.d[1]), 0);
    EXPECT_LT(CListaDruzyn::SortowanieWynikiKoncoweDruzynowka(t.d[0], t.d[2]), 0);
    EXPECT_GT(CListaDruzyn::SortowanieWynikiKoncoweDruzynowka(t.d[2], t.d[0]), 0);

    // Without records of the last round a team is compared at its own last record: there
    // B's victim A is not yet level with it (0 match points against 2).
    Turniej bezPauz(3);
    bezPauz.Mecz(0, 1, 0, 5.0f, 3.0f);
    bezPauz.Mecz(1, 2, 1, 5.0f, 3.0f);
    bezPauz.Mecz(2, 0, 2, 5.0f, 3.0f);
    bezPauz.Kryteria({ 9, 8 });
    EXPECT_EQ(bezPauz.d[0]->GetWspBezposredniPojedynek(2), 1);
    EXPECT_EQ(bezPauz.d[1]->GetWspBezposredniPojedynek(2), 0);

    // Once A pulls ahead on match points, nobody it beat is level with it any more.
    t.Mecz(3, 0, 1, 8.0f, 0.0f);
    t.d[2]->SetPauza(3, true);
    EXPECT_EQ(t.d[0]->GetWspBezposredniPojedynek(3), 0);
    EXPECT_EQ(t.Kolejnosc(3).left(1), QStringLiteral("A"));
}

TEST(SortujWgWynikowKoncowychDruzynowka, DirectEncounterOfTeamsThatNeverMet)
{
    Turniej t(3);
    t.Mecz(0, 0, 1, 6.0f, 2.0f);
    t.Kryteria({ 8, 21 });
    // B and C never met and have equal sums (0): the manual value decides between them.
    t.d[2]->SetRecznyTieBreak(2.0f);
    EXPECT_EQ(t.Kolejnosc(0), QStringLiteral("ACB"));
    EXPECT_EQ(t.d[0]->GetTieBreakStr(0, 0, false), QStringLiteral("2;"));
}

TEST(SortujWgWynikowKoncowychDruzynowka, CutRatingAverageLeavesItsDepth)
{
    Turniej t(4);
    t.Mecz(0, 0, 1, 4.0f, 4.0f);
    t.Mecz(0, 2, 3, 4.0f, 4.0f);
    t.Mecz(1, 0, 2, 4.0f, 4.0f);
    t.Mecz(1, 1, 3, 4.0f, 4.0f);
    t.Mecz(2, 0, 3, 4.0f, 4.0f);
    t.Mecz(2, 1, 2, 4.0f, 4.0f);
    for (CDruzyna* d : t.d) {
        d->SetRankingFmjd(2000);
    }
    t.Kryteria({ 23 });
    // Every cut level equal: a team's text lists them all.
    EXPECT_EQ(t.Kolejnosc(2), QStringLiteral("ABCD"));
    EXPECT_EQ(t.d[0]->GetTieBreakStr(2, 0, false), QStringLiteral("2000(-1) 2000(-2) "));
    // With one cut A and B keep 1900, C and D 2000; each pair is level at both depths.
    t.d[2]->SetRankingFmjd(1700);
    t.d[3]->SetRankingFmjd(1800);
    EXPECT_EQ(t.Kolejnosc(2), QStringLiteral("CDAB"));
    EXPECT_EQ(t.d[0]->GetTieBreakStr(2, 0, false), QStringLiteral("1900(-1) 2000(-2) "));
}
