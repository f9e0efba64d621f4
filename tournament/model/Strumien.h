#pragma once

// Helpers of the model's object streams: one routine per object serves both directions
// (the archive says which), fields are 32-bit little-endian as the archive writes them, and
// the feature word of the file decides which blocks take part.
//
// The feature word travels with the archive (CArchive::GetFeatureWord); every Serialize of
// the model reads it from there and leaves a copy in SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS,
// so code that still looks at the static sees the word of the stream being read or written.

#include "framework/archive/CArchive.h"
#include "tournament/model/SZmienneGlobalne.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace Strumien {
// Feature word of the archive; the program-wide static is set to it.
quint64 Cechy(const CArchive& ar);

inline bool Niski(quint64 cechy, quint32 maska) { return SZmienneGlobalne::BitNiski(cechy, maska); }

inline bool Wysoki(quint64 cechy, quint32 maska) { return SZmienneGlobalne::BitWysoki(cechy, maska); }

// One field in the archive's direction.
template <class T> void Pole(CArchive& ar, T& wartosc)
{
    if (ar.IsStoring()) {
        ar << wartosc;
    } else {
        ar >> wartosc;
    }
}

// A field of an int-based enum, as a 32-bit int.
template <class E> void PoleEnum(CArchive& ar, E& wartosc)
{
    qint32 liczba = static_cast<qint32>(wartosc);
    Pole(ar, liczba);
    wartosc = static_cast<E>(liczba);
}

// Reserved fields: written as zeros (empty texts), read and dropped.
void ZarezerwowaneInt(CArchive& ar, int ile);
void ZarezerwowaneFloat(CArchive& ar, int ile);
void ZarezerwowaneDouble(CArchive& ar, int ile);
void ZarezerwowaneBool(CArchive& ar, int ile);
void ZarezerwowaneTekst(CArchive& ar, int ile);

// Loads a stream whose round records may carry team ids. Round records carry them when
// the file name ends in exactly ".sdw"; a file renamed since it was written breaks that
// rule. The loader runs on a new archive over the device by the name's rule; when it fails
// with an archive error the device is sought back and the loader runs once more under the
// other rule (on an archive whose file name is altered to give that rule). The loader must
// fill fresh objects each time. When both runs fail, the first run's error is raised.
void WczytajZRegulaIdDruzyny(
    QIODevice& urzadzenie, const QString& nazwaPliku, quint64 cechy, const std::function<void(CArchive&)>& wczytaj);
} // namespace Strumien
