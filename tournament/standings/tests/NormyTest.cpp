#include "tournament/standings/tests/Turniej.h"

#include <gtest/gtest.h>

TEST(KategoriaWarc, RowOfThePlayersCategoryAndSex)
{
    Turniej t(1);
    CZawodnik* z = t[1];
    SKategoriaWarc wiersz;
    z->SetKategoria(QStringLiteral("II+"));
    EXPECT_EQ(z->GetKategoriaWarc(wiersz), 11);
    EXPECT_EQ(wiersz.iNumer, 5);
    EXPECT_EQ(z->GetWarcWagaKategoriowa(), 17);
    z->SetPlec(PLEC_KOBIETA);
    z->SetKategoria(QString());
    z->SetKategoriaKobieca(QStringLiteral("MI"));
    EXPECT_EQ(z->GetKategoriaWarc(wiersz), 36);
    EXPECT_EQ(z->GetWarcWagaKategoriowa(), 25);
    z->SetKategoriaKobieca(QStringLiteral("XYZ"));
    EXPECT_EQ(z->GetKategoriaWarc(wiersz), -1);
    EXPECT_EQ(wiersz.iWaga, 9); // the no-category row of a woman
    EXPECT_EQ(z->GetWarcWagaKategoriowa(), 9);
}

namespace {

// Player 1 (men's category "II", weight 17) meets players 2.. in rounds 0.., each with the
// given category and result text of player 1.
void Graj(Turniej& t, const std::vector<std::pair<const char*, const char*>>& partie)
{
    t[1]->SetKategoria(QStringLiteral("II"));
    for (int i = 0; i < static_cast<int>(partie.size()); ++i) {
        t[i + 2]->SetKategoria(QString::fromLatin1(partie[i].first));
        t.Partia(i, 1, i + 2, partie[i].second);
    }
}

} // namespace

TEST(NormaNaKategorie, PerformanceOfTheFieldWeights)
{
    Turniej t(8);
    Graj(t, { { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "1:1" },
              { "I", "1:1" } });
    // E = (17 + 7 x 19) / 8 = 18.75; G = 5 x 4 / 8 + E = 21.25: the last granting row of
    // weight 21.25 or less is "K++" (category 11, grants "M").
    SNormaNaKategorieWarc n = t[1]->GetWarcabyNormaNaKategorie(6);
    EXPECT_EQ(n.iLiczbaPartii, 7);
    EXPECT_EQ(n.iSrednia, 18);
    EXPECT_EQ(n.iWartoscWyniku, 21);
    EXPECT_EQ(n.iOsiagnietyPoziom, 11);
    EXPECT_EQ(n.sNorma, QStringLiteral("M"));
    // The tournament's level caps the rows: level 5 reaches "K" (category 9).
    t.turniej.SetPoziomNorm(5);
    n = t[1]->GetWarcabyNormaNaKategorie(6);
    EXPECT_EQ(n.iOsiagnietyPoziom, 9);
    EXPECT_EQ(n.sNorma, QStringLiteral("K"));
    // Six rounds are not enough.
    EXPECT_EQ(t[1]->GetWarcabyNormaNaKategorie(5).iOsiagnietyPoziom, -1);
}

TEST(NormaNaKategorie, FiveDifferentOpponents)
{
    // Seven games against four opponents (2 and 3 met twice): no norm.
    Turniej t(5);
    t[1]->SetKategoria(QStringLiteral("II"));
    const int przeciwnicy[] = { 2, 3, 4, 5, 2, 3, 4 };
    for (int i = 0; i < 7; ++i) {
        t[przeciwnicy[i]]->SetKategoria(QStringLiteral("I"));
        t.Partia(i, 1, przeciwnicy[i], "2:0");
    }
    const SNormaNaKategorieWarc n = t[1]->GetWarcabyNormaNaKategorie(6);
    EXPECT_EQ(n.iLiczbaPartii, 7);
    EXPECT_TRUE(n.sNorma.isEmpty());
}

TEST(NormaNaKategorie, SkippingAWonRoundCanRaiseTheNorm)
{
    Turniej t(9);
    Graj(t, { { "", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" }, { "I", "2:0" },
              { "I", "1:1" }, { "I", "1:1" } });
    // All eight games: G = 6 x 4 / 9 + 159 / 9 = 20.33, "I++" (8). Without the won round
    // against the weakest (weight 9): G = 5 x 4 / 8 + 150 / 8 = 21.25, "K++" (11).
    EXPECT_EQ(t[1]->GetWarcabyNormaNaKategorieWew(7, -1).iOsiagnietyPoziom, 8);
    const SNormaNaKategorieWarc n = t[1]->GetWarcabyNormaNaKategorie(7);
    EXPECT_EQ(n.iOsiagnietyPoziom, 11);
    EXPECT_EQ(n.sUwaga, QStringLiteral("Pominięto rundę 1"));
    // A lost round is never skipped.
    t[1]->SetWynik(0, WYNIK_PRZEGRANA, 0.0f);
    t[2]->SetWynik(0, WYNIK_WYGRANA, 2.0f);
    EXPECT_TRUE(t[1]->GetWarcabyNormaNaKategorieWew(7, 0).sUwaga.isEmpty());
}

namespace {

// Player 1 (register type "A", local rating 2200, category "I") wins against nine
// opponents of register type "A" with the given local rating, one a round.
void Tytul(Turniej& t, int rankingPrzeciwnikow, int gier = 9)
{
    t[1]->SetTypRankingu(1);
    t[1]->SetRankingLokalny(2200);
    t[1]->SetKategoria(QStringLiteral("I"));
    t[1]->SetKategoriaKobieca(QStringLiteral("I"));
    for (int i = 0; i < gier; ++i) {
        t[i + 2]->SetTypRankingu(1);
        t[i + 2]->SetRankingLokalny(rankingPrzeciwnikow);
        t.Partia(i, 1, i + 2, "2:0");
    }
}

} // namespace

TEST(NormaNaTytul, ClassOfTheFieldAverage)
{
    // Seven opponents: own 2200 with 2200 gives 2200 ("J"); own 2207 gives 2201 ("K").
    Turniej t(8);
    Tytul(t, 2200, 7);
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul100Meski(6, -1).sKlasa, QStringLiteral("J"));
    t[1]->SetRankingLokalny(2207);
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul100Meski(6, -1).sKlasa, QStringLiteral("K"));
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul100Meski(5, -1).iOsiagnietyPoziom, -1); // six rounds
}

TEST(NormaNaTytul, TitlesByLevelCategoryAndBoard)
{
    Turniej t(10);
    Tytul(t, 2300);
    // Average (9 x 2300 + 2200) / 10 = 2290, class "N" (K 30, M 43, AM 64); nine top opponents.
    SNormaNaKategorieWarc n = t[1]->GetWarcabyNormaNaTytul(8);
    EXPECT_EQ(n.sKlasa, QStringLiteral("N"));
    EXPECT_EQ(n.iSredniRanking, 2290);
    EXPECT_EQ(n.sNorma, QStringLiteral("AM"));
    EXPECT_EQ(n.iOsiagnietyPoziom, 31);
    t.turniej.SetPoziomNorm(6);
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul(8).sNorma, QStringLiteral("M"));
    // "K" needs a category below "K" by its index: "I" is category 6 (its row is 13).
    t.turniej.SetPoziomNorm(5);
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul(8).iOsiagnietyPoziom, 19);
    t[1]->SetKategoria(QStringLiteral("K"));
    t[1]->SetKategoriaKobieca(QStringLiteral("K"));
    EXPECT_TRUE(t[1]->GetWarcabyNormaNaTytul(8).sNorma.isEmpty());
    t[1]->SetKategoria(QStringLiteral("I"));
    t[1]->SetKategoriaKobieca(QStringLiteral("I"));
    t.turniej.SetPoziomNorm(7);

    // Points count against every round of the tournament: a tenth round (a bye) lowers it.
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul100Meski(8, -1).iWartoscWyniku, 100);
    t.Pauza(9, 1);
    EXPECT_EQ(t[1]->GetWarcabyNormaNaTytul100Meski(9, -1).iWartoscWyniku, 90);

    // Women on the 100-square board: base 2050, top from 2150; average 2290 is class "S".
    t[1]->SetPlec(PLEC_KOBIETA);
    n = t[1]->GetWarcabyNormaNaTytul(8);
    EXPECT_EQ(n.sKlasa, QStringLiteral("S"));
    EXPECT_EQ(n.iOsiagnietyPoziom, 30);
    // Men on a 64-square board: base 2125.
    t[1]->SetPlec(PLEC_MEZCZYZNA);
    t.turniej.SetRodzajWarcabow(0);
    n = t[1]->GetWarcabyNormaNaTytul(8);
    EXPECT_EQ(n.iOsiagnietyPoziom, 31);
}

TEST(NormaNaTytul, StrongOpponentsWhoFinishedAboveDoNotCount)
{
    Turniej t(10);
    Tytul(t, 2300);
    // Opponents rated below the base are no strong opponents: no title.
    Turniej slabi(10);
    Tytul(slabi, 2199);
    EXPECT_TRUE(slabi[1]->GetWarcabyNormaNaTytul(8).sNorma.isEmpty());
    // Seven of the nine opponents score more than the player: two left in the bands.
    for (int numer = 2; numer <= 8; ++numer) {
        for (int runda = 10; runda < 20; ++runda) {
            t[numer]->SetPauza(runda, true);
        }
    }
    EXPECT_TRUE(t[1]->GetWarcabyNormaNaTytul(19).sNorma.isEmpty());
}
