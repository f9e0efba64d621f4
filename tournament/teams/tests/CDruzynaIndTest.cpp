#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"
#include "tournament/teams/CDruzynaInd.h"
#include "tournament/teams/CSortArrayDruzyna.h"

#include <gtest/gtest.h>

namespace {
using U = SKlasyfikacjaDruzynowaInd;

// A field of n players with places 1..n unless changed; each player's score is given by
// points won in round 0.
struct Pole : CListaZawodnikow
{
    explicit Pole(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* z = new CZawodnik();
            z->SetIdZawodnika(i);
            z->SetNumerStartowy(i + 1);
            z->SetParamMiejsceWTabeli(i + 1);
            z->SetFederacja(QStringLiteral("POL"));
            Add(z);
        }
    }
    ~Pole() override
    {
        UsunWszystkich();
        RemoveAll();
    }
    void Punkty(int i, float punkty, int runda = 0) { GetAt(i)->SetWynik(runda, WYNIK_Z_PODPARTII, punkty); }
};

U Ustawienia(bool procentowy, int najlepsze = 0)
{
    U u;
    u.iUstawienia[U::TRYB_PROCENTOWY] = procentowy ? 1 : 0;
    u.iUstawienia[U::LIMIT_WYNIKOW_WLACZONY] = najlepsze != 0 ? 1 : 0;
    u.iUstawienia[U::LICZBA_NAJLEPSZYCH_WYNIKOW] = najlepsze;
    return u;
}
} // namespace

TEST(CDruzynaInd, SharedPlacesInSumOfPlaces)
{
    U u = Ustawienia(false);
    Pole dwaj(5);
    dwaj.GetAt(3)->SetParamMiejsceWTabeli(3);
    CDruzynaInd druzyna(0, &u, &dwaj, 0, QStringLiteral("1"));
    druzyna.DodajZawodnika(dwaj.GetAt(2));
    druzyna.DodajZawodnika(dwaj.GetAt(0));
    EXPECT_FLOAT_EQ(druzyna.GetSumaMiejscIndywidualnych(), 3.5f + 1.0f);

    Pole trzej(5);
    trzej.GetAt(3)->SetParamMiejsceWTabeli(3);
    trzej.GetAt(4)->SetParamMiejsceWTabeli(3);
    CDruzynaInd druga(0, &u, &trzej, 0, QStringLiteral("1"));
    druga.DodajZawodnika(trzej.GetAt(4));
    EXPECT_FLOAT_EQ(druga.GetSumaMiejscIndywidualnych(), 3.0f + 1.0f / 3.0f);
}

TEST(CDruzynaInd, BestResultsCounted)
{
    Pole pole(40);
    struct Case
    {
        int najlepsze;
        float suma;
    };
    // Best three of a team of two: the missing player counts as place 41.
    const Case kCases[] = { { 3, 5.0f + 7.0f + 41.0f }, { 1, 5.0f }, { 0, 12.0f }, { -1, 12.0f } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.najlepsze);
        U u = Ustawienia(false, c.najlepsze);
        CDruzynaInd d(0, &u, &pole, 0, QStringLiteral("1"));
        d.DodajZawodnika(pole.GetAt(4));
        d.DodajZawodnika(pole.GetAt(6));
        EXPECT_FLOAT_EQ(d.GetSumaMiejscIndywidualnych(), c.suma);
    }
}

TEST(CDruzynaInd, PercentageScoreWithTopTenBonuses)
{
    Pole pole(12);
    // Players 8 and 9 share the 9th place, 7 and 11 the 10th; player 10 is 11th.
    pole.GetAt(9)->SetParamMiejsceWTabeli(9);
    pole.GetAt(10)->SetParamMiejsceWTabeli(11);
    pole.GetAt(11)->SetParamMiejsceWTabeli(10);
    pole.GetAt(7)->SetParamMiejsceWTabeli(10);
    for (int k = 0; k < 5; ++k) {
        pole.Punkty(8, 2.0f, k); // 10 points after 7 complete rounds
    }
    U u = Ustawienia(true);
    CDruzynaInd d(6, &u, &pole, 0, QStringLiteral("1"));
    for (int i : { 8, 9, 7, 11, 10 }) {
        d.DodajZawodnika(pole.GetAt(i));
    }
    // Shared 9th: (22 + 20) / 2; shared 10th: (20 + 0) / 2; 11th: none.
    const float procent = 10.0f / 14.0f * 100.0f;
    EXPECT_FLOAT_EQ(d.GetWynikProcentowy(), procent + 21 + 21 + 10 + 10);
    EXPECT_NEAR(pole.GetAt(8)->GetParamDruzynowkaIndParamProcentWyniku(), 71.43f, 0.01f);
    const int bonusy[] = { 21, 21, 10, 10, 0 };
    const int kolejnosc[] = { 8, 9, 7, 11, 10 };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pole.GetAt(kolejnosc[i])->GetParamDruzynowkaIndParamBonus(), bonusy[i]) << kolejnosc[i];
    }

    // Before any round is complete there is no percentage (only the bonus), not a
    // division by zero.
    CDruzynaInd przed(-1, &u, &pole, 0, QStringLiteral("1"));
    przed.DodajZawodnika(pole.GetAt(11));
    EXPECT_FLOAT_EQ(przed.GetWynikProcentowy(), 10.0f);
    EXPECT_FLOAT_EQ(pole.GetAt(11)->GetParamDruzynowkaIndParamProcentWyniku(), 0.0f);
}

TEST(CSortArrayDruzyna, EntriesByFederationAndSource)
{
    Pole pole(5);
    const char* federacje[] = { "POL", "NED", "POL", "", "NED" };
    for (int i = 0; i < 5; ++i) {
        pole.GetAt(i)->SetFederacja(QString::fromLatin1(federacje[i]));
    }
    pole.GetAt(4)->SetNieUwzgledniajWDruzynowce(1);
    U u = Ustawienia(false);
    CSortArrayDruzyna zestaw;
    for (const char* zrodlo : { "1", "2" }) {
        for (CZawodnik* z : pole) {
            zestaw.DodajNowaDruzyne(0, &u, &pole, 0, z, QString::fromLatin1(zrodlo));
        }
    }
    // POL and NED from each source; the excluded NED player in none, the player without
    // federation unclassified.
    ASSERT_EQ(zestaw.GetIloscDruzyn(), 4);
    EXPECT_EQ(zestaw.GetDruzyna(0)->GetListaZawodnikow()->GetSize(), 2);
    EXPECT_EQ(zestaw.GetDruzyna(1)->GetListaZawodnikow()->GetSize(), 1);
    EXPECT_EQ(zestaw.GetDruzyna(0)->GetPelnaNazwaDruzyny(), QStringLiteral("Poland"));
    EXPECT_EQ(zestaw.GetDruzyna(1)->GetPelnaNazwaDruzyny(), QStringLiteral("Netherlands"));
    EXPECT_EQ(zestaw.GetDruzynaNazwa(QStringLiteral("NED")), zestaw.GetDruzyna(1));
    EXPECT_EQ(zestaw.GetDruzynaNazwa(QStringLiteral("Netherlands")), nullptr);

    CSortArray gracze;
    zestaw.GetListaZawodnikowDruzyny(QStringLiteral("Poland"), gracze);
    EXPECT_EQ(gracze.GetSize(), 4);
    gracze.RemoveAll();
    // Both sources of one team combine: places 1 + 3, twice.
    EXPECT_FLOAT_EQ(zestaw.GetSumpaPunktowDruzynowych(QStringLiteral("Poland")), 8.0f);

    QStringList nazwy;
    zestaw.GetListaNazwDruzynWyniki(u, nazwy);
    EXPECT_EQ(nazwy, QStringList({ "Netherlands", "Poland" }));
    QStringList alfabetycznie { QStringLiteral("Germany") };
    zestaw.GetListaNazwDruzynListaStartowa(alfabetycznie);
    EXPECT_EQ(alfabetycznie, QStringList({ "Germany", "Netherlands", "Poland" }));

    // An excluded player never creates an entry.
    CSortArrayDruzyna pusty;
    pusty.DodajNowaDruzyne(0, &u, &pole, 0, pole.GetAt(4), QStringLiteral("1"));
    EXPECT_EQ(pusty.GetIloscDruzyn(), 0);
}

TEST(CSortArrayDruzyna, ClassificationOrders)
{
    Pole pole(6);
    const char* kluby[] = { "A", "B", "B", "A", "C", "C" };
    for (int i = 0; i < 6; ++i) {
        pole.GetAt(i)->SetKlub(QString::fromLatin1(kluby[i]));
        pole.Punkty(i, static_cast<float>(6 - i));
    }
    for (bool procentowy : { false, true }) {
        SCOPED_TRACE(procentowy);
        U u = Ustawienia(procentowy);
        u.iUstawienia[U::WG_KLUBOW] = 1;
        CSortArrayDruzyna zestaw;
        for (CZawodnik* z : pole) {
            zestaw.DodajNowaDruzyne(0, &u, &pole, 0, z, QStringLiteral("1"));
        }
        // Places A 1 + 4 and B 2 + 3 tie, and so do their points (9); A's best player is
        // higher. In percentage mode A leads on the bonuses.
        zestaw.SortujWynikiKoncowe(&u, 0);
        QStringList nazwy;
        for (int i = 0; i < zestaw.GetIloscDruzyn(); ++i) {
            nazwy.append(zestaw.GetDruzyna(i)->GetNazwa());
        }
        EXPECT_EQ(nazwy, QStringList({ "A", "B", "C" }));
        QStringList wyniki;
        zestaw.GetListaNazwDruzynWyniki(u, wyniki);
        EXPECT_EQ(wyniki, QStringList({ "A", "B", "C" }));
    }
}
