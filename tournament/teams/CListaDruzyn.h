#pragma once

#include "tournament/model/CListaZawodnikow.h"

class CDruzyna;

// A pair of teams of a round: first (home) and second (guest); either may be null.
struct SPtrParaDruzyn
{
    CDruzyna* first = nullptr;
    CDruzyna* second = nullptr;
};

// The teams of a team tournament, with the list of all players of all teams (one object
// per player id). The team list owns its teams and every player object reachable from a
// team exactly once: the list of all players holds the first object of each id, and an
// object that repeats an id already held (two teams of an old file, each with its own copy
// of one player) is deleted with the teams.
class CListaDruzyn : public CListaZawodnikow
{
    KX_DECLARE_SERIAL(CListaDruzyn)

public:
    CListaDruzyn() = default;
    ~CListaDruzyn() override;

    // The teams through the object protocol, each with its players. Loading checks that
    // every entry is a new team, rebuilds the list of all players (first object of each id)
    // and only then drops what the list held before; a failed load leaves the list as it was.
    void Serialize(CArchive& ar) override;
    // Deletes every team and the player objects of the teams that the list of all players
    // does not hold (the array keeps its pointers, the caller empties it).
    void UsunWszystkich();

    // Sets the owning tournament of the team list and of the list of all players.
    void SetTurniej(CTurniej* turniej);

    CListaZawodnikow* GetListaWszystkichZawodnikow() { return &m_wszyscyZawodnicy; }
    const CListaZawodnikow* GetListaWszystkichZawodnikow() const { return &m_wszyscyZawodnicy; }
    CDruzyna* GetDruzyna(int index) const;
    CDruzyna* GetDruzynaId(int id) const;
    int GetIloscDruzynZawodnika(int idZawodnika) const;

    // The team pair of the round with that pair number.
    bool GetSkojarzonaPara(int runda, int numerPary, SPtrParaDruzyn& para) const;
    // The k-th existing team pair of the round, counting pair numbers from 0.
    bool GetSkojarzonaParaIndex(int runda, int k, SPtrParaDruzyn& para) const;
    // The largest board number of a match of the round; 0 when the teams do not meet.
    int GetNrOstatniejParyZawodnikow(int runda, const SPtrParaDruzyn* mecz) const;
    // The board pair of a match on one board: the first team's player first.
    bool GetSkojarzonaParaZawodnikowIndex(int runda, int szachownica, const SPtrParaDruzyn* mecz, SPtrPara& para) const;
    // The largest board number paired in rounds 0 to the tournament's last paired round.
    int GetMaksymalnaLiczbaSzachownic() const;

    // --- team standings ---
    // Sorts the teams into the standings after the round: the tournament's five team
    // criteria, then the lower starting number. Fewer than two teams stay as they are.
    void SortujWgWynikowKoncowychDruzynowka(int runda);
    // Negative when a ranks higher. Reads paramTieBreakDruzynowy and
    // CSortArray::iParamNrRundy, which a caller of the comparator sets first.
    static int SortowanieWynikiKoncoweDruzynowka(CDruzyna* a, CDruzyna* b);
    // The criteria of the last team standings sort (one sort at a time in the process).
    static int paramTieBreakDruzynowy[5];

private:
    // The player objects of the teams that the list of all players does not hold, each once.
    QList<CZawodnik*> ZawodnicySpozaListy() const;
    void UsunZawodnikow();

    CListaZawodnikow m_wszyscyZawodnicy;
};
