#pragma once

#include "framework/runtime/CObject.h"
#include "tournament/model/CSortArray.h"

#include <QString>

// One group of the round-robin arrangement: the players who share a federation, club or
// group text. The array does not own the players. Owned by the round-robin analyser.
class CGrupaPom : public CObject
{
    KX_DECLARE_DYNCREATE(CGrupaPom)

public:
    CGrupaPom() = default;
    explicit CGrupaPom(const QString& tekst)
        : m_tekst(tekst)
    {
    }
    ~CGrupaPom() override { m_zawodnicy.RemoveAll(); }

    const QString& GetTekst() const { return m_tekst; }
    CSortArray& GetZawodnicy() { return m_zawodnicy; }
    const CSortArray& GetZawodnicy() const { return m_zawodnicy; }
    int GetSize() const { return m_zawodnicy.GetSize(); }

private:
    QString m_tekst;
    CSortArray m_zawodnicy;
};
