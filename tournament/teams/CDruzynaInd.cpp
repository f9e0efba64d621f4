/*
 * Scores one team of an individual tournament's team classification from its players' individual
 * results, under settings that may be absent (absent reads as all zero). The team is built with
 * its round, settings, the source's full player list and a criterion code; players are added and
 * should be sorted by score before scoring, because the counted players are the first ones in the
 * list. GetSumaPunktowDruzynowych then picks either the place sum, which reads how many players of
 * the full list share each place, or the percentage score, which writes each player's percentage
 * and bonus back into the player.
 */
#include "tournament/teams/CDruzynaInd.h"

#include "tournament/model/CZawodnik.h"
#include "tournament/model/Federacje.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"

#include <QHash>

namespace {
// Bonus of places 1 to 10 in percentage mode.
constexpr int kBonusy[10] = { 100, 70, 50, 40, 35, 30, 26, 24, 22, 20 };

// Places outside 1 to 10 earn no bonus.
float Bonus(int miejsce) { return miejsce >= 1 && miejsce <= 10 ? static_cast<float>(kBonusy[miejsce - 1]) : 0.0f; }

// How many players of the list hold each place.
QHash<int, int> IloscNaMiejscu(const CSortArray* wszyscy)
{
    // A null list gives an empty table, so every place then counts as unshared.
    QHash<int, int> ile;
    if (wszyscy != nullptr) {
        for (const CZawodnik* z : *wszyscy) {
            ++ile[z->GetParamMiejsceWTabeli()];
        }
    }
    return ile;
}

int UstawienieDruzyny(const SKlasyfikacjaDruzynowaInd* u, int index)
{
    // Without settings every setting reads 0: federation mode, no result limit and place mode.
    return u != nullptr ? u->iUstawienia[index] : 0;
}
} // namespace

CDruzynaInd::CDruzynaInd(
    int runda, SKlasyfikacjaDruzynowaInd* ustawienia, CSortArray* wszyscy, eTIE_BREAK kryterium, const QString& zrodlo)
    : m_ustawienia(ustawienia)
    , m_wszyscy(wszyscy)
    , m_zrodlo(zrodlo)
    , m_runda(runda)
    , m_kryterium(kryterium)
{
}

// The players belong elsewhere, so the array is only emptied here.
CDruzynaInd::~CDruzynaInd() { m_zawodnicy.RemoveAll(); }

bool CDruzynaInd::CzyTrybKlubowy() const
{
    return UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::WG_KLUBOW) != 0;
}

QString CDruzynaInd::GetPelnaNazwaDruzyny() const
{
    if (!CzyTrybKlubowy()) {
        for (int i = 0; i < Federacje::Ilosc(); ++i) {
            const SFederacja& wiersz = Federacje::Wiersz(i);
            // The name is compared with each federation code read as Latin-1; with no match, or in
            // club mode, the name itself is returned.
            if (QString::fromLatin1(wiersz.kod) == m_nazwa) {
                return QString::fromUtf8(wiersz.panstwo);
            }
        }
    }
    return m_nazwa;
}

void CDruzynaInd::SortujZawodnikowWgSumyPkt()
{
    // With fewer than two players there is nothing to order.
    if (m_zawodnicy.GetSize() >= 2) {
        m_zawodnicy.SortujWgSumyPkt(m_runda);
    }
}

int CDruzynaInd::IloscLiczonych() const
{
    const int n = m_zawodnicy.GetSize();
    const int najlepsze = UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::LICZBA_NAJLEPSZYCH_WYNIKOW);
    // Example: five players with the limit on and 3 best results give 3; with the limit on but a
    // count below 1, or the limit off, all five count.
    if (UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::LIMIT_WYNIKOW_WLACZONY) != 0 && najlepsze >= 1) {
        return qMin(n, najlepsze);
    }
    return n;
}

float CDruzynaInd::GetSumaPunktow() const
{
    float suma = 0.0f;
    for (const CZawodnik* z : m_zawodnicy) {
        suma += z->GetSumaPunktow(m_runda);
    }
    return suma;
}

float CDruzynaInd::GetSumaPktZawodnika(int index) const
{
    return index >= 0 && index < m_zawodnicy.GetSize() ? m_zawodnicy.GetAt(index)->GetSumaPunktow(m_runda) : 0.0f;
}

float CDruzynaInd::GetSumaPktDruzyny() const
{
    float suma = 0.0f;
    // Counts the first players in list order, which are the best only after
    // SortujZawodnikowWgSumyPkt.
    for (int i = 0; i < IloscLiczonych(); ++i) {
        suma += m_zawodnicy.GetAt(i)->GetSumaPunktow(m_runda);
    }
    return suma;
}

int CDruzynaInd::GetMiejsceNajlepszegoZawodnika() const
{
    return m_zawodnicy.IsEmpty() ? 0 : m_zawodnicy.GetAt(0)->GetParamMiejsceWTabeli();
}

float CDruzynaInd::GetSumaMiejscIndywidualnych() const
{
    const QHash<int, int> ile = IloscNaMiejscu(m_wszyscy);
    float suma = 0.0f;
    for (int i = 0; i < IloscLiczonych(); ++i) {
        const int miejsce = m_zawodnicy.GetAt(i)->GetParamMiejsceWTabeli();
        suma += static_cast<float>(miejsce);
        const int dzielacy = ile.value(miejsce);
        // Example: places 1 and 4, with place 4 shared by two players, sum to 1 + 4 + 0.5 = 5.5.
        if (dzielacy > 1) {
            suma += 1.0f / static_cast<float>(dzielacy);
        }
    }
    const int najlepsze = UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::LICZBA_NAJLEPSZYCH_WYNIKOW);
    const int brakujacy = najlepsze - m_zawodnicy.GetSize();
    if (UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::LIMIT_WYNIKOW_WLACZONY) != 0 && najlepsze >= 1
        && brakujacy > 0) {
        // Example: with 3 counted and 2 players in a 20-player list, the missing player adds place
        // 21.
        const int poOstatnim = (m_wszyscy != nullptr ? m_wszyscy->GetSize() : 0) + 1;
        suma += static_cast<float>(brakujacy * poOstatnim);
    }
    return suma;
}

float CDruzynaInd::GetWynikProcentowy()
{
    const QHash<int, int> ile = IloscNaMiejscu(m_wszyscy);
    if (m_wszyscy != nullptr) {
        // Every player of the source list starts at bonus 0, so players who are not counted, or
        // finish outside the top ten, keep 0 after this call.
        for (CZawodnik* z : *m_wszyscy) {
            z->SetParamDruzynowkaIndParamBonus(0);
        }
    }
    float wynik = 0.0f;
    for (int i = 0; i < IloscLiczonych(); ++i) {
        CZawodnik* z = m_zawodnicy.GetAt(i);
        // No complete round yet: no percentage rather than a division by zero.
        const float procent
            = m_runda < 0 ? 0.0f : z->GetSumaPunktow(m_runda) / (static_cast<float>(m_runda + 1) * 2.0f) * 100.0f;
        z->SetParamDruzynowkaIndParamProcentWyniku(procent);
        wynik += procent;
        const int miejsce = z->GetParamMiejsceWTabeli();
        if (miejsce < 1 || miejsce > 10) {
            continue;
        }
        // Players sharing a place split the bonuses of the places they cover: two on place 2 get
        // (70 + 50) / 2 = 60 each; three on place 1 get 73.33, stored as 73, while the full 73.33
        // is added to the team.
        const int dzielacy = qMax(1, ile.value(miejsce));
        float bonus = 0.0f;
        for (int p = miejsce; p < miejsce + dzielacy; ++p) {
            bonus += Bonus(p);
        }
        bonus /= static_cast<float>(dzielacy);
        z->SetParamDruzynowkaIndParamBonus(static_cast<int>(bonus));
        wynik += bonus;
    }
    return wynik;
}

float CDruzynaInd::GetSumaPunktowDruzynowych()
{
    // The percentage mode runs GetWynikProcentowy, which also rewrites the players' stored
    // percentages and bonuses.
    return UstawienieDruzyny(m_ustawienia, SKlasyfikacjaDruzynowaInd::TRYB_PROCENTOWY) != 0
        ? GetWynikProcentowy()
        : GetSumaMiejscIndywidualnych();
}

float CDruzynaInd::GetSumaPierwszegoKryteriumPunktacjiPom() const
{
    float suma = 0.0f;
    const int r = m_runda;
    for (CZawodnik* z : m_zawodnicy) {
        // The criterion code picks which of the player's values is summed; a code not listed adds
        // nothing, so the sum is then 0.
        switch (m_kryterium) {
        case 1: suma += z->GetWarcabyTieBreakSolkoff(r); break;
        case 2: suma += z->GetBuchholtzSredni(r); break;
        case 3: suma += z->GetProgress(r); break;
        case 4: suma += static_cast<float>(z->GetLiczbaZwyciestw(r)); break;
        case 5: suma += z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(r, 0); break;
        case 6: suma += z->GetBerger(r); break;
        case 7: suma += z->GetKoyi(r); break;
        case 9: suma += z->GetDuzePunkty(r); break;
        case 10: suma += static_cast<float>(z->GetWynikProcentowy(r)); break;
        case 21: suma += z->GetRecznyTieBreak(); break;
        default: break;
        }
    }
    return suma;
}
