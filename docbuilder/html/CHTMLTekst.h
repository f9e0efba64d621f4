#pragma once

#include "docbuilder/html/CHTMLObject.h"

// A styled text: a paragraph, a heading h1 to h6 or an address, optionally aligned, with
// bold, italic, underline, subscript and superscript wrapped around the whole element.
class CHTMLTekst : public CHTMLObject
{
    KX_DECLARE_DYNCREATE(CHTMLTekst)

public:
    // Format flags.
    static constexpr quint32 kPogrubienie = 1;
    static constexpr quint32 kPodkreslenie = 2;
    static constexpr quint32 kKursywa = 4;
    static constexpr quint32 kIndexDolny = 16;
    static constexpr quint32 kIndexGorny = 32;
    static constexpr quint32 kAkapit = 64;

    CHTMLTekst();
    CHTMLTekst(const QString& tekst, eWYROWNANIE wyrownanie, eSTYL_TEKSTU styl);

    QString GetHTML() const override;
    QString GetTXT() const override { return m_tekst; }
    quint32 GetFlagi() const { return m_flagi; }
    eSTYL_TEKSTU GetStyl() const { return m_styl; }

    void SetPogrubienie(bool on) { SetFlaga(kPogrubienie, on); }
    void SetPodkreslenie(bool on) { SetFlaga(kPodkreslenie, on); }
    void SetKursywa(bool on) { SetFlaga(kKursywa, on); }
    void SetIndexDolny(bool on) { SetFlaga(kIndexDolny, on); }
    void SetIndexGorny(bool on) { SetFlaga(kIndexGorny, on); }
    void SetAkapit(bool on) { SetFlaga(kAkapit, on); }
    void SetStyl(eSTYL_TEKSTU styl) { m_styl = styl; }
    void SetTekst(const QString& tekst) { m_tekst = tekst; }

private:
    void SetFlaga(quint32 flaga, bool on);

    quint32 m_flagi = kAkapit;
    eSTYL_TEKSTU m_styl = eSTYL_TEKSTU::Paragraph;
    QString m_tekst;
};
