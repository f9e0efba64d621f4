/*
 * Holds one table row as a list of cells it owns and writes it as HTML or as separated text. A
 * header flag puts the row inside thead, and a column-group flag leaves only the cells' own
 * output, with no tr.
 */
#include "docbuilder/html/CHTMLWiersz.h"

CHTMLWiersz::CHTMLWiersz(int columns)
{
    for (int i = 0; i < columns; ++i) {
        DodajElement(new CHTMLKomorka);
    }
}

CHTMLKomorka* CHTMLWiersz::GetKomorka(int column) const
{
    // The cast relies on every element being a CHTMLKomorka, which is what the constructor adds.
    return static_cast<CHTMLKomorka*>(GetElement(column));
}

void CHTMLWiersz::UsunKomorki(int first, int last)
{
    // Destroying from last down keeps the indexes still to be destroyed in place; for example,
    // first 1 and last 2 destroys 2, then 1.
    for (int i = last; i >= first; --i) {
        ZniszczElement(i);
    }
}

QString CHTMLWiersz::GetHTML() const
{
    QString cells;
    for (const CHTMLObject* cell : Elementy()) {
        cells += cell->GetHTML();
    }
    // The class name is written without quotes, for example " class=odd".
    const QString klasa = m_klasaStyli.isEmpty() ? QString() : QLatin1StringView(" class=") + m_klasaStyli;
    if (m_naglowkowy) {
        return QLatin1StringView("<thead>\n<tr") + klasa + QLatin1StringView(">\n") + cells
            + QLatin1StringView("</tr>\n</thead>");
    }
    if (m_grupaKolumn) {
        return cells;
    }
    // Only a plain row writes a height; for example, 20 gives " height=20px".
    const QString height
        = m_wysokosc == 0 ? QString() : QLatin1StringView(" height=") + QString::number(m_wysokosc) + QLatin1StringView("px");
    return QLatin1StringView("\n<tr") + klasa + height + QLatin1StringView(">\n") + cells + QLatin1StringView("</tr>");
}

QString CHTMLWiersz::GetTXT() const
{
    const QChar separator = m_oddzielSpacja ? QLatin1Char(' ') : QLatin1Char('\t');
    QString txt;
    for (const CHTMLObject* cell : Elementy()) {
        txt += cell->GetTXT();
        txt += separator;
    }
    return txt;
}
