#pragma once

#include "framework/runtime/CObject.h"

#include <QList>
#include <QString>

// The RTF text of one borderless table row, reused row after row: the column layout stays,
// the cell texts are emptied each time the row is produced. Widths are in twips.
class CRTFWierszTabeli : public CObject
{
public:
    // Column properties.
    static constexpr quint8 kWysrodkowana = 2;
    static constexpr quint8 kDoPrawej = 4;     // only when not centred
    static constexpr quint8 kPogrubiona = 8;

    CRTFWierszTabeli() = default;
    ~CRTFWierszTabeli() override = default;

    int GetLiczbaKolumn() const { return static_cast<int>(m_wlasciwosci.size()); }

    // Makes count columns of equal width (10294 twips shared), left-aligned, normal weight,
    // empty. A count of 0 raises CInvalidArgumentException.
    void SetLiczbaKolumn(unsigned count);
    // The setters below raise CInvalidArgumentException for a column outside the row.
    void SetSzerkoscKolumny(int column, quint16 szerokosc);
    void SetWlasciwosciKolumny(int column, quint8 wlasciwosci);
    void SetWlasciwosciWiersza(quint8 wlasciwosci);
    // Sets or clears the bold bit of every column, keeping the alignment bits.
    void SetBold(bool bold);
    void DodajKomorke(int column, const QString& tekst);

    // The row's RTF; the cell texts (escaped for RTF) are emptied afterwards.
    QString GetRTF();

private:
    void CheckColumn(int column) const;

    QList<quint8> m_wlasciwosci;
    QList<quint16> m_szerokosci;
    QStringList m_teksty;
};
