/*
 * Defines the serialisable test classes and the memory helpers that the archive tests share. Store
 * and Load each wrap a QBuffer in a CArchive of the matching direction and hand it to the caller's
 * lambda.
 */
#include "ArchiveTestSupport.h"

// The last argument is the schema written with each new class record; the object tests expect 0
// for CTestItem and 2 for CTestGroup in the stream.
KX_IMPLEMENT_SERIAL(CTestItem, CObject, 0)
KX_IMPLEMENT_SERIAL(CTestGroup, CObject, 2)
KX_IMPLEMENT_DYNAMIC(CTestPlain, CObject)

void CTestItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_value;
    } else {
        ar >> m_value;
    }
}

void CTestGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_label;
    } else {
        ar >> m_label;
    }
    // The label goes first and the items follow, so a group's bytes hold its label, a count and
    // then the item records.
    SerializeObjectArray(ar, m_items);
}

QByteArray Store(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Mode::Store);
    write(ar);
    // The archive buffers its writes until Flush; without this call buffer.data() could miss the
    // tail of the stream.
    ar.Flush();
    return buffer.data();
}

void Load(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Mode::Load);
    read(ar);
}

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
