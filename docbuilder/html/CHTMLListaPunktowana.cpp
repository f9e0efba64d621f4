/*
 * Writes a bulleted list as ul or a numbered list as ol, each element's HTML wrapped in li on its
 * own line, with the style class in single quotes when one is set.
 */
#include "docbuilder/html/CHTMLListaPunktowana.h"

CHTMLListaPunktowana::CHTMLListaPunktowana(eTYP_LISTY typ)
    : m_typ(typ)
{
}

QString CHTMLListaPunktowana::GetHTML() const
{
    QString name;
    if (m_typ == eTYP_LISTY::Bulleted) {
        name = QStringLiteral("ul");
    } else if (m_typ == eTYP_LISTY::Numbered) {
        name = QStringLiteral("ol");
    } else {
        return QString();
    }
    QString items;
    for (const CHTMLObject* element : Elementy()) {
        items += QLatin1StringView("<li>") + element->GetHTML() + QLatin1StringView("</li>\n");
    }
    const QString klasa = GetKlasaStyli().isEmpty() ? QString() : QStringLiteral(" class='%1'").arg(GetKlasaStyli());
    return QLatin1StringView("\n<") + name + klasa + QLatin1StringView(">\n") + items + QLatin1StringView("</")
        + name + QLatin1Char('>');
}
