#pragma once

#include "framework/runtime/CObject.h"

#include <QString>

// A named web address shown in the published site's menu of other links. Owned by its
// link list.
class COdnosnik : public CObject
{
    KX_DECLARE_DYNCREATE(COdnosnik)

public:
    COdnosnik() = default;
    COdnosnik(const QString& nazwa, const QString& adres, bool zewnetrzny);
    ~COdnosnik() override = default;

    // Naming hooks through which a property editor shows and renames the link.
    virtual QString GetNazwaWlasciwosci() const { return m_nazwa; }
    virtual void SetNazwaWlasciwosci(const QString& nazwa) { m_nazwa = nazwa; }

    QString GetNazwa() const { return m_nazwa; }
    QString GetAdres() const { return m_adres; }
    bool GetZewnetrzny() const { return m_zewnetrzny; }
    void Ustaw(const QString& nazwa, const QString& adres, bool zewnetrzny);

private:
    QString m_nazwa;
    QString m_adres;
    bool m_zewnetrzny = false;
};
