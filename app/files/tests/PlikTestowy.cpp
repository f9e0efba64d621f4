/*
 * Builds tournaments for the file tests and runs them through CPlikTurnieju in memory, with no
 * disk involved. Nowy fixes the dates, and Pelny fills a tournament through PelnyInd or PelnyDruz:
 * each round pairs participants from a rotated order and mixes results, forfeits, subgames and
 * byes. Zapisz and Wczytaj wrap the writer and reader around a QBuffer. CBajty appends
 * little-endian values so that expected bytes can be built by hand, and NaglowekInd uses it to
 * rebuild an individual file's header, field by field, from a tournament.
 */
#include "PlikTestowy.h"

#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <QBuffer>
#include <QtEndian>

#include <cstring>

namespace PlikTestowy {
namespace {
constexpr double kStart = 46000.0; // 2025-12-09
constexpr double kKoniec = 46008.5;

// Round r pairs the players of a rotated order two by two; an odd one out gets the bye.
void PelnyInd(CTurniej& t, int gracze, int rundy)
{
    // Ratings are 1200 + 7i, so they are all distinct (player 3 gets 1221), while clubs repeat
    // every seven players.
    QList<CZawodnik*> z;
    for (int i = 0; i < gracze; ++i) {
        CZawodnik* p = t.NowyZawodnik();
        p->SetNazwiskoImie(QStringLiteral("Gracz %1").arg(i + 1));
        p->SetKlub(QStringLiteral("Klub %1").arg(i % 7));
        p->SetRankingLokalny(1200 + 7 * i);
        z.append(p);
    }
    // Pairs take consecutive indices from r onward, mod gracze. With 5 players in round 1 the
    // pairs are (1,2) and (3,4), and the index left out, (5-1+1)%5 = 0, is the one given the bye
    // below.
    for (int r = 0; r < rundy; ++r) {
        int para = 1;
        for (int i = 0; i + 1 < gracze; i += 2) {
            CZawodnik* a = z[(i + r) % gracze];
            CZawodnik* b = z[(i + 1 + r) % gracze];
            a->Skojarz(r, b, KOLOR_BIALE, para, false, -1);
            b->Skojarz(r, a, KOLOR_CZARNE, para, false, -1);
            ++para;
            // The kind of result cycles with pair and round. In round 0 pair 0 wins and pair 1
            // draws; in round 1 pair 0 draws. Case 4 leaves the game unplayed.
            switch ((i / 2 + r) % 5) {
            case 0:
                a->SetWynik(r, WYNIK_WYGRANA, 2.0f);
                b->SetWynik(r, WYNIK_PRZEGRANA, 0.0f);
                break;
            case 1:
                a->SetWynik(r, WYNIK_REMIS, 1.0f);
                b->SetWynik(r, WYNIK_REMIS, 1.0f);
                break;
            case 2: // forfeit
                a->SetWynik(r, WYNIK_PLUS, 2.0f);
                b->SetWynik(r, WYNIK_MINUS, 0.0f);
                break;
            case 3: // two subgames
                // Each side gets two subgame results that mirror the other's: a's win/loss pair is
                // b's loss/win.
                a->GetRunda(r)->AddSubgameResult(WYNIK_WYGRANA, WYNIK_PRZEGRANA);
                a->GetRunda(r)->AddSubgameResult(WYNIK_REMIS, WYNIK_REMIS);
                b->GetRunda(r)->AddSubgameResult(WYNIK_PRZEGRANA, WYNIK_WYGRANA);
                b->GetRunda(r)->AddSubgameResult(WYNIK_REMIS, WYNIK_REMIS);
                break;
            default:
                break; // no result yet
            }
        }
        if (gracze % 2 == 1) {
            z[(gracze - 1 + r) % gracze]->SetPauza(r, true);
        }
        // This is called after each round's pairings, so the last call records rundy - 1 as the
        // last paired round.
        t.KopiujOpcjeKojarzeniaNaRunde(r);
        t.SetOstatniaSkojarzonaRunda(r);
    }
}

// Teams of a few boards; round r pairs team k with team k+1 of a rotated order, four boards each; some
// boards are forfeited, and now and then a whole match.
void PelnyDruz(CTurniej& t, int druzyny, int rundy, int plansze)
{
    QList<CDruzyna*> d;
    for (int k = 0; k < druzyny; ++k) {
        CDruzyna* druzyna = t.NowaDruzyna();
        druzyna->SetNazwaDruzyny(QStringLiteral("Druzyna %1").arg(k + 1));
        for (int i = 0; i < plansze; ++i) {
            CZawodnik* p = t.NowyZawodnik();
            p->SetNazwiskoImie(QStringLiteral("Gracz %1.%2").arg(k + 1).arg(i + 1));
            druzyna->DodajZawodnika(p);
        }
        d.append(druzyna);
    }
    for (int r = 0; r < rundy; ++r) {
        int para = 1;
        for (int k = 0; k + 1 < druzyny; k += 2) {
            CDruzyna* a = d[(k + r) % druzyny];
            CDruzyna* b = d[(k + 1 + r) % druzyny];
            a->Skojarz(r, b, KOLOR_BIALE, para, false, -1);
            b->Skojarz(r, a, KOLOR_CZARNE, para, false, -1);
            // The whole match is forfeited when (k/2 + r) % 5 == 4, as for the first pair in round
            // 4. Only tournaments with five or more rounds reach this.
            const bool walkowerMeczu = (k / 2 + r) % 5 == 4;
            for (int i = 0; i < plansze; ++i) {
                CZawodnik* pa = a->GetZawodnik(i);
                CZawodnik* pb = b->GetZawodnik(i);
                // Board numbers run on across matches: with 4 boards, board i = 1 of the second
                // pair gets 4*1 + 1 + 1 = 6.
                const int plansza = plansze * (para - 1) + i + 1;
                // Colours alternate by board, with a taking white on even boards.
                pa->Skojarz(r, pb, i % 2 == 0 ? KOLOR_BIALE : KOLOR_CZARNE, plansza, false, a->GetIdZawodnika());
                pb->Skojarz(r, pa, i % 2 == 0 ? KOLOR_CZARNE : KOLOR_BIALE, plansza, false, b->GetIdZawodnika());
                // Besides whole-match forfeits, the last board is forfeited in every odd round.
                if (walkowerMeczu || (i == plansze - 1 && r % 2 == 1)) {
                    pa->SetWynik(r, WYNIK_PLUS, 2.0f);
                    pb->SetWynik(r, WYNIK_MINUS, 0.0f);
                    continue;
                }
                // When (i + r) % 3 == 0, a's player wins; otherwise the board is drawn. In round 0
                // that means boards 0 and 3 are wins.
                pa->SetWynik(r, (i + r) % 3 == 0 ? WYNIK_WYGRANA : WYNIK_REMIS, (i + r) % 3 == 0 ? 2.0f : 1.0f);
                pb->SetWynik(r, (i + r) % 3 == 0 ? WYNIK_PRZEGRANA : WYNIK_REMIS, (i + r) % 3 == 0 ? 0.0f : 1.0f);
            }
            // The team result does not follow the board scores: a always gets the win, or the
            // forfeit win when the whole match was forfeited.
            a->SetWynik(r, walkowerMeczu ? WYNIK_PLUS : WYNIK_WYGRANA, 2.0f);
            b->SetWynik(r, walkowerMeczu ? WYNIK_MINUS : WYNIK_PRZEGRANA, 0.0f);
            ++para;
        }
        if (druzyny % 2 == 1) {
            d[(druzyny - 1 + r) % druzyny]->SetPauza(r, true);
        }
        t.KopiujOpcjeKojarzeniaNaRunde(r);
        t.SetOstatniaSkojarzonaRunda(r);
    }
}
} // namespace

// The dates are fixed, so a written file depends only on what the test sets.
std::unique_ptr<CTurniej> Nowy(bool druzynowy)
{
    auto t = std::make_unique<CTurniej>(druzynowy);
    t->SetDataRozpoczecia(CDateTimeValue(kStart));
    t->SetDataZakonczenia(CDateTimeValue(kKoniec));
    return t;
}

// plansze is used only for team tournaments.
std::unique_ptr<CTurniej> Pelny(bool druzynowy, int uczestnicy, int rundy, int plansze)
{
    auto t = Nowy(druzynowy);
    t->SetNazwa(QStringLiteral("Mistrzostwa \u0141odzi"));
    t->SetMiejsce(QStringLiteral("\u0141\u00f3d\u017a, KS Warcaby"));
    t->SetSedzia(QStringLiteral("Jan Nowak"));
    t->SetTempoGry(QStringLiteral("50/2h + 1h"));
    t->SetIloscRund(rundy);
    t->SetPodpartieWlaczone(1);
    if (druzynowy) {
        PelnyDruz(*t, uczestnicy, rundy, plansze);
    } else {
        PelnyInd(*t, uczestnicy, rundy);
    }
    t->GetSedziowie().append(new CSedzia(QStringLiteral("Kowalski Adam"), QStringLiteral("IA"), QStringLiteral("")));
    t->GetSedziowie().append(new CSedzia(QStringLiteral("Smith John"), QStringLiteral("FA"), QStringLiteral("deputy")));
    t->GetOdnosniki().Dodaj(QStringLiteral("FMJD"), QStringLiteral("https://fmjd.org"), true);
    t->GetOdnosniki().Dodaj(QStringLiteral("Start"), QStringLiteral("index.html"), false);
    t->GetMapaPartii().insert(QStringLiteral("0_1_2"), QStringLiteral("[Empty]"));
    t->GetMapaTekstow(8).insert(QStringLiteral("0_1_2"), QStringLiteral("W:W31:B20"));
    t->SetHarmonogramTurnieju(0, QStringLiteral("2025-12-09"), QStringLiteral("10:00"), DATA_RUNDA);
    return t;
}

QByteArray Zapisz(CTurniej& turniej, const QString& nazwa)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    CPlikTurnieju::Zapisz(bufor, nazwa, turniej);
    return bufor.data();
}

std::unique_ptr<CTurniej> Wczytaj(
    const QByteArray& bajty, const QString& nazwa, bool druzynowy, QString* wersja, QString* blad)
{
    // QBuffer needs a non-const array, so the reader works on a copy and the caller's bytes stay
    // as they are.
    QByteArray kopia = bajty;
    QBuffer bufor(&kopia);
    bufor.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The reader starts from the caller's version text, so a read that never sets it hands the
    // same text back. OczekujBledu relies on this when it checks for "untouched".
    QString w = wersja != nullptr ? *wersja : QString();
    QString b;
    auto t = CPlikTurnieju::Wczytaj(bufor, nazwa, druzynowy, w, b);
    // The outputs are written back only when the caller asked for them; the reader always receives
    // real strings.
    if (wersja != nullptr) {
        *wersja = w;
    }
    if (blad != nullptr) {
        *blad = b;
    }
    return t;
}

// Writes four bytes, least significant first: 1 becomes 01 00 00 00.
CBajty& CBajty::I(qint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
    return *this;
}

// The float's bits are copied unchanged and written as an integer: 1.0f gives 0x3F800000, stored
// as 00 00 80 3F.
CBajty& CBajty::F(float v)
{
    quint32 bity = 0;
    std::memcpy(&bity, &v, 4);
    return I(static_cast<qint32>(bity));
}

// Like F, but the eight bytes of the double go through Q.
CBajty& CBajty::D(double v)
{
    quint64 bity = 0;
    std::memcpy(&bity, &v, 8);
    return Q(bity);
}

CBajty& CBajty::Q(quint64 v)
{
    char x[8];
    qToLittleEndian(v, x);
    b.append(x, 8);
    return *this;
}

CBajty& CBajty::S(const QString& v)
{
    // The bytes are FF FE FF, a single length byte, then each UTF-16 code unit low byte first:
    // "Ab" gives FF FE FF 02 41 00 62 00. Because the length is cast to char, a string of 0xFF or
    // more units does not fit.
    b.append('\xFF').append('\xFE').append('\xFF').append(static_cast<char>(v.size()));
    for (QChar c : v) {
        b.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    }
    return *this;
}

// Each empty string is the four bytes FF FE FF 00.
CBajty& CBajty::Puste(int ile)
{
    for (int i = 0; i < ile; ++i) {
        S(QString());
    }
    return *this;
}

// Appends ile * 4 zero bytes.
CBajty& CBajty::Zera(int ile)
{
    for (int i = 0; i < ile; ++i) {
        I(0);
    }
    return *this;
}

// The order of fields must match the writer byte for byte: four strings, the round count, two
// 8-byte dates, five tie-breaks mapped by TieBreakDoPliku, then niskaPolowa, the two iNaglowek
// values, the backup count, the backup folder and its round interval.
CBajty NaglowekInd(const CTurniej& t, quint32 niskaPolowa)
{
    CBajty n;
    n.S(t.GetNazwa()).S(t.GetMiejsce()).S(t.GetSedzia()).S(t.GetTempoGry()).I(t.GetIloscRund());
    n.D(t.GetDataRozpoczecia().GetOleDate()).D(t.GetDataZakonczenia().GetOleDate());
    for (int slot = 0; slot < 5; ++slot) {
        n.I(CPlikTurnieju::TieBreakDoPliku(t.GetTieBreak(slot)));
    }
    const SUstawieniaPliku& u = t.GetUstawieniaPliku();
    n.I(static_cast<qint32>(niskaPolowa)).I(u.iNaglowek[0]).I(u.iNaglowek[1]).I(u.iKopieZapasowe);
    n.S(u.sFolderKopii).I(u.iKopiaCoIleRund);
    return n;
}
} // namespace PlikTestowy
