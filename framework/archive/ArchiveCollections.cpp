/*
 * Stores and loads the framework's plain collections with one function per type, choosing the
 * direction from IsStoring. Storing writes WriteCount and then each element. Loading reads the
 * count through ReadCount with the fewest bytes one element can take, so a count the remaining
 * data cannot hold is refused before memory is set aside. It builds a local collection that is
 * moved into place only at the end.
 */
#include "framework/archive/ArchiveCollections.h"

namespace {

// Count and elements of a list of plain numbers.
template <class T> void SerializeNumbers(CArchive& ar, QList<T>& values)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(values.size()));
        for (T value : values) {
            ar << value;
        }
        return;
    }
    // One element takes sizeof(T) bytes, so 1000 quint32 values need 4000 bytes left.
    const quint64 count = ar.ReadCount(sizeof(T));
    QList<T> loaded(qsizetype(count), T(0));
    for (T& value : loaded) {
        ar >> value;
    }
    values = std::move(loaded);
}

} // namespace

void SerializeByteArray(CArchive& ar, QByteArray& bytes)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(bytes.size()));
        ar.WriteRaw(bytes.constData(), bytes.size());
        return;
    }
    // One byte per element, so the claim equals the array length.
    const quint64 count = ar.ReadCount(1);
    QByteArray loaded(qsizetype(count), Qt::Uninitialized);
    ar.ReadRaw(loaded.data(), loaded.size());
    bytes = std::move(loaded);
}

void SerializeStringArray(CArchive& ar, QStringList& strings)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(strings.size()));
        for (const QString& s : strings) {
            ar << s;
        }
        return;
    }
    const quint64 count = ar.ReadCount(1); // the shortest string is one byte
    QStringList loaded;
    loaded.reserve(qsizetype(count));
    for (quint64 i = 0; i < count; ++i) {
        loaded.append(ar.ReadString());
    }
    strings = std::move(loaded);
}

void SerializeStringMap(CArchive& ar, QMap<QString, QString>& map)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            ar << it.key() << it.value();
        }
        return;
    }
    // Two strings per entry, each at least one byte.
    const quint64 count = ar.ReadCount(2);
    QMap<QString, QString> loaded;
    for (quint64 i = 0; i < count; ++i) {
        // The key goes into its own variable first because the order of two ReadString calls
        // inside one argument list is unspecified. When a key repeats, the later value is kept.
        const QString key = ar.ReadString();
        loaded.insert(key, ar.ReadString());
    }
    map = std::move(loaded);
}

void SerializeWordArray(CArchive& ar, QList<quint16>& words) { SerializeNumbers(ar, words); }

void SerializeDWordArray(CArchive& ar, QList<quint32>& dwords) { SerializeNumbers(ar, dwords); }
