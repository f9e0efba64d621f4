#pragma once

// The HTML document objects. A report page is built in memory as a tree of these objects
// and turned into text only at the end, when the root is asked for its HTML.
//
// Ownership: an object handed to a container (page body, list, table cell, link, panel)
// belongs to the container from then on; the caller deletes only the root, and the whole
// tree goes with it. One object may be reachable from two owners (the menu panel's list is
// also the content of a table cell): cells and links therefore hold their content through
// CHTMLContent, which deletes it only while that very object is alive. Every object is
// entered in a library-wide registry under its address and a serial number taken at
// construction; a destroyed object leaves it, and a new object that happens to reuse its
// address carries another serial, so an owner never deletes what it does not own.
//
// Objects emit their texts unescaped (they are ready HTML); data texts are escaped with
// HtmlEscape by whoever builds the page. The page turns every non-ASCII character into a
// character reference at the end.

#include "docbuilder/html/HtmlEnums.h"
#include "framework/runtime/CObject.h"

#include <QString>

#include <atomic>

// Base of every HTML object, and a plain object whose HTML is a given text. Owned by the
// container it is handed to, or by the caller when it is a root.
class CHTMLObject : public CObject
{
    KX_DECLARE_DYNCREATE(CHTMLObject)

public:
    CHTMLObject();
    // A plain object whose HTML is text, emitted verbatim.
    explicit CHTMLObject(const QString& text);
    ~CHTMLObject() override;

    CHTMLObject(const CHTMLObject&) = delete;
    CHTMLObject& operator=(const CHTMLObject&) = delete;

    // The plain-text form; empty for a plain object.
    virtual QString GetTXT() const;
    // The HTML form; the text for a plain object. Asking twice gives the same text.
    virtual QString GetHTML() const;
    QString GetKlasaStyli() const { return m_klasaStyli; }
    eWYROWNANIE GetWyrowanie() const { return m_wyrownanie; }
    bool GetBold() const { return m_bold; }
    // Serial number of this object in the registry (unique for the life of the process).
    quint64 GetSerial() const { return m_serial; }

    virtual void SetWyrowanie(eWYROWNANIE wyrownanie);
    void SetKlasaStyli(const QString& klasa) { m_klasaStyli = klasa; }
    void SetBold(bool bold) { m_bold = bold; }

    // True while the object made with that serial is alive at that address.
    static bool IsAlive(const CHTMLObject* object, quint64 serial);
    // True when a live object is registered at the address (whatever its serial).
    static bool IsRegistered(const CHTMLObject* object);
    // True when the object at the address was made from a text (a plain object).
    static bool IsPlainText(const CHTMLObject* object);

    // Counts of objects constructed and destroyed since the library was loaded (diagnostics).
    static std::atomic<qint64> iLiczbaUtworzonychObjektow;
    static std::atomic<qint64> iLiczbaZwolnionychObjektow;

protected:
    QString m_text;
    QString m_klasaStyli;

private:
    void Register(bool fromText);

    eWYROWNANIE m_wyrownanie = eWYROWNANIE::None;
    bool m_bold = false;
    quint64 m_serial = 0;
};

// A content object owned by a cell or a link: deleted when replaced or when the holder goes,
// but only while it is the very object that was handed over (see the registry above).
class CHTMLContent
{
public:
    CHTMLContent() = default;
    ~CHTMLContent() { Reset(nullptr); }

    CHTMLContent(const CHTMLContent&) = delete;
    CHTMLContent& operator=(const CHTMLContent&) = delete;

    // The object, or nullptr when there is none or it was destroyed elsewhere.
    CHTMLObject* Get() const;

    // Deletes the current object if it is still alive, then holds object (may be nullptr).
    void Reset(CHTMLObject* object);

private:
    CHTMLObject* m_object = nullptr;
    quint64 m_serial = 0;
};
