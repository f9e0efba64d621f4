#pragma once

#include "docbuilder/html/CHTMLKomorka.h"
#include "docbuilder/html/CHTMLLista.h"

// One row of an HTML table; its list elements are its cells, which it owns. Only the table
// creates and reaches rows. A header row is written inside thead, a column-group row as a run
// of col elements.
class CHTMLWiersz : public CHTMLLista
{
public:
    // A row of that many empty cells (none when columns is below 1).
    explicit CHTMLWiersz(int columns);

    QString GetHTML() const override;
    // Each cell's plain text followed by a tab (a blank when space-separated).
    QString GetTXT() const override;
    int GetIloscKomorek() const { return GetIloscElementow(); }
    // The cell at column, or nullptr when there is none.
    CHTMLKomorka* GetKomorka(int column) const;
    bool CzyGrupaKolumn() const { return m_grupaKolumn; }
    bool CzyNaglowkowy() const { return m_naglowkowy; }

    // Destroys the cells from first to last (which must exist); the cells right of them move left.
    void UsunKomorki(int first, int last);
    void SetGrupaKolumn(bool grupaKolumn) { m_grupaKolumn = grupaKolumn; }
    void SetNaglowkowy(bool naglowkowy) { m_naglowkowy = naglowkowy; }
    void SetOddzielSpacja(bool oddzielSpacja) { m_oddzielSpacja = oddzielSpacja; }
    void SetWysokosc(quint16 wysokosc) { m_wysokosc = wysokosc; }

private:
    bool m_grupaKolumn = false;
    bool m_naglowkowy = false;
    bool m_oddzielSpacja = false;
    quint16 m_wysokosc = 0;
};
