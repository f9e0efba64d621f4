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

int CTurniej::GetNastepnaParaZawodnikow(int runda, int po, SPtrPara& para) const
{
    return m_druzynowy ? GetNastepnaParaZawodnikowDruz(runda, po, para) : GetNastepnaParaZawodnikowInd(runda, po, para);
}

int CTurniej::GetNastepnaParaZawodnikowInd(int runda, int po, SPtrPara& para) const
{
    const CListaZawodnikow* lista = GetListaZawodnikow();
    if (lista == nullptr) {
        return -1;
    }
    int pozycja = -1;
    const int ostatnia = lista->GetNumerOstatniaPara(runda);
    for (int numer = 0; numer <= ostatnia; ++numer) {
        SPtrPara znaleziona;
        if (!lista->GetSkojarzonaPara(runda, numer, znaleziona) || znaleziona.first == nullptr
            || znaleziona.second == nullptr) {
            continue;
        }
        if (++pozycja > po) {
            para = znaleziona;
            return pozycja;
        }
    }
    return -1;
}

int CTurniej::GetNastepnaParaZawodnikowDruz(int runda, int po, SPtrPara& para) const
{
    if (m_listaDruzyn == nullptr) {
        return -1;
    }
    int pozycja = -1;
    SPtrParaDruzyn mecz;
    for (int k = 0; m_listaDruzyn->GetSkojarzonaParaIndex(runda, k, mecz); ++k) {
        const int szachownice = m_listaDruzyn->GetNrOstatniejParyZawodnikow(runda, &mecz);
        for (int szachownica = 0; szachownica <= szachownice; ++szachownica) {
            SPtrPara znaleziona;
            if (!m_listaDruzyn->GetSkojarzonaParaZawodnikowIndex(runda, szachownica, &mecz, znaleziona)
                || znaleziona.first == nullptr || znaleziona.second == nullptr) {
                continue;
            }
            if (++pozycja <= po) {
                continue;
            }
            if (znaleziona.first->GetKolorBierek(runda) == KOLOR_CZARNE) {
                std::swap(znaleziona.first, znaleziona.second);
            }
            para = znaleziona;
            return pozycja;
        }
    }
    return -1;
}

QStringList CTurniej::KluczePary(int runda, const SPtrPara& para) const
{
    const CDaneRundowe* dane = para.first->ZnajdzRunde(runda);
    const int ilosc = qMax(dane != nullptr ? dane->GetSubgameResultsSize() : 0, 1);
    QStringList klucze;
    for (int podpartia = 0; podpartia < ilosc; ++podpartia) {
        klucze.append(GetKluczPartii(runda, para.first->GetIdZawodnika(), para.second->GetIdZawodnika(), podpartia));
    }
    return klucze;
}

void CTurniej::InitZeroGames(int runda)
{
    SPtrPara para;
    for (int po = GetNastepnaParaZawodnikow(runda, -1, para); po >= 0;
         po = GetNastepnaParaZawodnikow(runda, po, para)) {
        if (m_podpartieWlaczone != 0 && m_iloscPartiiWMeczu > 0) {
            para.first->GetRunda(runda)->fillEmptySubgamesResults(m_iloscPartiiWMeczu - 1);
            para.second->GetRunda(runda)->fillEmptySubgamesResults(m_iloscPartiiWMeczu - 1);
        }
        for (const QString& klucz : KluczePary(runda, para)) {
            if (GetMapaPartii().value(klucz).isEmpty()) {
                GetMapaPartii().insert(klucz, kPustaPartia);
            }
        }
    }
}

void CTurniej::RemoveZeroGames(int runda)
{
    SPtrPara para;
    for (int po = GetNastepnaParaZawodnikow(runda, -1, para); po >= 0;
         po = GetNastepnaParaZawodnikow(runda, po, para)) {
        for (const QString& klucz : KluczePary(runda, para)) {
            GetMapaPartii().remove(klucz);
        }
    }
}

bool CTurniej::CzyRundaPelna(int runda) const
{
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
    SPtrPara para;
    int ile = 0;
    for (int po = GetNastepnaParaZawodnikow(runda, -1, para); po >= 0;
         po = GetNastepnaParaZawodnikow(runda, po, para)) {
        ++ile;
        if (para.first->GetSymbolWyniku(runda) == WYNIK_BRAK) {
            return false;
        }
    }
    return !m_druzynowy || ile > 0;
}

int CTurniej::GetIloscPelnychRund(bool pierwszaRundaLiczona) const
{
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
    if (m_linkGierOnline != 0) {
        SPtrPara para;
        for (int po = GetNastepnaParaZawodnikow(runda, -1, para); po >= 0;
             po = GetNastepnaParaZawodnikow(runda, po, para)) {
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

int CTurniej::GetLiAktualnaRunda() const { return m_rundaOnline != -1 ? m_rundaOnline : GetIloscPelnychRund(true) + 1; }

QString CTurniej::GetTournamentWebKeyForGames() const
{
    QString klucz = m_webKey;
    return klucz.replace(QLatin1Char('/'), QStringLiteral("[@SL]"));
}

void CTurniej::UstalMiejscaZawodnikow(CSortArray& posortowani) const
{
    const int runda = GetIloscPelnychRund(false);
    auto zgodni = [&](CZawodnik* a, CZawodnik* b) {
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
