#pragma once

#include "framework/runtime/CObject.h"

#include <QList>
#include <QStringList>

#include <functional>

class CTurniej;
class CZawodnik;

// An ordered array of player (or team) pointers with the sorts of the model. The base of
// the player list, the team list and the pairing score groups; players keep scratch arrays
// of it too. The array does not own its players, except that UsunZawodnika and
// UsunZawodnikaId delete the player they remove.
class CSortArray : public CObject
{
    KX_DECLARE_SERIAL(CSortArray)

public:
    // Negative when the first player goes first, positive when the second does, 0 equal.
    using Comparator = std::function<int(CZawodnik*, CZawodnik*)>;

    CSortArray() = default;
    ~CSortArray() override;
    CSortArray(const CSortArray&) = delete;
    CSortArray& operator=(const CSortArray&) = delete;

    // The players through the object protocol. Loading replaces the entries (dropping the
    // old ones, never deleting them); a player met before in the archive comes back as the
    // same object, which the array does not own.
    void Serialize(CArchive& ar) override;

    CTurniej* GetTurniej() const { return m_turniej; }
    void SetTurniej(CTurniej* turniej) { m_turniej = turniej; }

    int GetSize() const { return static_cast<int>(m_elementy.size()); }
    bool IsEmpty() const { return m_elementy.isEmpty(); }
    // The entry at an index; outside the array raises the invalid-argument exception.
    CZawodnik* GetAt(int index) const;
    CZawodnik* GetZawodnik(int index) const { return GetAt(index); }
    int GetIndex(const CZawodnik* zawodnik) const;
    CZawodnik* GetZawodnikId(int id) const;
    const QList<CZawodnik*>& GetElementy() const { return m_elementy; }
    QList<CZawodnik*>::const_iterator begin() const { return m_elementy.cbegin(); }
    QList<CZawodnik*>::const_iterator end() const { return m_elementy.cend(); }

    int Add(CZawodnik* zawodnik);
    void InsertAt(int index, CZawodnik* zawodnik);
    void SetAt(int index, CZawodnik* zawodnik);
    // Sets the entry, growing the array with empty entries up to the index.
    void SetAtGrow(int index, CZawodnik* zawodnik);
    // Takes the entry out without deleting the player.
    void RemoveAt(int index);
    void RemoveAll() { m_elementy.clear(); }
    // Takes over the other array's entries (shared, not owned).
    void Copy(const CSortArray& inna);
    // One step of the round-robin circle: the last player moves to place 0 (odd size) or
    // place 1 (even size, place 0 stays); the others move one place on. Fewer than three
    // players stay as they are. (Defined with the round-robin schedules.)
    void KaruzelaKolowka();
    // Full cyclic shift: the last player moves to place 0. Fewer than three stay as they are.
    void Rotacja();

    // Remove and delete the player; the owner tournament forgets every reference to it.
    void UsunZawodnika(int index);
    void UsunZawodnikaId(int id);

    void Sort(const Comparator& cmp);
    // The model's own quicksort: not stable, and the order of equal players is part of
    // the pairings and standings. The scans are bounded, so a comparator that is not a
    // strict order cannot read outside the range.
    static void QuickSort(CZawodnik** items, int low, int high, const Comparator& cmp);

    void SortujWgRankinguLokalnego();
    static int SortujRankingLokalny(CZawodnik* a, CZawodnik* b);

    // Board order of the round in iParamNrRundy: higher pairing score, then higher sum of
    // the pair's pairing scores, then lower starting number; unpaired players tie.
    void SortujWgKolejnosciPar(int runda);
    static int SortujKloejnoscPar(CZawodnik* a, CZawodnik* b);

    // --- orders of the Swiss pairing (defined in tournament/pairing/) ---
    // Pairing order of round R: higher pairing score, the two sort criteria of the current
    // options, lower starting number.
    void SortujDoKojarzenia(int runda);
    static int SortujKojarzenie(CZawodnik* a, CZawodnik* b);
    void SortujWgNumerowStartowych();
    static int SortujNumeryStartowe(CZawodnik* a, CZawodnik* b);
    // Score up to the round, higher first, then the lower starting number (SortujSumaPkt).
    void SortujWgSumyPkt(int runda);
    // Fewest possible opponents first (with colours: fewest colour-fitting ones), players
    // with none last; without colours ties go by the random key.
    void SortujWgParametrowIlosciowych(bool kolor);
    static int SortujParametryIlosciowe(CZawodnik* a, CZawodnik* b);
    static int SortujParametryIloscioweZKolorem(CZawodnik* a, CZawodnik* b);
    void SortujWgParamPolozenieWGrupiePkt(bool rosnaco);
    // Sort criteria of the pairing order (tie-break codes; 0 none).
    static int param1KryteriumSortowaniaKojarzenie;
    static int param2KryteriumSortowaniaKojarzenie;

    // --- final standings and the list orders (tournament/standings/) ---
    // Final standings after the round: final group first when it is in force, then the
    // tie-break list slot by slot, then the lower starting number. The team-list flag takes
    // the tournament's five team tie-breaks. Needs the owning tournament.
    void SortujWgWynikowKoncowych(int runda, bool listaDruzynowa);
    static int SortowanieWynikiKoncowe(CZawodnik* a, CZawodnik* b);
    // The first group of the code-31 grouping holding the first player, else the second.
    static CSortArray* GetGrupaLepszyZLepszym(CZawodnik* a, CZawodnik* b);
    void SortujWgNazwisk();
    void SortujWgDatyUrodzenia();
    void SortujWgParametrowSortowania();
    void SortujWgNumerowStartowychMalejaco();
    void SortujWgParametruMiejsceWTabeli();
    void SortujWgNumerPary(int runda);
    static int SortujNazwiska(CZawodnik* a, CZawodnik* b);
    static int SortujDataUrodzenia(CZawodnik* a, CZawodnik* b);
    static int SortujSumaPkt(CZawodnik* a, CZawodnik* b);
    static int SortujWgParametrow(CZawodnik* a, CZawodnik* b);
    static int SortujNumeryStartoweMalejaco(CZawodnik* a, CZawodnik* b);
    static int SortujWgParemtruMiejsce(CZawodnik* a, CZawodnik* b);
    static int SortujNumerPary(CZawodnik* a, CZawodnik* b);
    // Each federation code once, in the order of the array (case-sensitive).
    void GetListaFederacji(QStringList& federacje) const;

    // Sort parameters of the standings comparator (one sort at a time in the process).
    static int paramTieBreak[7];
    static bool paramGrupaFinalowaWlaczona;
    static bool paramObliczajLepszyWynikZLepszym;
    static bool bBezKlasyfLepszyWynikWyzej;
    static QList<CSortArray*> paramGrupyLepszyWynikZLepszym; // owned groups of tied players
    static int paramSortowanie[5];

    // Round up to which the round-dependent comparators compute (one sort at a time).
    static int iParamNrRundy;

private:
    void SprawdzIndeks(int index) const;
    // The better-result-against-the-better values of players tied up to code 31.
    void UstalLepszyWynikZLepszym();
    void Zniszcz(CZawodnik* zawodnik);

protected:
    // The entries, for the derived lists' own loading.
    void ZastapElementy(const QList<CZawodnik*>& elementy) { m_elementy = elementy; }

private:
    QList<CZawodnik*> m_elementy;
    CTurniej* m_turniej = nullptr;
};
