#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"
#include "tournament/teams/CDruzynaInd.h"
#include "tournament/teams/CSortArrayDruzyna.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using U = SKlasyfikacjaDruzynowaInd;

// An individual tournament of four players (federation / club): POL/X, NED/Y, POL/Y,
// NED/X. Rounds 0 and 1 are complete, round 2 is paired with one result only.
std::unique_ptr<CTurniej> Turniej()
{
    auto t = std::make_unique<CTurniej>(false);
    // Standings by wins, then score.
    for (int s = 0; s < 7; ++s) {
        t->SetTieBreak(s, s == 0 ? 4 : (s == 1 ? 11 : 0));
    }
    const char* dane[][2] = { { "POL", "X" }, { "NED", "Y" }, { "POL", "Y" }, { "NED", "X" } };
    QList<CZawodnik*> p;
    for (int i = 0; i < 4; ++i) {
        CZawodnik* z = t->NowyZawodnik();
        z->SetNumerStartowy(i + 1);
        z->SetFederacja(QString::fromLatin1(dane[i][0]));
        z->SetKlub(QString::fromLatin1(dane[i][1]));
        p.append(z);
    }
    auto partia = [&](int runda, int para, int a, int b, float punktyA) {
        p[a]->Skojarz(runda, p[b], KOLOR_BIALE, para, false, -1);
        p[b]->Skojarz(runda, p[a], KOLOR_CZARNE, para, false, -1);
        if (punktyA >= 0.0f) {
            const auto symbol = [](float w) {
                return w == 2.0f ? WYNIK_WYGRANA : w == 1.0f ? WYNIK_REMIS : WYNIK_PRZEGRANA;
            };
            p[a]->SetWynik(runda, symbol(punktyA), punktyA);
            p[b]->SetWynik(runda, symbol(2.0f - punktyA), 2.0f - punktyA);
        }
    };
    partia(0, 0, 0, 1, 2.0f);
    partia(0, 1, 2, 3, 2.0f);
    partia(1, 0, 0, 2, 0.0f);
    partia(1, 1, 1, 3, 0.0f);
    partia(2, 0, 0, 3, 2.0f);
    partia(2, 1, 1, 2, -1.0f);
    t->SetOstatniaSkojarzonaRunda(2);
    return t;
}
} // namespace

TEST(CSortArrayDruzyna, ReadsATournamentInItsStandingsAfterTheLastCompleteRound)
{
    auto t = Turniej();
    CSortArrayDruzyna* zestaw = t->MultiTeamGetListaDruzyn();
    t->MultiTeamPrepareResults();
    // After round 1: player 3 on 2 wins, players 1 and 4 level on 1 win and 2 points
    // (place 2 shared), player 2 without. Round 2's one result does not count.
    ASSERT_EQ(zestaw->GetIloscDruzyn(), 2);
    CDruzynaInd* pol = zestaw->GetDruzynaNazwa(QStringLiteral("POL"));
    CDruzynaInd* ned = zestaw->GetDruzynaNazwa(QStringLiteral("NED"));
    ASSERT_NE(pol, nullptr);
    ASSERT_NE(ned, nullptr);
    EXPECT_EQ(pol->GetRunda(), 1);
    EXPECT_EQ(pol->GetZrodlo(), QStringLiteral("1"));
    EXPECT_EQ(pol->GetListaZawodnikow()->GetAt(0)->GetNumerStartowy(), 3);
    EXPECT_FLOAT_EQ(pol->GetSumaPunktow(), 6.0f);
    EXPECT_FLOAT_EQ(pol->GetSumaMiejscIndywidualnych(), 1.0f + 2.5f);
    EXPECT_FLOAT_EQ(ned->GetSumaMiejscIndywidualnych(), 2.5f + 4.0f);
    // The first tie-break (wins) summed up to round 1: player 3 won twice, player 1 once.
    EXPECT_FLOAT_EQ(pol->GetSumaPierwszegoKryteriumPunktacjiPom(), 3.0f);
    EXPECT_FLOAT_EQ(ned->GetSumaPierwszegoKryteriumPunktacjiPom(), 1.0f);

    // Preparing again starts afresh.
    t->MultiTeamPrepareResults();
    EXPECT_EQ(zestaw->GetIloscDruzyn(), 2);
}

TEST(CSortArrayDruzyna, MultiTournamentModeReadsTheSourcesWithTheOwnersSettings)
{
    auto wlasciciel = Turniej();
    auto pierwszy = Turniej();
    auto drugi = Turniej();
    U& u = wlasciciel->GetKlasyfikacjaDruzynowa();
    u.iUstawienia[U::WSZYSTKIE_TURNIEJE] = 1;
    u.iUstawienia[U::WG_KLUBOW] = 1;
    CSortArrayDruzyna* zestaw = wlasciciel->MultiTeamGetListaDruzyn();
    wlasciciel->MutliTeamAddTournament(pierwszy.get());
    wlasciciel->MutliTeamAddTournament(drugi.get());
    wlasciciel->MultiTeamPrepareResults();
    // Clubs Y (the leader's) and X from each source, numbered in the order the sources
    // were added.
    ASSERT_EQ(zestaw->GetIloscDruzyn(), 4);
    EXPECT_EQ(u.iLiczbaTurniejow, 2);
    QStringList wpisy;
    for (int i = 0; i < zestaw->GetIloscDruzyn(); ++i) {
        CDruzynaInd* d = zestaw->GetDruzyna(i);
        wpisy.append(d->GetNazwa() + d->GetZrodlo());
        EXPECT_EQ(d->GetListaZawodnikow()->GetSize(), 2);
    }
    EXPECT_EQ(wpisy, QStringList({ "Y1", "X1", "Y2", "X2" }));
    EXPECT_EQ(zestaw->GetDruzyna(2)->GetListaZawodnikow()->GetAt(0)->GetTurniej(), drugi.get());
    QStringList nazwy;
    zestaw->GetListaNazwDruzynWyniki(u, nazwy);
    // Both clubs sum places 5 per source; Y has the better best player.
    EXPECT_EQ(nazwy, QStringList({ "Y", "X" }));
    wlasciciel->MultiTeamCleanTournaments();
}
