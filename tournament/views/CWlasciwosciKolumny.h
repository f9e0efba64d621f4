#pragma once

#include <QString>

// One table column of a report view: its kind, width, header, alignment, whether it is
// repeated per round, which round copy it is, and whether it is shown. Owned by its view
// settings record.
class CWlasciwosciKolumny
{
public:
    CWlasciwosciKolumny() = default;
    CWlasciwosciKolumny(
        int typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna);
    virtual ~CWlasciwosciKolumny() = default;

    int GetTyp() const { return m_typ; }
    quint16 GetSzerokosc() const { return m_szerokosc; }
    QString GetNaglowek() const { return m_naglowek; }
    int GetWyrownanie() const { return m_wyrownanie; }
    bool CzyRundowa() const { return m_rundowa; }
    int GetIndexRundy() const { return m_indexRundy; }
    bool CzyWidoczna() const { return m_widoczna; }
    void SetWidoczna(bool widoczna) { m_widoczna = widoczna; }

private:
    int m_typ = 0; // column kind
    quint16 m_szerokosc = 0;
    QString m_naglowek;
    int m_wyrownanie = 0; // 0 none, 1 left, 2 right, 3 centre
    bool m_rundowa = false; // repeated once per round
    int m_indexRundy = 0; // 0 the template, 1, 2, ... its copies
    bool m_widoczna = true;
};
