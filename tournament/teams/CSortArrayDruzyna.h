#pragma once

#include "tournament/model/CSortArray.h"
#include "tournament/model/Typy.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDruzynaInd;
class CSortArray;
class CTurniej;
class CZawodnik;
struct SKlasyfikacjaDruzynowaInd;

// The team classification of an individual tournament: its team entries (owned), and for
// the tournament's own set the tournaments to combine (not owned; each must outlive the
// set's use) and the owning tournament. A set built elsewhere has neither. The player
// array it inherits stays empty: the players are in the entries, which are refilled before
// every use.
class CSortArrayDruzyna : public CSortArray
{
public:
    explicit CSortArrayDruzyna(CTurniej* wlasciciel = nullptr)
        : m_wlasciciel(wlasciciel)
    {
    }
    ~CSortArrayDruzyna() override;
    CSortArrayDruzyna(const CSortArrayDruzyna&) = delete;
    CSortArrayDruzyna& operator=(const CSortArrayDruzyna&) = delete;

    // --- source tournaments ---
    CTurniej* GetWlasciciel() const { return m_wlasciciel; }
    const QList<CTurniej*>& GetTurnieje() const { return m_turnieje; }
    void DodajTurniej(CTurniej* turniej) { m_turnieje.append(turniej); }
    void WyczyscTurnieje() { m_turnieje.clear(); }
    // Forgets a tournament that is about to go away.
    void UsunTurniej(const CTurniej* turniej) { m_turnieje.removeAll(const_cast<CTurniej*>(turniej)); }

    // --- entries ---
    int GetIloscDruzyn() const { return static_cast<int>(m_druzyny.size()); }
    // The entry at an index; outside raises the invalid-argument exception.
    CDruzynaInd* GetDruzyna(int index) const;
    // Deletes every entry.
    void UsunWszystkie();
    void RemoveAll()
    {
        UsunWszystkie();
        CSortArray::RemoveAll();
    }

    // Puts the player into the entry of his club or federation and source, creating it.
    void DodajNowaDruzyne(int runda, SKlasyfikacjaDruzynowaInd* ustawienia, CSortArray* wszyscy, eTIE_BREAK kryterium,
        CZawodnik* zawodnik, const QString& zrodlo);
    // Adds every player of a tournament (of a team tournament: every player of its teams)
    // in its final standings after its last complete round, with the places set.
    void WczytajZawodnikowTurnieju(CTurniej* turniej, const QString& zrodlo);
    // Empties the set, then adds the source tournaments as "1", "2", ... in
    // multi-tournament mode (recording their number), else the owner itself as "1".
    void PrzygotujWyniki();

    CDruzynaInd* GetDruzynaNazwa(const QString& nazwa) const;
    void GetListaZawodnikowDruzyny(const QString& nazwa, CSortArray& wyjscie) const;
    float GetSumpaPunktowDruzynowych(const QString& nazwa) const;
    // Team names in classification order (entries of one name share their combined value);
    // appended to out, each once.
    void GetListaNazwDruzynWyniki(const SKlasyfikacjaDruzynowaInd& ustawienia, QStringList& wyjscie);
    // Team names in alphabetical order, appended to out, each once.
    void GetListaNazwDruzynListaStartowa(QStringList& wyjscie);

    // --- orders ---
    void SortujWynikiKoncowe(const SKlasyfikacjaDruzynowaInd* ustawienia, int);
    void SortujParamSumaCalosciowa(bool malejaco);
    void SortujListaStartowa();
    void SortujWgNazwy() { SortujListaStartowa(); }
    void SortujWynikiProcentowyZawodnikow();
    void SortujWynikiSumaMiejscZawodnikow();
    void SortujWynikiSumaPunktowZawodnikow();
    void SortujWgSumyPierwszegoKryteriumPunktacjiPom();

    using Komparator = int (*)(CDruzynaInd*, CDruzynaInd*);
    static int SortujAlfabetycznie(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujParamSumaCalosciowa(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujParamSumaCalosciowaDesc(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujWynikiSumaPunktowZawodnikow(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujWynikiProcentoweZawodnikow(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujWynikiSumaMiejscZawodnikow(CDruzynaInd* a, CDruzynaInd* b);
    static int SortujWgSumyPierwszegoKryteriumPunktacjiPom(CDruzynaInd* a, CDruzynaInd* b);

private:
    void Sortuj(Komparator komparator);

    CTurniej* m_wlasciciel = nullptr;
    QList<CTurniej*> m_turnieje;
    QList<CDruzynaInd*> m_druzyny;
};
