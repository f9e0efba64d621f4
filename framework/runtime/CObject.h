#pragma once

// Root of the objects that know their run-time class and can be written to an archive.
//
// A class takes part with a pair of macros: in the class body KX_DECLARE_DYNAMIC (class
// known by name), KX_DECLARE_DYNCREATE (also creatable by name) or KX_DECLARE_SERIAL
// (creatable and written through the archive's object protocol); in its .cpp the matching
// KX_IMPLEMENT_ macro with the base class (and the schema for SERIAL). The class registers
// itself by name when its library is loaded. KX_RUNTIME_CLASS(CName) gives its class info.

#include "framework/runtime/CRuntimeClass.h"

class CArchive;

// Base of every run-time-class object; owned by whoever created it (or loaded it).
class CObject
{
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    // Writes or reads the object's own fields, by the archive's direction. Default: nothing.
    virtual void Serialize(CArchive& ar);

    static const CRuntimeClass s_classCObject;
    static const CRuntimeClass* GetThisClass() { return &s_classCObject; }
};

#define KX_RUNTIME_CLASS(CName) (&CName::s_class##CName)

#define KX_DECLARE_DYNAMIC(CName)                                                                                      \
public:                                                                                                                \
    static const CRuntimeClass s_class##CName;                                                                         \
    static const CRuntimeClass* GetThisClass() { return &s_class##CName; }                                             \
    const CRuntimeClass* GetRuntimeClass() const override;

#define KX_DECLARE_DYNCREATE(CName)                                                                                    \
    KX_DECLARE_DYNAMIC(CName)                                                                                          \
    static CObject* CreateObject();

#define KX_DECLARE_SERIAL(CName) KX_DECLARE_DYNCREATE(CName)

// The class info is constant-initialised, so its address is usable from any static initialiser.
#define KX_IMPLEMENT_RUNTIMECLASS_(CName, CBase, schema, factory)                                                      \
    const CRuntimeClass CName::s_class##CName = { #CName, schema, KX_RUNTIME_CLASS(CBase), factory };                  \
    const CRuntimeClass* CName::GetRuntimeClass() const { return KX_RUNTIME_CLASS(CName); }                            \
    static const CRuntimeClassRegistrar s_kxRegistrar##CName(KX_RUNTIME_CLASS(CName));

#define KX_IMPLEMENT_DYNAMIC(CName, CBase) KX_IMPLEMENT_RUNTIMECLASS_(CName, CBase, 0xFFFF, nullptr)

#define KX_IMPLEMENT_DYNCREATE(CName, CBase)                                                                           \
    CObject* CName::CreateObject() { return new CName; }                                                               \
    KX_IMPLEMENT_RUNTIMECLASS_(CName, CBase, 0xFFFF, &CName::CreateObject)

#define KX_IMPLEMENT_SERIAL(CName, CBase, schema)                                                                      \
    CObject* CName::CreateObject() { return new CName; }                                                               \
    KX_IMPLEMENT_RUNTIMECLASS_(CName, CBase, schema, &CName::CreateObject)
