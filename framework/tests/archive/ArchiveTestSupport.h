#pragma once

// Helpers of the archive tests: storing into and loading from memory, and two small
// serialisable classes (an item with a number and a text, a group owning items).

#include "framework/archive/ArchiveCollections.h"
#include "framework/archive/CArchive.h"
#include "framework/runtime/CObject.h"

#include <QBuffer>

#include <functional>

// An item: a number and a text.
class CTestItem : public CObject
{
    KX_DECLARE_SERIAL(CTestItem)
public:
    void Serialize(CArchive& ar) override;

    qint32 m_value = 0;
};

// A group: a label and the items it owns (an object array inside an object).
class CTestGroup : public CObject
{
    KX_DECLARE_SERIAL(CTestGroup)
public:
    ~CTestGroup() override { qDeleteAll(m_items); }
    void Serialize(CArchive& ar) override;

    QString m_label;
    QList<CTestItem*> m_items;
};

// Known by name but not serialisable.
class CTestPlain : public CObject
{
    KX_DECLARE_DYNAMIC(CTestPlain)
};

// Bytes written by `write` into a storing archive, flushed.
QByteArray Store(const std::function<void(CArchive&)>& write);
// Runs `read` on a loading archive over `bytes`.
void Load(const QByteArray& bytes, const std::function<void(CArchive&)>& read);
// Hex text with spaces, for readable golden bytes: Hex("FF FE FF 00").
QByteArray Hex(const char* text);
