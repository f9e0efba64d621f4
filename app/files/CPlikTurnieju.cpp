/*
 * Maps tie-break and criterion codes between the tournament's numbering and the older stored
 * numbering, and drives the individual file through one CBloki per pass. SerializeInd walks the
 * header, the low-half blocks up to the one carrying the whole word, the high-half blocks and the
 * tail. Each block is gated by its feature bit, so writing and reading touch the same fields in
 * the same order. SerializeListaInd adds the list part afterwards.
 */
#include "app/files/CPlikTurnieju.h"

#include "app/files/CPlikTurniejuBloki.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/SZmienneGlobalne.h"

namespace {
// Tournament tie-break code -> stored code of the individual header; 0 where the older
// numbering has no such code.
constexpr int kTieBreakDoPliku[42] = {
    0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, // 0-11
    0, 0, 0, 0, 0, 0, 0, 0, 0, // 12-20
    15, 16, 6, 0, 0, 18, 19, 0, 0, 17, 7, 8, 0, 20, 21, 22, 23, 24, 25, 0, 0 // 21-41
};

// Older criterion codes 1-23 of the team file: the header map (team criteria) and the player
// map (blocks 1.75 and 2.00).
constexpr int kStaryKodDruzyny[24]
    = { 0, 11, 9, 1, 2, 3, 4, 5, 23, 0, 0, 6, 7, 8, 12, 13, 14, 15, 16, 17, 21, 26, 27, 34 };
constexpr int kStaryKodZawodnika[24]
    = { 0, 1, 2, 3, 4, 5, 23, 0, 0, 6, 7, 8, 9, 10, 18, 11, 21, 26, 27, 0, 0, 22, 30, 34 };

constexpr int kNajwiekszyKod = 41;
} // namespace

// Out-of-range codes give 0, as do codes the table maps to 0; for example code 6 is stored as 9
// and code 15 as 0.
int CPlikTurnieju::TieBreakDoPliku(int kod) { return kod >= 0 && kod <= kNajwiekszyKod ? kTieBreakDoPliku[kod] : 0; }

int CPlikTurnieju::TieBreakZPliku(int zapisany)
{
    // Stored 0 and values past 25 have no code; each of 1 to 25 appears exactly once in the table,
    // so the search finds it, e.g. stored 6 gives code 23.
    if (zapisany < 1 || zapisany > 25) {
        return 0;
    }
    for (int kod = 1; kod <= kNajwiekszyKod; ++kod) {
        if (kTieBreakDoPliku[kod] == zapisany) {
            return kod;
        }
    }
    return 0;
}

// Entries 9 and 10 and anything outside 1 to 23 give 0; for example stored 8 gives 23.
int CPlikTurnieju::StaryKodDruzyny(int stary) { return stary >= 1 && stary <= 23 ? kStaryKodDruzyny[stary] : 0; }

int CPlikTurnieju::StaryKodZawodnika(int stary) { return stary >= 1 && stary <= 23 ? kStaryKodZawodnika[stary] : 0; }

bool CPlikTurnieju::CzyPelneSlowo(quint64 slowo)
{
    // The four lowest bits are ignored; bits 4 to 31 must all be set, and the low 17 bits of the
    // high half, so 0x0001FFFFFFFFFFF5 is complete.
    const quint32 niski = static_cast<quint32>(slowo) & ~0xFu;
    const quint32 wysoki = static_cast<quint32>(slowo >> 32);
    return niski == 0xFFFFFFF0u && (wysoki & 0x1FFFFu) == 0x1FFFFu;
}

void CPlikTurnieju::SerializeInd(CArchive& ar, CTurniej& turniej, QString& wersja)
{
    CBloki b(ar, turniej, wersja);
    CTurniej& t = b.T();
    SUstawieniaPliku& u = b.U();
    SPunktacja& pkt = t.m_punktacja;
    // Reading clears the language version first, so a file without block 2.20 leaves it at 0
    // rather than at the tournament's previous value.
    if (!b.Zapis()) {
        t.m_wersjaJezykowa = 0;
    }

    // Header.
    b.Opis();
    b.TieBreakNaglowek();
    b.NiskaPolowa();
    b.I(u.iNaglowek[0]);
    b.I(u.iNaglowek[1]);
    b.Kopie();

    // Blocks of the low half.
    if (b.Niski(0x10u, "1.20")) {
        b.I(t.m_metodaFIDE);
    }
    if (b.Niski(0x20u, "1.25")) {
        b.ZarezI(6);
        b.I(t.m_turniejKobiet);
        b.I(u.iUstawienieA);
        b.I(u.iUstawienieC);
        b.I(u.iUstawienieB);
        for (int& klucz : t.m_sortowanie) {
            b.I(klucz);
        }
    }
    if (b.Niski(0x40u, "1.28")) {
        b.F(pkt.fWalkowerPrzegrany);
        b.F(pkt.fWalkowerWygrany);
        b.F(pkt.fPauza);
        b.I(t.m_systemKojarzenia);
    }
    if (b.Niski(0x80u, "1.40")) {
        b.Jedynka(u.iTrybWalkowerow);
    }
    if (b.Niski(0x100u, "1.50")) {
        b.I(t.m_warunkiNormy);
    }
    if (b.Niski(0x200u, "1.52")) {
        b.ZarezI(1);
    }
    if (b.Niski(0x400u, "1.60")) {
        b.Blok160();
    }
    if (b.Niski(0x800u, "1.65")) {
        b.ZarezI(1);
    }
    if (b.Niski(0x1000u, "1.70")) {
        b.I(t.m_lidraughts);
        b.S(t.m_etykietaInne);
        b.ZarezI(1);
    }
    if (b.Niski(0x4000u, "1.76")) {
        b.ZarezI(1);
    }
    if (b.Niski(0x8000u, "1.85")) {
        b.I(t.m_rundaOnline);
        // Only written here; reading drops this copy and takes the last paired round from the list
        // part.
        b.TylkoZapis(t.m_ostatniaSkojarzonaRunda);
    }
    if (b.Niski(0x10000u, "2.00")) {
        b.Blok200Poczatek();
        for (int i = 9; i < 14; ++i) {
            b.I(u.i200[i]);
        }
    }
    // Blocks 2.02 and 2.06 carry no fields; their bits only move the version text.
    b.Niski(0x20000u, "2.02");
    b.Niski(0x40000u, "2.06");
    if (b.Niski(0x80000u, "2.07")) {
        b.F(pkt.fDuzePktPauza);
    }
    b.Bloki212Do232();
    if (b.Niski(0x2000000u, "2.40")) {
        for (int& v : u.i240) {
            b.I(v);
        }
        b.S(u.s240);
        b.DuzePunkty();
        // Settings A, C and B also appear in block 1.25; when both blocks are present, the values
        // read here win.
        b.I(u.iUstawienieA);
        b.I(u.iUstawienieC);
        b.I(u.iUstawienieB);
    }
    b.Bloki241I250();
    if (b.Niski(0x10000000u, "2.60")) {
        Blok260Ind(b);
    }
    if (b.Niski(0x20000000u, "2.61")) {
        b.I(u.i261);
        for (QString& s : u.s261) {
            b.S(s);
        }
        b.ZarezS(10);
    }
    if (b.Niski(0x40000000u, "2.80")) {
        b.I(u.i280);
    }
    // With bit 31 set the full 64 bits replace the word; reading then refuses unknown high bits.
    b.CaleSlowo("2.88");

    // Blocks of the high half.
    b.WysokaPolowa(false);
    if (b.Wysoki(0x200u, "4.02")) {
        for (int& v : u.i402) {
            b.I(v);
        }
        b.ZarezS(5);
        b.ZarezD(5);
    }
    if (b.Wysoki(0x2000u, "5.10")) {
        for (int i = 0; i < 3; ++i) {
            b.I(u.i510[i]);
        }
        b.S(u.s510);
        b.ZarezF(5);
        b.ZarezI(5);
        b.I(u.i510[3]);
        b.ZarezI(4);
    }

    // Tail.
    b.UstalSlowo();
    // The tail tests low bits again: links and view settings need bit 2.00, per-round options bit
    // 2.80; a null version leaves the version text as the high-half blocks left it.
    if (b.Niski(0x10000u, nullptr)) {
        b.Odnosniki();
        b.Widoki();
    }
    if (b.Niski(0x40000000u, nullptr)) {
        b.OpcjeRund();
    }
    if (b.Wysoki(0x80u, "4.00")) {
        t.m_opcjeKojarzenia.Serialize(ar);
    }
    if (b.Wysoki(0x800u, "4.70")) {
        b.Sedziowie();
    }
    if (b.Wysoki(0x1000u, "5.00")) {
        b.MapyTekstow();
    }
}

void CPlikTurnieju::Blok260Ind(CBloki& b)
{
    CTurniej& t = b.T();
    SUstawieniaPliku& u = b.U();
    b.I(u.i260a[0]);
    b.I(u.i260a[1]);
    // An invalid reference date is stored as -1 for year, month and day; on reading only a year
    // above 1900 sets the date, otherwise the current date stays.
    const bool dataWazna = u.dataOdniesienia.GetStatus() == CDateTimeValue::Status::Valid;
    int rok = dataWazna ? u.dataOdniesienia.GetYear() : -1;
    int miesiac = dataWazna ? u.dataOdniesienia.GetMonth() : -1;
    int dzien = dataWazna ? u.dataOdniesienia.GetDay() : -1;
    b.I(rok);
    b.I(miesiac);
    b.I(dzien);
    if (!b.Zapis() && rok > 1900) {
        u.dataOdniesienia.SetDate(rok, miesiac, dzien);
    }
    // Writing stores 0; a read value of 0 makes Blok260Koniec put the program default into the
    // HTML switch.
    int flaga = 0;
    b.I(flaga);
    for (int& v : u.i260b) {
        b.I(v);
    }
    // The draughts type goes through a local so reading applies it with SetTypTurniejuFMJD only
    // after the classification settings from index 1 up are read; index 0 comes later in the
    // block.
    int typ = t.m_typTurniejuFMJD;
    b.I(typ);
    for (int i = 1; i < SKlasyfikacjaDruzynowaInd::kIloscUstawien; ++i) {
        b.I(t.m_klasyfikacjaDruzynowa.iUstawienia[i]);
    }
    if (!b.Zapis()) {
        t.SetTypTurniejuFMJD(typ, false);
    }
    b.ZarezI(5);
    b.ZarezI(3);
    // Twenty settings: the type of draughts and the norm level first, the HTML switch fourth, the
    // team-classification switch eighteenth, and the full codes of the first five tie-breaks,
    // which the header can hold only in part.
    b.Blok260Ustawienia();
    for (int slot = 0; slot < 5; ++slot) {
        int kod = t.m_tieBreak[slot];
        b.I(kod);
        // A full code counts only when it agrees with the header's code, so a value of an
        // older meaning in this place never turns into a tie-break.
        if (!b.Zapis() && kod >= 0 && kod <= kNajwiekszyKod
            && TieBreakDoPliku(kod) == TieBreakDoPliku(t.m_tieBreak[slot])) {
            // Example: header stored 0 gives slot code 0, and full code 15 also maps to stored 0,
            // so it is taken; full code 7 (stored 10) under header code 23 (stored 6) is dropped.
            t.m_tieBreak[slot] = kod;
        }
    }
    for (int& kod : t.m_ustawieniaDruzynowe.iTieBreak) {
        b.I(kod);
    }
    b.I(u.i260d[1]);
    b.I(u.i260d[2]);
    b.I(u.i260d[3]);
    b.I(t.m_klasyfikacjaDruzynowa.iUstawienia[0]);
    b.I(u.i260d[4]);
    b.I(u.i260d[5]);
    b.Blok260Koniec(5, flaga);
}

// A throwaway version text takes the 1.00 the CBloki constructor sets on reading, so the list part
// leaves the document's version as the main pass set it.
void CPlikTurnieju::SerializeListaInd(CArchive& ar, CTurniej& turniej)
{
    QString wersja;
    CBloki b(ar, turniej, wersja);
    b.ListaCzesc();
    turniej.GetListaZawodnikow()->Serialize(ar);
}
