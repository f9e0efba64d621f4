/*
 * Holds the table as a list of rows that it owns, and addresses cells by row and column index.
 * Setters given a missing row or cell do nothing, but GetKlasaStyliKomorki throws. GetHTML writes
 * the table attributes that are set and then each row in order, and GetTXT joins the rows' text
 * with line feeds. A merge sets a span on the first cell and removes the cells it covers, so
 * column indexes after it in that row move left.
 */
#include "docbuilder/html/CHTMLTabela.h"

#include "docbuilder/html/CHTMLKomorka.h"
#include "docbuilder/html/CHTMLWiersz.h"
#include "framework/core/CException.h"

namespace {

QString FrameAttribute(eTABLE_FRAME frame)
{
    static const char* const kNames[] = {"above", "below", "vsides", "hsides", "lhs", "rhs", "box"};
    const int value = static_cast<int>(frame);
    // Frame values 1 to 7 index the name table from one, so frame 7 writes frame=box; any other
    // value writes nothing.
    return value >= 1 && value <= 7 ? QStringLiteral(" frame=") + QLatin1StringView(kNames[value - 1]) : QString();
}

QString RulesAttribute(eTABLE_RULES rules)
{
    static const char* const kNames[] = {"groups", "rows", "cols"};
    const int value = static_cast<int>(rules);
    // Rules 1 to 3 map to groups, rows and cols; any other value, 0 included, writes no rules
    // attribute.
    return value >= 1 && value <= 3 ? QStringLiteral(" rules=") + QLatin1StringView(kNames[value - 1]) : QString();
}

QString AlignAttribute(eWYROWNANIE wyrownanie)
{
    switch (wyrownanie) {
    case eWYROWNANIE::Left:
        return QStringLiteral(" align=left");
    case eWYROWNANIE::Right:
        return QStringLiteral(" align=right");
    case eWYROWNANIE::Center:
        return QStringLiteral(" align=center");
    default:
        return QString();
    }
}

} // namespace

CHTMLTabela::~CHTMLTabela()
{
    // Destroying the table deletes every row it still holds.
    UsunElementyTabeli();
}

CHTMLWiersz* CHTMLTabela::GetWiersz(int row) const
{
    return row >= 0 && row < m_wiersze.size() ? m_wiersze.at(row) : nullptr;
}

CHTMLKomorka* CHTMLTabela::GetKomorka(int row, int column) const
{
    const CHTMLWiersz* wiersz = GetWiersz(row);
    return wiersz != nullptr ? wiersz->GetKomorka(column) : nullptr;
}

int CHTMLTabela::GetIloscKomorek(int row) const
{
    const CHTMLWiersz* wiersz = GetWiersz(row);
    return wiersz != nullptr ? wiersz->GetIloscKomorek() : 0;
}

CHTMLObject* CHTMLTabela::GetElement(int row, int column) const
{
    const CHTMLKomorka* komorka = GetKomorka(row, column);
    return komorka != nullptr ? komorka->GetZawartosc() : nullptr;
}

quint16 CHTMLTabela::GetSzerokoscKomorki(int row, int column) const
{
    const CHTMLKomorka* komorka = GetKomorka(row, column);
    return komorka != nullptr ? komorka->GetSzerokosc() : 0;
}

QString& CHTMLTabela::GetKlasaStyliKomorki(int row, int column)
{
    CHTMLKomorka* komorka = GetKomorka(row, column);
    if (komorka == nullptr) {
        // The result is a reference, so a missing cell cannot return an empty string and throws
        // instead.
        throw CInvalidArgumentException(QStringLiteral("table cell %1,%2 does not exist").arg(row).arg(column));
    }
    return komorka->GetKlasaStyli();
}

QString CHTMLTabela::GetKlasaStyliWiersza(int row) const
{
    const CHTMLWiersz* wiersz = GetWiersz(row);
    return wiersz != nullptr ? wiersz->GetKlasaStyli() : QString();
}

void CHTMLTabela::NowyRozmiarTabeli(int rows, int columns)
{
    // Every existing row and its contents are discarded first; NowyRozmiarTabeli(2, 1) gives two
    // rows of one cell each.
    UsunElementyTabeli();
    for (int i = 0; i < rows; ++i) {
        DodajWiersz(columns);
    }
}

void CHTMLTabela::DodajWiersz(int columns)
{
    m_wiersze.append(new CHTMLWiersz(columns));
}

void CHTMLTabela::WstawPustyWiersz(int row)
{
    // Nothing is inserted when row is out of range, so this cannot append after the last row.
    const CHTMLWiersz* existing = GetWiersz(row);
    if (existing == nullptr) {
        return;
    }
    auto* wiersz = new CHTMLWiersz(existing->GetIloscKomorek());
    for (int i = 0; i < wiersz->GetIloscKomorek(); ++i) {
        wiersz->GetKomorka(i)->SetZawartosc(QStringLiteral("<br>"));
    }
    // The new row takes the cell count of the row it displaces, and that row and every row below
    // it move down by one.
    m_wiersze.insert(row, wiersz);
}

void CHTMLTabela::UsunElementyTabeli()
{
    // The member list is emptied before deletion, so code reached from a row's destructor never
    // sees rows already deleted.
    const QList<CHTMLWiersz*> wiersze = m_wiersze;
    m_wiersze.clear();
    qDeleteAll(wiersze);
}

bool CHTMLTabela::SetElement(int row, int column, CHTMLObject* object)
{
    CHTMLKomorka* komorka = GetKomorka(row, column);
    if (komorka == nullptr) {
        return false;
    }
    // On false the object is not taken, so the caller still owns it.
    komorka->SetZawartosc(object);
    return true;
}

void CHTMLTabela::SetElement(int row, int column, const QString& tekst)
{
    if (CHTMLKomorka* komorka = GetKomorka(row, column)) {
        komorka->SetZawartosc(tekst);
    }
}

void CHTMLTabela::SetSzerokoscKolumny(int column, quint16 szerokosc)
{
    // When a column-group row exists, only the first such row gets the width; otherwise each row's
    // cell in that column gets it.
    for (CHTMLWiersz* wiersz : m_wiersze) {
        if (wiersz->CzyGrupaKolumn()) {
            if (CHTMLKomorka* komorka = wiersz->GetKomorka(column)) {
                komorka->SetSzerokosc(szerokosc);
            }
            return;
        }
    }
    for (CHTMLWiersz* wiersz : m_wiersze) {
        if (CHTMLKomorka* komorka = wiersz->GetKomorka(column)) {
            komorka->SetSzerokosc(szerokosc);
        }
    }
}

void CHTMLTabela::SetWyrownanieKolumny(int column, eWYROWNANIE wyrownanie)
{
    for (CHTMLWiersz* wiersz : m_wiersze) {
        if (CHTMLKomorka* komorka = wiersz->GetKomorka(column)) {
            komorka->SetWyrowanie(wyrownanie);
        }
    }
}

void CHTMLTabela::SetWyrownanieKomorki(int row, int column, eWYROWNANIE wyrownanie)
{
    if (CHTMLKomorka* komorka = GetKomorka(row, column)) {
        komorka->SetWyrowanie(wyrownanie);
    }
}

void CHTMLTabela::SetWyrownaniePionoweKomorki(int row, int column, eWYROWNANIE_PIONOWE wyrownanie)
{
    if (CHTMLKomorka* komorka = GetKomorka(row, column)) {
        komorka->SetWyrownaniePionowe(wyrownanie);
    }
}

void CHTMLTabela::SetKlasaStyliDoKomorki(int row, int column, const QString& klasa)
{
    if (CHTMLKomorka* komorka = GetKomorka(row, column)) {
        komorka->SetKlasaStyli(klasa);
    }
}

void CHTMLTabela::SetKlasaStyliDoKolumny(int column, const QString& klasa)
{
    for (CHTMLWiersz* wiersz : m_wiersze) {
        CHTMLKomorka* komorka = wiersz->GetKomorka(column);
        // Column-group cells keep their class when a class is applied to the whole column.
        if (komorka != nullptr && !komorka->CzyKomorkaGrupaKolumn()) {
            komorka->SetKlasaStyli(klasa);
        }
    }
}

void CHTMLTabela::SetKlasaStyliDoWiersza(int row, const QString& klasa)
{
    CHTMLWiersz* wiersz = GetWiersz(row);
    if (wiersz != nullptr && !wiersz->CzyGrupaKolumn()) {
        wiersz->SetKlasaStyli(klasa);
    }
}

void CHTMLTabela::SetWierszNaglowkowy(int row)
{
    CHTMLWiersz* wiersz = GetWiersz(row);
    if (wiersz == nullptr) {
        return;
    }
    wiersz->SetNaglowkowy(true);
    for (int i = 0; i < wiersz->GetIloscKomorek(); ++i) {
        // Besides marking the row, each of its current cells becomes a header cell.
        wiersz->GetKomorka(i)->SetKomorkaNaglowkowa(true);
    }
}

void CHTMLTabela::SetWierszGrupaKolumn(int row)
{
    CHTMLWiersz* wiersz = GetWiersz(row);
    if (wiersz == nullptr) {
        return;
    }
    wiersz->SetGrupaKolumn(true);
    for (int i = 0; i < wiersz->GetIloscKomorek(); ++i) {
        wiersz->GetKomorka(i)->SetKomorkaGrupaKolumn(true);
    }
}

void CHTMLTabela::SetKolumnaNaglowkowa()
{
    for (CHTMLWiersz* wiersz : m_wiersze) {
        // Only the first cell of each row becomes a header cell; rows with no cells are skipped.
        if (CHTMLKomorka* komorka = wiersz->GetKomorka(0)) {
            komorka->SetKomorkaNaglowkowa(true);
        }
    }
}

void CHTMLTabela::SetWysokoscWiersza(int row, quint16 wysokosc)
{
    if (CHTMLWiersz* wiersz = GetWiersz(row)) {
        wiersz->SetWysokosc(wysokosc);
    }
}

void CHTMLTabela::SetOddzielKomorkiSpacja(bool spacja)
{
    for (CHTMLWiersz* wiersz : m_wiersze) {
        wiersz->SetOddzielSpacja(spacja);
    }
}

void CHTMLTabela::ScalKomorkiWiersza(int row, int first, int last)
{
    CHTMLWiersz* wiersz = GetWiersz(row);
    // An invalid range leaves the row unchanged. ScalKomorkiWiersza(0, 1, 3) on a four-cell row
    // gives cell 1 a span of 3 and removes cells 2 and 3, leaving two cells.
    if (wiersz == nullptr || first < 0 || last < first || last >= wiersz->GetIloscKomorek()) {
        return;
    }
    wiersz->GetKomorka(first)->SetScaloneKolumny(static_cast<quint16>(last - first + 1));
    wiersz->UsunKomorki(first + 1, last);
}

void CHTMLTabela::ScalKomorkiKolumny(int column, int first, int last)
{
    if (first < 0 || last < first || last >= m_wiersze.size()) {
        return;
    }
    // Every row in the range is checked before any change, so a missing cell anywhere leaves the
    // whole table untouched rather than half merged.
    for (int row = first; row <= last; ++row) {
        if (GetKomorka(row, column) == nullptr) {
            return;
        }
    }
    GetKomorka(first, column)->SetScaloneWiersze(static_cast<quint16>(last - first + 1));
    for (int row = first + 1; row <= last; ++row) {
        // Each row below the first loses its cell at index column; the first cell's row span
        // covers those rows.
        m_wiersze.at(row)->UsunKomorki(column, column);
    }
}

void CHTMLTabela::SetFrame(eTABLE_FRAME frame, qint16 border)
{
    m_frame = frame;
    m_border = border;
}

QString CHTMLTabela::GetHTML() const
{
    QString attributes;
    if (!m_klasaStyli.isEmpty()) {
        attributes += QLatin1StringView(" class=") + m_klasaStyli;
    }
    // Width and cellpadding are written only when positive. Border and cellspacing are written
    // from 0 up, so border=0 can be asked for explicitly, and a negative value leaves the
    // attribute out.
    if (m_szerokosc > 0) {
        attributes += QLatin1StringView(" width=") + QString::number(m_szerokosc);
    }
    attributes += AlignAttribute(GetWyrowanie());
    if (m_border >= 0) {
        attributes += QLatin1StringView(" border=") + QString::number(m_border);
    }
    if (m_cellspacing >= 0) {
        attributes += QLatin1StringView(" cellspacing=") + QString::number(m_cellspacing);
    }
    if (m_cellpadding > 0) {
        attributes += QLatin1StringView(" cellpadding=") + QString::number(m_cellpadding);
    }
    attributes += FrameAttribute(m_frame);
    attributes += RulesAttribute(m_rules);
    QString rows;
    for (const CHTMLWiersz* wiersz : m_wiersze) {
        rows += wiersz->GetHTML();
    }
    // The table tag starts and ends with line feeds; the rows write their own markup between.
    return QLatin1StringView("\n<table") + attributes + QLatin1Char('>') + rows + QLatin1StringView("\n</table>\n");
}

QString CHTMLTabela::GetTXT() const
{
    QStringList rows;
    rows.reserve(m_wiersze.size());
    for (const CHTMLWiersz* wiersz : m_wiersze) {
        rows.append(wiersz->GetTXT());
    }
    // The rows are joined without a trailing line feed, unlike CHTMLLista; a table with no rows
    // gives an empty string.
    return rows.join(QLatin1Char('\n'));
}
