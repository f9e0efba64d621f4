/*
 * Checks that CRekordWynikowFiltrowanych writes its twelve fields byte for byte in a fixed order,
 * as little-endian 32-bit integers and short wide strings built by hand with the helpers. It then
 * checks that reading the bytes gives an equal record with nothing left over, and that a stream
 * ending early throws CEndOfFileException.
 */
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CRekordWynikowFiltrowanych.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {
QByteArray I32(qint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i) {
        // Byte i takes bits 8i to 8i+7, so I32(1) gives 01 00 00 00 and I32(-1) gives four FF
        // bytes.
        b.append(static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xFF));
    }
    return b;
}

// A short wide string: the Unicode marker FF FFFE, a one-byte length, UTF-16LE units.
QByteArray Tekst(const QString& s)
{
    QByteArray b("\xFF\xFE\xFF", 3);
    // A single byte holds the length, for example 03 for "Jun", so this helper only fits strings
    // of up to 255 units.
    b.append(static_cast<char>(s.size()));
    for (QChar c : s) {
        b.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    }
    return b;
}
} // namespace

TEST(CRekordWynikowFiltrowanych, StreamsTwelveFieldsByteExact)
{
    CRekordWynikowFiltrowanych r;
    r.iMinimalnaLiczbaPartii = 5;
    r.iPlec = 1;
    r.sUwagi = QStringLiteral("Jun");
    r.sNaglowek = QStringLiteral("Kobiety Łódź");
    r.iKategoriaDo = 11;
    r.iKategoriaOd = 2;
    r.sNazwaLinku = QStringLiteral("Women");
    r.iRankingDo = 2400;
    r.iRankingOd = -1;
    r.bDodajDoStronyGlownej = 1;
    r.iWiekDo = 18;
    // All four bytes differ, so the expected 04 03 02 01 fixes the byte order.
    r.iWiekOd = 0x01020304;

    const QByteArray oczekiwane = I32(5) + I32(1) + Tekst(r.sUwagi) + Tekst(r.sNaglowek) + I32(11) + I32(2)
        + Tekst(r.sNazwaLinku) + I32(2400) + I32(-1) + I32(1) + I32(18) + I32(0x01020304);
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        CArchive ar(&bufor, CArchive::Mode::Store);
        r.Serialize(ar);
        ar.Flush();
    }
    EXPECT_EQ(bufor.data(), oczekiwane);

    QBuffer wejscie;
    wejscie.setData(oczekiwane);
    wejscie.open(QIODevice::ReadOnly);
    CArchive ar(&wejscie, CArchive::Mode::Load);
    CRekordWynikowFiltrowanych wczytany;
    wczytany.Serialize(ar);
    EXPECT_TRUE(wczytany == r);
    // The reader must use up exactly the written bytes.
    EXPECT_EQ(ar.BytesLeft(), 0);

    // A record cut short is an end of file, not a half-filled record taken as whole.
    QBuffer krotki;
    // Two bytes fall off the last integer, so only the final field is incomplete.
    krotki.setData(oczekiwane.left(oczekiwane.size() - 2));
    krotki.open(QIODevice::ReadOnly);
    CArchive arKrotki(&krotki, CArchive::Mode::Load);
    CRekordWynikowFiltrowanych drugi;
    EXPECT_THROW(drugi.Serialize(arKrotki), CEndOfFileException);
}
