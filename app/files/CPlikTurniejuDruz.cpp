/*
 * Reads and writes the settings part of a team tournament file through one CBloki helper, so every
 * step serves both directions and b.Zapis() tells which one runs. SerializeDruz walks the header,
 * then the low-half blocks, each guarded by b.Niski with one bit of the file's word, then the
 * high-half block and the tail. Later blocks can overwrite what an earlier one set, as the player
 * tie-breaks show. Blok260Druz and OpcjeITekstySedziow hold two of these blocks.
 * SerializeListaDruz follows with the list part on the same archive.
 */
#include "app/files/CPlikTurnieju.h"

#include "app/files/CPlikTurniejuBloki.h"
#include "framework/archive/ArchiveCollections.h"
#include "framework/core/CException.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/teams/CListaDruzyn.h"

#include <limits>

void CPlikTurnieju::SerializeDruz(CArchive& ar, CTurniej& turniej, QString& wersja)
{
    CBloki b(ar, turniej, wersja);
    CTurniej& t = b.T();
    SUstawieniaPliku& u = b.U();
    SPunktacja& pkt = t.m_punktacja;
    SUstawieniaDruzynowe& druz = t.m_ustawieniaDruzynowe;
    if (!b.Zapis()) {
        // On reading, the language starts at 0. A file without the block that carries it therefore
        // reads as 0 instead of keeping the new-tournament value.
        t.m_wersjaJezykowa = 0;
    }

    // Header; its five older team criteria are written as 0.
    b.Opis();
    // On writing, the local stays 0, so all five header slots get 0. On reading, each old code
    // goes through StaryKodDruzyny: a stored 1 becomes 11 and a stored 24 becomes 0. The current
    // codes travel in block 5.42.
    for (int& kod : druz.iTieBreak) {
        int stary = 0;
        b.I(stary);
        if (!b.Zapis()) {
            kod = StaryKodDruzyny(stary);
        }
    }
    b.NiskaPolowa();
    b.ZarezI(1);
    b.I(u.iUstawienieH);
    b.Kopie();

    // Blocks of the low half.
    if (b.Niski(0x10u, "1.20")) {
        b.I(t.m_metodaFIDE);
    }
    if (b.Niski(0x20u, "1.25")) {
        b.ZarezI(9);
        for (int& klucz : t.m_sortowanie) {
            b.I(klucz);
        }
        b.I(t.m_turniejKobiet);
    }
    if (b.Niski(0x40u, "1.28")) {
        b.F(pkt.fWalkowerPrzegrany);
        b.F(pkt.fWalkowerWygrany);
        b.F(pkt.fPauza);
        b.ZarezI(1);
    }
    if (b.Niski(0x80u, "1.40")) {
        b.Jedynka(u.iTrybWalkowerow);
    }
    if (b.Niski(0x400u, "1.65")) {
        b.Blok160();
    }
    if (b.Niski(0x2000u, "1.75")) {
        // Older player criteria 2-5; criterion 1 is "total score" in such files.
        if (!b.Zapis()) {
            // Criterion 1 is set before the loop. Blocks 2.00 and 5.42 may overwrite it later, so
            // the last of these present in the file wins.
            t.m_tieBreak[0] = 11;
        }
        // Slots 1 to 4 use the player map: stored 6 becomes 23, stored 14 becomes 18, and codes
        // outside the map give 0.
        for (int slot = 1; slot < 5; ++slot) {
            int stary = 0;
            b.I(stary);
            if (!b.Zapis()) {
                t.m_tieBreak[slot] = StaryKodZawodnika(stary);
            }
        }
    }
    if (b.Niski(0x8000u, "1.85")) {
        b.I(t.m_rundaOnline);
        b.I(t.m_lidraughts);
        b.I(t.m_systemKojarzenia);
        b.I(t.m_warunkiNormy);
        b.I(u.i185Druz[0]);
        b.I(u.i185Druz[1]);
    }
    if (b.Niski(0x10000u, "2.00")) {
        b.Blok200Poczatek();
        // iUstawienieH is stored here a second time, after the header's copy. When both are read,
        // this later value is the one kept.
        b.I(u.iUstawienieH);
        b.F(druz.fPktMeczWalkowerPlus);
        b.F(druz.fPktPauzaDruzyny);
        b.F(druz.fDuzePktWygrana);
        b.F(druz.fDuzePktRemis);
        for (int i = 0; i < 3; ++i) {
            b.I(u.i200Druz[i]);
        }
        int stary = 0;
        b.I(stary);
        if (!b.Zapis()) {
            // This overwrites the criterion 1 that block 1.75 set to 11.
            t.m_tieBreak[0] = StaryKodZawodnika(stary);
        }
        b.I(u.i200Druz[3]);
        b.I(u.i200Druz[4]);
    }
    // Only the call is made. Under this bit the team file carries no fields at this point.
    b.Niski(0x20000u, "2.02");
    if (b.Niski(0x40000u, "2.06")) {
        b.F(druz.fDuzePktWalkowerPlus);
        b.F(druz.fDuzePktPauza);
    }
    if (b.Niski(0x80000u, "2.07")) {
        b.F(druz.fDuzePktWalkowerMinus);
        b.F(druz.fPktMeczWalkowerMinus);
    }
    b.Bloki212Do232();
    if (b.Niski(0x2000000u, "2.40")) {
        b.DuzePunkty();
    }
    b.Bloki241I250();
    if (b.Niski(0x10000000u, "2.60")) {
        Blok260Druz(b);
    }
    if (b.Niski(0x40000000u, "2.80")) {
        b.I(u.i280);
        b.S(t.m_etykietaInne);
        for (int i = 1; i < 20; ++i) {
            b.S(u.s261[i]);
        }
        b.ZarezS(10);
    }
    b.CaleSlowo("2.86");

    // Blocks of the high half.
    b.WysokaPolowa(true);
    // Current codes for all five player slots and for the team criteria. When reading, they
    // replace whatever the header and blocks 1.75 and 2.00 put there.
    if (b.Wysoki(0x10000u, "5.42")) {
        for (int slot = 0; slot < 5; ++slot) {
            b.I(t.m_tieBreak[slot]);
        }
        for (int& kod : druz.iTieBreak) {
            b.I(kod);
        }
        b.ZarezI(20);
        b.ZarezF(10);
        b.ZarezS(10);
    }

    // Tail.
    b.UstalSlowo();
    // The tail's links, arbiter and option texts, and views exist only when the bit of block 2.00
    // is set. A word without that bit has none of them.
    if (b.Niski(0x10000u, nullptr)) {
        b.Odnosniki();
        OpcjeITekstySedziow(b);
        b.Widoki();
    }
    if (b.Wysoki(0x4000u, "5.24")) {
        b.MapyTekstow();
    }
}

// Block 2.60 of the team file. The value read into flaga stays local and is handed to
// Blok260Koniec at the end. iUstawienieK goes through IWZakresie with the bounds 1 and the int
// maximum.
void CPlikTurnieju::Blok260Druz(CBloki& b)
{
    SUstawieniaPliku& u = b.U();
    b.I(u.i260a[0]);
    b.IWZakresie(u.iUstawienieK, 1, std::numeric_limits<int>::max());
    int flaga = 0;
    b.I(flaga);
    b.I(u.i260a[1]);
    b.ZarezI(27);
    // Thirteen settings: the type of draughts, the norm level, one more, the HTML switch, nine more.
    b.Blok260Ustawienia();
    for (int& v : u.i260b) {
        b.I(v);
    }
    b.Blok260Koniec(12, flaga);
}

// The team file's two string collections of the tail: the arbiters as (surname, title,
// remarks) triples, then the pairing options as texts of their 23 fields: the options in
// force first, then one per round.
void CPlikTurnieju::OpcjeITekstySedziow(CBloki& b)
{
    CTurniej& t = b.T();
    QStringList sedziowie;
    QStringList opcje;
    // Joins fields 1 to kIloscPol in order with commas. Each options set becomes one text, for
    // example 23 numbers separated by 22 commas.
    auto tekstOpcji = [](const SOpcjeKojarzenia& o) {
        QStringList pola;
        for (int numer = 1; numer <= SOpcjeKojarzenia::kIloscPol; ++numer) {
            pola.append(QString::number(o.GetPole(numer)));
        }
        return pola.join(QLatin1Char(','));
    };
    // Only writing fills the lists. On reading they start empty and TablicaTekstow fills them.
    if (b.Zapis()) {
        for (const CSedzia* s : t.m_sedziowie) {
            sedziowie << s->GetNazwisko() << s->GetTytul() << s->GetUwagi();
        }
        opcje.append(tekstOpcji(t.m_opcjeKojarzenia));
        for (const SOpcjeKojarzenia* o : t.m_opcjeKojarzeniaRundy) {
            opcje.append(tekstOpcji(*o));
        }
    }
    b.TablicaTekstow(sedziowie);
    b.TablicaTekstow(opcje);
    if (b.Zapis()) {
        return;
    }
    // Each arbiter takes three texts, so 6 texts give two arbiters. Seven texts are rejected
    // before anything in the tournament changes.
    if (sedziowie.size() % 3 != 0) {
        throw CFormatException(QStringLiteral("arbiter texts do not come in threes"));
    }
    // Rejects a text whose field count differs from kIloscPol, or one with a field that toInt
    // cannot parse. Field numbers are 1-based, so field 1 is pola.at(0).
    auto czytajOpcje = [](const QString& tekst, SOpcjeKojarzenia& o) {
        const QStringList pola = tekst.split(QLatin1Char(','));
        if (pola.size() != SOpcjeKojarzenia::kIloscPol) {
            throw CFormatException(QStringLiteral("pairing options text with %1 fields").arg(pola.size()));
        }
        for (int numer = 1; numer <= SOpcjeKojarzenia::kIloscPol; ++numer) {
            bool ok = false;
            const int v = pola.at(numer - 1).toInt(&ok);
            if (!ok) {
                throw CFormatException(QStringLiteral("pairing option field %1 is not a number").arg(numer));
            }
            o.SetPole(numer, v);
        }
    };
    // The new per-round sets are gathered here and handed to the tournament only after every text
    // has parsed. On failure the catch deletes them and rethrows, leaving the tournament's old
    // sets in place. The options in force may already hold the first text's values by then.
    QList<SOpcjeKojarzenia*> rundy;
    QList<CSedzia*> nowiSedziowie;
    try {
        // With no texts at all, the options in force keep their values and the per-round list ends
        // up empty. With three texts, the first goes to the options in force and two per-round
        // sets are made.
        if (!opcje.isEmpty()) {
            czytajOpcje(opcje.constFirst(), t.m_opcjeKojarzenia);
        }
        for (int i = 1; i < opcje.size(); ++i) {
            rundy.append(new SOpcjeKojarzenia());
            czytajOpcje(opcje.at(i), *rundy.constLast());
        }
    } catch (...) {
        qDeleteAll(rundy);
        throw;
    }
    for (int i = 0; i < sedziowie.size(); i += 3) {
        nowiSedziowie.append(new CSedzia(sedziowie.at(i), sedziowie.at(i + 1), sedziowie.at(i + 2)));
    }
    // The tournament owns these objects, so the old ones are deleted before the lists are
    // replaced.
    qDeleteAll(t.m_opcjeKojarzeniaRundy);
    t.m_opcjeKojarzeniaRundy = rundy;
    qDeleteAll(t.m_sedziowie);
    t.m_sedziowie = nowiSedziowie;
}

void CPlikTurnieju::SerializeListaDruz(CArchive& ar, CTurniej& turniej)
{
    QString wersja;
    CBloki b(ar, turniej, wersja);
    // The list part gets its own CBloki with an empty version string. The team list then reads or
    // writes itself straight from the archive.
    b.ListaCzesc();
    CListaDruzyn* lista = turniej.GetListaDruzyn();
    lista->Serialize(ar);
    // Done after Serialize, so the list holds this tournament's address whether it was just read
    // or just written.
    lista->SetTurniej(&turniej);
}
