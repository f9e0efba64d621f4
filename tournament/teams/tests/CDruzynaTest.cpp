/*
 * Tests a team's handling of a match in a team tournament: how board results become the team's
 * round result, how a whole-match forfeit or a bye reaches the boards, unpairing, cumulative match
 * points, result texts, board sums and rating averages. Each test builds a fresh Mecz fixture, so
 * no state carries from one case to the next. In the fixture, teams, players and board pairings
 * must exist before any result is set, because results are stored in round records created by
 * pairing.
 */
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <gtest/gtest.h>

namespace {
// A team tournament with two teams of four players, their match paired in round 0 (home
// team white) with board k between the k-th players.
struct Mecz
{
    // Members are initialised in declaration order, so the tournament must stay declared first:
    // the two team initialisers below call into it.
    CTurniej turniej { true };
    CDruzyna* gospodarze = turniej.NowaDruzyna();
    CDruzyna* goscie = turniej.NowaDruzyna();

    Mecz()
    {
        for (CDruzyna* d : { gospodarze, goscie }) {
            for (int i = 0; i < 4; ++i) {
                d->DodajZawodnika(turniej.NowyZawodnik());
            }
        }
        // The teams are paired before their boards so that each board pairing can name an already
        // paired team.
        ParujDruzyny(0, gospodarze, goscie);
        for (int k = 1; k <= 4; ++k) {
            Szachownica(0, k);
        }
    }

    void ParujDruzyny(int runda, CDruzyna* biali, CDruzyna* czarni)
    {
        // Both sides are paired, each pointing at the other with the opposite colour. Pairing only
        // one side would leave an asymmetric pairing.
        biali->Skojarz(runda, czarni, KOLOR_BIALE, 0, false, -1);
        czarni->Skojarz(runda, biali, KOLOR_CZARNE, 0, false, -1);
    }

    void Szachownica(int runda, int k)
    {
        CZawodnik* a = gospodarze->GetZawodnik(k - 1);
        CZawodnik* b = goscie->GetZawodnik(k - 1);
        // The last argument records which team the board was played for. The edge-case test
        // changes it afterwards to show that a board recorded for another team is left out of the
        // sum.
        a->Skojarz(runda, b, KOLOR_BIALE, k, false, gospodarze->GetIdZawodnika());
        b->Skojarz(runda, a, KOLOR_CZARNE, k, false, goscie->GetIdZawodnika());
    }

    // Board results of the home team; 0 leaves a board without result.
    void Wyniki(int runda, const QList<eSYMBOL_WYNIKU>& symbole)
    {
        for (int k = 0; k < symbole.size(); ++k) {
            // The table is indexed by the numeric value of eSYMBOL_WYNIKU, so it depends on the
            // order of that enum and must grow with it.
            const float punkty[] = { 0, 2, 0, 1, 2, 0, 0, 1, 1 };
            gospodarze->GetZawodnik(k)->SetWynik(runda, symbole[k], punkty[symbole[k]]);
        }
    }
};
} // namespace

// Covers all-plus and all-minus matches, which keep their symbol, and mixed or partly open boards,
// which give WYNIK_Z_PODPARTII. It also checks how a symbol already stored on the team's round
// survives the recomputation.
TEST(CDruzyna, MatchResultFromBoards)
{
    struct Case
    {
        const char* opis;
        QList<eSYMBOL_WYNIKU> plansze;
        eSYMBOL_WYNIKU poprzedni;
        eSYMBOL_WYNIKU symbol;
        float punkty;
    };
    const Case kCases[] = {
        { "every board +", { WYNIK_PLUS, WYNIK_PLUS, WYNIK_PLUS, WYNIK_PLUS }, WYNIK_BRAK, WYNIK_PLUS, 12.0f },
        { "every board -", { WYNIK_MINUS, WYNIK_MINUS, WYNIK_MINUS, WYNIK_MINUS }, WYNIK_BRAK, WYNIK_MINUS, 0.0f },
        { "one board open among +", { WYNIK_PLUS, WYNIK_PLUS, WYNIK_PLUS, WYNIK_BRAK }, WYNIK_BRAK, WYNIK_Z_PODPARTII,
            6.0f },
        { "played boards", { WYNIK_WYGRANA, WYNIK_REMIS, WYNIK_REMIS, WYNIK_PRZEGRANA }, WYNIK_BRAK, WYNIK_Z_PODPARTII,
            4.0f },
        { "symbol set before stays", { WYNIK_WYGRANA, WYNIK_WYGRANA, WYNIK_REMIS, WYNIK_PRZEGRANA }, WYNIK_WYGRANA,
            WYNIK_WYGRANA, 5.0f },
        { "stale + becomes mixed", { WYNIK_PLUS, WYNIK_REMIS, WYNIK_REMIS, WYNIK_PRZEGRANA }, WYNIK_PLUS,
            WYNIK_Z_PODPARTII, 4.0f },
        { "stale - becomes mixed", { WYNIK_MINUS, WYNIK_WYGRANA, WYNIK_REMIS, WYNIK_PRZEGRANA }, WYNIK_MINUS,
            WYNIK_Z_PODPARTII, 3.0f },
        { "no result yet", { WYNIK_BRAK, WYNIK_BRAK, WYNIK_BRAK, WYNIK_BRAK }, WYNIK_Z_PODPARTII, WYNIK_BRAK, 0.0f },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.opis);
        Mecz m;
        // The previous symbol is stored before the boards are filled in. This shows whether
        // ObliczWynikRundy keeps it (a played win stays), replaces it (a stale + or - becomes
        // mixed) or clears it (no board result gives WYNIK_BRAK).
        m.gospodarze->GetRunda(0)->SetWynik(c.poprzedni, 0.0f);
        m.Wyniki(0, c.plansze);
        m.gospodarze->ObliczWynikRundy(0);
        EXPECT_EQ(m.gospodarze->GetSymbolWyniku(0), c.symbol);
        EXPECT_FLOAT_EQ(m.gospodarze->GetWynik(0), c.punkty);
    }
}

TEST(CDruzyna, MatchResultEdgeCases)
{
    {
        SCOPED_TRACE("a player of another team in the roster does not count");
        Mecz m;
        m.Wyniki(0, { WYNIK_WYGRANA, WYNIK_WYGRANA, WYNIK_WYGRANA, WYNIK_WYGRANA });
        // Four wins are entered, but board 4 is then recorded for the guests, so only three boards
        // count and the expected value is 6.0.
        m.gospodarze->GetZawodnik(3)->GetRunda(0)->SetIdDruzyny(m.goscie->GetIdZawodnika());
        m.gospodarze->ObliczWynikRundy(0);
        EXPECT_FLOAT_EQ(m.gospodarze->GetWynik(0), 6.0f);
    }
    {
        SCOPED_TRACE("a bye stays");
        Mecz m;
        m.gospodarze->SetPauza(1, true);
        m.gospodarze->ObliczWynikRundy(1);
        EXPECT_TRUE(m.gospodarze->CzyPauza(1));
        EXPECT_EQ(m.gospodarze->GetSymbolWyniku(1), WYNIK_PLUS);
    }
    {
        SCOPED_TRACE("boards open, the opponent won a board without opponent");
        Mecz m;
        // The guest on board 3 is unpaired and given a forfeit without opponent while every board
        // is still open. The home team then takes the configured negative forfeit value (-2) as
        // its match result.
        m.goscie->GetZawodnik(2)->Rozkojarz(0);
        m.goscie->GetZawodnik(2)->SetWalkowerBezPrzeciwnika(0, true);
        m.turniej.GetUstawieniaDruzynowe().fPktMeczWalkowerMinus = -2.0f;
        m.gospodarze->ObliczWynikRundy(0);
        EXPECT_EQ(m.gospodarze->GetSymbolWyniku(0), WYNIK_MINUS);
        EXPECT_FLOAT_EQ(m.gospodarze->GetWynik(0), -2.0f);
    }
}

TEST(CDruzyna, WholeMatchForfeitPassesToPairedBoards)
{
    Mecz m;
    // Board 4 is unpaired before the team results are set. The whole-match forfeit then reaches
    // only the three paired boards, and board 4 stays WYNIK_BRAK.
    m.gospodarze->GetZawodnik(3)->Rozkojarz(0);
    m.gospodarze->SetWynik(0, WYNIK_PLUS, 12.0f);
    m.goscie->SetWynik(0, WYNIK_MINUS, 0.0f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.gospodarze->GetZawodnik(k)->GetSymbolWyniku(0), WYNIK_PLUS);
        EXPECT_FLOAT_EQ(m.gospodarze->GetZawodnik(k)->GetRunda(0)->GetWynik(), 2.0f);
        EXPECT_EQ(m.goscie->GetZawodnik(k)->GetSymbolWyniku(0), WYNIK_MINUS);
    }
    EXPECT_EQ(m.gospodarze->GetZawodnik(3)->GetSymbolWyniku(0), WYNIK_BRAK);
    QString tekst;
    m.goscie->GetWynikPartiiStr(0, tekst);
    // The text is the same for both teams: the guests, though they lost, read the home side's "+ /
    // -".
    EXPECT_EQ(tekst, QStringLiteral("+ / -"));
}

// Round 0 is won 5-3. In round 1 the guests are white and the match is drawn. Round 2 is a home
// bye. Round 3 is a home forfeit win and round 4 a home forfeit loss.
TEST(CDruzyna, MatchPointsAndResultTexts)
{
    Mecz m;
    CDruzyna* h = m.gospodarze;
    CDruzyna* g = m.goscie;
    h->SetWynik(0, WYNIK_Z_PODPARTII, 5.0f);
    g->SetWynik(0, WYNIK_Z_PODPARTII, 3.0f);
    m.ParujDruzyny(1, g, h);
    h->SetWynik(1, WYNIK_Z_PODPARTII, 4.0f);
    g->SetWynik(1, WYNIK_Z_PODPARTII, 4.0f);
    h->SetPauza(2, true);
    m.ParujDruzyny(3, h, g);
    h->SetWynik(3, WYNIK_PLUS, 12.0f);
    g->SetWynik(3, WYNIK_MINUS, 0.0f);
    m.ParujDruzyny(4, h, g);
    h->SetWynik(4, WYNIK_MINUS, 0.0f);
    g->SetWynik(4, WYNIK_PLUS, 12.0f);
    // Won 2, drawn 1, bye 1, forfeit won 2, forfeit lost 0.
    const float oczekiwaneH[] = { 2, 3, 4, 6, 6 };
    // The guests collect 0, then 1 for the draw, nothing in rounds 2 and 3, and 2 for the round-4
    // forfeit win.
    const float oczekiwaneG[] = { 0, 1, 1, 1, 3 };
    for (int r = 0; r < 5; ++r) {
        EXPECT_FLOAT_EQ(h->GetDuzePunkty(r), oczekiwaneH[r]) << r;
        EXPECT_FLOAT_EQ(g->GetDuzePunkty(r), oczekiwaneG[r]) << r;
    }
    // A negative round gives 0, and a round past the last one gives the full total, 6.
    EXPECT_FLOAT_EQ(h->GetDuzePunkty(-1), 0.0f);
    EXPECT_FLOAT_EQ(h->GetDuzePunkty(50), 6.0f);

    const struct
    {
        int runda;
        const char* tekst;
    } kTeksty[] = { { 0, "5.0 - 3.0" }, { 1, "4.0 - 4.0" }, { 2, "" }, { 3, "+ / -" }, { 4, "- / +" } };
    for (const auto& t : kTeksty) {
        for (CDruzyna* d : { h, g }) {
            QString tekst = QStringLiteral("old");
            d->GetWynikPartiiStr(t.runda, tekst);
            EXPECT_EQ(tekst, QString::fromLatin1(t.tekst)) << t.runda;
        }
    }
    EXPECT_THROW(h->GetWynik(-1), CInvalidArgumentException);
}

TEST(CDruzyna, ByeAndUnpairing)
{
    Mecz m;
    // The configured bye value becomes the team's bye result (3.0). The bye is not copied to the
    // team's players.
    m.turniej.GetUstawieniaDruzynowe().fPktPauzaDruzyny = 3.0f;
    m.gospodarze->SetPauza(2, true);
    const CDaneRundowe* pauza = m.gospodarze->ZnajdzRunde(2);
    EXPECT_EQ(pauza->GetStatusZawodnika(), STATUS_PAUZA);
    EXPECT_EQ(pauza->GetSymbolWyniku(), WYNIK_PLUS);
    EXPECT_FLOAT_EQ(pauza->GetWynik(), 3.0f);
    EXPECT_FALSE(m.gospodarze->GetZawodnik(0)->CzyPauza(2));
    m.gospodarze->SetPauza(2, false);
    EXPECT_EQ(pauza->GetStatusZawodnika(), STATUS_BRAK);
    EXPECT_FLOAT_EQ(pauza->GetWynik(), 0.0f);

    m.Wyniki(0, { WYNIK_WYGRANA });
    m.gospodarze->GetZawodnik(3)->GetRunda(0)->SetIdDruzyny(m.goscie->GetIdZawodnika());
    // Unpairing clears the team and the boards played for it. Board 4, recorded for the guests,
    // keeps its pairing.
    m.gospodarze->Rozkojarz(0);
    EXPECT_FALSE(m.gospodarze->CzySkojarzony(0));
    EXPECT_EQ(m.gospodarze->GetNumerPary(0), -1);
    EXPECT_FALSE(m.gospodarze->GetZawodnik(0)->CzySkojarzony(0));
    EXPECT_EQ(m.gospodarze->GetZawodnik(0)->GetSymbolWyniku(0), WYNIK_BRAK);
    EXPECT_TRUE(m.gospodarze->GetZawodnik(3)->CzySkojarzony(0)); // played for the other team
    EXPECT_THROW(m.gospodarze->Rozkojarz(-1), CInvalidArgumentException);
}

TEST(CDruzyna, PlayersBoardsAndRatings)
{
    Mecz m;
    CDruzyna* h = m.gospodarze;
    // Starting numbers follow the roster order on every call.
    h->GetZawodnik(0)->SetNumerStartowy(9);
    h->GetListaZawodnikow()->RemoveAt(0);
    h->DodajZawodnika(m.turniej.GetListaZawodnikow()->GetAt(0));
    const CSortArray* lista = h->GetListaZawodnikow();
    for (int i = 0; i < lista->GetSize(); ++i) {
        EXPECT_EQ(lista->GetAt(i)->GetNumerStartowy(), i + 1);
    }
    // The re-added player keeps his board-1 pairing, so he is found by board 1 even though he is
    // now at index 3. Board 7 does not exist and gives nullptr.
    EXPECT_EQ(h->GetZawodnikWgNumeruPary(0, 1), lista->GetAt(3));
    EXPECT_EQ(h->GetZawodnikWgNumeruPary(0, 7), nullptr);
    EXPECT_EQ(h->GetNumerOstatniaParaZaw(0), 4);
    EXPECT_FALSE(h->CzyWszystkieWynikiRundy(0));
    m.Wyniki(0, { WYNIK_WYGRANA, WYNIK_REMIS, WYNIK_PLUS, WYNIK_PRZEGRANA });
    EXPECT_TRUE(h->CzyWszystkieWynikiRundy(0));
    EXPECT_THROW(h->GetZawodnik(4), CInvalidArgumentException);

    // Board 1 counts only games played for this team, forfeit wins without opponent too.
    CZawodnik* pierwszy = h->GetZawodnikWgNumeruPary(0, 1);
    pierwszy->SetWynik(0, WYNIK_WYGRANA, 2.0f);
    pierwszy->SetWalkowerBezPrzeciwnika(1, true);
    pierwszy->GetRunda(1)->SetNumerPary(1);
    pierwszy->Skojarz(2, m.goscie->GetZawodnik(0), KOLOR_BIALE, 1, false, m.goscie->GetIdZawodnika());
    pierwszy->SetWynik(2, WYNIK_WYGRANA, 2.0f);
    EXPECT_FLOAT_EQ(h->GetSumaNaSzachownicy(2, 1), 4.0f);
    EXPECT_FLOAT_EQ(h->GetSumaNaSzachownicy(0, 1), 2.0f);
    // Sums run cumulatively up to the given round. A negative round gives 0.
    EXPECT_FLOAT_EQ(h->GetSumaNaSzachownicy(-1, 1), 0.0f);

    const int rankingi[][3] = { { 2000, 0, 1 }, { 0, 1500, 0 }, { 2101, 0, 1 }, { 0, 0, 0 } };
    for (int i = 0; i < 4; ++i) {
        CZawodnik* z = m.goscie->GetZawodnik(i);
        z->SetRankingFmjd(rankingi[i][0]);
        z->SetRankingLokalny(rankingi[i][1]);
        z->SetSkladPodstawowy(rankingi[i][2] != 0);
    }
    // A player without an FMJD rating counts with his local one, and an unrated player still
    // counts in the divisor.
    EXPECT_EQ(m.goscie->GetRankingSredniZawodnikow(), 1400); // 5601 / 4 = 1400.25
    EXPECT_EQ(m.goscie->GetRankingSredniSkladuPodstawowego(), 2051); // 4101 / 2 = 2050.5
    // A team without players averages to 0, not to a division by zero.
    EXPECT_EQ(CDruzyna().GetRankingSredniZawodnikow(), 0);

    h->SetKlub(QStringLiteral("\"Dama\" Gdansk"));
    // The HTML form of the name drops the double quotes.
    EXPECT_EQ(h->GetNazwaDruzynyHTML(), QStringLiteral("Dama Gdansk"));
}
