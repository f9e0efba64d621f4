// Score group: the weight of a pair, the choice of pairs, colours, the bye and the
// down-floater.

#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/CGrupaPunktowa.h"
#include "tournament/pairing/CStatusKojarzenia.h"

#include <climits>
#include <vector>

namespace {
// Minus covers expected colours -3 to -1 and Plus covers 1 to 3, so an expected colour of 0 counts
// as neither.
bool Minus(int kolor) { return kolor >= -3 && kolor <= -1; }
bool Plus(int kolor) { return kolor >= 1 && kolor <= 3; }
} // namespace

// Only the upper half gets an expected colour; the lower half keeps whatever it had. For example,
// with kolor 1 and six players, players 0, 1 and 2 get -2, 2 and -2, and any other kolor gives 2,
// -2 and 2.
void CGrupaPunktowa::UstalKolory1Runda(int kolor)
{
    const int polowa = GetSize() / 2;
    for (int i = 0; i < polowa; ++i) {
        const bool bialeNaPrzemian = (i % 2 == 0) == (kolor == 1);
        GetAt(i)->SetKolorOczekiwany(bialeNaPrzemian ? -2 : 2);
    }
}

// The search runs from the last player up, so the lowest-placed player who may take the bye this
// round is chosen. He is taken only if the rest of the group can still be paired. He is marked and
// removed before returning, and false means no one qualified.
bool CGrupaPunktowa::ZnajdzZawodnikaPauzujacego()
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        CZawodnik* z = GetAt(i);
        if (z->CzyMozePauzowac(m_runda) && CzyIstniejeWariantBez(z)) {
            z->SetPauza(m_runda, true);
            UsunZGrupy(z);
            return true;
        }
    }
    return false;
}

// The top player (position 0) starts at n and every other player at minus his position, so earlier
// rows weigh more. For example, with n 8 in a homogeneous group, the top player scores 15 against
// position 4, 12 against 7, 11 against 3 and 9 against 1. The score falls from the first
// lower-half player to the last, then rises back up from the last upper-half player.
int CGrupaPunktowa::WspPolozeniaWzajemnegoZawodnikow(const CZawodnik* a, const CZawodnik* b) const
{
    const int n = GetSize();
    const int pa = a->GetParamPolozenieWGrupiePkt();
    const int pb = b->GetParamPolozenieWGrupiePkt();
    int wynik = pa == 0 ? n : -pa;
    if (m_jednorodna) {
        // The top player prefers the first player of the lower half.
        wynik += pb + 1 <= n / 2 ? pb : n + n / 2 - pb - 1;
    } else {
        wynik += n - pb - 1;
    }
    return wynik;
}

// The feasibility test joins the weight only when the whole group can be paired. Then it applies
// to homogeneous groups, to loose mode and to a group of a single score.
bool CGrupaPunktowa::CzyTestWariantu() const
{
    return m_mozliwe && (m_jednorodna || m_trybLuzny || m_roznePunkty == 1);
}

float CGrupaPunktowa::GornaGranicaPary(const CZawodnik* a, const CZawodnik* b) const
{
    const int n = GetSize();
    const bool kolory = m_macierz.Opcje().kolory;
    // Base, position and colours; the floats' terms at their best; the preferred opponent;
    // 5 of the colour count (-1 players without fitting colours) and n of the halves.
    float granica = CzyTestWariantu() ? 1500000.0f : 500000.0f;
    // The 28 is both 14-point float-up terms for b with none of a's penalties. The +5 assumes the
    // colour count at its best, -1.
    granica += static_cast<float>(WspPolozeniaWzajemnegoZawodnikow(a, b)) + 30.0f;
    const int indeksA = a->GetParamIndexGrupyPunktowej();
    const int indeksB = b->GetParamIndexGrupyPunktowej();
    if (indeksB < indeksA) {
        granica += 28.0f - 2000.0f * static_cast<float>(indeksA - indeksB);
    }
    if (!m_jednorodna && m_roznePunkty >= 2) {
        granica += 500.0f;
    }
    if (n <= 17 && kolory) {
        granica += 5.0f;
    }
    if (m_jednorodna && n <= 60 && kolory) {
        granica += static_cast<float>(n);
    }
    return granica;
}

// The cheap terms are summed first. The costly tests run only when the weight, with its largest
// possible additions (dodatki), could still beat ponad.
float CGrupaPunktowa::WspOptymalnaPara(CZawodnik* a, CZawodnik* b, float ponad, float granica)
{
    if (!CzyMogaGrac(a, b)) {
        return 0.0f;
    }
    // Every term is a whole number well below 2^24, so the float sums are exact and the
    // terms may be added in any order. A pair that cannot beat the best weight so far is not
    // worth the costly tests.
    if (granica <= ponad) {
        // Returning ponad itself, not more, means the caller's strict test waga > prog rejects the
        // pair.
        return qMax(ponad, 0.0f);
    }
    const int n = GetSize();
    const bool kolory = m_macierz.Opcje().kolory;
    const bool testWariantu = CzyTestWariantu();
    const bool liczKolory = n <= 17 && kolory;
    const bool polowki = m_jednorodna && n <= 60 && kolory;
    const float dodatki = (liczKolory ? 5.0f : 0.0f) + (polowki ? static_cast<float>(n) : 0.0f);
    float waga = testWariantu ? 1500000.0f : 500000.0f;
    waga += static_cast<float>(WspPolozeniaWzajemnegoZawodnikow(a, b));
    if (CzyKoloryPreferowane(a, b)) {
        waga += 30.0f;
    }
    const int indeksA = a->GetParamIndexGrupyPunktowej();
    const int indeksB = b->GetParamIndexGrupyPunktowej();
    if (indeksB < indeksA) {
        // b floats up, a floats down.
        if (b->GetParamWspPrzeniesieniaR0() != 1) {
            waga += 14.0f;
        }
        if (b->GetParamWspPrzeniesieniaR1() != 1) {
            waga += 14.0f;
        }
        if (a->GetParamWspPrzeniesieniaR0() == 2) {
            waga -= 30.0f;
        }
        if (a->GetParamWspPrzeniesieniaR1() == 2) {
            waga -= 25.0f;
        }
        // Each score group crossed costs 2000, more than all the smaller terms together. For
        // example, indeks 2 against 0 takes off 4000.
        waga -= 2000.0f * static_cast<float>(indeksA - indeksB);
    }
    if (!m_jednorodna && m_roznePunkty >= 2 && a->GetParamListaPrzeciwnikowPreferowanych()->GetIndex(b) >= 0) {
        waga += 500.0f;
    }
    // A matrix byte of 1 costs 10 points, but only when colours are counted.
    if (liczKolory && GetMacierzPar(a, b) == 1) {
        waga -= 10.0f;
    }
    if (waga + dodatki <= ponad) {
        return qMax(ponad, 0.0f);
    }
    // A pair whose removal leaves the group unpairable gets 0, however high its other terms.
    if (testWariantu && !CzyIstniejeWariant(a, b)) {
        return 0.0f;
    }
    if (liczKolory) {
        waga -= 5.0f * static_cast<float>(GetIloscKolorowBezPary(a, b));
    }
    if (polowki && CzyJestWariantZPrzemiennosciaS1S2NM(a, b, Zbior(begin(), end()))) {
        waga += static_cast<float>(n);
    }
    // Float penalties can drive the sum below zero, and such a pair is clamped to 0, which means
    // not to be paired.
    return waga < 0.0f ? 0.0f : waga;
}

bool CGrupaPunktowa::ZnajdzOptymalnaPare()
{
    const int n = GetSize();
    if (n < 2) {
        return false;
    }
    float najlepsza = 0.0f;
    CZawodnik* wybranyA = nullptr;
    CZawodnik* wybranyB = nullptr;
    const QList<CZawodnik*>& grupa = GetElementy();
    // With positions equal to the indexes and score-group indexes falling along the group,
    // the bound of the weight falls along a row of a heterogeneous group, and in a
    // homogeneous one from the first player of the lower half to the last, then from the
    // last player of the upper half back up.
    bool granicaMaleje = true;
    // Bound pruning is allowed only when every position equals the player's index and the
    // score-group indexes never rise along the group. Only then do the bounds fall in the order
    // the candidates are visited.
    for (int j = 0; j < n && granicaMaleje; ++j) {
        granicaMaleje = grupa[j]->GetParamPolozenieWGrupiePkt() == j
            && (j == 0 || grupa[j]->GetParamIndexGrupyPunktowej() <= grupa[j - 1]->GetParamIndexGrupyPunktowej());
    }
    std::vector<int> kolejnosc;
    kolejnosc.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        kolejnosc.clear();
        if (granicaMaleje && m_jednorodna) {
            // Homogeneous rows visit the lower half first, from its first player on, then the
            // upper half from its last player back up. This follows the falling position term.
            for (int j = qMax(i + 1, n / 2); j < n; ++j) {
                kolejnosc.push_back(j);
            }
            for (int j = n / 2 - 1; j > i; --j) {
                kolejnosc.push_back(j);
            }
        } else {
            for (int j = i + 1; j < n; ++j) {
                kolejnosc.push_back(j);
            }
        }
        // The row's best pair is its first pair of the highest weight, taken only when it
        // beats the best of the earlier rows.
        float wWierszu = najlepsza;
        int jWierszu = -1;
        for (int j : kolejnosc) {
            CZawodnik* b = grupa[j];
            const float granica = GornaGranicaPary(grupa[i], b);
            // Weights are whole numbers: a player before the row's best wins with an equal
            // weight, one after it only with a higher one.
            const float prog = jWierszu >= 0 && j < jWierszu ? wWierszu - 1.0f : wWierszu;
            const float najnizszyProg = jWierszu >= 0 ? wWierszu - 1.0f : wWierszu;
            // Bounds only fall from here on, so once a bound cannot reach the lowest threshold, no
            // later pair in the row can win.
            if (granicaMaleje && granica <= najnizszyProg) {
                break;
            }
            const float waga = WspOptymalnaPara(grupa[i], b, prog, granica);
            if (waga > prog) {
                wWierszu = waga;
                jWierszu = j;
            }
        }
        // A row's pair replaces the earlier best only when it beat that best, because wWierszu
        // starts at najlepsza.
        if (jWierszu >= 0) {
            najlepsza = wWierszu;
            wybranyA = grupa[i];
            wybranyB = grupa[jWierszu];
        }
        // In loose mode the search stops at the first row that gives any pair. Otherwise only the
        // top row is searched unless the group is homogeneous and n-1 is at most the round plus
        // 16. For example, in round 3 a homogeneous group of 20 searches every row, but a group of
        // 21 does not.
        if (m_trybLuzny) {
            if (najlepsza > 0.0f) {
                break;
            }
        } else if (!m_jednorodna || n - 1 > m_runda + 16) {
            break;
        }
    }
    if (najlepsza <= 0.0f) {
        return false;
    }
    // The status gets this player's score and the group size after the pair has been removed.
    const float punkty = wybranyA->GetParamSumaPunktow();
    SkojarzPare(wybranyA, wybranyB);
    if (m_status != nullptr) {
        m_status->SetParametry(punkty, GetSize(), m_x);
    }
    return true;
}

int CGrupaPunktowa::PorownajHistorieKolorow(const CZawodnik* a, const CZawodnik* b) const
{
    // The first entry k where the two histories differ decides. If a had white and b black there,
    // a gets black. If only one of them played in that entry, a gets b's colour from it, or the
    // opposite of a's own. If no entry differs, the result is KOLOR_BRAK.
    for (int k = 0; k <= m_runda; ++k) {
        const int ka = a->GetKolejnyKolorRev(k);
        const int kb = b->GetKolejnyKolorRev(k);
        if (ka == KOLOR_BIALE && kb == KOLOR_CZARNE) {
            return KOLOR_CZARNE;
        }
        if (ka == KOLOR_CZARNE && kb == KOLOR_BIALE) {
            return KOLOR_BIALE;
        }
        if (ka == KOLOR_BRAK && kb != KOLOR_BRAK) {
            return kb;
        }
        if (kb == KOLOR_BRAK && ka != KOLOR_BRAK) {
            return ka == KOLOR_BIALE ? KOLOR_CZARNE : KOLOR_BIALE;
        }
    }
    return KOLOR_BRAK;
}

// The result is the colour of a: 2 makes a black in SkojarzPare, anything else white.
int CGrupaPunktowa::KolorPary(const CZawodnik* a, const CZawodnik* b) const
{
    const int ea = a->GetParamKolorOczekiwany();
    const int eb = b->GetParamKolorOczekiwany();
    const float sa = a->GetParamSumaPunktow();
    const float sb = b->GetParamSumaPunktow();
    const int na = a->GetNumerStartowy();
    const int nb = b->GetNumerStartowy();
    const int h = PorownajHistorieKolorow(a, b);
    // Both due white (or neither due anything): the history, else the higher score takes
    // white, else the higher starting number.
    const auto rowniBiale = [&] {
        if (h != 0) {
            return h;
        }
        if (sa != sb) {
            return sa > sb ? 1 : 2;
        }
        // With equal scores and equal expectations, the starting numbers decide. For example, a
        // numbered 7 against b numbered 3 gets 2 (black), so b takes white.
        return na >= nb ? 2 : 1;
    };
    // Both due black: the history, else the higher score takes black, else the lower
    // starting number.
    const auto rowniCzarne = [&] {
        if (h != 0) {
            return h;
        }
        if (sa != sb) {
            return sa > sb ? 2 : 1;
        }
        return na < nb ? 2 : 1;
    };
    int c = 0;
    // The switch runs on b's expectation, and a stronger expectation of a of the same sign wins.
    // For example, eb 1 with ea -2 gives 1 (a white), and eb 2 with ea 3 gives 2. A value outside
    // -3 to 3 falls back to the history alone.
    switch (eb) {
    case 0:
        c = Minus(ea) ? 1 : ea == 0 ? rowniBiale() : 2;
        break;
    case 1:
        c = ea == 1 ? rowniCzarne() : (ea == 2 || ea == 3) ? 2 : 1;
        break;
    case 2:
        c = ea == 2 ? rowniCzarne() : ea == 3 ? 2 : 1;
        break;
    case 3:
        c = ea == 3 ? rowniCzarne() : 1;
        break;
    case -3:
        c = ea == -3 ? rowniBiale() : 2;
        break;
    case -2:
        c = ea == -3 ? 1 : ea == -2 ? rowniBiale() : 2;
        break;
    case -1:
        c = (ea == -3 || ea == -2) ? 1 : ea == -1 ? rowniBiale() : 2;
        break;
    default:
        c = h;
        break;
    }
    // A 0 can only come from the history when both expectations give no answer, and it turns into
    // 1 (a white).
    return c == 0 ? 1 : c;
}

void CGrupaPunktowa::SkojarzPare(CZawodnik* a, CZawodnik* b)
{
    const int c = KolorPary(a, b);
    const eKOLOR_BIEREK kolorA = c == 2 ? KOLOR_CZARNE : KOLOR_BIALE;
    const eKOLOR_BIEREK kolorB = c == 2 ? KOLOR_BIALE : KOLOR_CZARNE;
    // Both players record the same board index m_licznikPar, and the counter then moves on, so
    // each pair gets its own board.
    a->Skojarz(m_runda, b, kolorA, m_licznikPar, false, -1);
    b->Skojarz(m_runda, a, kolorB, m_licznikPar, false, -1);
    UsunZGrupy(a);
    UsunZGrupy(b);
    ++m_licznikPar;
}

// Removing players changes X, the homogeneity, the positions and the preferred opponents. All four
// are recomputed in the same order as at the start of SkojarzGrupePunktowa.
void CGrupaPunktowa::PoZmianieGrupy()
{
    ObliczWspolczynnikX();
    ObliczCzyJednorodna();
    UstalPolozenia();
    OkreslPrzeciwnikowPreferowanychGrupy();
}

bool CGrupaPunktowa::SkojarzGrupePunktowa()
{
    if (GetSize() < 2) {
        return false;
    }
    ObliczWspolczynnikX();
    ObliczCzyJednorodna();
    UstalPolozenia();
    Status();
    UstalCzyMoznaSkojarzycGrupe();
    // A group found unpairable is dropped at once when it is homogeneous or in loose mode. A
    // heterogeneous one still tries, pair by pair.
    if (!m_mozliwe && (m_jednorodna || m_trybLuzny)) {
        return false;
    }
    OkreslPrzeciwnikowPreferowanychGrupy();
    // Each pass takes one pair, and odd homogeneous groups also drop one floater. For example,
    // with 7 players there are 4 passes: the floater and a pair leave 4, then 2, then 0, and the
    // last pass finds the group empty.
    const int powtorzenia = (GetSize() - 1) / 2 + 1;
    for (int i = 0; i < powtorzenia; ++i) {
        if (GetSize() % 2 == 1 && m_mozliwe && m_jednorodna) {
            if (CZawodnik* nizej = ZnajdzZawodnikaPrzenoszonegoNizejGrJednorodna()) {
                UsunZGrupy(nizej);
                PoZmianieGrupy();
            }
        }
        if (ZnajdzOptymalnaPare()) {
            PoZmianieGrupy();
        } else if (!IsEmpty()) {
            return false;
        }
        if (GetSize() < 4 && !m_mozliwe) {
            return false;
        }
    }
    return IsEmpty();
}

// --- floaters ---

float CGrupaPunktowa::WspPrzenoszonegoNizej(CZawodnik* z)
{
    // The cost is 2000 times the difference between z's score-group index and that of the first
    // player in the lower list whom z may play. If z may play none of them, it is 2000 times z's
    // own index, and with an empty list it is 0.
    const int indeks = z->GetParamIndexGrupyPunktowej();
    for (const CZawodnik* nizszy : m_nizsza) {
        if (CzyMogaGrac(z, nizszy)) {
            return 2000.0f * static_cast<float>(indeks - nizszy->GetParamIndexGrupyPunktowej());
        }
    }
    return m_nizsza.IsEmpty() ? 0.0f : 2000.0f * static_cast<float>(indeks);
}

const CGrupaPunktowa::SNizsi& CGrupaPunktowa::NizsiOd(int indeks)
{
    // Sets are cached by index. UstalParametryIlosciowe writes its counts onto the players, so the
    // counts are copied into mozliwi, where later calls cannot overwrite them.
    auto it = m_nizsiOd.find(indeks);
    if (it != m_nizsiOd.end()) {
        return it.value();
    }
    SNizsi nizsi;
    for (CZawodnik* z : m_nizsza) {
        if (z->GetParamIndexGrupyPunktowej() >= indeks) {
            nizsi.zawodnicy.push_back(z);
        }
    }
    UstalParametryIlosciowe(nizsi.zawodnicy);
    for (const CZawodnik* z : nizsi.zawodnicy) {
        nizsi.mozliwi.push_back(z->GetIloscMozliwychPrzeciwnikowWGrupiePkt());
    }
    return m_nizsiOd.insert(indeks, nizsi).value();
}

float CGrupaPunktowa::WspKojarzeniaResztyZ(CZawodnik* z)
{
    const int indeks = z->GetParamIndexGrupyPunktowej();
    if (m_nizsza.GetSize() < 2 || indeks == 0) {
        return 0.0f;
    }
    // From the nearest lower index down to 0, the result is 2000 times the first index t whose
    // lower players, together with z, can all be paired.
    for (int t = indeks - 1; t >= 0; --t) {
        const SNizsi& nizsi = NizsiOd(t);
        const int n = static_cast<int>(nizsi.zawodnicy.size()) + 1;
        // The counts of the lower set plus z answer the first questions of the full test.
        int mozliwiZ = 0;
        int bezPary = 0;
        int najmniej = INT_MAX;
        for (size_t i = 0; i < nizsi.zawodnicy.size(); ++i) {
            const int moze = CzyMogaGrac(z, nizsi.zawodnicy[i]) ? 1 : 0;
            mozliwiZ += moze;
            const int ile = nizsi.mozliwi[i] + moze;
            if (ile == 0) {
                ++bezPary;
            } else {
                najmniej = qMin(najmniej, ile);
            }
        }
        if (mozliwiZ == 0) {
            ++bezPary;
        } else {
            najmniej = qMin(najmniej, mozliwiZ);
        }
        bool mozliwe = false;
        if (n <= 1) {
            mozliwe = true;
        } else if (bezPary >= 2 || (bezPary == 1 && n % 2 == 0)) {
            mozliwe = false;
        } else if (najmniej > (n - 1) / 2) {
            mozliwe = true;
        } else {
            Zbior zbior;
            zbior.reserve(static_cast<size_t>(n));
            zbior.push_back(z);
            zbior.insert(zbior.end(), nizsi.zawodnicy.begin(), nizsi.zawodnicy.end());
            mozliwe = CzyMoznaSkojarzyc(std::move(zbior));
        }
        if (mozliwe) {
            return 2000.0f * static_cast<float>(t);
        }
    }
    return 0.0f;
}

CZawodnik* CGrupaPunktowa::ZnajdzZawodnikaPrzenoszonegoNizejGrJednorodna()
{
    if (!m_jednorodna || !m_mozliwe) {
        return nullptr;
    }
    const int n = GetSize();
    const Zbior grupa(begin(), end());
    CZawodnik* wybrany = nullptr;
    float najlepsze = 0.0f;
    for (int i = 0; i < n; ++i) {
        CZawodnik* z = grupa[static_cast<size_t>(i)];
        // Only a player whose removal leaves the group pairable can float down.
        if (!CzyIstniejeWariantBez(z)) {
            continue;
        }
        // The term i favours later players. The halves bonus is n+1, and small groups are scored
        // by their colour count: a penalty of n+50k, or a bonus of n+100 when k is 0. Larger
        // groups get n+5 for an expectation whose sign is opposite to the colour balance.
        float d = static_cast<float>(n + i + 500000);
        if (n <= 60 && CzyJestWariantZPrzemiennosciaS1S2NM(z, nullptr, grupa)) {
            d += static_cast<float>(n + 1);
        }
        if (n <= 16) {
            const int k = GetIloscKolorowBezPary(z);
            if (k >= 1) {
                d -= static_cast<float>(n + 50 * k);
            } else {
                d += static_cast<float>(n + 100);
            }
        } else {
            const int kolor = z->GetParamKolorOczekiwany();
            if ((m_bilansKolorow > 0 && Minus(kolor)) || (m_bilansKolorow < 0 && Plus(kolor))) {
                d += static_cast<float>(n + 5);
            }
        }
        float h = WspKojarzeniaResztyZ(z) + d - WspPrzenoszonegoNizej(z);
        // A player whose R0 or R1 float parameter is not 2 gets a bonus of n+50 or n+40.
        if (z->GetParamWspPrzeniesieniaR0() != 2) {
            h += static_cast<float>(n + 50);
        }
        if (z->GetParamWspPrzeniesieniaR1() != 2) {
            h += static_cast<float>(n + 40);
        }
        // Because the test is >=, a later player wins ties. The result is null only when no player
        // passed the feasibility test.
        if (wybrany == nullptr || h >= najlepsze) {
            wybrany = z;
            najlepsze = h;
        }
    }
    return wybrany;
}
