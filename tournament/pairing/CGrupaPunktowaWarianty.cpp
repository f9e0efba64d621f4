// Preferred opponents of a heterogeneous score group: every complete pairing of the group
// (a variant) is charged by how far its players float, and the partners of the best
// variants become each player's preferred opponents.

#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/CGrupaPunktowa.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>

namespace {
// Beyond this many variants (8!) the group is paired without preferred opponents.
constexpr int kMaxWariantow = 40320;

struct SWyliczanie
{
    int n = 0;
    std::vector<std::vector<int>> kandydaci; // later players each one may play
    std::vector<char> zajety;
    std::vector<int> partner;
    uint64_t maska = 0; // taken players, while the group has at most 64
    std::function<void()> zapisz;
    // Complete pairings reachable from a position and the taken players after it, capped
    // just above the limit.
    std::unordered_map<uint64_t, int> liczby[64];

    bool Pamiec() const { return n <= 64; }

    void Zajmij(int r, bool tak)
    {
        zajety[static_cast<size_t>(r)] = tak ? 1 : 0;
        if (Pamiec()) {
            maska = tak ? maska | uint64_t(1) << r : maska & ~(uint64_t(1) << r);
        }
    }

    int Policz(int d)
    {
        if (d == n) {
            return 1;
        }
        if (zajety[static_cast<size_t>(d)]) {
            return Policz(d + 1);
        }
        const uint64_t klucz = Pamiec() ? maska >> d : 0;
        if (Pamiec()) {
            const auto it = liczby[d].find(klucz);
            if (it != liczby[d].end()) {
                return it->second;
            }
        }
        int suma = 0;
        for (int r : kandydaci[static_cast<size_t>(d)]) {
            if (zajety[static_cast<size_t>(r)] || suma > kMaxWariantow) {
                continue;
            }
            Zajmij(r, true);
            suma = qMin(suma + Policz(d + 1), kMaxWariantow + 1);
            Zajmij(r, false);
        }
        if (Pamiec()) {
            liczby[d].emplace(klucz, suma);
        }
        return suma;
    }

    // Records every complete pairing, skipping branches that lead to none.
    void Wyliczaj(int d)
    {
        if (d == n) {
            zapisz();
            return;
        }
        if (zajety[static_cast<size_t>(d)]) {
            Wyliczaj(d + 1);
            return;
        }
        for (int r : kandydaci[static_cast<size_t>(d)]) {
            if (zajety[static_cast<size_t>(r)]) {
                continue;
            }
            Zajmij(r, true);
            partner[static_cast<size_t>(r)] = d;
            if (Policz(d + 1) > 0) {
                Wyliczaj(d + 1);
            }
            partner[static_cast<size_t>(r)] = -1;
            Zajmij(r, false);
        }
    }
};
} // namespace

void CGrupaPunktowa::OkreslPrzeciwnikowPreferowanychGrupy()
{
    if (m_jednorodna) {
        return;
    }
    const Zbior grupa(begin(), end());
    const int n = static_cast<int>(grupa.size());
    std::set<int> indeksy;
    int najwyzszy = 0;
    for (CZawodnik* p : grupa) {
        // The later players each one may play are kept by the enumeration itself, not in
        // the players: lists of a large group would hold half the square of its size in
        // every player until the next pairing.
        p->GetParamListaPrzeciwnikowTmp()->RemoveAll();
        p->SetParamWstepnieSkojarzony(false);
        p->GetParamListaPrzeciwnikowPreferowanych()->RemoveAll();
        indeksy.insert(p->GetParamIndexGrupyPunktowej());
        najwyzszy = qMax(najwyzszy, p->GetParamIndexGrupyPunktowej());
    }
    if (indeksy.size() < 3) {
        return;
    }
    SWyliczanie w;
    w.n = n;
    w.kandydaci.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (CzyMogaGrac(grupa[static_cast<size_t>(i)], grupa[static_cast<size_t>(j)])) {
                w.kandydaci[static_cast<size_t>(i)].push_back(j);
            }
        }
    }

    // The charges of the best variants found so far and their pairs.
    std::vector<int> najlepszy;
    std::vector<std::vector<std::pair<int, int>>> najlepsze;
    w.zapisz = [&] {
        std::vector<int> oplata(static_cast<size_t>(najwyzszy) + 1, 0);
        std::vector<std::pair<int, int>> pary;
        std::vector<char> wParze(static_cast<size_t>(n), 0);
        for (int r = 0; r < n; ++r) {
            const int d = w.partner[static_cast<size_t>(r)];
            if (d < 0) {
                continue;
            }
            pary.emplace_back(d, r);
            wParze[static_cast<size_t>(d)] = wParze[static_cast<size_t>(r)] = 1;
            const int ia = grupa[static_cast<size_t>(d)]->GetParamIndexGrupyPunktowej();
            const int ib = grupa[static_cast<size_t>(r)]->GetParamIndexGrupyPunktowej();
            oplata[static_cast<size_t>(qMax(ia, ib))] += qAbs(ia - ib);
        }
        QList<CZawodnik*> nizsi = m_nizsza.GetElementy();
        for (int s = 0; s < n; ++s) {
            if (wParze[static_cast<size_t>(s)]) {
                continue;
            }
            CZawodnik* sam = grupa[static_cast<size_t>(s)];
            const int indeks = sam->GetParamIndexGrupyPunktowej();
            int dodatek = indeks;
            for (int l = 0; l < nizsi.size(); ++l) {
                if (CzyMogaGrac(sam, nizsi[l])) {
                    const int indeksL = nizsi[l]->GetParamIndexGrupyPunktowej();
                    dodatek = indeksL < indeks ? indeks - indeksL : indeks;
                    nizsi.removeAt(l);
                    break;
                }
            }
            oplata[static_cast<size_t>(indeks)] += dodatek;
        }
        int porownanie = 0;
        if (najlepsze.empty()) {
            porownanie = -1;
        } else {
            for (int k = najwyzszy; k >= 0 && porownanie == 0; --k) {
                const int a = oplata[static_cast<size_t>(k)];
                const int b = najlepszy[static_cast<size_t>(k)];
                porownanie = a < b ? -1 : a > b ? 1 : 0;
            }
        }
        if (porownanie < 0) {
            najlepszy = oplata;
            najlepsze.clear();
        }
        if (porownanie <= 0) {
            najlepsze.push_back(std::move(pary));
        }
    };

    // Counts first, then records: a group with too many variants gets none at all. In an
    // odd group each player in turn, from the last, is the one left out.
    const auto wylicz = [&](bool zapisuj) {
        int licznik = 0;
        w.zajety.assign(static_cast<size_t>(n), 0);
        w.partner.assign(static_cast<size_t>(n), -1);
        w.maska = 0;
        const auto jeden = [&] {
            const int ile = w.Policz(0);
            licznik = qMin(licznik + ile, kMaxWariantow + 1);
            if (zapisuj && ile > 0) {
                w.Wyliczaj(0);
            }
        };
        if (n % 2 == 1) {
            for (int q = n - 1; q >= 0 && licznik <= kMaxWariantow; --q) {
                w.Zajmij(q, true);
                jeden();
                w.Zajmij(q, false);
            }
        } else {
            jeden();
        }
        return licznik;
    };
    const int warianty = wylicz(false);
    if (warianty > kMaxWariantow || warianty == 0) {
        return;
    }
    wylicz(true);
    for (const auto& pary : najlepsze) {
        for (const auto& [d, r] : pary) {
            CZawodnik* a = grupa[static_cast<size_t>(d)];
            CZawodnik* b = grupa[static_cast<size_t>(r)];
            if (a->GetParamListaPrzeciwnikowPreferowanych()->GetIndex(b) < 0) {
                a->GetParamListaPrzeciwnikowPreferowanych()->Add(b);
            }
            if (b->GetParamListaPrzeciwnikowPreferowanych()->GetIndex(a) < 0) {
                b->GetParamListaPrzeciwnikowPreferowanych()->Add(a);
            }
        }
    }
}
