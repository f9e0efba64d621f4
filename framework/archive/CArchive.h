#pragma once

// The binary archive of the tournament files: one object writes (Store) or reads (Load) a
// stream over a QIODevice, so a class's Serialize handles both directions in one routine.
//
// Primitives are little-endian with no padding; bool is one byte (any non-zero reads true).
//
// String: FF, FFFE (the Unicode marker, 16-bit), then the length in UTF-16 units: one byte
// when below 0xFF; else FF and a 16-bit length when below 0xFFFE; else FF FFFF and a 32-bit
// length; then the UTF-16LE units. The empty string is FF FE FF 00. Reading also takes the
// 8-bit form: the length (same escapes) straight away, then bytes in the system code page.
//
// Count: 16-bit; from 0xFFFF on, the 16-bit value 0xFFFF followed by a 32-bit count.
//
// Object protocol. Classes and objects share one index sequence per archive, starting at 1
// (0 stands for null). Each object is written as a 16-bit tag and, when new, its fields:
//   0                       null pointer
//   FFFF schema len name    first object of a class: 16-bit schema, 16-bit name length, ASCII
//                           name, then the object's Serialize; the class takes the next
//                           index, the object the one after
//   8000 | classIndex       a new object of a class met before, then its Serialize; the object
//                           takes the next index
//   objectIndex             the same object (pointer) written again: a back-reference
// Indexes above 0x7FFE do not fit in a tag: the tag is 7FFF followed by a 32-bit value,
// 0x80000000 | classIndex for a class, the bare objectIndex for a back-reference.
// Reading refuses an unknown class name, a schema other than the registered one, a reference
// to an index never met, and an object that is not of the class the caller expects.
//
// Every count and length read is checked against BytesLeft() before anything is allocated;
// too big a claim raises CFormatException, reading past the end CEndOfFileException. After
// an exception a loading archive is spent: its objects may have been deleted; drop it.
// Storing collects the bytes in a buffer; a device that refuses them raises
// CArchiveException from the write that fills the buffer or from Flush(). Call Flush()
// before closing the device: the destructor still writes what is left, but cannot report.

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>

class CObject;
struct CRuntimeClass;

// A binary stream in one direction over a device the caller owns and has opened.
class CArchive
{
public:
    enum class Mode
    {
        Load,
        Store
    };

    CArchive(QIODevice* device, Mode mode, const QString& fileName = QString());
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }
    QString GetFileName() const { return m_fileName; } // as given, else the file device's name
    quint64 GetFeatureWord() const { return m_featureWord; } // tournament-file feature bits
    void SetFeatureWord(quint64 word) { m_featureWord = word; }
    qint64 BytesLeft() const; // loading: bytes left in the device

    CArchive& operator<<(bool value);
    CArchive& operator<<(qint8 value);
    CArchive& operator<<(quint8 value);
    CArchive& operator<<(qint16 value);
    CArchive& operator<<(quint16 value);
    CArchive& operator<<(qint32 value);
    CArchive& operator<<(quint32 value);
    CArchive& operator<<(qint64 value);
    CArchive& operator<<(quint64 value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const QString& value);

    CArchive& operator>>(bool& value);
    CArchive& operator>>(qint8& value);
    CArchive& operator>>(quint8& value);
    CArchive& operator>>(qint16& value);
    CArchive& operator>>(quint16& value);
    CArchive& operator>>(qint32& value);
    CArchive& operator>>(quint32& value);
    CArchive& operator>>(qint64& value);
    CArchive& operator>>(quint64& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(QString& value);

    void WriteString(const QString& value);
    QString ReadString();
    void WriteCount(quint64 count); // at most 0xFFFFFFFE
    // A count of elements that take at least minElementBytes each in the stream.
    quint64 ReadCount(qint64 minElementBytes = 1);

    void WriteRaw(const void* data, qint64 size);
    void ReadRaw(void* data, qint64 size);

    // Writes obj by the object protocol (nullptr -> 0). Its class must be serialisable.
    void WriteObject(const CObject* obj);
    // A new object (the caller owns it), an object read before (a back-reference), or nullptr.
    // With expected set, an object of another class raises CFormatException.
    CObject* ReadObject(const CRuntimeClass* expected = nullptr);
    // The same; isNew tells whether the object was created by this call.
    CObject* ReadObject(const CRuntimeClass* expected, bool& isNew);

    void Flush(); // storing: hand the buffer to the device

private:
    // One slot of the load map: index -> class or object met so far.
    struct SLoadEntry
    {
        const CRuntimeClass* runtimeClass = nullptr;
        CObject* object = nullptr;
    };

    void CheckStoring() const;
    void CheckLoading() const;
    void CheckClaim(quint64 bytes) const; // refuse a claim larger than BytesLeft()
    void WriteDevice(const char* data, qint64 size);
    quint32 ReadStringLength(bool& sawMarker);
    quint32 NextIndex() const;
    void WriteClassReference(quint32 classIndex);
    const CRuntimeClass* ReadNewClass();
    const CRuntimeClass* LoadedClass(quint32 index) const;
    CObject* LoadedObject(quint32 index) const;

    template <class T> CArchive& Write(T value);
    template <class T> CArchive& Read(T& value);

    QIODevice* m_device;
    Mode m_mode;
    QString m_fileName;
    quint64 m_featureWord = 0;
    QByteArray m_buffer; // storing: bytes not yet on the device
    QHash<const void*, quint32> m_storeMap; // class or object -> index
    quint32 m_storeCount = 1; // next index when storing
    QList<SLoadEntry> m_loadMap; // index -> entry; entry 0 is null
};
