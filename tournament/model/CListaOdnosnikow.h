#pragma once

#include "tournament/model/COdnosnik.h"

#include <QList>
#include <QString>

// The ordered list of links of a tournament or a tournament group. It owns its links.
// Assignment appends copies of the other list's links; whoever replaces a list empties
// it first (UsunWszystkie).
class CListaOdnosnikow : public CObject
{
    KX_DECLARE_DYNCREATE(CListaOdnosnikow)

public:
    CListaOdnosnikow() = default;
    CListaOdnosnikow(const CListaOdnosnikow&) = delete;
    ~CListaOdnosnikow() override;

    // Appends a copy of every link of the other list, in order; the list is not emptied.
    CListaOdnosnikow& operator=(const CListaOdnosnikow& inna);

    // A property editor treats the list as a list of properties.
    virtual bool CzyListaWlasciwosci() const { return true; }

    int GetSize() const { return static_cast<int>(m_odnosniki.size()); }
    COdnosnik* GetAt(int index) const;
    QString GetNazwa(int index) const { return GetAt(index)->GetNazwa(); }
    QString GetAdres(int index) const { return GetAt(index)->GetAdres(); }
    bool GetZewnetrzny(int index) const { return GetAt(index)->GetZewnetrzny(); }

    void Dodaj(const QString& nazwa, const QString& adres, bool zewnetrzny);
    void Zmien(int index, const QString& nazwa, const QString& adres, bool zewnetrzny);
    void Usun(int index);
    void UsunWszystkie();
    void PrzesunWGore(int index);
    void PrzesunWDol(int index);

private:
    void SprawdzIndeks(int index) const;

    QList<COdnosnik*> m_odnosniki;
};
