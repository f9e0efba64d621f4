#pragma once

#include "tournament/model/CSortArray.h"
#include "tournament/pairing/CMacierzPar.h"

#include <QHash>

#include <cstdint>
#include <unordered_set>
#include <vector>

class CGeneratorLosowy;
class CStatusKojarzenia;
class CZawodnik;

// One score group of a Swiss round: every still unpaired player at or above a threshold (a
// score group plus whoever floated down into it), in pairing order, with the unpaired
// players below it as the lower list. It pairs its players one pair at a time by weight,
// gives the bye and chooses the down-floater. Created by the pairing driver for one call;
// it holds the players, never owns them.
class CGrupaPunktowa : public CSortArray
{
public:
    using Zbior = std::vector<CZawodnik*>;

    CGrupaPunktowa();
    ~CGrupaPunktowa() override;

    // --- set-up by the driver ---
    void SetTurniej(CTurniej* turniej);
    void SetStatus(CStatusKojarzenia* status) { m_status = status; }
    void SetGenerator(CGeneratorLosowy* generator) { m_generator = generator; }
    void SetTrybLuzny(bool luzny) { m_trybLuzny = luzny; }
    void SetOstatniaRundaRegulacja(bool wlacz) { m_ostatniaRunda = wlacz; }
    // Advances the round by one and clears the counters, flags and the matrix.
    void PrzygotujDoKojarzenia(bool ostatniaRunda);
    int GetLicznikPar() const { return m_licznikPar; }
    int GetAktualnaRunda() const { return m_runda; }
    void SetAktualnaRunda(int runda) { m_runda = runda; }
    bool GetCzyKojarzenieMozliwe() const { return m_mozliwe; }
    bool CzyJednorodna() const { return m_jednorodna; }
    int GetWspolczynnikX() const { return m_x; }
    int GetBilansKolorow() const { return m_bilansKolorow; }
    int GetIloscRoznychPunktow() const { return m_roznePunkty; }
    const CSortArray& GetListaNizsza() const { return m_nizsza; }
    const CMacierzPar& GetMacierz() const { return m_macierz; }

    // --- loading ---
    // Reloads the group (score at or above the threshold) and the lower list from the
    // source, skipping players who are paired, have the bye or are out of the round. True
    // when the group is not empty.
    bool WczytajZawodnikow(float prog, const CSortArray& zrodlo);
    // Builds the pair matrix over the players of the group.
    void WczytajMacierzPar();

    // --- pair tests ---
    int GetMacierzPar(const CZawodnik* a, const CZawodnik* b) const { return m_macierz.Bajt(a, b); }
    bool CzyMogaGrac(const CZawodnik* a, const CZawodnik* b) const { return m_macierz.MogaGrac(a, b); }
    bool ZgodnoscKoloru(const CZawodnik* a, const CZawodnik* b) const;
    bool CzyKoloryPreferowane(const CZawodnik* a, const CZawodnik* b) const;

    // --- feasibility: can every player of a set be paired (one left over when odd) ---
    bool CzyIstniejeWariant(CZawodnik* a, CZawodnik* b);
    bool CzyIstniejeWariantBez(CZawodnik* a);
    void UstalCzyMoznaSkojarzycGrupe();
    // Exact up to 17 players, greedy above.
    bool CzyMoznaSkojarzyc(Zbior zbior);
    bool CzyJestWariantDokladny(Zbior zbior);
    bool CzyJestWariantZachlanny(Zbior zbior);
    // Sets the players' numbers of possible and of colour-fitting opponents in the set;
    // returns the number of players with no possible opponent.
    int UstalParametryIlosciowe(const Zbior& zbior);
    int RedukujParametryIlosciowe(const Zbior& zbior, const CZawodnik* a, const CZawodnik* b);
    // Smallest number of players (minus one) of the group without a and b that cannot be
    // paired with fitting colours.
    int GetIloscKolorowBezPary(CZawodnik* a, CZawodnik* b = nullptr);
    // The same count by the plain depth-first search over the pairs.
    int GetIloscKolorowBezParyPrzeszukanie(CZawodnik* a, CZawodnik* b = nullptr);
    // Whether the set without a (and b) pairs upper half against lower half within the
    // colour balance.
    bool CzyJestWariantZPrzemiennosciaS1S2NM(CZawodnik* a, CZawodnik* b, const Zbior& zbior);
    // The halves test of the group without a and b when both lie in the same half;
    // otherwise whether some pair, an upper player from the last one up with a later player
    // he may play, can be taken out of the rest so that the remainder passes the test.
    // Not used by the pairing itself.
    bool REMCzyJestWariantZPrzemiennosciaS1S2NMPominPare(CZawodnik* a, CZawodnik* b);

    // --- group values ---
    void ObliczWspolczynnikX();
    void ObliczCzyJednorodna();
    void UstalPolozenia();

    // --- pairing ---
    bool ZnajdzZawodnikaPauzujacego();
    void UstalKolory1Runda(int kolor);
    bool SkojarzGrupePunktowa();
    // Weight of the pair a-b (0: not to be paired). A pair whose bound (GornaGranicaPary)
    // or cheap terms cannot weigh more than `ponad` gets a weight of at most `ponad` without
    // the costly tests.
    float WspOptymalnaPara(CZawodnik* a, CZawodnik* b, float ponad, float granica);
    int WspPolozeniaWzajemnegoZawodnikow(const CZawodnik* a, const CZawodnik* b) const;
    // Highest weight the pair a-b could have, from the terms known before the costly tests.
    float GornaGranicaPary(const CZawodnik* a, const CZawodnik* b) const;
    void OkreslPrzeciwnikowPreferowanychGrupy();
    bool ZnajdzOptymalnaPare();
    float WspPrzenoszonegoNizej(CZawodnik* z);
    float WspKojarzeniaResztyZ(CZawodnik* z);
    void SkojarzPare(CZawodnik* a, CZawodnik* b);
    int PorownajHistorieKolorow(const CZawodnik* a, const CZawodnik* b) const;
    // Colour the row player a receives (1 or 2) by the colour table.
    int KolorPary(const CZawodnik* a, const CZawodnik* b) const;
    CZawodnik* ZnajdzZawodnikaPrzenoszonegoNizejGrJednorodna();

private:
    struct SKlucz
    {
        float punkty = 0.0f;
        float k1 = 0.0f;
        float k2 = 0.0f;
        int numer = 0;
    };
    SKlucz Klucz(CZawodnik* z);
    static int PorownajKlucze(const SKlucz& ka, const SKlucz& kb);
    void SortujKojarzenieZKluczem(CSortArray& lista);
    // The source in pairing order, or null when two of its players share a key (their
    // order is then left to the sort of each loaded group).
    const std::vector<CZawodnik*>* KolejnoscZrodla(const CSortArray& zrodlo);
    bool CzyPomijany(const CZawodnik* z) const;
    // Whether the weight starts from the feasibility test of the group without the pair.
    bool CzyTestWariantu() const;
    // Takes a player out of the group and keeps the counts of the group current.
    void UsunZGrupy(CZawodnik* z);
    void PoliczGrupe();
    void UstalMinimum();
    bool TestGrupyBez(CZawodnik* a, CZawodnik* b);
    void PoZmianieGrupy();
    bool SzukajKolorow(Zbior zbior, int& wynik);
    bool SzukajPolowek(int i, int n, int p);
    static bool WTejSamejPolowie(const CZawodnik* a, const CZawodnik* b, const Zbior& zbior);
    // Whether s and r may form a pair of the halves search with N - P of the open players.
    bool DozwolonaWPolowkach(const CZawodnik* s, const CZawodnik* r, int roznica) const;
    bool CzyZestawWolny() const;
    void Status();

    CStatusKojarzenia* m_status = nullptr;
    CGeneratorLosowy* m_generator = nullptr;
    bool m_trybLuzny = false;
    int m_bezPary = 0;
    CSortArray m_nizsza;
    bool m_ostatniaRunda = false;
    int m_licznikPar = 0;
    bool m_jednorodna = false;
    bool m_mozliwe = false;
    CMacierzPar m_macierz;
    int m_runda = -1;
    int m_roznePunkty = 0;
    float m_prog = 0.0f;
    int m_x = 0;
    int m_bilansKolorow = 0;

    // Possible opponents of each group player inside the group, by matrix index.
    std::vector<int> m_mozliwiWGrupie;
    std::vector<uint64_t> m_maskaGrupy;
    int m_minimumWGrupie = 0;
    // Lower players from a score-group index on, with their possible opponents among them.
    struct SNizsi
    {
        Zbior zawodnicy;
        std::vector<int> mozliwi;
    };
    QHash<int, SNizsi> m_nizsiOd;
    const SNizsi& NizsiOd(int indeks);
    QHash<const CZawodnik*, SKlucz> m_klucze;
    // The last source loaded from and its players in pairing order.
    std::vector<CZawodnik*> m_zrodlo;
    std::vector<CZawodnik*> m_kolejnosc;
    bool m_kolejnoscJednoznaczna = false;
    std::vector<SKlucz> m_kluczeMacierzy;
    // Working data of the halves search.
    std::vector<CZawodnik*> m_s1;
    std::vector<CZawodnik*> m_s2;
    std::vector<std::vector<int>> m_kandydaci;
    std::vector<char> m_zajete;
    uint64_t m_maskaZajetych = 0;
    std::unordered_set<uint64_t> m_nieudane;
};
