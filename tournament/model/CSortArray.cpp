/*
 * Holds an ordered array of player pointers and applies the model's sorts to it; GetAt, SetAt,
 * RemoveAt and UsunZawodnika throw the invalid-argument exception for an index outside the array.
 * Entries are borrowed, except through UsunZawodnika and UsunZawodnikaId, which take the player
 * out and then have Zniszcz clear the tournament's references before deleting it. Sort hands the
 * array's storage to the model's quicksort with a comparator. Comparators that need a round read
 * it from the static iParamNrRundy, which the matching Sortuj method sets just before sorting.
 */
#include "tournament/model/CSortArray.h"

#include "framework/archive/ArchiveCollections.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/QuickSortTablicy.h"

#include <utility>

KX_IMPLEMENT_SERIAL(CSortArray, CObject, 0)

int CSortArray::iParamNrRundy = 0;

CSortArray::~CSortArray() = default;

void CSortArray::Serialize(CArchive& ar) { SerializeObjectArray(ar, m_elementy); }

CZawodnik* CSortArray::GetAt(int index) const
{
    SprawdzIndeks(index);
    return m_elementy.at(index);
}

int CSortArray::GetIndex(const CZawodnik* zawodnik) const
{
    // Compares pointers and returns the first match; -1 when the player is absent.
    for (int i = 0; i < GetSize(); ++i) {
        if (m_elementy.at(i) == zawodnik) {
            return i;
        }
    }
    return -1;
}

CZawodnik* CSortArray::GetZawodnikId(int id) const
{
    // Empty entries are skipped; returns the first player with the id, or null.
    for (CZawodnik* zawodnik : m_elementy) {
        if (zawodnik != nullptr && zawodnik->GetIdZawodnika() == id) {
            return zawodnik;
        }
    }
    return nullptr;
}

int CSortArray::Add(CZawodnik* zawodnik)
{
    m_elementy.append(zawodnik);
    // Returns the new entry's index.
    return GetSize() - 1;
}

void CSortArray::InsertAt(int index, CZawodnik* zawodnik)
{
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > GetSize()) {
        throw CInvalidArgumentException(QStringLiteral("insert position %1 outside the array").arg(index));
    }
    m_elementy.insert(index, zawodnik);
}

void CSortArray::SetAt(int index, CZawodnik* zawodnik)
{
    SprawdzIndeks(index);
    m_elementy[index] = zawodnik;
}

void CSortArray::SetAtGrow(int index, CZawodnik* zawodnik)
{
    if (index < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative array index %1").arg(index));
    }
    // Example: size 2 and index 4 append empty entries at 2, 3 and 4, and then entry 4 is set.
    while (GetSize() <= index) {
        m_elementy.append(nullptr);
    }
    m_elementy[index] = zawodnik;
}

void CSortArray::RemoveAt(int index)
{
    SprawdzIndeks(index);
    m_elementy.removeAt(index);
}

void CSortArray::Copy(const CSortArray& inna)
{
    if (&inna != this) {
        // Self-copy is skipped; afterwards both arrays share the same player pointers.
        m_elementy = inna.m_elementy;
    }
}

void CSortArray::UsunZawodnika(int index)
{
    SprawdzIndeks(index);
    // The entry is taken out before destruction, so the array never holds the deleted pointer.
    CZawodnik* zawodnik = m_elementy.takeAt(index);
    Zniszcz(zawodnik);
}

void CSortArray::UsunZawodnikaId(int id)
{
    // Only the first player with the id is removed; when none matches, nothing happens.
    for (int i = 0; i < GetSize(); ++i) {
        CZawodnik* zawodnik = m_elementy.at(i);
        if (zawodnik != nullptr && zawodnik->GetIdZawodnika() == id) {
            m_elementy.removeAt(i);
            Zniszcz(zawodnik);
            return;
        }
    }
}

void CSortArray::Zniszcz(CZawodnik* zawodnik)
{
    if (zawodnik == nullptr) {
        return;
    }
    // Score groups, team rosters and players' scratch lists may still hold the player.
    CTurniej* turniej = m_turniej != nullptr ? m_turniej : zawodnik->GetTurniej();
    if (turniej != nullptr) {
        turniej->UsunOdwolaniaDoZawodnika(zawodnik);
    }
    delete zawodnik;
}

void CSortArray::Sort(const Comparator& cmp)
{
    // Fewer than two entries need no sort.
    if (GetSize() >= 2) {
        QuickSort(m_elementy.data(), 0, GetSize() - 1, cmp);
    }
}

void CSortArray::QuickSort(CZawodnik** items, int low, int high, const Comparator& cmp)
{
    QuickSortTablicy(items, low, high, cmp);
}

void CSortArray::SortujWgRankinguLokalnego() { Sort(&CSortArray::SortujRankingLokalny); }

int CSortArray::SortujRankingLokalny(CZawodnik* a, CZawodnik* b)
{
    // Higher local rating first; equal ratings compare 0 and may end in any order.
    if (a->GetRankingLokalny() > b->GetRankingLokalny()) {
        return -1;
    }
    if (a->GetRankingLokalny() < b->GetRankingLokalny()) {
        return 1;
    }
    return 0;
}

void CSortArray::SortujWgKolejnosciPar(int runda)
{
    // Set before sorting because the static comparator can read the round only from here.
    iParamNrRundy = runda;
    Sort(&CSortArray::SortujKloejnoscPar);
}

int CSortArray::SortujKloejnoscPar(CZawodnik* a, CZawodnik* b)
{
    const int runda = iParamNrRundy;
    if (a->GetParamSumaPunktow() > b->GetParamSumaPunktow()) {
        return -1;
    }
    if (a->GetParamSumaPunktow() < b->GetParamSumaPunktow()) {
        return 1;
    }
    // Example: two players on 3 points each, facing opponents on 2 and 1.5: the sums 5 and 4.5 put
    // the first ahead, and equal sums go to the lower starting number.
    if (!a->CzySkojarzony(runda) || !b->CzySkojarzony(runda)) {
        return 0;
    }
    const CZawodnik* przeciwnikA = a->GetPrzeciwnik(runda);
    const CZawodnik* przeciwnikB = b->GetPrzeciwnik(runda);
    // An opponent that is null adds 0 to the pair's sum.
    const float sumaA = a->GetParamSumaPunktow() + (przeciwnikA ? przeciwnikA->GetParamSumaPunktow() : 0.0f);
    const float sumaB = b->GetParamSumaPunktow() + (przeciwnikB ? przeciwnikB->GetParamSumaPunktow() : 0.0f);
    if (sumaA > sumaB) {
        return -1;
    }
    if (sumaA < sumaB) {
        return 1;
    }
    if (a->GetNumerStartowy() < b->GetNumerStartowy()) {
        return -1;
    }
    if (a->GetNumerStartowy() > b->GetNumerStartowy()) {
        return 1;
    }
    return 0;
}

void CSortArray::SprawdzIndeks(int index) const
{
    if (index < 0 || index >= GetSize()) {
        throw CInvalidArgumentException(QStringLiteral("index %1 outside the array of %2").arg(index).arg(GetSize()));
    }
}
