#pragma once

#include "framework/runtime/CObject.h"
#include "tournament/model/CSortArray.h"
#include "tournament/model/Typy.h"

#include <QString>

struct SKlasyfikacjaDruzynowaInd;

// One team of the team classification of an individual tournament: the players of one
// federation or club of one source tournament, in final-standings order. A team scores
// the sum of its players' places (lower is better) or their percentage scores plus
// bonuses for the top ten (higher is better), optionally over its best results only.
// Owned by the classification set; the players, the settings and the source's player
// list are not owned.
class CDruzynaInd : public CObject
{
public:
    CDruzynaInd(int runda, SKlasyfikacjaDruzynowaInd* ustawienia, CSortArray* wszyscy, eTIE_BREAK kryterium,
        const QString& zrodlo);
    ~CDruzynaInd() override;
    CDruzynaInd(const CDruzynaInd&) = delete;
    CDruzynaInd& operator=(const CDruzynaInd&) = delete;

    void SetNazwaDruzyny(const QString& nazwa) { m_nazwa = nazwa; }
    QString* GetNazwaDruzyny() { return &m_nazwa; }
    const QString& GetNazwa() const { return m_nazwa; }
    // In federation mode the English name of a listed three-letter code; else the name.
    QString GetPelnaNazwaDruzyny() const;
    const QString& GetZrodlo() const { return m_zrodlo; }
    int GetRunda() const { return m_runda; }

    CSortArray* GetListaZawodnikow() { return &m_zawodnicy; }
    void DodajZawodnika(CZawodnik* zawodnik) { m_zawodnicy.Add(zawodnik); }
    // Higher score up to the entry's round first, then the lower starting number.
    void SortujZawodnikowWgSumyPkt();

    float GetSumaPunktow() const;
    // Score of the player at the index; 0 past the end.
    float GetSumaPktZawodnika(int index) const;
    // Score of the counted players.
    float GetSumaPktDruzyny() const;
    // Place of the first player; 0 without players.
    int GetMiejsceNajlepszegoZawodnika() const;
    // Places of the counted players, a shared place c ways adding 1/c; a team short of
    // the counted number pays the place after the last for each missing player.
    float GetSumaMiejscIndywidualnych() const;
    // Percentage scores of the counted players plus their top-ten bonuses; stores each
    // player's percentage and bonus. 0 for a player while no round is complete.
    float GetWynikProcentowy();
    float GetSumaPunktowDruzynowych();
    // Sum over all players of the source tournament's first tie-break value.
    float GetSumaPierwszegoKryteriumPunktacjiPom() const;
    void SetParamSumaCalosciowa(float suma) { m_sumaCalosciowa = suma; }
    float GetParamSumaCalosciowa() const { return m_sumaCalosciowa; }

private:
    int IloscLiczonych() const;
    bool CzyTrybKlubowy() const;

    SKlasyfikacjaDruzynowaInd* m_ustawienia = nullptr;
    CSortArray m_zawodnicy;
    CSortArray* m_wszyscy = nullptr;
    QString m_nazwa;
    QString m_zrodlo;
    int m_runda = 0;
    float m_sumaCalosciowa = 0.0f;
    eTIE_BREAK m_kryterium = 0;
};
