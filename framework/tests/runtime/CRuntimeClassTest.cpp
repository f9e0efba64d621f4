/*
 * Tests the runtime class registry the KX_ macros build: lookup by exact name, the schema and
 * creation each macro gives, the base chain behind IsKindOf, and which registration keeps a name
 * when two classes share it.
 */
#include "framework/runtime/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject
{
    KX_DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape
{
    KX_DECLARE_SERIAL(CCircle)
};

class CSquare : public CShape
{
    KX_DECLARE_DYNCREATE(CSquare)
};

} // namespace

// The IMPLEMENT macros stand at namespace scope outside the anonymous namespace. Each names the
// base class that IsKindOf later walks, and CCircle is given schema 3.
KX_IMPLEMENT_DYNAMIC(CShape, CObject)
KX_IMPLEMENT_SERIAL(CCircle, CShape, 3)
KX_IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(CRuntimeClass, RegistryFindsClassesByExactName)
{
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), KX_RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), KX_RUNTIME_CLASS(CShape));
    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), KX_RUNTIME_CLASS(CCircle));
    EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CTriangle"), nullptr);
    EXPECT_EQ(KX_RUNTIME_CLASS(CCircle)->GetClassName(), QStringLiteral("CCircle"));
}

TEST(CRuntimeClass, SchemaAndCreationFollowTheMacro)
{
    EXPECT_EQ(KX_RUNTIME_CLASS(CCircle)->m_schema, 3);
    // Macros without a schema give 0xFFFF. Only the SERIAL and DYNCREATE classes can be created;
    // the others return null.
    EXPECT_EQ(KX_RUNTIME_CLASS(CSquare)->m_schema, 0xFFFF);
    EXPECT_EQ(KX_RUNTIME_CLASS(CShape)->m_schema, 0xFFFF);

    EXPECT_EQ(KX_RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(KX_RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    std::unique_ptr<CObject> circle(CRuntimeClass::FromName("CCircle")->CreateObject());
    ASSERT_NE(circle, nullptr);
    EXPECT_NE(dynamic_cast<CCircle*>(circle.get()), nullptr);
    EXPECT_EQ(circle->GetRuntimeClass(), KX_RUNTIME_CLASS(CCircle));
    std::unique_ptr<CObject> square(KX_RUNTIME_CLASS(CSquare)->CreateObject());
    EXPECT_EQ(square->GetRuntimeClass(), KX_RUNTIME_CLASS(CSquare));
}

TEST(CRuntimeClass, IsKindOfWalksTheBaseChain)
{
    const CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(KX_RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(KX_RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(KX_RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(KX_RUNTIME_CLASS(CSquare)));
    // Derivation runs one way only: a base is not derived from its subclass.
    EXPECT_FALSE(KX_RUNTIME_CLASS(CShape)->IsDerivedFrom(KX_RUNTIME_CLASS(CCircle)));
    const CObject plain;
    EXPECT_EQ(plain.GetRuntimeClass(), KX_RUNTIME_CLASS(CObject));
    EXPECT_FALSE(plain.IsKindOf(KX_RUNTIME_CLASS(CShape)));
}

TEST(CRuntimeClass, FirstRegistrationKeepsTheNameUntilItGoes)
{
    // Two records with the same name but different schemas, registered by hand through
    // CRuntimeClassRegistrar rather than by a macro.
    static const CRuntimeClass first = { "CTransient", 0, KX_RUNTIME_CLASS(CObject), nullptr };
    static const CRuntimeClass second = { "CTransient", 1, KX_RUNTIME_CLASS(CObject), nullptr };
    {
        const CRuntimeClassRegistrar a(&first);
        {
            const CRuntimeClassRegistrar b(&second);
            // b's registration does not replace a, and the end of b at the closing brace must
            // leave a registered.
            EXPECT_EQ(CRuntimeClass::FromName("CTransient"), &first);
        }
        EXPECT_EQ(CRuntimeClass::FromName("CTransient"), &first);
        // A duplicate registration going away must not remove the class that holds the name.
        const CRuntimeClassRegistrar c(&second);
    }
    // Once a goes, the name is gone: c never took it over, and the other classes stay registered.
    EXPECT_EQ(CRuntimeClass::FromName("CTransient"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), KX_RUNTIME_CLASS(CCircle));
}
