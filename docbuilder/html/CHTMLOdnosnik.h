#pragma once

#include "docbuilder/html/CHTMLObject.h"

// A hyperlink (an a element) whose visible part is a text or an object it owns.
class CHTMLOdnosnik : public CHTMLObject
{
public:
    CHTMLOdnosnik(const QString& tekst, const QString& tytul, const QString& adres, bool noweOkno);
    // The link owns object, which is shown instead of a text.
    CHTMLOdnosnik(CHTMLObject* object, const QString& tytul, const QString& adres, bool noweOkno);

    QString GetHTML() const override;
    // The link text (empty for a link made with an object).
    QString GetTXT() const override { return m_tekst; }
    QString GetTytul() const { return m_tytul; }
    QString GetAdres() const { return m_adres; }
    bool CzyNoweOkno() const { return m_noweOkno; }
    CHTMLObject* GetZawartosc() const { return m_zawartosc.Get(); }

protected:
    // The object's HTML or the text, in b when bold.
    QString GetWidocznaCzesc() const;
    // " align=left", " align=right", " align=center" for alignments 1 to 3.
    QString AlignAttribute() const;

private:
    QString m_tekst;
    QString m_tytul;
    CHTMLContent m_zawartosc;
    bool m_noweOkno = false;
    QString m_adres;
};
