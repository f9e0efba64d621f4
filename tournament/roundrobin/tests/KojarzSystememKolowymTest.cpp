/*
 * Tests round-robin pairing through CListaZawodnikow::KojarzSystememKolowym and
 * CRoundRobinAnalyzer, and the two CSortArray carousel steps they rely on. Each test builds a
 * CTurniej of n players numbered from 1, pairs them for some number of cycles and checks the
 * returned value, which the tests expect to be cycles × rounds per cycle − 1, the last round
 * index. It then reads the round records back from each CZawodnik. SprawdzCykle is the shared
 * check that every cycle is complete and consistent. The other tests pin exact boards and colours,
 * colour reversal in later cycles, removal of older pairings, withdrawn players, the cap on cycles
 * and arrangements under club, federation and group restrictions.
 */
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/roundrobin/CRoundRobinAnalyzer.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {
// A tournament of n players with starting numbers 1..n.
void Zawodnicy(CTurniej& turniej, int n)
{
    // Starting numbers are i + 1, so they run 1..n, which is the numbering Nr and the expected
    // tables use.
    for (int i = 0; i < n; ++i) {
        turniej.NowyZawodnik()->SetNumerStartowy(i + 1);
    }
}

// Looks a player up by the starting number Zawodnicy gave it.
CZawodnik* Nr(CTurniej& turniej, int numer) { return turniej.GetListaZawodnikow()->GetZawodnikNr(numer); }

// One expected game: starting numbers of white and black, and the pair number, which starts at 0.
struct Partia
{
    int biale;
    int czarne;
    int numerPary;
};

// Checks every round of each cycle: everybody paired once or on the bye, records that agree
// on both sides, and every two players meeting exactly once per cycle.
void SprawdzCykle(CTurniej& turniej, int n, int cykle)
{
    // An even field plays n − 1 rounds per cycle; an odd field needs n, each round with one bye.
    // For example, n = 4 gives 3 and n = 5 gives 5.
    const int rund = n % 2 == 0 ? n - 1 : n;
    CListaZawodnikow* lista = turniej.GetListaZawodnikow();
    for (int cykl = 0; cykl < cykle; ++cykl) {
        // Ordered pairs: each game is seen from both sides, so a complete cycle gives n(n − 1)
        // entries. For n = 5 that is 10 games × 2 = 20. A repeated meeting collapses in the set
        // and lowers the count.
        QSet<QPair<int, int>> spotkania;
        // The rounds of cycle cykl form the block cykl * rund .. (cykl + 1) * rund − 1.
        for (int runda = cykl * rund; runda < (cykl + 1) * rund; ++runda) {
            int pauzy = 0;
            for (CZawodnik* z : lista->GetElementy()) {
                // Players on the bye are counted and skipped; everybody else must hold a pairing
                // this round.
                if (z->CzyPauza(runda)) {
                    ++pauzy;
                    continue;
                }
                ASSERT_TRUE(z->CzySkojarzony(runda)) << "round " << runda;
                const CZawodnik* p = z->GetPrzeciwnik(runda);
                ASSERT_NE(p, nullptr);
                // The opponent's record must point back to this player, so the two sides agree.
                EXPECT_EQ(p->GetPrzeciwnik(runda), z);
                // The test expects the two colour values to add up to 3, which is how it checks
                // that the two sides hold different colours.
                EXPECT_EQ(z->GetKolorBierek(runda) + p->GetKolorBierek(runda), 3);
                EXPECT_EQ(z->GetNumerPary(runda), p->GetNumerPary(runda));
                spotkania.insert({ z->GetNumerStartowy(), p->GetNumerStartowy() });
            }
            // Exactly one bye per round when n is odd, none when it is even.
            EXPECT_EQ(pauzy, n % 2);
        }
        EXPECT_EQ(spotkania.size(), n * (n - 1)) << "n " << n << " cycle " << cykl;
    }
}
} // namespace

TEST(KojarzSystememKolowym, FourPlayersOneCycle)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 4);
    // Four players in one cycle play rounds 0..2, so the last round index is 2.
    ASSERT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(1), 2);
    // Rounds are laid out in the order 0, 2, 1; player 4 stays on board 1 throughout.
    const QList<QList<Partia>> oczekiwane = {
        { { 1, 4, 0 }, { 2, 3, 1 } },
        { { 4, 3, 0 }, { 1, 2, 1 } },
        { { 2, 4, 0 }, { 3, 1, 1 } },
    };
    // Each expected game is checked from white's side, plus black's colour.
    for (int runda = 0; runda < 3; ++runda) {
        for (const Partia& p : oczekiwane[runda]) {
            SCOPED_TRACE(testing::Message() << "round " << runda << " white " << p.biale);
            CZawodnik* biale = Nr(turniej, p.biale);
            EXPECT_EQ(biale->GetKolorBierek(runda), KOLOR_BIALE);
            EXPECT_EQ(biale->GetNumerPary(runda), p.numerPary);
            EXPECT_EQ(biale->GetPrzeciwnik(runda), Nr(turniej, p.czarne));
            EXPECT_EQ(Nr(turniej, p.czarne)->GetKolorBierek(runda), KOLOR_CZARNE);
        }
    }
}

TEST(KojarzSystememKolowym, OddFieldGivesEveryPlayerOneByePerCycle)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 5);
    // Five players over two cycles play 10 rounds, so the last index is 9.
    ASSERT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(2), 9);
    for (CZawodnik* z : turniej.GetListaZawodnikow()->GetElementy()) {
        for (int cykl = 0; cykl < 2; ++cykl) {
            int pauzy = 0;
            // Cycle cykl covers rounds cykl * 5 to cykl * 5 + 4.
            for (int runda = cykl * 5; runda < cykl * 5 + 5; ++runda) {
                pauzy += z->CzyPauza(runda) ? 1 : 0;
            }
            EXPECT_EQ(pauzy, 1) << "player " << z->GetNumerStartowy() << " cycle " << cykl;
        }
    }
    SprawdzCykle(turniej, 5, 2);
}

TEST(KojarzSystememKolowym, SecondCycleReversesColours)
{
    // Both even and odd fields, so the reversal is checked with and without byes.
    for (int n : { 4, 5, 6, 9 }) {
        SCOPED_TRACE(n);
        CTurniej turniej(false);
        Zawodnicy(turniej, n);
        const int rund = n % 2 == 0 ? n - 1 : n;
        ASSERT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(2), 2 * rund - 1);
        for (CZawodnik* z : turniej.GetListaZawodnikow()->GetElementy()) {
            for (int runda = 0; runda < rund; ++runda) {
                // Round r of the first cycle and round r + rund of the second must bring the same
                // opponent.
                EXPECT_EQ(z->GetPrzeciwnik(runda), z->GetPrzeciwnik(runda + rund));
                // Colours are compared only for rounds that were played.
                if (z->CzySkojarzony(runda)) {
                    EXPECT_EQ(z->GetKolorBierek(runda) + z->GetKolorBierek(runda + rund), 3);
                }
            }
        }
    }
}

TEST(KojarzSystememKolowym, EverybodyMeetsEverybodyOncePerCycle)
{
    // A sweep of 2..16 players over 1..3 cycles; each run checks the returned last round and then
    // every cycle.
    for (int n = 2; n <= 16; ++n) {
        for (int cykle = 1; cykle <= 3; ++cykle) {
            SCOPED_TRACE(testing::Message() << n << " players, " << cykle << " cycles");
            CTurniej turniej(false);
            Zawodnicy(turniej, n);
            const int rund = n % 2 == 0 ? n - 1 : n;
            ASSERT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(cykle), cykle * rund - 1);
            SprawdzCykle(turniej, n, cykle);
        }
    }
}

TEST(KojarzSystememKolowym, RemovesEarlierPairingsAndSkipsWithdrawn)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 5);
    // A pairing written before scheduling, in round 6, which is beyond the rounds the new schedule
    // fills. The test expects it to be removed.
    Nr(turniej, 1)->Skojarz(6, Nr(turniej, 2), KOLOR_BIALE, 0, false, -1);
    // With player 5 withdrawn, four active players remain, so the schedule has 3 rounds and
    // returns 2 rather than 4.
    Nr(turniej, 5)->SetWycofanyZTurnieju(true);
    ASSERT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(1), 2);
    EXPECT_FALSE(Nr(turniej, 1)->CzySkojarzony(6));
    for (int runda = 0; runda < 3; ++runda) {
        // A withdrawn player gets neither a game nor a bye in any scheduled round.
        EXPECT_FALSE(Nr(turniej, 5)->CzySkojarzony(runda) || Nr(turniej, 5)->CzyPauza(runda));
    }
}

TEST(KojarzSystememKolowym, FewerThanTwoPlayersWriteNothing)
{
    CTurniej turniej(false);
    // An empty list gives −1. So does a single player, and that player's round count stays at −1.
    EXPECT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(1), -1);
    Zawodnicy(turniej, 1);
    EXPECT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(3), -1);
    EXPECT_EQ(Nr(turniej, 1)->GetIloscRund(), -1);
}

TEST(KojarzSystememKolowym, NumberOfCyclesIsCapped)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 3);
    const int kMaks = CRoundRobinAnalyzer::kMaksIloscCykli;
    // A very large cycle count is capped at kMaks. Three players play 3 rounds per cycle, hence
    // kMaks * 3 − 1. A negative count gives −1.
    EXPECT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(1000000), kMaks * 3 - 1);
    EXPECT_EQ(Nr(turniej, 1)->GetIloscRund(), kMaks * 3 - 1);
    EXPECT_EQ(turniej.GetListaZawodnikow()->KojarzSystememKolowym(-5), -1);
}

TEST(CSortArray, RoundRobinSteps)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 5);
    CSortArray tablica;
    auto numery = [&tablica] {
        QList<int> wynik;
        for (const CZawodnik* z : tablica) {
            wynik.append(z->GetNumerStartowy());
        }
        return wynik;
    };
    for (int n : { 2, 4, 5 }) {
        tablica.RemoveAll();
        for (int i = 1; i <= n; ++i) {
            tablica.Add(Nr(turniej, i));
        }
        // The tables are indexed by array size; the entries for sizes 0, 1 and 3 are never read.
        // For 4 players the carousel gives 1, 4, 2, 3; for 5 players it gives 5, 1, 2, 3, 4.
        tablica.KaruzelaKolowka();
        const QList<QList<int>> poKaruzeli = { {}, {}, { 1, 2 }, {}, { 1, 4, 2, 3 }, { 5, 1, 2, 3, 4 } };
        EXPECT_EQ(numery(), poKaruzeli[n]);
        // One rotation step: for 4 players 1, 4, 2, 3 becomes 3, 1, 4, 2, and for 5 players 5, 1,
        // 2, 3, 4 becomes 4, 5, 1, 2, 3. Two players stay 1, 2.
        tablica.Rotacja();
        const QList<QList<int>> poRotacji = { {}, {}, { 1, 2 }, {}, { 3, 1, 4, 2 }, { 4, 5, 1, 2, 3 } };
        EXPECT_EQ(numery(), poRotacji[n]);
    }
    tablica.RemoveAll();
}

namespace {
// Options with one restriction switched on (value 1) and its range field set to zakres.
SOpcjeKojarzenia Ograniczenie(int pole, int poleZakresu, int zakres)
{
    SOpcjeKojarzenia opcje;
    opcje.SetPole(pole, 1);
    opcje.SetPole(poleZakresu, zakres);
    return opcje;
}

QList<int> Numery(const CSortArray& tablica)
{
    QList<int> wynik;
    for (const CZawodnik* z : tablica) {
        // An empty place in the arrangement shows as 0.
        wynik.append(z != nullptr ? z->GetNumerStartowy() : 0);
    }
    return wynik;
}
} // namespace

TEST(CRoundRobinAnalyzer, TenPlayersTwoCyclesEndAtRound17)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 10);
    CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(), SOpcjeKojarzenia());
    EXPECT_EQ(analizator.GetOgraniczenie(), CRoundRobinAnalyzer::OGRANICZENIE_BRAK);
    // Ten players play 9 rounds per cycle, so two cycles end at index 17.
    EXPECT_EQ(analizator.KojarzZawodnikow(2), 17);
    SprawdzCykle(turniej, 10, 2);
}

TEST(CRoundRobinAnalyzer, ClubGroupsOfFourTwoAndOneInEightPlayers)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 8);
    // Club A has four players, club B two, club C one, and the last player has no club.
    const QStringList kluby = { "A", "A", "A", "A", "B", "B", "C", "" };
    for (int i = 0; i < 8; ++i) {
        Nr(turniej, i + 1)->SetKlub(kluby[i]);
    }
    CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(),
        Ograniczenie(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, SOpcjeKojarzenia::ZAKRES_KLUBU, 1));
    EXPECT_EQ(analizator.GetOgraniczenie(), CRoundRobinAnalyzer::OGRANICZENIE_KLUB);
    ASSERT_TRUE(analizator.CzyUlozenieUdane());
    // Club A from place 0 over 1, 3, 5; club B from the first free place over every second;
    // the rest (last dissolved group first) fills the gaps.
    EXPECT_EQ(Numery(analizator.GetUlozenie()), QList<int>({ 1, 2, 5, 3, 6, 4, 8, 7 }));
    // Eight players play 7 rounds in one cycle, ending at index 6.
    ASSERT_EQ(analizator.KojarzZawodnikow(1), 6);
    // Round 0 as expected from the arrangement above, boards 0..3.
    const QList<Partia> runda0 = { { 1, 7, 0 }, { 8, 2, 1 }, { 5, 4, 2 }, { 6, 3, 3 } };
    for (const Partia& p : runda0) {
        SCOPED_TRACE(p.biale);
        EXPECT_EQ(Nr(turniej, p.biale)->GetKolorBierek(0), KOLOR_BIALE);
        EXPECT_EQ(Nr(turniej, p.biale)->GetPrzeciwnik(0), Nr(turniej, p.czarne));
        EXPECT_EQ(Nr(turniej, p.biale)->GetNumerPary(0), p.numerPary);
    }
    // Pair numbers run on from round to round.
    EXPECT_EQ(Nr(turniej, 1)->GetNumerPary(1), 4);
    SprawdzCykle(turniej, 8, 1);
}

TEST(CRoundRobinAnalyzer, ArrangementThatDoesNotFitFallsBackToListOrder)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 6);
    for (int i = 1; i <= 5; ++i) {
        // Five of six players share one federation. With range 1 no arrangement keeps them apart,
        // so the analyzer reports failure and uses the list order.
        Nr(turniej, i)->SetFederacja(QStringLiteral("POL"));
    }
    Nr(turniej, 6)->SetFederacja(QStringLiteral("NED"));
    CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(),
        Ograniczenie(SOpcjeKojarzenia::NIE_KOJARZ_FEDERACJI, SOpcjeKojarzenia::ZAKRES_FEDERACJI, 1));
    EXPECT_FALSE(analizator.CzyUlozenieUdane());
    EXPECT_EQ(Numery(analizator.GetUlozenie()), QList<int>({ 1, 2, 3, 4, 5, 6 }));
    // Six players play 5 rounds, so even the fallback schedule must end at index 4 and be
    // complete.
    EXPECT_EQ(analizator.KojarzZawodnikow(1), 4);
    SprawdzCykle(turniej, 6, 1);
}

TEST(CRoundRobinAnalyzer, GroupRestrictionWinsAndLastRoundsRunBackwards)
{
    CTurniej turniej(false);
    Zawodnicy(turniej, 5);
    SOpcjeKojarzenia opcje
        = Ograniczenie(SOpcjeKojarzenia::NIE_KOJARZ_FEDERACJI, SOpcjeKojarzenia::ZAKRES_FEDERACJI, 1);
    // A group restriction is set alongside the federation one; the analyzer is expected to report
    // the group restriction as the one in force.
    opcje.SetPole(SOpcjeKojarzenia::NIE_KOJARZ_GRUPY, 1);
    opcje.SetPole(SOpcjeKojarzenia::ZAKRES_GRUPY, CRoundRobinAnalyzer::ZAKRES_OSTATNIE_TRZY_RUNDY);
    CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(), opcje);
    EXPECT_EQ(analizator.GetOgraniczenie(), CRoundRobinAnalyzer::OGRANICZENIE_GRUPA);
    EXPECT_EQ(analizator.GetZakres(), CRoundRobinAnalyzer::ZAKRES_OSTATNIE_TRZY_RUNDY);
    // Several cycles written backwards start at the last round and never go below 0.
    ASSERT_EQ(analizator.KojarzZawodnikow(3), 14);
    SprawdzCykle(turniej, 5, 3);
    // The first player of the arrangement has the bye in the very last round, and its round count
    // equals that last index.
    const CZawodnik* pierwszy = analizator.GetUlozenie().GetAt(0);
    EXPECT_TRUE(pierwszy->CzyPauza(14));
    EXPECT_EQ(pierwszy->GetIloscRund(), 14);
}

TEST(CRoundRobinAnalyzer, RestrictedSchedulesKeepEveryCycleComplete)
{
    for (int n = 2; n <= 16; ++n) {
        for (int zakres : { 1, 2 }) {
            SCOPED_TRACE(testing::Message() << n << " players, range " << zakres);
            CTurniej turniej(false);
            Zawodnicy(turniej, n);
            for (int i = 1; i <= n; ++i) {
                // Clubs by i % 3 give three clubs of about n / 3 players each, checked with ranges
                // 1 and 2.
                Nr(turniej, i)->SetKlub(QString::number(i % 3));
            }
            CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(),
                Ograniczenie(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, SOpcjeKojarzenia::ZAKRES_KLUBU, zakres));
            const int rund = n % 2 == 0 ? n - 1 : n;
            ASSERT_EQ(analizator.KojarzZawodnikow(2), 2 * rund - 1);
            SprawdzCykle(turniej, n, 2);
        }
    }
}

TEST(CRoundRobinAnalyzer, FewerThanTwoPlayersReturnNegative)
{
    for (bool ograniczenie : { false, true }) {
        CTurniej turniej(false);
        Zawodnicy(turniej, 1);
        const SOpcjeKojarzenia opcje = ograniczenie
            ? Ograniczenie(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, SOpcjeKojarzenia::ZAKRES_KLUBU, 1)
            : SOpcjeKojarzenia();
        CRoundRobinAnalyzer analizator(*turniej.GetListaZawodnikow(), opcje);
        // A single player gives a negative result with or without a restriction, and no round is
        // written.
        EXPECT_LT(analizator.KojarzZawodnikow(2), 0);
        EXPECT_EQ(Nr(turniej, 1)->GetIloscRund(), -1);
    }
}
