/*
 * Builds the panel on an inner table of two rows with one cell each, the first row made a header
 * row. The header and content setters write cells 0,0 and 1,0.
 */
#include "docbuilder/html/CHTMLPanel.h"

#include "docbuilder/html/CHTMLTabela.h"

namespace {
constexpr quint16 kSzerokoscPanelu = 220;
}

CHTMLPanel::CHTMLPanel()
    : m_tabela(new CHTMLTabela)
{
    m_tabela->NowyRozmiarTabeli(2, 1);
    m_tabela->SetWierszNaglowkowy(0);
}

CHTMLPanel::~CHTMLPanel()
{
    delete m_tabela;
}

QString CHTMLPanel::GetHTML() const
{
    // The panel's class is copied to the table on every call, so a class set on the panel after
    // construction still reaches the table.
    m_tabela->SetKlasaStyli(m_klasaStyli);
    return m_tabela->GetHTML();
}

void CHTMLPanel::SetNaglowek(CHTMLObject* object)
{
    // SetElement returns false only for a missing cell, and both cells exist from construction.
    m_tabela->SetElement(0, 0, object);
}

void CHTMLPanel::SetNaglowek(const QString& tekst)
{
    m_tabela->SetElement(0, 0, new CHTMLObject(tekst));
}

void CHTMLPanel::SetZawartosc(CHTMLObject* object)
{
    m_tabela->SetElement(1, 0, object);
}

void CHTMLPanel::SetNaglowekStyl(const QString& klasa)
{
    m_tabela->SetKlasaStyliDoKomorki(0, 0, klasa);
}

void CHTMLPanel::SetZawartoscStyl(const QString& klasa)
{
    m_tabela->SetKlasaStyliDoKomorki(1, 0, klasa);
}

void CHTMLPanel::SetSzerokosc(int szerokosc)
{
    Q_UNUSED(szerokosc);
    m_tabela->SetSzerokoscKolumny(0, kSzerokoscPanelu);
}
