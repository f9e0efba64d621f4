#pragma once

// Archive forms of the framework's collections, one function for both directions: a count
// (CArchive::WriteCount) followed by the elements. Loading replaces the collection's contents
// only when the whole collection was read; on an error it is left as it was.

#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "framework/runtime/CObject.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

void SerializeByteArray(CArchive& ar, QByteArray& bytes);
void SerializeStringArray(CArchive& ar, QStringList& strings);
void SerializeStringMap(CArchive& ar, QMap<QString, QString>& map); // count, then key and value
void SerializeWordArray(CArchive& ar, QList<quint16>& words);
void SerializeDWordArray(CArchive& ar, QList<quint32>& dwords);

// Count, then each element by the object protocol. Loading makes new objects the caller owns
// (a back-reference puts the same pointer in the list again; pointers already in the list are
// dropped, not deleted). An element of a class that is not a T raises CFormatException; on any
// error the objects this call created are deleted and the list is left as it was.
template <class T> void SerializeObjectArray(CArchive& ar, QList<T*>& items)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(items.size()));
        for (const T* item : items) {
            ar.WriteObject(item);
        }
        return;
    }
    constexpr qint64 kMinObjectBytes = 2; // a tag
    const quint64 count = ar.ReadCount(kMinObjectBytes);
    QList<T*> loaded;
    QSet<CObject*> created;
    try {
        for (quint64 i = 0; i < count; ++i) {
            bool isNew = false;
            CObject* obj = ar.ReadObject(T::GetThisClass(), isNew);
            if (isNew) {
                created.insert(obj);
            }
            T* item = dynamic_cast<T*>(obj);
            if (obj != nullptr && item == nullptr) {
                throw CFormatException(
                    QStringLiteral("object of class %1 in an array of %2")
                        .arg(obj->GetRuntimeClass()->GetClassName(), T::GetThisClass()->GetClassName()));
            }
            loaded.append(item);
        }
    } catch (...) {
        qDeleteAll(created);
        throw;
    }
    items = std::move(loaded);
}

// Loading of an array whose elements the caller owns, each exactly once: count, then each
// element by the object protocol, every one a new object (ReadObject has checked that it is
// a T). A null or a back-reference would leave an element with no owner or with two, so
// either raises CFormatException with notNewText's %1 set to the element's index. On any
// error the objects this call read are deleted.
template <class T> QList<T*> LoadOwnedObjectArray(CArchive& ar, const QString& notNewText)
{
    constexpr qint64 kMinObjectBytes = 2; // a tag
    const quint64 count = ar.ReadCount(kMinObjectBytes);
    QList<T*> loaded;
    try {
        for (quint64 i = 0; i < count; ++i) {
            bool isNew = false;
            CObject* obj = ar.ReadObject(T::GetThisClass(), isNew);
            if (!isNew || obj == nullptr) {
                throw CFormatException(notNewText.arg(i));
            }
            loaded.append(static_cast<T*>(obj));
        }
    } catch (...) {
        qDeleteAll(loaded);
        throw;
    }
    return loaded;
}
