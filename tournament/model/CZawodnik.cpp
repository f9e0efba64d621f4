/*
 * Per-round records of a player are kept as a list of heap records indexed by round, which the
 * player owns. Writers go through GetRunda, which first appends empty records up to the round.
 * Writing round 5 of a player with two records therefore creates records 2 to 5. Read queries use
 * ZnajdzRunde, create nothing, and answer false, none or -1 for a missing round. Opponents are
 * stored by id and resolved through the owner list m_lista, which also leads to the tournament's
 * bye points, team mode and final-group settings, with fixed defaults when there is no tournament.
 */
#include "tournament/model/CZawodnik.h"

#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"

#include <cmath>

CZawodnik::~CZawodnik()
{
    // Deletes the owned records; clearing afterwards leaves no dangling pointers in the list.
    qDeleteAll(m_rundy);
    m_rundy.clear();
    // The scratch arrays and the list of players sharing the highest average hold other
    // players; they are emptied, never deleting those players.
    m_przeciwnicyTmp.RemoveAll();
    m_przeciwnicyPreferowani.RemoveAll();
    m_nierozstrzygnieciPrzeciwnicy.RemoveAll();
    m_zawodnicyRankingSrMax.clear();
}

// Null when the player is on no list or the list has no tournament.
CTurniej* CZawodnik::GetTurniej() const { return m_lista != nullptr ? m_lista->GetTurniej() : nullptr; }

// --- round access ---

CDaneRundowe* CZawodnik::GetRunda(int runda)
{
    // After filling, the list holds at least runda + 1 records, so at() is in range.
    WypelnijPusteWskaznikiRund(runda);
    return m_rundy.at(runda);
}

const CDaneRundowe* CZawodnik::ZnajdzRunde(int runda) const
{
    if (runda < 0 || runda >= m_rundy.size()) {
        return nullptr;
    }
    return m_rundy.at(runda);
}

void CZawodnik::WypelnijPusteWskaznikiRund(int runda)
{
    if (runda < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative round index %1").arg(runda));
    }
    // The cast before + 1 keeps runda = INT_MAX from overflowing int. With 2 records and runda 4,
    // it appends 3 records, giving size 5.
    while (m_rundy.size() < static_cast<qsizetype>(runda) + 1) {
        m_rundy.append(new CDaneRundowe());
    }
}

void CZawodnik::WyczyscWszystkieDaneRundowe()
{
    qDeleteAll(m_rundy);
    m_rundy.clear();
}

bool CZawodnik::CzyPauza(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr && dane->CzyPauza();
}

bool CZawodnik::CzySkojarzony(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr && dane->CzySkojarzony();
}

bool CZawodnik::CzyRozegranaPartia(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr && dane->CzyRozegranaPartia();
}

bool CZawodnik::CzyPartiaRankingowa(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr && dane->CzyPartiaRankingowa();
}

bool CZawodnik::CzyWalkowerBezPrzeciwnika(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr && dane->CzyWalkowerBezPrzeciwnika();
}

eKOLOR_BIEREK CZawodnik::GetKolorBierek(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    // A colour is reported only for a paired round; a bye or unpaired round gives none even if a
    // colour is stored.
    return dane != nullptr && dane->CzySkojarzony() ? dane->GetKolorBierek() : KOLOR_BRAK;
}

eSYMBOL_WYNIKU CZawodnik::GetSymbolWyniku(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr ? dane->GetSymbolWyniku() : WYNIK_BRAK;
}

int CZawodnik::GetNumerPary(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr ? dane->GetNumerPary() : -1;
}

bool CZawodnik::CzyBrakWyniku(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    // True only for a paired round still without a result; unpaired rounds without a result do not
    // count.
    return dane != nullptr && dane->GetSymbolWyniku() == WYNIK_BRAK && dane->CzySkojarzony();
}

CZawodnik* CZawodnik::GetPrzeciwnik(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    return dane != nullptr ? dane->GetPrzeciwnik(m_lista) : nullptr;
}

// Not const because GetRunda creates missing records.
bool CZawodnik::IsManualPairing(int runda) { return GetRunda(runda)->IsManualPairing(); }

void CZawodnik::SetManualPairing(int runda) { GetRunda(runda)->setManualPairing(1); }

// --- writers ---

void CZawodnik::Skojarz(
    int runda, const CZawodnik* przeciwnik, eKOLOR_BIEREK kolor, int numerPary, bool reczne, int idDruzyny)
{
    // Pairing overwrites the colour, opponent and pair number and resets the result to none with 0
    // points. The team id changes only in a team tournament; otherwise the stored one stays.
    CDaneRundowe* dane = GetRunda(runda);
    dane->SetKolorBierek(kolor);
    dane->SetIdPrzeciwnika(przeciwnik != nullptr ? przeciwnik->GetIdZawodnika() : -1);
    dane->SetNumerPary(numerPary);
    dane->SetWynik(WYNIK_BRAK, 0.0f);
    dane->setManualPairing(reczne ? 1 : 0);
    if (CzyTurniejDruzynowy()) {
        dane->SetIdDruzyny(idDruzyny);
    }
}

void CZawodnik::Rozkojarz(int runda)
{
    CDaneRundowe* dane = GetRunda(runda);
    dane->SetKolorBierek(KOLOR_BRAK);
    dane->SetNumerPary(-1);
    dane->SetIdPrzeciwnika(-1); // also turns a paired status into none
    dane->SetPauza(false, 0.0f); // a bye status becomes none
    dane->WyczyscWyniki();
    if (CzyTurniejDruzynowy()) {
        dane->SetIdDruzyny(-1);
    }
}

void CZawodnik::RozkojarzWszystkieRundyOd(int runda)
{
    Rozkojarz(runda);
    // Round runda is unpaired even past the existing records, which creates them; every later
    // record is unpaired too. Opponents' records are not touched.
    for (int i = runda + 1; i < m_rundy.size(); ++i) {
        Rozkojarz(i);
    }
}

void CZawodnik::RozkojarzPrzeciwnikow()
{
    for (int i = 0; i < m_rundy.size(); ++i) {
        if (!m_rundy.at(i)->CzySkojarzony()) {
            continue;
        }
        // The opponent is unpaired at the same round index, so both sides lose the pairing. An
        // opponent missing from the list is skipped, and only this side is cleared.
        CZawodnik* przeciwnik = m_rundy.at(i)->GetPrzeciwnik(m_lista);
        if (przeciwnik != nullptr) {
            przeciwnik->Rozkojarz(i);
        }
        Rozkojarz(i);
    }
}

void CZawodnik::SetPauza(int runda, bool wlacz) { GetRunda(runda)->SetPauza(wlacz, PunktyZaPauze()); }

void CZawodnik::SetWalkowerBezPrzeciwnika(int runda, bool wlacz)
{
    GetRunda(runda)->SetWalkowerBezPrzeciwnika(wlacz, PunktyZaWalkowerWygrany());
}

void CZawodnik::SetWycofanyZKojarzenia(int runda, bool wlacz) { GetRunda(runda)->SetWycofanyZKojarzenia(wlacz); }

void CZawodnik::SetWynik(int runda, eSYMBOL_WYNIKU symbol, float punkty) { GetRunda(runda)->SetWynik(symbol, punkty); }

float CZawodnik::PunktyZaPauze() const
{
    const CTurniej* turniej = GetTurniej();
    // Without a tournament, a bye is worth 2.0, a win on the 2-1-0 scale of the records.
    return turniej != nullptr ? turniej->GetPunktyZaPauze() : 2.0f;
}

float CZawodnik::PunktyZaWalkowerWygrany() const
{
    const CTurniej* turniej = GetTurniej();
    return turniej != nullptr ? turniej->GetPunktyZaWalkowerWygrany() : 2.0f;
}

bool CZawodnik::CzyTurniejDruzynowy() const
{
    const CTurniej* turniej = GetTurniej();
    return turniej != nullptr && turniej->CzyDruzynowy();
}

// --- withdrawal ---

bool CZawodnik::CzyWykluczonyPrzezGrupeFinalowa(int runda) const
{
    const CTurniej* turniej = GetTurniej();
    // All four must hold: final group on, the group excludes others, the round has reached the
    // first final round, and the player is not in the group.
    return turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0
        && turniej->GetGrupaFinalowaWykluczaInnych() != 0 && runda >= turniej->GetPierwszaRundaFinalowa()
        && m_grupaFinalowa == 0;
}

bool CZawodnik::CzyWycofanyZTurnieju(int runda) const
{
    return m_wycofanyZTurnieju || CzyWykluczonyPrzezGrupeFinalowa(runda);
}

bool CZawodnik::CzyWycofanyZKojarzenia(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    // A round without a record answers false even for a player withdrawn from the tournament.
    if (dane == nullptr) {
        return false;
    }
    if (CzyWycofanyZTurnieju(runda)) {
        return true;
    }
    return dane->CzyWycofanyZKojarzenia();
}

int CZawodnik::GetRundaWycofanyZTurnieju() const
{
    if (!m_wycofanyZTurnieju) {
        return -1;
    }
    for (int i = 0; i < m_rundy.size(); ++i) {
        // The withdrawal round is the first record without a status. When every record has one, it
        // is GetIloscRund, the last record's index.
        if (m_rundy.at(i)->CzyBezStatusu()) {
            return i;
        }
    }
    return GetIloscRund();
}

// --- counts and sums ---

int CZawodnik::KoniecZakresu(int runda) const
{
    if (runda < 0) {
        return 0;
    }
    // Gives the end of a 0..r walk. Round 3 with 2 records gives min(4, 2) = 2, and round 1 with 5
    // records gives 2. A negative round gives 0, so sums and counts are empty.
    return static_cast<int>(qMin(static_cast<qsizetype>(runda) + 1, m_rundy.size()));
}

float CZawodnik::GetSumaPunktow(int runda) const
{
    float suma = 0.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        suma += m_rundy.at(i)->GetWynik();
    }
    return suma;
}

int CZawodnik::GetLiczbaPartii(int runda) const
{
    int ile = 0;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        // Only paired rounds count; byes and forfeits without an opponent do not.
        ile += m_rundy.at(i)->CzySkojarzony() ? 1 : 0;
    }
    return ile;
}

int CZawodnik::GetLiczbaRozegranychPartiiRankingowych(int runda) const
{
    int ile = 0;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        ile += m_rundy.at(i)->CzyPartiaRankingowa() ? 1 : 0;
    }
    return ile;
}

int CZawodnik::GetLiczbaRozegranychPartiiElo(int runda) const
{
    int ile = 0;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzyPartiaRankingowa()) {
            continue;
        }
        const CZawodnik* przeciwnik = dane->GetPrzeciwnik(m_lista);
        // Counts rated games whose opponent is found in the list and has a positive rating.
        if (przeciwnik != nullptr && przeciwnik->GetRankingFmjd(false) > 0) {
            ++ile;
        }
    }
    return ile;
}

int CZawodnik::GetProcentRozegranychPartii() const
{
    if (m_rundy.isEmpty()) {
        return 0;
    }
    // Integer percent, cut. Five paired rounds out of 7 records gives 500 / 7 = 71. GetIloscRund
    // is the last index, so every record is covered.
    return GetLiczbaPartii(GetIloscRund()) * 100 / static_cast<int>(m_rundy.size());
}

float CZawodnik::GetSumaNaSzachownicy(int runda, int szachownica) const
{
    float suma = 0.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        // The board is the round's pair number; forfeits without an opponent count as well.
        if ((dane->CzySkojarzony() || dane->CzyWalkowerBezPrzeciwnika()) && dane->GetNumerPary() == szachownica) {
            suma += dane->GetWynik();
        }
    }
    return suma;
}

int CZawodnik::GetIloscPartiiNaSzachownicy(int runda, short szachownica) const
{
    int ile = 0;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if ((dane->CzySkojarzony() || dane->CzyWalkowerBezPrzeciwnika()) && dane->GetNumerPary() == szachownica) {
            ++ile;
        }
    }
    return ile;
}

int CZawodnik::CzyJuzSkojarzony() const
{
    for (const CDaneRundowe* dane : m_rundy) {
        // Returns 1 at the first paired or bye record, and 0 with none or no records.
        if (dane->CzySkojarzony() || dane->CzyPauza()) {
            return 1;
        }
    }
    return 0;
}

bool CZawodnik::CzyGraliRazem(int runda, const CZawodnik* inny) const
{
    if (inny == nullptr) {
        return false;
    }
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (dane->CzySkojarzony() && dane->GetIdPrzeciwnika() == inny->GetIdZawodnika()) {
            return true;
        }
    }
    return false;
}

int CZawodnik::GetNrRundyZPrzeciwnikiem(int runda, int idPrzeciwnika) const
{
    if (idPrzeciwnika < 0) {
        return -1;
    }
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        // Unlike CzyGraliRazem, this does not require paired status and returns the earliest
        // matching round. The negative-id check keeps the -1 of rounds without an opponent from
        // matching.
        if (m_rundy.at(i)->GetIdPrzeciwnika() == idPrzeciwnika) {
            return i;
        }
    }
    return -1;
}

bool CZawodnik::CzyJakisWynikZmiennoprzecinkowy() const
{
    for (const CDaneRundowe* dane : m_rundy) {
        const float wynik = dane->GetWynik();
        // Detects any fractional result: 1.5 gives true, 2.0 does not.
        if (wynik != std::floor(wynik)) {
            return true;
        }
    }
    return false;
}

void CZawodnik::ZapomnijZawodnika(const CZawodnik* inny)
{
    for (CSortArray* lista : { &m_przeciwnicyTmp, &m_przeciwnicyPreferowani, &m_nierozstrzygnieciPrzeciwnicy }) {
        // Walking backwards keeps RemoveAt from shifting entries not yet visited, so every
        // occurrence is removed.
        for (int i = lista->GetSize() - 1; i >= 0; --i) {
            if (lista->GetAt(i) == inny) {
                lista->RemoveAt(i);
            }
        }
    }
    m_zawodnicyRankingSrMax.removeAll(const_cast<CZawodnik*>(inny));
}
