#pragma once

#include "tournament/model/CSortArray.h"
#include "tournament/model/CZawodnik.h"

// A team of a team tournament. It is paired, scored and ranked as a participant (it
// derives from the player record; its name is the player's name field) and holds its
// players in team order. The players belong to the team list's list of all players, not
// to the team. Owned by the team list.
class CDruzyna : public CZawodnik
{
    KX_DECLARE_SERIAL(CDruzyna)

public:
    CDruzyna() = default;
    ~CDruzyna() override;

    QString GetNazwaDruzyny() const { return GetNazwiskoImie(); }
    void SetNazwaDruzyny(const QString& nazwa) { SetNazwiskoImie(nazwa); }

    // The team's players; their starting numbers are first renumbered 1, 2, ... in order.
    CSortArray* GetListaZawodnikow();
    const CSortArray* GetZawodnicy() const { return &m_zawodnicy; }
    CZawodnik* GetZawodnik(int index) const { return m_zawodnicy.GetZawodnik(index); }
    CZawodnik* GetZawodnikId(int id) const { return m_zawodnicy.GetZawodnikId(id); }
    bool CzyWDruzynie(const CZawodnik* zawodnik) const { return m_zawodnicy.GetIndex(zawodnik) >= 0; }
    void DodajZawodnika(CZawodnik* zawodnik) { m_zawodnicy.Add(zawodnik); }
    void UsunZawodnikaZeSkladu(const CZawodnik* zawodnik);

    // A player counts for the team in a round when the team id of his record is the
    // team's id or -1; the player's records up to the round are created first.
    bool CzyGraDlaDruzyny(CZawodnik* zawodnik, int runda) const;

private:
    CSortArray m_zawodnicy;
};
