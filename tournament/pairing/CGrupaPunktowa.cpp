// Score group: loading, the pair tests and the feasibility tests.

#include "tournament/pairing/CGrupaPunktowa.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/CGeneratorLosowy.h"
#include "tournament/pairing/CStatusKojarzenia.h"
#include "tournament/pairing/KryteriaKojarzenia.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace {
// Sets up to this size are counted pair by pair; larger ones through the matrix rows.
constexpr int kMaleZbiory = 64;
// Sets of up to this many players get the exact backtracking test of CzyJestWariantDokladny;
// larger ones the greedy test, whose cost grows far more slowly with size.
constexpr int kDokladnyDo = 17;

// Expected colours -3..-1 count as minus and 1..3 as plus; 0 and any value beyond three either way
// is neither.
bool Minus(int kolor) { return kolor >= -3 && kolor <= -1; }
bool Plus(int kolor) { return kolor >= 1 && kolor <= 3; }

// Returns a copy of the set without a and b, keeping the order of the rest, which the half tests
// depend on; a null for either removes nobody for it.
CGrupaPunktowa::Zbior Bez(const CGrupaPunktowa::Zbior& zbior, const CZawodnik* a, const CZawodnik* b)
{
    CGrupaPunktowa::Zbior wynik;
    wynik.reserve(zbior.size());
    for (CZawodnik* z : zbior) {
        if (z != a && z != b) {
            wynik.push_back(z);
        }
    }
    return wynik;
}
} // namespace

CGrupaPunktowa::CGrupaPunktowa() = default;

CGrupaPunktowa::~CGrupaPunktowa() { RemoveAll(); }

// The lower group gets the same tournament so that both are sorted with the same criteria.
void CGrupaPunktowa::SetTurniej(CTurniej* turniej)
{
    CSortArray::SetTurniej(turniej);
    m_nizsza.SetTurniej(turniej);
}

// Each call advances m_runda by one, so a second call for the same round shifts every round-based
// lookup of this group by one; the released matrix leaves PoliczGrupe doing nothing until
// WczytajMacierzPar builds a new one.
void CGrupaPunktowa::PrzygotujDoKojarzenia(bool ostatniaRunda)
{
    ++m_runda;
    m_licznikPar = 0;
    m_x = 0;
    m_bilansKolorow = 0;
    m_mozliwe = false;
    m_trybLuzny = false;
    m_macierz.Zwolnij();
    m_ostatniaRunda = ostatniaRunda;
}

// --- loading ---

CGrupaPunktowa::SKlucz CGrupaPunktowa::Klucz(CZawodnik* z)
{
    // Once WczytajMacierzPar has filled the per-index keys, a player's matrix index picks his key
    // directly; before that, or for an index out of range, the key is computed once and cached per
    // player pointer.
    const int indeks = z->GetParamIndeksKojarzenia();
    if (indeks >= 0 && indeks < static_cast<int>(m_kluczeMacierzy.size())) {
        return m_kluczeMacierzy[static_cast<size_t>(indeks)];
    }
    auto it = m_klucze.find(z);
    if (it != m_klucze.end()) {
        return it.value();
    }
    SKlucz klucz;
    klucz.punkty = z->GetParamSumaPunktow();
    klucz.numer = z->GetNumerStartowy();
    const CTurniej* turniej = GetTurniej();
    if (turniej != nullptr) {
        // m_runda has already been advanced by PrzygotujDoKojarzenia, so the criteria are
        // evaluated for the round before it.
        const int runda = m_runda - 1;
        const int k1 = turniej->GetOpcjeKojarzenia().GetPole(SOpcjeKojarzenia::KRYTERIUM_1);
        const int k2 = turniej->GetOpcjeKojarzenia().GetPole(SOpcjeKojarzenia::KRYTERIUM_2);
        // Stored so that higher always goes first.
        if (const int kierunek = KryteriaKojarzenia::KierunekKryterium(k1)) {
            // Negating by the direction makes a larger stored value always rank first: with
            // direction 1 a raw 2.5 is stored as -2.5 and ranks behind a raw 1.0 stored as -1.0. A
            // criterion of direction 0 leaves that field as SKlucz initialises it.
            klucz.k1 = -static_cast<float>(kierunek) * KryteriaKojarzenia::WartoscKryterium(z, k1, runda);
        }
        if (const int kierunek = KryteriaKojarzenia::KierunekKryterium(k2)) {
            klucz.k2 = -static_cast<float>(kierunek) * KryteriaKojarzenia::WartoscKryterium(z, k2, runda);
        }
    }
    return m_klucze.insert(z, klucz).value();
}

// Orders by points, then k1, then k2, all descending, then by starting number ascending; 0 means
// all four are equal. With a NaN in a compared field both orders return 1, which is why
// KolejnoscZrodla refuses such keys.
int CGrupaPunktowa::PorownajKlucze(const SKlucz& ka, const SKlucz& kb)
{
    if (ka.punkty != kb.punkty) {
        return ka.punkty > kb.punkty ? -1 : 1;
    }
    if (ka.k1 != kb.k1) {
        return ka.k1 > kb.k1 ? -1 : 1;
    }
    if (ka.k2 != kb.k2) {
        return ka.k2 > kb.k2 ? -1 : 1;
    }
    if (ka.numer != kb.numer) {
        return ka.numer < kb.numer ? -1 : 1;
    }
    return 0;
}

void CGrupaPunktowa::SortujKojarzenieZKluczem(CSortArray& lista)
{
    if (lista.GetSize() < 2) {
        return;
    }
    // The pairing order with the criteria computed once per player and pairing.
    lista.Sort([this](CZawodnik* a, CZawodnik* b) { return PorownajKlucze(Klucz(a), Klucz(b)); });
}

// Sorts the source by key once and reuses the result while the source holds the same players in
// the same order. It returns null when two keys tie or any key has a NaN, since std::sort is not
// stable and tied players would then come out in an order that depends on the source.
const std::vector<CZawodnik*>* CGrupaPunktowa::KolejnoscZrodla(const CSortArray& zrodlo)
{
    const QList<CZawodnik*>& elementy = zrodlo.GetElementy();
    const bool tenSam = m_zrodlo.size() == static_cast<size_t>(elementy.size())
        && std::equal(m_zrodlo.begin(), m_zrodlo.end(), elementy.begin());
    if (!tenSam) {
        m_zrodlo.assign(elementy.begin(), elementy.end());
        std::vector<std::pair<SKlucz, CZawodnik*>> klucze;
        klucze.reserve(m_zrodlo.size());
        bool liczby = true;
        for (CZawodnik* z : m_zrodlo) {
            const SKlucz k = Klucz(z);
            liczby = liczby && !std::isnan(k.punkty) && !std::isnan(k.k1) && !std::isnan(k.k2);
            klucze.emplace_back(k, z);
        }
        std::sort(klucze.begin(), klucze.end(),
            [](const auto& a, const auto& b) { return PorownajKlucze(a.first, b.first) < 0; });
        m_kolejnosc.clear();
        m_kolejnoscJednoznaczna = liczby;
        for (size_t i = 0; i < klucze.size(); ++i) {
            // After the sort, a non-negative comparison of neighbours can only be a tie or come
            // from a NaN.
            if (i > 0 && PorownajKlucze(klucze[i - 1].first, klucze[i].first) >= 0) {
                m_kolejnoscJednoznaczna = false;
            }
            m_kolejnosc.push_back(klucze[i].second);
        }
    }
    // The pointer refers to a member and stays valid only until a call with a different source
    // rebuilds it.
    return m_kolejnoscJednoznaczna ? &m_kolejnosc : nullptr;
}

// A player is left out when already paired or on a bye this round, when withdrawn from the
// tournament while holding data for this round, when the final group is on from this round,
// excludes others and he is outside it, or when his round data marks him withdrawn from pairing.
bool CGrupaPunktowa::CzyPomijany(const CZawodnik* z) const
{
    const int runda = m_runda;
    if (z->CzySkojarzony(runda) || z->CzyPauza(runda)) {
        return true;
    }
    const CDaneRundowe* dane = z->ZnajdzRunde(runda);
    if (dane != nullptr && z->GetWycofanyZTurnieju()) {
        return true;
    }
    const CTurniej* turniej = GetTurniej();
    if (turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0 && runda >= turniej->GetPierwszaRundaFinalowa()
        && turniej->GetGrupaFinalowaWykluczaInnych() != 0 && z->GetGrupaFinalowa() == 0) {
        return true;
    }
    return dane != nullptr && dane->CzyWycofanyZKojarzenia();
}

bool CGrupaPunktowa::WczytajZawodnikow(float prog, const CSortArray& zrodlo)
{
    RemoveAll();
    m_nizsza.RemoveAll();
    m_nizsiOd.clear();
    m_prog = prog;
    iParamNrRundy = m_runda - 1;
    const auto wczytaj = [this, prog](const auto& zawodnicy) {
        for (CZawodnik* z : zawodnicy) {
            if (CzyPomijany(z)) {
                continue;
            }
            // With prog 3.0 a player on 3.0 stays in this group and one on 2.5 goes to the lower
            // group.
            if (z->GetParamSumaPunktow() >= prog) {
                Add(z);
            } else {
                m_nizsza.Add(z);
            }
        }
    };
    // When no two players of the source share a key, the pairing order is the only order
    // of the source, and the players are taken from it in that order without sorting.
    if (const std::vector<CZawodnik*>* kolejnosc = KolejnoscZrodla(zrodlo)) {
        // Filtering keeps the order of the sorted source, so both groups come out already sorted.
        wczytaj(*kolejnosc);
    } else {
        wczytaj(zrodlo);
        SortujKojarzenieZKluczem(*this);
        SortujKojarzenieZKluczem(m_nizsza);
    }
    // PoliczGrupe does nothing while the matrix is empty, as it is right after
    // PrzygotujDoKojarzenia; the result is false when nobody reached the threshold.
    PoliczGrupe();
    return !IsEmpty();
}

void CGrupaPunktowa::WczytajMacierzPar()
{
    // A group of fewer than two gets no matrix, so its mask and counts stay as they were.
    if (GetSize() < 2) {
        return;
    }
    const CMacierzPar::SOpcje opcje = GetTurniej() != nullptr
        ? CMacierzPar::OpcjeTurnieju(*GetTurniej(), m_runda, m_ostatniaRunda)
        : CMacierzPar::SOpcje();
    m_macierz.Zbuduj(GetTurniej(), GetElementy(), m_runda, opcje);
    // From now on the sort keys are looked up by matrix index.
    m_kluczeMacierzy.clear();
    // The per-index table was emptied just above so that no Klucz call in this loop reads a key of
    // an earlier matrix by its new index; the keys are moved in only once complete.
    std::vector<SKlucz> klucze;
    klucze.reserve(static_cast<size_t>(m_macierz.GetRozmiar()));
    for (int i = 0; i < m_macierz.GetRozmiar(); ++i) {
        klucze.push_back(Klucz(m_macierz.Zawodnik(i)));
    }
    m_kluczeMacierzy = std::move(klucze);
    PoliczGrupe();
}

void CGrupaPunktowa::PoliczGrupe()
{
    // With no matrix built the mask and counts are left untouched.
    const int n = m_macierz.GetRozmiar();
    if (n == 0) {
        return;
    }
    m_maskaGrupy.assign(static_cast<size_t>(m_macierz.Slowa()), 0);
    m_mozliwiWGrupie.assign(static_cast<size_t>(n), 0);
    for (const CZawodnik* z : *this) {
        const int i = z->GetParamIndeksKojarzenia();
        // Bit i of the mask stands for matrix index i, 64 per word: index 70 sets bit 6 of word 1.
        m_maskaGrupy[static_cast<size_t>(i >> 6)] |= uint64_t(1) << (i & 63);
    }
    for (const CZawodnik* z : *this) {
        const int i = z->GetParamIndeksKojarzenia();
        const uint64_t* wiersz = m_macierz.Wiersz(i);
        int ile = 0;
        for (int w = 0; w < m_macierz.Slowa(); ++w) {
            // Row bits that also lie in the group mask count the possible opponents inside this
            // group.
            ile += std::popcount(wiersz[w] & m_maskaGrupy[static_cast<size_t>(w)]);
        }
        m_mozliwiWGrupie[static_cast<size_t>(i)] = ile;
    }
    UstalMinimum();
}

// An empty group leaves the minimum at INT_MAX.
void CGrupaPunktowa::UstalMinimum()
{
    m_minimumWGrupie = INT_MAX;
    for (const CZawodnik* z : *this) {
        m_minimumWGrupie = qMin(m_minimumWGrupie, m_mozliwiWGrupie[static_cast<size_t>(z->GetParamIndeksKojarzenia())]);
    }
}

// Removes the player from the list and the mask and lowers by one the count of each remaining
// member who could play him. Without a matrix index or a built mask only the list changes.
void CGrupaPunktowa::UsunZGrupy(CZawodnik* z)
{
    const int pozycja = GetIndex(z);
    if (pozycja >= 0) {
        RemoveAt(pozycja);
    }
    const int i = z->GetParamIndeksKojarzenia();
    if (i < 0 || m_maskaGrupy.empty()) {
        return;
    }
    // The bit is cleared before the row is walked, so the removed player's own entry is never
    // lowered.
    m_maskaGrupy[static_cast<size_t>(i >> 6)] &= ~(uint64_t(1) << (i & 63));
    // The counts only fall, so the minimum follows them, unless the player taken out held it.
    const bool mialMinimum = m_mozliwiWGrupie[static_cast<size_t>(i)] <= m_minimumWGrupie;
    const uint64_t* wiersz = m_macierz.Wiersz(i);
    for (int w = 0; w < m_macierz.Slowa(); ++w) {
        uint64_t bity = wiersz[w] & m_maskaGrupy[static_cast<size_t>(w)];
        while (bity != 0) {
            const int j = w * 64 + std::countr_zero(bity);
            m_minimumWGrupie = qMin(m_minimumWGrupie, --m_mozliwiWGrupie[static_cast<size_t>(j)]);
            // Clears the lowest set bit, so each common member is visited once.
            bity &= bity - 1;
        }
    }
    if (mialMinimum) {
        UstalMinimum();
    }
}

// --- pair tests ---

bool CGrupaPunktowa::ZgodnoscKoloru(const CZawodnik* a, const CZawodnik* b) const
{
    // With colours off in the matrix options every pair counts as colour-fitting.
    if (!m_macierz.Opcje().kolory) {
        return true;
    }
    return CMacierzPar::KoloryPasuja(a->GetParamKolorOczekiwany(), b->GetParamKolorOczekiwany());
}

// A pair that cannot play is never preferred. One with unfitting colours is still accepted when
// m_x is negative and both expect minus, or positive and both expect plus; with m_x 0 only fitting
// colours pass.
bool CGrupaPunktowa::CzyKoloryPreferowane(const CZawodnik* a, const CZawodnik* b) const
{
    if (!CzyMogaGrac(a, b)) {
        return false;
    }
    if (!m_macierz.Opcje().kolory || ZgodnoscKoloru(a, b)) {
        return true;
    }
    const int ka = a->GetParamKolorOczekiwany();
    const int kb = b->GetParamKolorOczekiwany();
    if (m_x < 0 && Minus(ka) && Minus(kb)) {
        return true;
    }
    return m_x > 0 && Plus(ka) && Plus(kb);
}

// --- feasibility ---

int CGrupaPunktowa::UstalParametryIlosciowe(const Zbior& zbior)
{
    // Stores on each player his counts of possible and colour-fitting opponents within the set and
    // returns how many have no opponent, also kept in m_bezPary. A byte with bit 0 set counts as
    // possible and a byte of exactly 3 as colour-fitting. The counts live on the players, so a
    // call on a subset overwrites those written for an enclosing set.
    const int n = static_cast<int>(zbior.size());
    int bezPary = 0;
    if (n <= kMaleZbiory) {
        for (int i = 0; i < n; ++i) {
            int mozliwi = 0;
            int zgodni = 0;
            for (int j = 0; j < n; ++j) {
                if (i == j) {
                    continue;
                }
                const int bajt = m_macierz.Bajt(zbior[i], zbior[j]);
                mozliwi += bajt & 1;
                zgodni += bajt == 3 ? 1 : 0;
            }
            zbior[i]->SetParamIloscMozliwychPrzeciwnikowWGrupie(mozliwi);
            zbior[i]->SetParamIloscZgodnychKolorowWGrupiePkt(zgodni);
            bezPary += mozliwi == 0 ? 1 : 0;
        }
        m_bezPary = bezPary;
        return bezPary;
    }
    // Large sets: possible opponents through the rows; the colour count serves only the
    // colour search of small groups and is not kept.
    std::vector<uint64_t> maska(static_cast<size_t>(m_macierz.Slowa()), 0);
    for (const CZawodnik* z : zbior) {
        const int i = z->GetParamIndeksKojarzenia();
        maska[static_cast<size_t>(i >> 6)] |= uint64_t(1) << (i & 63);
    }
    for (CZawodnik* z : zbior) {
        const uint64_t* wiersz = m_macierz.Wiersz(z->GetParamIndeksKojarzenia());
        int mozliwi = 0;
        for (int w = 0; w < m_macierz.Slowa(); ++w) {
            mozliwi += std::popcount(wiersz[w] & maska[static_cast<size_t>(w)]);
        }
        z->SetParamIloscMozliwychPrzeciwnikowWGrupie(mozliwi);
        z->SetParamIloscZgodnychKolorowWGrupiePkt(0);
        bezPary += mozliwi == 0 ? 1 : 0;
    }
    m_bezPary = bezPary;
    return bezPary;
}

// Takes the contributions of a and b, already removed from the set, off each remaining player's
// counts instead of recounting. The colour count is floored at 0 because large sets store 0 there
// and would otherwise go negative.
int CGrupaPunktowa::RedukujParametryIlosciowe(const Zbior& zbior, const CZawodnik* a, const CZawodnik* b)
{
    int bezPary = 0;
    for (CZawodnik* z : zbior) {
        int mozliwi = z->GetIloscMozliwychPrzeciwnikowWGrupiePkt();
        int zgodni = z->GetParamIloscZgodnychKolorowWGrupiePkt();
        for (const CZawodnik* x : { a, b }) {
            if (x == nullptr || x == z) {
                continue;
            }
            const int bajt = m_macierz.Bajt(z, x);
            mozliwi -= bajt & 1;
            zgodni -= bajt == 3 ? 1 : 0;
        }
        z->SetParamIloscMozliwychPrzeciwnikowWGrupie(mozliwi);
        z->SetParamIloscZgodnychKolorowWGrupiePkt(qMax(zgodni, 0));
        bezPary += mozliwi == 0 ? 1 : 0;
    }
    m_bezPary = bezPary;
    return bezPary;
}

// Exact test whether the set pairs up completely, with one player left over when its size is odd.
// The set is a copy, so the sort and the removals of each branch leave the caller's set unchanged.
bool CGrupaPunktowa::CzyJestWariantDokladny(Zbior zbior)
{
    const int n = static_cast<int>(zbior.size());
    if (n <= 1) {
        return true;
    }
    const int bezPary = UstalParametryIlosciowe(zbior);
    // Two players without any opponent cannot both be the odd one out, and one is allowed only for
    // an odd size: with 5 players he may be the leftover, with 4 he cannot.
    if (bezPary >= 2 || (bezPary == 1 && n % 2 == 0)) {
        return false;
    }
    QuickSort(zbior.data(), 0, n - 1, &CSortArray::SortujParametryIlosciowe);
    CZawodnik* pierwszy = zbior[0];
    // Once the first player after the sort has more than (n-1)/2 possible opponents, the same
    // bound TestGrupyBez applies to the minimum, the set is accepted: n 6 needs at least 3, n 7
    // needs 4.
    if (pierwszy->GetIloscMozliwychPrzeciwnikowWGrupiePkt() > (n - 1) / 2) {
        return true;
    }
    // Otherwise the first player is paired with each possible partner in turn and the rest is
    // tested recursively; the cost grows quickly with size, hence the limit kDokladnyDo.
    for (int j = 1; j < n; ++j) {
        if (CzyMogaGrac(pierwszy, zbior[j]) && CzyJestWariantDokladny(Bez(zbior, pierwszy, zbior[j]))) {
            return true;
        }
    }
    return false;
}

// Like the exact test, but each step commits to the first possible partner of the first player,
// without backtracking, and updates the counts in place; a false answer means only that this
// sequence of choices failed.
bool CGrupaPunktowa::CzyJestWariantZachlanny(Zbior zbior)
{
    int bezPary = UstalParametryIlosciowe(zbior);
    while (zbior.size() > 1) {
        const int n = static_cast<int>(zbior.size());
        if (bezPary >= 2 || (bezPary == 1 && n % 2 == 0)) {
            return false;
        }
        QuickSort(zbior.data(), 0, n - 1, &CSortArray::SortujParametryIlosciowe);
        CZawodnik* pierwszy = zbior[0];
        if (pierwszy->GetIloscMozliwychPrzeciwnikowWGrupiePkt() > (n - 1) / 2) {
            return true;
        }
        int j = 1;
        while (j < n && !CzyMogaGrac(pierwszy, zbior[j])) {
            ++j;
        }
        if (j == n) {
            return false;
        }
        CZawodnik* drugi = zbior[j];
        // Position j is erased first because j is at least 1, and removing position 0 first would
        // shift it.
        zbior.erase(zbior.begin() + j);
        zbior.erase(zbior.begin());
        bezPary = RedukujParametryIlosciowe(zbior, pierwszy, drugi);
    }
    return true;
}

bool CGrupaPunktowa::CzyMoznaSkojarzyc(Zbior zbior)
{
    if (static_cast<int>(zbior.size()) <= kDokladnyDo) {
        return CzyJestWariantDokladny(std::move(zbior));
    }
    return CzyJestWariantZachlanny(std::move(zbior));
}

// Asks whether the group without a and b (either may be null) still pairs up, reading the counts
// kept by PoliczGrupe and UsunZGrupy, so those have to be current.
bool CGrupaPunktowa::TestGrupyBez(CZawodnik* a, CZawodnik* b)
{
    const int n = GetSize() - (a != nullptr ? 1 : 0) - (b != nullptr ? 1 : 0);
    if (n <= 1) {
        return true;
    }
    // The counts of the group give the first answers of the full test without building
    // the set: the player with the fewest possible opponents decides.
    if (m_minimumWGrupie - 2 > (n - 1) / 2) {
        return true;
    }
    int bezPary = 0;
    int najmniej = INT_MAX;
    for (const CZawodnik* z : *this) {
        if (z == a || z == b) {
            continue;
        }
        int ile = m_mozliwiWGrupie[static_cast<size_t>(z->GetParamIndeksKojarzenia())];
        if (a != nullptr && CzyMogaGrac(z, a)) {
            --ile;
        }
        if (b != nullptr && CzyMogaGrac(z, b)) {
            --ile;
        }
        if (ile == 0) {
            ++bezPary;
        } else {
            najmniej = qMin(najmniej, ile);
        }
    }
    if (bezPary >= 2 || (bezPary == 1 && n % 2 == 0)) {
        return false;
    }
    if (najmniej > (n - 1) / 2) {
        return true;
    }
    // Only when the counts decide nothing is the rest copied and given the full test.
    return CzyMoznaSkojarzyc(Bez(Zbior(begin(), end()), a, b));
}

bool CGrupaPunktowa::CzyIstniejeWariant(CZawodnik* a, CZawodnik* b)
{
    const CMacierzPar::SOpcje& opcje = m_macierz.Opcje();
    // With neither club nor federation option set and m_runda 0, every pair is accepted without
    // any test.
    if (!opcje.klub && !opcje.federacja && m_runda == 0) {
        return true;
    }
    if (!CzyMogaGrac(a, b)) {
        return false;
    }
    return TestGrupyBez(a, b);
}

// Same as CzyIstniejeWariant, for taking out a alone.
bool CGrupaPunktowa::CzyIstniejeWariantBez(CZawodnik* a)
{
    const CMacierzPar::SOpcje& opcje = m_macierz.Opcje();
    if (!opcje.klub && !opcje.federacja && m_runda == 0) {
        return true;
    }
    return TestGrupyBez(a, nullptr);
}

// A group of zero or one player is marked not pairable. Each member first gets a fresh random sort
// key, or 0 without a generator, so equally constrained players are ordered the same way for the
// same seed.
void CGrupaPunktowa::UstalCzyMoznaSkojarzycGrupe()
{
    if (GetSize() <= 1) {
        m_mozliwe = false;
        return;
    }
    for (CZawodnik* z : *this) {
        z->SetParamSortRandomizer(m_generator != nullptr ? m_generator->Losuj() : 0);
    }
    m_mozliwe = CzyMoznaSkojarzyc(Zbior(begin(), end()));
}

// --- colour count and halves test ---

bool CGrupaPunktowa::SzukajKolorow(Zbior zbior, int& wynik)
{
    // Pairs the first player after the colour-aware sort with each colour-fitting partner in turn
    // and recurses on the rest. wynik keeps the fewest players left over, minus one, seen along
    // any chain; true means a chain paired all but at most one.
    const int n = static_cast<int>(zbior.size());
    if (n <= 1) {
        return true;
    }
    UstalParametryIlosciowe(zbior);
    QuickSort(zbior.data(), 0, n - 1, &CSortArray::SortujParametryIloscioweZKolorem);
    CZawodnik* pierwszy = zbior[0];
    for (int j = 1; j < n; ++j) {
        if (m_macierz.Bajt(pierwszy, zbior[j]) != 3) {
            continue;
        }
        Zbior reszta = Bez(zbior, pierwszy, zbior[j]);
        const int rozmiar = static_cast<int>(reszta.size());
        wynik = qMin(wynik, rozmiar - 1);
        if (rozmiar <= 1 || SzukajKolorow(std::move(reszta), wynik)) {
            return true;
        }
    }
    return false;
}

int CGrupaPunktowa::GetIloscKolorowBezParyPrzeszukanie(CZawodnik* a, CZawodnik* b)
{
    Zbior reszta = Bez(Zbior(begin(), end()), a, b);
    // Starts from no fitting pair at all: 6 players give 5, each fitting pair found lowers it by
    // 2, down to -1 when all three pairs fit.
    int wynik = static_cast<int>(reszta.size()) - 1;
    SzukajKolorow(std::move(reszta), wynik);
    return wynik;
}

namespace {
// Largest number of pairs with fitting colours among the players of a mask. The search
// that pairs the player with the fewest fitting partners with each of them in turn finds
// exactly this (some largest pairing always contains that player), so the count is taken
// from a memoised search that stops at an upper bound: at most half the players with a
// partner, and at most the players outside the larger of the two one-colour sets (two
// players due the same colour never fit).
struct SDopasowanie
{
    // Bit j of entry i is set when players i and j fit in colour; both entries are set, so the
    // relation is symmetric.
    std::vector<uint32_t> sasiedzi;
    // Masks of the players due plus and due minus, used only for the bound.
    uint32_t plusy = 0;
    uint32_t minusy = 0;
    // Keyed by the players that still have a partner, since players without one add nothing and
    // masks differing only in them share a result.
    QHash<uint32_t, int> pamiec;

    int Najwiecej(uint32_t maska)
    {
        uint32_t zPartnerem = 0;
        int najmniej = INT_MAX;
        int wybrany = -1;
        // On equal degree the lower index stays chosen, as bits are walked lowest first and the
        // comparison is strict.
        for (uint32_t m = maska; m != 0; m &= m - 1) {
            const int i = std::countr_zero(m);
            const int stopien = std::popcount(sasiedzi[static_cast<size_t>(i)] & maska);
            if (stopien > 0) {
                zPartnerem |= uint32_t(1) << i;
                if (stopien < najmniej) {
                    najmniej = stopien;
                    wybrany = i;
                }
            }
        }
        // No player in the mask has a partner left, so no pair can be formed.
        if (wybrany < 0) {
            return 0;
        }
        const auto it = pamiec.constFind(zPartnerem);
        if (it != pamiec.constEnd()) {
            return it.value();
        }
        const int ile = std::popcount(zPartnerem);
        // Example: 6 players with partners, 4 due plus and 1 due minus, give min(3, 6 - 4) = 2;
        // the loop below stops as soon as the bound is reached.
        const int granica
            = qMin(ile / 2, ile - qMax(std::popcount(zPartnerem & plusy), std::popcount(zPartnerem & minusy)));
        int najlepiej = 0;
        const uint32_t bezWybranego = zPartnerem & ~(uint32_t(1) << wybrany);
        for (uint32_t m = sasiedzi[static_cast<size_t>(wybrany)] & zPartnerem; m != 0 && najlepiej < granica;
             m &= m - 1) {
            const int j = std::countr_zero(m);
            // Each branch drops the chosen player and his partner and adds one pair.
            najlepiej = qMax(najlepiej, 1 + Najwiecej(bezWybranego & ~(uint32_t(1) << j)));
        }
        pamiec.insert(zPartnerem, najlepiej);
        return najlepiej;
    }
};
} // namespace

// Gives the same count as GetIloscKolorowBezParyPrzeszukanie, players left over minus one when the
// rest without a and b is paired in colour-fitting pairs only, but through a largest matching.
// More than 32 players do not fit the 32-bit masks and use that search instead.
int CGrupaPunktowa::GetIloscKolorowBezPary(CZawodnik* a, CZawodnik* b)
{
    const Zbior reszta = Bez(Zbior(begin(), end()), a, b);
    const int n = static_cast<int>(reszta.size());
    if (n > 32) {
        return GetIloscKolorowBezParyPrzeszukanie(a, b);
    }
    SDopasowanie d;
    d.sasiedzi.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        // With colours off every player gets 0 and falls into neither mask, so the bound is just
        // half the players with a partner.
        const int kolor = m_macierz.Opcje().kolory ? m_macierz.KolorMacierzy(reszta[static_cast<size_t>(i)]) : 0;
        d.plusy |= kolor >= 1 && kolor <= 3 ? uint32_t(1) << i : 0;
        d.minusy |= kolor >= -3 && kolor <= -1 ? uint32_t(1) << i : 0;
        for (int j = i + 1; j < n; ++j) {
            if (m_macierz.Bajt(reszta[static_cast<size_t>(i)], reszta[static_cast<size_t>(j)]) == 3) {
                d.sasiedzi[static_cast<size_t>(i)] |= uint32_t(1) << j;
                d.sasiedzi[static_cast<size_t>(j)] |= uint32_t(1) << i;
            }
        }
    }
    // A shift by 32 on a 32-bit value is undefined, so the full mask for 32 players is written
    // directly.
    const uint32_t wszyscy = n == 32 ? ~uint32_t(0) : (uint32_t(1) << n) - 1;
    // Example: 7 players with 3 fitting pairs give 7 - 6 - 1 = 0; an empty rest gives -1.
    return n - 2 * d.Najwiecej(wszyscy) - 1;
}

// Positions count from 1 and those above half the size form the lower half: with 7 players,
// positions 4 to 7. A player not in the set counts as lower.
bool CGrupaPunktowa::WTejSamejPolowie(const CZawodnik* a, const CZawodnik* b, const Zbior& zbior)
{
    const int rozmiar = static_cast<int>(zbior.size());
    const auto dolna = [&](const CZawodnik* z) {
        return static_cast<int>(std::find(zbior.begin(), zbior.end(), z) - zbior.begin()) + 1 > rozmiar / 2;
    };
    return dolna(a) == dolna(b);
}

// roznica is the minus count less the plus count. Within one either way the pair needs fitting
// colours; with plus ahead by two or more any pair but two minus passes, with minus ahead by two
// or more any pair but two plus.
bool CGrupaPunktowa::DozwolonaWPolowkach(const CZawodnik* s, const CZawodnik* r, int roznica) const
{
    const int ks = s->GetParamKolorOczekiwany();
    const int kr = r->GetParamKolorOczekiwany();
    return (qAbs(roznica) <= 1 && ZgodnoscKoloru(s, r)) || (roznica <= -2 && !(Minus(ks) && Minus(kr)))
        || (roznica >= 2 && !(Plus(ks) && Plus(kr)));
}

// a and b, when both given, must lie in different halves. The rest splits into S1, its first (size
// minus given)/2 players, and S2, the remainder: 9 players with a and b give 7, so S1 holds 3 and
// S2 4. Each S1 player must get a distinct S2 partner he may play.
bool CGrupaPunktowa::CzyJestWariantZPrzemiennosciaS1S2NM(CZawodnik* a, CZawodnik* b, const Zbior& zbior)
{
    const int rozmiar = static_cast<int>(zbior.size());
    if (a != nullptr && b != nullptr && WTejSamejPolowie(a, b, zbior)) {
        return false;
    }
    const Zbior inni = Bez(zbior, a, b);
    const int podane = (a != nullptr ? 1 : 0) + (b != nullptr ? 1 : 0);
    const int m = (rozmiar - podane) / 2;
    int p = 0;
    int n = 0;
    for (const CZawodnik* z : inni) {
        p += Plus(z->GetParamKolorOczekiwany()) ? 1 : 0;
        n += Minus(z->GetParamKolorOczekiwany()) ? 1 : 0;
    }
    m_s1.assign(inni.begin(), inni.begin() + m);
    m_s2.assign(inni.begin() + m, inni.end());
    m_kandydaci.resize(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        m_kandydaci[static_cast<size_t>(i)].clear();
        for (size_t j = 0; j < m_s2.size(); ++j) {
            if (CzyMogaGrac(m_s1[static_cast<size_t>(i)], m_s2[j])) {
                m_kandydaci[static_cast<size_t>(i)].push_back(static_cast<int>(j));
            }
        }
    }
    for (CZawodnik* z : m_s2) {
        z->SetParamWstepnieSkojarzony(false);
    }
    // An upper player without any partner in the lower half ends every branch.
    for (const std::vector<int>& kandydaci : m_kandydaci) {
        if (kandydaci.empty()) {
            return false;
        }
    }
    m_zajete.assign(m_s2.size(), 0);
    m_maskaZajetych = 0;
    m_nieudane.clear();
    // n and p start as the minus and plus counts of all players except a and b.
    return SzukajPolowek(0, n, p);
}

// Gives S1 player i each free S2 candidate in turn, checked against the current minus and plus
// balance, and takes the chosen pair's minus and plus players off the open counts before going on;
// at i equal to the size of S1 all are placed, and spare S2 players stay unpaired.
bool CGrupaPunktowa::SzukajPolowek(int i, int n, int p)
{
    if (i == static_cast<int>(m_s1.size())) {
        return true;
    }
    // The open players (and so N and P) follow from i and the taken lower players, so a
    // state that failed once fails again.
    const bool pamietaj = m_s2.size() <= 32;
    // The key puts i in the high 32 bits and the taken mask in the low ones, so failed states are
    // kept only while S2 fits in 32 bits: i 2 with players 0 and 3 taken gives (2 << 32) | 9.
    const uint64_t stan = (static_cast<uint64_t>(i) << 32) | m_maskaZajetych;
    if (pamietaj && m_nieudane.count(stan) != 0) {
        return false;
    }
    CZawodnik* s = m_s1[static_cast<size_t>(i)];
    const int ks = s->GetParamKolorOczekiwany();
    for (int j : m_kandydaci[static_cast<size_t>(i)]) {
        if (m_zajete[static_cast<size_t>(j)]) {
            continue;
        }
        CZawodnik* r = m_s2[static_cast<size_t>(j)];
        const int kr = r->GetParamKolorOczekiwany();
        if (!DozwolonaWPolowkach(s, r, n - p)) {
            continue;
        }
        const int dn = (Minus(ks) ? 1 : 0) + (Minus(kr) ? 1 : 0);
        const int dp = (Plus(ks) ? 1 : 0) + (Plus(kr) ? 1 : 0);
        m_zajete[static_cast<size_t>(j)] = 1;
        if (pamietaj) {
            m_maskaZajetych |= uint64_t(1) << j;
        }
        const bool znaleziony = SzukajPolowek(i + 1, n - dn, p - dp);
        // The taken flag and mask bit are restored before the result is checked, so both are clean
        // whichever way the search returns.
        m_zajete[static_cast<size_t>(j)] = 0;
        if (pamietaj) {
            m_maskaZajetych &= ~(uint64_t(1) << j);
        }
        if (znaleziony) {
            return true;
        }
    }
    if (pamietaj) {
        m_nieudane.insert(stan);
    }
    return false;
}

// When a and b share a half of the group, the rest is tested as it is; otherwise it is tested with
// a further pair taken out, and the first pair that passes ends the search.
bool CGrupaPunktowa::REMCzyJestWariantZPrzemiennosciaS1S2NMPominPare(CZawodnik* a, CZawodnik* b)
{
    const Zbior grupa(begin(), end());
    const Zbior reszta = Bez(grupa, a, b);
    if (a != nullptr && b != nullptr && WTejSamejPolowie(a, b, grupa)) {
        return CzyJestWariantZPrzemiennosciaS1S2NM(nullptr, nullptr, reszta);
    }
    const int rozmiar = static_cast<int>(reszta.size());
    int p = 0;
    int n = 0;
    for (const CZawodnik* z : reszta) {
        p += Plus(z->GetParamKolorOczekiwany()) ? 1 : 0;
        n += Minus(z->GetParamKolorOczekiwany()) ? 1 : 0;
    }
    // Each upper player from the last one up, with each later player he may play, is taken
    // out as a pair and the rest is tested.
    for (int i = rozmiar / 2 - 1; i >= 0; --i) {
        CZawodnik* s = reszta[static_cast<size_t>(i)];
        for (int j = i + 1; j < rozmiar; ++j) {
            CZawodnik* r = reszta[static_cast<size_t>(j)];
            if (CzyMogaGrac(s, r) && DozwolonaWPolowkach(s, r, n - p)
                && CzyJestWariantZPrzemiennosciaS1S2NM(nullptr, nullptr, Bez(reszta, s, r))) {
                return true;
            }
        }
    }
    return false;
}

// --- group values ---

void CGrupaPunktowa::ObliczWspolczynnikX()
{
    // Minus and plus players are counted only with colours on, so with colours off m_x and the
    // balance are 0. polowa is half the size rounded up: with 7 players, p 5 and m 2 give polowa 4
    // and m_x 1, while p 1 and m 5 give -1.
    const int n = GetSize();
    int p = 0;
    int m = 0;
    if (m_macierz.Opcje().kolory) {
        for (const CZawodnik* z : *this) {
            p += Plus(z->GetParamKolorOczekiwany()) ? 1 : 0;
            m += Minus(z->GetParamKolorOczekiwany()) ? 1 : 0;
        }
    }
    m_bilansKolorow = m - p;
    const int polowa = static_cast<int>((n + 1) * 0.5);
    if (p == m) {
        m_x = 0;
    } else if (p > m) {
        m_x = p - polowa;
    } else {
        m_x = polowa - m;
    }
}

void CGrupaPunktowa::ObliczCzyJednorodna()
{
    // Homogeneity compares scores exactly with the first, while m_roznePunkty counts distinct
    // one-decimal texts minus one: scores 2.0 and 2.04 make the group not homogeneous, yet both
    // print 2.0, giving 0.
    m_jednorodna = true;
    // Distinct scores as printed with one decimal; the texts of the few distinct values are
    // formatted once.
    std::vector<std::pair<float, QString>> teksty;
    QStringList rozne;
    const float pierwszy = IsEmpty() ? 0.0f : GetElementy().front()->GetParamSumaPunktow();
    for (const CZawodnik* z : *this) {
        const float punkty = z->GetParamSumaPunktow();
        if (punkty != pierwszy) {
            m_jednorodna = false;
        }
        // The group is in score order, so a score is mostly the one just seen.
        if (!teksty.empty() && teksty.back().first == punkty) {
            continue;
        }
        // Only a score not seen before is formatted.
        auto it = std::find_if(teksty.begin(), teksty.end(), [punkty](const auto& t) { return t.first == punkty; });
        if (it == teksty.end()) {
            const QString tekst = QString::asprintf("%1.1f", static_cast<double>(punkty));
            teksty.emplace_back(punkty, tekst);
            if (!rozne.contains(tekst)) {
                rozne << tekst;
            }
        }
    }
    // An empty group or a single text gives 0.
    m_roznePunkty = qMax(static_cast<int>(rozne.size()) - 1, 0);
}

// Positions are 0-based in the current list order, so any later reordering leaves them stale.
void CGrupaPunktowa::UstalPolozenia()
{
    const QList<CZawodnik*>& elementy = GetElementy();
    for (int i = 0; i < elementy.size(); ++i) {
        elementy[i]->SetPolozenieWGrupiePkt(i);
    }
}

// Reports the score of the first player in pairing order, the size and m_x; nothing is sent
// without a status object or for an empty group.
void CGrupaPunktowa::Status()
{
    if (m_status != nullptr && !IsEmpty()) {
        m_status->SetParametry(GetAt(0)->GetParamSumaPunktow(), GetSize(), m_x);
    }
}
