/*
 * Keeps an ordered list of link objects that it allocates on the heap and owns, deleting them when
 * they are removed, cleared or destroyed. Calls that take an index validate it through
 * SprawdzIndeks and throw on an out-of-range index. Moving the first entry up or the last entry
 * down does nothing.
 */
#include "tournament/model/CListaOdnosnikow.h"

#include "framework/core/CException.h"

KX_IMPLEMENT_DYNCREATE(CListaOdnosnikow, CObject)

CListaOdnosnikow::~CListaOdnosnikow() { UsunWszystkie(); }

CListaOdnosnikow& CListaOdnosnikow::operator=(const CListaOdnosnikow& inna)
{
    // Copy from a snapshot, so assigning a list to itself doubles it once and ends.
    const QList<COdnosnik*> zrodlo = inna.m_odnosniki;
    // Deep copies are appended after the existing entries rather than replacing them.
    for (const COdnosnik* odnosnik : zrodlo) {
        m_odnosniki.append(new COdnosnik(odnosnik->GetNazwa(), odnosnik->GetAdres(), odnosnik->GetZewnetrzny()));
    }
    return *this;
}

COdnosnik* CListaOdnosnikow::GetAt(int index) const
{
    SprawdzIndeks(index);
    return m_odnosniki.at(index);
}

void CListaOdnosnikow::Dodaj(const QString& nazwa, const QString& adres, bool zewnetrzny)
{
    m_odnosniki.append(new COdnosnik(nazwa, adres, zewnetrzny));
}

void CListaOdnosnikow::Zmien(int index, const QString& nazwa, const QString& adres, bool zewnetrzny)
{
    GetAt(index)->Ustaw(nazwa, adres, zewnetrzny);
}

void CListaOdnosnikow::Usun(int index)
{
    SprawdzIndeks(index);
    // takeAt detaches the pointer and delete frees it, so no dangling entry stays in the list.
    delete m_odnosniki.takeAt(index);
}

void CListaOdnosnikow::UsunWszystkie()
{
    qDeleteAll(m_odnosniki);
    m_odnosniki.clear();
}

void CListaOdnosnikow::PrzesunWGore(int index)
{
    // Zero and negative indices return before the check, so they never throw here.
    if (index <= 0) {
        return;
    }
    SprawdzIndeks(index);
    COdnosnik* odnosnik = m_odnosniki.takeAt(index);
    m_odnosniki.insert(index - 1, odnosnik);
}

void CListaOdnosnikow::PrzesunWDol(int index)
{
    // The last index or any larger one returns quietly, while a negative index reaches the check
    // and throws.
    if (index >= GetSize() - 1) {
        return;
    }
    SprawdzIndeks(index);
    m_odnosniki.swapItemsAt(index, index + 1);
}

void CListaOdnosnikow::SprawdzIndeks(int index) const
{
    if (index < 0 || index >= GetSize()) {
        throw CInvalidArgumentException(QStringLiteral("link index %1 outside the list").arg(index));
    }
}
