/*
 * Produces a text object's HTML. GetHTML takes an element name from the style (a heading or
 * address), or uses "p" for a paragraph when the paragraph flag is set or an alignment is given.
 * It writes that element only when the text is aligned or flagged as a paragraph, then wraps the
 * result in one inline element per format flag. SetFlaga is the one place where flag bits change.
 */
#include "docbuilder/html/CHTMLTekst.h"

namespace {

// Encloses inner in an opening and closing tag; for example, Wrap("em", "x") gives "<em>x</em>".
QString Wrap(const char* tag, const QString& inner)
{
    const QLatin1StringView name(tag);
    return QLatin1Char('<') + name + QLatin1Char('>') + inner + QLatin1StringView("</") + name + QLatin1Char('>');
}

} // namespace

KX_IMPLEMENT_DYNCREATE(CHTMLTekst, CHTMLObject)

CHTMLTekst::CHTMLTekst() = default;

CHTMLTekst::CHTMLTekst(const QString& tekst, eWYROWNANIE wyrownanie, eSTYL_TEKSTU styl)
    : m_styl(styl)
    , m_tekst(tekst)
{
    SetWyrowanie(wyrownanie);
}

void CHTMLTekst::SetFlaga(quint32 flaga, bool on)
{
    // For example, flags 64 (paragraph only) with flag 1 turned on become 65, and turning it off
    // again gives 64.
    m_flagi = on ? (m_flagi | flaga) : (m_flagi & ~flaga);
}

QString CHTMLTekst::GetHTML() const
{
    static const char* const kHeadings[] = {"h1", "h2", "h3", "h4", "h5", "h6", "address"};
    const bool akapit = (m_flagi & kAkapit) != 0;
    const int styl = static_cast<int>(m_styl);
    QString name;
    // Styles 1 to 7 index the table from 0, so H1 (1) picks "h1" and Address (7) picks "address";
    // the Paragraph style (0) takes no name here.
    if (styl >= 1 && styl <= 7) {
        name = QLatin1StringView(kHeadings[styl - 1]);
    } else if (akapit || GetWyrowanie() != eWYROWNANIE::None) {
        name = QStringLiteral("p");
    }

    QString html;
    const char* align = nullptr;
    switch (GetWyrowanie()) {
    case eWYROWNANIE::Left:
        align = "left";
        break;
    case eWYROWNANIE::Right:
        align = "right";
        break;
    case eWYROWNANIE::Center:
        align = "center";
        break;
    default:
        break;
    }
    // Any alignment that sets align also gave the name "p" above, so an aligned element never has
    // an empty name.
    if (align != nullptr) {
        html = QLatin1Char('<') + name + QLatin1StringView(" align=\"") + QLatin1StringView(align)
            + QLatin1StringView("\">") + m_tekst + QLatin1StringView("</") + name + QLatin1Char('>');
    } else if (akapit) {
        html = QLatin1Char('<') + name + QLatin1Char('>') + m_tekst + QLatin1StringView("</") + name + QLatin1Char('>');
    } else {
        html = m_tekst;
    }

    // The wraps go outward in this order, so bold with italic gives
    // <em><strong>text</strong></em>. Every wrap encloses the whole block element, including its p
    // or heading tags.
    if (m_flagi & kPogrubienie) {
        html = Wrap("strong", html);
    }
    if (m_flagi & kKursywa) {
        html = Wrap("em", html);
    }
    if (m_flagi & kPodkreslenie) {
        html = Wrap("u", html);
    }
    if (m_flagi & kIndexDolny) {
        html = Wrap("sub", html);
    }
    if (m_flagi & kIndexGorny) {
        html = Wrap("sup", html);
    }
    return html;
}
