#pragma once

#include "docbuilder/html/CHTMLObject.h"

// One cell of an HTML table: td, th (header) or col (column group). Owned by its row; it owns
// its content object, which takes precedence over its text. A cell spanning two or more
// columns has no width.
class CHTMLKomorka : public CHTMLObject
{
public:
    CHTMLKomorka() = default;

    QString GetHTML() const override;
    // The content's plain text (or the cell text) without the translator-script wrappers.
    QString GetTXT() const override;
    CHTMLObject* GetZawartosc() const { return m_zawartosc.Get(); }
    QString GetTekst() const { return m_tekst; }
    quint16 GetSzerokosc() const { return m_szerokosc; }
    quint16 GetScaloneKolumny() const { return m_colspan; }
    quint16 GetScaloneWiersze() const { return m_rowspan; }
    bool CzyKomorkaGrupaKolumn() const { return m_grupaKolumn; }
    bool CzyKomorkaNaglowkowa() const { return m_naglowkowa; }
    using CHTMLObject::GetKlasaStyli;
    QString& GetKlasaStyli() { return m_klasaStyli; }

    // The previous content object is deleted (if still alive); the cell owns object.
    void SetZawartosc(CHTMLObject* object) { m_zawartosc.Reset(object); }
    void SetZawartosc(const QString& tekst) { m_tekst = tekst; }
    // Ignored while the cell spans two or more columns.
    void SetSzerokosc(quint16 szerokosc);
    // A span above 1 also clears the width.
    void SetScaloneKolumny(quint16 colspan);
    void SetScaloneWiersze(quint16 rowspan) { m_rowspan = rowspan; }
    void SetKomorkaNaglowkowa(bool naglowkowa) { m_naglowkowa = naglowkowa; }
    void SetKomorkaGrupaKolumn(bool grupaKolumn) { m_grupaKolumn = grupaKolumn; }
    void SetWyrownaniePionowe(eWYROWNANIE_PIONOWE wyrownanie) { m_wyrownaniePionowe = wyrownanie; }

private:
    eWYROWNANIE_PIONOWE m_wyrownaniePionowe = eWYROWNANIE_PIONOWE::None;
    QString m_tekst;
    bool m_grupaKolumn = false;
    bool m_naglowkowa = false;
    quint16 m_colspan = 0;
    quint16 m_rowspan = 0;
    quint16 m_szerokosc = 0;
    CHTMLContent m_zawartosc;
};

// The plain text of a cell: the translator-script wrappers that the report generator puts
// around translatable texts removed, a wrapper with a parameter replaced by its text with
// "{p}" filled in.
QString StripTranslatorWrappers(const QString& text);
