#pragma once

// Run-time class information: each class declared with the KX_ macros of CObject.h owns one
// static CRuntimeClass, registered by name when its library is loaded. The archive's object
// protocol finds classes here by the name stored in a file and creates objects through them.

#include <QString>

class CObject;

// Description of one run-time class: name, schema, base and factory. Static, never copied.
struct CRuntimeClass
{
    const char* m_className; // ASCII; the name stored in archives
    int m_schema; // archive schema; 0xFFFF = not serialisable
    const CRuntimeClass* m_base; // nullptr only for CObject
    CObject* (*m_createObject)(); // nullptr when the class cannot be created by name

    CObject* CreateObject() const; // a new object the caller owns, or nullptr
    QString GetClassName() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const; // true for the class itself

    // The registered class of that exact name (case-sensitive), nullptr if unknown.
    static const CRuntimeClass* FromName(const QString& name);
};

// Adds a class to the registry for its lifetime (one static instance per class, made by the
// KX_IMPLEMENT_ macros). The first class registered under a name keeps it.
class CRuntimeClassRegistrar
{
public:
    explicit CRuntimeClassRegistrar(const CRuntimeClass* runtimeClass);
    ~CRuntimeClassRegistrar();

    CRuntimeClassRegistrar(const CRuntimeClassRegistrar&) = delete;
    CRuntimeClassRegistrar& operator=(const CRuntimeClassRegistrar&) = delete;

private:
    const CRuntimeClass* m_class;
};
