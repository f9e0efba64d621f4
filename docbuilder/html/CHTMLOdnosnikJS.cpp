/*
 * Writes a link as an inline script that calls ALink with five arguments: the address, the visible
 * HTML, the translate flag, the parameter and a prepared attribute string. Every string argument
 * is passed through EscapeJsString and placed in double quotes.
 */
#include "docbuilder/html/CHTMLOdnosnikJS.h"

#include "docbuilder/html/JsText.h"

CHTMLOdnosnikJS::CHTMLOdnosnikJS(const QString& tekst, const QString& tytul, const QString& adres, bool noweOkno,
                                 bool tlumacz, const QString& parametr)
    : CHTMLOdnosnik(tekst, tytul, adres, noweOkno)
    , m_tlumacz(tlumacz)
    , m_parametr(parametr)
{
}

CHTMLOdnosnikJS::CHTMLOdnosnikJS(CHTMLObject* object, const QString& tytul, const QString& adres, bool noweOkno)
    : CHTMLOdnosnik(object, tytul, adres, noweOkno)
{
}

QString CHTMLOdnosnikJS::GetHTML() const
{
    using Pindrel::Detail::EscapeJsString;
    // The attributes stand in single quotes inside the script's string: a double quote of the
    // title becomes "*", an apostrophe a character reference.
    QString attributes;
    if (!GetTytul().isEmpty()) {
        QString tytul = GetTytul();
        tytul.replace(QLatin1Char('"'), QLatin1Char('*'));
        tytul.replace(QLatin1Char('\''), QLatin1StringView("&#39;"));
        attributes += QLatin1StringView(" title='") + tytul + QLatin1Char('\'');
    }
    // The alignment attribute comes from the base link, so both link kinds write align the same
    // way.
    attributes += AlignAttribute();
    if (!m_klasaStyli.isEmpty()) {
        attributes += QLatin1StringView(" class=") + m_klasaStyli;
    }
    if (CzyNoweOkno()) {
        attributes += QStringLiteral(" target='_blank'");
    }
    // The attribute string is always followed by a space before its closing quote, even when it is
    // empty. A link with only a title therefore passes title in single quotes plus one space as
    // its last argument.
    return QLatin1StringView("<script>ALink(\"") + EscapeJsString(GetAdres()) + QLatin1StringView("\", \"")
        + EscapeJsString(GetWidocznaCzesc()) + QLatin1StringView("\", ")
        + (m_tlumacz ? QLatin1StringView("true") : QLatin1StringView("false")) + QLatin1StringView(", \"")
        + EscapeJsString(m_parametr) + QLatin1StringView("\", \"") + EscapeJsString(attributes)
        + QLatin1StringView(" \");</script>");
}
