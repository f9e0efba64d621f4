/*
 * Writes an a element from the link's address, title, alignment, style class and new-window flag,
 * each attribute only when it is set. The visible part comes from the owned object while it is
 * alive, or else from the text.
 */
#include "docbuilder/html/CHTMLOdnosnik.h"

CHTMLOdnosnik::CHTMLOdnosnik(const QString& tekst, const QString& tytul, const QString& adres, bool noweOkno)
    : m_tekst(tekst)
    , m_tytul(tytul)
    , m_noweOkno(noweOkno)
    , m_adres(adres)
{
}

CHTMLOdnosnik::CHTMLOdnosnik(CHTMLObject* object, const QString& tytul, const QString& adres, bool noweOkno)
    : m_tytul(tytul)
    , m_noweOkno(noweOkno)
    , m_adres(adres)
{
    // Holding the object through CHTMLContent means the link deletes it only while it is still the
    // object that was handed over.
    m_zawartosc.Reset(object);
}

QString CHTMLOdnosnik::GetWidocznaCzesc() const
{
    const CHTMLObject* zawartosc = m_zawartosc.Get();
    // If the content object was destroyed elsewhere, Get returns nullptr and the link falls back
    // to its text, which is empty for a link made with an object.
    const QString visible = zawartosc != nullptr ? zawartosc->GetHTML() : m_tekst;
    return GetBold() ? QLatin1StringView("<b>") + visible + QLatin1StringView("</b>") : visible;
}

QString CHTMLOdnosnik::AlignAttribute() const
{
    const char* value = nullptr;
    switch (GetWyrowanie()) {
    case eWYROWNANIE::Left:
        value = "left";
        break;
    case eWYROWNANIE::Right:
        value = "right";
        break;
    case eWYROWNANIE::Center:
        value = "center";
        break;
    default:
        return QString();
    }
    return QLatin1StringView(" align=") + QLatin1StringView(value);
}

QString CHTMLOdnosnik::GetHTML() const
{
    // The class is written unquoted, unlike the title and href, which are in double quotes.
    const QString klasa = m_klasaStyli.isEmpty() ? QString() : QLatin1StringView(" class=") + m_klasaStyli;
    const QString tytul
        = m_tytul.isEmpty() ? QString() : QLatin1StringView(" title=\"") + m_tytul + QLatin1Char('"');
    const QString adres = m_adres.isEmpty() ? QString() : QLatin1StringView(" href=\"") + m_adres + QLatin1Char('"');
    const QString target = m_noweOkno ? QStringLiteral(" target=\"_blank\"") : QString();
    // Attributes come in the order href, title, align, class, target; a link with an empty address
    // writes no href at all.
    return QLatin1StringView("<a") + adres + tytul + AlignAttribute() + klasa + target + QLatin1Char('>')
        + GetWidocznaCzesc() + QLatin1StringView("</a>");
}
