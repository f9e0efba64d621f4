// Pairs of a round, the game map of the online services, complete rounds and places.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

namespace {
const QString kPustaPartia = QStringLiteral("[Empty]");
}

// Returns the index of the pair that follows index po in the round's pair list and writes that
// pair to para. It returns -1 and leaves para as it was when no pair follows. Passing po = -1
// starts at the first pair. A team tournament walks the board pairs of all its matches in order.
int CTurniej::GetNastepnaParaZawodnikow(int runda, int po, SPtrPara& para) const
{
    return m_druzynowy ? GetNastepnaParaZawodnikowDruz(runda, po, para) : GetNastepnaParaZawodnikowInd(runda, po, para);
}

namespace {
int NastepnaPara(const QList<SPtrPara>& pary, int po, SPtrPara& para)
{
    // Any po below -1 is clamped to the start, so po = -5 gives position 0, the same as po = -1.
    // The list is rebuilt on every call, so a walk over n pairs rebuilds it n times.
    const int pozycja = qMax(po + 1, 0);
    if (pozycja >= pary.size()) {
        return -1;
    }
    para = pary.at(pozycja);
    return pozycja;
}
} // namespace

int CTurniej::GetNastepnaParaZawodnikowInd(int runda, int po, SPtrPara& para) const
{
    return NastepnaPara(ParyRundyInd(runda), po, para);
}

int CTurniej::GetNastepnaParaZawodnikowDruz(int runda, int po, SPtrPara& para) const
{
    return NastepnaPara(ParyRundyDruz(runda), po, para);
}

QList<SPtrPara> CTurniej::GetParyRundy(int runda) const
{
    return m_druzynowy ? ParyRundyDruz(runda) : ParyRundyInd(runda);
}

QList<SPtrPara> CTurniej::ParyRundyInd(int runda) const
{
    // The pair of a number is found through the first player of the list who has it, as
    // the list's own look-up does; one pass instead of one scan per pair number.
    QList<SPtrPara> pary;
    const CListaZawodnikow* lista = GetListaZawodnikow();
    if (lista == nullptr) {
        return pary;
    }
    // Keyed by pair number, so the pairs come out in ascending pair-number order. A player is
    // skipped when it has no record for the round, is not paired, or has a negative pair number.
    QMap<int, CZawodnik*> pierwsi;
    for (CZawodnik* zawodnik : lista->GetElementy()) {
        const int numer = zawodnik->GetNumerPary(runda);
        if (zawodnik->CzySkojarzony(runda) && numer >= 0 && !pierwsi.contains(numer)) {
            pierwsi.insert(numer, zawodnik);
        }
    }
    for (CZawodnik* zawodnik : pierwsi) {
        // CzySkojarzony was true only with a record present, so ZnajdzRunde is not null here. A
        // pair whose opponent is not in the list is dropped.
        CZawodnik* przeciwnik = zawodnik->ZnajdzRunde(runda)->GetPrzeciwnik(lista);
        if (przeciwnik == nullptr) {
            continue;
        }
        // A first player who is not white (black or no colour) goes second, and the opponent goes
        // first.
        const bool bialy = zawodnik->GetKolorBierek(runda) == KOLOR_BIALE;
        pary.append(bialy ? SPtrPara { zawodnik, przeciwnik } : SPtrPara { przeciwnik, zawodnik });
    }
    return pary;
}

QList<SPtrPara> CTurniej::ParyRundyDruz(int runda) const
{
    QList<SPtrPara> pary;
    if (m_listaDruzyn == nullptr) {
        return pary;
    }
    SPtrParaDruzyn mecz;
    // Walks the team matches by index k until the list reports no more. For each match it visits
    // boards 0 through the last board number inclusive. Boards with a missing player are skipped,
    // and a black first player is swapped to second, so the first member is white.
    for (int k = 0; m_listaDruzyn->GetSkojarzonaParaIndex(runda, k, mecz); ++k) {
        const int szachownice = m_listaDruzyn->GetNrOstatniejParyZawodnikow(runda, &mecz);
        for (int szachownica = 0; szachownica <= szachownice; ++szachownica) {
            SPtrPara para;
            if (!m_listaDruzyn->GetSkojarzonaParaZawodnikowIndex(runda, szachownica, &mecz, para)
                || para.first == nullptr || para.second == nullptr) {
                continue;
            }
            if (para.first->GetKolorBierek(runda) == KOLOR_CZARNE) {
                std::swap(para.first, para.second);
            }
            pary.append(para);
        }
    }
    return pary;
}

QStringList CTurniej::KluczePary(int runda, const SPtrPara& para) const
{
    const CDaneRundowe* dane = para.first->ZnajdzRunde(runda);
    // There is one key per subgame, counted from the first player's record and never fewer than 1.
    // A pair without a record or subgames still gets the subgame-0 key, and 3 subgame results give
    // keys 0, 1 and 2.
    const int ilosc = qMax(dane != nullptr ? dane->GetSubgameResultsSize() : 0, 1);
    QStringList klucze;
    for (int podpartia = 0; podpartia < ilosc; ++podpartia) {
        klucze.append(GetKluczPartii(runda, para.first->GetIdZawodnika(), para.second->GetIdZawodnika(), podpartia));
    }
    return klucze;
}

void CTurniej::InitZeroGames(int runda)
{
    for (const SPtrPara& para : GetParyRundy(runda)) {
        // With subgames on and m_iloscPartiiWMeczu = 4, both players' records get
        // fillEmptySubgamesResults(3) before KluczePary runs. KluczePary sizes its keys from those
        // results. GetRunda creates any missing records first.
        if (m_podpartieWlaczone != 0 && m_iloscPartiiWMeczu > 0) {
            para.first->GetRunda(runda)->fillEmptySubgamesResults(m_iloscPartiiWMeczu - 1);
            para.second->GetRunda(runda)->fillEmptySubgamesResults(m_iloscPartiiWMeczu - 1);
        }
        for (const QString& klucz : KluczePary(runda, para)) {
            // A stored game that is not empty is kept; only missing or empty values receive the
            // marker.
            if (GetMapaPartii().value(klucz).isEmpty()) {
                GetMapaPartii().insert(klucz, kPustaPartia);
            }
        }
    }
}

void CTurniej::RemoveZeroGames(int runda)
{
    for (const SPtrPara& para : GetParyRundy(runda)) {
        for (const QString& klucz : KluczePary(runda, para)) {
            // Removes every key of the round's pairs, including stored games and not only the
            // markers.
            GetMapaPartii().remove(klucz);
        }
    }
}

bool CTurniej::CzyRundaPelna(int runda) const
{
    // Without the online-game link, a team round is full only when at least one team pair exists
    // and every pair has a second team with a result.
    if (m_druzynowy && m_linkGierOnline == 0) {
        // The team pairs decide, judged by the second team's record.
        SPtrParaDruzyn mecz;
        int ile = 0;
        for (int k = 0; m_listaDruzyn->GetSkojarzonaParaIndex(runda, k, mecz); ++k) {
            ++ile;
            if (mecz.second == nullptr || mecz.second->GetSymbolWyniku(runda) == WYNIK_BRAK) {
                return false;
            }
        }
        return ile > 0;
    }
    // Otherwise every pair's first (white) player must have a result. An individual round with no
    // pairs counts as full, but a team round with none does not.
    const QList<SPtrPara> pary = GetParyRundy(runda);
    for (const SPtrPara& para : pary) {
        if (para.first->GetSymbolWyniku(runda) == WYNIK_BRAK) {
            return false;
        }
    }
    return !m_druzynowy || !pary.isEmpty();
}

int CTurniej::GetIloscPelnychRund(bool pierwszaRundaLiczona) const
{
    // Stops at the first round that is not full and returns the round before it. With rounds 0 and
    // 1 full and round 2 open, it returns 1. An open round 0 gives -1 or 0 depending on the flag.
    // When all rounds are full, it returns the last paired round.
    for (int runda = 0; runda <= m_ostatniaSkojarzonaRunda; ++runda) {
        if (CzyRundaPelna(runda)) {
            continue;
        }
        if (runda == 0) {
            return pierwszaRundaLiczona ? -1 : 0;
        }
        return runda - 1;
    }
    return m_ostatniaSkojarzonaRunda;
}

void CTurniej::GamesCompletedRemaining(int runda, int& ukonczone, int& pozostale) const
{
    ukonczone = 0;
    pozostale = 0;
    // With the link it counts the pairs of GetParyRundy, which are board pairs in a team
    // tournament. Without it, only team matches count, judged by the second team's result. Both
    // counts stay 0 when there is no team list.
    if (m_linkGierOnline != 0) {
        for (const SPtrPara& para : GetParyRundy(runda)) {
            (para.first->GetSymbolWyniku(runda) != WYNIK_BRAK ? ukonczone : pozostale) += 1;
        }
        return;
    }
    if (m_listaDruzyn == nullptr) {
        return;
    }
    SPtrParaDruzyn mecz;
    for (int k = 0; m_listaDruzyn->GetSkojarzonaParaIndex(runda, k, mecz); ++k) {
        if (mecz.first == nullptr || mecz.second == nullptr) {
            continue;
        }
        (mecz.second->GetSymbolWyniku(runda) != WYNIK_BRAK ? ukonczone : pozostale) += 1;
    }
}

// Without a set online round, the current round is the one after the last full round. An open
// round 0 gives -1 + 1 = 0.
int CTurniej::GetLiAktualnaRunda() const { return m_rundaOnline != -1 ? m_rundaOnline : GetIloscPelnychRund(true) + 1; }

QString CTurniej::GetTournamentWebKeyForGames() const
{
    QString klucz = m_webKey;
    // replace changes only the local copy, so m_webKey keeps its slashes. Each '/' becomes
    // "[@SL]".
    return klucz.replace(QLatin1Char('/'), QStringLiteral("[@SL]"));
}

void CTurniej::UstalMiejscaZawodnikow(CSortArray& posortowani) const
{
    // Ties are judged at the last full round. With false, an open round 0 gives round 0 rather
    // than -1.
    const int runda = GetIloscPelnychRund(false);
    auto zgodni = [&](CZawodnik* a, CZawodnik* b) {
        // Players tie only if all seven slots agree. Code 8 compares the points each scored
        // against the other, and the other codes compare tie-break texts.
        for (int slot = 0; slot < 7; ++slot) {
            if (m_tieBreak[slot] == 8) {
                // Direct encounter: each scored the same against the other.
                if (a->GetSumaPunktowZPrzeciwnikiem(runda, b->GetIdZawodnika())
                    != b->GetSumaPunktowZPrzeciwnikiem(runda, a->GetIdZawodnika())) {
                    return false;
                }
            } else if (a->GetTieBreakStr(runda, slot, true, false) != b->GetTieBreakStr(runda, slot, true, false)) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < posortowani.GetSize(); ++i) {
        CZawodnik* zawodnik = posortowani.GetAt(i);
        // Each player is compared only with the one before, so a shared place carries along a run.
        // For example, with players 2 and 3 (1-based) tied, the places are 1, 2, 2, 4.
        if (i > 0 && zgodni(posortowani.GetAt(i - 1), zawodnik)) {
            zawodnik->SetParamMiejsceWTabeli(posortowani.GetAt(i - 1)->GetParamMiejsceWTabeli());
        } else {
            zawodnik->SetParamMiejsceWTabeli(i + 1);
        }
    }
}

bool CTurniej::CzyRundaFinalowa(int runda) const
{
    return m_grupaFinalowaWlaczona != 0 && runda >= m_pierwszaRundaFinalowa;
}
