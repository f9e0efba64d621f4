/*
 * Implements CBloki, the per-pass stepper both tournament file routines drive, plus file-scope
 * helpers for object arrays, view settings and the page style. When writing, a CBloki takes the
 * tournament's feature word as a reader will see it; when reading, it starts the version text at
 * 1.00 and builds the word from the header. Niski and Wysoki gate each field run and, on reading,
 * advance the version text, while the field helpers go through Strumien so one call writes or
 * reads the same bytes.
 */
#include "app/files/CPlikTurniejuBloki.h"

#include "framework/archive/ArchiveCollections.h"
#include "framework/core/CException.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/model/Strumien.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <QSet>

namespace {
// The word as a reader will see it: without bit 31 the low half stands alone (a clear bit 31
// extends to a zero high half), so the writer must not write blocks of the high half then.
quint64 SlowoJakPrzeczytane(quint64 slowo)
{
    const quint32 niski = static_cast<quint32>(slowo);
    // Example: 0x0000000180000010 stays as it is, while 0x0000000100000010 becomes 0x10, dropping
    // every high-half block from the written file.
    return (niski & 0x80000000u) != 0 ? slowo : quint64(niski);
}

// Loads an object array of owned objects: every element new, none null, none twice.
template <class T> void TablicaObiektow(CArchive& ar, QList<T*>& lista, const char* co)
{
    if (ar.IsStoring()) {
        SerializeObjectArray(ar, lista);
        return;
    }
    // Reading fills a fresh list, so the tournament keeps its old elements if the check below
    // throws; they are deleted only once the new list has passed.
    QList<T*> wczytane;
    SerializeObjectArray(ar, wczytane);
    // A set collapses repeated pointers, so a size difference means some element came twice;
    // deleting through the set frees each object once.
    const QSet<T*> rozne(wczytane.cbegin(), wczytane.cend());
    if (rozne.size() != wczytane.size() || rozne.contains(nullptr)) {
        qDeleteAll(rozne);
        throw CFormatException(QStringLiteral("%1: null or repeated element").arg(QLatin1String(co)));
    }
    qDeleteAll(lista);
    lista = std::move(wczytane);
}

// View settings read into temporaries stay alive until the archive is done with: a later object
// of the file may refer back to them (or to their columns).
thread_local QList<CUstawieniaWidoku*> t_wczytaneWidoki;

// The view settings of the file are copied onto the tournament's record of the same view type,
// so every type keeps a record and types the file lacks keep their defaults.
void UstawieniaWidokow(CArchive& ar, CTurniej& turniej)
{
    QList<CUstawieniaWidoku*>& lista = turniej.GetListaUstawienWidokow();
    if (ar.IsStoring()) {
        SerializeObjectArray(ar, lista);
    } else {
        QList<CUstawieniaWidoku*> wczytane;
        // The loaded objects never enter the tournament's list: each non-null one is copied by
        // assignment onto the record of its view type, and one whose type the tournament lacks is
        // ignored.
        SerializeObjectArray(ar, wczytane);
        const QSet<CUstawieniaWidoku*> rozne(wczytane.cbegin(), wczytane.cend());
        for (const CUstawieniaWidoku* wczytany : wczytane) {
            if (wczytany == nullptr) {
                continue;
            }
            if (CUstawieniaWidoku* cel = turniej.GetUstawieniaWidoku(wczytany->GetTypWidoku()); cel != nullptr) {
                *cel = *wczytany;
            }
        }
        // The distinct loaded objects go to the thread-local list, where ZwolnijWczytane deletes
        // them and empties the list.
        t_wczytaneWidoki.append(QList<CUstawieniaWidoku*>(rozne.cbegin(), rozne.cend()));
    }
    // In both directions every record in the tournament's list points back at the tournament.
    for (CUstawieniaWidoku* ustawienia : lista) {
        ustawienia->SetTurniej(&turniej);
    }
}

// The page style record as a text map: one key per field. Keys missing on reading keep the
// record's value. The list of style files is not part of it.
void Czcionka(QMap<QString, QString>& mapa, const QString& nazwa, SCzcionkaHTML& c, bool zapis)
{
    // Keys take the record name as a prefix, e.g. header1_font.size.
    const QString k = nazwa + QLatin1Char('.');
    if (zapis) {
        mapa.insert(k + QStringLiteral("name"), c.name);
        mapa.insert(k + QStringLiteral("size"), QString::number(c.size));
        mapa.insert(k + QStringLiteral("gap_letter_size"), QString::number(c.gap_letter_size));
        mapa.insert(k + QStringLiteral("color"), QString::number(c.color));
        mapa.insert(k + QStringLiteral("bold"), QString::number(c.bold));
        mapa.insert(k + QStringLiteral("italic"), QString::number(c.italic));
        mapa.insert(k + QStringLiteral("underline"), QString::number(c.underline));
        return;
    }
    c.name = mapa.value(k + QStringLiteral("name"), c.name);
    // A missing key falls back to the current value; a present key whose text is not a number
    // yields 0 through toInt or toUInt.
    c.size = mapa.value(k + QStringLiteral("size"), QString::number(c.size)).toInt();
    c.gap_letter_size = mapa.value(k + QStringLiteral("gap_letter_size"), QString::number(c.gap_letter_size)).toInt();
    c.color = mapa.value(k + QStringLiteral("color"), QString::number(c.color)).toUInt();
    c.bold = mapa.value(k + QStringLiteral("bold"), QString::number(c.bold)).toInt();
    c.italic = mapa.value(k + QStringLiteral("italic"), QString::number(c.italic)).toInt();
    c.underline = mapa.value(k + QStringLiteral("underline"), QString::number(c.underline)).toInt();
}

template <class T> void Liczba(QMap<QString, QString>& mapa, const char* nazwa, T& v, bool zapis)
{
    const QString k = QLatin1String(nazwa);
    if (zapis) {
        mapa.insert(k, QString::number(v));
    } else if (mapa.contains(k)) {
        // Only present keys are read; the text goes through toLongLong and is cast to the member's
        // type, so a non-number becomes 0.
        v = static_cast<T>(mapa.value(k).toLongLong());
    }
}

void StylWidokow(CArchive& ar, SStylWidokow& s)
{
    const bool zapis = ar.IsStoring();
    // The whole record is one string map in the archive: reading loads it before the fields are
    // taken out, writing stores it after all fields are put in.
    QMap<QString, QString> mapa;
    if (!zapis) {
        SerializeStringMap(ar, mapa);
    }
// The key is the member's name as spelled in code, so renaming a member changes the key, and older
// files then fall back to the current value.
#define KX_POLE_STYLU(pole) Liczba(mapa, #pole, s.pole, zapis)
    KX_POLE_STYLU(backgroud_color);
    KX_POLE_STYLU(backgroud_header_color);
    KX_POLE_STYLU(backgroud_row_even_color);
    KX_POLE_STYLU(backgroud_row_odd_color);
    KX_POLE_STYLU(backgroud_cell_white_color);
    KX_POLE_STYLU(backgroud_cell_black_color);
    KX_POLE_STYLU(header_font_color);
    KX_POLE_STYLU(link_font_color);
    KX_POLE_STYLU(font_cell_white_color);
    KX_POLE_STYLU(font_cell_black_color);
    KX_POLE_STYLU(header_font_titles_panel);
    KX_POLE_STYLU(background_header_panel);
    KX_POLE_STYLU(header_titles_panel_color);
    KX_POLE_STYLU(cell_spacing_top_bottom);
    KX_POLE_STYLU(cell_spacing_left_right);
#undef KX_POLE_STYLU
    Czcionka(mapa, QStringLiteral("header1_font"), s.header1_font, zapis);
    Czcionka(mapa, QStringLiteral("header2_font"), s.header2_font, zapis);
    Czcionka(mapa, QStringLiteral("header3_font"), s.header3_font, zapis);
    Czcionka(mapa, QStringLiteral("header4_font"), s.header4_font, zapis);
    Czcionka(mapa, QStringLiteral("header5_font"), s.header5_font, zapis);
    Czcionka(mapa, QStringLiteral("table_font"), s.table_font, zapis);
    Czcionka(mapa, QStringLiteral("header_title_panel_font"), s.header_title_panel_font, zapis);
    if (zapis) {
        mapa.insert(QStringLiteral("schema_name"), s.schema_name);
        SerializeStringMap(ar, mapa);
    } else {
        s.schema_name = mapa.value(QStringLiteral("schema_name"), s.schema_name);
    }
}
} // namespace

void CPlikTurnieju::ZwolnijWczytane()
{
    qDeleteAll(t_wczytaneWidoki);
    t_wczytaneWidoki.clear();
}

CPlikTurnieju::CBloki::CBloki(CArchive& ar, CTurniej& turniej, QString& wersja)
    : m_ar(ar)
    , m_t(turniej)
    , m_wersja(wersja)
{
    if (Zapis()) {
        m_slowo = SlowoJakPrzeczytane(U().iWersjaPliku);
    } else {
        // Reading starts with a zero word until NiskaPolowa, and with version 1.00, which each
        // block met then raises.
        m_wersja = QStringLiteral("1.00");
    }
}

bool CPlikTurnieju::CBloki::Niski(quint32 bit, const char* wersja)
{
    // The bit is tested against the current word through SZmienneGlobalne::BitNiski; a clear bit
    // skips the block in both directions.
    if (!SZmienneGlobalne::BitNiski(m_slowo, bit)) {
        return false;
    }
    Wersja(wersja);
    return true;
}

bool CPlikTurnieju::CBloki::Wysoki(quint32 bit, const char* wersja)
{
    if (!SZmienneGlobalne::BitWysoki(m_slowo, bit)) {
        return false;
    }
    Wersja(wersja);
    return true;
}

void CPlikTurnieju::CBloki::Wersja(const char* wersja)
{
    // Writing never changes the version text, and a null version leaves it, so the tail's re-tests
    // of earlier bits keep the version the blocks set.
    if (!Zapis() && wersja != nullptr) {
        m_wersja = QLatin1String(wersja);
    }
}

void CPlikTurnieju::CBloki::I(int& v) { Strumien::Pole(m_ar, v); }

void CPlikTurnieju::CBloki::I(quint32& v) { Strumien::Pole(m_ar, v); }

void CPlikTurnieju::CBloki::F(float& v) { Strumien::Pole(m_ar, v); }

void CPlikTurnieju::CBloki::S(QString& v) { Strumien::Pole(m_ar, v); }

void CPlikTurnieju::CBloki::Data8(CDateTimeValue& v) { Strumien::Pole(m_ar, v.m_dt); }

void CPlikTurnieju::CBloki::Jedynka(int& v)
{
    // Example: 2 and -1 are written as 0; on reading, a stored 1 gives 1 and any other value gives
    // 0.
    int zapisany = v == 1 ? 1 : 0;
    I(zapisany);
    v = zapisany == 1 ? 1 : 0;
}

// The value is taken by copy, so reading consumes the int without touching any member.
void CPlikTurnieju::CBloki::TylkoZapis(int v) { I(v); }

void CPlikTurnieju::CBloki::ZarezI(int ile) { Strumien::ZarezerwowaneInt(m_ar, ile); }

void CPlikTurnieju::CBloki::ZarezF(int ile) { Strumien::ZarezerwowaneFloat(m_ar, ile); }

void CPlikTurnieju::CBloki::ZarezD(int ile) { Strumien::ZarezerwowaneDouble(m_ar, ile); }

void CPlikTurnieju::CBloki::ZarezS(int ile) { Strumien::ZarezerwowaneTekst(m_ar, ile); }

void CPlikTurnieju::CBloki::ZarezData(int ile)
{
    for (int i = 0; i < ile; ++i) {
        CDateTimeValue data;
        Strumien::Pole(m_ar, data);
    }
}

void CPlikTurnieju::CBloki::TablicaTekstow(QStringList& teksty) { SerializeStringArray(m_ar, teksty); }

void CPlikTurnieju::CBloki::TieBreakNaglowek()
{
    for (int slot = 0; slot < 5; ++slot) {
        // Example: code 23 is written as 6 and read back as 23; code 15 is written as 0 and read
        // back as 0, and its full code returns only through block 2.60.
        int zapisany = TieBreakDoPliku(m_t.m_tieBreak[slot]);
        I(zapisany);
        if (!Zapis()) {
            m_t.m_tieBreak[slot] = TieBreakZPliku(zapisany);
        }
    }
}

void CPlikTurnieju::CBloki::NiskaPolowa()
{
    // The casts sign-extend: a low half of 0x80000010 gives the word 0xFFFFFFFF80000010, whose
    // all-ones high half lasts only until CaleSlowo reads the whole word; with bit 31 clear the
    // high half is zero.
    qint32 niski = static_cast<qint32>(static_cast<quint32>(m_slowo));
    Strumien::Pole(m_ar, niski);
    if (!Zapis()) {
        m_slowo = static_cast<quint64>(static_cast<qint64>(niski));
    }
}

void CPlikTurnieju::CBloki::CaleSlowo(const char* wersja)
{
    if (Niski(0x80000000u, wersja)) {
        Strumien::Pole(m_ar, m_slowo);
    }
    if (!Zapis()) {
        // Without bit 31 the high half is zero here, so the check passes.
        SprawdzSlowo();
    }
}

void CPlikTurnieju::CBloki::SprawdzSlowo() const
{
    const quint32 wysoki = static_cast<quint32>(m_slowo >> 32);
    // Example: high half 0x00020000 has a bit outside 0x1FFFF and is refused.
    if ((wysoki & ~kZnaneBityWysokie) != 0) {
        throw CFormatException(
            QStringLiteral("the file has feature bits this program does not know (high half %1)").arg(wysoki, 8, 16, QLatin1Char('0')));
    }
}

void CPlikTurnieju::CBloki::UstalSlowo()
{
    if (!Zapis()) {
        // Only reading stores the word into the settings; writing took its word from there in the
        // constructor.
        U().iWersjaPliku = m_slowo;
    }
    m_ar.SetFeatureWord(m_slowo);
    SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS = m_slowo;
}

void CPlikTurnieju::CBloki::IWZakresie(int& v, int od, int doWlacznie)
{
    int zapisany = v;
    I(zapisany);
    // Example with the range 0 to 5: a stored 3 replaces the member, while a stored 9 or -1 leaves
    // it.
    if (!Zapis() && zapisany >= od && zapisany <= doWlacznie) {
        v = zapisany;
    }
}

void CPlikTurnieju::CBloki::Opis()
{
    S(m_t.m_nazwa);
    S(m_t.m_miejsce);
    S(m_t.m_sedzia);
    S(m_t.m_tempoGry);
    I(m_t.m_iloscRund);
    Data8(m_t.m_dataRozpoczecia);
    Data8(m_t.m_dataZakonczenia);
}

void CPlikTurnieju::CBloki::Kopie()
{
    I(U().iKopieZapasowe);
    S(U().sFolderKopii);
    I(U().iKopiaCoIleRund);
}

void CPlikTurnieju::CBloki::Blok160()
{
    I(m_t.m_grupaFinalowaWlaczona);
    I(m_t.m_grupaFinalowaWykluczaInnych);
    I(m_t.m_grupaFinalowaLiczba);
    I(m_t.m_pierwszaRundaFinalowa);
    I(m_t.m_podpartieWlaczone);
    I(m_t.m_iloscPartiiWMeczu);
    I(m_t.m_schematNazwisk);
    I(m_t.m_linkGierOnline);
}

void CPlikTurnieju::CBloki::DuzePunkty()
{
    SPunktacja& pkt = m_t.m_punktacja;
    F(pkt.fDuzePktWygrana);
    F(pkt.fDuzePktRemis);
    F(pkt.fDuzePktWalkowerPlus);
    F(pkt.fDuzePktWalkowerMinus);
}

void CPlikTurnieju::CBloki::Blok200Poczatek()
{
    SUstawieniaPliku& u = U();
    I(m_t.m_tieBreak[5]);
    I(u.iPrzestarzale);
    if (!Zapis()) {
        u.iPrzestarzale = 0;
    }
    I(m_t.m_tieBreak[6]);
    ZarezI(1);
    // The i200 array is split around the tournament folder: indexes 0-2 before it, 3-8 after it,
    // and 9-13 in SerializeInd.
    for (int i = 0; i < 3; ++i) {
        I(u.i200[i]);
    }
    S(m_t.m_folderTurnieju);
    for (int i = 3; i < 9; ++i) {
        I(u.i200[i]);
    }
    S(u.s200[0]);
    S(u.s200[1]);
}

void CPlikTurnieju::CBloki::Blok215()
{
    SUstawieniaPliku& u = U();
    I(u.i215[0]);
    for (int i = 0; i < 7; ++i) {
        S(u.s215[i]);
    }
    I(u.i215[1]);
    for (int i = 7; i < 14; ++i) {
        S(u.s215[i]);
    }
}

void CPlikTurnieju::CBloki::Blok230()
{
    // Each font record is three ints, the matching row of i230 and a name.
    auto rekord = [this](int r) {
        SBlokCzcionki& blok = m_t.m_blokiCzcionek[r];
        I(blok.iWartosc1);
        I(blok.iWartosc2);
        I(blok.iWartosc3);
        for (int& v : U().i230[r]) {
            I(v);
        }
        S(blok.sNazwa);
    };
    // Record 5 comes before the page colours and records 0 to 4 after them; this order is part of
    // the layout.
    rekord(5);
    for (quint32& kolor : m_t.m_koloryStron) {
        I(kolor);
    }
    for (int r = 0; r < 5; ++r) {
        rekord(r);
    }
    I(m_t.m_wartosciStylu[0]);
    I(m_t.m_wartosciStylu[1]);
    ZarezI(1);
}

void CPlikTurnieju::CBloki::Blok250()
{
    SUstawieniaPliku& u = U();
    for (int& v : u.i250) {
        I(v);
    }
    S(m_t.m_otwarcieData);
    S(m_t.m_otwarcieCzas);
    S(m_t.m_zakonczenieData);
    S(m_t.m_zakonczenieCzas);
    S(m_t.m_webKey);
    S(u.s250[0]);
    S(u.s250[1]);
    SerializeStringArray(m_ar, m_t.m_harmonogramDaty);
    SerializeStringArray(m_ar, m_t.m_harmonogramCzasy);
    SerializeStringMap(m_ar, m_t.m_mapyTekstow[7]);
    SerializeStringMap(m_ar, m_t.m_mapyTekstow[8]);
    StylWidokow(m_ar, m_t.m_stylWidokow);
    // The style's file list is found again in the install folder: the sixth collection stays
    // empty.
    QStringList zarezerwowana;
    SerializeStringArray(m_ar, zarezerwowana);
}

void CPlikTurnieju::CBloki::Bloki212Do232()
{
    if (Niski(0x100000u, "2.12")) {
        I(U().i212);
        I(U().iUstawienieE);
    }
    if (Niski(0x200000u, "2.15")) {
        Blok215();
    }
    if (Niski(0x400000u, "2.20")) {
        I(m_t.m_wersjaJezykowa);
    }
    if (Niski(0x800000u, "2.30")) {
        Blok230();
    }
    if (Niski(0x1000000u, "2.32")) {
        I(m_t.m_rankingBR);
    }
}

void CPlikTurnieju::CBloki::Bloki241I250()
{
    Niski(0x4000000u, "2.41");
    if (Niski(0x8000000u, "2.50")) {
        Blok250();
    }
}

// The type of draughts and the norm level are the first two settings after setting F; a value
// no program writes leaves the tournament's own.
void CPlikTurnieju::CBloki::Blok260Ustawienia()
{
    SUstawieniaPliku& u = U();
    I(u.i260c[0]);
    I(u.i260c[1]);
    I(u.iUstawienieG);
    I(u.iUstawienieF);
    ZarezI(1);
    // Example: a stored draughts type of 7 lies outside 0 to 5 and keeps the current type.
    IWZakresie(m_t.m_rodzajWarcabow, 0, 5);
    IWZakresie(m_t.m_poziomNorm, 0, 10);
    I(u.i260d[0]);
    I(m_t.m_konwersjaHTMLNaUnicode);
}

void CPlikTurnieju::CBloki::Blok260Koniec(int zarezerwowane, int flaga)
{
    ZarezI(zarezerwowane);
    ZarezF(15);
    ZarezD(3);
    // A flag of 0 read from block 2.60 replaces the HTML switch just read with the program
    // default.
    if (!Zapis() && flaga == 0) {
        m_t.m_konwersjaHTMLNaUnicode = SZmienneGlobalne::bDomyslnaKonwersjaHTMLNaUnicode;
    }
}

void CPlikTurnieju::CBloki::WysokaPolowa(bool druzynowy)
{
    if (Wysoki(0x4u, "3.03")) {
        ZarezData(5);
    }
    // Only the team file tests bit 0x8 here, so only it takes version 3.08 when the bit is set.
    if (druzynowy) {
        Wysoki(0x8u, "3.08");
    }
    Wysoki(0x10u, "3.10");
    // Without bit 0x8, G is copied from E and F from the obsolete field in both directions,
    // replacing what block 2.60 held.
    if (!Wysoki(0x8u, nullptr)) {
        // An older word: settings G and F are derived.
        if (!druzynowy) {
            Wersja("3.08");
        }
        U().iUstawienieG = U().iUstawienieE;
        U().iUstawienieF = U().iPrzestarzale;
    }
    if (Wysoki(0x40u, "3.35")) {
        ZarezS(5);
        ZarezD(5);
    }
}

void CPlikTurnieju::CBloki::Odnosniki()
{
    CListaOdnosnikow& lista = m_t.m_odnosniki;
    QByteArray zewnetrzne;
    QStringList adresy;
    QStringList nazwy;
    if (Zapis()) {
        // Writing spreads each link over three parallel arrays: a flag byte for external, the
        // address and the name.
        for (int i = 0; i < lista.GetSize(); ++i) {
            zewnetrzne.append(lista.GetZewnetrzny(i) ? '\1' : '\0');
            adresy.append(lista.GetAdres(i));
            nazwy.append(lista.GetNazwa(i));
        }
    }
    SerializeByteArray(m_ar, zewnetrzne);
    SerializeStringArray(m_ar, adresy);
    SerializeStringArray(m_ar, nazwy);
    if (!Zapis()) {
        // Arrays of unequal length are refused before any link is added.
        if (adresy.size() != zewnetrzne.size() || nazwy.size() != zewnetrzne.size()) {
            throw CFormatException(QStringLiteral("link arrays of different sizes"));
        }
        for (int i = 0; i < nazwy.size(); ++i) {
            // Links are appended to the list as it stands, and any nonzero flag byte counts as
            // external.
            lista.Dodaj(nazwy.at(i), adresy.at(i), zewnetrzne.at(i) != 0);
        }
    }
}

void CPlikTurnieju::CBloki::Widoki() { UstawieniaWidokow(m_ar, m_t); }

void CPlikTurnieju::CBloki::MapyTekstow()
{
    // A placeholder map: written empty, and on reading read into a local that is dropped.
    auto zarezerwowana = [this]() {
        QMap<QString, QString> pusta;
        SerializeStringMap(m_ar, pusta);
    };
    // Order: maps 0-2, one placeholder, maps 3-6, then five placeholders; maps 7 and 8 belong to
    // block 2.50.
    for (int i = 0; i < 3; ++i) {
        SerializeStringMap(m_ar, m_t.m_mapyTekstow[i]);
    }
    zarezerwowana();
    for (int i = 3; i < 7; ++i) {
        SerializeStringMap(m_ar, m_t.m_mapyTekstow[i]);
    }
    for (int i = 0; i < 5; ++i) {
        zarezerwowana();
    }
}

// Arbiters and per-round pairing options share the checked object-array load.
void CPlikTurnieju::CBloki::Sedziowie() { TablicaObiektow(m_ar, m_t.m_sedziowie, "arbiters"); }

void CPlikTurnieju::CBloki::OpcjeRund() { TablicaObiektow(m_ar, m_t.m_opcjeKojarzeniaRundy, "pairing options"); }

void CPlikTurnieju::CBloki::ListaCzesc()
{
    // The last paired round is read here; its copy in block 1.85 is only written.
    I(m_t.m_ostatniaSkojarzonaRunda);
    I(U().iCzescListy);
    I(m_t.m_ostatnieIdZawodnika);
}
