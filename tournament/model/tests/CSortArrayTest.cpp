#include "framework/core/CException.h"
#include "tournament/model/CSortArray.h"
#include "tournament/model/CZawodnik.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Players named by their remarks, rated by their local rating; the array does not own them.
struct Pole
{
    std::vector<std::unique_ptr<CZawodnik>> gracze;
    CSortArray tablica;

    CZawodnik* Dodaj(const char* nazwa, int ranking, int id = 0)
    {
        gracze.push_back(std::make_unique<CZawodnik>());
        CZawodnik* z = gracze.back().get();
        z->SetUwagi(QString::fromLatin1(nazwa));
        z->SetRankingLokalny(ranking);
        z->SetIdZawodnika(id);
        tablica.Add(z);
        return z;
    }

    QString Kolejnosc() const
    {
        QString wynik;
        for (const CZawodnik* z : tablica) {
            wynik += z->GetUwagi();
        }
        return wynik;
    }

    ~Pole() { tablica.RemoveAll(); }
};
} // namespace

TEST(CSortArray, LocalRatingHighestFirst)
{
    Pole pole;
    pole.Dodaj("a", 1500);
    pole.Dodaj("b", 1700);
    pole.Dodaj("c", 1600);
    pole.tablica.SortujWgRankinguLokalnego();
    EXPECT_EQ(pole.Kolejnosc(), QStringLiteral("bca"));
}

// The order of equal players is the quicksort's own: A..E rated 5, 3, 5, 1, 3 end up
// C A E B D (worked through by hand: pivot C swaps with A, pivot A swaps with itself,
// pivot D swaps with E, then B and E swap).
TEST(CSortArray, QuickSortKeepsItsOwnOrderOfTies)
{
    Pole pole;
    pole.Dodaj("A", 5);
    pole.Dodaj("B", 3);
    pole.Dodaj("C", 5);
    pole.Dodaj("D", 1);
    pole.Dodaj("E", 3);
    pole.tablica.Sort(&CSortArray::SortujRankingLokalny);
    EXPECT_EQ(pole.Kolejnosc(), QStringLiteral("CAEBD"));
}

// A comparator that is not a strict order must neither read outside the array nor loop.
TEST(CSortArray, BrokenComparatorsStayInsideTheArray)
{
    const CSortArray::Comparator comparators[] = {
        [](CZawodnik*, CZawodnik*) { return -1; },
        [](CZawodnik*, CZawodnik*) { return 1; },
        [](CZawodnik* a, CZawodnik* b) { return (a->GetRankingLokalny() + b->GetRankingLokalny()) % 3 - 1; },
    };
    for (const auto& cmp : comparators) {
        Pole pole;
        for (int i = 0; i < 9; ++i) {
            pole.Dodaj("x", i * 7 % 5);
        }
        pole.tablica.Sort(cmp);
        EXPECT_EQ(pole.tablica.GetSize(), 9);
        for (const auto& gracz : pole.gracze) {
            EXPECT_GE(pole.tablica.GetIndex(gracz.get()), 0);
        }
    }
}

TEST(CSortArray, LookupsAndIndexErrors)
{
    Pole pole;
    CZawodnik* a = pole.Dodaj("a", 0, 10);
    pole.Dodaj("b", 0, 11);
    CZawodnik obcy;
    obcy.SetIdZawodnika(10);
    EXPECT_EQ(pole.tablica.GetIndex(a), 0);
    EXPECT_EQ(pole.tablica.GetIndex(&obcy), -1);
    EXPECT_EQ(pole.tablica.GetZawodnikId(10), a);
    EXPECT_EQ(pole.tablica.GetZawodnikId(99), nullptr);
    EXPECT_THROW(pole.tablica.GetZawodnik(2), CInvalidArgumentException);
    EXPECT_THROW(pole.tablica.GetZawodnik(-1), CInvalidArgumentException);
    EXPECT_THROW(pole.tablica.UsunZawodnika(5), CInvalidArgumentException);
    pole.tablica.UsunZawodnikaId(99);
    EXPECT_EQ(pole.tablica.GetSize(), 2);
}

TEST(CSortArray, RemovingDeletesThePlayer)
{
    CSortArray tablica;
    auto* z = new CZawodnik();
    z->SetIdZawodnika(3);
    tablica.Add(z);
    tablica.Add(new CZawodnik());
    tablica.UsunZawodnikaId(3); // deleted here; the sanitizer reports a leak otherwise
    EXPECT_EQ(tablica.GetSize(), 1);
    tablica.UsunZawodnika(0);
    EXPECT_TRUE(tablica.IsEmpty());
}
