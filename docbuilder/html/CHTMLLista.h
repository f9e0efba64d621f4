#pragma once

#include "docbuilder/html/CHTMLObject.h"

#include <QList>

// An ordered list of HTML objects written one after another, each followed by a line feed.
// The list owns its elements and destroys those still in it when it is destroyed.
class CHTMLLista : public CHTMLObject
{
public:
    CHTMLLista() = default;
    ~CHTMLLista() override;

    QString GetHTML() const override;
    QString GetTXT() const override;
    int GetIloscElementow() const { return static_cast<int>(m_elementy.size()); }
    // The element at index, or nullptr when the index is outside the list.
    CHTMLObject* GetElement(int index) const;

    // Appends object; the list owns it. A null object is not added (it would write nothing).
    void DodajElement(CHTMLObject* object);
    // Takes the element at index out of the list without destroying it and returns it; the
    // caller owns it then. nullptr (and no change) when the index is outside the list.
    CHTMLObject* UsunElement(int index);
    // Takes every element out without destroying it; whoever holds them owns them then.
    void UsunElementyListy();

protected:
    const QList<CHTMLObject*>& Elementy() const { return m_elementy; }
    // Destroys the element at index (which must exist) and removes it from the list.
    void ZniszczElement(int index);

private:
    QList<CHTMLObject*> m_elementy;
};
