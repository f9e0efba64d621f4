/*
 * Implements the tournament of one document: its defaults, the teardown of everything it owns,
 * copying of settings between tournaments, creation of players and teams, removal of references to
 * a participant, the view settings, per-round pairing options, FMJD type presets, the schedule,
 * and array accessors with range checks. The constructor builds a player list or a team list,
 * never both, and GetListaZawodnikow hides which one is in use, so callers reach players the same
 * way in both modes. Ids for players and teams come from one shared counter. Indexed accessors
 * raise CInvalidArgumentException instead of reading outside their arrays.
 */
#include "tournament/model/CTurniej.h"

#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CSedzia.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"
#include "tournament/teams/CSortArrayDruzyna.h"
#include "tournament/views/CUstawieniaWidoku.h"

namespace {
// Page colours in HTML notation, stored with red in the lowest byte.
constexpr quint32 kKoloryStronHtml[10]
    = { 0xF8EAC0, 0x6A000D, 0xE4D4B0, 0xF0E0B8, 0xFFFFFF, 0x6A000D, 0xF0F0F0, 0x0000F0, 0x0000F9, 0xF0F0F0 };

// Swaps the lowest and the third byte and drops the top byte, e.g. 0x112233 gives r=0x11, g=0x22,
// b=0x33 and returns 0x332211.
quint32 KolorZHtml(quint32 rgb)
{
    const quint32 r = (rgb >> 16) & 0xFFu;
    const quint32 g = (rgb >> 8) & 0xFFu;
    const quint32 b = rgb & 0xFFu;
    return r | (g << 8) | (b << 16);
}

// Accepts only 0 to rozmiar-1; with rozmiar 10, index 9 passes while 10 and -1 throw, and the
// message names the array through co.
void SprawdzIndeks(int index, int rozmiar, const char* co)
{
    if (index < 0 || index >= rozmiar) {
        throw CInvalidArgumentException(QStringLiteral("%1 index %2 out of range").arg(QLatin1String(co)).arg(index));
    }
}
} // namespace

CTurniej::CTurniej(bool druzynowy)
    : m_druzynowy(druzynowy)
{
    // Runs before the lists exist and relies on m_druzynowy already being set in the initializer
    // list, since it picks team defaults from it.
    UstawDomyslne();
    // The multi-tournament classification is created in both modes, and the destructor deletes it
    // without a null check.
    m_multiTeam = new CSortArrayDruzyna(this);
    // Exactly one list is created and the other stays null; GetListaZawodnikow, NowaDruzyna,
    // UsunOdwolaniaDoZawodnika and the destructor tell the mode apart by these pointers.
    if (m_druzynowy) {
        m_listaDruzyn = new CListaDruzyn();
        m_listaDruzyn->SetTurniej(this);
    } else {
        m_listaZawodnikow = new CListaZawodnikow();
        m_listaZawodnikow->SetTurniej(this);
    }
    // The view settings are built after the lists, each already holding this tournament's pointer.
    InicjujUstawieniaWidokow(m_druzynowy);
    if (!m_druzynowy) {
        // Applies the type 4 preset for individual tournaments; team tournaments get their
        // criteria and tie-breaks in UstawDomyslne instead, and SetTypTurniejuFMJD would ignore
        // them anyway.
        SetTypTurniejuFMJD(4, true);
    }
}

void CTurniej::UstawDomyslne()
{
    m_wersjaJezykowa = SZmienneGlobalne::WERSJA_JEZYKOWA;
    m_konwersjaHTMLNaUnicode = SZmienneGlobalne::bDomyslnaKonwersjaHTMLNaUnicode;
    m_dataRozpoczecia = CDateTimeValue::GetCurrentTime();
    m_dataZakonczenia = m_dataRozpoczecia;
    m_folderTurnieju = GetSystemFolderPaths(0);
    // Language value 0 picks the Polish label and sort keys; any other value takes the English
    // ones.
    const bool polski = m_wersjaJezykowa == 0;
    m_etykietaInne = polski ? QStringLiteral("INNE") : QStringLiteral("OTHER");
    const int sortowaniePl[5] = { 2, 8, 3, 5, 0 };
    const int sortowanieEn[5] = { 1, 5, 0, 0, 0 };
    for (int i = 0; i < 5; ++i) {
        m_sortowanie[i] = polski ? sortowaniePl[i] : sortowanieEn[i];
    }
    // The table holds HTML order, so each entry is byte-swapped into the stored order.
    for (int i = 0; i < 10; ++i) {
        m_koloryStron[i] = KolorZHtml(kKoloryStronHtml[i]);
    }
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::OPCJA_KOJARZENIA, 1);
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::PRZYSPIESZENIE_ROZNICA, 200);
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::PRZYSPIESZENIE_NUMER, 20);
    // Individual tournaments leave bye points, criteria and tie-breaks here as they are; the
    // constructor's FMJD preset sets those afterwards.
    if (m_druzynowy) {
        m_punktacja.fPauza = 0.0f;
        m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE, 9);
        m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_1, 20);
        m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_2, 0);
        const int tieBreak[7] = { 11, 26, 27, 0, 0, 0, 0 };
        for (int i = 0; i < 7; ++i) {
            m_tieBreak[i] = tieBreak[i];
        }
    }
}

CTurniej::~CTurniej()
{
    // The set holds tournaments this object does not own, so its entries and its tournament set
    // are cleared before it is deleted.
    m_multiTeam->RemoveAll();
    m_multiTeam->WyczyscTurnieje();
    delete m_multiTeam;
    qDeleteAll(m_sedziowie);
    qDeleteAll(m_ustawieniaWidokow);
    // Either list may be null depending on the mode, so each is checked before being emptied and
    // deleted.
    if (m_listaZawodnikow != nullptr) {
        m_listaZawodnikow->UsunWszystkich();
        m_listaZawodnikow->RemoveAll();
        delete m_listaZawodnikow;
    }
    if (m_listaDruzyn != nullptr) {
        // The teams go here; the team list deletes the players of its list of all players.
        m_listaDruzyn->UsunWszystkich();
        m_listaDruzyn->RemoveAll();
        delete m_listaDruzyn;
    }
    // The per-round option records are owned here and deleted one by one.
    qDeleteAll(m_opcjeKojarzeniaRundy);
    m_odnosniki.UsunWszystkie();
}

CTurniej& CTurniej::operator=(const CTurniej& inny)
{
    if (&inny != this) {
        // Copies descriptive data, then settings, then page style; participants, round records,
        // per-round options and the view settings list stay as they are.
        KopiujDaneOpisowe(inny);
        KopiujUstawienia(inny);
        KopiujUstawieniaWidokow(inny);
    }
    return *this;
}

void CTurniej::KopiujUstawienia(const CTurniej& inny)
{
    m_punktacja = inny.m_punktacja;
    m_ustawieniaDruzynowe = inny.m_ustawieniaDruzynowe;
    m_metodaFIDE = inny.m_metodaFIDE;
    m_grupaFinalowaWlaczona = inny.m_grupaFinalowaWlaczona;
    m_grupaFinalowaWykluczaInnych = inny.m_grupaFinalowaWykluczaInnych;
    m_grupaFinalowaLiczba = inny.m_grupaFinalowaLiczba;
    m_pierwszaRundaFinalowa = inny.m_pierwszaRundaFinalowa;
    m_podpartieWlaczone = inny.m_podpartieWlaczone;
    m_iloscPartiiWMeczu = inny.m_iloscPartiiWMeczu;
    m_turniejKobiet = inny.m_turniejKobiet;
    m_warunkiNormy = inny.m_warunkiNormy;
    m_rodzajWarcabow = inny.m_rodzajWarcabow;
    m_poziomNorm = inny.m_poziomNorm;
    m_normyDoRejestru = inny.m_normyDoRejestru;
    m_rankingiDoRejestru = inny.m_rankingiDoRejestru;
    m_schematNazwisk = inny.m_schematNazwisk;
    for (int i = 0; i < 7; ++i) {
        m_tieBreak[i] = inny.m_tieBreak[i];
    }
    for (int i = 0; i < 5; ++i) {
        m_sortowanie[i] = inny.m_sortowanie[i];
    }
    // Fields 1 to 22 are copied one at a time through SetPole rather than by assigning the whole
    // structure.
    for (int numer = 1; numer <= 22; ++numer) {
        m_opcjeKojarzenia.SetPole(numer, inny.m_opcjeKojarzenia.GetPole(numer));
    }
    // The old links are emptied before the other tournament's list replaces them.
    m_odnosniki.UsunWszystkie();
    m_odnosniki = inny.m_odnosniki;
    m_wersjaJezykowa = inny.m_wersjaJezykowa;
    m_etykietaInne = inny.m_etykietaInne;
    m_konwersjaHTMLNaUnicode = inny.m_konwersjaHTMLNaUnicode;
    m_linkGierOnline = inny.m_linkGierOnline;
    m_klasyfikacjaDruzynowa = inny.m_klasyfikacjaDruzynowa;
    m_stylWidokow = inny.m_stylWidokow;
    // The file settings, but not the feature word: it says what this tournament's own file
    // holds, and an older word would drop blocks from the next save.
    const quint64 slowo = m_ustawieniaPliku.iWersjaPliku;
    m_ustawieniaPliku = inny.m_ustawieniaPliku;
    m_ustawieniaPliku.iWersjaPliku = slowo;
}

void CTurniej::KopiujDaneOpisowe(const CTurniej& inny)
{
    // Guards self-copy itself because it is public and can be called without operator=.
    if (&inny == this) {
        return;
    }
    m_nazwa = inny.m_nazwa;
    m_miejsce = inny.m_miejsce;
    m_sedzia = inny.m_sedzia;
    m_tempoGry = inny.m_tempoGry;
    m_iloscRund = inny.m_iloscRund;
    m_dataRozpoczecia = inny.m_dataRozpoczecia;
    m_dataZakonczenia = inny.m_dataZakonczenia;
    m_rankingBR = inny.m_rankingBR;
    m_typTurniejuFMJD = inny.m_typTurniejuFMJD;
    m_systemKojarzenia = inny.m_systemKojarzenia;
    // The round schedule lists are copied whole, so this tournament takes the other's schedule
    // length as well.
    m_harmonogramDaty = inny.m_harmonogramDaty;
    m_harmonogramCzasy = inny.m_harmonogramCzasy;
    m_otwarcieData = inny.m_otwarcieData;
    m_otwarcieCzas = inny.m_otwarcieCzas;
    m_zakonczenieData = inny.m_zakonczenieData;
    m_zakonczenieCzas = inny.m_zakonczenieCzas;
}

void CTurniej::KopiujUstawieniaWidokow(const CTurniej& inny)
{
    if (&inny == this) {
        return;
    }
    // Copies only colours, font blocks and the two style values; m_stylWidokow is copied by
    // KopiujUstawienia and the CUstawieniaWidoku list is not copied.
    for (int i = 0; i < 10; ++i) {
        m_koloryStron[i] = inny.m_koloryStron[i];
    }
    for (int i = 0; i < 6; ++i) {
        m_blokiCzcionek[i] = inny.m_blokiCzcionek[i];
    }
    m_wartosciStylu[0] = inny.m_wartosciStylu[0];
    m_wartosciStylu[1] = inny.m_wartosciStylu[1];
}

// --- participants ---

CListaZawodnikow* CTurniej::GetListaZawodnikow() const
{
    // In a team tournament m_listaZawodnikow is null, so the team list's list of all players is
    // returned instead.
    if (m_listaDruzyn != nullptr) {
        return m_listaDruzyn->GetListaWszystkichZawodnikow();
    }
    return m_listaZawodnikow;
}

CZawodnik* CTurniej::NowyZawodnik()
{
    CListaZawodnikow* lista = GetListaZawodnikow();
    auto* zawodnik = new CZawodnik();
    zawodnik->SetPtrLista(lista);
    // Pre-increment on the shared counter: from its start value of -1 the first participant gets
    // id 0, and players and teams never share an id.
    zawodnik->SetIdZawodnika(++m_ostatnieIdZawodnika);
    // Once a round has been paired, a late entrant gets empty round entries up to that round.
    if (m_ostatniaSkojarzonaRunda >= 0) {
        zawodnik->WypelnijPusteWskaznikiRund(m_ostatniaSkojarzonaRunda);
    }
    lista->Add(zawodnik);
    return zawodnik;
}

CDruzyna* CTurniej::NowaDruzyna()
{
    // An individual tournament has no team list, so no team is created.
    if (m_listaDruzyn == nullptr) {
        return nullptr;
    }
    auto* druzyna = new CDruzyna();
    druzyna->SetPtrLista(m_listaDruzyn);
    druzyna->SetIdZawodnika(++m_ostatnieIdZawodnika);
    if (m_ostatniaSkojarzonaRunda >= 0) {
        druzyna->WypelnijPusteWskaznikiRund(m_ostatniaSkojarzonaRunda);
    }
    m_listaDruzyn->Add(druzyna);
    return druzyna;
}

void CTurniej::UsunOdwolaniaDoZawodnika(const CZawodnik* zawodnik)
{
    // The classification set is always searched; each participant list is added only if it exists
    // in this mode.
    QList<CSortArray*> listy { m_multiTeam };
    if (m_listaZawodnikow != nullptr) {
        listy.append(m_listaZawodnikow);
    }
    if (m_listaDruzyn != nullptr) {
        listy.append(m_listaDruzyn);
        listy.append(m_listaDruzyn->GetListaWszystkichZawodnikow());
    }
    for (CSortArray* lista : listy) {
        // Walks backwards so RemoveAt does not shift an entry that has not been visited yet; every
        // other participant forgets the removed one.
        for (int i = lista->GetSize() - 1; i >= 0; --i) {
            CZawodnik* inny = lista->GetAt(i);
            if (inny == zawodnik) {
                lista->RemoveAt(i);
            } else if (inny != nullptr) {
                inny->ZapomnijZawodnika(zawodnik);
            }
        }
    }
    // Team squads hold their own references, so each team drops the player from its squad as well.
    if (m_listaDruzyn != nullptr) {
        for (int i = 0; i < m_listaDruzyn->GetSize(); ++i) {
            m_listaDruzyn->GetDruzyna(i)->UsunZawodnikaZeSkladu(zawodnik);
        }
    }
}

QString CTurniej::GetKlubDruzyna(const CZawodnik* zawodnik) const
{
    if (zawodnik == nullptr) {
        return QString();
    }
    if (!m_druzynowy) {
        return zawodnik->GetKlub();
    }
    // Linear search by player id; the first team that holds the player wins, and an empty string
    // comes back when none does.
    for (int i = 0; m_listaDruzyn != nullptr && i < m_listaDruzyn->GetSize(); ++i) {
        const CDruzyna* druzyna = m_listaDruzyn->GetDruzyna(i);
        if (druzyna->GetZawodnikId(zawodnik->GetIdZawodnika()) != nullptr) {
            return druzyna->GetNazwaDruzyny();
        }
    }
    return QString();
}

// --- view settings ---

void CTurniej::InicjujUstawieniaWidokow(bool druzynowy)
{
    QList<int> typy;
    // Types 1 to 21, 23 to 25 and 28 to 33 go to both modes; team mode adds 200 to 215, 26 and 216
    // to 219 (51 views), individual adds 0 (31 views).
    for (int typ = 1; typ <= 21; ++typ) {
        typy.append(typ);
    }
    typy << 23 << 24 << 25;
    for (int typ = 28; typ <= 33; ++typ) {
        typy.append(typ);
    }
    if (druzynowy) {
        for (int typ = 200; typ <= 215; ++typ) {
            typy.append(typ);
        }
        typy << 26 << 216 << 217 << 218 << 219;
    } else {
        typy << 0;
    }
    for (int typ : typy) {
        m_ustawieniaWidokow.append(new CUstawieniaWidoku(typ));
    }
    // A second pass, so every view object exists before any of them gets its defaults.
    for (CUstawieniaWidoku* ustawienia : m_ustawieniaWidokow) {
        ustawienia->SetTurniej(this);
        ustawienia->DomyslneUstawienia();
    }
}

CUstawieniaWidoku* CTurniej::GetUstawieniaWidoku(eTYP_WIDOKU typ) const
{
    // First match wins; null for a type not built in this mode, e.g. 200 in an individual
    // tournament.
    for (CUstawieniaWidoku* ustawienia : m_ustawieniaWidokow) {
        if (ustawienia->GetTypWidoku() == typ) {
            return ustawienia;
        }
    }
    return nullptr;
}

quint32 CTurniej::GetKolorStrony(int index) const
{
    SprawdzIndeks(index, 10, "page colour");
    return m_koloryStron[index];
}

void CTurniej::SetKolorStrony(int index, quint32 kolor)
{
    SprawdzIndeks(index, 10, "page colour");
    m_koloryStron[index] = kolor;
}

SBlokCzcionki& CTurniej::GetBlokCzcionki(int index)
{
    SprawdzIndeks(index, 6, "font block");
    return m_blokiCzcionek[index];
}

int CTurniej::GetWartoscStylu(int index) const
{
    SprawdzIndeks(index, 2, "style value");
    return m_wartosciStylu[index];
}

void CTurniej::SetWartoscStylu(int index, int wartosc)
{
    SprawdzIndeks(index, 2, "style value");
    m_wartosciStylu[index] = wartosc;
}

void CTurniej::SwitchToLidraughtsTourname(int wlacz)
{
    // Nothing changes when the value is already set.
    if (wlacz == m_lidraughts) {
        return;
    }
    // The column of the online-games account names, in the pairing views.
    constexpr int kKolumnaKontaOnline = 136;
    // View 213 exists only in team tournaments, so the null check skips it elsewhere; only the
    // first column of type 136 in each view is switched.
    for (eTYP_WIDOKU typ : { 1, 30, 213 }) {
        CUstawieniaWidoku* ustawienia = GetUstawieniaWidoku(typ);
        if (ustawienia == nullptr) {
            continue;
        }
        for (CWlasciwosciKolumny* kolumna : ustawienia->GetKolumny()) {
            if (kolumna->GetTyp() == kKolumnaKontaOnline) {
                kolumna->SetWidoczna(wlacz != 0);
                break;
            }
        }
    }
    m_lidraughts = wlacz;
}

// --- pairing options ---

SOpcjeKojarzenia* CTurniej::GetOpcjeKojarzeniaRunda(int runda)
{
    if (runda < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative round index %1").arg(runda));
    }
    // Grows the list up to the round; e.g. with an empty list, round 2 appends three default
    // records. Pointers stay owned by the tournament.
    while (m_opcjeKojarzeniaRundy.size() < static_cast<qsizetype>(runda) + 1) {
        m_opcjeKojarzeniaRundy.append(new SOpcjeKojarzenia());
    }
    return m_opcjeKojarzeniaRundy.at(runda);
}

// Overwrites the round's record with the current options, creating records up to it if needed.
void CTurniej::KopiujOpcjeKojarzeniaNaRunde(int runda) { *GetOpcjeKojarzeniaRunda(runda) = m_opcjeKojarzenia; }

// --- FMJD tournament type ---

void CTurniej::TypTurniejuFmjdDomyslneUstawienia()
{
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KOLOR_OSTATNIA_RUNDA, 1);
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 0);
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::NIE_KOJARZ_FEDERACJI, 0);
    m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, 0);
    // Scoring returns to the struct defaults (bye 2), except in team mode, where the bye goes back
    // to 0.
    m_punktacja = SPunktacja();
    if (m_druzynowy) {
        m_punktacja.fPauza = 0.0f;
    }
    for (int& kod : m_tieBreak) {
        kod = 0;
    }
}

void CTurniej::SetTypTurniejuFMJD(eTYP_TURNIEJU_FMJD typ, bool zastosuj)
{
    // Team tournaments ignore the call entirely, so the type is not stored either.
    if (m_druzynowy) {
        return;
    }
    m_typTurniejuFMJD = typ;
    // With zastosuj false only the type is recorded and no preset is applied.
    if (!zastosuj) {
        return;
    }
    struct SUstawieniaTypu
    {
        int typ;
        int kryteria[3]; // main, first, second; -1 leaves them
        int tieBreak[7];
    };
    static const SUstawieniaTypu kTypy[] = {
        { 0, { 11, 26, 6 }, { 11, 26, 27, 21, 0, 0, 0 } },
        { 1, { 11, 19, 0 }, { 11, 5, 21, 0, 0, 0, 0 } },
        { 3, { 11, 26, 6 }, { 11, 27, 21, 0, 0, 0, 0 } },
        { 4, { 11, 26, 6 }, { 11, 37, 39, 38, 27, 21, 0 } },
        { 10, { -1, -1, -1 }, { 11, 4, 8, 31, 21, 0, 0 } },
    };
    // Set before the table lookup, so types missing from the table, such as 2, still get pairing
    // system 0.
    m_systemKojarzenia = typ == 10 ? 1 : 0;
    // A type missing from the table gets no preset, and its criteria and tie-breaks stay as they
    // were.
    for (const SUstawieniaTypu& ustawienia : kTypy) {
        if (ustawienia.typ != typ) {
            continue;
        }
        TypTurniejuFmjdDomyslneUstawienia();
        if (typ == 10) {
            m_punktacja.fPauza = 0.0f;
        }
        // Type 10 carries -1 criteria, so its pairing criteria are left untouched while its
        // tie-breaks are still replaced.
        if (ustawienia.kryteria[0] >= 0) {
            m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE, ustawienia.kryteria[0]);
            m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_1, ustawienia.kryteria[1]);
            m_opcjeKojarzenia.SetPole(SOpcjeKojarzenia::KRYTERIUM_2, ustawienia.kryteria[2]);
        }
        for (int i = 0; i < 7; ++i) {
            m_tieBreak[i] = ustawienia.tieBreak[i];
        }
    }
}

int CTurniej::TypSortowaniaToInt(eSORTOWANIE typ)
{
    // Keys 1 to 8 and 11 map to themselves, 9 and 10 swap places, and any other value, 0 or
    // negative included, gives 0.
    if ((typ >= 1 && typ <= 8) || typ == 11) {
        return typ;
    }
    if (typ == 9) {
        return 10;
    }
    if (typ == 10) {
        return 9;
    }
    return 0;
}

eTIE_BREAK CTurniej::GetTieBreak(int slot) const
{
    // Slots 0 to 6; per the header, a 0 code ends the list.
    SprawdzIndeks(slot, 7, "tie-break slot");
    return m_tieBreak[slot];
}

void CTurniej::SetTieBreak(int slot, eTIE_BREAK kod)
{
    SprawdzIndeks(slot, 7, "tie-break slot");
    m_tieBreak[slot] = kod;
}

eSORTOWANIE CTurniej::GetSortowanie(int slot) const
{
    SprawdzIndeks(slot, 5, "sort key slot");
    return m_sortowanie[slot];
}

void CTurniej::SetSortowanie(int slot, eSORTOWANIE klucz)
{
    SprawdzIndeks(slot, 5, "sort key slot");
    m_sortowanie[slot] = klucz;
}

// --- schedule ---

void CTurniej::RozmiarHarmonogramu(int runda)
{
    // The schedule grows to hold every planned round and the round asked for; it never
    // shrinks, so lowering the number of rounds loses no entry.
    const int rozmiar = qMax(m_iloscRund, runda + 1);
    while (m_harmonogramDaty.size() < rozmiar) {
        m_harmonogramDaty.append(QString());
    }
    while (m_harmonogramCzasy.size() < rozmiar) {
        m_harmonogramCzasy.append(QString());
    }
}

void CTurniej::SetHarmonogramTurnieju(int runda, const QString& data, const QString& czas, eTYP_DATY rodzaj)
{
    if (rodzaj == DATA_RUNDA && runda < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative schedule round %1").arg(runda));
    }
    // Opening and closing dates also resize the lists to at least m_iloscRund; e.g. with 9 rounds
    // and round 11 asked for, both lists reach size 12.
    RozmiarHarmonogramu(rodzaj == DATA_RUNDA ? runda : 0);
    switch (rodzaj) {
    case DATA_OTWARCIE:
        m_otwarcieData = data;
        m_otwarcieCzas = czas;
        break;
    case DATA_RUNDA:
        m_harmonogramDaty[runda] = data;
        m_harmonogramCzasy[runda] = czas;
        break;
    case DATA_ZAKONCZENIE:
        m_zakonczenieData = data;
        m_zakonczenieCzas = czas;
        break;
    }
}

QString CTurniej::GetHarmonogramTurniejuData(int runda, eTYP_DATY rodzaj) const
{
    switch (rodzaj) {
    case DATA_OTWARCIE:
        return m_otwarcieData;
    case DATA_RUNDA:
        // A round outside the list gives an empty string instead of throwing, unlike the setter.
        return runda >= 0 && runda < m_harmonogramDaty.size() ? m_harmonogramDaty.at(runda) : QString();
    case DATA_ZAKONCZENIE:
        return m_zakonczenieData;
    }
    return QString();
}

QString CTurniej::GetHarmonogramTurniejuCzas(int runda, eTYP_DATY rodzaj) const
{
    switch (rodzaj) {
    case DATA_OTWARCIE:
        return m_otwarcieCzas;
    case DATA_RUNDA:
        return runda >= 0 && runda < m_harmonogramCzasy.size() ? m_harmonogramCzasy.at(runda) : QString();
    case DATA_ZAKONCZENIE:
        return m_zakonczenieCzas;
    }
    return QString();
}

// --- multi-tournament team classification ---

void CTurniej::MutliTeamAddTournament(CTurniej* turniej) { m_multiTeam->DodajTurniej(turniej); }

void CTurniej::MultiTeamCleanTournaments() { m_multiTeam->WyczyscTurnieje(); }

void CTurniej::MultiTeamPrepareResults() { m_multiTeam->PrzygotujWyniki(); }

// --- descriptive data ---

bool CTurniej::GetRokRozpoczecia(int& rok) const
{
    // rok is left unchanged when the start date is not valid.
    if (m_dataRozpoczecia.GetStatus() != CDateTimeValue::Status::Valid) {
        return false;
    }
    rok = m_dataRozpoczecia.GetYear();
    return true;
}

QMap<QString, QString>& CTurniej::GetMapaTekstow(int index)
{
    // Index 0 is the same map that GetMapaPartii returns.
    SprawdzIndeks(index, kIloscMapTekstow, "text map");
    return m_mapyTekstow[index];
}
