/*
 * Assembles a report page as one string, with the head built from the translator, title and
 * style-sheet settings and the body's HTML turned into character references, and saves it with its
 * script and style files in the page's folder. The setters only store text; nothing is rendered
 * until GetHTML, which ZapiszDoPliku calls once before any file is written. The body is the one
 * owned object: SetBody and the destructor delete it.
 */
#include "docbuilder/html/CHTMLDokument.h"

#include "docbuilder/html/JsText.h"
#include "docbuilder/text/FileHelpers.h"
#include "docbuilder/text/TextHelpers.h"
#include "framework/ui/CWaitCursor.h"

CHTMLDokument::CHTMLDokument(const QString& tytul)
    : m_tytul(tytul)
{
}

CHTMLDokument::~CHTMLDokument()
{
    delete m_body;
}

QString CHTMLDokument::ToUtf8(const QString& text)
{
    return Utf8ToHTML(text);
}

void CHTMLDokument::SetBody(CHTMLObject* body)
{
    // Passing the current body again returns early; otherwise it would be deleted and left as
    // m_body.
    if (body == m_body) {
        return;
    }
    delete m_body;
    m_body = body;
}

void CHTMLDokument::SetStylDokumentu(const QString& tekst, const QString& nazwaPliku)
{
    m_arkuszStyli = tekst;
    m_nazwaPlikuArkuszaStyli = nazwaPliku;
}

void CHTMLDokument::SetJavaScript(const QString& tekst)
{
    // Appends, so repeated calls gather scripts, while SetJSTranslator replaces its text.
    m_javaScript += tekst;
}

void CHTMLDokument::SetJSTranslator(const QString& tekst)
{
    m_jsTranslator = tekst;
}

QString CHTMLDokument::GetTXT() const
{
    return m_body != nullptr ? m_body->GetTXT() : QString();
}

QString CHTMLDokument::GetHTML() const
{
    QString html = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<head>\n");
    // The translator script is linked before the title, so its Tr exists when the title's script
    // runs.
    if (!m_jsTranslator.isEmpty()) {
        html += QLatin1StringView("<script type=\"text/javascript\" src=\"translate.js\"></script>");
    }
    html += QLatin1StringView("<meta content=\"text/html; charset=utf8\" http-equiv=\"content-type\">\n"
                              "<META HTTP-EQUIV='PRAGMA' CONTENT='NO-CACHE'>\n");
    // The title is turned into character references before being escaped into the script string.
    const QString tytul = ToUtf8(m_tytul);
    if (m_jsTranslator.isEmpty()) {
        html += QLatin1StringView("<title>") + tytul + QLatin1StringView("</title>\n");
    } else {
        // The script's Tr writes the translated title; the title stands in a script string.
        html += QLatin1StringView("<script>Tr(\"<title>") + Pindrel::Detail::EscapeJsString(tytul)
            + QLatin1StringView("</title>\");</script>\n");
    }
    if (!m_arkuszStyli.isEmpty()) {
        html += QLatin1StringView("<link rel=\"stylesheet\" href=\"") + m_nazwaPlikuArkuszaStyli
            + QLatin1StringView("\" type=\"text/css\">");
    }
    html += QLatin1StringView("</head>\n<body>\n");
    if (m_body != nullptr) {
        html += ToUtf8(m_body->GetHTML());
    }
    html += QLatin1StringView("</body>\n");
    if (!m_javaScript.isEmpty()) {
        html += QLatin1StringView("<script type=\"text/javascript\" src=\"main.js\"></script>");
    }
    html += QLatin1StringView("</html>\n");
    return html;
}

bool CHTMLDokument::ZapiszDoPliku(const QString& path) const
{
    const QString html = GetHTML();
    // The page is built before the wait cursor appears; the cursor stays for all the writes.
    const CWaitCursor wait;
    if (!_ZapiszDoPliku(path, html, true, false, false)) {
        return false;
    }
    const QString fileName = GetFileNameOnly(path);
    // The folder keeps its trailing separator: "out/index.html" less the 10 characters of
    // "index.html" is "out/".
    const QString folder = path.left(path.size() - fileName.size());
    // Only the site's own index page writes the main script the other pages refer to.
    if (fileName == QLatin1StringView("index.html")
        && !_ZapiszDoPliku(folder + GetNazwaPlikuJavaScript(), m_javaScript, true, false, false)) {
        return false;
    }
    if (!m_jsTranslator.isEmpty()
        && !_ZapiszDoPliku(folder + GetNazwaPlikuJavaScriptTranslate(), m_jsTranslator, true, false, false)) {
        return false;
    }
    if (!m_arkuszStyli.isEmpty()) {
        // The style sheet is written last and its result is returned.
        return _ZapiszDoPliku(folder + m_nazwaPlikuArkuszaStyli, m_arkuszStyli, true, false, false);
    }
    return true;
}
