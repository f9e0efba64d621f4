/*
 * Tests the player model: defaults, round records that grow only when a record is needed, pairing
 * and unpairing that keep both players in step, bye and forfeit points taken from the tournament,
 * result texts, name and date formatting, age, choice of rating and category, final-group
 * withdrawal, counts over rounds, copying, the highest-average group, category lookups, and
 * cleanup when a player is deleted. Most players come from NowyZawodnik, so they get a tournament
 * id and the tournament's player list; a few are created on their own.
 */
#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/teams/CSortArrayDruzyna.h"

#include <gtest/gtest.h>

namespace {
// Pairs two players of a tournament in a round, a white, b black, with the given results.
void Para(int runda, CZawodnik* a, CZawodnik* b, int numer, eSYMBOL_WYNIKU wynikA = WYNIK_BRAK, float pktA = 0.0f,
    eSYMBOL_WYNIKU wynikB = WYNIK_BRAK, float pktB = 0.0f)
{
    a->Skojarz(runda, b, KOLOR_BIALE, numer, false, -1);
    b->Skojarz(runda, a, KOLOR_CZARNE, numer, false, -1);
    // Both results are always written, even WYNIK_BRAK, so an unfinished game is stated explicitly
    // for both sides.
    a->SetWynik(runda, wynikA, pktA);
    b->SetWynik(runda, wynikB, pktB);
}
} // namespace

TEST(CZawodnik, DefaultsOfANewPlayer)
{
    CTurniej turniej(false);
    CZawodnik* z = turniej.NowyZawodnik();
    // Ids come from the tournament's counter: 0, then 1.
    EXPECT_EQ(z->GetIdZawodnika(), 0);
    EXPECT_EQ(turniej.NowyZawodnik()->GetIdZawodnika(), 1);
    EXPECT_EQ(z->GetWspK(), 15);
    EXPECT_EQ(z->GetPlec(), PLEC_MEZCZYZNA);
    EXPECT_EQ(z->GetFederacja(), QStringLiteral("PL"));
    EXPECT_EQ(z->GetListaFMJD(), QStringLiteral("a"));
    EXPECT_EQ(z->GetListaFMJD_BR(), QStringLiteral("a")); // the getter stores "a"
    // With no round paired yet, the player reports -1 rounds.
    EXPECT_EQ(z->GetIloscRund(), -1);
    EXPECT_EQ(z->GetNumerStartowy(), 0);
    EXPECT_EQ(z->GetRankingFmjd(true), 0);
    EXPECT_EQ(z->GetParamSumaPunktow(), 0.0f);
    EXPECT_EQ(z->GetWagaPozycjiWTabeli(), 0.0);
    EXPECT_FALSE(z->CzyDruzynowkaWstepnieSkojarzony());
    EXPECT_EQ(z->GetPtrLista(), turniej.GetListaZawodnikow());
    EXPECT_EQ(z->GetTurniej(), &turniej);
}

TEST(CZawodnik, RoundRecordsGrowOnDemandOnly)
{
    CTurniej turniej(false);
    turniej.SetOstatniaSkojarzonaRunda(2);
    CZawodnik* z = turniej.NowyZawodnik();
    // A player created after round 2 was paired gets records for rounds 0 to 2.
    EXPECT_EQ(z->GetRundy().size(), 3);

    // Reading past the end returns neutral values (pair -1, no bye, no result) without adding
    // records, so the size stays 3.
    EXPECT_EQ(z->GetNumerPary(5), -1);
    EXPECT_FALSE(z->CzyPauza(5));
    EXPECT_EQ(z->GetSymbolWyniku(7), WYNIK_BRAK);
    EXPECT_EQ(z->GetRundy().size(), 3);

    // GetRunda(5) creates records up to index 5, giving size 6, and GetIloscRund then reports that
    // highest index, 5.
    ASSERT_NE(z->GetRunda(5), nullptr);
    EXPECT_EQ(z->GetRundy().size(), 6);
    EXPECT_EQ(z->GetIloscRund(), 5);
    EXPECT_THROW(z->GetRunda(-1), CInvalidArgumentException);
    EXPECT_THROW(z->SetWynik(-1, WYNIK_WYGRANA, 2.0f), CInvalidArgumentException);
    EXPECT_FALSE(z->CzySkojarzony(-1));
}

TEST(CZawodnik, PairingWritersKeepBothSidesConsistent)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    Para(0, a, b, 0, WYNIK_WYGRANA, 2.0f, WYNIK_PRZEGRANA, 0.0f);
    a->GetRunda(0)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    a->SetManualPairing(0);
    EXPECT_EQ(a->GetPrzeciwnik(0), b);
    EXPECT_TRUE(a->CzyGraliRazem(0, b));
    // Searching up to round 3 for b's id finds round 0, where the two met.
    EXPECT_EQ(a->GetNrRundyZPrzeciwnikiem(3, b->GetIdZawodnika()), 0);

    // Unpairing from b's side clears round 0 for both players, including the subgame results that
    // were added only on a.
    b->RozkojarzPrzeciwnikow();
    for (CZawodnik* z : { a, b }) {
        EXPECT_FALSE(z->CzySkojarzony(0));
        EXPECT_EQ(z->GetNumerPary(0), -1);
        EXPECT_EQ(z->GetKolorBierek(0), KOLOR_BRAK);
        EXPECT_EQ(z->GetSymbolWyniku(0), WYNIK_BRAK);
        EXPECT_EQ(z->GetRunda(0)->GetSubgameResultsSize(), 0);
    }
    EXPECT_TRUE(a->IsManualPairing(0)); // unpairing keeps the manual flag

    // A pairing written by hand without an opponent counts as opponent -1.
    a->Skojarz(1, nullptr, KOLOR_BIALE, 3, true, -1);
    EXPECT_EQ(a->GetRunda(1)->GetIdPrzeciwnika(), -1);
    EXPECT_FALSE(a->CzySkojarzony(1));
    EXPECT_EQ(a->GetNumerPary(1), 3);
}

TEST(CZawodnik, ByeAndForfeitTakeTheTournamentPoints)
{
    CTurniej turniej(false);
    turniej.GetPunktacja().fPauza = 1.5f;
    turniej.GetPunktacja().fWalkowerWygrany = 1.75f;
    CZawodnik* z = turniej.NowyZawodnik();
    // The bye takes fPauza, 1.5, and the forfeit without an opponent takes fWalkowerWygrany, 1.75.
    // The sum up to round 1 is 3.25, and up to -1 it is 0.
    z->SetPauza(0, true);
    EXPECT_EQ(z->GetRunda(0)->GetWynik(), 1.5f);
    z->SetWalkowerBezPrzeciwnika(1, true);
    EXPECT_EQ(z->GetRunda(1)->GetWynik(), 1.75f);
    EXPECT_EQ(z->GetSumaPunktow(1), 3.25f);
    EXPECT_EQ(z->GetSumaPunktow(0), 1.5f);
    EXPECT_EQ(z->GetSumaPunktow(-1), 0.0f);
    // A bye counts as paired, but neither round counts as a played game, so the percentage played
    // is 0.
    EXPECT_EQ(z->CzyJuzSkojarzony(), 1);
    EXPECT_EQ(z->GetProcentRozegranychPartii(), 0);
}

TEST(CZawodnik, ResultTextOfAGame)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    CZawodnik* c = turniej.NowyZawodnik();
    Para(0, a, b, 0, WYNIK_WYGRANA, 2.0f, WYNIK_PRZEGRANA, 0.0f);
    Para(1, b, a, 0, WYNIK_PLUS, 2.0f, WYNIK_MINUS, 0.0f);
    Para(2, a, b, 0);
    a->GetRunda(2)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    a->GetRunda(2)->AddSubgameResult(WYNIK_PRZEGRANA, WYNIK_WYGRANA);
    b->GetRunda(2)->AddSubgameResult(WYNIK_PRZEGRANA, WYNIK_WYGRANA);
    b->GetRunda(2)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    Para(3, a, b, 0, WYNIK_REMIS, 1.0f);
    c->SetPauza(0, true);

    struct Case
    {
        CZawodnik* player;
        int round;
        const char* text;
    };
    // Texts are written from white's side, so a's win and b's loss both read "1 - 0". Subgames
    // show the totals, a bye reads "- / +", and a round with no record reads "-".
    const Case cases[] = {
        { a, 0, "1 - 0" },
        { b, 0, "1 - 0" },
        { a, 1, "+ / -" },
        { a, 2, "1.0 - 1.0" },
        { a, 3, "0.5 / -" },
        { c, 0, "- / +" },
        { c, 1, "-" },
        { a, 9, "-" },
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.text);
        QString tekst;
        t.player->GetWynikPartiiStr(t.round, tekst);
        EXPECT_EQ(tekst, QString::fromLatin1(t.text));
    }
}

TEST(CZawodnik, NamesAndBirthDates)
{
    QString wynik;
    const QString polskie = QStringLiteral("Żółć Ąę ŁÓDŹ");
    // Polish diacritics are stripped and letter case is kept; a null source pointer gives an empty
    // result.
    CZawodnik::PolToFide(&polskie, wynik);
    EXPECT_EQ(wynik, QStringLiteral("Zolc Ae LODZ"));
    CZawodnik::PolToFide(nullptr, wynik);
    EXPECT_TRUE(wynik.isEmpty());

    CZawodnik z;
    struct PgnCase
    {
        QString name;
        QString pgn;
    };
    // The PGN form title-cases the surname and first name and joins them with ", ", dropping extra
    // spaces. A single word gets no comma and has its diacritics stripped.
    const PgnCase pgn[] = {
        { QStringLiteral("KOWALSKI JAN"), QStringLiteral("Kowalski, Jan") },
        { QStringLiteral("nowak,   adam"), QStringLiteral("Nowak, Adam") },
        { QStringLiteral("ŚLĄSKI"), QStringLiteral("Slaski") },
    };
    for (const PgnCase& c : pgn) {
        z.SetNazwiskoImie(c.name);
        z.GetNazwiskoImiePgn(wynik);
        EXPECT_EQ(wynik, c.pgn);
    }
    z.SetNazwiskoImie(QStringLiteral("Jan \"Orzeł\" Nowak"));
    // Quotes are removed for HTML, while letters with diacritics stay.
    EXPECT_EQ(z.GetNazwiskoImieHTML(), QStringLiteral("Jan Orzeł Nowak"));

    struct DateCase
    {
        int y, m, d;
        const char* text;
    };
    // Year 0 prints as four spaces. The date 1900-13-0 blanks all three parts, and year 2199 is
    // accepted.
    const DateCase dates[] = { { 0, 7, 3, "    -07-03" }, { 1985, 12, 31, "1985-12-31" }, { 1900, 13, 0, "    -  -  " },
        { 2199, 1, 9, "2199-01-09" } };
    for (const DateCase& c : dates) {
        z.SetDataUrodzenia(c.y, c.m, c.d);
        EXPECT_EQ(z.GetDataUrodzenia(), QString::fromLatin1(c.text));
    }
    // The text is parsed part by part: an unreadable month becomes 0 while year and day survive,
    // and a lone "20" sets only the year.
    z.SetDataUrodzenia(QStringLiteral("1999-0x-2"));
    EXPECT_EQ(z.GetRokUrodzenia(), 1999);
    EXPECT_EQ(z.GetMiesiacUrodzenia(), 0);
    EXPECT_EQ(z.GetDzienUrodzenia(), 2);
    z.SetDataUrodzenia(QStringLiteral("20"));
    EXPECT_EQ(z.GetRokUrodzenia(), 20);
    EXPECT_EQ(z.GetMiesiacUrodzenia(), 0);
}

TEST(CZawodnik, AgeFromTheStartDate)
{
    CTurniej turniej(false);
    CDateTimeValue start;
    start.SetDate(2024, 3, 1);
    turniej.SetDataRozpoczecia(start);
    CZawodnik* z = turniej.NowyZawodnik();
    // With month and day 0, age is start year minus birth year: 2024 - 2000 = 24. Year 1900, a
    // birth after the start, and a null start date all give 0.
    z->SetDataUrodzenia(2000, 0, 0);
    EXPECT_EQ(z->GetWiek(), 24);
    z->SetDataUrodzenia(1900, 1, 1);
    EXPECT_EQ(z->GetWiek(), 0);
    z->SetDataUrodzenia(2030, 1, 1);
    EXPECT_EQ(z->GetWiek(), 0);
    start.SetStatus(CDateTimeValue::Status::Null);
    turniej.SetDataRozpoczecia(start);
    z->SetDataUrodzenia(2000, 1, 1);
    EXPECT_EQ(z->GetWiek(), 0);
}

TEST(CZawodnik, RatingAndCategoryFollowTheTournamentChoice)
{
    CTurniej turniej(false);
    CZawodnik* z = turniej.NowyZawodnik();
    z->SetRankingFmjd(2100);
    z->SetRankingFmjdBR(2000);
    z->SetRankingFmjdW(1900);
    z->SetRankingLokalny(1500);
    z->SetKategoria(QStringLiteral("M"));
    z->SetKategoriaKobieca(QStringLiteral("MFF"));
    EXPECT_EQ(z->GetRankingFmjd(false), 2100);
    EXPECT_EQ(z->GetKategoria(), QStringLiteral("M"));
    // A women's tournament switches to the W rating and the women's category. With BR on, false
    // gives the BR rating, while true still returns the plain 2100.
    turniej.SetTurniejKobiet(1);
    EXPECT_EQ(z->GetRankingFmjd(false), 1900);
    EXPECT_EQ(z->GetKategoria(), QStringLiteral("MFF"));
    turniej.SetRankingBR(1);
    EXPECT_EQ(z->GetRankingFmjd(false), 2000);
    EXPECT_EQ(z->GetRankingFmjd(true), 2100);
    // With the BR rating at 0, the rating used for computations falls back to the local 1500, not
    // the W rating.
    z->SetRankingFmjdBR(0);
    EXPECT_EQ(z->GetRankingObliczenia(), 1500);
}

TEST(CZawodnik, FinalGroupWithdrawsTheOthersFromTheFinalRounds)
{
    CTurniej turniej(false);
    turniej.SetGrupaFinalowaWlaczona(1);
    turniej.SetPierwszaRundaFinalowa(5);
    CZawodnik* poza = turniej.NowyZawodnik();
    CZawodnik* finalista = turniej.NowyZawodnik();
    finalista->SetGrupaFinalowa(true);
    // Creates records up to round 6, so the checks for rounds 4 to 6 have records to read.
    poza->GetRunda(6);
    EXPECT_FALSE(poza->CzyWycofanyZTurnieju(4));
    // With the final group excluding others from round 5, a non-finalist counts as withdrawn from
    // round 5 on.
    EXPECT_TRUE(poza->CzyWycofanyZTurnieju(5));
    EXPECT_TRUE(poza->CzyWycofanyZKojarzenia(6));
    EXPECT_FALSE(poza->CzyWycofanyZKojarzenia(7)); // no record there
    EXPECT_FALSE(finalista->CzyWycofanyZTurnieju(6));
    // Turning exclusion off also ends the withdrawal that came from the final group.
    turniej.SetGrupaFinalowaWykluczaInnych(0);
    EXPECT_FALSE(poza->CzyWycofanyZTurnieju(6));

    poza->SetWycofanyZTurnieju(true);
    poza->SetPauza(0, true);
    EXPECT_EQ(poza->GetRundaWycofanyZTurnieju(), 1);
    EXPECT_EQ(finalista->GetRundaWycofanyZTurnieju(), -1);
}

TEST(CZawodnik, CountsOverRounds)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    b->SetRankingFmjd(2000);
    // a meets b on board 1 in rounds 0 and 2 and on board 2 in round 1; round 3 is a forfeit with
    // no opponent on board 1.
    Para(0, a, b, 1, WYNIK_WYGRANA, 2.0f, WYNIK_PRZEGRANA, 0.0f);
    Para(1, a, b, 2, WYNIK_PLUS, 2.0f, WYNIK_MINUS, 0.0f);
    Para(2, a, b, 1, WYNIK_REMIS, 1.5f, WYNIK_REMIS, 0.5f);
    a->SetWalkowerBezPrzeciwnika(3, true);
    a->GetRunda(3)->SetNumerPary(1);
    // Three rounds have an opponent, and the forfeit by plus leaves 2 rated games. 3 of 4 records
    // gives 75 percent. Only a gets Elo games, because only b has a rating.
    EXPECT_EQ(a->GetLiczbaPartii(9), 3);
    EXPECT_EQ(a->GetLiczbaRozegranychPartiiRankingowych(9), 2);
    EXPECT_EQ(a->GetLiczbaRozegranychPartiiElo(9), 2);
    EXPECT_EQ(b->GetLiczbaRozegranychPartiiElo(9), 0);
    EXPECT_EQ(a->GetProcentRozegranychPartii(), 75);
    EXPECT_EQ(a->GetIloscPartiiNaSzachownicy(9, 1), 3);
    // Board 1 gives 2 + 1.5 + 2 (the default forfeit points) = 5.5; against b it is 2 + 2 + 1.5,
    // also 5.5. The 1.5 in round 2 makes a result fractional.
    EXPECT_EQ(a->GetSumaNaSzachownicy(9, 1), 5.5f);
    EXPECT_TRUE(a->CzyJakisWynikZmiennoprzecinkowy());
    EXPECT_EQ(a->GetSumaPunktowZPrzeciwnikiem(9, b->GetIdZawodnika()), 5.5f);
    // An id that a never met gives -1.
    EXPECT_EQ(a->GetSumaPunktowZPrzeciwnikiem(9, 77), -1.0f);
    EXPECT_EQ(a->GetPairKey(1), QStringLiteral("0_1_1"));
    // In round 3 the missing opponent shows as -1 in the key.
    EXPECT_EQ(a->GetPairKey(3), QStringLiteral("0_-1_3"));
}

TEST(CZawodnik, CopiesOfPlayerData)
{
    CTurniej turniej(false);
    CZawodnik* zrodlo = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    zrodlo->SetNazwiskoImie(QStringLiteral("Nowak Anna"));
    zrodlo->SetPlec(PLEC_KOBIETA);
    zrodlo->SetKategoriaKobieca(QStringLiteral("MIF"));
    zrodlo->SetRankingFmjdW(1999);
    zrodlo->SetDataUrodzenia(1990, 0, 0);
    zrodlo->SetNumerStartowy(7);
    zrodlo->SetWycofanyZTurnieju(true);
    Para(1, zrodlo, b, 4, WYNIK_WYGRANA, 2.0f);

    CZawodnik kopia;
    // Without rounds, the copy takes the name, the birth date and the effective (women's)
    // category, but not the W rating, the start number or any round records.
    kopia.KopiujDaneZawodnika(zrodlo, false);
    EXPECT_EQ(kopia.GetNazwiskoImie(), QStringLiteral("Nowak Anna"));
    EXPECT_EQ(kopia.GetKategoriaMeska(), QStringLiteral("MIF")); // the effective category lands here
    EXPECT_EQ(kopia.GetRankingFmjdW(), 0);
    EXPECT_EQ(kopia.GetRokUrodzenia(), 1990);
    EXPECT_EQ(kopia.GetNumerStartowy(), 0);
    EXPECT_TRUE(kopia.GetRundy().isEmpty());

    // With true, the copy adds the start number, the withdrawal and the round records: two of
    // them, since the pairing was in round 1.
    kopia.KopiujDaneZawodnika(zrodlo, true);
    EXPECT_EQ(kopia.GetNumerStartowy(), 7);
    EXPECT_TRUE(kopia.GetWycofanyZTurnieju());
    ASSERT_EQ(kopia.GetRundy().size(), 2);
    EXPECT_EQ(kopia.GetRunda(1)->GetIdPrzeciwnika(), b->GetIdZawodnika());
    EXPECT_EQ(kopia.GetRunda(1)->GetNumerPary(), 4);

    CZawodnik polaczenie;
    polaczenie.GetRunda(0)->SetPauza(true, 2.0f);
    // Merges results into a player that already has its own rounds; round 1 takes the source's
    // win.
    polaczenie.KopiujDaneZawodnikaDoPolaczeniaWynikow(zrodlo);
    EXPECT_TRUE(polaczenie.CzyPauza(0)); // empty rounds of the source leave the target alone
    EXPECT_EQ(polaczenie.GetRunda(1)->GetSymbolWyniku(), WYNIK_WYGRANA);
}

TEST(CZawodnik, HighestAverageRatingGroup)
{
    CZawodnik a;
    CZawodnik b;
    CZawodnik c;
    a.SetIdZawodnika(1);
    b.SetIdZawodnika(2);
    c.SetIdZawodnika(2);
    a.SetWarcabyRankingSrMax(1800, &b, false, false);
    a.SetWarcabyRankingSrMax(1700, &c, false, false); // same id: not added again, value stays
    EXPECT_EQ(a.GetZawodnicyRankingSrMax().size(), 1);
    EXPECT_EQ(a.GetWarcabyRankingSrMax(), 1800);
    // b's own 1500 is overwritten with a's 2000 when a passes its value on to its group with the
    // last argument true.
    b.SetWarcabyRankingSrMax(1500, nullptr, false, false);
    a.SetWarcabyRankingSrMax(2000, nullptr, false, false);
    a.SetWarcabyRankingSrMax(0, nullptr, false, true);
    EXPECT_EQ(b.GetWarcabyRankingSrMax(), 2000);
    // With the third argument true the value goes back to 0 and the group is emptied.
    a.SetWarcabyRankingSrMax(0, nullptr, true, false);
    EXPECT_EQ(a.GetWarcabyRankingSrMax(), 0);
    EXPECT_TRUE(a.GetZawodnicyRankingSrMax().isEmpty());
}

TEST(CZawodnik, CategoryTableLookups)
{
    // An empty string counts as a category and sits at index 0.
    EXPECT_TRUE(CZawodnik::IsKategoria(QString()));
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QString()), 0);
    EXPECT_FALSE(CZawodnik::IsKategoria(QStringLiteral("m")));
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("II+")), 5);
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("GMI")), 18);
    // MI resolves by sex: 36 for a woman and 35 for a man.
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("MI"), PLEC_KOBIETA), 36);
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("MI"), PLEC_MEZCZYZNA), 35);
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("MIF"), PLEC_MEZCZYZNA), 34);
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("MF"), PLEC_KOBIETA), 33);
    EXPECT_EQ(CZawodnik::GetIndexKategorii(QStringLiteral("XX"), PLEC_KOBIETA), 0);
    CZawodnik z;
    z.SetPlec(PLEC_KOBIETA);
    // For a woman, category K maps to 18, the same index as GMI.
    z.SetKategoria(QStringLiteral("K"));
    EXPECT_EQ(z.GetNumerKategorii(), 18);
}

TEST(CZawodnik, DeletingAPlayerLeavesNoReferenceBehind)
{
    CTurniej turniej(false);
    CZawodnik* a = turniej.NowyZawodnik();
    CZawodnik* b = turniej.NowyZawodnik();
    a->GetParamListaPrzeciwnikowTmp()->Add(b);
    a->GetParamListaPrzeciwnikowPreferowanych()->Add(b);
    a->GetListaNierozstrzygnietychPrzeciwnikow()->Add(b);
    a->SetWarcabyRankingSrMax(1700, b, false, false);
    // b is also put in the multi-team list, so deleting it must clear that list, each of a's
    // opponent lists, and a's highest-average group.
    turniej.MultiTeamGetListaDruzyn()->Add(b);
    turniej.GetListaZawodnikow()->UsunZawodnikaId(b->GetIdZawodnika());
    EXPECT_TRUE(turniej.MultiTeamGetListaDruzyn()->IsEmpty());
    EXPECT_EQ(turniej.GetListaZawodnikow()->GetSize(), 1);
    EXPECT_TRUE(a->GetParamListaPrzeciwnikowTmp()->IsEmpty());
    EXPECT_TRUE(a->GetParamListaPrzeciwnikowPreferowanych()->IsEmpty());
    EXPECT_TRUE(a->GetListaNierozstrzygnietychPrzeciwnikow()->IsEmpty());
    EXPECT_TRUE(a->GetZawodnicyRankingSrMax().isEmpty());
}
