#pragma once

#include "docbuilder/html/CHTMLOdnosnik.h"

// A link written as a call of ALink of the site's translator script, which adds the
// visitor's language to the address and can translate the visible text (a "{p}" in it stands
// for the translation parameter).
class CHTMLOdnosnikJS : public CHTMLOdnosnik
{
public:
    CHTMLOdnosnikJS(const QString& tekst, const QString& tytul, const QString& adres, bool noweOkno, bool tlumacz,
                    const QString& parametr);
    // Translate off, parameter empty.
    CHTMLOdnosnikJS(CHTMLObject* object, const QString& tytul, const QString& adres, bool noweOkno);

    QString GetHTML() const override;

private:
    bool m_tlumacz = false;
    QString m_parametr;
};
