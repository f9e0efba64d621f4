#pragma once

#include "docbuilder/html/CHTMLObject.h"

// A horizontal rule (hr). Centred by default, which writes no align attribute.
class CHTMLPoziomaLinia : public CHTMLObject
{
public:
    explicit CHTMLPoziomaLinia(quint16 szerokosc = 0, quint16 wysokosc = 2, bool bezCienia = false);

    QString GetHTML() const override;

private:
    quint16 m_wysokosc;
    quint16 m_szerokosc;
    bool m_bezCienia;
};
