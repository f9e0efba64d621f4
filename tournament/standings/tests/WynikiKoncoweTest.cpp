#include "tournament/standings/tests/Turniej.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Starting numbers of the list in its current order.
QList<int> Kolejnosc(const CSortArray& lista)
{
    QList<int> numery;
    for (const CZawodnik* z : lista) {
        numery.append(z->GetNumerStartowy());
    }
    return numery;
}

void UstawListe(CTurniej& turniej, std::initializer_list<int> kody)
{
    int slot = 0;
    for (int kod : kody) {
        turniej.SetTieBreak(slot++, kod);
    }
    while (slot < 7) {
        turniej.SetTieBreak(slot++, 0);
    }
}

struct Kierunek
{
    int kod;
    int wyzej; // starting number of the player that must rank higher
    int nizej;
};

// For each code two players of the six-player tournament whose values differ (see the
// value table of the tie-break tests), the one that must rank higher first. Where the
// higher starting number must win, the order cannot come from the final fallback.
const Kierunek kKierunki[] = {
    { 1, 3, 1 }, { 2, 1, 4 }, { 3, 5, 1 }, { 4, 5, 1 }, { 5, 4, 6 }, { 6, 1, 4 }, { 7, 3, 1 },
    { 8, 5, 1 }, { 9, 5, 1 }, { 10, 1, 4 }, { 11, 5, 2 },
    { 18, 2, 1 }, // lower team place first
    { 21, 2, 1 }, { 22, 3, 5 }, { 23, 4, 6 }, { 26, 1, 6 }, { 27, 6, 1 }, { 30, 3, 1 },
    { 32, 1, 2 }, // only a type "A" rating counts
    { 33, 2, 1 }, // the lower FMJD rating first
    { 34, 1, 2 }, // equal wins: fewer losses first
    { 35, 2, 1 }, // an earlier win ranks above none
    { 36, 6, 1 }, // a later loss ranks above none
    { 37, 6, 4 }, { 38, 1, 2 }, { 39, 1, 2 },
    // Codes without a rule fall through to the starting number.
    { 12, 1, 5 }, { 19, 1, 5 }, { 20, 1, 5 }, { 24, 1, 5 }, { 28, 1, 5 }, { 40, 1, 5 }, { 41, 1, 5 }, { 50, 1, 5 },
};

} // namespace

TEST(SortujWgWynikowKoncowych, EachCodeRanksInItsDirection)
{
    Turniej t(6, { 2300, 2200, 2100, 1800, 2000, 1900 });
    ZbudujSzostke(t);
    t[1]->SetParamMiejsceDruzyny(2);
    t[2]->SetParamMiejsceDruzyny(1);
    t[1]->SetRecznyTieBreak(1.0f);
    t[2]->SetRecznyTieBreak(2.0f);
    t[1]->SetTypRankingu(1);
    t[1]->SetRankingLokalny(2000);
    t[2]->SetTypRankingu(2);
    t[2]->SetRankingLokalny(2500);
    for (const Kierunek& k : kKierunki) {
        SCOPED_TRACE(k.kod);
        UstawListe(t.turniej, { k.kod });
        t.lista()->SortujWgWynikowKoncowych(2, false);
        const QList<int> kolejnosc = Kolejnosc(*t.lista());
        EXPECT_LT(kolejnosc.indexOf(k.wyzej), kolejnosc.indexOf(k.nizej)) << kolejnosc.size();
    }
    // Code 23 leaves on both players the cut depth that separated them.
    UstawListe(t.turniej, { 23 });
    t.lista()->SortujWgWynikowKoncowych(2, false);
    EXPECT_GE(t[4]->GetWarcabyRankingSrMax(), 1);
    EXPECT_EQ(t[4]->GetTieBreakStr(2, 0, true, false).left(14), QStringLiteral("2049.50(-1) "));
}

TEST(SortujWgWynikowKoncowych, TiesFallBackToTheStartingNumber)
{
    Turniej t(5);
    t.lista()->SortujWgNumerowStartowychMalejaco();
    UstawListe(t.turniej, { 11, 1, 6 });
    t.lista()->SortujWgWynikowKoncowych(0, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 1, 2, 3, 4, 5 }));
    // Round 0: codes 23 and 27 compare no cut level and fall through to the next slot.
    t.Partia(0, 1, 2, "0:2");
    UstawListe(t.turniej, { 27, 23, 11 });
    t.lista()->SortujWgWynikowKoncowych(0, false);
    EXPECT_EQ(Kolejnosc(*t.lista()).first(), 2);
}

TEST(SortujWgWynikowKoncowych, FinalGroupLiftedFromItsFirstRound)
{
    Turniej t(4);
    t.Partia(0, 1, 2, "2:0");
    t.Partia(0, 3, 4, "2:0");
    t.Partia(1, 1, 3, "2:0");
    t.Partia(1, 2, 4, "2:0");
    t[4]->SetGrupaFinalowa(true);
    t.turniej.SetGrupaFinalowaWlaczona(1);
    t.turniej.SetPierwszaRundaFinalowa(1);
    UstawListe(t.turniej, { 11 });
    t.lista()->SortujWgWynikowKoncowych(0, false); // before the first final round
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 1, 3, 2, 4 }));
    t.lista()->SortujWgWynikowKoncowych(1, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 4, 1, 2, 3 }));
    t.turniej.SetGrupaFinalowaWlaczona(0);
    t.lista()->SortujWgWynikowKoncowych(1, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 1, 2, 3, 4 }));
}

TEST(SortujWgWynikowKoncowych, TeamListTakesFiveSlots)
{
    Turniej t(3, { 2300, 2100, 2200 });
    UstawListe(t.turniej, { 0, 0, 0, 0, 0, 33, 33 });
    t.lista()->SortujWgWynikowKoncowych(0, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 2, 3, 1 }));
    for (int& kod : t.turniej.GetUstawieniaDruzynowe().iTieBreak) {
        kod = 0;
    }
    t.lista()->SortujWgWynikowKoncowych(0, true);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(CSortArray::paramTieBreak[5], 0);
    EXPECT_EQ(CSortArray::paramTieBreak[6], 0);
}

TEST(SortujWgWynikowKoncowych, BetterResultAgainstTheBetter)
{
    // 1 and 2 tie on points; 2 beat 3, who finished above 4, whom 1 beat.
    Turniej t(4);
    t.Partia(0, 2, 3, "2:0");
    t.Partia(0, 1, 4, "2:0");
    t.Partia(1, 1, 2, "1:1");
    t.Partia(1, 3, 4, "2:0");
    UstawListe(t.turniej, { 11, 31 });
    t.lista()->SortujWgWynikowKoncowych(1, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 2, 1, 3, 4 }));
    // Weights: the tied pair 5 (N + 1), player 3 3, player 4 2; divisor 100.
    EXPECT_DOUBLE_EQ(t[2]->GetWagaPozycjiWTabeliWynik(), 5.03);
    EXPECT_DOUBLE_EQ(t[1]->GetWagaPozycjiWTabeliWynik(), 5.02);
    EXPECT_EQ(t[3]->GetWagaPozycjiWTabeliWynik(), 0.0); // not tied: no value
    EXPECT_EQ(t[2]->GetTieBreakStr(1, 1, true, false), QStringLiteral("5.03"));
    EXPECT_EQ(t[3]->GetTieBreakStr(1, 1, true, false), QString());
    EXPECT_TRUE(CSortArray::paramGrupyLepszyWynikZLepszym.isEmpty());
    EXPECT_EQ(t[1]->GetListaNierozstrzygnietychPrzeciwnikow()->GetSize(), 0);
}

TEST(SortujWgWynikowKoncowych, ValuesAreNotKeptBetweenSorts)
{
    Turniej t(2);
    t.Partia(0, 1, 2, "2:0");
    UstawListe(t.turniej, { 11, 1 });
    t.lista()->SortujWgWynikowKoncowych(0, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 1, 2 }));
    t[1]->SetWynik(0, WYNIK_PRZEGRANA, 0.0f);
    t[2]->SetWynik(0, WYNIK_WYGRANA, 2.0f);
    t.lista()->SortujWgWynikowKoncowych(0, false);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 2, 1 }));
}

TEST(CSortArray, ListOrders)
{
    Turniej t(4, { 2000, 0, 2400, 2000 });
    t[1]->SetNazwiskoImie(QStringLiteral("zieliński"));
    t[2]->SetNazwiskoImie(QStringLiteral("Adamski"));
    t[3]->SetNazwiskoImie(QStringLiteral("Łukasik"));
    t[4]->SetNazwiskoImie(QStringLiteral("kowalski"));
    const QLocale poprzednia;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    t.lista()->SortujWgNazwisk();
    QLocale::setDefault(poprzednia);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 2, 4, 3, 1 }));
    t.lista()->SortujWgNumerowStartowychMalejaco();
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 4, 3, 2, 1 }));

    t[1]->SetFederacja(QStringLiteral("NL"));
    t[3]->SetFederacja(QStringLiteral("nl"));
    QStringList federacje;
    t.lista()->GetListaFederacji(federacje);
    EXPECT_EQ(federacje, (QStringList { "PL", "nl", "NL" }));

    // Keys: FMJD rating, higher first; then starting number.
    t.turniej.SetSortowanie(0, 1);
    t.turniej.SetSortowanie(1, 6);
    t.lista()->SortujWgParametrowSortowania();
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 3, 1, 4, 2 }));

    t.Partia(0, 3, 4, "2:0");
    t.Partia(0, 1, 2, "1:1");
    CSortArray::iParamNrRundy = 0;
    t.lista()->Sort(&CSortArray::SortujSumaPkt);
    EXPECT_EQ(Kolejnosc(*t.lista()), (QList<int> { 3, 1, 2, 4 }));
    t.Partia(1, 2, 3, "?");
    t.lista()->SortujWgNumerPary(1);
    QList<int> skojarzeni = Kolejnosc(*t.lista()).mid(0, 2);
    std::sort(skojarzeni.begin(), skojarzeni.end());
    EXPECT_EQ(skojarzeni, (QList<int> { 2, 3 }));
}
