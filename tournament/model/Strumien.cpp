/*
 * Implements the model's stream helpers. The feature-word accessor also refreshes the program-wide
 * copy, the reserved-field routines move fields nobody keeps, and the team-id loader retries once
 * under the other file-name rule when the first load raises an archive error.
 */
#include "tournament/model/Strumien.h"

#include "framework/core/CException.h"

#include <exception>

namespace {
// Passes ile value-initialised T fields through the archive: on store they go out as zeros or
// empty texts, on load they are read into a local and dropped. With ile zero or negative nothing
// moves.
template <class T> void Zarezerwowane(CArchive& ar, int ile)
{
    for (int i = 0; i < ile; ++i) {
        T wartosc {};
        Strumien::Pole(ar, wartosc);
    }
}
} // namespace

quint64 Strumien::Cechy(const CArchive& ar)
{
    // Set before returning, so code that reads the static sees this archive's word.
    SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS = ar.GetFeatureWord();
    return ar.GetFeatureWord();
}

void Strumien::ZarezerwowaneInt(CArchive& ar, int ile) { Zarezerwowane<qint32>(ar, ile); }

void Strumien::ZarezerwowaneFloat(CArchive& ar, int ile) { Zarezerwowane<float>(ar, ile); }

void Strumien::ZarezerwowaneDouble(CArchive& ar, int ile) { Zarezerwowane<double>(ar, ile); }

void Strumien::ZarezerwowaneBool(CArchive& ar, int ile) { Zarezerwowane<bool>(ar, ile); }

void Strumien::ZarezerwowaneTekst(CArchive& ar, int ile) { Zarezerwowane<QString>(ar, ile); }

void Strumien::WczytajZRegulaIdDruzyny(
    QIODevice& urzadzenie, const QString& nazwaPliku, quint64 cechy, const std::function<void(CArchive&)>& wczytaj)
{
    // Kept so the second attempt starts from the same byte as the first.
    const qint64 poczatek = urzadzenie.pos();
    std::exception_ptr pierwszyBlad;
    try {
        CArchive ar(&urzadzenie, CArchive::Mode::Load, nazwaPliku);
        ar.SetFeatureWord(cechy);
        wczytaj(ar);
        return;
    } catch (const CException&) {
        pierwszyBlad = std::current_exception();
    }
    // A device that cannot seek back gets no second run, and the first error is raised.
    if (!urzadzenie.seek(poczatek)) {
        std::rethrow_exception(pierwszyBlad);
    }
    const bool zIdDruzyn = nazwaPliku.endsWith(QStringLiteral(".sdw"), Qt::CaseSensitive);
    // Example: "a.sdw" becomes "a.sdw~", which no longer ends in ".sdw"; "a.sws" becomes
    // "a.sws.sdw", which does.
    const QString innaRegula = zIdDruzyn ? nazwaPliku + QStringLiteral("~") : nazwaPliku + QStringLiteral(".sdw");
    try {
        CArchive ar(&urzadzenie, CArchive::Mode::Load, innaRegula);
        ar.SetFeatureWord(cechy);
        wczytaj(ar);
    } catch (const CException&) {
        // The second run's error is dropped, so the caller sees the first one.
        std::rethrow_exception(pierwszyBlad);
    }
}
