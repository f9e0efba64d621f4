#pragma once

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/CStatusKojarzenia.h"

#include <QList>

#include <utility>
#include <vector>

// A tournament of n players with starting numbers 1..n (player k is z[k - 1]).
struct TurniejTestowy
{
    CTurniej turniej { false };
    QList<CZawodnik*> z;

    explicit TurniejTestowy(int n)
    {
        for (int i = 0; i < n; ++i) {
            z << turniej.NowyZawodnik();
            z.back()->SetNumerStartowy(i + 1);
            z.back()->SetNazwiskoImie(QStringLiteral("P%1").arg(i + 1));
        }
    }
    CListaZawodnikow& Lista() { return *turniej.GetListaZawodnikow(); }
    CZawodnik* Nr(int numer) { return z[numer - 1]; }
    // Starting numbers in the list's present order.
    std::vector<int> Kolejnosc()
    {
        std::vector<int> numery;
        for (const CZawodnik* x : Lista()) {
            numery.push_back(x->GetNumerStartowy());
        }
        return numery;
    }
    void Opcja(SOpcjeKojarzenia::EPole pole, int wartosc) { turniej.GetOpcjeKojarzenia().SetPole(pole, wartosc); }

    // A played game of a round: white, black, white's points (2, 1 or 0).
    void Partia(int runda, int biale, int czarne, int punktyBialych)
    {
        CZawodnik* b = Nr(biale);
        CZawodnik* c = Nr(czarne);
        // A pair keeps its number; a new one gets the next free number of the round.
        int numer = b->CzySkojarzony(runda) ? b->GetNumerPary(runda) : -1;
        if (numer < 0) {
            for (const CZawodnik* x : z) {
                numer = qMax(numer, x->CzySkojarzony(runda) ? x->GetNumerPary(runda) : -1);
            }
            ++numer;
        }
        b->Skojarz(runda, c, KOLOR_BIALE, numer, false, -1);
        c->Skojarz(runda, b, KOLOR_CZARNE, numer, false, -1);
        const auto symbol = [](int p) { return p == 2 ? WYNIK_WYGRANA : p == 1 ? WYNIK_REMIS : WYNIK_PRZEGRANA; };
        b->SetWynik(runda, symbol(punktyBialych), static_cast<float>(punktyBialych));
        c->SetWynik(runda, symbol(2 - punktyBialych), static_cast<float>(2 - punktyBialych));
    }

    // Pairs of a round as (white, black) starting numbers in board order; a bye as (n, 0).
    std::vector<std::pair<int, int>> Pary(int runda)
    {
        std::vector<std::pair<int, int>> pary;
        for (int numer = 0; numer <= Lista().GetNumerOstatniaPara(runda); ++numer) {
            SPtrPara para;
            if (Lista().GetSkojarzonaPara(runda, numer, para) && para.first && para.second) {
                pary.emplace_back(para.first->GetNumerStartowy(), para.second->GetNumerStartowy());
            }
        }
        if (CZawodnik* pauza = Lista().GetPauzujacy(runda)) {
            pary.emplace_back(pauza->GetNumerStartowy(), 0);
        }
        return pary;
    }
};

// Records what the pairing reports.
struct StatusTestowy : CStatusKojarzenia
{
    int wywolania = 0;
    void SetParametry(float, int, int) override { ++wywolania; }
};
