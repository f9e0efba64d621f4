/*
 * Keeps one participant's record for one round, with status, opponent, colour, pair number, result
 * symbol and score, plus a list of subgame words. The status setters each undo only their own
 * status, and pairing is tied to the opponent id. Each subgame word packs the own symbol times 256
 * plus the opponent's symbol. GetWynik prefers the 0/1/2 match result of the subgames to the
 * stored score. Index-based subgame calls first pad the list up to the index and then validate it,
 * so only a negative index throws.
 */
#include "tournament/model/CDaneRundowe.h"

#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CSortArray.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Strumien.h"

KX_IMPLEMENT_SERIAL(CDaneRundowe, CObject, 0)

bool CDaneRundowe::CzyRozegranaPartia() const
{
    // The "+" and "-" forfeit symbols are excluded, so a paired round with a colour still does not
    // count as played when it was decided by forfeit.
    return m_status == STATUS_SKOJARZONY && m_kolor != KOLOR_BRAK && m_symbol != WYNIK_BRAK && m_symbol != WYNIK_PLUS
        && m_symbol != WYNIK_MINUS;
}

bool CDaneRundowe::CzyPartiaRankingowa() const { return CzyRozegranaPartia() && m_symbol != WYNIK_Z_PODPARTII; }

float CDaneRundowe::GetWynik() const
{
    if (!m_podpartie.isEmpty()) {
        // Any non-empty subgame list wins, even one holding only padding words.
        return static_cast<float>(GetSubgamesResult());
    }
    return m_wynik;
}

CZawodnik* CDaneRundowe::GetPrzeciwnik(const CSortArray* lista) const
{
    if (m_idPrzeciwnika < 0 || lista == nullptr) {
        return nullptr;
    }
    const int rozmiar = lista->GetSize();
    // The remembered position is only a hint. It is used only when it is in range and the player
    // there still has the wanted id.
    if (m_pozycjaPrzeciwnika >= 0 && m_pozycjaPrzeciwnika < rozmiar) {
        CZawodnik* zapamietany = lista->GetAt(m_pozycjaPrzeciwnika);
        if (zapamietany != nullptr && zapamietany->GetIdZawodnika() == m_idPrzeciwnika) {
            return zapamietany;
        }
    }
    for (int i = 0; i < rozmiar; ++i) {
        CZawodnik* zawodnik = lista->GetAt(i);
        if (zawodnik != nullptr && zawodnik->GetIdZawodnika() == m_idPrzeciwnika) {
            // m_pozycjaPrzeciwnika is mutable, so this const lookup can refresh the hint for the
            // next call.
            m_pozycjaPrzeciwnika = i;
            return zawodnik;
        }
    }
    return nullptr;
}

eSYMBOL_WYNIKU CDaneRundowe::SymbolWlasny(quint32 word)
{
    // The own symbol is the word read as signed and shifted right by eight.
    return static_cast<eSYMBOL_WYNIKU>(static_cast<qint32>(word) >> 8);
}

// Only the low four bits are kept for the opponent's symbol, while the own symbol starts at bit 8.
eSYMBOL_WYNIKU CDaneRundowe::SymbolPrzeciwnika(quint32 word) { return static_cast<eSYMBOL_WYNIKU>(word & 0xFu); }

int CDaneRundowe::PunktyPodpartii(int symbol)
{
    switch (symbol) {
    case WYNIK_WYGRANA:
    case WYNIK_PLUS:
        return 2;
    case WYNIK_REMIS:
    case WYNIK_REMIS_PLUS:
    case WYNIK_REMIS_MINUS:
        return 1;
    default:
        return 0;
    }
}

int CDaneRundowe::GetFullSubgamesResultsCount() const
{
    int ile = 0;
    for (quint32 word : m_podpartie) {
        // Only the own half of each word is looked at, so a subgame where only the opponent's
        // symbol is set is not counted.
        if (SymbolWlasny(word) != WYNIK_BRAK) {
            ++ile;
        }
    }
    return ile;
}

bool CDaneRundowe::isResultativeSubgame() const
{
    auto rozstrzygajacy = [](int symbol) {
        return symbol == WYNIK_WYGRANA || symbol == WYNIK_PRZEGRANA || symbol == WYNIK_PLUS || symbol == WYNIK_MINUS;
    };
    for (quint32 word : m_podpartie) {
        // A subgame is decisive if either side holds a win, a loss or a forfeit.
        if (rozstrzygajacy(SymbolWlasny(word)) || rozstrzygajacy(SymbolPrzeciwnika(word))) {
            return true;
        }
    }
    return false;
}

int CDaneRundowe::GetSubgamesResult() const
{
    int wlasne = 0;
    int przeciwnika = 0;
    for (quint32 word : m_podpartie) {
        wlasne += PunktyPodpartii(SymbolWlasny(word));
        przeciwnika += PunktyPodpartii(SymbolPrzeciwnika(word));
    }
    // For example, subgames (win, loss) and (draw, draw) give own 2+1=3 and opponent 0+1=1, so the
    // result is 2. Equal totals of 0 fall through to 0, not to a draw.
    if (wlasne > przeciwnika) {
        return 2;
    }
    if (wlasne == przeciwnika && wlasne > 0) {
        return 1;
    }
    return 0;
}

void CDaneRundowe::SetIdPrzeciwnika(int id)
{
    m_idPrzeciwnika = id;
    // The old hint belongs to the previous opponent, so it is dropped.
    m_pozycjaPrzeciwnika = -1;
    if (id > -1) {
        m_status = STATUS_SKOJARZONY;
    } else if (m_status == STATUS_SKOJARZONY) {
        m_status = STATUS_BRAK;
    }
}

void CDaneRundowe::SetWynik(eSYMBOL_WYNIKU symbol, float punkty)
{
    m_symbol = symbol;
    m_wynik = punkty;
}

void CDaneRundowe::SetPauza(bool wlacz, float punkty)
{
    if (wlacz) {
        m_status = STATUS_PAUZA;
        m_symbol = WYNIK_PLUS;
        m_wynik = punkty;
        m_idPrzeciwnika = -1;
        m_pozycjaPrzeciwnika = -1;
    } else if (m_status == STATUS_PAUZA) {
        m_status = STATUS_BRAK;
        m_symbol = WYNIK_BRAK;
        m_wynik = 0.0f;
    }
}

void CDaneRundowe::SetWycofanyZKojarzenia(bool wlacz)
{
    if (wlacz) {
        m_status = STATUS_WYCOFANY_Z_KOJARZENIA;
        m_wynik = 0.0f;
        m_symbol = WYNIK_BRAK;
    } else if (m_status == STATUS_WYCOFANY_Z_KOJARZENIA) {
        m_status = STATUS_BRAK;
        m_wynik = 0.0f;
        m_symbol = WYNIK_BRAK;
    }
}

void CDaneRundowe::SetWalkowerBezPrzeciwnika(bool wlacz, float punkty)
{
    if (wlacz) {
        m_status = STATUS_WALKOWER_BEZ_PRZECIWNIKA;
        m_symbol = WYNIK_PLUS;
        m_wynik = punkty;
        m_idPrzeciwnika = -1;
        m_pozycjaPrzeciwnika = -1;
    } else if (m_status == STATUS_WALKOWER_BEZ_PRZECIWNIKA) {
        m_status = STATUS_BRAK;
        m_symbol = WYNIK_BRAK;
        m_wynik = 0.0f;
    }
}

void CDaneRundowe::KopiujDaneRundowe(const CDaneRundowe* zrodlo)
{
    if (zrodlo == nullptr) {
        return;
    }
    m_kolor = zrodlo->m_kolor;
    m_status = zrodlo->m_status;
    m_symbol = zrodlo->m_symbol;
    // The effective score is copied, so a subgame result becomes a plain stored score. The subgame
    // list, team id, manual flag and position hint are not copied.
    m_wynik = zrodlo->GetWynik();
    m_idPrzeciwnika = zrodlo->m_idPrzeciwnika;
    m_numerPary = zrodlo->m_numerPary;
}

void CDaneRundowe::AddSubgameResult(eSYMBOL_WYNIKU wlasny, eSYMBOL_WYNIKU przeciwnika)
{
    // For example, own 3 and opponent 1 pack to 3*256+1=769. SymbolWlasny then gives 3 and
    // SymbolPrzeciwnika gives 1.
    m_podpartie.append(static_cast<quint32>(wlasny) * 256u + static_cast<quint32>(przeciwnika));
    m_symbol = WYNIK_Z_PODPARTII;
}

void CDaneRundowe::ModifySubgameResult(int index, eSYMBOL_WYNIKU wlasny, eSYMBOL_WYNIKU przeciwnika)
{
    // Padding comes before the check, so an index past the end grows the list with 0 words and
    // then succeeds.
    fillEmptySubgamesResults(index);
    SprawdzIndeks(index);
    m_podpartie[index] = static_cast<quint32>(wlasny) * 256u + static_cast<quint32>(przeciwnika);
}

void CDaneRundowe::DeleteSubgameResult(int index)
{
    fillEmptySubgamesResults(index);
    SprawdzIndeks(index);
    m_podpartie.removeAt(index);
    // The symbol is recomputed: it stays WYNIK_Z_PODPARTII only while some own symbol remains set.
    SprawdzInnySymbolWyniku();
}

eSYMBOL_WYNIKU CDaneRundowe::GetSubgameResult(int index)
{
    fillEmptySubgamesResults(index);
    SprawdzIndeks(index);
    return SymbolWlasny(m_podpartie.at(index));
}

void CDaneRundowe::fillEmptySubgamesResults(int index)
{
    // For example, with size 1 and index 3, three 0 words are appended, giving size 4. A negative
    // index appends nothing.
    while (index >= 0 && m_podpartie.size() < static_cast<qsizetype>(index) + 1) {
        m_podpartie.append(0u);
    }
}

void CDaneRundowe::SprawdzInnySymbolWyniku()
{
    m_symbol = GetFullSubgamesResultsCount() > 0 ? WYNIK_Z_PODPARTII : WYNIK_BRAK;
}

void CDaneRundowe::WyczyscWyniki()
{
    m_symbol = WYNIK_BRAK;
    m_wynik = 0.0f;
    m_podpartie.clear();
}

void CDaneRundowe::SprawdzIndeks(int index) const
{
    if (index < 0 || index >= m_podpartie.size()) {
        throw CInvalidArgumentException(QStringLiteral("subgame index %1 outside the list").arg(index));
    }
}

bool CDaneRundowe::CzyIdDruzynyWPliku(const CArchive& ar)
{
    return ar.GetFileName().endsWith(QStringLiteral(".sdw"), Qt::CaseSensitive);
}

void CDaneRundowe::Serialize(CArchive& ar)
{
    using namespace Strumien;
    const quint64 cechy = Cechy(ar);
    PoleEnum(ar, m_kolor);
    PoleEnum(ar, m_status);
    PoleEnum(ar, m_symbol);
    Pole(ar, m_wynik);
    Pole(ar, m_idPrzeciwnika);
    Pole(ar, m_pozycjaPrzeciwnika);
    Pole(ar, m_numerPary);
    // Storing and loading apply the same test, which keeps the two byte streams aligned.
    if (Niski(cechy, 0x40000000u) && CzyIdDruzynyWPliku(ar)) {
        Pole(ar, m_idDruzyny);
    }
    if (Wysoki(cechy, 0x400u)) {
        Pole(ar, m_recznieSkojarzony);
        // The reserved slots are written and skipped so the record layout keeps its size.
        ZarezerwowaneInt(ar, 10);
        ZarezerwowaneFloat(ar, 5);
        ZarezerwowaneTekst(ar, 5);
    }
    if (!Wysoki(cechy, 0x2000u)) {
        return;
    }
    if (ar.IsStoring()) {
        ar << static_cast<qint32>(m_podpartie.size());
        for (quint32 word : m_podpartie) {
            ar << word;
        }
        return;
    }
    qint32 ile = 0;
    ar >> ile;
    // The count is checked against the remaining bytes at 4 per word before any reading. The
    // multiply is done in 64 bits, so it cannot overflow. For example, a count of 1000 with 100
    // bytes left gives 4000 > 100, and loading throws.
    if (ile < 0 || static_cast<qint64>(ile) * 4 > ar.BytesLeft()) {
        throw CFormatException(QStringLiteral("round record claims %1 subgame results").arg(ile));
    }
    for (qint32 i = 0; i < ile; ++i) {
        quint32 word = 0;
        ar >> word;
        m_podpartie.append(word);
    }
}
