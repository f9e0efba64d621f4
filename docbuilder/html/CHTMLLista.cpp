/*
 * Keeps the list's elements in order and joins their HTML or plain text, each element's output
 * followed by a line feed. An element can be taken out and handed back to the caller, or destroyed
 * in place.
 */
#include "docbuilder/html/CHTMLLista.h"

CHTMLLista::~CHTMLLista()
{
    // The member list is emptied before any element is deleted, so code run from an element's
    // destructor that reads this list finds it already empty.
    const QList<CHTMLObject*> elementy = m_elementy;
    m_elementy.clear();
    qDeleteAll(elementy);
}

QString CHTMLLista::GetHTML() const
{
    QString html;
    for (const CHTMLObject* element : m_elementy) {
        // Three elements give three outputs, each ended by a line feed, so the result ends with
        // one; an empty list gives an empty string.
        html += element->GetHTML();
        html += QLatin1Char('\n');
    }
    return html;
}

QString CHTMLLista::GetTXT() const
{
    QString txt;
    for (const CHTMLObject* element : m_elementy) {
        txt += element->GetTXT();
        txt += QLatin1Char('\n');
    }
    return txt;
}

CHTMLObject* CHTMLLista::GetElement(int index) const
{
    return index >= 0 && index < m_elementy.size() ? m_elementy.at(index) : nullptr;
}

void CHTMLLista::DodajElement(CHTMLObject* object)
{
    if (object != nullptr) {
        m_elementy.append(object);
    }
}

CHTMLObject* CHTMLLista::UsunElement(int index)
{
    if (index < 0 || index >= m_elementy.size()) {
        return nullptr;
    }
    return m_elementy.takeAt(index);
}

void CHTMLLista::UsunElementyListy()
{
    m_elementy.clear();
}

void CHTMLLista::ZniszczElement(int index)
{
    delete m_elementy.takeAt(index);
}
