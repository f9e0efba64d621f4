#pragma once

#include "docbuilder/html/CHTMLLista.h"

// A bulleted (ul) or numbered (ol) list; any other kind writes nothing at all.
class CHTMLListaPunktowana : public CHTMLLista
{
public:
    explicit CHTMLListaPunktowana(eTYP_LISTY typ);

    QString GetHTML() const override;
    eTYP_LISTY GetTyp() const { return m_typ; }

private:
    eTYP_LISTY m_typ;
};
