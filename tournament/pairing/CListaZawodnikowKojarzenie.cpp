// The Swiss pairing of the next round of an individual tournament.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/CGeneratorLosowy.h"
#include "tournament/pairing/CGrupaPunktowa.h"
#include "tournament/pairing/CStatusKojarzenia.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The round's records as they were before the pairing, to put back when it fails.
class CKopiaRundy
{
public:
    // Each player with a record for the round gets a working copy of it (data, team id and
    // manual-pairing flag), and the original is kept in the entry, so the pairing writes only on
    // copies. Every player's round count is noted as well, so that records added later can be cut
    // off. For example, a player with 5 records, paired for round 5, has no record swapped and is
    // cut back to 5 on restore.
    CKopiaRundy(const CSortArray& lista, int runda)
        : m_runda(runda)
    {
        for (CZawodnik* z : lista) {
            SWpis wpis { z, static_cast<int>(z->GetRundy().size()), nullptr };
            if (runda < wpis.iloscRund) {
                const CDaneRundowe* stara = z->GetRundy().at(runda);
                auto* robocza = new CDaneRundowe();
                robocza->KopiujDaneRundowe(stara);
                robocza->SetIdDruzyny(stara->GetIdDruzyny());
                robocza->setManualPairing(stara->GetManualPairing());
                wpis.stara = z->PodmienRunde(runda, robocza);
            }
            m_wpisy.push_back(wpis);
        }
    }
    // Only the originals still held are deleted. After a successful pairing these are the replaced
    // records. After Przywroc they were handed back and set to null, so none is freed twice.
    ~CKopiaRundy()
    {
        for (const SWpis& wpis : m_wpisy) {
            delete wpis.stara;
        }
    }
    CKopiaRundy(const CKopiaRundy&) = delete;
    CKopiaRundy& operator=(const CKopiaRundy&) = delete;

    // Puts each original back and deletes the working copy that PodmienRunde hands out. It then
    // trims the player's rounds to the count taken at construction, which drops every record the
    // failed pairing appended.
    void Przywroc()
    {
        for (SWpis& wpis : m_wpisy) {
            if (wpis.stara != nullptr) {
                delete wpis.zawodnik->PodmienRunde(m_runda, wpis.stara);
                wpis.stara = nullptr;
            }
            wpis.zawodnik->ObetnijRundy(wpis.iloscRund);
        }
    }

private:
    struct SWpis
    {
        CZawodnik* zawodnik;
        int iloscRund;
        CDaneRundowe* stara;
    };
    int m_runda;
    std::vector<SWpis> m_wpisy;
};

// The steps of one pairing over a list.
class CKojarzenie
{
public:
    // The round being paired follows the last paired one. The last-round colour regulation is on
    // only when its option is set and this round is the last: with 9 rounds and round 7 the last
    // paired, 9 <= 9, so round 8 gets it.
    CKojarzenie(CListaZawodnikow& lista, CTurniej* turniej, CStatusKojarzenia* status, CGeneratorLosowy* generator)
        : m_lista(lista)
        , m_turniej(turniej)
    {
        m_runda = turniej->GetOstatniaSkojarzonaRunda() + 1;
        const SOpcjeKojarzenia& opcje = turniej->GetOpcjeKojarzenia();
        const bool ostatnia = opcje.GetPole(SOpcjeKojarzenia::KOLOR_OSTATNIA_RUNDA) != 0
            && turniej->GetIloscRund() <= turniej->GetOstatniaSkojarzonaRunda() + 2;
        m_grupa.SetTurniej(turniej);
        m_grupa.SetStatus(status);
        m_grupa.SetGenerator(generator);
        m_grupa.SetAktualnaRunda(m_runda);
        m_grupa.SetOstatniaRundaRegulacja(ostatnia);
        m_kolor1 = opcje.GetPole(SOpcjeKojarzenia::OPCJA_KOJARZENIA);
    }

    int Runda() const { return m_runda; }

    // Every player's pairing parameters are reset before the group is loaded, because NumerujGrupy
    // and the score-group pairing read them. The pairing then walks the score thresholds from the
    // top down. Any failure returns false, and the caller puts the old records back.
    bool Kojarz()
    {
        for (CZawodnik* z : m_lista) {
            z->SetParamSortRandomizer(0);
            z->SetParamIndexGrupyPunktowej(0);
            z->UstalParametryDoKojarzenia(m_runda);
        }
        // Both bounds start at 0, so the lowest is never above 0 and the highest never below it.
        float najnizsza = 0.0f;
        float najwyzsza = 0.0f;
        for (const CZawodnik* z : m_lista) {
            najnizsza = qMin(najnizsza, z->GetParamSumaPunktow());
            najwyzsza = qMax(najwyzsza, z->GetParamSumaPunktow());
        }
        m_grupa.WczytajZawodnikow(najnizsza, m_lista);
        m_grupa.WczytajMacierzPar();
        NumerujGrupy(najnizsza);
        // An odd number of players needs one to take the bye; if none can be found, the round
        // cannot be paired.
        if (m_grupa.GetSize() % 2 == 1 && !m_grupa.ZnajdzZawodnikaPauzujacego()) {
            return false;
        }
        if (m_runda == 0) {
            Przyspieszenie();
        }
        for (int k = 0;; ++k) {
            // The thresholds fall by half points. With a highest score of 3 and a lowest of 0, the
            // thresholds are 3, 2.5, … 0, which makes seven passes.
            const float prog = najwyzsza - 0.5f * static_cast<float>(k);
            if (prog < najnizsza) {
                break;
            }
            KojarzOdProgu(prog, m_lista, m_runda == 0);
        }
        if (CzySaNieskojarzeni(najnizsza)) {
            // Undo the pairs from the last one backwards and pair all the rest as one
            // group, taking the first acceptable pair of each row.
            m_grupa.SetTrybLuzny(true);
            // The loop stops as soon as nobody is left unpaired. Its last try, k = -1, retries the
            // whole round at the lowest threshold.
            for (int k = m_grupa.GetLicznikPar() - 1; k >= -1 && CzySaNieskojarzeni(najnizsza); --k) {
                m_lista.RozkojarzParyDo(m_runda, k);
                KojarzOdProgu(najnizsza, m_lista, false);
            }
        }
        if (CzySaNieskojarzeni(najnizsza)) {
            return false;
        }
        // Hints are stored only once the round is fully paired, just before the board order that
        // reads them.
        ZapamietajPozycjePrzeciwnikow();
        m_lista.UstalKolejnoscPar(m_runda);
        return true;
    }

    size_t PamiecMacierzy() const { return m_grupa.GetMacierz().Pamiec(); }

private:
    // A player's score-group index: the number of distinct pairing scores of the round's
    // players above the lowest and not above his own. Every player's index was reset first.
    void NumerujGrupy(float najnizsza)
    {
        // Example: lowest score 0, others 1, 2, 2, 3. The distinct scores are {1, 2, 3}, so
        // players on 0, 2 and 3 get indexes 0, 2 and 3.
        std::vector<float> punkty;
        for (const CZawodnik* z : m_grupa) {
            if (z->GetParamSumaPunktow() > najnizsza) {
                punkty.push_back(z->GetParamSumaPunktow());
            }
        }
        std::sort(punkty.begin(), punkty.end());
        punkty.erase(std::unique(punkty.begin(), punkty.end()), punkty.end());
        for (CZawodnik* z : m_grupa) {
            const auto koniec = std::upper_bound(punkty.begin(), punkty.end(), z->GetParamSumaPunktow());
            z->SetParamIndexGrupyPunktowej(static_cast<int>(koniec - punkty.begin()));
        }
    }

    // Gives every new pair the opponent's place in the list as its lookup hint, so that the
    // board order finds opponents without searching the list for each of them.
    void ZapamietajPozycjePrzeciwnikow()
    {
        // Maps each player's id to his position in the list; QHash::insert keeps the later
        // position if an id repeats.
        QHash<int, int> pozycje;
        pozycje.reserve(m_lista.GetSize());
        for (int i = 0; i < m_lista.GetSize(); ++i) {
            pozycje.insert(m_lista.GetElementy()[i]->GetIdZawodnika(), i);
        }
        for (CZawodnik* z : m_lista) {
            if (!z->CzySkojarzony(m_runda)) {
                continue;
            }
            CDaneRundowe* dane = z->GetRunda(m_runda);
            // An opponent id not found in the list leaves the hint unchanged.
            const auto it = pozycje.constFind(dane->GetIdPrzeciwnika());
            if (it != pozycje.constEnd()) {
                dane->SetPozycjaPrzeciwnika(it.value());
            }
        }
    }

    // Loads the players at the threshold from the given source, sets first-round colours when
    // asked, then pairs that group.
    void KojarzOdProgu(float prog, const CSortArray& zrodlo, bool kolory1Runda)
    {
        m_grupa.WczytajZawodnikow(prog, zrodlo);
        if (kolory1Runda) {
            m_grupa.UstalKolory1Runda(m_kolor1);
        }
        m_grupa.SkojarzGrupePunktowa();
    }

    // Runs only for round 0. In mode 2, players whose start number is within the option are paired
    // among themselves first. In mode 1, with a limit of 100 and ratings 2400, 2350 and 2280, the
    // third player breaks the block: {2400, 2350} is paired, and 2280 becomes the new reference.
    void Przyspieszenie()
    {
        const SOpcjeKojarzenia& opcje = m_turniej->GetOpcjeKojarzenia();
        const int tryb = opcje.GetPole(SOpcjeKojarzenia::PRZYSPIESZENIE);
        if (tryb == 2) {
            CSortArray czolowka;
            for (CZawodnik* z : m_lista) {
                if (z->GetNumerStartowy() <= opcje.GetPole(SOpcjeKojarzenia::PRZYSPIESZENIE_NUMER)) {
                    czolowka.Add(z);
                }
            }
            KojarzOdProgu(0.0f, czolowka, true);
        } else if (tryb == 1 && !m_lista.IsEmpty()) {
            // Blocks of players whose ratings stay within the limit of the block's first
            // player; the collection grows, so a player left over joins the next block.
            const int limit = opcje.GetPole(SOpcjeKojarzenia::PRZYSPIESZENIE_ROZNICA);
            CSortArray zebrani;
            int odniesienie = m_lista.GetAt(0)->GetRankingObliczenia();
            for (CZawodnik* z : m_lista) {
                if (qAbs(odniesienie - z->GetRankingObliczenia()) > limit) {
                    KojarzOdProgu(0.0f, zebrani, true);
                    odniesienie = z->GetRankingObliczenia();
                }
                zebrani.Add(z);
            }
            KojarzOdProgu(0.0f, zebrani, true);
        }
    }

    // True when loading the lowest threshold yields a non-empty group. The group keeps that load
    // until the next KojarzOdProgu replaces it.
    bool CzySaNieskojarzeni(float najnizsza)
    {
        m_grupa.WczytajZawodnikow(najnizsza, m_lista);
        return !m_grupa.IsEmpty();
    }

    CListaZawodnikow& m_lista;
    CTurniej* m_turniej;
    CGrupaPunktowa m_grupa;
    int m_runda = 0;
    int m_kolor1 = 1;
};
} // namespace

// Without a tournament, the call succeeds only for an empty list. When no generator is passed, one
// seeded by ZiarnoTurnieju for this list and round is made and owned for the call. The pairing
// object is destroyed before a failed round's records are restored.
bool CListaZawodnikow::KojarzNastepnaRunde(CStatusKojarzenia* status, CGeneratorLosowy* generator)
{
    CTurniej* turniej = GetTurniej();
    if (turniej == nullptr && !IsEmpty()) {
        turniej = GetAt(0)->GetTurniej();
    }
    if (turniej == nullptr) {
        return IsEmpty();
    }
    const int runda = turniej->GetOstatniaSkojarzonaRunda() + 1;
    std::unique_ptr<CGeneratorLosowy> wlasny;
    if (generator == nullptr) {
        wlasny = std::make_unique<CGeneratorLosowyZiarno>(CGeneratorLosowyZiarno::ZiarnoTurnieju(*this, runda));
        generator = wlasny.get();
    }
    CKopiaRundy kopia(*this, runda);
    bool wynik = false;
    {
        CKojarzenie kojarzenie(*this, turniej, status, generator);
        wynik = kojarzenie.Kojarz();
    }
    if (!wynik) {
        kopia.Przywroc();
    }
    return wynik;
}
