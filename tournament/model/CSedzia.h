#pragma once

#include "framework/runtime/CObject.h"

#include <QString>

// An arbiter of the tournament: surname and name, title and remarks. Owned by the
// tournament's arbiter array.
class CSedzia : public CObject
{
    KX_DECLARE_SERIAL(CSedzia)

public:
    CSedzia() = default;
    CSedzia(const QString& nazwisko, const QString& tytul, const QString& uwagi);
    ~CSedzia() override = default;

    // The three texts in their order.
    void Serialize(CArchive& ar) override;

    QString GetNazwisko() const { return m_nazwisko; }
    QString GetTytul() const { return m_tytul; }
    QString GetUwagi() const { return m_uwagi; }
    void SetNazwisko(const QString& nazwisko) { m_nazwisko = nazwisko; }
    void SetTytul(const QString& tytul) { m_tytul = tytul; }
    void SetUwagi(const QString& uwagi) { m_uwagi = uwagi; }

private:
    QString m_nazwisko;
    QString m_tytul;
    QString m_uwagi;
};
