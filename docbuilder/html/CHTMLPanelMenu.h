#pragma once

#include "docbuilder/html/CHTMLListaPunktowana.h"
#include "docbuilder/html/CHTMLPanel.h"

// A panel whose content is a bulleted list of links; the panel owns the list (also the
// content cell's object) and destroys it before its table.
class CHTMLPanelMenu : public CHTMLPanel
{
public:
    CHTMLPanelMenu();
    ~CHTMLPanelMenu() override;

    // Appends object to the menu's list, which owns it. If the list was replaced through
    // SetZawartosc, there is no list any more and the object is destroyed.
    void DodajElement(CHTMLObject* object);
    void DodajOdnosnik(CHTMLObject* odnosnik) { DodajElement(odnosnik); }
    // The menu's list, or nullptr once SetZawartosc replaced it.
    CHTMLListaPunktowana* GetLista() const;

private:
    CHTMLListaPunktowana* m_lista;
    quint64 m_listaSerial;
};
