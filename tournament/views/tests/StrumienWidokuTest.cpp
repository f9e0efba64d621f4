/*
 * Checks the binary archive form of the view settings record CUstawieniaWidoku byte by byte,
 * against streams built by hand. Bajty assembles little-endian integers, the archive's
 * length-prefixed UTF-16 strings and class tags. Zapisz and Wczytaj pass a record through CArchive
 * under a given feature word, and that word decides which optional fields and blocks are written
 * and read back. The tests cover a stream with the photo block and one without, saving only column
 * templates, refusing truncated or malformed streams, and assigning an older record while the
 * photo defaults are kept.
 */
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {
// With these feature bits set, the three gated flags are written after the first fields. With a
// feature word of 0 they are left out.
constexpr quint64 kBityNiskie = 0x80000 | 0x200000 | 0x800000;
// Bit 40 of the feature word turns on the photo block. The shift is done in 64 bits, so the bit is
// not lost to a 32-bit literal.
constexpr quint64 kBit40 = quint64(0x100) << 32;

// Little-endian bytes as the archive writes them.
struct Bajty
{
    QByteArray b;
    Bajty& u8(quint8 v)
    {
        b.append(char(v));
        return *this;
    }
    Bajty& u16(quint16 v) { return u8(v & 0xFF).u8(v >> 8); }
    // The value goes through unsigned, so a negative number splits into its two's-complement
    // halves.
    Bajty& i32(qint32 v)
    {
        const quint32 u = quint32(v);
        return u16(u & 0xFFFF).u16(u >> 16);
    }
    Bajty& tekst(const QString& s)
    {
        // A string is a byte 0xFF, a word 0xFFFE marking UTF-16 text, a one-byte length in
        // characters and the characters themselves. The one-byte length limits this helper to
        // strings of under 255 characters.
        u8(0xFF).u16(0xFFFE).u8(quint8(s.size()));
        for (QChar c : s) {
            u16(c.unicode());
        }
        return *this;
    }
    Bajty& klasa(const char* nazwa)
    {
        // A new class tag is a word 0xFFFF, a word 0, the name's length as a word and the name's
        // bytes without a terminator.
        u16(0xFFFF).u16(0).u16(quint16(qstrlen(nazwa)));
        b.append(nazwa);
        return *this;
    }
};

// Flush must run before the buffer is read, or bytes still held by the archive would be missing.
QByteArray Zapisz(CUstawieniaWidoku& widok, quint64 cechy)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    CArchive ar(&bufor, CArchive::Mode::Store);
    ar.SetFeatureWord(cechy);
    ar.WriteObject(&widok);
    ar.Flush();
    return bufor.data();
}

std::unique_ptr<CUstawieniaWidoku> Wczytaj(const QByteArray& dane, quint64 cechy)
{
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    CArchive ar(&bufor, CArchive::Mode::Load);
    ar.SetFeatureWord(cechy);
    CObject* obiekt = ar.ReadObject(CUstawieniaWidoku::GetThisClass());
    // Every byte must be consumed: bytes left over would mean the reader and writer disagree about
    // the layout.
    EXPECT_EQ(bufor.bytesAvailable(), 0);
    // The dynamic_cast gives null when the stream holds an object of another class, so the test's
    // ASSERT_TRUE catches it.
    return std::unique_ptr<CUstawieniaWidoku>(dynamic_cast<CUstawieniaWidoku*>(obiekt));
}

// A small view: one plain column and one per-round template.
void Wypelnij(CUstawieniaWidoku& widok)
{
    widok.SetTytulWidoku(QStringLiteral("T"));
    widok.SetDrukujWKolorze(true);
    widok.SetOdnosnikiWNazwiskach(false);
    widok.DodajWlasciwosci(9, QStringLiteral("No"), 35, WYROWNANIE_PRAWO, false, true);
    widok.DodajWlasciwosci(32, QStringLiteral("R%i"), 30, WYROWNANIE_SRODEK, true, false);
}

// The column list is a word count followed by one object per column. Each field follows the
// DodajWlasciwosci arguments: id, alignment, width, header, per-round flag, visible flag.
Bajty Kolumny()
{
    Bajty b;
    b.u16(2);
    b.klasa("CWlasciwosciKolumny").i32(9).i32(2).u16(35).tekst(QStringLiteral("No")).u8(0).u8(1);
    // Classes and objects are numbered in stream order: the view's class is 1, the view 2, the
    // column class 3 and the first column 4. So 0x8000|3 stands in for the column class tag the
    // second time.
    b.u16(0x8000 | 3).i32(32).i32(3).u16(30).tekst(QStringLiteral("R%i")).u8(1).u8(0);
    return b;
}
} // namespace

TEST(StrumienWidoku, BytesWithoutThePhotoBlock)
{
    CUstawieniaWidoku widok(9);
    Wypelnij(widok);
    Bajty oczekiwane;
    // The stream holds the class tag, view type 9, the title, then a word and an int that come
    // before any gated field.
    oczekiwane.klasa("CUstawieniaWidoku").i32(9).tekst(QStringLiteral("T")).u16(11).i32(1);
    oczekiwane.i32(0).i32(0).i32(1); // names as links, show withdrawn, fit widths
    oczekiwane.b.append(Kolumny().b);
    EXPECT_EQ(Zapisz(widok, kBityNiskie).toHex(), oczekiwane.b.toHex());

    // An older file: no gated field at all, and nothing of the photo options.
    Bajty stare;
    stare.klasa("CUstawieniaWidoku").i32(9).tekst(QStringLiteral("T")).u16(11).i32(1);
    stare.b.append(Kolumny().b);
    // Under feature word 0 the three gated flags disappear and the columns follow at once.
    EXPECT_EQ(Zapisz(widok, 0).toHex(), stare.b.toHex());

    auto wczytany = Wczytaj(stare.b, 0);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(wczytany->GetTypWidoku(), 9);
    EXPECT_TRUE(wczytany->GetDrukujWKolorze());
    EXPECT_TRUE(wczytany->CzyOdnosnikiWNazwiskach()); // the default constructor's value
    // Showing withdrawn players also keeps its constructor value, because the older stream does
    // not carry it.
    EXPECT_TRUE(wczytany->CzyWyswietlacWycofanych());
    EXPECT_EQ(wczytany->GetWielkoscDuzejFoto(), 0);
    EXPECT_EQ(wczytany->GetWielkoscMiniaturyFoto(), 0);
    EXPECT_FALSE(wczytany->GetWyswietlajFotoNaKartach());
    ASSERT_EQ(wczytany->GetIloscKolumn(false), 2);
    EXPECT_EQ(wczytany->GetNaglowekNieformatowany(1, false), QStringLiteral("R%i"));
    EXPECT_FALSE(wczytany->CzyWidocznaKolumna(1));
    EXPECT_TRUE(wczytany->CzyKolumnaRundowa(1, false));
    EXPECT_EQ(wczytany->GetWyrownanie(0, false), WYROWNANIE_PRAWO);
    // Saving the loaded record again under the same feature word gives back the exact same bytes.
    EXPECT_EQ(Zapisz(*wczytany, 0), stare.b);
}

TEST(StrumienWidoku, BytesWithThePhotoBlock)
{
    CUstawieniaWidoku widok(9);
    Wypelnij(widok);
    widok.SetWielkoscDuzejFoto(200);
    widok.SetWielkoscMiniaturyFoto(60);
    widok.SetWielkoscFotoWPoziomie(true);
    Bajty oczekiwane;
    oczekiwane.klasa("CUstawieniaWidoku").i32(9).tekst(QStringLiteral("T")).u16(11).i32(1);
    oczekiwane.i32(0).i32(0).i32(1);
    oczekiwane.u16(200).i32(0).i32(0).i32(0).i32(0); // large photo, reserved
    oczekiwane.i32(1).i32(1).i32(1); // direction, enlarge, photos on cards
    oczekiwane.i32(0).i32(0);
    for (int i = 0; i < 5; ++i) {
        oczekiwane.i32(0).i32(0); // a double 0.0
    }
    // The thumbnail size is a word, followed by five reserved words.
    oczekiwane.u16(60);
    for (int i = 0; i < 5; ++i) {
        oczekiwane.u16(0);
    }
    for (int i = 0; i < 5; ++i) {
        // An empty string takes four bytes: FF, FE FF, 00.
        oczekiwane.tekst(QString());
    }
    oczekiwane.b.append(Kolumny().b);
    const quint64 cechy = kBityNiskie | kBit40;
    const QByteArray dane = Zapisz(widok, cechy);
    EXPECT_EQ(dane.toHex(), oczekiwane.b.toHex());

    auto wczytany = Wczytaj(dane, cechy);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(wczytany->GetWielkoscDuzejFoto(), 200);
    EXPECT_EQ(wczytany->GetWielkoscMiniaturyFoto(), 60);
    EXPECT_TRUE(wczytany->CzyWielkoscFotoWPoziomie());
    EXPECT_FALSE(wczytany->CzyOdnosnikiWNazwiskach());
    // The photo block survives a full round trip byte for byte.
    EXPECT_EQ(Zapisz(*wczytany, cechy), dane);
}

TEST(StrumienWidoku, OnlyTemplatesAreSavedAndCopiesStayInMemory)
{
    CUstawieniaWidoku widok(16);
    widok.DodajWlasciwosci(9, QStringLiteral("No"), 35, WYROWNANIE_PRAWO, false, true);
    widok.DodajWlasciwosci(53, QStringLiteral("R%i"), 56, WYROWNANIE_SRODEK, true, true);
    // An opponent column without the per-round flag still gets copies, which must not be saved.
    widok.DodajWlasciwosci(57, QStringLiteral("%i"), 25, WYROWNANIE_SRODEK, false, true);
    CUstawieniaWidoku wzor(16);
    wzor.DodajWlasciwosci(9, QStringLiteral("No"), 35, WYROWNANIE_PRAWO, false, true);
    wzor.DodajWlasciwosci(53, QStringLiteral("R%i"), 56, WYROWNANIE_SRODEK, true, true);
    wzor.DodajWlasciwosci(57, QStringLiteral("%i"), 25, WYROWNANIE_SRODEK, false, true);

    widok.SetNumerRundy(5);
    widok.UtworzKolumnyZawodnikow(4);
    // There is one plain column, six copies of the round template for round 5 and four opponent
    // copies, one per player.
    ASSERT_EQ(widok.GetIloscKolumn(false), 1 + 6 + 4);
    // The saved bytes equal those of a record that holds only the three templates, so the copies
    // are skipped when saving.
    EXPECT_EQ(Zapisz(widok, kBityNiskie), Zapisz(wzor, kBityNiskie));
    // Saving leaves the copies in memory; the headers are still formatted per round.
    EXPECT_EQ(widok.GetIloscKolumn(false), 11);
    EXPECT_EQ(widok.GetNaglowekKolumny(6, false), QStringLiteral("R6"));
}

TEST(StrumienWidoku, DamagedStreamsAreRefused)
{
    CUstawieniaWidoku widok(9);
    Wypelnij(widok);
    const QByteArray dane = Zapisz(widok, kBityNiskie);
    // A cut at any of these points, including one byte short of the full stream, must throw rather
    // than return a partial record.
    for (int dlugosc : { 10, 40, int(dane.size()) - 1 }) {
        SCOPED_TRACE(dlugosc);
        EXPECT_THROW(Wczytaj(dane.left(dlugosc), kBityNiskie), CException);
    }

    // The second column refers back to the first: the record would own one column twice.
    Bajty podwojna;
    podwojna.klasa("CUstawieniaWidoku").i32(9).tekst(QStringLiteral("T")).u16(11).i32(0);
    podwojna.u16(2).klasa("CWlasciwosciKolumny").i32(9).i32(2).u16(35).tekst(QStringLiteral("No")).u8(0).u8(1);
    // The word 4 is a back reference to object 4, the first column.
    podwojna.u16(4);
    EXPECT_THROW(Wczytaj(podwojna.b, 0), CFormatException);

    Bajty pusta;
    pusta.klasa("CUstawieniaWidoku").i32(9).tekst(QStringLiteral("T")).u16(11).i32(0);
    // A word 0 in place of a column object is a null entry, and the reader rejects it.
    pusta.u16(1).u16(0);
    EXPECT_THROW(Wczytaj(pusta.b, 0), CFormatException);
}

TEST(StrumienWidoku, OlderRecordKeepsThePhotoDefaultsWhenConverted)
{
    CTurniej turniej(false);
    CUstawieniaWidoku zapisany(23);
    zapisany.SetTurniej(&turniej);
    zapisany.DomyslneUstawienia();
    zapisany.SetWielkoscCzcionki(14);
    zapisany.SetWielkoscDuzejFoto(99);
    // Saved without bit 40, the record reads back as an older record with no photo block.
    auto stary = Wczytaj(Zapisz(zapisany, kBityNiskie), kBityNiskie);
    ASSERT_TRUE(stary);

    CUstawieniaWidoku nowy(23);
    nowy.SetTurniej(&turniej);
    // Assigning the older record copies the font size 14. The photo fields come out as 165 and
    // photos on cards, not the saved 99, because the stream never carried them.
    nowy = *stary;
    EXPECT_EQ(nowy.GetWielkoscCzcionki(), 14);
    EXPECT_EQ(nowy.GetWielkoscDuzejFoto(), 165);
    EXPECT_TRUE(nowy.GetWyswietlajFotoNaKartach());

    // With bit 40 the photo block is in the stream, so assignment takes the saved 99.
    auto biezacy = Wczytaj(Zapisz(zapisany, kBityNiskie | kBit40), kBityNiskie | kBit40);
    nowy = *biezacy;
    EXPECT_EQ(nowy.GetWielkoscDuzejFoto(), 99);
    CUstawieniaWidoku& sam = nowy;
    // Assigning the record to itself through a reference must leave its columns as they were.
    nowy = sam;
    EXPECT_EQ(nowy.GetIloscKolumn(false), zapisany.GetIloscKolumn(false));
}
