/*
 * Unit tests of the per-round record of one player. They check the defaults, the way each setter
 * moves status, symbol, score and opponent together, and how subgame words are packed and turned
 * into a match result. They also cover which records count as played or rated games, what a copy
 * takes, and how the opponent is found by id in a player list.
 */
#include "framework/core/CException.h"
#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// An id, pair number or position of -1 means none, and looking up the opponent then yields null
// even against a list.
TEST(CDaneRundowe, FreshRecordHasNothing)
{
    CDaneRundowe dane;
    EXPECT_TRUE(dane.CzyBezStatusu());
    EXPECT_FALSE(dane.CzySkojarzony());
    EXPECT_FALSE(dane.CzyPauza());
    EXPECT_EQ(dane.GetWynik(), 0.0f);
    EXPECT_EQ(dane.GetNumerPary(), -1);
    EXPECT_EQ(dane.GetIdPrzeciwnika(), -1);
    EXPECT_EQ(dane.GetIdDruzyny(), -1);
    EXPECT_EQ(dane.GetPozycjaPrzeciwnika(), -1);
    CListaZawodnikow lista;
    EXPECT_EQ(dane.GetPrzeciwnik(&lista), nullptr);
}

// Each setter keeps the status invariants: status 1 exactly with an opponent, byes and
// forfeits without opponent clear the opponent, switching off only undoes its own status.
TEST(CDaneRundowe, SettersKeepStatusInvariants)
{
    // setup brings a fresh record into a starting state and change is the step under test. The
    // last four fields are the expected status, symbol, score and opponent after both.
    struct Case
    {
        const char* name;
        std::function<void(CDaneRundowe&)> setup;
        std::function<void(CDaneRundowe&)> change;
        eSTATUS_ZAWODNIKA status;
        eSYMBOL_WYNIKU symbol;
        float score;
        int opponent;
    };
    const Case cases[] = {
        { "opponent set", [](CDaneRundowe&) {}, [](CDaneRundowe& d) { d.SetIdPrzeciwnika(4); }, STATUS_SKOJARZONY,
            WYNIK_BRAK, 0.0f, 4 },
        { "bye keeps bye when opponent cleared", [](CDaneRundowe& d) { d.SetPauza(true, 2.0f); },
            [](CDaneRundowe& d) { d.SetIdPrzeciwnika(-1); }, STATUS_PAUZA, WYNIK_PLUS, 2.0f, -1 },
        { "paired returns to none", [](CDaneRundowe& d) { d.SetIdPrzeciwnika(3); },
            [](CDaneRundowe& d) { d.SetIdPrzeciwnika(-1); }, STATUS_BRAK, WYNIK_BRAK, 0.0f, -1 },
        { "bye clears opponent", [](CDaneRundowe& d) { d.SetIdPrzeciwnika(3); },
            [](CDaneRundowe& d) { d.SetPauza(true, 1.5f); }, STATUS_PAUZA, WYNIK_PLUS, 1.5f, -1 },
        { "bye off on withdrawn changes nothing", [](CDaneRundowe& d) { d.SetWycofanyZKojarzenia(true); },
            [](CDaneRundowe& d) { d.SetPauza(false, 0.0f); }, STATUS_WYCOFANY_Z_KOJARZENIA, WYNIK_BRAK, 0.0f, -1 },
        { "bye off", [](CDaneRundowe& d) { d.SetPauza(true, 2.0f); }, [](CDaneRundowe& d) { d.SetPauza(false, 9.0f); },
            STATUS_BRAK, WYNIK_BRAK, 0.0f, -1 },
        { "forfeit without opponent", [](CDaneRundowe& d) { d.SetIdPrzeciwnika(7); },
            [](CDaneRundowe& d) { d.SetWalkowerBezPrzeciwnika(true, 2.0f); }, STATUS_WALKOWER_BEZ_PRZECIWNIKA,
            WYNIK_PLUS, 2.0f, -1 },
        { "forfeit off on bye changes nothing", [](CDaneRundowe& d) { d.SetPauza(true, 2.0f); },
            [](CDaneRundowe& d) { d.SetWalkowerBezPrzeciwnika(false, 0.0f); }, STATUS_PAUZA, WYNIK_PLUS, 2.0f, -1 },
        { "withdrawn clears result, keeps opponent",
            [](CDaneRundowe& d) {
                d.SetIdPrzeciwnika(5);
                d.SetWynik(WYNIK_WYGRANA, 2.0f);
            },
            [](CDaneRundowe& d) { d.SetWycofanyZKojarzenia(true); }, STATUS_WYCOFANY_Z_KOJARZENIA, WYNIK_BRAK, 0.0f,
            5 },
        { "withdrawn off", [](CDaneRundowe& d) { d.SetWycofanyZKojarzenia(true); },
            [](CDaneRundowe& d) { d.SetWycofanyZKojarzenia(false); }, STATUS_BRAK, WYNIK_BRAK, 0.0f, -1 },
    };
    // Each case gets its own record, and SCOPED_TRACE names the case in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDaneRundowe dane;
        c.setup(dane);
        c.change(dane);
        EXPECT_EQ(dane.GetStatusZawodnika(), c.status);
        EXPECT_EQ(dane.GetSymbolWyniku(), c.symbol);
        EXPECT_EQ(dane.GetWynik(), c.score);
        EXPECT_EQ(dane.GetIdPrzeciwnika(), c.opponent);
    }
}

// Each pair is the own and the opponent symbol of one subgame. The cases show a won match scoring
// 2, an even split scoring 1 (one win each, or one draw), and a lost match or no results scoring
// 0.
TEST(CDaneRundowe, MatchResultFromSubgames)
{
    struct Case
    {
        QList<QPair<eSYMBOL_WYNIKU, eSYMBOL_WYNIKU>> words;
        float result;
    };
    const Case cases[] = {
        { { { WYNIK_WYGRANA, WYNIK_PRZEGRANA }, { WYNIK_PRZEGRANA, WYNIK_WYGRANA } }, 1.0f },
        { { { WYNIK_REMIS, WYNIK_REMIS } }, 1.0f },
        { { { WYNIK_BRAK, WYNIK_BRAK } }, 0.0f },
        { { { WYNIK_WYGRANA, WYNIK_PRZEGRANA }, { WYNIK_REMIS, WYNIK_REMIS } }, 2.0f },
        { { { WYNIK_MINUS, WYNIK_PLUS }, { WYNIK_REMIS_PLUS, WYNIK_REMIS_MINUS } }, 0.0f },
        { { { WYNIK_PLUS, WYNIK_MINUS } }, 2.0f },
    };
    // Whatever subgames are added, the symbol turns to WYNIK_Z_PODPARTII, even for a single empty
    // pair.
    for (const Case& c : cases) {
        CDaneRundowe dane;
        dane.SetWynik(WYNIK_WYGRANA, 7.0f); // the stored score is ignored once there are subgames
        for (const auto& word : c.words) {
            dane.AddSubgameResult(word.first, word.second);
        }
        EXPECT_EQ(dane.GetSymbolWyniku(), WYNIK_Z_PODPARTII);
        EXPECT_EQ(dane.GetWynik(), c.result);
    }
}

TEST(CDaneRundowe, SubgameListPadsAndChecksIndexes)
{
    // Reading index 3 of an empty list returns WYNIK_BRAK and pads the list to four entries, none
    // of them a full result.
    CDaneRundowe dane;
    EXPECT_EQ(dane.GetSubgameResult(3), WYNIK_BRAK);
    EXPECT_EQ(dane.GetSubgameResultsSize(), 4);
    EXPECT_EQ(dane.GetFullSubgamesResultsCount(), 0);

    dane.ModifySubgameResult(1, WYNIK_REMIS, WYNIK_REMIS);
    EXPECT_EQ(dane.GetSymbolWyniku(), WYNIK_BRAK); // modify leaves the symbol alone
    // A subgame word is own symbol * 256 + opponent symbol, so a draw pair gives 3 * 256 + 3 =
    // 771.
    EXPECT_EQ(dane.GetSubgameWords().at(1), 3u * 256u + 3u);
    EXPECT_FALSE(dane.isResultativeSubgame());
    dane.ModifySubgameResult(2, WYNIK_REMIS_PLUS, WYNIK_PRZEGRANA);
    EXPECT_TRUE(dane.isResultativeSubgame()); // decisive on the opponent's side

    // Deleting re-derives the symbol. With the draw at index 1 still present it is
    // WYNIK_Z_PODPARTII; after that draw goes, only empty entries remain and it falls back to
    // WYNIK_BRAK.
    dane.DeleteSubgameResult(2);
    EXPECT_EQ(dane.GetSubgameResultsSize(), 3);
    EXPECT_EQ(dane.GetSymbolWyniku(), WYNIK_Z_PODPARTII);
    dane.DeleteSubgameResult(1);
    EXPECT_EQ(dane.GetSymbolWyniku(), WYNIK_BRAK);

    // Negative indexes raise CInvalidArgumentException on reading, changing and deleting alike.
    EXPECT_THROW(dane.GetSubgameResult(-1), CInvalidArgumentException);
    EXPECT_THROW(dane.ModifySubgameResult(-2, WYNIK_REMIS, WYNIK_REMIS), CInvalidArgumentException);
    EXPECT_THROW(dane.DeleteSubgameResult(-1), CInvalidArgumentException);

    dane.WyczyscWyniki();
    EXPECT_EQ(dane.GetSubgameResultsSize(), 0);
}

TEST(CDaneRundowe, OwnSymbolIsTheSignedHighByte)
{
    // 0x0102: the high byte 1 gives WYNIK_WYGRANA for the own side, and the low byte 2 gives
    // WYNIK_PRZEGRANA for the opponent.
    EXPECT_EQ(CDaneRundowe::SymbolWlasny(0x0102u), WYNIK_WYGRANA);
    EXPECT_EQ(CDaneRundowe::SymbolPrzeciwnika(0x0102u), WYNIK_PRZEGRANA);
    EXPECT_EQ(CDaneRundowe::SymbolPrzeciwnika(0x01F5u), WYNIK_MINUS); // only the low four bits
    // Bits 8-15 of 0xFFFFFF00 are 0xFF, which read as a signed byte give -1, not 255.
    EXPECT_EQ(static_cast<int>(CDaneRundowe::SymbolWlasny(0xFFFFFF00u)), -1);
}

TEST(CDaneRundowe, PlayedAndRatedGames)
{
    // A match decided by subgames against an opponent with a colour counts as played but not as a
    // rated game.
    CDaneRundowe mecz;
    mecz.SetIdPrzeciwnika(2);
    mecz.SetKolorBierek(KOLOR_BIALE);
    mecz.AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    EXPECT_TRUE(mecz.CzyRozegranaPartia());
    EXPECT_FALSE(mecz.CzyPartiaRankingowa());

    CDaneRundowe walkower;
    walkower.SetIdPrzeciwnika(2);
    walkower.SetKolorBierek(KOLOR_CZARNE);
    walkower.SetWynik(WYNIK_PLUS, 2.0f);
    // A forfeit win is not a played game, even with an opponent and a colour.
    EXPECT_FALSE(walkower.CzyRozegranaPartia());
    walkower.SetWynik(WYNIK_REMIS, 1.0f);
    EXPECT_TRUE(walkower.CzyPartiaRankingowa());
    // Without a colour the record stops counting as played.
    walkower.SetKolorBierek(KOLOR_BRAK);
    EXPECT_FALSE(walkower.CzyRozegranaPartia());
}

TEST(CDaneRundowe, CopyTakesTheMatchResultNotTheSubgames)
{
    CDaneRundowe zrodlo;
    zrodlo.SetIdPrzeciwnika(9);
    zrodlo.SetKolorBierek(KOLOR_CZARNE);
    zrodlo.SetNumerPary(4);
    zrodlo.SetIdDruzyny(12);
    zrodlo.setManualPairing(1);
    zrodlo.AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);

    // The copy takes opponent, colour, pair number, status and the derived match result (2 from
    // the won subgame) as a plain symbol and score. The subgame list, the team id and the
    // manual-pairing flag are left at their defaults.
    CDaneRundowe kopia;
    kopia.KopiujDaneRundowe(&zrodlo);
    EXPECT_EQ(kopia.GetIdPrzeciwnika(), 9);
    EXPECT_EQ(kopia.GetKolorBierek(), KOLOR_CZARNE);
    EXPECT_EQ(kopia.GetNumerPary(), 4);
    EXPECT_EQ(kopia.GetStatusZawodnika(), STATUS_SKOJARZONY);
    EXPECT_EQ(kopia.GetSymbolWyniku(), WYNIK_Z_PODPARTII);
    EXPECT_EQ(kopia.GetWynik(), 2.0f);
    EXPECT_EQ(kopia.GetSubgameResultsSize(), 0);
    EXPECT_EQ(kopia.GetIdDruzyny(), -1);
    EXPECT_FALSE(kopia.IsManualPairing());
}

TEST(CDaneRundowe, OpponentFoundAgainAfterTheListIsResorted)
{
    CListaZawodnikow lista;
    std::vector<std::unique_ptr<CZawodnik>> gracze;
    for (int id = 0; id < 4; ++id) {
        gracze.push_back(std::make_unique<CZawodnik>());
        gracze.back()->SetIdZawodnika(id);
        lista.Add(gracze.back().get());
    }
    // The opponent is found by id, not by slot. The position reported is wherever the last lookup
    // found it: 2 in order 0..3, and 1 after the list is rebuilt as 3, 2, 1, 0.
    CDaneRundowe dane;
    dane.SetIdPrzeciwnika(2);
    EXPECT_EQ(dane.GetPrzeciwnik(&lista), gracze[2].get());
    EXPECT_EQ(dane.GetPozycjaPrzeciwnika(), 2);

    lista.RemoveAll();
    for (int i = 3; i >= 0; --i) {
        lista.Add(gracze[i].get());
    }
    EXPECT_EQ(dane.GetPrzeciwnik(&lista), gracze[2].get());
    EXPECT_EQ(dane.GetPozycjaPrzeciwnika(), 1);

    dane.SetIdPrzeciwnika(42);
    EXPECT_EQ(dane.GetPrzeciwnik(&lista), nullptr);
    // Emptied here because gracze is destroyed before lista, which is declared first.
    lista.RemoveAll();
}
