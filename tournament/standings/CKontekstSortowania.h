#pragma once

#include <QHash>

class CSortArray;
class CZawodnik;

#include <utility>

// Values of players computed once per sort instead of once per comparison. While an
// object of this class lives, the score and tie-break operations of the players remember
// what they computed (keyed by player, value kind, round and argument) and answer repeated
// questions from memory. It is meant to live on the stack for the length of one sort or
// one pairing, while the round records do not change; nothing outlives it. Objects nest:
// only the outermost one holds the memory. User-interface thread only.
class CKontekstSortowania
{
public:
    // Kinds of remembered values.
    enum ERodzaj : int
    {
        SUMA_PUNKTOW = 1,
        SUMA_FIDE,
        BUCHHOLZ,
        BUCHHOLZ_SREDNI,
        MEDIAN_SOLKOFF,
        SOLKOFF_OBCIETY,
        SOLKOFF_BALIAKIN,
        SOLKOFF_PLUS,
        RANKING_SREDNI_OBCIETY,
        NAJNIZSZY_RANKING_LISTY,
        PROGRES,
        ZWYCIESTWA,
        PRZEGRANE,
        PROCENT,
        KOYA,
        BERGER,
        BEZPOSREDNI_WSP,
        BEZPOSREDNI_SUMA,
        DUZE_PUNKTY,
        SOLKOFF_DRUZYNOWY
    };

    CKontekstSortowania();
    ~CKontekstSortowania();
    CKontekstSortowania(const CKontekstSortowania&) = delete;
    CKontekstSortowania& operator=(const CKontekstSortowania&) = delete;

    // The memory in force, or null outside any context.
    static CKontekstSortowania* Aktywny() { return s_aktywny; }

    // The remembered value, else computes it with licz() and remembers it.
    template <typename F>
    static double Wartosc(const void* kto, ERodzaj rodzaj, int runda, int argument, F&& licz)
    {
        CKontekstSortowania* kontekst = s_aktywny;
        if (kontekst == nullptr) {
            return static_cast<double>(licz());
        }
        const Klucz klucz { kto, rodzaj, runda, argument };
        const auto it = kontekst->m_wartosci.constFind(klucz);
        if (it != kontekst->m_wartosci.constEnd()) {
            return it.value();
        }
        const double wartosc = static_cast<double>(licz());
        kontekst->m_wartosci.insert(klucz, wartosc);
        return wartosc;
    }

    // The player of a list with the id, or null. Inside a context the list is indexed once,
    // since the arrays' remembered positions do not survive the reordering of a sort.
    static CZawodnik* Zawodnik(const CSortArray* lista, int id);

private:
    struct Klucz
    {
        const void* kto;
        int rodzaj;
        int runda;
        int argument;
        bool operator==(const Klucz& inny) const
        {
            return kto == inny.kto && rodzaj == inny.rodzaj && runda == inny.runda && argument == inny.argument;
        }
    };
    friend size_t qHash(const Klucz& klucz, size_t seed) noexcept
    {
        return qHashMulti(seed, klucz.kto, klucz.rodzaj, klucz.runda, klucz.argument);
    }

    static CKontekstSortowania* s_aktywny;
    bool m_zewnetrzny = false; // this object holds the memory in force
    QHash<Klucz, double> m_wartosci;
    QHash<const CSortArray*, QHash<int, CZawodnik*>> m_indeksy;
};
