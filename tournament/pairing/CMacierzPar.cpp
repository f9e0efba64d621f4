/*
 * Builds and queries a bit matrix of who may meet in the round. Zbuduj numbers the players, then
 * starts each row with every bit set. It clears the bits for the player himself, earlier
 * opponents, the final-group split, equal club, federation or group texts, and absolute colour
 * clashes. MogaGrac reads a single bit, and Bajt adds the colour fit on top. Zwolnij runs before
 * each build and on destruction, setting every player's index back to -1, which MogaGrac takes as
 * "not in the matrix".
 */
#include "tournament/pairing/CMacierzPar.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/KryteriaKojarzenia.h"

#include <QHash>

CMacierzPar::~CMacierzPar() { Zwolnij(); }

CMacierzPar::SOpcje CMacierzPar::OpcjeTurnieju(const CTurniej& turniej, int runda, bool ostatniaRunda)
{
    const SOpcjeKojarzenia& o = turniej.GetOpcjeKojarzenia();
    SOpcje opcje;
    opcje.kolory = o.GetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY) != 0;
    opcje.ostatniaRunda = ostatniaRunda;
    opcje.federacja = o.GetPole(SOpcjeKojarzenia::NIE_KOJARZ_FEDERACJI) != 0;
    opcje.klub = o.GetPole(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU) != 0;
    opcje.grupa = o.GetPole(SOpcjeKojarzenia::NIE_KOJARZ_GRUPY) != 0;
    opcje.zakresFederacji = o.GetPole(SOpcjeKojarzenia::ZAKRES_FEDERACJI);
    opcje.zakresKlubu = o.GetPole(SOpcjeKojarzenia::ZAKRES_KLUBU);
    opcje.zakresGrupy = o.GetPole(SOpcjeKojarzenia::ZAKRES_GRUPY);
    opcje.walkowery = o.GetPole(SOpcjeKojarzenia::KOJARZ_WALKOWERY) != 0;
    opcje.kryteriumGlowne = o.GetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE);
    Q_UNUSED(runda);
    return opcje;
}

// Range 0 always applies. Range 1 applies while the round is at most half the rounds, truncated:
// with 9 rounds that is rounds 0–4. Range 2 applies in the last stretch: with 9 rounds, rounds 6
// and later. Any other value never applies.
bool CMacierzPar::SprawdzZakres(int zakres, int iloscRund, int runda)
{
    switch (zakres) {
    case 0:
        return true;
    case 1:
        return static_cast<int>(iloscRund * 0.5) >= runda;
    case 2:
        return iloscRund - runda < 4;
    default:
        return false;
    }
}

// 0 fits anything. Values 1..3 fit -3..0, and -3..-1 fit 0..3. For example, 2 and -1 fit while 2
// and 1 do not. A first value outside ±3 never fits.
bool CMacierzPar::KoloryPasuja(int pierwszy, int drugi)
{
    if (pierwszy == 0) {
        return true;
    }
    if (pierwszy >= 1 && pierwszy <= 3) {
        return drugi >= -3 && drugi <= 0;
    }
    if (pierwszy >= -3 && pierwszy <= -1) {
        return drugi >= 0 && drugi <= 3;
    }
    return false;
}

// Compares the score before the round with half of what r rounds could give. For example, in round
// 8, 4.5 points passes the 4-point limit. Code 9 counts big points against r wins, taken from the
// tournament's scoring or 2 without a tournament.
bool CMacierzPar::PonadLimit(CZawodnik* z, int runda) const
{
    // r rounds played before round r.
    const float r = static_cast<float>(runda);
    const int kod = m_opcje.kryteriumGlowne;
    if (kod == 1 || kod == 2) {
        return KryteriaKojarzenia::WartoscGlowna(z, kod, runda - 1) > 0.5f * r * r;
    }
    if (kod == 9) {
        const CTurniej* turniej = z->GetTurniej();
        const float wygrana = turniej != nullptr ? turniej->GetPunktacja().fDuzePktWygrana : 2.0f;
        return z->GetDuzePunkty(runda - 1) > 0.5f * r * wygrana;
    }
    return z->GetSumaPunktow(runda - 1) > 0.5f * r;
}

// Zwolnij comes first, so players from an earlier build lose their indexes. Each row takes (n +
// 63) / 64 words; for example, 70 players need 2 words.
void CMacierzPar::Zbuduj(CTurniej* turniej, const QList<CZawodnik*>& zawodnicy, int runda, const SOpcje& opcje)
{
    Zwolnij();
    m_opcje = opcje;
    const int n = static_cast<int>(zawodnicy.size());
    m_zawodnicy.assign(zawodnicy.begin(), zawodnicy.end());
    m_kolory.resize(static_cast<size_t>(n));
    m_slowa = (n + 63) / 64;
    m_bity.assign(static_cast<size_t>(n) * static_cast<size_t>(m_slowa), ~uint64_t(0));
    QHash<int, int> indeksId;
    for (int i = 0; i < n; ++i) {
        CZawodnik* z = m_zawodnicy[static_cast<size_t>(i)];
        z->SetParamIndeksKojarzenia(i);
        m_kolory[static_cast<size_t>(i)] = z->GetParamKolorOczekiwany();
        indeksId.insert(z->GetIdZawodnika(), i);
        // Bits past the last player stay clear so that counts can use whole words.
        if (n % 64 != 0) {
            uint64_t* wiersz = m_bity.data() + static_cast<size_t>(i) * m_slowa;
            // For n = 70 this keeps only the low 6 bits of the last word.
            wiersz[m_slowa - 1] = (uint64_t(1) << (n % 64)) - 1;
        }
        // Clearing the diagonal keeps a player from being paired with himself.
        Zabron(i, i);
    }

    const int iloscRund = turniej != nullptr ? turniej->GetIloscRund() : 0;
    const bool finaly = turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0
        && runda >= turniej->GetPierwszaRundaFinalowa();
    const int pierwszaFinalowa = turniej != nullptr ? turniej->GetPierwszaRundaFinalowa() : 0;

    // Earlier meetings, both ways so that the matrix stays symmetric.
    for (int i = 0; i < n; ++i) {
        const CZawodnik* z = m_zawodnicy[static_cast<size_t>(i)];
        // In final rounds, a final-group player's meetings count only from the first final round.
        // The last round read is the current one, or the last stored round if fewer exist.
        const int od = finaly && z->GetGrupaFinalowa() != 0 ? pierwszaFinalowa : 0;
        const int ostatnia = qMin(runda, static_cast<int>(z->GetRundy().size()) - 1);
        for (int r = qMax(od, 0); r <= ostatnia; ++r) {
            const CDaneRundowe* dane = z->GetRundy().at(r);
            if (dane->GetIdPrzeciwnika() < 0) {
                continue;
            }
            // With this option, games not actually played do not block a rematch.
            if (m_opcje.walkowery && !dane->CzyRozegranaPartia()) {
                continue;
            }
            const auto it = indeksId.constFind(dane->GetIdPrzeciwnika());
            // Opponents who are not among the players being paired are ignored.
            if (it != indeksId.constEnd()) {
                Zabron(i, it.value());
            }
        }
    }

    // Restrictions by equal texts and by classes: players of one bucket may not meet.
    auto zabronKlasy = [&](const std::vector<int>& klasa) {
        // Players with class -1 stay unrestricted. Within each bucket, every member's row loses
        // the bits of all members, his own included.
        QHash<int, std::vector<int>> kubly;
        for (int i = 0; i < n; ++i) {
            if (klasa[static_cast<size_t>(i)] >= 0) {
                kubly[klasa[static_cast<size_t>(i)]].push_back(i);
            }
        }
        for (const std::vector<int>& kubel : std::as_const(kubly)) {
            std::vector<uint64_t> maska(static_cast<size_t>(m_slowa), 0);
            for (int i : kubel) {
                maska[static_cast<size_t>(i >> 6)] |= uint64_t(1) << (i & 63);
            }
            for (int i : kubel) {
                uint64_t* wiersz = m_bity.data() + static_cast<size_t>(i) * m_slowa;
                for (int w = 0; w < m_slowa; ++w) {
                    wiersz[w] &= ~maska[static_cast<size_t>(w)];
                }
            }
        }
    };
    // Distinct non-empty texts are numbered in first-seen order, so "A", "B", "A" gives 0, 1, 0.
    // An empty text gives -1 and restricts nobody.
    auto klasaTekstu = [&](auto tekst) {
        QHash<QString, int> numery;
        std::vector<int> klasa(static_cast<size_t>(n), -1);
        for (int i = 0; i < n; ++i) {
            const QString t = tekst(m_zawodnicy[static_cast<size_t>(i)]);
            if (!t.isEmpty()) {
                klasa[static_cast<size_t>(i)]
                    = numery.insert(t, numery.value(t, static_cast<int>(numery.size()))).value();
            }
        }
        return klasa;
    };

    // A final-group row keeps only the final-group bits, and every other row keeps only the rest.
    if (finaly) {
        // Players of the final group and the others never meet.
        std::vector<uint64_t> wFinale(static_cast<size_t>(m_slowa), 0);
        for (int i = 0; i < n; ++i) {
            if (m_zawodnicy[static_cast<size_t>(i)]->GetGrupaFinalowa() != 0) {
                wFinale[static_cast<size_t>(i >> 6)] |= uint64_t(1) << (i & 63);
            }
        }
        for (int i = 0; i < n; ++i) {
            const bool ja = m_zawodnicy[static_cast<size_t>(i)]->GetGrupaFinalowa() != 0;
            uint64_t* wiersz = m_bity.data() + static_cast<size_t>(i) * m_slowa;
            for (int w = 0; w < m_slowa; ++w) {
                wiersz[w] &= ja ? wFinale[static_cast<size_t>(w)] : ~wFinale[static_cast<size_t>(w)];
            }
        }
    }
    if (m_opcje.klub && SprawdzZakres(m_opcje.zakresKlubu, iloscRund, runda)) {
        zabronKlasy(klasaTekstu([](const CZawodnik* z) { return z->GetKlub(); }));
    }
    if (m_opcje.federacja && SprawdzZakres(m_opcje.zakresFederacji, iloscRund, runda)) {
        zabronKlasy(klasaTekstu([](const CZawodnik* z) { return z->GetFederacja(); }));
    }
    if (m_opcje.grupa && SprawdzZakres(m_opcje.zakresGrupy, iloscRund, runda)) {
        zabronKlasy(klasaTekstu([](const CZawodnik* z) { return z->GetGrupa(); }));
    }
    // Only players due +3 or -3 are bucketed: +3 into 1 and -3 into 0, so two players on the same
    // sign never meet.
    if (m_opcje.kolory) {
        // Two players due the same colour absolutely never meet, unless the last-round
        // regulation frees one of them by his score.
        std::vector<int> klasa(static_cast<size_t>(n), -1);
        for (int i = 0; i < n; ++i) {
            const int kolor = m_kolory[static_cast<size_t>(i)];
            if (kolor != 3 && kolor != -3) {
                continue;
            }
            if (m_opcje.ostatniaRunda && PonadLimit(m_zawodnicy[static_cast<size_t>(i)], runda)) {
                continue;
            }
            klasa[static_cast<size_t>(i)] = kolor > 0 ? 1 : 0;
        }
        zabronKlasy(klasa);
    }
}

// The shrink releases the storage, so Pamiec, which reports capacity, drops to 0.
void CMacierzPar::Zwolnij()
{
    for (CZawodnik* z : m_zawodnicy) {
        z->SetParamIndeksKojarzenia(-1);
    }
    m_zawodnicy.clear();
    m_kolory.clear();
    m_bity.clear();
    m_bity.shrink_to_fit();
    m_slowa = 0;
}

// Clears both (a, b) and (b, a), keeping the matrix symmetric.
void CMacierzPar::Zabron(int a, int b)
{
    m_bity[static_cast<size_t>(a) * m_slowa + static_cast<size_t>(b >> 6)] &= ~(uint64_t(1) << (b & 63));
    m_bity[static_cast<size_t>(b) * m_slowa + static_cast<size_t>(a >> 6)] &= ~(uint64_t(1) << (a & 63));
}

// Ordering the pair by id makes Bajt(a, b) equal Bajt(b, a), since KoloryPasuja is not symmetric
// for values outside ±3.
int CMacierzPar::Bajt(const CZawodnik* a, const CZawodnik* b) const
{
    if (!MogaGrac(a, b)) {
        return 0;
    }
    if (!m_opcje.kolory) {
        return 3;
    }
    // The first player of the pair is the one with the lower id.
    const int ia = a->GetParamIndeksKojarzenia();
    const int ib = b->GetParamIndeksKojarzenia();
    const bool aPierwszy = a->GetIdZawodnika() < b->GetIdZawodnika();
    const int ka = m_kolory[static_cast<size_t>(aPierwszy ? ia : ib)];
    const int kb = m_kolory[static_cast<size_t>(aPierwszy ? ib : ia)];
    return KoloryPasuja(ka, kb) ? 3 : 1;
}

// A player outside the matrix reads as colour 0.
int CMacierzPar::KolorMacierzy(const CZawodnik* z) const
{
    const int i = z->GetParamIndeksKojarzenia();
    return i >= 0 ? m_kolory[static_cast<size_t>(i)] : 0;
}
