#pragma once

#include "framework/runtime/CObject.h"
#include "tournament/model/Typy.h"

#include <QList>

class CSortArray;
class CZawodnik;

// What one participant did in one round: status, opponent (by id), colour, pair number,
// result symbol and points, and the subgame results of a match of several games.
// Owned by its player (or team), one per round, index = round counted from 0.
class CDaneRundowe : public CObject
{
    KX_DECLARE_SERIAL(CDaneRundowe)

public:
    CDaneRundowe() = default;

    // Colour, status, symbol, score, opponent, position and pair number always; the team id,
    // the manual flag and the subgame words as the feature word and the file name say.
    // Loading appends subgame words, so records are loaded into fresh objects only.
    void Serialize(CArchive& ar) override;
    // Whether the round records of an archive carry the team id: its file name ends in
    // exactly ".sdw".
    static bool CzyIdDruzynyWPliku(const CArchive& ar);

    eSTATUS_ZAWODNIKA GetStatusZawodnika() const { return m_status; }
    bool CzyBezStatusu() const { return m_status == STATUS_BRAK; }
    bool CzySkojarzony() const { return m_idPrzeciwnika > -1 && m_status == STATUS_SKOJARZONY; }
    bool CzyPauza() const { return m_status == STATUS_PAUZA; }
    bool CzyWycofanyZKojarzenia() const { return m_status == STATUS_WYCOFANY_Z_KOJARZENIA; }
    bool CzyWalkowerBezPrzeciwnika() const { return m_status == STATUS_WALKOWER_BEZ_PRZECIWNIKA; }
    bool CzyRozegranaPartia() const;
    bool CzyPartiaRankingowa() const;

    int GetNumerPary() const { return m_numerPary; }
    eKOLOR_BIEREK GetKolorBierek() const { return m_kolor; }
    int GetIdPrzeciwnika() const { return m_idPrzeciwnika; }
    int GetIdDruzyny() const { return m_idDruzyny; }
    bool IsManualPairing() const { return m_recznieSkojarzony == 1; }
    int GetManualPairing() const { return m_recznieSkojarzony; }
    eSYMBOL_WYNIKU GetSymbolWyniku() const { return m_symbol; }
    // Remembered index of the opponent in the list last searched; -1 none. A hint only.
    int GetPozycjaPrzeciwnika() const { return m_pozycjaPrzeciwnika; }

    // Points of the round: the match result 0/1/2 of the subgames when there are any,
    // else the stored score.
    float GetWynik() const;
    // The stored score field as it is, whatever the subgames say.
    float GetWynikZapisany() const { return m_wynik; }

    // The opponent looked up by id in a player list; the remembered position is tried
    // first and updated after a scan. None when the id is below 0 or not in the list.
    CZawodnik* GetPrzeciwnik(const CSortArray* lista) const;

    // Subgame words: own symbol * 256 + opponent's symbol.
    const QList<quint32>& GetSubgameWords() const { return m_podpartie; }
    int GetSubgameResultsSize() const { return static_cast<int>(m_podpartie.size()); }
    int GetFullSubgamesResultsCount() const;
    bool isResultativeSubgame() const;
    static eSYMBOL_WYNIKU SymbolWlasny(quint32 word);
    static eSYMBOL_WYNIKU SymbolPrzeciwnika(quint32 word);
    // Points of a symbol inside a subgame sum: win and "+" 2; draws 1; everything else 0.
    static int PunktyPodpartii(int symbol);

    void SetNumerPary(int numer) { m_numerPary = numer; }
    void SetKolorBierek(eKOLOR_BIEREK kolor) { m_kolor = kolor; }
    void SetIdPrzeciwnika(int id);
    void SetIdDruzyny(int id) { m_idDruzyny = id; }
    void setManualPairing(int reczne) { m_recznieSkojarzony = reczne; }
    void SetPozycjaPrzeciwnika(int pozycja) { m_pozycjaPrzeciwnika = pozycja; }
    void SetWynik(eSYMBOL_WYNIKU symbol, float punkty);
    void SetPauza(bool wlacz, float punkty);
    void SetWycofanyZKojarzenia(bool wlacz);
    void SetWalkowerBezPrzeciwnika(bool wlacz, float punkty);
    void KopiujDaneRundowe(const CDaneRundowe* zrodlo);

    void AddSubgameResult(eSYMBOL_WYNIKU wlasny, eSYMBOL_WYNIKU przeciwnika);
    void ModifySubgameResult(int index, eSYMBOL_WYNIKU wlasny, eSYMBOL_WYNIKU przeciwnika);
    void DeleteSubgameResult(int index);
    // Pads the list up to the index first, so reading past the end grows the list.
    eSYMBOL_WYNIKU GetSubgameResult(int index);
    void fillEmptySubgamesResults(int index);
    void SprawdzInnySymbolWyniku();
    void WyczyscWyniki();
    void DeleteAllSubgamesResult() { WyczyscWyniki(); }

protected:
    // Result of the whole match from the subgame list: 2 won, 1 drawn, 0 lost or nothing.
    int GetSubgamesResult() const;

private:
    void SprawdzIndeks(int index) const;

    float m_wynik = 0.0f;
    int m_numerPary = -1;
    eSTATUS_ZAWODNIKA m_status = STATUS_BRAK;
    mutable int m_pozycjaPrzeciwnika = -1;
    int m_idPrzeciwnika = -1;
    int m_idDruzyny = -1;
    QList<quint32> m_podpartie;
    int m_recznieSkojarzony = 0;
    eKOLOR_BIEREK m_kolor = KOLOR_BRAK;
    eSYMBOL_WYNIKU m_symbol = WYNIK_BRAK;
};
