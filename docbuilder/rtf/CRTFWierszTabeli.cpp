/*
 * Builds the RTF of one table row. SetLiczbaKolumn sizes three parallel lists (properties, widths
 * and texts) to one length, and each column setter changes one entry after CheckColumn. GetRTF
 * writes the row definition from the widths, then each cell's paragraph from its properties and
 * text, and empties the texts for the next row. Column setters called before SetLiczbaKolumn
 * throw, since every list is empty.
 */
#include "docbuilder/rtf/CRTFWierszTabeli.h"

#include "framework/core/CException.h"

namespace {

// The total row width in twips, shared out equally by SetLiczbaKolumn.
constexpr int kSzerokoscWiersza = 10294;
// The left edge from which GetRTF sums the cells' right edges.
constexpr int kLewyMargines = 70;

// Backslashes and braces are RTF syntax; other characters beyond ASCII go as \uN? (N the
// signed 16-bit code unit, "?" what a reader without Unicode shows).
QString EscapeRtf(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == '\\' || unit == '{' || unit == '}') {
            out.append(QLatin1Char('\\'));
            out.append(ch);
        } else if (unit >= 128) {
            out.append(QLatin1StringView("\\u") + QString::number(static_cast<qint16>(unit)) + QLatin1Char('?'));
        } else {
            out.append(ch);
        }
    }
    return out;
}

} // namespace

void CRTFWierszTabeli::CheckColumn(int column) const
{
    // The properties list stands for all three lists, which SetLiczbaKolumn gives the same length.
    if (column < 0 || column >= m_wlasciwosci.size()) {
        throw CInvalidArgumentException(QStringLiteral("RTF column %1 does not exist").arg(column));
    }
}

void CRTFWierszTabeli::SetLiczbaKolumn(unsigned count)
{
    if (count == 0) {
        throw CInvalidArgumentException(QStringLiteral("an RTF row needs at least one column"));
    }
    m_wlasciwosci = QList<quint8>(count, 0);
    // Integer division drops the remainder, so 3 columns get 3431 twips each, 10293 in all.
    m_szerokosci = QList<quint16>(count, static_cast<quint16>(kSzerokoscWiersza / count));
    m_teksty = QStringList(QList<QString>(count));
}

void CRTFWierszTabeli::SetSzerkoscKolumny(int column, quint16 szerokosc)
{
    CheckColumn(column);
    m_szerokosci[column] = szerokosc;
}

void CRTFWierszTabeli::SetWlasciwosciKolumny(int column, quint8 wlasciwosci)
{
    CheckColumn(column);
    m_wlasciwosci[column] = wlasciwosci;
}

void CRTFWierszTabeli::SetWlasciwosciWiersza(quint8 wlasciwosci)
{
    // Replaces all bits of every column, alignment included, unlike SetBold.
    for (quint8& w : m_wlasciwosci) {
        w = wlasciwosci;
    }
}

void CRTFWierszTabeli::SetBold(bool bold)
{
    for (quint8& w : m_wlasciwosci) {
        w = bold ? (w | kPogrubiona) : (w & ~kPogrubiona);
    }
}

void CRTFWierszTabeli::DodajKomorke(int column, const QString& tekst)
{
    CheckColumn(column);
    m_teksty[column] = tekst;
}

QString CRTFWierszTabeli::GetRTF()
{
    QString rtf = QStringLiteral(
        "\\trowd\\trgaph70\\trleft180\\trftsWidth1\\trautofit1\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3 ");
    int prawaKrawedz = kLewyMargines;
    // \cellx takes the cumulative right edge: for three columns of 3431, the edges are 3501, 6932
    // and 10363.
    for (const quint16 szerokosc : m_szerokosci) {
        rtf += QLatin1StringView(
            "\\clvertalt\\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone");
        prawaKrawedz += szerokosc;
        rtf += QLatin1StringView("\\cltxlrtb\\clftsWidth3\\clwWidth") + QString::number(szerokosc)
            + QLatin1StringView("\\cellx") + QString::number(prawaKrawedz);
    }
    for (int i = 0; i < m_wlasciwosci.size(); ++i) {
        const quint8 w = m_wlasciwosci.at(i);
        // Centred wins when both bits are set; with neither bit, the cell is left-aligned.
        const QLatin1StringView wyrownanie = (w & kWysrodkowana) ? QLatin1StringView("\\qc")
            : (w & kDoPrawej)                                     ? QLatin1StringView("\\qr")
                                                                  : QLatin1StringView("\\ql");
        const QLatin1StringView waga = (w & kPogrubiona) ? QLatin1StringView("\\b") : QLatin1StringView("");
        rtf += QLatin1StringView("\\pard ") + wyrownanie
            + QLatin1StringView(" \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0");
        // The braces limit \b to this cell's text.
        rtf += QLatin1Char('{') + waga + QLatin1Char(' ') + EscapeRtf(m_teksty.at(i)) + QLatin1StringView("\\cell}");
        // The text is emptied so the next row built on the same layout starts with blank cells.
        m_teksty[i].clear();
    }
    rtf += QLatin1StringView("{\\row}");
    return rtf;
}
