/*
 * Reads or writes a binary stream over a QIODevice in one direction, fixed by the mode given at
 * construction and enforced by CheckStoring and CheckLoading. Storing collects bytes in a buffer
 * of up to 64 KiB, which Flush and the destructor hand to the device; loading reads straight from
 * it. Numbers are little-endian and strings and counts carry escape-coded lengths. Objects follow
 * a tag protocol in which each new class and object takes the next index of one shared sequence,
 * so later mentions write just that index. Lengths and counts read from the data are checked
 * against the bytes left before memory is set aside.
 */
#include "framework/archive/CArchive.h"

#include "framework/core/CException.h"
#include "framework/runtime/CObject.h"
#include "framework/text/CodePage.h"

#include <QFileDevice>
#include <QtEndian>

#include <cstring>
#include <utility>
#include <type_traits>

namespace {

constexpr qint64 kBufferSize = 64 * 1024;

// Tags of the object protocol.
constexpr quint16 kNullTag = 0;
constexpr quint16 kNewClassTag = 0xFFFF;
constexpr quint16 kClassTag = 0x8000;
constexpr quint16 kBigTag = 0x7FFF; // 32-bit value follows
constexpr quint32 kBigClassTag = 0x80000000;
// NextIndex refuses indexes above this, so an index never reaches the bit that kBigClassTag marks.
constexpr quint32 kMaxIndex = 0x7FFFFFFE;

// String length escapes.
constexpr quint8 kByteEscape = 0xFF;
constexpr quint16 kUnicodeMarker = 0xFFFE;
constexpr quint16 kWordEscape = 0xFFFF;

// Integer type of the same size, for the bytes of floating-point values.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 8, quint64,
    std::conditional_t<sizeof(T) == 4, quint32, std::conditional_t<sizeof(T) == 2, quint16, quint8>>>;

} // namespace

CArchive::CArchive(QIODevice* device, Mode mode, const QString& fileName)
    : m_device(device)
    , m_mode(mode)
    , m_fileName(fileName)
{
    if (device == nullptr) {
        throw CInvalidArgumentException(QStringLiteral("archive without a device"));
    }
    // The device's file name, when it has one, names the archive in error messages.
    if (m_fileName.isEmpty()) {
        if (auto* file = qobject_cast<QFileDevice*>(device)) {
            m_fileName = file->fileName();
        }
    }
    // Placeholder at index 0, where tag 0 means null, so the first class or object read gets index
    // 1.
    m_loadMap.append(SLoadEntry());
}

CArchive::~CArchive()
{
    // Bytes still in the buffer go out here without a check of the write's result; calling Flush
    // first raises such errors.
    if (IsStoring() && !m_buffer.isEmpty()) {
        m_device->write(m_buffer);
    }
}

// While storing it gives 0, so CheckClaim then refuses any positive claim.
qint64 CArchive::BytesLeft() const { return IsLoading() ? m_device->bytesAvailable() : 0; }

void CArchive::CheckStoring() const
{
    if (!IsStoring()) {
        throw CArchiveException(QStringLiteral("writing to an archive that is loading"));
    }
}

void CArchive::CheckLoading() const
{
    if (!IsLoading()) {
        throw CArchiveException(QStringLiteral("reading from an archive that is storing"));
    }
}

void CArchive::CheckClaim(quint64 bytes) const
{
    const qint64 left = BytesLeft();
    // Example: a count of 70000 quint32 values claims 280000 bytes; with 1000 left this throws
    // before anything is allocated.
    if (bytes > quint64(left)) {
        throw CFormatException(QStringLiteral("the data claims %1 bytes, %2 are left at offset %3")
                                   .arg(bytes)
                                   .arg(left)
                                   .arg(m_device->pos()));
    }
}

// ---- raw bytes -------------------------------------------------------------------------------

void CArchive::WriteDevice(const char* data, qint64 size)
{
    // A short write raises CArchiveException with the device's error text; a size of 0 writes
    // nothing.
    if (size > 0 && m_device->write(data, size) != size) {
        throw CArchiveException(QStringLiteral("cannot write to %1: %2").arg(m_fileName, m_device->errorString()));
    }
}

void CArchive::WriteRaw(const void* data, qint64 size)
{
    CheckStoring();
    if (size < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative size"));
    }
    // The buffer is emptied first when the new bytes would push it past 64 KiB, so data reaches
    // the device in call order. With 60000 bytes buffered, 10000 more first flush the 60000 and
    // are then buffered.
    if (m_buffer.size() + size > kBufferSize) {
        Flush();
    }
    // A block of 64 KiB or more skips the buffer and goes to the device right after the flush
    // above.
    if (size >= kBufferSize) {
        WriteDevice(static_cast<const char*>(data), size);
    } else {
        m_buffer.append(static_cast<const char*>(data), size);
    }
}

void CArchive::ReadRaw(void* data, qint64 size)
{
    CheckLoading();
    if (size < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative size"));
    }
    if (size == 0) {
        return;
    }
    // The offset is taken before the read so the message names where the short read began.
    const qint64 offset = m_device->pos();
    if (m_device->read(static_cast<char*>(data), size) != size) {
        throw CEndOfFileException(QStringLiteral("unexpected end of data at offset %1").arg(offset));
    }
}

void CArchive::Flush()
{
    CheckStoring();
    // The buffer is swapped out before writing, so when WriteDevice throws, the destructor does
    // not write the same bytes again.
    const QByteArray pending = std::exchange(m_buffer, QByteArray());
    WriteDevice(pending.constData(), pending.size());
    if (auto* file = qobject_cast<QFileDevice*>(m_device)) {
        if (!file->flush()) {
            throw CArchiveException(QStringLiteral("cannot write to %1: %2").arg(m_fileName, file->errorString()));
        }
    }
}

// ---- primitives ------------------------------------------------------------------------------

template <class T> CArchive& CArchive::Write(T value)
{
    // The value's bytes are copied into an unsigned integer of the same size and put in
    // little-endian order, so float and double travel as their bit patterns.
    Bits<T> bits;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    bits = qToLittleEndian(bits);
    WriteRaw(&bits, sizeof(bits));
    return *this;
}

template <class T> CArchive& CArchive::Read(T& value)
{
    Bits<T> bits;
    static_assert(sizeof(bits) == sizeof(value));
    ReadRaw(&bits, sizeof(bits));
    bits = qFromLittleEndian(bits);
    std::memcpy(&value, &bits, sizeof(bits));
    return *this;
}

// A bool takes one byte, 1 or 0; reading treats any nonzero byte as true.
CArchive& CArchive::operator<<(bool value) { return Write(quint8(value ? 1 : 0)); }
CArchive& CArchive::operator<<(qint8 value) { return Write(value); }
CArchive& CArchive::operator<<(quint8 value) { return Write(value); }
CArchive& CArchive::operator<<(qint16 value) { return Write(value); }
CArchive& CArchive::operator<<(quint16 value) { return Write(value); }
CArchive& CArchive::operator<<(qint32 value) { return Write(value); }
CArchive& CArchive::operator<<(quint32 value) { return Write(value); }
CArchive& CArchive::operator<<(qint64 value) { return Write(value); }
CArchive& CArchive::operator<<(quint64 value) { return Write(value); }
CArchive& CArchive::operator<<(float value) { return Write(value); }
CArchive& CArchive::operator<<(double value) { return Write(value); }

CArchive& CArchive::operator<<(const QString& value)
{
    WriteString(value);
    return *this;
}

CArchive& CArchive::operator>>(bool& value)
{
    quint8 byte = 0;
    Read(byte);
    value = byte != 0;
    return *this;
}

CArchive& CArchive::operator>>(qint8& value) { return Read(value); }
CArchive& CArchive::operator>>(quint8& value) { return Read(value); }
CArchive& CArchive::operator>>(qint16& value) { return Read(value); }
CArchive& CArchive::operator>>(quint16& value) { return Read(value); }
CArchive& CArchive::operator>>(qint32& value) { return Read(value); }
CArchive& CArchive::operator>>(quint32& value) { return Read(value); }
CArchive& CArchive::operator>>(qint64& value) { return Read(value); }
CArchive& CArchive::operator>>(quint64& value) { return Read(value); }
CArchive& CArchive::operator>>(float& value) { return Read(value); }
CArchive& CArchive::operator>>(double& value) { return Read(value); }

CArchive& CArchive::operator>>(QString& value)
{
    value = ReadString();
    return *this;
}

// ---- strings and counts ----------------------------------------------------------------------

void CArchive::WriteString(const QString& value)
{
    CheckStoring();
    const quint64 length = quint64(value.size());
    // Lengths that do not fit 32 bits are refused before anything is written.
    if (length > 0xFFFFFFFFu) {
        throw CInvalidArgumentException(QStringLiteral("string too long for an archive"));
    }
    // Every string is written in the Unicode form: byte 0xFF, the 16-bit marker, then the length
    // with the escapes ReadStringLength undoes. "abc" gives FF, FE FF, 03, then 61 00 62 00 63 00;
    // a length of 300 starts FF, FE FF, FF, 2C 01.
    Write(kByteEscape);
    Write(kUnicodeMarker);
    if (length < kByteEscape) {
        Write(quint8(length));
    } else {
        Write(kByteEscape);
        if (length < kUnicodeMarker) {
            Write(quint16(length));
        } else {
            Write(kWordEscape);
            Write(quint32(length));
        }
    }
    for (const QChar c : value) {
        // One 16-bit unit per UTF-16 code unit, so a surrogate pair takes two.
        Write(c.unicode());
    }
}

// A length with its escapes. The 16-bit value 0xFFFE after the first escape is the Unicode
// marker, not a length: then sawMarker is set and the real length follows.
quint32 CArchive::ReadStringLength(bool& sawMarker)
{
    sawMarker = false;
    quint8 byteLength = 0;
    Read(byteLength);
    // A byte under 0xFF is the length itself; 0xFF is followed by a 16-bit length, and a 16-bit
    // 0xFFFF by a 32-bit one.
    if (byteLength < kByteEscape) {
        return byteLength;
    }
    quint16 wordLength = 0;
    Read(wordLength);
    if (wordLength < kUnicodeMarker) {
        return wordLength;
    }
    if (wordLength == kUnicodeMarker) {
        sawMarker = true;
        return 0;
    }
    quint32 length = 0;
    Read(length);
    return length;
}

QString CArchive::ReadString()
{
    CheckLoading();
    bool unicode = false;
    quint32 length = ReadStringLength(unicode);
    // Without the marker the length counts bytes of 8-bit text in the system code page, which
    // CodePage::FromSystem converts.
    if (!unicode) {
        CheckClaim(length);
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        ReadRaw(bytes.data(), length);
        return CodePage::FromSystem(bytes);
    }
    bool secondMarker = false;
    // After the marker the length counts 16-bit units; a second marker here is malformed data.
    length = ReadStringLength(secondMarker);
    if (secondMarker) {
        // pos() minus 2 points back at the marker just read.
        throw CFormatException(QStringLiteral("bad string length at offset %1").arg(m_device->pos() - 2));
    }
    // Twice the length is claimed, computed in 64 bits so a 32-bit length cannot overflow it.
    CheckClaim(quint64(length) * 2);
    QByteArray bytes(qsizetype(length) * 2, Qt::Uninitialized);
    ReadRaw(bytes.data(), bytes.size());
    QString text(qsizetype(length), Qt::Uninitialized);
    QChar* out = text.data();
    for (quint32 i = 0; i < length; ++i) {
        out[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * qsizetype(i)));
    }
    return text;
}

void CArchive::WriteCount(quint64 count)
{
    CheckStoring();
    // Counts of 0xFFFFFFFF and more are refused, so a written count never reads back as something
    // else.
    if (count >= 0xFFFFFFFFu) {
        throw CInvalidArgumentException(QStringLiteral("count too large for an archive"));
    }
    // Under 0xFFFF a count takes two bytes; otherwise 0xFFFF and then 32 bits, so 70000 is written
    // FF FF 70 11 01 00.
    if (count < kWordEscape) {
        Write(quint16(count));
    } else {
        Write(kWordEscape);
        Write(quint32(count));
    }
}

quint64 CArchive::ReadCount(qint64 minElementBytes)
{
    CheckLoading();
    quint16 shortCount = 0;
    Read(shortCount);
    quint64 count = shortCount;
    if (shortCount == kWordEscape) {
        quint32 longCount = 0;
        Read(longCount);
        count = longCount;
    }
    // A negative minimum counts as 0, which turns the check off for that call.
    CheckClaim(count * quint64(qMax<qint64>(minElementBytes, 0)));
    return count;
}

// ---- object protocol -------------------------------------------------------------------------

quint32 CArchive::NextIndex() const
{
    // Classes and objects share one index sequence: storing counts with m_storeCount, loading uses
    // the load map's size.
    const quint32 next = IsStoring() ? m_storeCount : quint32(m_loadMap.size());
    if (next > kMaxIndex) {
        const QString message = QStringLiteral("too many objects in one archive");
        // Storing raises CArchiveException; loading raises CFormatException, as the excess then
        // comes from the data.
        if (IsStoring()) {
            throw CArchiveException(message);
        }
        throw CFormatException(message);
    }
    return next;
}

void CArchive::WriteClassReference(quint32 classIndex)
{
    // Indexes under 0x7FFF fit one 16-bit word with the top bit set (index 3 gives 0x8003); larger
    // ones write the 0x7FFF escape and then the index with bit 31 set.
    if (classIndex < kBigTag) {
        Write(quint16(kClassTag | classIndex));
    } else {
        Write(kBigTag);
        Write(quint32(kBigClassTag | classIndex));
    }
}

void CArchive::WriteObject(const CObject* obj)
{
    CheckStoring();
    if (obj == nullptr) {
        Write(kNullTag);
        return;
    }
    // An object written before is sent as its index only, with the same 0x7FFF escape for large
    // indexes, and reading it returns the same pointer.
    if (const auto known = m_storeMap.constFind(obj); known != m_storeMap.constEnd()) {
        if (*known < kBigTag) {
            Write(quint16(*known));
        } else {
            Write(kBigTag);
            Write(quint32(*known));
        }
        return;
    }
    const CRuntimeClass* runtimeClass = obj->GetRuntimeClass();
    // Checked before anything is written: the schema must fit 16 bits below 0xFFFF and the class
    // must be creatable, which ReadNewClass also requires.
    if (runtimeClass->m_schema < 0 || runtimeClass->m_schema >= 0xFFFF || runtimeClass->m_createObject == nullptr) {
        throw CInvalidArgumentException(
            QStringLiteral("class %1 cannot be written to an archive").arg(runtimeClass->GetClassName()));
    }
    if (const auto known = m_storeMap.constFind(runtimeClass); known != m_storeMap.constEnd()) {
        WriteClassReference(*known);
    } else {
        // A class met for the first time is written as 0xFFFF, schema, name length and name bytes,
        // and takes an index before its object does. ReadNewClass and ReadObject append in the
        // same order, so both sides number alike: class n, object n+1.
        const QByteArray name(runtimeClass->m_className);
        Write(kNewClassTag);
        Write(quint16(runtimeClass->m_schema));
        Write(quint16(name.size()));
        WriteRaw(name.constData(), name.size());
        m_storeMap.insert(runtimeClass, NextIndex());
        ++m_storeCount;
    }
    // The object is registered before Serialize, so a field referring back to it writes its index
    // instead of writing the object again.
    m_storeMap.insert(obj, NextIndex());
    ++m_storeCount;
    // Serialize serves both directions, so it cannot be const; storing leaves the object as it is.
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadNewClass()
{
    quint16 schema = 0;
    quint16 nameLength = 0;
    Read(schema);
    Read(nameLength);
    // The name length is checked against the bytes left before the buffer is made.
    CheckClaim(nameLength);
    QByteArray name(nameLength, Qt::Uninitialized);
    ReadRaw(name.data(), nameLength);
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(QString::fromLatin1(name));
    if (runtimeClass == nullptr) {
        throw CFormatException(QStringLiteral("unknown class \"%1\" in the data").arg(QString::fromLatin1(name)));
    }
    // The schema must match exactly; data of another schema is refused, not converted.
    if (runtimeClass->m_schema != schema || runtimeClass->m_createObject == nullptr) {
        throw CFormatException(QStringLiteral("class %1 with schema %2 cannot be read (schema %3 expected)")
                                   .arg(runtimeClass->GetClassName())
                                   .arg(schema)
                                   .arg(runtimeClass->m_schema));
    }
    // A class entry holds no object. LoadedClass requires that and LoadedObject requires the
    // opposite, so a class index cannot be read as an object or the reverse.
    m_loadMap.append(SLoadEntry { runtimeClass, nullptr });
    return runtimeClass;
}

const CRuntimeClass* CArchive::LoadedClass(quint32 index) const
{
    if (index >= quint32(m_loadMap.size()) || m_loadMap[index].object != nullptr
        || m_loadMap[index].runtimeClass == nullptr) {
        throw CFormatException(QStringLiteral("reference to an unknown class %1").arg(index));
    }
    return m_loadMap[index].runtimeClass;
}

CObject* CArchive::LoadedObject(quint32 index) const
{
    if (index >= quint32(m_loadMap.size()) || m_loadMap[index].object == nullptr) {
        throw CFormatException(QStringLiteral("reference to an unknown object %1").arg(index));
    }
    return m_loadMap[index].object;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    bool isNew = false;
    // For callers that need only the pointer, not whether it was newly created.
    return ReadObject(expected, isNew);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected, bool& isNew)
{
    CheckLoading();
    isNew = false;
    quint16 tag = 0;
    Read(tag);

    const CRuntimeClass* runtimeClass = nullptr;
    // Order matters: 0xFFFF has its top bit set and must be caught before the class-reference
    // test, and 0x7FFF lacks it and must be caught before the object-index case. Example: 0x8003
    // names class 3, 0x0005 object 5.
    if (tag == kNullTag) {
        return nullptr;
    } else if (tag == kNewClassTag) {
        runtimeClass = ReadNewClass();
    } else if (tag == kBigTag) {
        quint32 bigTag = 0;
        Read(bigTag);
        if ((bigTag & kBigClassTag) != 0) {
            runtimeClass = LoadedClass(bigTag & ~kBigClassTag);
        } else {
            CObject* known = LoadedObject(bigTag);
            // A back-reference is checked on the object it names; a new object is checked on its
            // class before anything is created.
            if (expected != nullptr && !known->IsKindOf(expected)) {
                throw CFormatException(QStringLiteral("object of class %1 where %2 is expected")
                                           .arg(known->GetRuntimeClass()->GetClassName(), expected->GetClassName()));
            }
            return known;
        }
    } else if ((tag & kClassTag) != 0) {
        runtimeClass = LoadedClass(tag & ~kClassTag);
    } else {
        CObject* known = LoadedObject(tag);
        if (expected != nullptr && !known->IsKindOf(expected)) {
            throw CFormatException(QStringLiteral("object of class %1 where %2 is expected")
                                       .arg(known->GetRuntimeClass()->GetClassName(), expected->GetClassName()));
        }
        return known;
    }

    if (expected != nullptr && !runtimeClass->IsDerivedFrom(expected)) {
        throw CFormatException(QStringLiteral("object of class %1 where %2 is expected")
                                   .arg(runtimeClass->GetClassName(), expected->GetClassName()));
    }
    // The index is taken before creation, so when NextIndex refuses it there is no object to clean
    // up.
    const quint32 index = NextIndex();
    CObject* obj = runtimeClass->CreateObject();
    if (obj == nullptr) {
        throw CFormatException(QStringLiteral("class %1 cannot be created").arg(runtimeClass->GetClassName()));
    }
    // Registered before Serialize so back-references from inside its own fields resolve to it.
    m_loadMap.append(SLoadEntry { runtimeClass, obj });
    try {
        obj->Serialize(*this);
    } catch (...) {
        // Forget the object and whatever its fields registered before deleting it.
        m_loadMap.resize(index);
        delete obj;
        throw;
    }
    // isNew is set only once Serialize has finished.
    isNew = true;
    return obj;
}
