/*
 * Holds the settings of one view: its kind, title, font size, print and photo options, and an
 * owned list of column descriptions. A column is either a template with round index 0 or a copy
 * with index 1 or more. SetNumerRundy and UtworzKolumnyZawodnikow delete the old copies and insert
 * new ones right after each template, and Serialize writes only columns with an index of 0 or
 * less. Getters by index go through Kolumna and throw on a bad index, setters by index ignore a
 * bad index, and setters by kind change only the first column of that kind. Headers and titles are
 * filled in from the attached tournament, and the archive's feature word decides which optional
 * fields are in the file.
 */
#include "tournament/views/CUstawieniaWidoku.h"

#include "framework/archive/ArchiveCollections.h"
#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/model/Strumien.h"
#include "tournament/model/SZmienneGlobalne.h"

#include <algorithm>
#include <optional>

KX_IMPLEMENT_SERIAL(CUstawieniaWidoku, CObject, 0)

using Marvolt::Tl;

namespace {
// Feature bits of the tournament file that gate the record's fields.
constexpr quint32 kCechaOdnosniki = 0x80000; // low half
constexpr quint32 kCechaWycofani = 0x200000; // low half
constexpr quint32 kCechaDopasowanie = 0x800000; // low half
constexpr quint32 kCechaZdjecia = 0x100; // high half: bit 40

constexpr int kIdsKoncowaKlasyfikacja = 40110; // "Final standings"

bool CzyKolumnaZawodnikow(eTYP_KOLUMNY typ)
{
    // Only these two kinds are copied once per opponent column instead of once per round.
    return typ == CUstawieniaWidoku::kKolumnaPrzeciwnicy || typ == CUstawieniaWidoku::kKolumnaPrzeciwnicyDruzyny;
}

// Tie-break slot (0-6) shown by a tie-break column kind, -1 for other kinds.
int SlotTieBreak(eTYP_KOLUMNY typ)
{
    if (typ >= 48 && typ <= 52) {
        return typ - 48;
    }
    if (typ >= 5022 && typ <= 5026) {
        return typ - 5022;
    }
    // The last two slots have kinds of their own: 120 gives slot 5 and 121 gives slot 6, while 48
    // gives 0 and 5024 gives 2.
    if (typ == 120 || typ == 121) {
        return typ - 115;
    }
    return -1;
}

// Views whose pages keep English fixed texts.
bool CzyWidokAngielski(eTYP_WIDOKU typ) { return typ == 11 || typ == 14 || typ == 18; }

// Header of the points-before-the-round column, named after the main pairing criterion;
// nothing for a criterion without a name of its own.
std::optional<QString> NaglowekKryteriumGlownego(int kryterium, eTYP_WIDOKU typ)
{
    switch (kryterium) {
    case 1:
        return Tl(40080);
    case 2:
        return Tl(40081);
    case 4:
        // Only this criterion has a fixed English text for the English views; every other case
        // calls Tl whatever the view.
        return CzyWidokAngielski(typ) ? QStringLiteral("Wins") : Tl(40084);
    case 5:
        return Tl(40181);
    case 9:
        return Tl(40162);
    case 11:
        return Tl(40063);
    case 26:
        return Tl(40380);
    case 33:
        return Tl(40034);
    default:
        return std::nullopt;
    }
}
} // namespace

// Withdrawn players are shown by default; m_maOpcjeFoto stays false until a file with the photo
// block is loaded.
CUstawieniaWidoku::CUstawieniaWidoku()
    : m_wyswietlajWycofanych(1)
    , m_wielkoscDuzejFoto(0)
    , m_fotoNaKartach(0)
    , m_wielkoscMiniatury(0)
    , m_powiekszenieMiniatury(0)
    , m_maOpcjeFoto(false)
{
}

CUstawieniaWidoku::CUstawieniaWidoku(eTYP_WIDOKU typ)
    : m_typWidoku(typ)
{
}

CUstawieniaWidoku::~CUstawieniaWidoku() { UsunKolumny(); }

void CUstawieniaWidoku::UsunKolumny()
{
    // The list is cleared after the deletes so no freed pointer stays in it; Serialize depends on
    // this before it assigns the loaded columns.
    qDeleteAll(m_kolumny);
    m_kolumny.clear();
}

void CUstawieniaWidoku::DodajWlasciwosci(
    eTYP_KOLUMNY typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna)
{
    // The record owns the new column and deletes it in UsunKolumny.
    m_kolumny.append(new CWlasciwosciKolumny(typ, naglowek, szerokosc, wyrownanie, rundowa, widoczna));
}

// --- copies of per-round and opponent columns ---

void CUstawieniaWidoku::UsunKopie(bool kolumnyZawodnikow)
{
    // The loop runs from the end, so takeAt never shifts a column that is still to be visited.
    for (qsizetype i = m_kolumny.size() - 1; i >= 0; --i) {
        const CWlasciwosciKolumny* k = m_kolumny.at(i);
        // Templates (index 0 or less) and columns of the other group are left alone.
        if (CzyKolumnaZawodnikow(k->GetTyp()) != kolumnyZawodnikow || k->GetIndexRundy() <= 0) {
            continue;
        }
        // Opponent copies go whatever their flag; round copies are those of per-round columns.
        if (kolumnyZawodnikow || k->CzyRundowa()) {
            delete m_kolumny.takeAt(i);
        }
    }
}

void CUstawieniaWidoku::UtworzKopie(int ile, bool kolumnyZawodnikow)
{
    // The loop runs backwards, so copies inserted after a template are never taken as templates
    // themselves. For example, a template at position 2 with ile 3 gets copies 1, 2 and 3 at
    // positions 3, 4 and 5.
    for (qsizetype i = m_kolumny.size() - 1; i >= 0; --i) {
        const CWlasciwosciKolumny* wzor = m_kolumny.at(i);
        // Only visible templates are copied, and among round columns only those marked per-round.
        if (CzyKolumnaZawodnikow(wzor->GetTyp()) != kolumnyZawodnikow || wzor->GetIndexRundy() != 0
            || !wzor->CzyWidoczna() || (!kolumnyZawodnikow && !wzor->CzyRundowa())) {
            continue;
        }
        for (int k = 1; k <= ile; ++k) {
            auto* kopia = new CWlasciwosciKolumny(*wzor);
            kopia->SetIndexRundy(k);
            m_kolumny.insert(i + k, kopia);
        }
    }
}

void CUstawieniaWidoku::SetNumerRundy(int runda)
{
    m_numerRundy = runda;
    // Old copies go first, so repeated calls do not pile up. Round r gives r copies, and with the
    // template the column shows rounds 1 to r+1.
    UsunKopie(false);
    UtworzKopie(runda, false);
}

void CUstawieniaWidoku::UtworzKolumnyZawodnikow(int ilosc)
{
    m_iloscKolumnZawodnikow = ilosc;
    UsunKopie(true);
    // The template counts as the first opponent column, so ilosc columns exist in all; with ilosc
    // 0 or 1 no copy is made.
    UtworzKopie(ilosc - 1, true);
}

// --- column access ---

CWlasciwosciKolumny* CUstawieniaWidoku::GetKolumna(int index, bool tylkoWidoczne) const
{
    if (!tylkoWidoczne) {
        if (index < 0 || index >= m_kolumny.size()) {
            // Counting all columns, a bad index throws at once.
            throw CInvalidArgumentException(QStringLiteral("column index %1 out of range").arg(index));
        }
        return m_kolumny.at(index);
    }
    if (index < 0) {
        // Counting only visible columns, a bad index gives nullptr, which Kolumna turns into an
        // exception.
        return nullptr;
    }
    int n = 0;
    for (CWlasciwosciKolumny* k : m_kolumny) {
        // n counts visible columns only, so index 1 returns the second visible column even if
        // hidden ones come before it.
        if (k->CzyWidoczna() && n++ == index) {
            return k;
        }
    }
    return nullptr;
}

CWlasciwosciKolumny* CUstawieniaWidoku::Kolumna(int index, bool tylkoWidoczne) const
{
    CWlasciwosciKolumny* k = GetKolumna(index, tylkoWidoczne);
    // Every getter below goes through here, so a bad index throws instead of reaching a null
    // pointer.
    if (k == nullptr) {
        throw CInvalidArgumentException(QStringLiteral("visible column index %1 out of range").arg(index));
    }
    return k;
}

CWlasciwosciKolumny* CUstawieniaWidoku::PierwszaKolumna(eTYP_KOLUMNY typ) const
{
    // The first column in list order wins; copies come after their template, so until columns are
    // moved this finds the template.
    for (CWlasciwosciKolumny* k : m_kolumny) {
        if (k->GetTyp() == typ) {
            return k;
        }
    }
    return nullptr;
}

int CUstawieniaWidoku::GetIloscKolumn(bool tylkoWidoczne) const
{
    if (!tylkoWidoczne) {
        return static_cast<int>(m_kolumny.size());
    }
    int n = 0;
    for (const CWlasciwosciKolumny* k : m_kolumny) {
        n += k->CzyWidoczna() ? 1 : 0;
    }
    return n;
}

eTYP_KOLUMNY CUstawieniaWidoku::GetTypKolumny(int index, bool tylkoWidoczne) const
{
    return Kolumna(index, tylkoWidoczne)->GetTyp();
}

quint16 CUstawieniaWidoku::GetSzerokoscKolumny(int index, bool tylkoWidoczne) const
{
    return Kolumna(index, tylkoWidoczne)->GetSzerokosc();
}

int CUstawieniaWidoku::GetWyrownanie(int index, bool tylkoWidoczne) const
{
    return Kolumna(index, tylkoWidoczne)->GetWyrownanie();
}

bool CUstawieniaWidoku::CzyKolumnaRundowa(int index, bool tylkoWidoczne) const
{
    return Kolumna(index, tylkoWidoczne)->CzyRundowa();
}

bool CUstawieniaWidoku::CzyEdytowacKolumne(int index, bool tylkoWidoczne) const
{
    // Only templates can be edited; a copy takes its settings from its template when it is
    // rebuilt.
    return Kolumna(index, tylkoWidoczne)->GetIndexRundy() == 0;
}

int CUstawieniaWidoku::GetIndexRundowyKolumnyRundowej(int indexWidocznej) const
{
    return Kolumna(indexWidocznej, true)->GetIndexRundy();
}

bool CUstawieniaWidoku::CzyWidocznaKolumna(int index) const { return Kolumna(index, false)->CzyWidoczna(); }

int CUstawieniaWidoku::GetSzerokoscWidoku(bool tylkoWidoczne) const
{
    int suma = 0;
    for (const CWlasciwosciKolumny* k : m_kolumny) {
        if (!tylkoWidoczne || k->CzyWidoczna()) {
            suma += k->GetSzerokosc();
        }
    }
    return suma;
}

bool CUstawieniaWidoku::CzyWidokZKolumnaFoto() const
{
    return CzyIstniejeKolumna(122) || CzyIstniejeKolumna(123) || CzyIstniejeKolumna(124);
}

bool CUstawieniaWidoku::CzyPowiekszenieMiniaturyFoto() const
{
    // The enlargement setting counts only while a photo column exists.
    return CzyWidokZKolumnaFoto() && m_powiekszenieMiniatury != 0;
}

// --- headers ---

bool CUstawieniaWidoku::CzyDruzynowy() const { return m_turniej != nullptr && m_turniej->CzyDruzynowy(); }

QString CUstawieniaWidoku::GetNaglowekTieBreak(int kryterium) const
{
    // Slots outside 0 to 6, or a view with no tournament, give an empty header.
    if (m_turniej == nullptr || kryterium < 0 || kryterium > 6) {
        return QString();
    }
    eTIE_BREAK kod = 0;
    // Kinds below 200 and kind 214 read the tournament's individual tie-breaks; the other kinds
    // read the team settings.
    if (m_typWidoku < 200 || m_typWidoku == 214) {
        kod = m_turniej->GetTieBreak(kryterium);
    } else if (kryterium < 5) {
        // Teams have five criteria; the sixth and seventh read "none".
        kod = m_turniej->GetUstawieniaDruzynowe().iTieBreak[kryterium];
    }
    return SZmienneGlobalne::GetNaglowekTieBreak(kod, CzyWidokAngielski(m_typWidoku));
}

QString CUstawieniaWidoku::NaglowekTieBreak(const CWlasciwosciKolumny& kolumna, const QString& naglowek) const
{
    const int slot = SlotTieBreak(kolumna.GetTyp());
    // A header set by the user is kept; only an empty header or a single space is replaced by the
    // criterion's name.
    if (slot < 0 || m_turniej == nullptr || !(naglowek.isEmpty() || naglowek == QStringLiteral(" "))) {
        return naglowek;
    }
    return GetNaglowekTieBreak(slot);
}

QString CUstawieniaWidoku::GetNaglowekKolumny(int index, bool tylkoWidoczne) const
{
    const CWlasciwosciKolumny& k = *Kolumna(index, tylkoWidoczne);
    QString naglowek = k.GetNaglowek();
    // The header is plain text: only "%i" is replaced, nothing else is read as a format.
    if (k.CzyRundowa() && naglowek.contains(QStringLiteral("%i"))) {
        // For example, a copy with round index 2 turns "Round %i" into "Round 3".
        naglowek.replace(QStringLiteral("%i"), QString::number(k.GetIndexRundy() + 1));
    }
    if ((k.GetTyp() == 28 || k.GetTyp() == 5039) && m_turniej != nullptr) {
        const std::optional<QString> nazwa = NaglowekKryteriumGlownego(
            m_turniej->GetOpcjeKojarzenia().GetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE), m_typWidoku);
        // A named main criterion replaces the header even when the user set one; without a name,
        // the header goes on to the tie-break step.
        if (nazwa) {
            return *nazwa;
        }
    }
    return NaglowekTieBreak(k, naglowek);
}

QString CUstawieniaWidoku::GetNaglowekNieformatowany(int index, bool tylkoWidoczne) const
{
    const CWlasciwosciKolumny& k = *Kolumna(index, tylkoWidoczne);
    // "%i" is left as it is, but empty tie-break headers are still filled in.
    return NaglowekTieBreak(k, k.GetNaglowek());
}

// --- title ---

bool CUstawieniaWidoku::CzyKoniecTurnieju() const
{
    if (m_turniej == nullptr) {
        return false;
    }
    const int ostatnia = m_turniej->GetOstatniaSkojarzonaRunda();
    // The result is true only when at least round 1 is paired, the last paired round is the final
    // round, and all its results are in. For example, with 7 rounds a last paired round of 5 gives
    // false at once, while 6 goes on to check the results.
    if (ostatnia <= 0 || ostatnia + 1 < m_turniej->GetIloscRund()) {
        return false;
    }
    const CListaZawodnikow* lista = m_turniej->GetListaZawodnikow();
    return lista != nullptr && lista->CzyWszystkieWyniki(ostatnia);
}

QString CUstawieniaWidoku::GetTytulWidoku(bool skrypt)
{
    // This rewrites the stored title itself: "%i" becomes the {p} placeholder and "%s" is removed,
    // for every later call as well.
    m_tytul.replace(QStringLiteral("%i"), QStringLiteral("{p}"));
    m_tytul.remove(QStringLiteral("%s"));
    // For view kinds 9 and 11 a finished tournament shows the final-standings text instead of the
    // title.
    if ((m_typWidoku == 9 || m_typWidoku == 11) && CzyKoniecTurnieju()) {
        return Tl(kIdsKoncowaKlasyfikacja);
    }
    const QString runda = QString::number(m_numerRundy + 1);
    if (!skrypt) {
        // The round number replaces {p} only in a copy, so m_tytul keeps its placeholder.
        return QString(m_tytul).replace(QStringLiteral("{p}"), runda);
    }
    // In script form the title keeps {p}, and the round number is passed only if the title has a
    // placeholder; otherwise the second argument is empty.
    const QString parametr = m_tytul.contains(QStringLiteral("{p}")) ? runda : QString();
    return QStringLiteral("<script>Tr(\"%1\",\"%2\");</script>").arg(m_tytul, parametr);
}

// --- changes by kind ---

void CUstawieniaWidoku::SetWidocznoscKolumny(eTYP_KOLUMNY typ, bool widoczna)
{
    // If no column has this kind, nothing changes.
    if (CWlasciwosciKolumny* k = PierwszaKolumna(typ)) {
        k->SetWidoczna(widoczna);
    }
}

void CUstawieniaWidoku::SetNaglowekKolumny(eTYP_KOLUMNY typ, const QString& naglowek)
{
    if (CWlasciwosciKolumny* k = PierwszaKolumna(typ)) {
        k->SetNaglowek(naglowek);
    }
}

void CUstawieniaWidoku::SetSzerokoscKolumny(eTYP_KOLUMNY typ, quint16 szerokosc)
{
    if (CWlasciwosciKolumny* k = PierwszaKolumna(typ)) {
        k->SetSzerokosc(szerokosc);
    }
}

void CUstawieniaWidoku::WlaczKolumneFederacja(bool wlacz)
{
    for (CWlasciwosciKolumny* k : m_kolumny) {
        // Only the first column of either federation kind is switched.
        if (k->GetTyp() == kKolumnaFederacja || k->GetTyp() == kKolumnaFederacjaDruzyny) {
            k->SetWidoczna(wlacz);
            return;
        }
    }
}

bool CUstawieniaWidoku::CzyIstniejeKolumna(eTYP_KOLUMNY typ) const { return PierwszaKolumna(typ) != nullptr; }

// --- changes by index ---

void CUstawieniaWidoku::SetWidocznoscKolumnyIdx(int index, bool widoczna)
{
    // An out-of-range index is ignored here, unlike the getters, which throw; the index counts all
    // columns, visible or not.
    if (index >= 0 && index < m_kolumny.size()) {
        m_kolumny.at(index)->SetWidoczna(widoczna);
    }
}

void CUstawieniaWidoku::SetSzerokoscKolumnyIdx(int index, int szerokosc)
{
    if (index >= 0 && index < m_kolumny.size()) {
        m_kolumny.at(index)->SetSzerokosc(static_cast<quint16>(szerokosc));
    }
}

void CUstawieniaWidoku::SetNaglowekKolumnyIdx(int index, const QString& naglowek)
{
    if (index >= 0 && index < m_kolumny.size()) {
        m_kolumny.at(index)->SetNaglowek(naglowek);
    }
}

void CUstawieniaWidoku::SetWyrownanie(int index, int wyrownanie)
{
    if (index >= 0 && index < m_kolumny.size()) {
        m_kolumny.at(index)->SetWyrownanie(wyrownanie);
    }
}

void CUstawieniaWidoku::PrzesunKolumneWLewo(int index)
{
    // The first column cannot move left, and in the next method the last cannot move right.
    if (index > 0 && index < m_kolumny.size()) {
        m_kolumny.swapItemsAt(index, index - 1);
    }
}

void CUstawieniaWidoku::PrzesunKolumneWPrawo(int index)
{
    if (index >= 0 && index + 1 < m_kolumny.size()) {
        m_kolumny.swapItemsAt(index, index + 1);
    }
}

// --- headers of another record ---

void CUstawieniaWidoku::KopiujNaglowki(const CUstawieniaWidoku& inny)
{
    m_tytul = inny.m_tytul;
    for (CWlasciwosciKolumny* wlasna : m_kolumny) {
        for (const CWlasciwosciKolumny* obca : inny.m_kolumny) {
            // Columns match by kind and by round index, so copies take the headers of copies. When
            // several columns match, the last one in the other list wins, and a column with no
            // match keeps its own header.
            if (obca->GetTyp() == wlasna->GetTyp() && obca->GetIndexRundy() == wlasna->GetIndexRundy()) {
                wlasna->SetNaglowek(obca->GetNaglowek());
            }
        }
    }
}

void CUstawieniaWidoku::UsunZmianyNaglowkaPunktacjiPomocniczej()
{
    for (CWlasciwosciKolumny* k : m_kolumny) {
        const eTYP_KOLUMNY typ = k->GetTyp();
        if ((typ >= 48 && typ <= 52) || (typ >= 5022 && typ <= 5026)) {
            // An empty header lets NaglowekTieBreak fill in the criterion's name again.
            k->SetNaglowek(QString());
        }
    }
}

// --- conversion and the file ---

CUstawieniaWidoku& CUstawieniaWidoku::operator=(const CUstawieniaWidoku& zrodlo)
{
    if (&zrodlo == this) {
        return *this;
    }
    m_typWidoku = zrodlo.m_typWidoku;
    // DomyslneUstawienia runs after the early return, so a self-assignment never passes the source
    // through it.
    DomyslneUstawienia();
    // A source from a file without the photo options would blank the player cards' photos.
    if (zrodlo.m_maOpcjeFoto) {
        m_wielkoscDuzejFoto = zrodlo.m_wielkoscDuzejFoto;
        m_fotoNaKartach = zrodlo.m_fotoNaKartach;
    }
    m_drukujWKolorze = zrodlo.m_drukujWKolorze;
    m_dopasujSzerokosc = zrodlo.m_dopasujSzerokosc;
    m_tytul = zrodlo.m_tytul;
    m_odnosnikiWNazwiskach = zrodlo.m_odnosnikiWNazwiskach;
    m_wielkoscCzcionki = zrodlo.m_wielkoscCzcionki;
    m_wyswietlajWycofanych = zrodlo.m_wyswietlajWycofanych;
    for (CWlasciwosciKolumny* domyslna : m_kolumny) {
        for (const CWlasciwosciKolumny* z : zrodlo.m_kolumny) {
            // Each default column takes the first source column of its kind that is neither
            // per-round nor a copy. Default columns with no match keep their defaults, and source
            // columns the defaults lack are dropped.
            if (z->GetTyp() == domyslna->GetTyp() && !z->CzyRundowa() && z->GetIndexRundy() == 0) {
                *domyslna = *z;
                break;
            }
        }
    }
    return *this;
}

void CUstawieniaWidoku::Serialize(CArchive& ar)
{
    using namespace Strumien;
    // Both sides must use the same feature word, because it decides which fields follow in the
    // file.
    const quint64 cechy = Cechy(ar);
    PoleEnum(ar, m_typWidoku);
    Pole(ar, m_tytul);
    Pole(ar, m_wielkoscCzcionki);
    Pole(ar, m_drukujWKolorze);
    // When a bit is off nothing is read or written for that field, so on loading the field keeps
    // its current value.
    if (Niski(cechy, kCechaOdnosniki)) {
        Pole(ar, m_odnosnikiWNazwiskach);
    }
    if (Niski(cechy, kCechaWycofani)) {
        Pole(ar, m_wyswietlajWycofanych);
    }
    if (Niski(cechy, kCechaDopasowanie)) {
        Pole(ar, m_dopasujSzerokosc);
    }
    // The photo block has a fixed layout, reserved slots included; every slot must be read or
    // written in this order, or every later field is misaligned.
    if (Wysoki(cechy, kCechaZdjecia)) {
        Pole(ar, m_wielkoscDuzejFoto);
        ZarezerwowaneInt(ar, 4);
        Pole(ar, m_kierunekMiniatury);
        Pole(ar, m_powiekszenieMiniatury);
        Pole(ar, m_fotoNaKartach);
        ZarezerwowaneInt(ar, 2);
        ZarezerwowaneDouble(ar, 5);
        Pole(ar, m_wielkoscMiniatury);
        for (int i = 0; i < 5; ++i) {
            // On storing each reserved value is written as 0; on loading the value read is thrown
            // away.
            quint16 zarezerwowane = 0;
            Pole(ar, zarezerwowane);
        }
        ZarezerwowaneTekst(ar, 5);
        if (ar.IsLoading()) {
            // This flag is what lets operator= copy the photo sizes from this record.
            m_maOpcjeFoto = true;
        }
    }

    if (ar.IsStoring()) {
        // Copies are rebuilt from their templates whenever a page is drawn; only templates
        // are kept, whatever the copy's flag.
        ar.WriteCount(quint64(std::count_if(m_kolumny.cbegin(), m_kolumny.cend(),
            [](const CWlasciwosciKolumny* k) { return k->GetIndexRundy() <= 0; })));
        for (const CWlasciwosciKolumny* k : m_kolumny) {
            if (k->GetIndexRundy() <= 0) {
                ar.WriteObject(k);
            }
        }
        return;
    }

    // Every column must be a new object of its own: a null or a reference to an object read
    // before would leave the record holding a pointer it does not own.
    QList<CWlasciwosciKolumny*> wczytane
        = LoadOwnedObjectArray<CWlasciwosciKolumny>(ar, QStringLiteral("view column %1 is not a new object"));
    // The old columns are deleted only after the whole array has loaded, so a load that throws
    // leaves them in place.
    UsunKolumny();
    m_kolumny = std::move(wczytane);
}
