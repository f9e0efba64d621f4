#pragma once

#include "tournament/model/CZawodnik.h"
#include "tournament/model/Typy.h"

#include <QList>

#include <cstdint>
#include <vector>

class CTurniej;

// Who may meet whom in the round being paired, and whether their expected colours fit.
// Built once per pairing over every player to be paired; each player's row is a bit set
// indexed by the player's matrix index (CZawodnik::GetParamIndeksKojarzenia), so the
// memory is n * n / 8 bytes whatever the players' ids are. The colour bit is taken from the
// expected colours at build time.
class CMacierzPar
{
public:
    // The options of the pairing that the matrix and the score groups read.
    struct SOpcje
    {
        bool kolory = false; // take colours into consideration
        bool ostatniaRunda = false; // last-round colour regulation applies
        bool klub = false;
        bool federacja = false;
        bool grupa = false;
        int zakresKlubu = 0;
        int zakresFederacji = 0;
        int zakresGrupy = 0;
        bool walkowery = false; // pair again games not played
        eTIE_BREAK kryteriumGlowne = 11;
    };

    CMacierzPar() = default;
    CMacierzPar(const CMacierzPar&) = delete;
    CMacierzPar& operator=(const CMacierzPar&) = delete;
    ~CMacierzPar();

    static SOpcje OpcjeTurnieju(const CTurniej& turniej, int runda, bool ostatniaRunda);
    // Whether a restriction with the range applies in the round.
    static bool SprawdzZakres(int zakres, int iloscRund, int runda);

    // Numbers the players and builds their rows; players outside keep index -1.
    void Zbuduj(CTurniej* turniej, const QList<CZawodnik*>& zawodnicy, int runda, const SOpcje& opcje);
    // Gives back the players' matrix indexes.
    void Zwolnij();

    const SOpcje& Opcje() const { return m_opcje; }
    int GetRozmiar() const { return static_cast<int>(m_zawodnicy.size()); }
    CZawodnik* Zawodnik(int indeks) const { return m_zawodnicy[static_cast<size_t>(indeks)]; }
    int Slowa() const { return m_slowa; }
    const uint64_t* Wiersz(int indeks) const { return m_bity.data() + static_cast<size_t>(indeks) * m_slowa; }

    bool MogaGrac(int a, int b) const { return (Wiersz(a)[b >> 6] >> (b & 63)) & 1U; }
    bool MogaGrac(const CZawodnik* a, const CZawodnik* b) const
    {
        const int ia = a->GetParamIndeksKojarzenia();
        const int ib = b->GetParamIndeksKojarzenia();
        return ia >= 0 && ib >= 0 && MogaGrac(ia, ib);
    }
    // 0 may not play, 1 may play with clashing colours, 3 may play with fitting colours.
    int Bajt(const CZawodnik* a, const CZawodnik* b) const;
    static bool KoloryPasuja(int pierwszy, int drugi);
    // Expected colour of a player when the matrix was built.
    int KolorMacierzy(const CZawodnik* z) const;

    size_t Pamiec() const { return m_bity.capacity() * sizeof(uint64_t); }

private:
    void Zabron(int a, int b);
    bool PonadLimit(CZawodnik* z, int runda) const;

    SOpcje m_opcje;
    std::vector<CZawodnik*> m_zawodnicy;
    std::vector<int> m_kolory; // expected colours at build time
    int m_slowa = 0;
    std::vector<uint64_t> m_bity;
};
