/*
 * Byte-level tests of the round-record, arbiter and pairing-option streams. Bajty builds the
 * expected little-endian bytes field by field. Zapisz stores one object into a memory buffer under
 * a given feature word and file name, and Wczytaj loads it back, failing if any byte is left
 * unread. Each test compares exact hex dumps, then reloads the bytes. It checks the result against
 * the original with the fields the feature word or file name drops reset to their load defaults,
 * comparing the text form from OpisRundy.
 */
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "framework/core/COleDate.h"
#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/model/Strumien.h"
#include "tournament/model/SZmienneGlobalne.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include <functional>
#include <memory>

namespace {
// Feature bits of the model's streams, by half of the word.
constexpr quint64 Niski(quint32 maska) { return maska; }
// Wysoki moves a 32-bit mask into the high half of the 64-bit feature word and Niski leaves it in
// the low half: Wysoki(0x400) is 0x0000040000000000.
constexpr quint64 Wysoki(quint32 maska) { return static_cast<quint64>(maska) << 32; }

// Expected bytes, little-endian, built field by field.
struct Bajty
{
    QByteArray b;

    Bajty& u8(quint8 v)
    {
        b.append(static_cast<char>(v));
        return *this;
    }
    // Each wider writer splits its value into halves and writes the low half first, so the bytes
    // come out little-endian on any host.
    Bajty& u16(quint16 v) { return u8(v & 0xFF).u8(v >> 8); }
    Bajty& i32(qint32 v)
    {
        const quint32 u = static_cast<quint32>(v);
        return u16(u & 0xFFFF).u16(u >> 16);
    }
    Bajty& f32(float v)
    {
        quint32 u;
        // memcpy takes the float's bit pattern without any conversion, so 2.0f is written as its
        // raw bits, not as the integer 2.
        std::memcpy(&u, &v, 4);
        return i32(static_cast<qint32>(u));
    }
    Bajty& f64(double v)
    {
        quint64 u;
        std::memcpy(&u, &v, 8);
        return i32(static_cast<qint32>(u & 0xFFFFFFFF)).i32(static_cast<qint32>(u >> 32));
    }
    Bajty& tekst(const QString& s)
    {
        // Text as the archive stores it: a 0xFF byte, the 0xFFFE word, a one-byte length, then one
        // 16-bit unit per character. The length is cast to a single byte, so this helper models
        // only short strings; an empty text takes 4 bytes.
        u8(0xFF).u16(0xFFFE).u8(static_cast<quint8>(s.size()));
        for (QChar c : s) {
            u16(c.unicode());
        }
        return *this;
    }
    Bajty& nazwaKlasy(const char* nazwa)
    {
        // A class met for the first time: the 0xFFFF tag, a zero word, the name's length and its
        // characters with no terminator.
        u16(0xFFFF).u16(0).u16(static_cast<quint16>(qstrlen(nazwa)));
        b.append(nazwa);
        return *this;
    }
    Bajty& zera(int ile)
    {
        b.append(QByteArray(ile, '\0'));
        return *this;
    }
};

QByteArray Zapisz(quint64 cechy, const QString& nazwa, const std::function<void(CArchive&)>& zapis)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    // The file name goes to the archive because some blocks are written only for certain names, as
    // the .sdw cases below show.
    CArchive ar(&bufor, CArchive::Mode::Store, nazwa);
    ar.SetFeatureWord(cechy);
    zapis(ar);
    ar.Flush();
    return bufor.data();
}

void Wczytaj(const QByteArray& dane, quint64 cechy, const QString& nazwa, const std::function<void(CArchive&)>& odczyt)
{
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    CArchive ar(&bufor, CArchive::Mode::Load, nazwa);
    ar.SetFeatureWord(cechy);
    odczyt(ar);
    // A load that stops before the end means reader and writer disagree on the layout, so leftover
    // bytes count as a format error.
    if (ar.BytesLeft() != 0) {
        throw CFormatException(QStringLiteral("bytes left over"));
    }
}

// A round record with its core fields away from the defaults, plus a team id and a manual-pairing
// flag that only some feature words store.
CDaneRundowe PrzykladowaRunda()
{
    CDaneRundowe dane;
    dane.SetIdPrzeciwnika(5);
    dane.SetPozycjaPrzeciwnika(3);
    dane.SetKolorBierek(KOLOR_BIALE);
    dane.SetNumerPary(2);
    dane.SetWynik(WYNIK_WYGRANA, 2.0f);
    dane.SetIdDruzyny(9);
    dane.setManualPairing(1);
    return dane;
}

QString OpisRundy(const CDaneRundowe& d)
{
    QStringList slowa;
    // Subgame words are printed in hex, so a record without subgames shows [] and both the count
    // and the values take part in the comparison.
    for (quint32 w : d.GetSubgameWords()) {
        slowa << QString::number(w, 16);
    }
    return QStringLiteral("k%1 s%2 w%3 p%4 o%5 poz%6 n%7 d%8 r%9 [%10]")
        .arg(d.GetKolorBierek())
        .arg(d.GetStatusZawodnika())
        .arg(d.GetSymbolWyniku())
        .arg(static_cast<double>(d.GetWynikZapisany()))
        .arg(d.GetIdPrzeciwnika())
        .arg(d.GetPozycjaPrzeciwnika())
        .arg(d.GetNumerPary())
        .arg(d.GetIdDruzyny())
        .arg(d.GetManualPairing())
        .arg(slowa.join(QLatin1Char(',')));
}
} // namespace

TEST(StrumienCDaneRundowe, AllBitsOffIsTwentyEightBytes)
{
    const CDaneRundowe dane = PrzykladowaRunda();
    const QByteArray bajty
        = Zapisz(0, QStringLiteral("t.sdw"), [&](CArchive& ar) { const_cast<CDaneRundowe&>(dane).Serialize(ar); });
    // With feature word 0 only the seven core 32-bit fields are written, 7 × 4 = 28 bytes. In
    // order they are colour, status, result symbol, score as float bits, opponent id, opponent
    // position and pair number. No team id is written even though the name ends in .sdw.
    const QByteArray oczekiwane = Bajty().i32(1).i32(1).i32(1).f32(2.0f).i32(5).i32(3).i32(2).b;
    EXPECT_EQ(bajty.toHex(), oczekiwane.toHex());
}

TEST(StrumienCDaneRundowe, BlocksAddExactlyTheirBytes)
{
    CDaneRundowe dane = PrzykladowaRunda();
    dane.AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    dane.AddSubgameResult(WYNIK_REMIS, WYNIK_REMIS);
    dane.AddSubgameResult(WYNIK_BRAK, WYNIK_BRAK);
    // With subgame results added, the third core field is written as 6 instead of 1.
    const QByteArray rdzen = Bajty().i32(1).i32(1).i32(6).f32(2.0f).i32(5).i32(3).i32(2).b;
    // Team-id block: one 32-bit value.
    const QByteArray druzyna = Bajty().i32(9).b;
    Bajty reczne;
    // Manual-pairing block: the flag, 60 zero bytes and five empty texts, 4 + 60 + 5 × 4 = 84
    // bytes.
    reczne.i32(1).zera(40).zera(20);
    for (int i = 0; i < 5; ++i) {
        reczne.tekst(QString());
    }
    // Subgame block: the count 3, then one 32-bit word per subgame in the order they were added.
    const QByteArray podpartie = Bajty().i32(3).i32(0x0102).i32(0x0303).i32(0).b;
    struct Case
    {
        quint64 cechy;
        const char* plik;
        QByteArray oczekiwane;
    };
    // The team id is written only with low bit 0x40000000 and a name ending in lower-case ".sdw":
    // ".sdwx", ".SDW" and a bare "sdw" all drop it. ~Niski(0x40000000) sets every other bit and
    // adds both later blocks. Each high bit alone adds its one block, and ~0ull adds all three in
    // the order team id, manual pairing, subgames.
    const Case cases[] = {
        { Niski(0x40000000), "t.sdw", rdzen + druzyna },
        { Niski(0x40000000), "t.sdwx", rdzen },
        { Niski(0x40000000), "t.SDW", rdzen },
        { Niski(0x40000000), "sdw", rdzen },
        { ~Niski(0x40000000), "t.sdw", rdzen + reczne.b + podpartie },
        { Wysoki(0x400), "", rdzen + reczne.b },
        { Wysoki(0x2000), "", rdzen + podpartie },
        { ~0ull, "/x/y.sdw", rdzen + druzyna + reczne.b + podpartie },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.cechy, 16, 16).arg(QLatin1String(c.plik)).toStdString());
        const QString plik = QString::fromLatin1(c.plik);
        const QByteArray bajty = Zapisz(c.cechy, plik, [&](CArchive& ar) { dane.Serialize(ar); });
        EXPECT_EQ(bajty.toHex(), c.oczekiwane.toHex());
        EXPECT_EQ(bajty.size(), c.oczekiwane.size());

        CDaneRundowe wczytane;
        Wczytaj(bajty, c.cechy, plik, [&](CArchive& ar) { wczytane.Serialize(ar); });
        CDaneRundowe oczekiwane = dane;
        // The expected record is the source with each field the stream lacked reset to what a load
        // leaves: team id -1 and manual flag 0. Without the subgame block there are no subgame
        // results, and the symbol is the one SetWynik(WYNIK_Z_PODPARTII) gives.
        if (!(Strumien::Niski(c.cechy, 0x40000000) && plik.endsWith(QStringLiteral(".sdw")))) {
            oczekiwane.SetIdDruzyny(-1);
        }
        if (!Strumien::Wysoki(c.cechy, 0x400)) {
            oczekiwane.setManualPairing(0);
        }
        if (!Strumien::Wysoki(c.cechy, 0x2000)) {
            oczekiwane.WyczyscWyniki();
            oczekiwane.SetWynik(WYNIK_Z_PODPARTII, 2.0f);
        }
        EXPECT_EQ(OpisRundy(wczytane), OpisRundy(oczekiwane));
        EXPECT_EQ(SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS, c.cechy); // the static mirrors the stream
    }
}

TEST(StrumienCDaneRundowe, ReservedValuesAreReadAndDropped)
{
    Bajty b;
    // High bit 0x400 only: the seven core fields and the manual flag 1, then ten 32-bit values,
    // five floats and five texts, all non-zero. The loader has to read these values and then drop
    // them.
    b.i32(2).i32(1).i32(3).f32(1.0f).i32(4).i32(-1).i32(0).i32(1);
    for (int i = 0; i < 10; ++i) {
        b.i32(77);
    }
    for (int i = 0; i < 5; ++i) {
        b.f32(3.5f);
    }
    for (int i = 0; i < 5; ++i) {
        b.tekst(QStringLiteral("x"));
    }
    CDaneRundowe dane;
    Wczytaj(b.b, Wysoki(0x400), QString(), [&](CArchive& ar) { dane.Serialize(ar); });
    // Only the core fields and the manual flag survive: team id stays -1 and no subgame words
    // appear.
    EXPECT_EQ(OpisRundy(dane), QStringLiteral("k2 s1 w3 p1 o4 poz-1 n0 d-1 r1 []"));
}

TEST(StrumienCDaneRundowe, HostileSubgameCounts)
{
    const QByteArray rdzen = Bajty().i32(1).i32(1).i32(6).f32(0.0f).i32(5).i32(3).i32(2).b;
    // The count is negative, near INT_MAX, or 3 with only two words following. None can be read as
    // stated, and each load must end in a CException.
    for (qint32 ile : { -1, 0x7FFFFFFF, 3 }) {
        const QByteArray bajty = rdzen + Bajty().i32(ile).i32(0x0101).i32(0x0101).b;
        CDaneRundowe dane;
        EXPECT_THROW(Wczytaj(bajty, Wysoki(0x2000), QString(), [&](CArchive& ar) { dane.Serialize(ar); }), CException)
            << ile;
    }
}

TEST(StrumienCSedziaIOpcje, StreamsOfArbiterAndOptions)
{
    CSedzia sedzia(QStringLiteral("Kowalski Jan"), QStringLiteral("IA"), QStringLiteral("główny"));
    const QByteArray bajty = Zapisz(0, QString(), [&](CArchive& ar) { sedzia.Serialize(ar); });
    // An arbiter is stored as its three texts in constructor order, with no block that depends on
    // the feature word; "ó" takes one 16-bit unit.
    EXPECT_EQ(bajty,
        Bajty().tekst(QStringLiteral("Kowalski Jan")).tekst(QStringLiteral("IA")).tekst(QStringLiteral("główny")).b);
    CSedzia wczytany;
    Wczytaj(bajty, 0, QString(), [&](CArchive& ar) { wczytany.Serialize(ar); });
    EXPECT_EQ(wczytany.GetUwagi(), QStringLiteral("główny"));
    EXPECT_EQ(wczytany.GetTytul(), QStringLiteral("IA"));

    SOpcjeKojarzenia opcje;
    for (int numer = 1; numer <= 23; ++numer) {
        opcje.SetPole(numer, numer * 10);
    }
    Bajty podstawa;
    // Without high bit 0x200 only fields 1–5 and 16–23 are stored, in that order, 13 × 4 = 52
    // bytes.
    for (int numer : { 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23 }) {
        podstawa.i32(numer * 10);
    }
    Bajty grupy = podstawa;
    // High bit 0x200 appends field 6 and fields 10–12, then 25 zero bytes that the loader skips.
    // Fields 7–9 and 13–15 are never stored and load as defaults.
    grupy.i32(60).i32(100).i32(110).i32(120).zera(20).zera(5);
    for (quint64 cechy : { quint64(0), Wysoki(0x200) }) {
        const bool zGrupa = cechy != 0;
        const QByteArray zapis = Zapisz(cechy, QString(), [&](CArchive& ar) { opcje.Serialize(ar); });
        EXPECT_EQ(zapis.toHex(), (zGrupa ? grupy.b : podstawa.b).toHex());
        SOpcjeKojarzenia wczytane;
        Wczytaj(zapis, cechy, QString(), [&](CArchive& ar) { wczytane.Serialize(ar); });
        const SOpcjeKojarzenia domyslne;
        for (int numer = 1; numer <= 23; ++numer) {
            // The expected value restates that layout: fields always stored, fields stored only
            // with the bit, and defaults for the rest.
            const bool zawsze = numer <= 5 || numer >= 16;
            const bool zBitem = numer == 6 || (numer >= 10 && numer <= 12);
            const bool jest = zawsze || (zBitem && zGrupa);
            EXPECT_EQ(wczytane.GetPole(numer), jest ? numer * 10 : domyslne.GetPole(numer)) << numer;
        }
    }
}
