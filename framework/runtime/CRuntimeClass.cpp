/*
 * Keeps the name-to-class table behind one mutex: registrars add and remove entries as libraries
 * load and unload, and FromName looks them up. IsDerivedFrom walks the m_base chain without
 * touching the table.
 */
#include "framework/runtime/CRuntimeClass.h"

#include "framework/runtime/CObject.h"

#include <QHash>
#include <QtDebug>

#include <mutex>

namespace {

// The registry lives in a function-local static so that registrars of any library may run
// before or after this file's own static initialisation.
struct SRegistry
{
    std::mutex mutex;
    QHash<QString, const CRuntimeClass*> classes;
};

SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

} // namespace

CObject* CRuntimeClass::CreateObject() const { return m_createObject != nullptr ? m_createObject() : nullptr; }

QString CRuntimeClass::GetClassName() const { return QString::fromLatin1(m_className); }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Follows m_base up to CObject, whose base is nullptr, so a class matches itself and each of
    // its ancestors.
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_base) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const QString& name)
{
    SRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    return registry.classes.value(name, nullptr);
}

CRuntimeClassRegistrar::CRuntimeClassRegistrar(const CRuntimeClass* runtimeClass)
    : m_class(runtimeClass)
{
    SRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const QString name = runtimeClass->GetClassName();
    if (registry.classes.contains(name)) {
        qWarning("run-time class %s registered twice; the first one stays", runtimeClass->m_className);
        return;
    }
    registry.classes.insert(name, runtimeClass);
}

CRuntimeClassRegistrar::~CRuntimeClassRegistrar()
{
    SRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const QString name = m_class->GetClassName();
    // Only the entry this registrar put in is removed, so a duplicate that lost at registration
    // leaves the winner in place.
    if (registry.classes.value(name) == m_class) {
        registry.classes.remove(name);
    }
}
