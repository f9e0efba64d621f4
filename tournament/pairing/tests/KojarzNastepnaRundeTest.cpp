#include "TurniejTestowy.h"

#include "tournament/pairing/CGeneratorLosowy.h"
#include "tournament/pairing/KontrolaKojarzenia.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Pary = std::vector<std::pair<int, int>>;

// Pairs the next round and, on success, advances the tournament as the document does.
bool Kojarz(TurniejTestowy& t, CStatusKojarzenia* status = nullptr)
{
    const bool wynik = t.Lista().KojarzNastepnaRunde(status);
    if (wynik) {
        t.turniej.SetOstatniaSkojarzonaRunda(t.turniej.GetOstatniaSkojarzonaRunda() + 1);
    }
    return wynik;
}

// The round's records in one text, to compare before and after.
QString StanRundy(TurniejTestowy& t, int runda)
{
    QString stan;
    for (const CZawodnik* z : t.z) {
        const CDaneRundowe* d = z->ZnajdzRunde(runda);
        stan += d == nullptr ? QStringLiteral("-;")
                             : QStringLiteral("%1 %2 %3 %4 %5;")
                                   .arg(d->GetStatusZawodnika())
                                   .arg(d->GetIdPrzeciwnika())
                                   .arg(d->GetKolorBierek())
                                   .arg(d->GetNumerPary())
                                   .arg(d->GetSymbolWyniku());
    }
    return stan;
}
} // namespace

TEST(KojarzNastepnaRunde, DegenerateFields)
{
    for (int tryb : { 0, 1, 2 }) {
        SCOPED_TRACE(tryb);
        TurniejTestowy t(0);
        t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE, tryb);
        EXPECT_TRUE(Kojarz(t));
    }
    {
        TurniejTestowy t(1);
        EXPECT_TRUE(Kojarz(t));
        EXPECT_TRUE(t.Nr(1)->CzyPauza(0));
        // The bye of round 1 forbids a second one.
        EXPECT_FALSE(t.Lista().KojarzNastepnaRunde(nullptr));
        EXPECT_FALSE(t.Nr(1)->CzyPauza(1));
    }
    {
        // Three players who all had a "+" already: no bye possible, nothing written.
        TurniejTestowy t(4);
        t.Nr(4)->SetWycofanyZTurnieju(true);
        for (int r = 0; r < 3; ++r) {
            t.Nr(r + 1)->SetPauza(r, true);
            t.Partia(r, (r + 1) % 3 + 1, (r + 2) % 3 + 1, 1);
        }
        t.turniej.SetOstatniaSkojarzonaRunda(2);
        const QString przed = StanRundy(t, 3);
        EXPECT_FALSE(t.Lista().KojarzNastepnaRunde(nullptr));
        EXPECT_EQ(StanRundy(t, 3), przed);
        EXPECT_EQ(t.Nr(1)->GetRundy().size(), 3);
    }
}

// Round 1 of eight players and round 2 after decisive games, worked by hand: top half
// against bottom half with alternating colours; then winners and losers apart.
TEST(KojarzNastepnaRunde, SmallFieldPairsAsWorkedByHand)
{
    TurniejTestowy t(8);
    StatusTestowy status;
    ASSERT_TRUE(Kojarz(t, &status));
    EXPECT_EQ(t.Pary(0), (Pary { { 1, 5 }, { 6, 2 }, { 3, 7 }, { 8, 4 } }));
    EXPECT_GT(status.wywolania, 0);

    t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE, 0);
    for (const auto& [b, c] : t.Pary(0)) {
        t.Nr(b)->SetWynik(0, WYNIK_WYGRANA, 2.0f);
        t.Nr(c)->SetWynik(0, WYNIK_PRZEGRANA, 0.0f);
    }
    ASSERT_TRUE(Kojarz(t));
    // Winners 1 3 6 8 and losers 2 4 5 7 pair top half against bottom half. All winners had
    // white: of two due black the lower starting number gets it; of two due white the
    // higher starting number gets black.
    EXPECT_EQ(t.Pary(1), (Pary { { 6, 1 }, { 8, 3 }, { 2, 5 }, { 4, 7 } }));
}

TEST(KojarzNastepnaRunde, OddFieldGivesTheByeToTheLowestWithoutOne)
{
    TurniejTestowy t(5);
    ASSERT_TRUE(Kojarz(t));
    EXPECT_TRUE(t.Nr(5)->CzyPauza(0));
    for (const auto& [b, c] : t.Pary(0)) {
        if (c != 0) {
            t.Partia(0, b, c, 1);
        }
    }
    ASSERT_TRUE(Kojarz(t));
    // 5 scored the bye point but may not have a second bye: the lowest of the rest has it.
    EXPECT_FALSE(t.Nr(5)->CzyPauza(1));
    EXPECT_TRUE(t.Nr(4)->CzyPauza(1));
}

TEST(KojarzNastepnaRunde, AcceleratedFirstRound)
{
    {
        // Mode 2, limit 20 of 30: players 1-20 among themselves, 21-30 among themselves.
        TurniejTestowy t(30);
        t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE, 2);
        t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE_NUMER, 20);
        ASSERT_TRUE(Kojarz(t));
        for (const auto& [b, c] : t.Pary(0)) {
            EXPECT_EQ(b <= 20, c <= 20) << b << "-" << c;
        }
        EXPECT_EQ(t.Pary(0).front(), std::make_pair(1, 11));
    }
    {
        // Mode 1: ratings 2400 2390 2380 | 2000 1990 1980 1970: the odd block leaves its
        // last player to the next block.
        TurniejTestowy t(7);
        const int rankingi[7] = { 2400, 2390, 2380, 2000, 1990, 1980, 1970 };
        for (int i = 0; i < 7; ++i) {
            t.z[i]->SetRankingFmjd(rankingi[i]);
        }
        t.z.back()->SetRankingFmjd(0);
        t.z.back()->SetRankingLokalny(1970);
        t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE, 1);
        t.Opcja(SOpcjeKojarzenia::PRZYSPIESZENIE_ROZNICA, 100);
        ASSERT_TRUE(Kojarz(t));
        // Bye to 7 first; block {1,2,3} pairs 1-2, 3 joins {4,5,6}.
        EXPECT_TRUE(t.Nr(7)->CzyPauza(0));
        EXPECT_EQ(t.Nr(1)->GetPrzeciwnik(0), t.Nr(2));
        EXPECT_EQ(t.Nr(3)->GetPrzeciwnik(0)->GetNumerStartowy() >= 4, true);
    }
}

// Pairing an already paired round again starts from cleared records; a failed pairing
// puts back the round exactly as it was.
TEST(KojarzNastepnaRunde, RepairingAndFailureRestoreTheRound)
{
    TurniejTestowy t(4);
    ASSERT_TRUE(Kojarz(t));
    for (const auto& [b, c] : t.Pary(0)) {
        t.Partia(0, b, c, 2);
    }
    ASSERT_TRUE(t.Lista().KojarzNastepnaRunde(nullptr));
    const Pary pierwsze = t.Pary(1);
    ASSERT_TRUE(t.Lista().KojarzNastepnaRunde(nullptr)); // round 2 once more
    EXPECT_EQ(t.Pary(1), pierwsze);
    EXPECT_EQ(t.Lista().GetIloscPar(1), 2);

    // After a complete round robin of four, round 4 cannot be paired; an earlier pairing
    // of that round entered by hand survives the failure.
    t.turniej.SetOstatniaSkojarzonaRunda(1);
    for (const auto& [b, c] : t.Pary(1)) {
        t.Partia(1, b, c, 1);
    }
    std::vector<int> zagrani[5];
    for (int r = 0; r < 2; ++r) {
        for (const auto& [b, c] : t.Pary(r)) {
            zagrani[b].push_back(c);
            zagrani[c].push_back(b);
        }
    }
    int ostatni = 2;
    while (std::find(zagrani[1].begin(), zagrani[1].end(), ostatni) != zagrani[1].end()) {
        ++ostatni;
    }
    int inni[2];
    int k = 0;
    for (int nr = 2; nr <= 4; ++nr) {
        if (nr != ostatni) {
            inni[k++] = nr;
        }
    }
    t.Partia(2, 1, ostatni, 1);
    t.Partia(2, inni[0], inni[1], 1);
    t.turniej.SetOstatniaSkojarzonaRunda(2);
    t.Partia(3, 1, 2, 0); // manual entry of round 4, to be kept
    t.Nr(3)->SetWycofanyZKojarzenia(3, true);
    const QString przed = StanRundy(t, 3);
    EXPECT_FALSE(t.Lista().KojarzNastepnaRunde(nullptr));
    EXPECT_EQ(StanRundy(t, 3), przed);
}

// Nine rounds of a seeded Swiss tournament with random results: every round keeps the
// rules.
TEST(KojarzNastepnaRunde, SimulatedTournamentsKeepTheRules)
{
    for (unsigned ziarno : { 1u, 2u, 3u }) {
        std::mt19937 los(ziarno);
        const int n = 20 + static_cast<int>(los() % 21);
        SCOPED_TRACE(testing::Message() << "seed " << ziarno << " players " << n);
        TurniejTestowy t(n);
        t.turniej.SetIloscRund(9);
        t.Opcja(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 1);
        t.Opcja(SOpcjeKojarzenia::KOLOR_OSTATNIA_RUNDA, 1);
        for (int r = 0; r < 9; ++r) {
            SCOPED_TRACE(r);
            ASSERT_TRUE(t.Lista().KojarzNastepnaRunde(nullptr));
            const QStringList bledy = KontrolaKojarzenia::SprawdzRunde(t.Lista(), r, r + 1 < 9);
            EXPECT_TRUE(bledy.isEmpty()) << bledy.join(QStringLiteral("\n")).toStdString();
            for (const auto& [b, c] : t.Pary(r)) {
                if (c == 0) {
                    continue;
                }
                const unsigned wynik = los() % 100;
                t.Partia(r, b, c, wynik < 35 ? 2 : wynik < 65 ? 1 : 0);
            }
            t.turniej.SetOstatniaSkojarzonaRunda(r);
        }
    }
}
