/*
 * Tests of the player and player-list streams, run over every combination of the feature bits in
 * kBity. Lista owns its players and frees them when destroyed, while Bajty, Zapisz and Wczytaj
 * build expected bytes and round-trip objects through a memory buffer. PolaZawodnika lists each
 * saved field with a rule telling whether a feature word carries it. From that list Oczekiwany
 * builds the description a load should give, and the test compares it with Opis of the loaded
 * player. Further tests pin golden bytes, per-bit block sizes, cut and malformed input, lists
 * refused on store, and the .sdw team-id rule with its retry.
 */
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "framework/core/COleDate.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Strumien.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>
#include <memory>

namespace {
constexpr quint64 Niski(quint32 maska) { return maska; }
constexpr quint64 Wysoki(quint32 maska) { return static_cast<quint64>(maska) << 32; }

// Every feature bit the player and round-record streams test.
const quint64 kBity[] = { Niski(0x2000), Niski(0x1000000), Niski(0x20000000), Niski(0x40000000), Niski(0x2000000),
    Wysoki(0x1), Wysoki(0x2), Wysoki(0x400), Wysoki(0x2000) };

// A player list that owns its players, as the tournament's list does.
struct Lista : CListaZawodnikow
{
    ~Lista() override
    {
        UsunWszystkich();
        RemoveAll();
    }
};

struct Bajty
{
    QByteArray b;
    Bajty& u8(quint8 v)
    {
        b.append(static_cast<char>(v));
        return *this;
    }
    Bajty& u16(quint16 v) { return u8(v & 0xFF).u8(v >> 8); }
    Bajty& i32(qint32 v)
    {
        const quint32 u = static_cast<quint32>(v);
        return u16(u & 0xFFFF).u16(u >> 16);
    }
    Bajty& f64(double v)
    {
        quint64 u;
        std::memcpy(&u, &v, 8);
        return i32(static_cast<qint32>(u & 0xFFFFFFFF)).i32(static_cast<qint32>(u >> 32));
    }
    Bajty& tekst(const QString& s)
    {
        u8(0xFF).u16(0xFFFE).u8(static_cast<quint8>(s.size()));
        for (QChar c : s) {
            u16(c.unicode());
        }
        return *this;
    }
    Bajty& nazwaKlasy(const char* nazwa)
    {
        u16(0xFFFF).u16(0).u16(static_cast<quint16>(qstrlen(nazwa)));
        b.append(nazwa);
        return *this;
    }
    // The seven core round fields in stream order, the score as raw float bits: the same 28-byte
    // record the round-record tests use.
    Bajty& runda(
        qint32 kolor, qint32 status, qint32 symbol, float wynik, qint32 przeciwnik, qint32 pozycja, qint32 para)
    {
        quint32 u;
        std::memcpy(&u, &wynik, 4);
        return i32(kolor).i32(status).i32(symbol).i32(static_cast<qint32>(u)).i32(przeciwnik).i32(pozycja).i32(para);
    }
};

QByteArray Zapisz(quint64 cechy, const QString& nazwa, const std::function<void(CArchive&)>& zapis)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    CArchive ar(&bufor, CArchive::Mode::Store, nazwa);
    ar.SetFeatureWord(cechy);
    zapis(ar);
    ar.Flush();
    return bufor.data();
}

// Loads the whole stream; bytes left over are an error too.
void Wczytaj(const QByteArray& dane, quint64 cechy, const QString& nazwa, const std::function<void(CArchive&)>& odczyt)
{
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    CArchive ar(&bufor, CArchive::Mode::Load, nazwa);
    ar.SetFeatureWord(cechy);
    odczyt(ar);
    if (ar.BytesLeft() != 0) {
        throw CFormatException(QStringLiteral("bytes left over"));
    }
}

// A player with every saved field away from its default.
CZawodnik* PelnyZawodnik(int id, bool pelnaData)
{
    auto* z = new CZawodnik();
    z->SetIdZawodnika(id);
    // Odd ids are withdrawn, so the two full players also differ in that flag.
    z->SetWycofanyZTurnieju(id % 2 == 1);
    z->SetPlec(PLEC_KOBIETA);
    z->SetNumerStartowy(id + 1);
    z->SetRankingFmjd(2100 + id);
    z->SetRankingLokalny(1500 + id);
    z->SetCode(QStringLiteral("C%1").arg(id));
    z->SetFederacja(QStringLiteral("NED"));
    z->SetKategoria(QStringLiteral("M"));
    z->SetKlub(QStringLiteral("Klub"));
    z->SetLicencja(QStringLiteral("L1"));
    z->SetNazwiskoImie(QStringLiteral("Żak Ewa %1").arg(id));
    z->SetNumerSystemowy(QStringLiteral("S9"));
    z->SetUwagi(QStringLiteral("uwagi"));
    // With pelnaData false, month and day are 0, an incomplete date that needs low bit 0x40000000
    // to survive (see the birth rule in PolaZawodnika).
    if (pelnaData) {
        z->SetDataUrodzenia(1990, 5, 17);
    } else {
        z->SetDataUrodzenia(1988, 0, 0);
    }
    z->SetSkladPodstawowy(true);
    z->SetRecznyTieBreak(1.25f);
    z->SetNumerPZWarc(QStringLiteral("PZ"));
    z->SetListaFMJD(QStringLiteral("f"));
    z->SetListaFMJD_BR(QStringLiteral("br"));
    z->SetListaFMJD_W(QStringLiteral("w"));
    z->SetNick(QStringLiteral("nick"));
    z->SetEmail(QStringLiteral("e@x"));
    z->SetUwagi2(QStringLiteral("u2"));
    z->SetTypRankingu(2);
    z->SetWspK(25);
    z->SetParametrCRWwo(2.5);
    z->SetParametrCRNorma(QStringLiteral("II"));
    // The second register text is set through the returned pointer, as no setter call is used for
    // it.
    z->GetParametryCentralnyRejestr()->sTekst2 = QStringLiteral("t2");
    z->SetParametrCRLiczbaPartii(7);
    z->SetParametrCRWylaczWysylanie(1);
    z->SetRankingFmjdBR(2001);
    z->SetPobierzFotoZ(3);
    z->SetRankingFmjdW(1999);
    z->SetFotoHTTP(QStringLiteral("http://f"));
    z->SetSciezkaFoto(QStringLiteral("/f.jpg"));
    z->SetKategoriaKobieca(QStringLiteral("MFF"));
    z->SetGrupa(QStringLiteral("A"));
    z->SetGrupaFinalowa(true);
    z->SetNieUwzgledniajWDruzynowce(1);
    z->SetDruzynowkaWstepnieSkojarzony(true);
    // Rounds 0 to 2 get distinct opponents, alternating colours, pair numbers 0–2, team ids 40–42
    // and alternating manual flags. Round 1 also gets one subgame result, so the subgame block has
    // something to carry.
    for (int runda = 0; runda < 3; ++runda) {
        CDaneRundowe* dane = z->GetRunda(runda);
        dane->SetIdPrzeciwnika(id + runda + 1);
        dane->SetKolorBierek(runda % 2 == 0 ? KOLOR_BIALE : KOLOR_CZARNE);
        dane->SetNumerPary(runda);
        dane->SetWynik(WYNIK_REMIS, 1.0f);
        dane->SetIdDruzyny(40 + runda);
        dane->setManualPairing(runda % 2);
    }
    z->GetRunda(1)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
    return z;
}

// One field of the player's stream: its name, whether a file of these bits carries it, and
// its value as text.
struct SPole
{
    const char* nazwa;
    // The rule gets both the feature word and the source player, because whether the birth date
    // survives depends on the date itself.
    std::function<bool(quint64, const CZawodnik&)> zapisane;
    std::function<QString(CZawodnik&)> wartosc;
};

std::function<bool(quint64, const CZawodnik&)> Bit(quint64 bit)
{
    // For fields governed by one feature bit alone; the player argument is ignored.
    return [bit](quint64 cechy, const CZawodnik&) { return (cechy & bit) != 0; };
}

QString Runda(const CDaneRundowe& d)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/%10")
        .arg(d.GetKolorBierek())
        .arg(d.GetStatusZawodnika())
        .arg(d.GetSymbolWyniku())
        .arg(static_cast<double>(d.GetWynikZapisany()))
        .arg(d.GetIdPrzeciwnika())
        .arg(d.GetPozycjaPrzeciwnika())
        .arg(d.GetNumerPary())
        .arg(d.GetIdDruzyny())
        .arg(d.GetManualPairing())
        .arg(d.GetSubgameResultsSize());
}

const QList<SPole>& PolaZawodnika()
{
    auto zawsze = [](quint64, const CZawodnik&) { return true; };
    // A complete birth date travels as a date; an incomplete one only as numbers.
    auto data = [](quint64 cechy, const CZawodnik& z) {
        // With low bit 0x40000000 the date's numbers are stored too, so even a year-only date
        // survives. Without it only a valid QDate survives: 1988-00-00 comes back as a new
        // player's date.
        return (cechy & Niski(0x40000000)) != 0
            || QDate(z.GetRokUrodzenia(), z.GetMiesiacUrodzenia(), z.GetDzienUrodzenia()).isValid();
    };
    // The photo path is stored under either high bit 0x2 or low bit 0x2000000.
    auto zdjecie = [](quint64 cechy, const CZawodnik&) { return (cechy & (Wysoki(0x2) | Niski(0x2000000))) != 0; };
    // Oczekiwany and Opis both walk this one list, so a saved field left out of it goes unchecked
    // by the round-trip test. The list is built once on first call and kept.
    static const QList<SPole> pola = {
        { "withdrawn", zawsze, [](CZawodnik& z) { return QString::number(z.GetWycofanyZTurnieju()); } },
        { "sex", zawsze, [](CZawodnik& z) { return QString::number(z.GetPlec()); } },
        { "id", zawsze, [](CZawodnik& z) { return QString::number(z.GetIdZawodnika()); } },
        { "start", zawsze, [](CZawodnik& z) { return QString::number(z.GetNumerStartowy()); } },
        { "fmjd", zawsze, [](CZawodnik& z) { return QString::number(z.GetRankingFmjd(true)); } },
        { "local", zawsze, [](CZawodnik& z) { return QString::number(z.GetRankingLokalny()); } },
        { "texts", zawsze,
            [](CZawodnik& z) {
                return QStringList { z.GetCode(), z.GetFederacja(), z.GetKategoriaMeska(), z.GetKlub(), z.GetLicencja(),
                    z.GetNazwiskoImie(), z.GetNumerSystemowy(), z.GetUwagi() }
                    .join(QLatin1Char('|'));
            } },
        { "birth", data, [](CZawodnik& z) { return z.GetDataUrodzenia(); } },
        { "lineup", Bit(Niski(0x2000)), [](CZawodnik& z) { return QString::number(z.CzySkladPodstawowy()); } },
        { "manual tb", Bit(Niski(0x1000000)),
            [](CZawodnik& z) { return QString::number(static_cast<double>(z.GetRecznyTieBreak())); } },
        { "lists", Bit(Niski(0x20000000)),
            [](CZawodnik& z) {
                return QStringList { z.GetNumerPZWarc(), z.GetListaFMJD_BR(), z.GetListaFMJD_W(), z.GetNick() }.join(
                    '|');
            } },
        { "mail", Bit(Niski(0x40000000)), [](CZawodnik& z) { return z.GetEmail() + z.GetUwagi2(); } },
        { "rating type", Bit(Wysoki(0x1)),
            [](CZawodnik& z) { return QStringLiteral("%1 %2").arg(z.GetTypRankingu()).arg(z.GetWspK()); } },
        { "register", Bit(Wysoki(0x2)),
            [](CZawodnik& z) {
                const SParametryCentralnyRejestr* cr = z.GetParametryCentralnyRejestr();
                // The two-string arg overload fills %3 and %4 at once with the norm and the second
                // text.
                return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(cr->dWwo)
                    .arg(cr->iLiczbaPartii)
                    .arg(cr->sNorma, cr->sTekst2)
                    .arg(cr->bUstawionoLiczbePartii)
                    .arg(cr->bUstawionoNorme)
                    .arg(cr->bUstawionoWwo)
                    .arg(cr->bWylaczWysylanie);
            } },
        { "ratings", Bit(Wysoki(0x2)),
            [](CZawodnik& z) {
                // The FMJD list name is read here under high bit 0x2, apart from the other list
                // names under low bit 0x20000000.
                return QStringLiteral("%1 %2 %3 %4")
                    .arg(z.GetRankingFmjdBR())
                    .arg(z.GetPobierzFotoZ())
                    .arg(z.GetRankingFmjdW())
                    .arg(z.GetListaFMJD());
            } },
        { "photo", Bit(Wysoki(0x2)),
            [](CZawodnik& z) {
                return QStringList { z.GetFotoHTTP(), z.GetKategoriaKobieca(), z.GetGrupa() }.join('|');
            } },
        { "final", Bit(Wysoki(0x2)),
            [](CZawodnik& z) {
                return QStringLiteral("%1 %2").arg(z.GetGrupaFinalowa()).arg(z.GetNieUwzgledniajWDruzynowce());
            } },
        { "photo path", zdjecie, [](CZawodnik& z) { return z.GetSciezkaFoto(); } },
        { "pre-paired", Bit(Niski(0x2000000)),
            [](CZawodnik& z) { return QString::number(z.CzyDruzynowkaWstepnieSkojarzony()); } },
    };
    return pola;
}

// The player as a file of these bits and this name gives it back: fields the file does not
// carry keep the values of a new player.
QStringList Oczekiwany(CZawodnik& wzor, quint64 cechy, bool sdw)
{
    // nowy supplies each value a field takes when the stream does not carry it: that of a
    // default-constructed player.
    CZawodnik nowy;
    QStringList wynik;
    for (const SPole& pole : PolaZawodnika()) {
        wynik << QStringLiteral("%1=%2").arg(
            QLatin1String(pole.nazwa), pole.zapisane(cechy, wzor) ? pole.wartosc(wzor) : pole.wartosc(nowy));
    }
    // Round records get the same resets as in the round-record tests. Without the subgame block,
    // SetWynik restores the source's own symbol and score, which the core fields carry.
    for (const CDaneRundowe* dane : wzor.GetRundy()) {
        CDaneRundowe kopia = *dane;
        if (!((cechy & Niski(0x40000000)) && sdw)) {
            kopia.SetIdDruzyny(-1);
        }
        if (!(cechy & Wysoki(0x400))) {
            kopia.setManualPairing(0);
        }
        if (!(cechy & Wysoki(0x2000))) {
            kopia.WyczyscWyniki();
            kopia.SetWynik(dane->GetSymbolWyniku(), dane->GetWynikZapisany());
        }
        wynik << Runda(kopia);
    }
    return wynik;
}

// The loaded player's description in the same form as Oczekiwany's, every field taken from the
// player itself.
QStringList Opis(CZawodnik& z)
{
    QStringList wynik;
    for (const SPole& pole : PolaZawodnika()) {
        wynik << QStringLiteral("%1=%2").arg(QLatin1String(pole.nazwa), pole.wartosc(z));
    }
    for (const CDaneRundowe* dane : z.GetRundy()) {
        wynik << Runda(*dane);
    }
    return wynik;
}
} // namespace

// A player written through the object protocol: class tag and name, the always-present
// fields, then the round array with the record class named once and referred to after.
TEST(StrumienCZawodnik, GoldenBytesWithAllBitsOff)
{
    Lista lista;
    for (int id : { 7, 8 }) {
        auto* z = new CZawodnik();
        z->SetIdZawodnika(id);
        z->SetNumerStartowy(id - 4);
        z->SetRankingFmjd(2100);
        z->SetRankingLokalny(1500);
        z->SetCode(QStringLiteral("C"));
        z->SetFederacja(QStringLiteral("POL"));
        z->SetKategoria(QStringLiteral("M"));
        z->SetNazwiskoImie(QStringLiteral("Ab"));
        z->SetDataUrodzenia(1990, 5, 17);
        // Asking for round 1 gives each player two round records. Round 0 stays at its defaults,
        // and the pause makes round 1 differ in status, symbol and score.
        z->GetRunda(1)->SetPauza(true, 2.0f);
        lista.Add(z);
    }
    // The second player's date is made incomplete after it joins the list.
    lista.GetAt(1)->SetDataUrodzenia(1990, 0, 0);
    const QByteArray bajty = Zapisz(0, QStringLiteral("x.sdw"), [&](CArchive& ar) { lista.Serialize(ar); });

    const double data = ToOleDate(QDate(1990, 5, 17));
    auto gracz = [&](Bajty& b, qint32 id, double dataUrodzenia) {
        // Per player: the withdrawn byte 0, sex 1, id, start number, the two ratings, eight texts,
        // the birth date as an OLE date double and the 16-bit round count 2.
        b.u8(0).i32(1).i32(id).i32(id - 4).i32(2100).i32(1500);
        b.tekst("C").tekst("POL").tekst("M").tekst("").tekst("").tekst("Ab").tekst("").tekst("");
        b.f64(dataUrodzenia).u16(2);
    };
    // The list starts with its 16-bit count of 2 players. Classes and objects share one tag
    // numbering from 1: CZawodnik is 1, the first player 2, CDaneRundowe 3, its records 4 and 5. A
    // tag 0x8000 | n, as in 0x8003 and 0x8001, refers back to the class with tag n.
    Bajty b;
    b.u16(2).nazwaKlasy("CZawodnik"); // class 1, player 2
    gracz(b, 7, data);
    b.nazwaKlasy("CDaneRundowe").runda(0, 0, 0, 0.0f, -1, -1, -1); // class 3, record 4
    b.u16(0x8003).runda(0, 2, 4, 2.0f, -1, -1, -1); // record 5
    b.u16(0x8001); // player 6
    gracz(b, 8, 0.0); // an incomplete date is stored as 0
    b.u16(0x8003).runda(0, 0, 0, 0.0f, -1, -1, -1);
    b.u16(0x8003).runda(0, 2, 4, 2.0f, -1, -1, -1);
    EXPECT_EQ(bajty.toHex(), b.b.toHex());

    Lista wczytana;
    Wczytaj(bajty, 0, QString(), [&](CArchive& ar) { wczytana.Serialize(ar); });
    ASSERT_EQ(wczytana.GetSize(), 2);
    // Loading sets each player's back pointer to the list that read it.
    EXPECT_EQ(wczytana.GetAt(0)->GetPtrLista(), &wczytana);
    EXPECT_EQ(wczytana.GetAt(0)->GetDataUrodzenia(), QStringLiteral("1990-05-17"));
    // The date stored as 0 comes back as the blank pattern.
    EXPECT_EQ(wczytana.GetAt(1)->GetDataUrodzenia(), QStringLiteral("    -  -  "));
    EXPECT_TRUE(wczytana.GetAt(1)->CzyPauza(1));
}

// Each feature bit adds exactly its block to a new player's stream (no round records):
// 67 bytes of fields and an empty round array with every bit off; texts are empty
// (4 bytes) except the federation "PL" (8 bytes) and the FMJD list "a" (6 bytes).
TEST(StrumienCZawodnik, EachBitAddsExactlyItsBlock)
{
    struct Case
    {
        quint64 cechy;
        int bajty;
    };
    const Case cases[] = {
        { 0, 0 },
        { Niski(0x2000), 1 }, // first line-up
        { Niski(0x1000000), 4 }, // manual tie-break
        { Niski(0x20000000), 5 * 4 }, // four texts and a reserved one
        { Niski(0x40000000), 3 * 4 + 2 * 4 }, // birth date numbers, e-mail, remarks 2
        { Niski(0x2000000), 2 + 2 * 4 }, // empty word array, two texts
        { Wysoki(0x1), 7 * 4 }, // rating type, K factor, five reserved
        { Wysoki(0x2), 8 + 80 + 4 + 4 + 12 + 24 + (4 + 4 + 6) + 4 + 16 + 12 + 16 + 8 + 28 },
        { Wysoki(0x400) | Wysoki(0x2000), 0 }, // round-record bits only
        { ~0ull, 1 + 4 + 20 + 20 + 10 + 28 + 230 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.cechy, 16).toStdString());
        CZawodnik nowy;
        const QByteArray bajty = Zapisz(c.cechy, QStringLiteral("a.sdw"), [&](CArchive& ar) { nowy.Serialize(ar); });
        EXPECT_EQ(bajty.size(), 67 + c.bajty);
    }
}

TEST(StrumienCZawodnik, ListRoundTripForEveryFeatureBitCombination)
{
    Lista lista;
    lista.Add(PelnyZawodnik(0, true));
    lista.Add(PelnyZawodnik(1, false));
    lista.Add(new CZawodnik()); // a player with nothing set and no rounds
    const int iloscBitow = static_cast<int>(std::size(kBity));
    // Each of the 2^9 = 512 masks picks a subset of the nine bits in kBity, so every combination
    // is stored and loaded under both a .sdw name and a .vaz name.
    for (int maska = 0; maska < (1 << iloscBitow); ++maska) {
        quint64 cechy = 0;
        for (int i = 0; i < iloscBitow; ++i) {
            cechy |= (maska & (1 << i)) ? kBity[i] : 0;
        }
        for (const QString& plik : { QStringLiteral("a.sdw"), QStringLiteral("a.vaz") }) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(cechy, 16, 16).arg(plik).toStdString());
            const QByteArray bajty = Zapisz(cechy, plik, [&](CArchive& ar) { lista.Serialize(ar); });
            Lista wczytana;
            Wczytaj(bajty, cechy, plik, [&](CArchive& ar) { wczytana.Serialize(ar); });
            ASSERT_EQ(wczytana.GetSize(), 3);
            // Written again, the loaded list gives the same bytes (checked first: reading the
            // list names below stores "a" into empty ones).
            EXPECT_EQ(Zapisz(cechy, plik, [&](CArchive& ar) { wczytana.Serialize(ar); }), bajty);
            for (int i = 0; i < 3; ++i) {
                // Expectations come from the source player, so a field the bits drop must load as
                // a new player's value. Carried fields must equal the source's, and team ids are
                // kept only for the .sdw name.
                ASSERT_EQ(Opis(*wczytana.GetAt(i)), Oczekiwany(*lista.GetAt(i), cechy, plik.endsWith(".sdw")));
            }
        }
    }
}

TEST(StrumienCZawodnik, YearOnlyBirthDateSurvives)
{
    std::unique_ptr<CZawodnik> z(PelnyZawodnik(3, false));
    // Only low bit 0x40000000 is set, which stores the date's numbers, so the year comes back with
    // month and day 0.
    const QByteArray bajty = Zapisz(Niski(0x40000000), QString(), [&](CArchive& ar) { z->Serialize(ar); });
    CZawodnik wczytany;
    Wczytaj(bajty, Niski(0x40000000), QString(), [&](CArchive& ar) { wczytany.Serialize(ar); });
    EXPECT_EQ(wczytany.GetRokUrodzenia(), 1988);
    EXPECT_EQ(wczytany.GetMiesiacUrodzenia(), 0);
    EXPECT_EQ(wczytany.GetDzienUrodzenia(), 0);
}

TEST(StrumienCZawodnik, AStreamCutAnywhereFailsCleanly)
{
    Lista lista;
    lista.Add(PelnyZawodnik(0, true));
    lista.Add(PelnyZawodnik(1, false));
    const quint64 cechy = ~0ull;
    const QByteArray bajty = Zapisz(cechy, QStringLiteral("c.sdw"), [&](CArchive& ar) { lista.Serialize(ar); });
    // Every cut from the empty stream to one byte short must throw and leave the list empty. So a
    // failed load never leaves partly read players behind.
    for (int dlugosc = 0; dlugosc < bajty.size(); ++dlugosc) {
        Lista wczytana;
        EXPECT_THROW(
            Wczytaj(bajty.left(dlugosc), cechy, QStringLiteral("c.sdw"), [&](CArchive& ar) { wczytana.Serialize(ar); }),
            CException)
            << dlugosc;
        EXPECT_EQ(wczytana.GetSize(), 0);
    }
}

TEST(StrumienCZawodnik, HostileArraysAreFormatErrors)
{
    auto gracz = [](Bajty& b) {
        // A minimal player body after its class tag. Each case adds its own round array and any
        // further list entries.
        b.nazwaKlasy("CZawodnik").u8(0).i32(1).i32(1).i32(1).i32(0).i32(0);
        for (int i = 0; i < 8; ++i) {
            b.tekst("");
        }
        b.f64(0.0);
    };
    struct Case
    {
        const char* nazwa;
        QByteArray bajty;
    };
    QList<Case> cases;
    {
        Bajty b;
        b.u16(1);
        gracz(b);
        // 0xFFFF in the 16-bit count is followed by a 32-bit count, here 0x7FFFFFF0.
        b.u16(0xFFFF).i32(0x7FFFFFF0); // a huge round count
        cases.append({ "huge round count", b.b });
    }
    {
        Bajty b;
        b.u16(1);
        gracz(b);
        // Round count 2. After the first record (tag 4), a plain 4 refers back to that same
        // record, and a round array must refuse it.
        b.u16(2).nazwaKlasy("CDaneRundowe").runda(0, 0, 0, 0.0f, -1, -1, -1).u16(4); // the same record twice
        cases.append({ "record back-reference", b.b });
    }
    {
        Bajty b;
        b.u16(1);
        gracz(b);
        // Round count 1, and tag 0 in the slot names no record.
        b.u16(1).u16(0); // an empty round slot
        cases.append({ "null record", b.b });
    }
    {
        Bajty b;
        b.u16(2);
        gracz(b);
        // A list of two: after the player's empty round array, tag 2 refers back to the same
        // player as the second entry.
        b.u16(0).u16(2); // the same player twice in one list
        cases.append({ "player back-reference", b.b });
    }
    {
        Bajty b;
        b.u16(1).nazwaKlasy("CDaneRundowe").runda(0, 0, 0, 0.0f, -1, -1, -1); // a record where a player belongs
        cases.append({ "wrong class", b.b });
    }
    {
        Bajty b;
        // A class name the loader does not know.
        b.u16(1).nazwaKlasy("CNieznany");
        cases.append({ "unknown class", b.b });
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        Lista wczytana;
        // Each case must raise CFormatException in particular, not just any CException, and leave
        // the list empty.
        EXPECT_THROW(Wczytaj(c.bajty, 0, QString(), [&](CArchive& ar) { wczytana.Serialize(ar); }), CFormatException);
        EXPECT_EQ(wczytana.GetSize(), 0);
    }
}

// A list that could not be read back is refused before a byte is written.
TEST(StrumienCZawodnik, ListsThatCannotBeReadBackAreNotStored)
{
    Lista lista;
    CZawodnik* z = PelnyZawodnik(0, true);
    lista.Add(z);
    // The same pointer twice, then a null slot: store refuses both with CArchiveException, and the
    // buffer stays empty after Flush.
    lista.Add(z);
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        CArchive ar(&bufor, CArchive::Mode::Store, QStringLiteral("t.vaz"));
        EXPECT_THROW(lista.Serialize(ar), CArchiveException);
        lista.SetAt(1, nullptr);
        EXPECT_THROW(lista.Serialize(ar), CArchiveException);
        ar.Flush();
    }
    EXPECT_TRUE(bufor.data().isEmpty());
    // Dropping the null slot leaves z in the list once, so the destructor frees it once.
    lista.RemoveAt(1);
}

// Team ids travel only in files named ".sdw"; a file renamed since still loads, by the
// second try under the other rule.
TEST(StrumienCZawodnik, TeamIdRuleWithRetryUnderTheOtherRule)
{
    Lista lista;
    lista.Add(PelnyZawodnik(0, true));
    lista.Add(PelnyZawodnik(1, true));
    // The same word as the global default pinned in the helper tests.
    const quint64 cechy = 0x0001FFFFFFFFFFF0ull;
    const QByteArray zIdami = Zapisz(cechy, QStringLiteral("/d/t.sdw"), [&](CArchive& ar) { lista.Serialize(ar); });
    const QByteArray bezIdow = Zapisz(cechy, QStringLiteral("/d/t.sdwx"), [&](CArchive& ar) { lista.Serialize(ar); });
    // Two players with three rounds each, one 4-byte team id per round: 2 × 3 × 4 = 24 bytes.
    EXPECT_EQ(zIdami.size() - bezIdow.size(), 2 * 3 * 4);
    EXPECT_EQ(lista.GetAt(0)->GetRunda(2)->GetIdDruzyny(), 42); // saving drops nothing in memory

    struct Case
    {
        const QByteArray* bajty;
        const char* nazwa;
        int idDruzyny;
    };
    // A stream written with team ids loads with them under any name: "t.SDW" and "kopia.sws" get
    // the ids too. A stream without ids opened as "t.sdw" gives -1. The name chooses the first
    // rule, and the other is tried if that fails.
    const Case cases[] = {
        { &zIdami, "/d/t.sdw", 42 },
        { &zIdami, "/d/t.SDW", 42 },
        { &zIdami, "/d/kopia.sws", 42 },
        { &bezIdow, "/d/t.sdwx", -1 },
        { &bezIdow, "/d/t.sdw", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        QBuffer bufor;
        bufor.setData(*c.bajty);
        bufor.open(QIODevice::ReadOnly);
        std::unique_ptr<Lista> wczytana;
        int proby = 0;
        // The callback may run twice, so it builds a new list each time and counts leftover bytes
        // as failure. A read under the wrong rule can then fail and lead to the retry.
        Strumien::WczytajZRegulaIdDruzyny(bufor, QString::fromLatin1(c.nazwa), cechy, [&](CArchive& ar) {
            ++proby;
            wczytana = std::make_unique<Lista>();
            wczytana->Serialize(ar);
            if (ar.BytesLeft() != 0) {
                throw CFormatException(QStringLiteral("bytes left over"));
            }
        });
        ASSERT_EQ(wczytana->GetSize(), 2);
        EXPECT_EQ(wczytana->GetAt(0)->GetRunda(2)->GetIdDruzyny(), c.idDruzyny);
        // The second player's name is read after the first player's round arrays, so a correct
        // name shows the rounds were read at the right width.
        EXPECT_EQ(wczytana->GetAt(1)->GetNazwiskoImie(), QStringLiteral("Żak Ewa 1"));
        EXPECT_LE(proby, 2);
    }

    // When both rules fail, as with a stream three bytes short, the exception reaches the caller.
    QBuffer uciety;
    uciety.setData(zIdami.left(zIdami.size() - 3));
    uciety.open(QIODevice::ReadOnly);
    EXPECT_THROW(Strumien::WczytajZRegulaIdDruzyny(uciety, QStringLiteral("t.sdw"), cechy,
                     [](CArchive& ar) {
                         Lista l;
                         l.Serialize(ar);
                     }),
        CException);
}
