#include "docbuilder/html/CHTMLPanelMenu.h"

CHTMLPanelMenu::CHTMLPanelMenu()
    : m_lista(new CHTMLListaPunktowana(eTYP_LISTY::Bulleted))
    , m_listaSerial(m_lista->GetSerial())
{
    SetZawartosc(m_lista);
}

CHTMLPanelMenu::~CHTMLPanelMenu()
{
    // The content cell then finds the list gone and leaves it alone.
    delete GetLista();
}

CHTMLListaPunktowana* CHTMLPanelMenu::GetLista() const
{
    return CHTMLObject::IsAlive(m_lista, m_listaSerial) ? m_lista : nullptr;
}

void CHTMLPanelMenu::DodajElement(CHTMLObject* object)
{
    if (CHTMLListaPunktowana* lista = GetLista()) {
        lista->DodajElement(object);
    } else {
        delete object;
    }
}
