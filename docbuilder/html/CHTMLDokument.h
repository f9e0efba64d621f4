#pragma once

#include "docbuilder/html/CHTMLObject.h"

// The root of a report page: title, one body object (owned), style sheet, the site's main
// script and the page translator script. It writes an HTML 4.01 page in which every
// non-ASCII character stands as a character reference, and saves it with its companion files.
class CHTMLDokument : public CHTMLObject
{
public:
    explicit CHTMLDokument(const QString& tytul);
    ~CHTMLDokument() override;

    // The whole page.
    QString GetHTML() const override;
    // The body's plain text (empty without a body).
    QString GetTXT() const override;
    QString GetTytul() const { return m_tytul; }
    CHTMLObject* GetBody() const { return m_body; }
    QString GetNazwaPlikuArkuszaStyli() const { return m_nazwaPlikuArkuszaStyli; }
    static QString GetNazwaPlikuJavaScript() { return QStringLiteral("main.js"); }
    static QString GetNazwaPlikuJavaScriptTranslate() { return QStringLiteral("translate.js"); }
    // Every UTF-16 code unit of 128 or more as "&#x%.4x;".
    static QString ToUtf8(const QString& text);

    // The page owns body; a previous body is deleted.
    void SetBody(CHTMLObject* body);
    // The style sheet's text and its file name relative to the page's folder; a page with a
    // style-sheet text links that file, and saving writes it.
    void SetStylDokumentu(const QString& tekst, const QString& nazwaPliku);
    // Appends to the site's main script ("main.js").
    void SetJavaScript(const QString& tekst);
    // Replaces the translator script ("translate.js"); a page with one loads it and writes its
    // title through the script's Tr.
    void SetJSTranslator(const QString& tekst);

    // Writes the page (UTF-8, replacing the file), then into its folder: "main.js" when the
    // page is that folder's "index.html" (even an empty script), "translate.js" when there is a
    // translator script, and the style sheet when there is one. False at the first write that
    // fails; what was written before stays.
    bool ZapiszDoPliku(const QString& path) const;

private:
    QString m_arkuszStyli;
    QString m_tytul;
    CHTMLObject* m_body = nullptr;
    QString m_javaScript;
    QString m_jsTranslator;
    QString m_nazwaPlikuArkuszaStyli;
};
