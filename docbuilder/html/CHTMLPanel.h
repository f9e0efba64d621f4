#pragma once

#include "docbuilder/html/CHTMLObject.h"

class CHTMLTabela;

// A boxed block: an inner table of two one-cell rows, the header (a th inside thead) above
// the content. The panel owns its table and, through it, the header and content objects.
class CHTMLPanel : public CHTMLObject
{
public:
    CHTMLPanel();
    ~CHTMLPanel() override;

    // The inner table's HTML, the table carrying the panel's style class.
    QString GetHTML() const override;

    // The header cell takes object (a previous header object is deleted).
    void SetNaglowek(CHTMLObject* object);
    // A plain object with that text becomes the header.
    void SetNaglowek(const QString& tekst);
    // The content cell takes object (a previous content object is deleted).
    void SetZawartosc(CHTMLObject* object);
    void SetNaglowekStyl(const QString& klasa);
    void SetZawartoscStyl(const QString& klasa);
    // The panel's column is always 220 pixels wide, whatever width is passed.
    void SetSzerokosc(int szerokosc);

protected:
    CHTMLTabela* m_tabela;
};
