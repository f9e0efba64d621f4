// The player's stream in the tournament file.

#include "framework/archive/ArchiveCollections.h"
#include "framework/core/COleDate.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Strumien.h"

#include <QSet>

#include <cmath>

KX_IMPLEMENT_SERIAL(CZawodnik, CObject, 0)

namespace {
// The birth date as a framework date at midnight; 0 when the parts make no valid date.
double DataUrodzeniaOle(int rok, int miesiac, int dzien)
{
    const double data = ToOleDate(QDate(rok, miesiac, dzien));
    return std::isnan(data) ? 0.0 : data;
}
} // namespace

void CZawodnik::Serialize(CArchive& ar)
{
    using namespace Strumien;
    // The feature word is read once and passed to both helpers, so every optional section below
    // tests the same value in both directions.
    const quint64 cechy = Cechy(ar);
    // Each Pole call writes when storing and reads when loading, so the order of the calls is the
    // file layout: moving, inserting or dropping a call makes existing files read into the wrong
    // members.
    Pole(ar, m_wycofanyZTurnieju);
    PoleEnum(ar, m_plec);
    Pole(ar, m_idZawodnika);
    Pole(ar, m_numerStartowy);
    Pole(ar, m_rankingFmjd);
    Pole(ar, m_rankingLokalny);
    // The eight texts go in this fixed order in both directions.
    for (QString* tekst :
        { &m_code, &m_federacja, &m_kategoria, &m_klub, &m_licencja, &m_nazwiskoImie, &m_numerSystemowy, &m_uwagi }) {
        Pole(ar, *tekst);
    }
    // When storing, this is the value written. When loading, it is only a starting value that the
    // next call overwrites with the stored one.
    double dataUrodzenia = DataUrodzeniaOle(m_rokUrodzenia, m_miesiacUrodzenia, m_dzienUrodzenia);
    Pole(ar, dataUrodzenia);
    // A stored value of 0 or less sets nothing here, so the date parts keep what they held. The
    // parts read later in SerializujDaneOsobowe overwrite whatever was set here, so those stored
    // numbers win when their section is present.
    if (ar.IsLoading() && dataUrodzenia > 0.0) {
        const QDate data = FromOleDate(dataUrodzenia).date();
        if (data.isValid()) {
            SetDataUrodzenia(data.year(), data.month(), data.day());
        }
    }
    // These three calls run in this order in both directions, and the rounds follow the two
    // feature-gated blocks.
    SerializujDaneOsobowe(ar, cechy);
    SerializujRejestr(ar, cechy);
    SerializujRundy(ar);
    // m_sciezkaFoto is also handled in SerializujRejestr. When both sections are present, it is
    // read again here, and this later value is the one kept.
    if (Niski(cechy, 0x2000000u)) {
        SerializeWordArray(ar, m_zarezerwowaneSlowa);
        Pole(ar, m_druzynowkaWstepnieSkojarzony);
        Pole(ar, m_sciezkaFoto);
    }
}

void CZawodnik::SerializujDaneOsobowe(CArchive& ar, quint64 cechy)
{
    using namespace Strumien;
    // Each block is gated by its own bit. On load, a block that is absent leaves its members
    // unchanged.
    if (Niski(cechy, 0x2000u)) {
        Pole(ar, m_skladPodstawowy);
    }
    if (Niski(cechy, 0x1000000u)) {
        Pole(ar, m_recznyTieBreak);
    }
    if (Niski(cechy, 0x20000000u)) {
        for (QString* tekst : { &m_numerPZWarc, &m_listaFMJD_BR, &m_listaFMJD_W, &m_nick }) {
            Pole(ar, *tekst);
        }
        // Reserved slots hold their place in the layout, so their counts must stay as they are for
        // older and newer files to line up.
        ZarezerwowaneTekst(ar, 1);
    }
    if (Niski(cechy, 0x40000000u)) {
        // The numbers stored here keep an incomplete birth date (a year alone, say).
        Pole(ar, m_rokUrodzenia);
        Pole(ar, m_miesiacUrodzenia);
        Pole(ar, m_dzienUrodzenia);
        Pole(ar, m_email);
        Pole(ar, m_uwagi2);
    }
    if (Wysoki(cechy, 0x1u)) {
        PoleEnum(ar, m_typRankingu);
        Pole(ar, m_wspK);
        ZarezerwowaneInt(ar, 5);
    }
}

void CZawodnik::SerializujRejestr(CArchive& ar, quint64 cechy)
{
    using namespace Strumien;
    // Without this bit, none of the members below is stored, and on load they keep their values.
    if (!Wysoki(cechy, 0x2u)) {
        return;
    }
    Pole(ar, m_parametryCR.dWwo);
    ZarezerwowaneDouble(ar, 10);
    Pole(ar, m_parametryCR.iLiczbaPartii);
    ZarezerwowaneInt(ar, 1);
    Pole(ar, m_rankingFmjdBR);
    PoleEnum(ar, m_pobierzFotoZ);
    Pole(ar, m_rankingFmjdW);
    ZarezerwowaneInt(ar, 6);
    Pole(ar, m_parametryCR.sNorma);
    Pole(ar, m_parametryCR.sTekst2);
    Pole(ar, m_listaFMJD);
    ZarezerwowaneTekst(ar, 1);
    for (QString* tekst : { &m_fotoHTTP, &m_sciezkaFoto, &m_kategoriaKobieca, &m_grupa }) {
        Pole(ar, *tekst);
    }
    ZarezerwowaneTekst(ar, 3);
    Pole(ar, m_parametryCR.bUstawionoLiczbePartii);
    Pole(ar, m_parametryCR.bUstawionoNorme);
    Pole(ar, m_parametryCR.bUstawionoWwo);
    Pole(ar, m_parametryCR.bWylaczWysylanie);
    Pole(ar, m_grupaFinalowa);
    Pole(ar, m_nieUwzgledniajWDruzynowce);
    ZarezerwowaneInt(ar, 7);
}

void CZawodnik::SerializujRundy(CArchive& ar)
{
    // The count is written first so that loading knows how many objects follow.
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<quint64>(m_rundy.size()));
        for (const CDaneRundowe* dane : m_rundy) {
            ar.WriteObject(dane);
        }
        return;
    }
    // Each record belongs to this player alone: a back-reference or an empty entry in the
    // array would give one record two owners or none, so it is a format error.
    const QList<CDaneRundowe*> wczytane
        = LoadOwnedObjectArray<CDaneRundowe>(ar, QStringLiteral("round record %1 is not a new object"));
    // The player owns its round records, so the old ones are freed before the list is swapped.
    qDeleteAll(m_rundy);
    m_rundy = wczytane;
}
