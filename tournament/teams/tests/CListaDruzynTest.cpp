/*
 * Tests how CListaDruzyn is written and read, and how its board queries answer. Helpers build two
 * teams that share one player object, write the list through a CArchive into an in-memory buffer
 * under a chosen feature word, and load the bytes into another list. The round-trip test checks
 * that the bytes are rewritten exactly, that the rosters come back and which player objects are
 * shared. Other tests show that only the low feature bit writes players, that a stream cut at any
 * length throws and leaves the loaded list unchanged, and how the list reports boards and pairs of
 * a paired tournament round.
 */
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {
// The same bit value appears once in the low 32 bits and once shifted into the high half, so the
// tests can show which half Serialize reads.
constexpr quint64 kNiskiBit = 0x2000;
constexpr quint64 kWysokiBit = quint64(0x2000) << 32;

QByteArray Zapisz(CListaDruzyn& lista, quint64 cechy)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    CArchive ar(&bufor, CArchive::Mode::Store);
    ar.SetFeatureWord(cechy);
    lista.Serialize(ar);
    // Flush runs before data() is read, so whatever the archive still holds reaches the buffer.
    ar.Flush();
    return bufor.data();
}

void Wczytaj(CListaDruzyn& lista, const QByteArray& bajty, quint64 cechy)
{
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    CArchive ar(&bufor, CArchive::Mode::Load);
    // The reader must get the same feature word as the writer, because that word decides which
    // fields Serialize expects.
    ar.SetFeatureWord(cechy);
    lista.Serialize(ar);
}

CZawodnik* Zawodnik(int id, const char* nazwisko)
{
    // The caller gives up the object: once added to a team it belongs to the team and the list.
    auto* z = new CZawodnik();
    z->SetIdZawodnika(id);
    z->SetNazwiskoImie(QString::fromLatin1(nazwisko));
    return z;
}

// Two teams as an old file may hold them: player 1 as two objects (one per team), player
// 2 as one object in both teams, and player 3 in the second team only. The list owns
// everything it is given, so building and dropping it checks the ownership as well.
void DwieDruzyny(CListaDruzyn& lista)
{
    auto* a = new CDruzyna();
    a->SetIdZawodnika(10);
    a->SetNazwaDruzyny(QStringLiteral("Dama"));
    auto* b = new CDruzyna();
    b->SetIdZawodnika(11);
    b->SetNazwaDruzyny(QStringLiteral("Pionek"));
    CZawodnik* wspolny = Zawodnik(2, "Wspolny");
    a->DodajZawodnika(Zawodnik(1, "Pierwszy"));
    a->DodajZawodnika(wspolny);
    b->DodajZawodnika(Zawodnik(1, "Pierwszy bis"));
    b->DodajZawodnika(wspolny);
    b->DodajZawodnika(Zawodnik(3, "Trzeci"));
    lista.Add(a);
    lista.Add(b);
}

// Each team becomes one "name: player,player" string, for example "Dama: Pierwszy,Wspolny", so a
// whole roster compares as a single list; a team without players gives "Dama: ".
QStringList Sklady(const CListaDruzyn& lista)
{
    QStringList wynik;
    for (int i = 0; i < lista.GetSize(); ++i) {
        QStringList nazwiska;
        for (const CZawodnik* z : *lista.GetDruzyna(i)->GetZawodnicy()) {
            nazwiska.append(z->GetNazwiskoImie());
        }
        wynik.append(lista.GetDruzyna(i)->GetNazwaDruzyny() + QStringLiteral(": ") + nazwiska.join(QLatin1Char(',')));
    }
    return wynik;
}
} // namespace

TEST(CListaDruzyn, StreamRoundTripWithPlayersBit)
{
    CListaDruzyn zrodlo;
    DwieDruzyny(zrodlo);
    const QByteArray bajty = Zapisz(zrodlo, kNiskiBit);

    CListaDruzyn lista;
    Wczytaj(lista, bajty, kNiskiBit);
    // Writing the loaded list again must give the very same bytes, so loading keeps everything the
    // writer puts out.
    EXPECT_EQ(Zapisz(lista, kNiskiBit), bajty);
    EXPECT_EQ(Sklady(lista), QStringList({ "Dama: Pierwszy,Wspolny", "Pionek: Pierwszy bis,Wspolny,Trzeci" }));
    // The list of all players keeps the first object of each id.
    const CListaZawodnikow* wszyscy = lista.GetListaWszystkichZawodnikow();
    ASSERT_EQ(wszyscy->GetSize(), 3);
    // The all-players entry for id 1 is team A's own object.
    EXPECT_EQ(wszyscy->GetAt(0), lista.GetDruzyna(0)->GetZawodnik(0));
    // Team B keeps its separate id 1 object.
    EXPECT_NE(lista.GetDruzyna(1)->GetZawodnik(0), wszyscy->GetAt(0));
    // The id 2 player is still one object in both teams after loading.
    EXPECT_EQ(lista.GetDruzyna(1)->GetZawodnik(1), lista.GetDruzyna(0)->GetZawodnik(1));
    EXPECT_EQ(lista.GetIloscDruzynZawodnika(1), 2);
    // Teams point back to their list, and entries of the all-players list point to that list.
    EXPECT_EQ(lista.GetDruzynaId(11)->GetPtrLista(), &lista);
    EXPECT_EQ(wszyscy->GetAt(2)->GetPtrLista(), wszyscy);

    // Loading again replaces everything the list held.
    Wczytaj(lista, bajty, kNiskiBit);
    // Two teams and three players, not four and six: a second load replaces the old contents.
    EXPECT_EQ(lista.GetSize(), 2);
    EXPECT_EQ(lista.GetListaWszystkichZawodnikow()->GetSize(), 3);
}

TEST(CListaDruzyn, PlayersBitIsTheLowHalf)
{
    CListaDruzyn zrodlo;
    DwieDruzyny(zrodlo);
    const QByteArray zZawodnikami = Zapisz(zrodlo, kNiskiBit);
    // Neither zero nor the high-half copy of the bit may write players, which shows that only the
    // low half is read.
    for (quint64 cechy : { quint64(0), kWysokiBit }) {
        SCOPED_TRACE(cechy);
        const QByteArray bez = Zapisz(zrodlo, cechy);
        // Without the low bit no player is written: the team names are the only texts.
        EXPECT_FALSE(bez.contains(QByteArray("W\0s\0p\0o\0l\0n\0y", 13)));
        EXPECT_LT(bez.size(), zZawodnikami.size());
        CListaDruzyn lista;
        Wczytaj(lista, bez, cechy);
        EXPECT_EQ(Zapisz(lista, cechy), bez);
        EXPECT_EQ(Sklady(lista), QStringList({ "Dama: ", "Pionek: " }));
        EXPECT_EQ(lista.GetListaWszystkichZawodnikow()->GetSize(), 0);
    }
    EXPECT_TRUE(zZawodnikami.contains(QByteArray("W\0s\0p\0o\0l\0n\0y", 13)));
}

TEST(CListaDruzyn, BrokenStreamLeavesTheListAsItWas)
{
    CListaDruzyn zrodlo;
    DwieDruzyny(zrodlo);
    const QByteArray bajty = Zapisz(zrodlo, kNiskiBit);
    CListaDruzyn lista;
    Wczytaj(lista, bajty, kNiskiBit);
    // Every prefix of 0 to size-1 bytes, the empty one included, must throw.
    for (int dlugosc = 0; dlugosc < bajty.size(); ++dlugosc) {
        EXPECT_ANY_THROW(Wczytaj(lista, bajty.left(dlugosc), kNiskiBit)) << dlugosc;
    }
    EXPECT_EQ(Sklady(lista), QStringList({ "Dama: Pierwszy,Wspolny", "Pionek: Pierwszy bis,Wspolny,Trzeci" }));

    // A team standing among the players of a team is refused.
    CListaDruzyn zla;
    DwieDruzyny(zla);
    CDruzyna* druzyna = zla.GetDruzyna(0);
    druzyna->DodajZawodnika(zla.GetDruzyna(1));
    const QByteArray zleBajty = Zapisz(zla, kNiskiBit);
    // The team is taken out of A's roster again right after writing, so the bad entry exists only
    // in zleBajty.
    druzyna->UsunZawodnikaZeSkladu(zla.GetDruzyna(1));
    EXPECT_THROW(Wczytaj(lista, zleBajty, kNiskiBit), CFormatException);
    // The refused load leaves the list with its two teams.
    EXPECT_EQ(lista.GetSize(), 2);
}

TEST(CListaDruzyn, BoardsOfTheTournament)
{
    CTurniej turniej(true);
    CDruzyna* a = turniej.NowaDruzyna();
    CDruzyna* b = turniej.NowaDruzyna();
    for (CDruzyna* d : { a, b }) {
        for (int i = 0; i < 3; ++i) {
            d->DodajZawodnika(turniej.NowyZawodnik());
        }
    }
    // Team pairs use board 0 and -1 as the last argument, while player pairs below sit on boards 1
    // to 3 and carry their team's id.
    a->Skojarz(0, b, KOLOR_BIALE, 0, false, -1);
    b->Skojarz(0, a, KOLOR_CZARNE, 0, false, -1);
    for (int k = 1; k <= 3; ++k) {
        a->GetZawodnik(k - 1)->Skojarz(0, b->GetZawodnik(k - 1), KOLOR_BIALE, k, false, a->GetIdZawodnika());
        b->GetZawodnik(k - 1)->Skojarz(0, a->GetZawodnik(k - 1), KOLOR_CZARNE, k, false, b->GetIdZawodnika());
    }
    CListaDruzyn* lista = turniej.GetListaDruzyn();
    EXPECT_EQ(lista->GetMaksymalnaLiczbaSzachownic(), 0); // round 0 is not paired yet in the tournament
    turniej.SetOstatniaSkojarzonaRunda(0);
    EXPECT_EQ(lista->GetMaksymalnaLiczbaSzachownic(), 3);
    SPtrParaDruzyn mecz;
    ASSERT_TRUE(lista->GetSkojarzonaParaIndex(0, 0, mecz));
    EXPECT_EQ(mecz.first, a);
    // Three boards were paired in the match, so the last player pair number is 3.
    EXPECT_EQ(lista->GetNrOstatniejParyZawodnikow(0, &mecz), 3);
    SPtrPara para;
    // Index 2 picks the pair on board 2, which is each team's second player; index 4 is past the
    // three boards, so the call returns false.
    ASSERT_TRUE(lista->GetSkojarzonaParaZawodnikowIndex(0, 2, &mecz, para));
    EXPECT_EQ(para.first, a->GetZawodnik(1));
    EXPECT_EQ(para.second, b->GetZawodnik(1));
    EXPECT_FALSE(lista->GetSkojarzonaParaZawodnikowIndex(0, 4, &mecz, para));
}
