/*
 * Keeps one registry for the process, locked by a mutex, that maps each live object's address to
 * its construction serial and to whether it was made from a text. Constructors add an entry and
 * the destructor removes it. CHTMLContent asks IsAlive whether the pointer it holds still names
 * the object it was given, and deletes only that object.
 */
#include "docbuilder/html/CHTMLObject.h"

#include <QMutex>

#include <map>

KX_IMPLEMENT_DYNCREATE(CHTMLObject, CObject)

std::atomic<qint64> CHTMLObject::iLiczbaUtworzonychObjektow{0};
std::atomic<qint64> CHTMLObject::iLiczbaZwolnionychObjektow{0};

namespace {

struct SRegistryEntry
{
    quint64 serial = 0;
    bool fromText = false;
};

// The live objects by address. Pages are normally built on one thread, but nothing stops a
// worker from building one, so the registry is locked.
struct SRegistry
{
    QMutex mutex;
    std::map<const CHTMLObject*, SRegistryEntry> objects;
    quint64 lastSerial = 0;
};

SRegistry& Registry()
{
    // A function-local static is constructed on first use, so an object built during another
    // file's static initialisation still finds the registry.
    static SRegistry registry;
    return registry;
}

} // namespace

CHTMLObject::CHTMLObject()
{
    Register(false);
}

CHTMLObject::CHTMLObject(const QString& text)
    : m_text(text)
{
    Register(true);
}

CHTMLObject::~CHTMLObject()
{
    SRegistry& registry = Registry();
    {
        QMutexLocker lock(&registry.mutex);
        registry.objects.erase(this);
    }
    ++iLiczbaZwolnionychObjektow;
}

void CHTMLObject::Register(bool fromText)
{
    SRegistry& registry = Registry();
    {
        QMutexLocker lock(&registry.mutex);
        // Serials start at 1 and only grow, so 0 never names a live object; CHTMLContent stores 0
        // when it holds nothing.
        m_serial = ++registry.lastSerial;
        registry.objects[this] = SRegistryEntry{m_serial, fromText};
    }
    ++iLiczbaUtworzonychObjektow;
}

QString CHTMLObject::GetTXT() const
{
    return QString();
}

QString CHTMLObject::GetHTML() const
{
    return m_text;
}

void CHTMLObject::SetWyrowanie(eWYROWNANIE wyrownanie)
{
    m_wyrownanie = wyrownanie;
}

bool CHTMLObject::IsAlive(const CHTMLObject* object, quint64 serial)
{
    if (object == nullptr) {
        return false;
    }
    SRegistry& registry = Registry();
    QMutexLocker lock(&registry.mutex);
    const auto it = registry.objects.find(object);
    // Checking the serial as well as the address rejects a newer object at a reused address: if
    // the holder stored serial 5 and the object now there has serial 9, the result is false.
    return it != registry.objects.end() && it->second.serial == serial;
}

bool CHTMLObject::IsRegistered(const CHTMLObject* object)
{
    SRegistry& registry = Registry();
    QMutexLocker lock(&registry.mutex);
    return registry.objects.count(object) != 0;
}

bool CHTMLObject::IsPlainText(const CHTMLObject* object)
{
    SRegistry& registry = Registry();
    QMutexLocker lock(&registry.mutex);
    const auto it = registry.objects.find(object);
    return it != registry.objects.end() && it->second.fromText;
}

CHTMLObject* CHTMLContent::Get() const
{
    return CHTMLObject::IsAlive(m_object, m_serial) ? m_object : nullptr;
}

void CHTMLContent::Reset(CHTMLObject* object)
{
    // Without this check, handing over the held object again would delete it while keeping its
    // pointer.
    if (object == m_object && object != nullptr && CHTMLObject::IsAlive(object, m_serial)) {
        return;     // the same object handed over again stays
    }
    CHTMLObject* old = Get();
    m_object = object;
    m_serial = object != nullptr ? object->GetSerial() : 0;
    // The old object is deleted only after the new one is stored, and only if Get found it alive.
    delete old;
}
