/*
 * Defines CObject's own class info and registers it like any KX_ class.
 */
#include "framework/runtime/CObject.h"

// No base ends every IsDerivedFrom walk; schema 0xFFFF, no factory.
const CRuntimeClass CObject::s_classCObject = { "CObject", 0xFFFF, nullptr, nullptr };

static const CRuntimeClassRegistrar s_kxRegistrarCObject(&CObject::s_classCObject);

const CRuntimeClass* CObject::GetRuntimeClass() const { return &s_classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

void CObject::Serialize(CArchive& /*ar*/) { }
