/*
 * Writes an hr tag carrying only the attributes that differ from its defaults: a class when set,
 * width and height in pixels, left or right alignment, and noshade.
 */
#include "docbuilder/html/CHTMLPoziomaLinia.h"

CHTMLPoziomaLinia::CHTMLPoziomaLinia(quint16 szerokosc, quint16 wysokosc, bool bezCienia)
    : m_wysokosc(wysokosc)
    , m_szerokosc(szerokosc)
    , m_bezCienia(bezCienia)
{
    // Centre is the starting alignment, and it writes no align attribute.
    SetWyrowanie(eWYROWNANIE::Center);
}

QString CHTMLPoziomaLinia::GetHTML() const
{
    QString html = QStringLiteral("<hr");
    if (!m_klasaStyli.isEmpty()) {
        html += QLatin1StringView(" class='") + m_klasaStyli + QLatin1Char('\'');
    }
    // A width of 0, the default, writes no width attribute.
    if (m_szerokosc != 0) {
        html += QLatin1StringView(" width='") + QString::number(m_szerokosc) + QLatin1StringView("px'");
    }
    // The default height of 2 writes nothing; a rule made with height 5 writes height='5px'.
    if (m_wysokosc != 2) {
        html += QLatin1StringView(" height='") + QString::number(m_wysokosc) + QLatin1StringView("px'");
    }
    if (GetWyrowanie() == eWYROWNANIE::Left) {
        html += QLatin1StringView(" align='left'");
    } else if (GetWyrowanie() == eWYROWNANIE::Right) {
        html += QLatin1StringView(" align='right'");
    }
    if (m_bezCienia) {
        html += QLatin1StringView(" noshade='noshade'");
    }
    return html + QLatin1Char('>');
}
