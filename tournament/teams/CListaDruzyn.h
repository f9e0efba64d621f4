#pragma once

#include "tournament/model/CListaZawodnikow.h"

class CDruzyna;

// A pair of teams of a round: first (home) and second (guest); either may be null.
struct SPtrParaDruzyn
{
    CDruzyna* first = nullptr;
    CDruzyna* second = nullptr;
};

// The teams of a team tournament, with the list of all players of all teams. The list of
// all players owns the player objects (deleted with the team list); the teams themselves
// are deleted by the tournament.
class CListaDruzyn : public CListaZawodnikow
{
    KX_DECLARE_SERIAL(CListaDruzyn)

public:
    CListaDruzyn() = default;
    ~CListaDruzyn() override;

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

private:
    CListaZawodnikow m_wszyscyZawodnicy;
};
