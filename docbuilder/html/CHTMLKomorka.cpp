/*
 * Renders one table cell as a td, th or col tag with its attributes, and its plain text with the
 * translator's script wrappers stripped. Content comes from the nested object when there is one,
 * else from the cell's own text. Width and column span exclude each other: a span above 1 clears
 * the width and blocks later widths.
 */
#include "docbuilder/html/CHTMLKomorka.h"

#include <QRegularExpression>

namespace {

QString AlignmentAttribute(eWYROWNANIE wyrownanie, bool hasClass)
{
    switch (wyrownanie) {
    case eWYROWNANIE::Left:
        // With a style class, the alignment goes out as an align attribute because the class
        // attribute is taken; without one it becomes class l, r or c.
        return hasClass ? QStringLiteral(" align=left") : QStringLiteral(" class=l");
    case eWYROWNANIE::Right:
        return hasClass ? QStringLiteral(" align=right") : QStringLiteral(" class=r");
    case eWYROWNANIE::Center:
        return hasClass ? QStringLiteral(" align=center") : QStringLiteral(" class=c");
    default:
        return QString();
    }
}

QString ValignAttribute(eWYROWNANIE_PIONOWE wyrownanie)
{
    switch (wyrownanie) {
    case eWYROWNANIE_PIONOWE::Top:
        return QStringLiteral(" valign=top");
    case eWYROWNANIE_PIONOWE::Middle:
        return QStringLiteral(" valign=middle");
    case eWYROWNANIE_PIONOWE::Bottom:
        return QStringLiteral(" valign=bottom");
    default:
        return QString();
    }
}

} // namespace

// First each call with a parameter becomes its text with the first {p} replaced by the parameter,
// e.g. <script>Tr("Round {p}","3");</script> gives "Round 3"; then the pieces of plain calls,
// Tr("text","") included, are removed. Escapes inside the strings stay as written.
QString StripTranslatorWrappers(const QString& text)
{
    // A translated text with a parameter: <script>Tr("text {p}","param");</script>.
    static const QRegularExpression withParameter(
        QStringLiteral(R"re(<script>Tr\("((?:[^"\\]|\\.)*)","((?:[^"\\]|\\.)+)"\);</script>)re"));
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = withParameter.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Text between matches is copied unchanged.
        result += QStringView(text).sliced(from, match.capturedStart() - from);
        QString shown = match.captured(1);
        const qsizetype placeholder = shown.indexOf(QLatin1StringView("{p}"));
        if (placeholder >= 0) {
            shown.replace(placeholder, 3, match.captured(2));
        }
        result += shown;
        from = match.capturedEnd();
    }
    result += QStringView(text).sliced(from);
    result.remove(QStringLiteral("<script>Tr(\""));
    result.remove(QStringLiteral("\",\"\");</script>"));
    result.remove(QStringLiteral("</script>"));
    return result;
}

void CHTMLKomorka::SetSzerokosc(quint16 szerokosc)
{
    // A width is ignored while the cell spans two or more columns.
    if (m_colspan < 2) {
        m_szerokosc = szerokosc;
    }
}

void CHTMLKomorka::SetScaloneKolumny(quint16 colspan)
{
    m_colspan = colspan;
    if (colspan > 1) {
        m_szerokosc = 0;
    }
}

QString CHTMLKomorka::GetHTML() const
{
    const QString name = m_grupaKolumn ? QStringLiteral("col") : (m_naglowkowa ? QStringLiteral("th") : QStringLiteral("td"));
    const bool hasClass = !m_klasaStyli.isEmpty();
    QString attributes;
    if (hasClass) {
        attributes += QLatin1StringView(" class=") + m_klasaStyli;
    }
    if (m_szerokosc != 0) {
        attributes += QLatin1StringView(" width=") + QString::number(m_szerokosc);
    }
    // A col gets no horizontal alignment, though it still gets valign.
    if (!m_grupaKolumn) {
        attributes += AlignmentAttribute(GetWyrowanie(), hasClass);
    }
    if (m_colspan > 1) {
        attributes += QLatin1StringView(" colspan=") + QString::number(m_colspan);
    }
    if (m_rowspan > 1) {
        attributes += QLatin1StringView(" rowspan=") + QString::number(m_rowspan);
    }
    attributes += ValignAttribute(m_wyrownaniePionowe);
    if (m_grupaKolumn) {
        // A col is written as an opening tag only, with no content.
        return QLatin1Char('<') + name + attributes + QLatin1Char('>');
    }
    const CHTMLObject* zawartosc = m_zawartosc.Get();
    QString content = zawartosc != nullptr ? zawartosc->GetHTML() : m_tekst;
    // Content of exactly one space is written as <br>.
    if (content == QLatin1StringView(" ")) {
        content = QStringLiteral("<br>");
    }
    return QLatin1Char('<') + name + attributes + QLatin1Char('>') + content + QLatin1StringView("</") + name
        + QLatin1Char('>');
}

QString CHTMLKomorka::GetTXT() const
{
    const CHTMLObject* zawartosc = m_zawartosc.Get();
    return StripTranslatorWrappers(zawartosc != nullptr ? zawartosc->GetTXT() : m_tekst);
}
