/*
 * Checks the tournament file at byte level and by round trips, using PlikTestowy's helpers. CBajty
 * builds the expected bytes, Nowy and Pelny make tournaments, and Zapisz and Wczytaj go through
 * the file code. Exact bytes are checked for the header, single-bit blocks, a hand-built old file
 * and block 2.60, and the tie-break code maps are checked both ways. The other tests save, read
 * back, and compare values or whole files. Many cases pin the file word iWersjaPliku to one or a
 * few bits, so that only the blocks of those bits are written.
 */
#include "PlikTestowy.h"

#include "app/files/CPlikTurnieju.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/teams/CListaDruzyn.h"

#include <gtest/gtest.h>

#include <functional>

using namespace PlikTestowy;

namespace {
// Fourteen bytes: three ints and two more bytes. Bloki below relies on this size, so it fits only
// tournaments without players.
constexpr int kListaPusta = 4 + 4 + 4 + 2; // current round, setting, last id, no players

// The bytes of an individual file between its header and its list part.
QByteArray Bloki(CTurniej& t)
{
    // The header length comes from NaglowekInd for the same tournament. For a new tournament with
    // word 0x10 and FIDE method 1, the result is therefore exactly the four bytes of I(1).
    const QByteArray plik = Zapisz(t, QStringLiteral("t.vaz"));
    const int naglowek = NaglowekInd(t, 0).b.size();
    return plik.mid(naglowek, plik.size() - naglowek - kListaPusta);
}
} // namespace

TEST(CPlikTurnieju, HeaderOfNewTournament)
{
    auto t = Nowy(false);
    const QByteArray plik = Zapisz(*t, QStringLiteral("t.vaz"));
    CBajty n;
    // The dates are doubles, matching the value GetOleDate returns in OldWordBuiltByHand.
    n.Puste(4).I(9).D(46000.0).D(46008.5);
    n.I(14).I(23).I(25).I(24).I(19); // 11, 37, 39, 38, 27 in stored codes
    // The first int here is the low half of the new tournament's word. The cast keeps the bit
    // pattern, which is negative as a qint32.
    n.I(static_cast<qint32>(0xFFFFFFF0u)).I(0).I(0).I(0).Puste(1).I(1);
    // Only the header's length is compared. Hex with spaces gives a readable byte-by-byte
    // difference on failure.
    EXPECT_EQ(plik.left(n.b.size()).toHex(' '), n.b.toHex(' '));
}

TEST(CPlikTurnieju, TieBreakCodesBothWays)
{
    // Each pair is an internal code and its stored code, and both directions must agree. For
    // example, internal 23 is stored as 6, and stored 6 reads back as 23.
    const int doPliku[][2] = { { 1, 1 }, { 5, 5 }, { 6, 9 }, { 7, 10 }, { 8, 11 }, { 9, 12 }, { 10, 13 }, { 11, 14 },
        { 21, 15 }, { 22, 16 }, { 23, 6 }, { 26, 18 }, { 27, 19 }, { 30, 17 }, { 31, 7 }, { 32, 8 }, { 34, 20 },
        { 35, 21 }, { 36, 22 }, { 37, 23 }, { 38, 24 }, { 39, 25 } };
    for (const auto& [kod, zapisany] : doPliku) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(CPlikTurnieju::TieBreakDoPliku(kod), zapisany);
        EXPECT_EQ(CPlikTurnieju::TieBreakZPliku(zapisany), kod);
    }
    // Internal codes without a stored code, and -1, are all written as 0.
    for (int kod : { 0, 12, 13, 17, 20, 24, 25, 28, 29, 33, 40, 41, 42, -1 }) {
        EXPECT_EQ(CPlikTurnieju::TieBreakDoPliku(kod), 0) << kod;
    }
    // Stored codes outside the map, whether negative or too large, read as 0.
    for (int zapisany : { 0, 26, -3, 100 }) {
        EXPECT_EQ(CPlikTurnieju::TieBreakZPliku(zapisany), 0) << zapisany;
    }
    // The older team-file codes: header map and player map.
    EXPECT_EQ(CPlikTurnieju::StaryKodDruzyny(1), 11);
    EXPECT_EQ(CPlikTurnieju::StaryKodDruzyny(8), 23);
    EXPECT_EQ(CPlikTurnieju::StaryKodDruzyny(23), 34);
    EXPECT_EQ(CPlikTurnieju::StaryKodDruzyny(24), 0);
    EXPECT_EQ(CPlikTurnieju::StaryKodZawodnika(6), 23);
    EXPECT_EQ(CPlikTurnieju::StaryKodZawodnika(14), 18);
    EXPECT_EQ(CPlikTurnieju::StaryKodZawodnika(19), 0);
    EXPECT_EQ(CPlikTurnieju::StaryKodZawodnika(0), 0);
}

TEST(CPlikTurnieju, BlockBytesForOneBit)
{
    struct Przypadek
    {
        quint32 bit;
        std::function<void(CTurniej&)> ustaw;
        CBajty oczekiwane;
    };
    // Each case writes a word with a single bit, so Bloki returns that block alone. The block
    // carries the case's changes on top of the new-tournament defaults.
    const Przypadek przypadki[] = {
        { 0x10u, [](CTurniej& t) { t.SetMetodaFIDE(1); }, CBajty().I(1) },
        { 0x40u,
            [](CTurniej& t) {
                t.GetPunktacja().fWalkowerPrzegrany = -1.0f;
                t.GetPunktacja().fWalkowerWygrany = 1.5f;
                t.GetPunktacja().fPauza = 1.0f;
                // In the individual file, the fourth int of block 1.28 carries the pairing system,
                // here 1.
                t.SetSystemKojarzenia(1);
            },
            CBajty().F(-1.0f).F(1.5f).F(1.0f).I(1) },
        { 0x80u, [](CTurniej& t) { t.GetUstawieniaPliku().iTrybWalkowerow = 1; }, CBajty().I(1) },
        { 0x80u, [](CTurniej& t) { t.GetUstawieniaPliku().iTrybWalkowerow = 2; }, CBajty().I(0) },
        { 0x200u, [](CTurniej&) {}, CBajty().I(0) },
        { 0x400u, [](CTurniej& t) { t.SetGrupaFinalowaLiczba(12); }, CBajty().I(0).I(1).I(12).I(7).I(0).I(2).I(0).I(1) },
        { 0x1000u,
            [](CTurniej& t) {
                t.SwitchToLidraughtsTourname(1);
                t.SetEtykietaInne(QStringLiteral("X"));
            },
            CBajty().I(1).S(QStringLiteral("X")).I(0) },
        { 0x2000u, [](CTurniej&) {}, CBajty() },
        { 0x8000u, [](CTurniej& t) { t.SetRundaOnline(3); }, CBajty().I(3).I(-1) },
        { 0x80000u, [](CTurniej& t) { t.GetPunktacja().fDuzePktPauza = 0.5f; }, CBajty().F(0.5f) },
        { 0x100000u,
            [](CTurniej& t) {
                t.GetUstawieniaPliku().i212 = 5;
                t.GetUstawieniaPliku().iUstawienieE = 6;
            },
            CBajty().I(5).I(6) },
        { 0x400000u, [](CTurniej& t) { t.SetWersjaJezykowa(1); }, CBajty().I(1) },
        { 0x1000000u, [](CTurniej& t) { t.SetRankingBR(1); }, CBajty().I(1) },
        { 0x40000000u, [](CTurniej& t) { t.GetUstawieniaPliku().i280 = 9; }, CBajty().I(9) },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.bit);
        auto t = Nowy(false);
        // This replaces the whole word, so no high-half bit is set either.
        t->GetUstawieniaPliku().iWersjaPliku = p.bit;
        p.ustaw(*t);
        QByteArray oczekiwane = p.oczekiwane.b;
        if (p.bit == 0x40000000u) {
            oczekiwane.append(2, '\0'); // and the empty per-round options of the tail
        }
        // The stored int is not always the raw value. iTrybWalkowerow 1 is written as 1 but 2 as
        // 0. Bit 0x2000 adds no bytes in an individual file. Online round 3 is followed by a
        // second int of -1.
        EXPECT_EQ(Bloki(*t).toHex(' '), oczekiwane.toHex(' '));
    }
}

// A file built by hand for the word 0xF0 (blocks 1.20 to 1.40, no high half): what it holds
// lands in the tournament, everything else keeps the new-tournament defaults.
TEST(CPlikTurnieju, OldWordBuiltByHand)
{
    CBajty f;
    // The name, three bytes from Puste, 7 rounds and two dates; the expectations below read 7 and
    // 40000.0 back.
    f.S(QStringLiteral("Old")).Puste(3).I(7).D(40000.0).D(40001.0);
    f.I(14).I(1).I(0).I(12).I(0); // 11, 1, none, 9, none
    // The word 0xF0, two zero ints, then backups on, the backup folder, and a backup every 2
    // rounds.
    f.I(0xF0).I(0).I(0).I(1).S(QStringLiteral("/kopie")).I(2);
    f.I(1); // 1.20
    // The values 7, 8, 9 and 3 come back as settings A, C and B and sort key 0, in that file
    // order.
    f.Zera(6).I(1).I(7).I(8).I(9).I(3).I(1).I(0).I(0).I(0); // 1.25
    // Forfeit loss 0, forfeit win 2 and bye 1; GetPunktyZaPauze reads the 1.0 back.
    f.F(0.0f).F(2.0f).F(1.0f).I(0); // 1.28
    f.I(1); // 1.40
    // The empty list part, exactly the kListaPusta bytes that Bloki strips.
    f.I(-1).I(0).I(-1).b.append(QByteArray("\x00\x00", 2)); // list part, no players
    QString wersja;
    QString blad;
    auto t = Wczytaj(f.b, QStringLiteral("old.vaz"), false, &wersja, &blad);
    ASSERT_NE(t, nullptr) << blad.toStdString();
    // The version reported for this word is 3.08, not the label of its last block.
    EXPECT_EQ(wersja, QStringLiteral("3.08"));
    EXPECT_EQ(t->GetNazwa(), QStringLiteral("Old"));
    EXPECT_EQ(t->GetIloscRund(), 7);
    EXPECT_EQ(t->GetDataRozpoczecia().GetOleDate(), 40000.0);
    EXPECT_EQ(t->GetTieBreak(0), 11);
    EXPECT_EQ(t->GetTieBreak(1), 1);
    EXPECT_EQ(t->GetTieBreak(2), 0);
    EXPECT_EQ(t->GetTieBreak(3), 9);
    EXPECT_EQ(t->GetTieBreak(4), 0);
    const SUstawieniaPliku& u = t->GetUstawieniaPliku();
    EXPECT_EQ(u.iWersjaPliku, 0xF0u);
    EXPECT_EQ(u.iKopieZapasowe, 1);
    EXPECT_EQ(u.sFolderKopii, QStringLiteral("/kopie"));
    EXPECT_EQ(u.iKopiaCoIleRund, 2);
    EXPECT_EQ(t->GetMetodaFIDE(), 1);
    EXPECT_EQ(t->GetTurniejKobiet(), 1);
    EXPECT_EQ(u.iUstawienieA, 7);
    EXPECT_EQ(u.iUstawienieC, 8);
    EXPECT_EQ(u.iUstawienieB, 9);
    EXPECT_EQ(t->GetSortowanie(0), 3);
    EXPECT_EQ(t->GetPunktyZaPauze(), 1.0f);
    EXPECT_EQ(u.iTrybWalkowerow, 1);
    EXPECT_EQ(t->GetWersjaJezykowa(), 0); // no block 2.20
    EXPECT_EQ(t->GetGrupaFinalowaLiczba(), 10); // no block 1.60: the default
    EXPECT_EQ(t->GetOdnosniki().GetSize(), 0);
    // The writer gives back the same bytes for the same word.
    EXPECT_EQ(Zapisz(*t, QStringLiteral("old.vaz")).toHex(' '), f.b.toHex(' '));
}

// Older words written by this program: the blocks of the word, and nothing else, come back;
// without high bit 0x8 settings G and F are derived.
TEST(CPlikTurnieju, OlderWordsReadBack)
{
    struct Przypadek
    {
        quint64 slowo;
        const char* wersja;
        bool odnosniki;
    };
    // Each word is a full set of bits with some removed. The expected version, and whether links
    // exist, follow from which bits remain.
    const Przypadek przypadki[] = {
        { 0x00FFFFF0u, "3.08", true },
        { 0xFFFEFFF0u, "3.08", false }, // no 0x10000: no block 2.00, no links, no views
        { 0x00000004FFFFFFF0ull, "3.08", true }, // high half without 0x8
        { 0x0001FFFFFFFFFFF0ull, "5.00", true }, // the last: the text maps of the tail
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.slowo);
        // Five players and, by the expectations below, two links.
        auto t = Pelny(false, 5, 3);
        SUstawieniaPliku& u = t->GetUstawieniaPliku();
        u.iWersjaPliku = p.slowo;
        // 41, 42 and 43 are distinct, so a value read back can be told apart from a derived one or
        // from 0.
        u.iUstawienieE = 41;
        u.iUstawienieG = 42;
        u.iUstawienieF = 43;
        t->SetMetodaFIDE(1);
        const QByteArray plik = Zapisz(*t, QStringLiteral("t.vaz"));
        QString wersja;
        QString blad;
        auto w = Wczytaj(plik, QStringLiteral("t.vaz"), false, &wersja, &blad);
        ASSERT_NE(w, nullptr) << blad.toStdString();
        EXPECT_EQ(wersja, QLatin1String(p.wersja));
        EXPECT_EQ(w->GetUstawieniaPliku().iWersjaPliku, p.slowo);
        EXPECT_EQ(w->GetMetodaFIDE(), 1);
        EXPECT_EQ(w->GetOdnosniki().GetSize(), p.odnosniki ? 2 : 0);
        EXPECT_EQ(w->GetListaZawodnikow()->GetSize(), 5);
        // Without high bit 0x8, setting G reads back equal to setting E and F reads as 0. With
        // that bit, both keep their written values.
        const bool pochodne = !SZmienneGlobalne::BitWysoki(p.slowo, 0x8u);
        const bool blok212 = SZmienneGlobalne::BitNiski(p.slowo, 0x100000u);
        // E survives only when the word has bit 0x100000; otherwise it reads as 0.
        EXPECT_EQ(w->GetUstawieniaPliku().iUstawienieE, blok212 ? 41 : 0);
        if (pochodne) {
            EXPECT_EQ(w->GetUstawieniaPliku().iUstawienieG, w->GetUstawieniaPliku().iUstawienieE);
            EXPECT_EQ(w->GetUstawieniaPliku().iUstawienieF, 0);
        } else {
            EXPECT_EQ(w->GetUstawieniaPliku().iUstawienieG, 42);
            EXPECT_EQ(w->GetUstawieniaPliku().iUstawienieF, 43);
        }
        // The rewrite must have the layout of the same word; its content is not compared here.
        EXPECT_EQ(Zapisz(*w, QStringLiteral("t.vaz")).size(), plik.size());
    }
}

// The word carried by block 2.88 replaces the sign-extended low half.
TEST(CPlikTurnieju, WholeWordReplacesLowHalf)
{
    auto t = Nowy(false);
    // As a qint32, the low half 0x80000000 is negative. Sign-extending it gives
    // 0xFFFFFFFF80000000, which sets every high bit. The 64-bit word written by Q keeps the high
    // half at 0x4.
    t->GetUstawieniaPliku().iWersjaPliku = 0x0000000480000000ull; // 2.88 and 3.03 only
    CBajty bloki;
    bloki.Q(0x0000000480000000ull);
    // Five int-double pairs follow the word, all zero for a new tournament.
    for (int i = 0; i < 5; ++i) {
        bloki.I(0).D(0.0);
    }
    EXPECT_EQ(Bloki(*t).toHex(' '), bloki.b.toHex(' '));
    QString wersja;
    auto w = Wczytaj(Zapisz(*t, QStringLiteral("t.vaz")), QStringLiteral("t.vaz"), false, &wersja);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(wersja, QStringLiteral("3.08"));
    // The full word comes back, not the sign-extended one.
    EXPECT_EQ(w->GetUstawieniaPliku().iWersjaPliku, 0x0000000480000000ull);
}

TEST(CPlikTurnieju, RoundTripIsByteIdentical)
{
    struct Przypadek
    {
        const char* nazwa;
        bool druzynowy;
        bool pelny;
    };
    // Both file kinds, including names with an extra x, for new and for filled tournaments.
    const Przypadek przypadki[] = {
        { "nowy.vaz", false, false },
        { "nowy.sdw", true, false },
        { "pelny.vaz", false, true },
        { "pelny.swwx", false, true },
        { "pelny.sdw", true, true },
        { "pelny.sdwx", true, true },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Pelny's second argument is the player count, as OlderWordsReadBack confirms with 5.
        auto t = p.pelny ? Pelny(p.druzynowy, p.druzynowy ? 7 : 21, p.druzynowy ? 9 : 11) : Nowy(p.druzynowy);
        const QString nazwa = QLatin1String(p.nazwa);
        const QByteArray plik = Zapisz(*t, nazwa);
        QString blad;
        auto w = Wczytaj(plik, nazwa, p.druzynowy, nullptr, &blad);
        ASSERT_NE(w, nullptr) << blad.toStdString();
        // Rewriting what was read must reproduce the first file byte for byte. The counts below
        // then confirm that the content was really read and not just left at defaults.
        EXPECT_EQ(Zapisz(*w, nazwa), plik);
        EXPECT_EQ(w->GetOstatniaSkojarzonaRunda(), t->GetOstatniaSkojarzonaRunda());
        EXPECT_EQ(w->GetListaZawodnikow()->GetSize(), t->GetListaZawodnikow()->GetSize());
        EXPECT_EQ(w->GetSedziowie().size(), t->GetSedziowie().size());
        EXPECT_EQ(w->GetIloscOpcjiKojarzeniaRund(), t->GetIloscOpcjiKojarzeniaRund());
        if (p.druzynowy) {
            EXPECT_EQ(w->GetListaDruzyn()->GetSize(), t->GetListaDruzyn()->GetSize());
        }
    }
}

// Every member a user or a command can change has its place in both files.
TEST(CPlikTurnieju, EveryChangedMemberComesBack)
{
    struct Pole
    {
        const char* nazwa;
        std::function<void(CTurniej&)> zmien;
        std::function<QString(CTurniej&)> wartosc;
    };
    // Turns any number into text, so every field compares as a QString.
    auto liczba = [](auto v) { return QString::number(v); };
    const QList<Pole> pola = {
        { "name", [](CTurniej& t) { t.SetNazwa(QStringLiteral("N")); }, [](CTurniej& t) { return t.GetNazwa(); } },
        { "rounds", [](CTurniej& t) { t.SetIloscRund(13); }, [&](CTurniej& t) { return liczba(t.GetIloscRund()); } },
        { "BR", [](CTurniej& t) { t.SetRankingBR(1); }, [&](CTurniej& t) { return liczba(t.GetRankingBR()); } },
        { "women", [](CTurniej& t) { t.SetTurniejKobiet(1); }, [&](CTurniej& t) { return liczba(t.GetTurniejKobiet()); } },
        { "FIDE", [](CTurniej& t) { t.SetMetodaFIDE(1); }, [&](CTurniej& t) { return liczba(t.GetMetodaFIDE()); } },
        { "final group",
            [](CTurniej& t) {
                t.SetGrupaFinalowaWlaczona(1);
                t.SetGrupaFinalowaWykluczaInnych(0);
                t.SetGrupaFinalowaLiczba(6);
                t.SetPierwszaRundaFinalowa(5);
            },
            [&](CTurniej& t) {
                return QStringLiteral("%1 %2 %3 %4")
                    .arg(t.GetGrupaFinalowaWlaczona())
                    .arg(t.GetGrupaFinalowaWykluczaInnych())
                    .arg(t.GetGrupaFinalowaLiczba())
                    .arg(t.GetPierwszaRundaFinalowa());
            } },
        { "subgames",
            [](CTurniej& t) {
                t.SetPodpartieWlaczone(1);
                t.SetIloscPartiiWMeczu(4);
            },
            [](CTurniej& t) { return QStringLiteral("%1 %2").arg(t.GetPodpartieWlaczone()).arg(t.GetIloscPartiiWMeczu()); } },
        { "tie-breaks, all seven, codes the header cannot hold",
            [](CTurniej& t) {
                // TieBreakDoPliku maps codes 12, 33, 40 and 41 to 0, so the header cannot carry
                // them. All seven slots are set, beyond the header's five, and they must come back
                // through another part of the file.
                const int kody[7] = { 12, 33, 40, 41, 11, 20, 9 };
                for (int i = 0; i < 7; ++i) {
                    t.SetTieBreak(i, kody[i]);
                }
            },
            [](CTurniej& t) {
                QString s;
                for (int i = 0; i < 7; ++i) {
                    s += QString::number(t.GetTieBreak(i)) + QLatin1Char(' ');
                }
                return s;
            } },
        { "sort keys", [](CTurniej& t) { t.SetSortowanie(4, 7); }, [&](CTurniej& t) { return liczba(t.GetSortowanie(4)); } },
        { "norms", [](CTurniej& t) { t.SetWarunkiNormy(1); }, [&](CTurniej& t) { return liczba(t.GetWarunkiNormy()); } },
        { "draughts type, norm level",
            [](CTurniej& t) {
                t.SetRodzajWarcabow(4);
                t.SetPoziomNorm(2);
            },
            [](CTurniej& t) { return QStringLiteral("%1 %2").arg(t.GetRodzajWarcabow()).arg(t.GetPoziomNorm()); } },
        { "name schema", [](CTurniej& t) { t.SetSchematNazwisk(2); }, [&](CTurniej& t) { return liczba(t.GetSchematNazwisk()); } },
        { "points",
            [](CTurniej& t) {
                SPunktacja& p = t.GetPunktacja();
                // Aggregate order: the first seven members in the order the lambda below reads
                // them. fDuzePktPauza keeps its value because it is checked only for individual
                // tournaments.
                p = { -1.0f, 1.5f, 1.0f, 3.0f, 1.5f, 2.5f, -0.5f, p.fDuzePktPauza };
            },
            [](CTurniej& t) {
                const SPunktacja& p = t.GetPunktacja();
                return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(p.fWalkowerPrzegrany)
                    .arg(p.fWalkowerWygrany)
                    .arg(p.fPauza)
                    .arg(p.fDuzePktWygrana)
                    .arg(p.fDuzePktRemis)
                    .arg(p.fDuzePktWalkowerPlus)
                    .arg(p.fDuzePktWalkowerMinus);
            } },
        { "folder, key, label",
            [](CTurniej& t) {
                t.SetFolderTurnieju(QStringLiteral("/t"));
                t.SetWebKey(QStringLiteral("2025/x"));
                t.SetEtykietaInne(QStringLiteral("ANDERE"));
            },
            [](CTurniej& t) { return t.GetFolderTurnieju() + t.GetWebKey() + t.GetEtykietaInne(); } },
        { "online", [](CTurniej& t) { t.SetLinkGierOnline(0); t.SetRundaOnline(4); t.SwitchToLidraughtsTourname(1); },
            [](CTurniej& t) { return QStringLiteral("%1 %2 %3").arg(t.GetLinkGierOnline()).arg(t.GetRundaOnline()).arg(t.GetLidraughts()); } },
        { "language", [](CTurniej& t) { t.SetWersjaJezykowa(t.GetWersjaJezykowa() == 0 ? 1 : 0); },
            [&](CTurniej& t) { return liczba(t.GetWersjaJezykowa()); } },
        { "page colours and style values",
            [](CTurniej& t) {
                t.SetKolorStrony(9, 0x123456);
                t.SetWartoscStylu(1, 5);
                t.GetBlokCzcionki(5).sNazwa = QStringLiteral("Tahoma");
                t.GetBlokCzcionki(5).iWartosc3 = 8;
            },
            [](CTurniej& t) {
                return QStringLiteral("%1 %2 %3 %4")
                    .arg(t.GetKolorStrony(9))
                    .arg(t.GetWartoscStylu(1))
                    .arg(t.GetBlokCzcionki(5).sNazwa)
                    .arg(t.GetBlokCzcionki(5).iWartosc3);
            } },
        { "page style",
            [](CTurniej& t) {
                t.GetStylWidokow().link_font_color = 0xABCDEF;
                t.GetStylWidokow().table_font.name = QStringLiteral("Verdana");
                t.GetStylWidokow().schema_name = QStringLiteral("dark");
            },
            [](CTurniej& t) {
                const SStylWidokow& s = t.GetStylWidokow();
                return QStringLiteral("%1 %2 %3").arg(s.link_font_color).arg(s.table_font.name, s.schema_name);
            } },
        { "schedule",
            [](CTurniej& t) {
                t.SetHarmonogramTurnieju(2, QStringLiteral("2025-12-11"), QStringLiteral("16:00"), DATA_RUNDA);
                t.SetHarmonogramTurnieju(0, QStringLiteral("2025-12-08"), QStringLiteral("09:00"), DATA_OTWARCIE);
                t.SetHarmonogramTurnieju(0, QStringLiteral("2025-12-18"), QStringLiteral("18:00"), DATA_ZAKONCZENIE);
            },
            [](CTurniej& t) {
                return t.GetHarmonogramTurniejuData(2, DATA_RUNDA) + t.GetHarmonogramTurniejuCzas(2, DATA_RUNDA)
                    + t.GetHarmonogramTurniejuData(0, DATA_OTWARCIE) + t.GetHarmonogramTurniejuCzas(0, DATA_ZAKONCZENIE);
            } },
        { "pairing options in force",
            [](CTurniej& t) {
                // The numbered fields 6, 11 and 22 read below are these three fields.
                t.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::NIE_KOJARZ_GRUPY, 1);
                t.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::ZAKRES_KLUBU, 2);
                t.GetOpcjeKojarzenia().SetPole(SOpcjeKojarzenia::KRYTERIUM_2, 27);
            },
            [](CTurniej& t) {
                const SOpcjeKojarzenia& o = t.GetOpcjeKojarzenia();
                return QStringLiteral("%1 %2 %3").arg(o.GetPole(6)).arg(o.GetPole(11)).arg(o.GetPole(22));
            } },
        { "per-round options", [](CTurniej& t) { t.GetOpcjeKojarzeniaRunda(2)->SetPole(SOpcjeKojarzenia::OPCJA_KOJARZENIA_2, 1); },
            [](CTurniej& t) { return QString::number(t.GetOpcjeKojarzeniaRunda(2)->GetPole(23)); } },
        { "arbiters", [](CTurniej& t) { t.GetSedziowie().append(new CSedzia(QStringLiteral("A"), QStringLiteral("IA"), QStringLiteral("r"))); },
            [](CTurniej& t) { return t.GetSedziowie().isEmpty() ? QString() : t.GetSedziowie().at(0)->GetNazwisko() + t.GetSedziowie().at(0)->GetUwagi(); } },
        { "links", [](CTurniej& t) { t.GetOdnosniki().Dodaj(QStringLiteral("n"), QStringLiteral("a"), true); },
            [](CTurniej& t) { return t.GetOdnosniki().GetSize() == 1 ? t.GetOdnosniki().GetNazwa(0) + t.GetOdnosniki().GetAdres(0) + QString::number(t.GetOdnosniki().GetZewnetrzny(0)) : QString(); } },
        { "text maps",
            [](CTurniej& t) {
                for (int i = 0; i < CTurniej::kIloscMapTekstow; ++i) {
                    t.GetMapaTekstow(i).insert(QStringLiteral("k"), QString::number(i));
                }
            },
            [](CTurniej& t) {
                QString s;
                for (int i = 0; i < CTurniej::kIloscMapTekstow; ++i) {
                    s += t.GetMapaTekstow(i).value(QStringLiteral("k"));
                }
                return s;
            } },
        { "backups",
            [](CTurniej& t) {
                t.GetUstawieniaPliku().iKopieZapasowe = 1;
                t.GetUstawieniaPliku().sFolderKopii = QStringLiteral("/b");
                t.GetUstawieniaPliku().iKopiaCoIleRund = 3;
            },
            [](CTurniej& t) {
                const SUstawieniaPliku& u = t.GetUstawieniaPliku();
                return QStringLiteral("%1 %2 %3").arg(u.iKopieZapasowe).arg(u.sFolderKopii).arg(u.iKopiaCoIleRund);
            } },
    };
    // Settings of individual tournaments only (a team tournament scores with its team settings).
    const QList<Pole> tylkoIndywidualne = {
        { "match points of a bye", [](CTurniej& t) { t.GetPunktacja().fDuzePktPauza = 0.5f; },
            [](CTurniej& t) { return QString::number(t.GetPunktacja().fDuzePktPauza); } },
        { "FMJD type", [](CTurniej& t) { t.SetTypTurniejuFMJD(10, false); }, [&](CTurniej& t) { return liczba(t.GetTypTurniejFMJD()); } },
        { "team classification",
            [](CTurniej& t) {
                for (int i = 0; i < SKlasyfikacjaDruzynowaInd::kIloscUstawien; ++i) {
                    t.GetKlasyfikacjaDruzynowa().iUstawienia[i] = i + 1;
                }
            },
            [](CTurniej& t) {
                QString s;
                for (int v : t.GetKlasyfikacjaDruzynowa().iUstawienia) {
                    s += QString::number(v);
                }
                return s;
            } },
    };
    const QList<Pole> tylkoDruzynowe = {
        { "team settings",
            [](CTurniej& t) {
                SUstawieniaDruzynowe& d = t.GetUstawieniaDruzynowe();
                d.iTieBreak[4] = 34;
                d.fPktMeczWalkowerPlus = 10.0f;
                d.fPktPauzaDruzyny = 4.0f;
                d.fDuzePktWygrana = 3.0f;
                d.fDuzePktRemis = 1.5f;
                d.fDuzePktWalkowerPlus = 2.5f;
                d.fDuzePktPauza = 0.5f;
                d.fDuzePktWalkowerMinus = -1.0f;
                d.fPktMeczWalkowerMinus = -2.0f;
            },
            [](CTurniej& t) {
                const SUstawieniaDruzynowe& d = t.GetUstawieniaDruzynowe();
                return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                    .arg(d.iTieBreak[4])
                    .arg(d.fPktMeczWalkowerPlus)
                    .arg(d.fPktPauzaDruzyny)
                    .arg(d.fDuzePktWygrana)
                    .arg(d.fDuzePktRemis)
                    .arg(d.fDuzePktWalkowerPlus)
                    .arg(d.fDuzePktPauza)
                    .arg(d.fDuzePktWalkowerMinus)
                    .arg(d.fPktMeczWalkowerMinus);
            } },
    };
    for (bool druzynowy : { false, true }) {
        // Team tournaments take the team settings in place of the individual-only ones.
        const QList<Pole> lista = pola + (druzynowy ? tylkoDruzynowe : tylkoIndywidualne);
        for (const Pole& p : lista) {
            SCOPED_TRACE(std::string(p.nazwa) + (druzynowy ? " (team)" : ""));
            auto t = Nowy(druzynowy);
            // The value is read before and after the change. ASSERT_NE stops the case if the
            // change left the value equal, so a passing read-back cannot come from the default
            // alone.
            const QString domyslna = p.wartosc(*t);
            p.zmien(*t);
            const QString zmieniona = p.wartosc(*t);
            ASSERT_NE(zmieniona, domyslna);
            // Each case writes and reads its own fresh tournament, so earlier cases cannot leak
            // into it.
            const QString nazwa = druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz");
            auto w = Wczytaj(Zapisz(*t, nazwa), nazwa, druzynowy);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(p.wartosc(*w), zmieniona);
        }
    }
}

// The HTML switch follows the program's default: the file always marks it as not stored.
TEST(CPlikTurnieju, HtmlSwitchTakesProgramDefault)
{
    // The file keeps no value for the switch. The test therefore sets the opposite of the default
    // and expects the default back.
    const int domyslny = SZmienneGlobalne::bDomyslnaKonwersjaHTMLNaUnicode;
    auto t = Nowy(false);
    t->SetKonwersjaHTMLNaUnicode(domyslny == 0 ? 1 : 0);
    auto w = Wczytaj(Zapisz(*t, QStringLiteral("t.vaz")), QStringLiteral("t.vaz"), false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetKonwersjaHTMLNaUnicode(), domyslny);
}

// The type of draughts and the norm level are the first two settings after setting F in block
// 2.60 of both files (its 37th and 38th int); a value no program writes keeps the default.
TEST(CPlikTurnieju, DraughtsTypeAndNormLevelInBlock260)
{
    for (bool druzynowy : { false, true }) {
        SCOPED_TRACE(druzynowy);
        const QString nazwa = druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz");
        auto t = Nowy(druzynowy);
        // Only bit 0x10000000 is set, so block 2.60 is the first thing after the header. The
        // offset is the header plus 36 ints, 144 bytes into the block, with the same header length
        // used for both kinds.
        t->GetUstawieniaPliku().iWersjaPliku = 0x10000000u;
        const QByteArray domyslny = Zapisz(*t, nazwa);
        t->SetRodzajWarcabow(3);
        t->SetPoziomNorm(5);
        QByteArray plik = Zapisz(*t, nazwa);
        const int miejsce = NaglowekInd(*t, 0).b.size() + 36 * 4;
        EXPECT_EQ(plik.mid(miejsce, 8).toHex(' '), CBajty().I(3).I(5).b.toHex(' '));
        // Both sides of the 8 bytes must match the default file, so the two values live in these
        // two ints alone.
        EXPECT_EQ(plik.left(miejsce), domyslny.left(miejsce));
        EXPECT_EQ(plik.mid(miejsce + 8), domyslny.mid(miejsce + 8));
        auto w = Wczytaj(plik, nazwa, druzynowy);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetRodzajWarcabow(), 3);
        EXPECT_EQ(w->GetPoziomNorm(), 5);

        // With 6 and -1 written into the same place, the reader yields type 1 and level 7 instead.
        plik.replace(miejsce, 8, CBajty().I(6).I(-1).b);
        w = Wczytaj(plik, nazwa, druzynowy);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetRodzajWarcabow(), 1);
        EXPECT_EQ(w->GetPoziomNorm(), 7);
    }
}

// Assigning a tournament copies its file settings (the reserved ones too), but not its feature
// word, which says what the tournament's own file holds.
TEST(CPlikTurnieju, AssignmentCopiesFileSettings)
{
    for (bool druzynowy : { false, true }) {
        SCOPED_TRACE(druzynowy);
        const QString nazwa = druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz");
        auto zrodlo = Nowy(druzynowy);
        SUstawieniaPliku& u = zrodlo->GetUstawieniaPliku();
        // Members from several parts of the settings, reserved arrays included. The equal files
        // below then show that all of them were copied.
        u.iKopieZapasowe = 1;
        u.sFolderKopii = QStringLiteral("/kopie");
        u.iUstawienieH = 4;
        u.i212 = 5;
        u.s261[3] = QStringLiteral("x");
        u.i260d[5] = 6;
        u.i402[2] = 7;
        u.iCzescListy = 8;
        zrodlo->SetRodzajWarcabow(2);
        zrodlo->SetPoziomNorm(3);
        auto cel = Nowy(druzynowy);
        *cel = *zrodlo;
        EXPECT_EQ(Zapisz(*cel, nazwa), Zapisz(*zrodlo, nazwa));

        // Now the source's word changes. After the assignment, the target still has the
        // new-tournament word.
        u.iWersjaPliku = 0xF0u;
        *cel = *zrodlo;
        EXPECT_EQ(cel->GetUstawieniaPliku().iWersjaPliku, Nowy(druzynowy)->GetUstawieniaPliku().iWersjaPliku);
    }
}
