#include "tournament/standings/tests/Turniej.h"

#include <gtest/gtest.h>

namespace {

// The six-player tournament with ratings, and the extra values the codes 18, 21 and 32 show.
struct Szostka
{
    Szostka()
    {
        ZbudujSzostke(t);
        t[1]->SetParamMiejsceDruzyny(2);
        t[2]->SetParamMiejsceDruzyny(1);
        t[1]->SetRecznyTieBreak(1.5f);
        t[2]->SetRecznyTieBreak(2.0f);
        t[1]->SetTypRankingu(1);
        t[1]->SetRankingLokalny(1950);
        t[2]->SetTypRankingu(2);
        t[2]->SetRankingLokalny(2500);
    }
    // The text of one code for one player after round 2.
    QString Tekst(int kod, int numer, bool czysty = true)
    {
        t.turniej.SetTieBreak(0, kod);
        return t[numer]->GetTieBreakStr(2, 0, czysty, false);
    }
    Turniej t { 6, { 2300, 2200, 2100, 1800, 2000, 1900 } };
};

struct Przypadek
{
    int kod;
    int numer;
    const char* tekst;
};

// Worked out by hand from the rounds of ZbudujSzostke (FIDE method off).
const Przypadek kBezFIDE[] = {
    // Buchholz: a forfeit against a present opponent adds that opponent, a bye nothing.
    { 1, 1, "8" }, { 1, 3, "11" }, { 1, 4, "6" }, { 1, 5, "5" }, { 1, 6, "7" },
    // Median Buchholz cuts the lowest (first on a tie) and the highest real opponent.
    { 2, 1, "3" }, { 2, 4, "0" }, { 2, 5, "2" }, { 2, 6, "0" },
    { 3, 1, "8" }, { 3, 4, "7" }, { 3, 5, "11" }, { 3, 6, "0" },
    // A forfeit won against a present opponent is a win; a subgame match counts its result.
    { 4, 1, "1" }, { 4, 2, "1" }, { 4, 4, "0" }, { 4, 5, "2" },
    // The bye counts as the field's lowest rating minus 1 (1799).
    { 5, 4, "2066.33" }, { 5, 6, "1999.67" },
    // Sonneborn-Berger: a round without a result adds nothing, a draw half the opponent.
    { 6, 1, "7" }, { 6, 4, "3" }, { 6, 5, "7" },
    // Koya: a round without a result adds 0.
    { 7, 1, "1" }, { 7, 3, "3" }, { 7, 5, "1" },
    { 8, 1, "2;" }, { 8, 5, "6;2;" }, { 8, 6, "" },
    { 9, 1, "3" }, { 9, 4, "2" }, { 9, 5, "5" }, { 9, 6, "0" },
    // Percentage over rounds paired with an opponent (the bye is not one), cut.
    { 10, 1, "50" }, { 10, 4, "25" }, { 10, 5, "83" }, { 10, 6, "0" },
    { 11, 2, "2" }, { 11, 5, "5" },
    { 12, 1, "" }, { 18, 1, "2" }, { 19, 1, "" }, { 21, 1, "1.50" }, { 21, 2, "2" },
    { 22, 3, "1" }, { 22, 5, "-1" },
    // Median Solkoff: an unplayed round is the cut minimum (0).
    { 26, 1, "3" }, { 26, 4, "3" }, { 26, 6, "2" },
    // Truncated Solkoff: missing rounds are the first cuts.
    { 27, 1, "6 3 " }, { 27, 4, "6 3 " }, { 27, 6, "7 5 " },
    { 30, 3, "1" }, { 30, 5, "0" },
    { 32, 1, "1950" }, { 32, 2, "" }, { 33, 1, "" },
    { 34, 1, "1/0" }, { 34, 2, "1/2" }, { 34, 6, "0/2" },
    // Earlier wins and later losses: position of the first won (lost) subgame.
    { 35, 2, "1" }, { 35, 6, "0" }, { 36, 2, "0" }, { 36, 6, "1" },
    { 37, 1, "6" }, { 37, 4, "6" }, { 37, 6, "7" },
    { 38, 1, "67" }, { 38, 2, "49" }, { 39, 1, "25" }, { 39, 2, "20" },
    { 40, 1, "" }, { 41, 1, "" }, { 45, 1, "" },
};

// With the FIDE method an unplayed round is a draw against a player who scored as much as
// this one; the FIDE scores are 1: 4, 2: 2, 3: 3, 4: 3, 5: 4, 6: 2.
const Przypadek kFIDE[] = {
    { 1, 1, "9" }, { 1, 2, "10" }, { 1, 4, "9" }, { 1, 5, "9" }, { 1, 6, "6" },
    // The virtual opponent of the absent round is never cut.
    { 2, 6, "2" },
    { 6, 1, "5.5" }, { 6, 4, "4.5" }, { 6, 5, "5.5" },
};

} // namespace

TEST(WartosciTieBreak, SixPlayerTournamentByCode)
{
    Szostka s;
    for (const Przypadek& p : kBezFIDE) {
        SCOPED_TRACE(QStringLiteral("code %1 player %2").arg(p.kod).arg(p.numer).toStdString());
        EXPECT_EQ(s.Tekst(p.kod, p.numer), QString::fromUtf8(p.tekst));
    }
    s.t.turniej.SetMetodaFIDE(1);
    for (const Przypadek& p : kFIDE) {
        SCOPED_TRACE(QStringLiteral("FIDE code %1 player %2").arg(p.kod).arg(p.numer).toStdString());
        EXPECT_EQ(s.Tekst(p.kod, p.numer), QString::fromUtf8(p.tekst));
    }
}

TEST(WartosciTieBreak, TextFormats)
{
    Szostka s;
    EXPECT_EQ(s.Tekst(27, 1, false), QStringLiteral("<span title='6 3 ' style='border-bottom: 1px dotted;'>6</span>"));
    s.t.turniej.SetTieBreak(0, 27);
    EXPECT_EQ(s.t[1]->GetTieBreakStr(0, 0, false, false), QString()); // round 0: nothing to cut
    // Code 23 lists the cut averages down to the depth the last standings sort left.
    EXPECT_EQ(s.Tekst(23, 4), QString());
    s.t[4]->SetWarcabyRankingSrMax(2, nullptr, false, false);
    EXPECT_EQ(s.Tekst(23, 4), QStringLiteral("2049.50(-1) 1799.00(-2) "));
    // Code 31 shows the better-against-the-better value, nothing when it is 0.
    s.t[1]->SetWagaPozycjiWTabeliWynik(7.03);
    EXPECT_EQ(s.Tekst(31, 1), QStringLiteral("7.03"));
    EXPECT_EQ(s.Tekst(31, 2), QString());
    // Whole numbers without decimals, others with one, in the C locale.
    const QLocale poprzednia;
    QLocale::setDefault(QLocale(QLocale::Polish));
    s.t[1]->SetRecznyTieBreak(17.25f);
    EXPECT_EQ(s.Tekst(21, 1), QStringLiteral("17.25"));
    s.t.turniej.SetMetodaFIDE(1);
    EXPECT_EQ(s.Tekst(6, 1), QStringLiteral("5.5"));
    QLocale::setDefault(poprzednia);
}

TEST(WartosciTieBreak, PairingCriteriaReplaceTheSecondAndThirdSlot)
{
    Szostka s;
    s.t.turniej.SetTieBreak(0, 11);
    s.t.turniej.SetTieBreak(1, 11);
    s.t.turniej.SetTieBreak(2, 11);
    s.t.turniej.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::KRYTERIUM_1, 26); // shown as Buchholz
    s.t.turniej.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::KRYTERIUM_2, 4);
    CZawodnik* z = s.t[1];
    EXPECT_EQ(z->GetTieBreakStr(2, 0, true, true), QStringLiteral("3"));
    EXPECT_EQ(z->GetTieBreakStr(2, 1, true, true), QStringLiteral("8"));
    EXPECT_EQ(z->GetTieBreakStr(2, 2, true, true), QStringLiteral("1"));
    EXPECT_EQ(z->GetTieBreakStr(2, 1, true, false), QStringLiteral("3"));
}

TEST(Wartosci, OwnResultValues)
{
    Szostka s;
    CZawodnik* p1 = s.t[1];
    EXPECT_EQ(p1->GetSumaPunktowZPrzeciwnikiem(2, s.t[2]->GetIdZawodnika()), 2.0f);
    EXPECT_EQ(p1->GetSumaPunktowZPrzeciwnikiem(2, s.t[4]->GetIdZawodnika()), -1.0f); // met, but no result
    EXPECT_EQ(p1->GetBezposredniPojedynek(2, s.t[2]), WYNIK_WYGRANA);
    EXPECT_EQ(s.t[2]->GetBezposredniPojedynek(2, p1), WYNIK_PRZEGRANA);
    EXPECT_EQ(p1->GetBezposredniPojedynek(2, s.t[3]), WYNIK_REMIS);
    EXPECT_EQ(p1->GetBezposredniPojedynek(2, nullptr), WYNIK_BRAK);
    EXPECT_EQ(s.t[3]->GetWarcabyIloscRemisowZPrzewaga(2), 1);
    EXPECT_EQ(s.t[5]->GetWarcabyRoznicaRemisowZPrzewaga(2), -1);
    EXPECT_EQ(s.t[4]->GetLiczbaPrzegranychPartii(2), 0);
    // A forfeit won against a present opponent has the factor 1; by the FIDE method it is
    // no game, and adds half the player's own FIDE score instead.
    Turniej walkower(3);
    walkower.Partia(0, 1, 2, "+:-");
    walkower.Partia(1, 2, 3, "2:0");
    EXPECT_EQ(walkower[1]->GetBerger(1), 4.0f);
    walkower.turniej.SetMetodaFIDE(1);
    EXPECT_EQ(walkower[1]->GetBerger(1), 2.0f); // two rounds without a game, own FIDE score 2

    // Before the first round everything is 0.
    for (int numer = 1; numer <= 6; ++numer) {
        CZawodnik* z = s.t[numer];
        EXPECT_EQ(z->GetProgress(-1), 0.0f);
        EXPECT_EQ(z->GetLiczbaZwyciestw(-1), 0);
        EXPECT_EQ(z->GetWynikProcentowy(-1), 0);
        EXPECT_EQ(z->GetBerger(-1), 0.0f);
        EXPECT_EQ(z->GetWarcabyTieBreakSolkoff(-1), 0.0f);
        EXPECT_EQ(z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(-1, 0), 0.0f);
        EXPECT_EQ(z->GetWspBezposredniPojedynek(-1), 0);
    }
}

TEST(Wartosci, ByesOnlyAndCutsBeyondTheOpponents)
{
    // Player 1 has byes in rounds 0 and 2 and meets 2 in round 1.
    Turniej t(3, { 2000, 2400, 1500 });
    t.Pauza(0, 1);
    t.Partia(1, 1, 2, "1:1");
    t.Pauza(2, 1);
    Turniej tylkoPauza(2);
    tylkoPauza.Pauza(0, 1);
    EXPECT_EQ(tylkoPauza[1]->GetWynikProcentowy(0), 0);
    EXPECT_EQ(tylkoPauza[1]->GetKoyi(0), 0.0f);

    CZawodnik* z = t[1];
    // Byes count the lowest rating of the list minus 1 and are never cut; once the only
    // opponent is cut, cutting stops instead of reaching into an empty list.
    EXPECT_FLOAT_EQ(z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(2, 0), (1499.0f * 2 + 2400.0f) / 3);
    EXPECT_FLOAT_EQ(z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(2, 1), 1499.0f);
    EXPECT_FLOAT_EQ(z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(2, 2), 1499.0f);
    EXPECT_EQ(z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(2, 3), 0.0f);
    // Truncated Solkoff: the two missing rounds are the first two cuts, so the only real
    // opponent (1 point) stays; r + 1 cuts or more give 0.
    EXPECT_EQ(z->GetWarcabyTieBreakFullSolkoffTruncated(2, 1), 1.0f);
    EXPECT_EQ(z->GetWarcabyTieBreakFullSolkoffTruncated(2, 2), 1.0f);
    EXPECT_EQ(z->GetWarcabyTieBreakFullSolkoffTruncated(2, 3), 0.0f);
    EXPECT_EQ(t[2]->GetWarcabyTieBreakFullSolkoffTruncated(1, 1), 3.0f);
    EXPECT_EQ(t[2]->GetWarcabyTieBreakFullSolkoffTruncated(1, 2), 0.0f);
    // Median Buchholz with one opponent: that one is cut.
    EXPECT_EQ(z->GetBuchholtzSredni(2), 0.0f);
    t.turniej.SetMetodaFIDE(1);
    // ... but the virtual opponents of the byes count (own FIDE score 1 + 1 + 1 each).
    EXPECT_EQ(z->GetBuchholtzSredni(2), 6.0f);
    // An unrated opponent counts as 0 in the average.
    Turniej bezRankingu(2, { 2000, 0 });
    bezRankingu.Partia(0, 1, 2, "1:1");
    EXPECT_EQ(bezRankingu[1]->GetWarcabyTieBreakRankingSredniPrzeciwnikow(0, 0), 0.0f);
}

TEST(Wartosci, DirectEncounterAmongPlayersTiedOnTheEarlierSlots)
{
    // A cycle: 1 beat 2, 2 beat 3, 3 beat 1; everybody has 2 points.
    Turniej t(4);
    t.Partia(0, 1, 2, "2:0");
    t.Partia(1, 2, 3, "2:0");
    t.Partia(2, 3, 1, "2:0");
    t.Partia(0, 3, 4, "?");
    t.turniej.SetTieBreak(0, 11);
    t.turniej.SetTieBreak(1, 8);
    for (int numer = 1; numer <= 3; ++numer) {
        EXPECT_EQ(t[numer]->GetWspBezposredniPojedynek(2), 1);
        EXPECT_EQ(t[numer]->GetSumaBezposredniPojedynek(2), 2);
    }
    // Without the score slot before it, every opponent counts as tied.
    t.turniej.SetTieBreak(0, 8);
    EXPECT_EQ(t[1]->GetWspBezposredniPojedynek(2), 1);
    EXPECT_EQ(t[4]->GetSumaBezposredniPojedynek(2), 0);
}
