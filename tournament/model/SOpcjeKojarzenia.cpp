/*
 * Keeps the 23 pairing-option fields, addressed by numbers 1 to 23 and stored at index number - 1.
 * Construction fills every field from kDomyslne. Copying touches only the fields CzyPoleKopiowane
 * accepts, and Serialize stores fields in its own order, with field 6 and fields 10 to 12 gated by
 * a feature bit.
 */
#include "tournament/model/SOpcjeKojarzenia.h"

#include "framework/core/CException.h"
#include "tournament/model/Strumien.h"

KX_IMPLEMENT_SERIAL(SOpcjeKojarzenia, CObject, 0)

namespace {
// The entry at index i is field i + 1. Field 2 and fields 13 to 15 start at 1, fields 20 and 21
// start at 11 and 19, and all other fields start at 0.
constexpr int kDomyslne[SOpcjeKojarzenia::kIloscPol] = {
    0, 1, 0, 0, 0, 0, // 1-6
    0, 0, 0, // 7-9
    0, 0, 0, // 10-12
    1, 1, 1, // 13-15
    0, 0, 0, 0, // 16-19
    11, 19, 0, 0 // 20-23
};
} // namespace

SOpcjeKojarzenia::SOpcjeKojarzenia()
{
    for (int i = 0; i < kIloscPol; ++i) {
        m_pola[i] = kDomyslne[i];
    }
}

// Delegating to the default constructor first gives fields 7 to 9 and 13 to 15, which operator=
// skips, their default values instead of leaving them uninitialised.
SOpcjeKojarzenia::SOpcjeKojarzenia(const SOpcjeKojarzenia& inne)
    : SOpcjeKojarzenia()
{
    *this = inne;
}

SOpcjeKojarzenia& SOpcjeKojarzenia::operator=(const SOpcjeKojarzenia& inne)
{
    // The loop runs over field numbers from 1, and the array index is numer - 1.
    for (int numer = 1; numer <= kIloscPol; ++numer) {
        if (CzyPoleKopiowane(numer)) {
            m_pola[numer - 1] = inne.m_pola[numer - 1];
        }
    }
    return *this;
}

bool SOpcjeKojarzenia::CzyPoleKopiowane(int numer)
{
    return (numer >= 1 && numer <= 6) || (numer >= 10 && numer <= 12) || (numer >= 16 && numer <= 23);
}

int SOpcjeKojarzenia::GetPole(int numer) const
{
    if (numer < 1 || numer > kIloscPol) {
        throw CInvalidArgumentException(QStringLiteral("pairing option field %1 does not exist").arg(numer));
    }
    return m_pola[numer - 1];
}

void SOpcjeKojarzenia::SetPole(int numer, int wartosc)
{
    if (numer < 1 || numer > kIloscPol) {
        throw CInvalidArgumentException(QStringLiteral("pairing option field %1 does not exist").arg(numer));
    }
    m_pola[numer - 1] = wartosc;
}

void SOpcjeKojarzenia::Serialize(CArchive& ar)
{
    using namespace Strumien;
    const quint64 cechy = Cechy(ar);
    // The file order is fields 1 to 5, then fields 16 to 23, then the gated block. Field 6 comes
    // after field 23 despite its number, and the order must stay as it is for existing files to
    // read correctly.
    for (int numer = 1; numer <= 5; ++numer) {
        Pole(ar, m_pola[numer - 1]);
    }
    for (int numer = 16; numer <= 23; ++numer) {
        Pole(ar, m_pola[numer - 1]);
    }
    // Fields 7 to 9 and 13 to 15 are never stored. After a load, they keep the values they already
    // held.
    if (Wysoki(cechy, 0x200u)) {
        Pole(ar, m_pola[NIE_KOJARZ_GRUPY - 1]);
        for (int numer = 10; numer <= 12; ++numer) {
            Pole(ar, m_pola[numer - 1]);
        }
        ZarezerwowaneInt(ar, 5);
        ZarezerwowaneBool(ar, 5);
    }
}
