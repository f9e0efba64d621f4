#pragma once

#include "docbuilder/html/CHTMLObject.h"

#include <QList>

class CHTMLKomorka;
class CHTMLWiersz;

// An HTML table: rows of cells addressed by row and column index from 0. It owns its rows,
// and through them the cells and their contents. Merging cells removes the covered cells, so
// the column indexes of a row after a merge are physical positions, not visual columns.
//
// Operations that read or change something at an index tolerate indexes outside the table:
// they do nothing (a getter gives an empty value), except GetKlasaStyliKomorki, which hands
// out a reference and raises CInvalidArgumentException instead.
class CHTMLTabela : public CHTMLObject
{
public:
    CHTMLTabela() = default;
    ~CHTMLTabela() override;

    QString GetHTML() const override;
    // Cells separated by tabs (or blanks), each row's last cell followed by one too; rows
    // joined by line feeds.
    QString GetTXT() const override;
    int GetIloscWierszy() const { return static_cast<int>(m_wiersze.size()); }
    // Number of cells in the row (0 when there is no such row).
    int GetIloscKomorek(int row) const;
    // The cell's content object, or nullptr.
    CHTMLObject* GetElement(int row, int column) const;
    quint16 GetSzerokoscKomorki(int row, int column) const;
    QString& GetKlasaStyliKomorki(int row, int column);
    QString GetKlasaStyliWiersza(int row) const;

    // Discards every row, then makes rows of columns empty cells (none when rows < 1).
    void NowyRozmiarTabeli(int rows, int columns);
    // Appends a row of columns empty cells (no cells when columns < 1).
    void DodajWiersz(int columns);
    // Inserts before row a row with as many cells as it has, each holding "<br>".
    void WstawPustyWiersz(int row);
    // Discards every row.
    void UsunElementyTabeli();

    // The cell takes object (deleting its previous content); true when the cell exists.
    // When it does not, the object stays with the caller and false is returned.
    bool SetElement(int row, int column, CHTMLObject* object);
    void SetElement(int row, int column, const QString& tekst);

    // The width goes to the first column-group row's cell when the table has a column-group
    // row, else to the cell of every row; cells spanning columns keep no width.
    void SetSzerokoscKolumny(int column, quint16 szerokosc);
    void SetWyrownanieKolumny(int column, eWYROWNANIE wyrownanie);
    void SetWyrownanieKomorki(int row, int column, eWYROWNANIE wyrownanie);
    void SetWyrownaniePionoweKomorki(int row, int column, eWYROWNANIE_PIONOWE wyrownanie);
    void SetKlasaStyliDoKomorki(int row, int column, const QString& klasa);
    // Every cell of the column except column-group cells.
    void SetKlasaStyliDoKolumny(int column, const QString& klasa);
    // Ignored for a column-group row.
    void SetKlasaStyliDoWiersza(int row, const QString& klasa);
    void SetWierszNaglowkowy(int row);
    void SetWierszGrupaKolumn(int row);
    // The first cell of every row that has cells becomes a header cell.
    void SetKolumnaNaglowkowa();
    void SetWysokoscWiersza(int row, quint16 wysokosc);
    // Applies to the rows that exist now; rows added later are tab-separated.
    void SetOddzielKomorkiSpacja(bool spacja);
    // Cell (row, first) spans the columns first to last; the covered cells are destroyed and
    // the cells right of last move left. Nothing happens unless the whole range exists.
    void ScalKomorkiWiersza(int row, int first, int last);
    // Cell (first, column) spans the rows first to last; the cell at column of each covered row
    // is destroyed. Nothing happens unless the whole range exists.
    void ScalKomorkiKolumny(int column, int first, int last);
    void SetFrame(eTABLE_FRAME frame, qint16 border);
    void SetRules(eTABLE_RULES rules) { m_rules = rules; }
    void SetSzerokoscTabeli(int szerokosc) { m_szerokosc = static_cast<qint16>(szerokosc); }
    // cellspacing=0 is written.
    void UsunOdstep() { m_cellspacing = 0; }
    // cellpadding 0 is not written: the browser's default padding stays.
    void UsunMargines() { m_cellpadding = 0; }

protected:
    // The cell, or nullptr when row or column is outside the table.
    CHTMLKomorka* GetKomorka(int row, int column) const;
    CHTMLWiersz* GetWiersz(int row) const;

private:
    eTABLE_RULES m_rules = eTABLE_RULES::None;
    eTABLE_FRAME m_frame = eTABLE_FRAME::None;
    qint16 m_border = -1;
    qint16 m_szerokosc = 0;
    qint16 m_cellspacing = -1;
    qint16 m_cellpadding = -1;
    QList<CHTMLWiersz*> m_wiersze;
};
