#pragma once

#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#include <QString>
#include <QStringList>

#include <vector>

// A small tournament written game by game: players are known by starting number (1..n),
// results by their text "2:0", "1:1", "0:2", "+:-", "-:+", "1+:1-", "1-:1+", or "?" for a
// pairing without a result. Rounds are counted from 0.
class Turniej
{
public:
    explicit Turniej(int gracze, const std::vector<int>& rankingi = {})
    {
        for (int i = 0; i < gracze; ++i) {
            CZawodnik* z = turniej.NowyZawodnik();
            z->SetNumerStartowy(i + 1);
            z->SetNazwiskoImie(QStringLiteral("Player %1").arg(i + 1));
            if (i < static_cast<int>(rankingi.size())) {
                z->SetRankingFmjd(rankingi[i]);
            }
        }
    }

    CZawodnik* operator[](int numer) const { return lista()->GetZawodnikNr(numer); }
    CListaZawodnikow* lista() const { return turniej.GetListaZawodnikow(); }

    void Partia(int runda, int bialy, int czarny, const char* wynik)
    {
        CZawodnik* a = (*this)[bialy];
        CZawodnik* b = (*this)[czarny];
        a->Skojarz(runda, b, KOLOR_BIALE, runda * 100 + bialy, false, -1);
        b->Skojarz(runda, a, KOLOR_CZARNE, runda * 100 + bialy, false, -1);
        const QStringList strony = QString::fromLatin1(wynik).split(QLatin1Char(':'));
        if (strony.size() != 2) {
            return;
        }
        Wynik(a, runda, strony.at(0));
        Wynik(b, runda, strony.at(1));
    }

    // A match of subgames: each entry is the white player's and the black player's symbol.
    void Podpartie(int runda, int bialy, int czarny, const std::vector<std::pair<eSYMBOL_WYNIKU, eSYMBOL_WYNIKU>>& gry)
    {
        Partia(runda, bialy, czarny, "?");
        CZawodnik* a = (*this)[bialy];
        CZawodnik* b = (*this)[czarny];
        for (const auto& gra : gry) {
            a->GetRunda(runda)->AddSubgameResult(gra.first, gra.second);
            b->GetRunda(runda)->AddSubgameResult(gra.second, gra.first);
        }
        a->SetWynik(runda, WYNIK_Z_PODPARTII, 0.0f);
        b->SetWynik(runda, WYNIK_Z_PODPARTII, 0.0f);
    }

    void Pauza(int runda, int numer) { (*this)[numer]->SetPauza(runda, true); }

    CTurniej turniej { false };

private:
    static void Wynik(CZawodnik* z, int runda, const QString& tekst)
    {
        if (tekst == QLatin1String("2")) {
            z->SetWynik(runda, WYNIK_WYGRANA, 2.0f);
        } else if (tekst == QLatin1String("1")) {
            z->SetWynik(runda, WYNIK_REMIS, 1.0f);
        } else if (tekst == QLatin1String("0")) {
            z->SetWynik(runda, WYNIK_PRZEGRANA, 0.0f);
        } else if (tekst == QLatin1String("+")) {
            z->SetWynik(runda, WYNIK_PLUS, 2.0f);
        } else if (tekst == QLatin1String("-")) {
            z->SetWynik(runda, WYNIK_MINUS, 0.0f);
        } else if (tekst == QLatin1String("1+")) {
            z->SetWynik(runda, WYNIK_REMIS_PLUS, 1.0f);
        } else if (tekst == QLatin1String("1-")) {
            z->SetWynik(runda, WYNIK_REMIS_MINUS, 1.0f);
        }
    }
};

// The six-player tournament of the score and tie-break tests, three rounds:
//   round 0: 1-2 2:0, 3-4 1:1, 5-6 +:- (a forfeit between two present players)
//   round 1: 1-3 1:1, 2-5 0:2, 4 has the bye, 6 is absent
//   round 2: 1-4 without a result, 2-6 two subgames (won, drawn), 3-5 1+:1-
// Scores after round 2: 1: 3, 2: 2, 3: 3, 4: 3, 5: 5, 6: 0.
inline void ZbudujSzostke(Turniej& t)
{
    t.Partia(0, 1, 2, "2:0");
    t.Partia(0, 3, 4, "1:1");
    t.Partia(0, 5, 6, "+:-");
    t.Partia(1, 1, 3, "1:1");
    t.Partia(1, 2, 5, "0:2");
    t.Pauza(1, 4);
    t.Partia(2, 1, 4, "?");
    t.Podpartie(2, 2, 6, { { WYNIK_WYGRANA, WYNIK_PRZEGRANA }, { WYNIK_REMIS, WYNIK_REMIS } });
    t.Partia(2, 3, 5, "1+:1-");
    t.turniej.SetOstatniaSkojarzonaRunda(2);
    for (int numer = 1; numer <= 6; ++numer) {
        t[numer]->GetRunda(2); // every player has records up to the last round
    }
}
