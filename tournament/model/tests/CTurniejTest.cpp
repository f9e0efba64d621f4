/*
 * Exercises the tournament model through its public calls: the default settings of individual and
 * team tournaments, the id counter shared by players and teams, per-round pairing options, the
 * FMJD type presets, places worked out from tie-break texts, the schedule, game-map keys, counts
 * of complete rounds, the online-names switch and assignment. Nearly every test builds its own
 * CTurniej, so state does not carry between tests. The one exception is
 * SZmienneGlobalne::WERSJA_JEZYKOWA, which is changed and then put back before any assertion runs.
 * Helpers at the top flatten view types, the seven tie-break slots and the three pairing criteria
 * into lists, so a whole configuration is compared with a single EXPECT_EQ.
 */
#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"
#include "tournament/teams/CSortArrayDruzyna.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <gtest/gtest.h>

namespace {
// Collects the view type of each view-settings entry in list order. It also checks that every
// entry points back to this tournament, so a view whose owner is missing or stale fails here as
// well.
QList<int> TypyWidokow(CTurniej& turniej)
{
    QList<int> typy;
    for (const CUstawieniaWidoku* u : turniej.GetListaUstawienWidokow()) {
        typy.append(u->GetTypWidoku());
        EXPECT_EQ(u->GetTurniej(), &turniej);
    }
    return typy;
}

// Reads slots 0 to 6. Every expectation below is a list of seven values, so each list stands for
// the tournament's whole tie-break setup.
QList<int> TieBreaki(const CTurniej& turniej)
{
    QList<int> lista;
    for (int slot = 0; slot < 7; ++slot) {
        lista.append(turniej.GetTieBreak(slot));
    }
    return lista;
}

// Returns the main criterion, criterion 1 and criterion 2 of the tournament-wide pairing options,
// in the same order as the three-value lists the tests compare against.
QList<int> Kryteria(const CTurniej& turniej)
{
    const SOpcjeKojarzenia& o = turniej.GetOpcjeKojarzenia();
    return { o.GetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE), o.GetPole(SOpcjeKojarzenia::KRYTERIUM_1),
        o.GetPole(SOpcjeKojarzenia::KRYTERIUM_2) };
}

// Pairs a as white and b as black under pair number numer, then writes a result, with zero points,
// only for a. The team test passes a team id as the last Skojarz argument, where this helper
// passes -1.
void Para(int runda, CZawodnik* a, CZawodnik* b, int numer, eSYMBOL_WYNIKU wynikA = WYNIK_BRAK)
{
    a->Skojarz(runda, b, KOLOR_BIALE, numer, false, -1);
    b->Skojarz(runda, a, KOLOR_CZARNE, numer, false, -1);
    a->SetWynik(runda, wynikA, 0.0f);
}

// A player whose tie-break texts are given by the test.
class CZawodnikZTekstami : public CZawodnik
{
public:
    explicit CZawodnikZTekstami(QStringList teksty)
        : m_teksty(std::move(teksty))
    {
    }
    // QStringList::value returns an empty string for a slot past the end of the list, so a player
    // given three texts answers slots 3 to 6 with an empty string.
    QString GetTieBreakStr(int, int slot, bool, bool) override { return m_teksty.value(slot); }

private:
    QStringList m_teksty;
};
} // namespace

TEST(CTurniej, DefaultsOfAnIndividualTournament)
{
    CTurniej turniej(false);
    QList<int> typy;
    // The list is types 1 to 21, followed by ten more, ending with 0: 21 + 10 = 31, which is the
    // size checked below.
    for (int t = 1; t <= 21; ++t) {
        typy << t;
    }
    typy << 23 << 24 << 25 << 28 << 29 << 30 << 31 << 32 << 33 << 0;
    EXPECT_EQ(TypyWidokow(turniej), typy);
    EXPECT_EQ(turniej.GetListaUstawienWidokow().size(), 31);
    EXPECT_EQ(TieBreaki(turniej), (QList<int> { 11, 37, 39, 38, 27, 21, 0 }));
    EXPECT_EQ(Kryteria(turniej), (QList<int> { 11, 26, 6 }));
    EXPECT_EQ(turniej.GetTypTurniejFMJD(), 4);
    EXPECT_EQ(turniej.GetSystemKojarzenia(), 0);
    const SPunktacja& p = turniej.GetPunktacja();
    EXPECT_EQ(QList<float>({ p.fWalkowerPrzegrany, p.fWalkowerWygrany, p.fPauza, p.fDuzePktWygrana, p.fDuzePktRemis,
                  p.fDuzePktWalkowerPlus, p.fDuzePktWalkowerMinus, p.fDuzePktPauza }),
        QList<float>({ 0, 2, 2, 2, 1, 2, 0, 1 }));
    const SOpcjeKojarzenia& o = turniej.GetOpcjeKojarzenia();
    EXPECT_EQ(o.GetPole(1), 1);
    EXPECT_EQ(o.GetPole(2), 1);
    EXPECT_EQ(o.GetPole(17), 200);
    EXPECT_EQ(o.GetPole(18), 20);
    EXPECT_EQ(o.GetPole(13), 1);
    EXPECT_EQ(turniej.GetIloscRund(), 9);
    EXPECT_EQ(turniej.GetOstatniaSkojarzonaRunda(), -1);
    EXPECT_EQ(turniej.GetOstatnieIdZawodnika(), -1);
    EXPECT_EQ(turniej.GetGrupaFinalowaWykluczaInnych(), 1);
    EXPECT_EQ(turniej.GetGrupaFinalowaLiczba(), 10);
    EXPECT_EQ(turniej.GetPierwszaRundaFinalowa(), 7);
    EXPECT_EQ(turniej.GetIloscPartiiWMeczu(), 2);
    EXPECT_EQ(turniej.GetLinkGierOnline(), 1);
    EXPECT_EQ(turniej.GetRundaOnline(), -1);
    EXPECT_EQ(turniej.GetKolorStrony(0), 0x00C0EAF8u);
    EXPECT_EQ(turniej.GetKolorStrony(7), 0x00F00000u);
    EXPECT_EQ(turniej.GetWersjaJezykowa(), SZmienneGlobalne::WERSJA_JEZYKOWA);
    EXPECT_EQ(turniej.GetEtykietaInne(), QStringLiteral("OTHER"));
    EXPECT_EQ(turniej.GetSortowanie(0), 1);
    EXPECT_EQ(turniej.GetSortowanie(1), 5);
    EXPECT_EQ(turniej.GetDataRozpoczecia().GetStatus(), CDateTimeValue::Status::Valid);
    // An individual tournament has a player list but no team list, and NowaDruzyna returns null
    // rather than creating a team; the multi-team list still exists and its owner is this
    // tournament.
    EXPECT_NE(turniej.GetListaZawodnikow(), nullptr);
    EXPECT_EQ(turniej.GetListaDruzyn(), nullptr);
    EXPECT_EQ(turniej.NowaDruzyna(), nullptr);
    EXPECT_EQ(turniej.MultiTeamGetListaDruzyn()->GetWlasciciel(), &turniej);
}

TEST(CTurniej, DefaultsOfATeamTournament)
{
    CTurniej turniej(true);
    // A team tournament has 20 more view entries than an individual one. Only the tail from index
    // 30 on is compared; it holds the 21 remaining types, and 30 + 21 = 51.
    EXPECT_EQ(turniej.GetListaUstawienWidokow().size(), 51);
    const QList<int> typy = TypyWidokow(turniej);
    EXPECT_EQ(typy.mid(30),
        (QList<int> {
            200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 26, 216, 217, 218, 219 }));
    EXPECT_EQ(TieBreaki(turniej), (QList<int> { 11, 26, 27, 0, 0, 0, 0 }));
    EXPECT_EQ(Kryteria(turniej), (QList<int> { 9, 20, 0 }));
    EXPECT_EQ(turniej.GetPunktyZaPauze(), 0.0f);
    EXPECT_EQ(turniej.GetTypTurniejFMJD(), 0);
    const SUstawieniaDruzynowe& d = turniej.GetUstawieniaDruzynowe();
    EXPECT_EQ(d.iTieBreak[0], 9);
    EXPECT_EQ(d.iTieBreak[1], 11);
    EXPECT_EQ(d.fPktMeczWalkowerPlus, 12.0f);
    ASSERT_NE(turniej.GetListaDruzyn(), nullptr);
    // The player list and the team list's list of all players are one object, so a player created
    // through either is found by both.
    EXPECT_EQ(turniej.GetListaZawodnikow(), turniej.GetListaDruzyn()->GetListaWszystkichZawodnikow());

    // On a team tournament SetTypTurniejuFMJD changes nothing: the type stays 0 and the tie-breaks
    // keep the team defaults.
    turniej.SetTypTurniejuFMJD(1, true);
    EXPECT_EQ(turniej.GetTypTurniejFMJD(), 0);
    EXPECT_EQ(TieBreaki(turniej), (QList<int> { 11, 26, 27, 0, 0, 0, 0 }));
}

TEST(CTurniej, LanguageChoosesSortKeysAndLabel)
{
    const eWERSJA_JEZYKOWA dawna = SZmienneGlobalne::WERSJA_JEZYKOWA;
    // The language global is read only while the constructor runs. It is put back straight away,
    // yet the label and sort keys keep the choice made for language 0.
    SZmienneGlobalne::WERSJA_JEZYKOWA = 0;
    CTurniej turniej(false);
    SZmienneGlobalne::WERSJA_JEZYKOWA = dawna;
    EXPECT_EQ(turniej.GetEtykietaInne(), QStringLiteral("INNE"));
    QList<int> klucze;
    for (int i = 0; i < 5; ++i) {
        klucze << turniej.GetSortowanie(i);
    }
    EXPECT_EQ(klucze, (QList<int> { 2, 8, 3, 5, 0 }));
}

TEST(CTurniej, PlayersAndTeamsShareOneIdCounter)
{
    CTurniej turniej(true);
    // With round 1 as the last paired round, a new team gets records for rounds 0 and 1, which is
    // why the size check below expects 2.
    turniej.SetOstatniaSkojarzonaRunda(1);
    CDruzyna* d = turniej.NowaDruzyna();
    CZawodnik* z = turniej.NowyZawodnik();
    CDruzyna* e = turniej.NowaDruzyna();
    // Teams and players draw from one counter, so ids run 0, 1, 2 in creation order whatever kind
    // of object is created.
    EXPECT_EQ(d->GetIdZawodnika(), 0);
    EXPECT_EQ(z->GetIdZawodnika(), 1);
    EXPECT_EQ(e->GetIdZawodnika(), 2);
    EXPECT_EQ(d->GetRundy().size(), 2);
    EXPECT_EQ(d->GetPtrLista(), turniej.GetListaDruzyn());
    EXPECT_EQ(z->GetPtrLista(), turniej.GetListaDruzyn()->GetListaWszystkichZawodnikow());
    d->SetNazwaDruzyny(QStringLiteral("Orły"));
    d->DodajZawodnika(z);
    z->SetKlub(QStringLiteral("KS"));
    // Once the player belongs to a team, GetKlubDruzyna returns the team name rather than the club
    // set on the player.
    EXPECT_EQ(turniej.GetKlubDruzyna(z), QStringLiteral("Orły"));
    EXPECT_EQ(turniej.GetListaDruzyn()->GetIloscDruzynZawodnika(1), 1);

    // Removing the player through the player list also takes it out of the team's roster, so no
    // team keeps a pointer to the deleted player.
    turniej.GetListaZawodnikow()->UsunZawodnikaId(z->GetIdZawodnika());
    EXPECT_TRUE(d->GetZawodnicy()->IsEmpty());
}

TEST(CTurniej, PerRoundOptionsGrowWithRecordDefaults)
{
    CTurniej turniej(false);
    EXPECT_EQ(turniej.GetIloscOpcjiKojarzeniaRund(), 0);
    // Asking for round 3 grows the empty list to four records, rounds 0 to 3. Their defaults
    // differ from the tournament-wide ones: for example, field 1 is 0 here but 1 on the
    // tournament.
    SOpcjeKojarzenia* o = turniej.GetOpcjeKojarzeniaRunda(3);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(turniej.GetIloscOpcjiKojarzeniaRund(), 4);
    for (int runda = 0; runda < 4; ++runda) {
        const SOpcjeKojarzenia* r = turniej.GetOpcjeKojarzeniaRunda(runda);
        EXPECT_EQ(r->GetPole(1), 0);
        EXPECT_EQ(r->GetPole(2), 1);
        EXPECT_EQ(r->GetPole(14), 1);
        EXPECT_EQ(r->GetPole(20), 11);
        EXPECT_EQ(r->GetPole(21), 19);
        EXPECT_EQ(r->GetPole(22), 0);
    }
    // A negative round throws instead of growing the list, both for reading and for copying.
    EXPECT_THROW(turniej.GetOpcjeKojarzeniaRunda(-1), CInvalidArgumentException);
    EXPECT_THROW(turniej.KopiujOpcjeKojarzeniaNaRunde(-1), CInvalidArgumentException);

    // The copy takes fields 1-6, 10-12 and 16-23 and nothing else.
    for (int numer = 1; numer <= 23; ++numer) {
        // Each field gets 100 plus its number, so a copied field reads back, for example, 105 for
        // field 5, and any field that was not copied keeps the record default.
        turniej.GetOpcjeKojarzenia().SetPole(numer, 100 + numer);
    }
    // Copying into round 5 grows the list from 4 records to 6.
    turniej.KopiujOpcjeKojarzeniaNaRunde(5);
    EXPECT_EQ(turniej.GetIloscOpcjiKojarzeniaRund(), 6);
    const SOpcjeKojarzenia* kopia = turniej.GetOpcjeKojarzeniaRunda(5);
    const SOpcjeKojarzenia domyslne;
    for (int numer = 1; numer <= 23; ++numer) {
        SCOPED_TRACE(numer);
        const bool kopiowane = numer <= 6 || (numer >= 10 && numer <= 12) || numer >= 16;
        EXPECT_EQ(kopia->GetPole(numer), kopiowane ? 100 + numer : domyslne.GetPole(numer));
    }
}

TEST(CTurniej, FmjdTypesApplyTheirSettings)
{
    struct Case
    {
        int typ;
        QList<int> kryteria;
        QList<int> tieBreak;
        float pauza;
        int system;
    };
    // The starting values match none of the presets, so each case shows what a type overwrites.
    // Type 2 leaves the criteria, tie-breaks and bye points as they were set, while the other
    // types replace them.
    const QList<int> start = { 1, 2, 3 };
    const QList<int> startTb = { 1, 2, 3, 4, 5, 6, 7 };
    const Case cases[] = {
        { 0, { 11, 26, 6 }, { 11, 26, 27, 21, 0, 0, 0 }, 2.0f, 0 },
        { 1, { 11, 19, 0 }, { 11, 5, 21, 0, 0, 0, 0 }, 2.0f, 0 },
        { 3, { 11, 26, 6 }, { 11, 27, 21, 0, 0, 0, 0 }, 2.0f, 0 },
        { 4, { 11, 26, 6 }, { 11, 37, 39, 38, 27, 21, 0 }, 2.0f, 0 },
        { 10, start, { 11, 4, 8, 31, 21, 0, 0 }, 0.0f, 1 },
        { 2, start, startTb, 5.0f, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        CTurniej turniej(false);
        turniej.SetSystemKojarzenia(1);
        turniej.GetPunktacja().fPauza = 5.0f;
        turniej.GetPunktacja().fDuzePktRemis = 7.0f;
        turniej.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 1);
        // Fields 20 to 22 get 1, 2 and 3. The type 2 and type 10 cases get them back through
        // Kryteria, so these are the fields that helper reads.
        for (int i = 0; i < 3; ++i) {
            turniej.GetOpcjeKojarzenia().SetPole(20 + i, start[i]);
        }
        for (int i = 0; i < 7; ++i) {
            turniej.SetTieBreak(i, startTb[i]);
        }
        // Each case applies its preset with the second argument true; the final block shows what
        // happens with false.
        turniej.SetTypTurniejuFMJD(c.typ, true);
        EXPECT_EQ(turniej.GetTypTurniejFMJD(), c.typ);
        EXPECT_EQ(Kryteria(turniej), c.kryteria);
        EXPECT_EQ(TieBreaki(turniej), c.tieBreak);
        EXPECT_EQ(turniej.GetPunktyZaPauze(), c.pauza);
        EXPECT_EQ(turniej.GetSystemKojarzenia(), c.system);
        // Every type except 2 also resets colour handling to 0 and the draw big-points to 1.
        const bool domyslne = c.typ != 2;
        EXPECT_EQ(turniej.GetOpcjeKojarzenia().GetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY), domyslne ? 0 : 1);
        EXPECT_EQ(turniej.GetPunktacja().fDuzePktRemis, domyslne ? 1.0f : 7.0f);
    }
    CTurniej turniej(false);
    // With false the type is recorded as manual. The type is stored, but the tie-breaks keep the
    // construction defaults rather than the preset of type 10, which the case above shows as 11,
    // 4, 8, 31, 21.
    turniej.SetTypTurniejuFMJD(10, false);
    EXPECT_EQ(turniej.GetTypTurniejFMJD(), 10);
    EXPECT_TRUE(turniej.IsManualnyTypTurniejuFMJD());
    EXPECT_EQ(TieBreaki(turniej), (QList<int> { 11, 37, 39, 38, 27, 21, 0 }));
}

TEST(CTurniej, WebKeyAndSortKeyPositions)
{
    CTurniej turniej(false);
    EXPECT_TRUE(turniej.GetTournamentWebKeyForGames().isEmpty());
    turniej.SetWebKey(QStringLiteral("a/b/c"));
    // Each '/' is replaced by the token [@SL] in the key used for games, while GetWebKey still
    // returns the key exactly as it was set.
    EXPECT_EQ(turniej.GetTournamentWebKeyForGames(), QStringLiteral("a[@SL]b[@SL]c"));
    EXPECT_EQ(turniej.GetWebKey(), QStringLiteral("a/b/c"));
    // The mapping leaves keys 0 to 8 and 11 unchanged, swaps 9 and 10, and sends 12 and negative
    // keys to 0.
    const int oczekiwane[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 0 };
    for (int klucz = 0; klucz <= 12; ++klucz) {
        EXPECT_EQ(CTurniej::TypSortowaniaToInt(klucz), oczekiwane[klucz]);
    }
    EXPECT_EQ(CTurniej::TypSortowaniaToInt(-3), 0);
}

TEST(CTurniej, PlayersEqualOnEveryTieBreakSharePlaces)
{
    CTurniej turniej(false);
    turniej.SetTieBreak(0, 11);
    turniej.SetTieBreak(1, 8);
    std::vector<std::unique_ptr<CZawodnik>> gracze;
    // The first two players' texts differ only in slot 1 and the last two only in slot 2, so each
    // pair is split, or not, by a single slot.
    const QStringList teksty[] = { { "5", "a", "x" }, { "5", "b", "x" }, { "4", "a", "x" }, { "4", "a", "y" } };
    CSortArray posortowani;
    posortowani.SetTurniej(&turniej);
    for (int i = 0; i < 4; ++i) {
        gracze.push_back(std::make_unique<CZawodnikZTekstami>(teksty[i]));
        gracze.back()->SetIdZawodnika(i);
        posortowani.Add(gracze.back().get());
    }
    // Each player's place is written into the player. Because the first two tie, the next place is
    // 3, not 2.
    turniej.UstalMiejscaZawodnikow(posortowani);
    QList<int> miejsca;
    for (const CZawodnik* z : posortowani) {
        miejsca << z->GetParamMiejsceWTabeli();
    }
    // Slot 1 is the direct encounter, whose text is not compared (never met: equal);
    // slot 2's text separates the last two.
    EXPECT_EQ(miejsca, (QList<int> { 1, 1, 3, 4 }));
    // Empties the array while the players are still alive, before the unique_ptrs in gracze
    // destroy them.
    posortowani.RemoveAll();
}

TEST(CTurniej, DirectEncounterSlotSeparatesPlayersWhoMet)
{
    CTurniej turniej(false);
    for (int i = 0; i < 7; ++i) {
        // Only slot 0 is used, holding tie-break 8; every other slot is 0.
        turniej.SetTieBreak(i, i == 0 ? 8 : 0);
    }
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    Para(0, a, b, 0, WYNIK_WYGRANA);
    // Para leaves a's win at zero points, so these two calls give a 2 points and b a loss, making
    // their game decided.
    a->SetWynik(0, WYNIK_WYGRANA, 2.0f);
    b->SetWynik(0, WYNIK_PRZEGRANA, 0.0f);
    turniej.SetOstatniaSkojarzonaRunda(0);
    turniej.UstalMiejscaZawodnikow(*turniej.GetListaZawodnikow());
    EXPECT_EQ(a->GetParamMiejsceWTabeli(), 1);
    EXPECT_EQ(b->GetParamMiejsceWTabeli(), 2);
}

TEST(CTurniej, ScheduleGrowsInsteadOfThrowing)
{
    CTurniej turniej(false);
    // On a fresh tournament, setting round 2 gives 9 date entries. Setting round 11 then grows the
    // list to 12 instead of throwing.
    turniej.SetHarmonogramTurnieju(2, QStringLiteral("2024-05-03"), QStringLiteral("10:00"), DATA_RUNDA);
    EXPECT_EQ(turniej.GetHarmonogramDaty().size(), 9);
    turniej.SetHarmonogramTurnieju(11, QStringLiteral("2024-05-12"), QStringLiteral("09:00"), DATA_RUNDA);
    EXPECT_EQ(turniej.GetHarmonogramDaty().size(), 12);
    // Lowering the round count to 5 keeps the entry for round 11, as the read below shows.
    turniej.SetIloscRund(5);
    turniej.SetHarmonogramTurnieju(0, QStringLiteral("2024-05-01"), QStringLiteral("18:00"), DATA_OTWARCIE);
    EXPECT_EQ(turniej.GetHarmonogramTurniejuData(11, DATA_RUNDA), QStringLiteral("2024-05-12"));
    EXPECT_EQ(turniej.GetHarmonogramTurniejuCzas(2, DATA_RUNDA), QStringLiteral("10:00"));
    EXPECT_EQ(turniej.GetHarmonogramTurniejuData(0, DATA_OTWARCIE), QStringLiteral("2024-05-01"));
    // The opening entry does not depend on the index: reading index 7 returns the time stored at
    // index 0.
    EXPECT_EQ(turniej.GetHarmonogramTurniejuCzas(7, DATA_OTWARCIE), QStringLiteral("18:00"));
    // Reading an index out of range, or an unknown date type, returns an empty string; only the
    // setter throws, and only for a negative index.
    EXPECT_TRUE(turniej.GetHarmonogramTurniejuData(40, DATA_RUNDA).isEmpty());
    EXPECT_TRUE(turniej.GetHarmonogramTurniejuData(-1, DATA_RUNDA).isEmpty());
    EXPECT_TRUE(turniej.GetHarmonogramTurniejuData(0, static_cast<eTYP_DATY>(5)).isEmpty());
    EXPECT_THROW(turniej.SetHarmonogramTurnieju(-1, QString(), QString(), DATA_RUNDA), CInvalidArgumentException);
}

TEST(CTurniej, GameMapPlaceholders)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    CZawodnik* c = turniej.NowyZawodnik();
    CZawodnik* d = turniej.NowyZawodnik();
    CZawodnik* e = turniej.NowyZawodnik();
    Para(0, a, b, 0);
    Para(0, d, c, 1);
    e->SetPauza(0, true);
    CZawodnik* f = turniej.NowyZawodnik();
    f->GetRunda(0)->SetIdPrzeciwnika(99); // an opponent nobody is: not a complete pair
    f->GetRunda(0)->SetNumerPary(2);
    SPtrPara para;
    // Walking from -1 returns pair 0 (a and b). From 0 it returns pair 1, with d first and c
    // second as they were paired. From 1 it returns -1, so neither e's bye nor f's half pair is
    // ever returned. A start of -5 walks like -1.
    EXPECT_EQ(turniej.GetNastepnaParaZawodnikow(0, -1, para), 0);
    EXPECT_EQ(para.first, a);
    EXPECT_EQ(turniej.GetNastepnaParaZawodnikow(0, 0, para), 1);
    EXPECT_EQ(para.first, d);
    EXPECT_EQ(para.second, c);
    EXPECT_EQ(turniej.GetNastepnaParaZawodnikow(0, 1, para), -1);
    EXPECT_EQ(turniej.GetNastepnaParaZawodnikow(0, -5, para), 0);
    // An entry that already holds moves is kept, and an [Empty] entry is added only for a key that
    // is missing. Keys are the round, the white player's id and the black player's id, so d (3)
    // against c (2) gives 0_3_2.
    turniej.GetMapaPartii().insert(QStringLiteral("0_3_2"), QStringLiteral("1. 32-28"));
    turniej.InitZeroGames(0);
    EXPECT_EQ(turniej.GetMapaPartii().keys(), (QStringList { "0_0_1", "0_3_2" }));
    EXPECT_EQ(turniej.GetMapaPartii().value("0_0_1"), QStringLiteral("[Empty]"));
    EXPECT_EQ(turniej.GetMapaPartii().value("0_3_2"), QStringLiteral("1. 32-28"));

    turniej.SetPodpartieWlaczone(1);
    turniej.SetIloscPartiiWMeczu(3);
    // With subgames on and three games per match, each pair also gets keys ending _1 and _2, and
    // b's round record is given three subgame results.
    turniej.InitZeroGames(0);
    EXPECT_EQ(
        turniej.GetMapaPartii().keys(), (QStringList { "0_0_1", "0_0_1_1", "0_0_1_2", "0_3_2", "0_3_2_1", "0_3_2_2" }));
    EXPECT_EQ(b->GetRunda(0)->GetSubgameResultsSize(), 3);

    turniej.GetMapaPartii().insert(QStringLiteral("1_0_1"), QStringLiteral("keep"));
    // Every round-0 key is dropped, the one holding moves included, while the round-1 entry stays.
    turniej.RemoveZeroGames(0);
    EXPECT_EQ(turniej.GetMapaPartii().keys(), (QStringList { "1_0_1" }));
}

TEST(CTurniej, CompleteRoundsAndTheOnlineRound)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    // Before any pairing there is no full round, shown as -1, and the current round is 0.
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), -1);
    EXPECT_EQ(turniej.GetLiAktualnaRunda(), 0);
    turniej.SetOstatniaSkojarzonaRunda(2);
    Para(0, a, b, 0, WYNIK_WYGRANA);
    Para(1, a, b, 0, WYNIK_REMIS);
    Para(2, b, a, 0);
    // Rounds 0 and 1 have results and round 2 does not, so the count with true is 1.
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), 1);
    // The current round follows the last paired round, 2, until SetRundaOnline(5) takes over
    // below.
    EXPECT_EQ(turniej.GetLiAktualnaRunda(), 2);
    int ukonczone = -1;
    int pozostale = -1;
    // Round 2's single game is still open (0 done, 1 left), while round 1's game is finished.
    turniej.GamesCompletedRemaining(2, ukonczone, pozostale);
    EXPECT_EQ(ukonczone, 0);
    EXPECT_EQ(pozostale, 1);
    turniej.GamesCompletedRemaining(1, ukonczone, pozostale);
    EXPECT_EQ(ukonczone, 1);
    EXPECT_EQ(pozostale, 0);

    b->SetWynik(2, WYNIK_PRZEGRANA, 0.0f);
    EXPECT_EQ(turniej.GetIloscPelnychRund(false), 2);
    a->SetWynik(0, WYNIK_BRAK, 0.0f);
    // Once round 0 has no result, the count with true is -1 even though rounds 1 and 2 have
    // results.
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), -1);
    EXPECT_EQ(turniej.GetIloscPelnychRund(false), 0);
    turniej.SetRundaOnline(5);
    EXPECT_EQ(turniej.GetLiAktualnaRunda(), 5);

    turniej.SetLinkGierOnline(0);
    turniej.GamesCompletedRemaining(1, ukonczone, pozostale);
    EXPECT_EQ(ukonczone + pozostale, 0); // an individual tournament has no team pairs to count
}

TEST(CTurniej, TeamBoardPairsInMatchAndBoardOrder)
{
    CTurniej turniej(true);
    CDruzyna* gospodarze = turniej.NowaDruzyna();
    CDruzyna* goscie = turniej.NowaDruzyna();
    CZawodnik* g[2];
    CZawodnik* h[2];
    for (int i = 0; i < 2; ++i) {
        // Ids run: teams 0 and 1, then g[0]=2, h[0]=3, g[1]=4, h[1]=5. With white first, this
        // gives the map keys 0_3_2 and 0_4_5 checked below.
        g[i] = turniej.NowyZawodnik();
        h[i] = turniej.NowyZawodnik();
        gospodarze->DodajZawodnika(g[i]);
        goscie->DodajZawodnika(h[i]);
    }
    turniej.SetOstatniaSkojarzonaRunda(0);
    gospodarze->Skojarz(0, goscie, KOLOR_BIALE, 0, false, -1);
    goscie->Skojarz(0, gospodarze, KOLOR_CZARNE, 0, false, -1);
    // Board 1: the home player has black; board 2: white.
    g[0]->Skojarz(0, h[0], KOLOR_CZARNE, 1, false, gospodarze->GetIdZawodnika());
    h[0]->Skojarz(0, g[0], KOLOR_BIALE, 1, false, goscie->GetIdZawodnika());
    g[1]->Skojarz(0, h[1], KOLOR_BIALE, 2, false, gospodarze->GetIdZawodnika());
    h[1]->Skojarz(0, g[1], KOLOR_CZARNE, 2, false, goscie->GetIdZawodnika());
    EXPECT_EQ(g[0]->GetRunda(0)->GetIdDruzyny(), gospodarze->GetIdZawodnika());

    SPtrPara para;
    int po = turniej.GetNastepnaParaZawodnikow(0, -1, para);
    EXPECT_EQ(po, 0);
    EXPECT_EQ(para.first, h[0]); // turned so that black comes second
    EXPECT_EQ(para.second, g[0]);
    po = turniej.GetNastepnaParaZawodnikow(0, po, para);
    EXPECT_EQ(po, 1);
    EXPECT_EQ(para.first, g[1]);
    EXPECT_EQ(turniej.GetNastepnaParaZawodnikow(0, po, para), -1);

    turniej.InitZeroGames(0);
    EXPECT_EQ(turniej.GetMapaPartii().keys(), (QStringList { "0_3_2", "0_4_5" }));
    EXPECT_EQ(turniej.GetIloscPelnychRund(false), 0);
    h[0]->SetWynik(0, WYNIK_WYGRANA, 2.0f);
    g[1]->SetWynik(0, WYNIK_REMIS, 1.0f);
    // The board results alone leave both counts at 0 while online links are on.
    EXPECT_EQ(turniej.GetIloscPelnychRund(false), 0);
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), 0);

    turniej.SetLinkGierOnline(0); // now the team pairs decide, by the second team
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), -1);
    // A result of WYNIK_Z_PODPARTII on goscie alone is enough; the home team needs no result of
    // its own for the count to reach 0.
    goscie->SetWynik(0, WYNIK_Z_PODPARTII, 3.0f);
    EXPECT_EQ(turniej.GetIloscPelnychRund(true), 0);
}

TEST(CTurniej, LidraughtsSwitchShowsTheAccountColumn)
{
    CTurniej turniej(false);
    CUstawieniaWidoku* widok = turniej.GetUstawieniaWidoku(1);
    ASSERT_NE(widok, nullptr);
    // View 1 gets a visible column 12 and two hidden columns of type 136; view 2 gets one hidden
    // column 136.
    widok->UsunKolumny();
    widok->DodajKolumne(new CWlasciwosciKolumny(12, QString(), 40, 1, false, true));
    widok->DodajKolumne(new CWlasciwosciKolumny(136, QString(), 40, 1, false, false));
    widok->DodajKolumne(new CWlasciwosciKolumny(136, QString(), 40, 1, false, false));
    CUstawieniaWidoku* inny = turniej.GetUstawieniaWidoku(2);
    inny->UsunKolumny();
    inny->DodajKolumne(new CWlasciwosciKolumny(136, QString(), 40, 1, false, false));
    // An individual tournament has no view of type 213, so the lookup returns null.
    EXPECT_EQ(turniej.GetUstawieniaWidoku(213), nullptr);

    // Switching on shows only the first type-136 column of view 1. The second one in that view,
    // and the one in view 2, stay hidden.
    turniej.SwitchToLidraughtsTourname(1);
    EXPECT_EQ(turniej.GetLidraughts(), 1);
    EXPECT_TRUE(widok->GetKolumny().at(1)->CzyWidoczna());
    EXPECT_FALSE(widok->GetKolumny().at(2)->CzyWidoczna());
    EXPECT_FALSE(inny->GetKolumny().at(0)->CzyWidoczna());

    widok->GetKolumny().at(1)->SetWidoczna(false);
    turniej.SwitchToLidraughtsTourname(1); // unchanged value: nothing happens
    EXPECT_FALSE(widok->GetKolumny().at(1)->CzyWidoczna());
    turniej.SwitchToLidraughtsTourname(0);
    EXPECT_FALSE(widok->GetKolumny().at(1)->CzyWidoczna());
}

TEST(CTurniej, AssignmentCopiesSettingsNotParticipants)
{
    CTurniej zrodlo(false);
    zrodlo.SetNazwa(QStringLiteral("Open"));
    zrodlo.SetIloscRund(11);
    zrodlo.SetTieBreak(0, 4);
    zrodlo.GetPunktacja().fPauza = 1.0f;
    zrodlo.GetOpcjeKojarzenia().SetPole(22, 5);
    zrodlo.GetOpcjeKojarzenia().SetPole(23, 9);
    zrodlo.GetOpcjeKojarzenia().SetPole(8, 3);
    zrodlo.GetOdnosniki().Dodaj(QStringLiteral("FMJD"), QStringLiteral("https://fmjd.org"), true);
    zrodlo.SetKolorStrony(3, 0x123456);
    zrodlo.NowyZawodnik();
    zrodlo.GetOpcjeKojarzeniaRunda(2);
    zrodlo.SetHarmonogramTurnieju(1, QStringLiteral("d"), QStringLiteral("t"), DATA_RUNDA);

    CTurniej cel(false);
    cel.GetOdnosniki().Dodaj(QStringLiteral("old"), QStringLiteral("x"), false);
    // Assigning the tournament to itself afterwards must leave the copy intact, which the same
    // expectations check.
    cel = zrodlo;
    cel = cel;
    EXPECT_EQ(cel.GetNazwa(), QStringLiteral("Open"));
    EXPECT_EQ(cel.GetIloscRund(), 11);
    EXPECT_EQ(cel.GetTieBreak(0), 4);
    EXPECT_EQ(cel.GetPunktyZaPauze(), 1.0f);
    EXPECT_EQ(cel.GetOpcjeKojarzenia().GetPole(22), 5);
    EXPECT_EQ(cel.GetOpcjeKojarzenia().GetPole(8), 3);
    // Pairing fields 22 and 8 carry over in assignment; field 23 does not.
    EXPECT_EQ(cel.GetOpcjeKojarzenia().GetPole(23), 0);
    // The target's own link is replaced, not added to, so exactly one link is left.
    ASSERT_EQ(cel.GetOdnosniki().GetSize(), 1);
    EXPECT_EQ(cel.GetOdnosniki().GetNazwa(0), QStringLiteral("FMJD"));
    EXPECT_EQ(cel.GetKolorStrony(3), 0x123456u);
    EXPECT_EQ(cel.GetHarmonogramTurniejuData(1, DATA_RUNDA), QStringLiteral("d"));
    // Players and per-round options are not copied, and the view list keeps its 31 entries.
    EXPECT_EQ(cel.GetListaZawodnikow()->GetSize(), 0);
    EXPECT_EQ(cel.GetIloscOpcjiKojarzeniaRund(), 0);
    EXPECT_EQ(cel.GetListaUstawienWidokow().size(), 31);
}

TEST(CTurniej, MultiTournamentSetHoldsForeignTournaments)
{
    auto* turniej = new CTurniej(true);
    CTurniej inny(true);
    turniej->MutliTeamAddTournament(&inny);
    // Adding the tournament to its own set counts as one of the two entries.
    turniej->MutliTeamAddTournament(turniej);
    EXPECT_EQ(turniej->MultiTeamGetListaDruzyn()->GetTurnieje().size(), 2);
    turniej->MultiTeamCleanTournaments();
    EXPECT_TRUE(turniej->MultiTeamGetListaDruzyn()->GetTurnieje().isEmpty());
    turniej->MutliTeamAddTournament(&inny);
    delete turniej; // leaves the other tournament alone
    EXPECT_EQ(inny.GetListaDruzyn()->GetSize(), 0);
}
