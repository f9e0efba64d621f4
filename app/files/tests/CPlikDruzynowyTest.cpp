#include "PlikTestowy.h"

#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <gtest/gtest.h>

using namespace PlikTestowy;

// A team file of an older program, built by hand: the old criteria codes go through their maps,
// player criterion 1 is set by block 1.75 and again by block 2.00, and nothing sets it later.
TEST(CPlikDruzynowy, OldCriteriaThroughTheMaps)
{
    auto pusty = Nowy(true);
    pusty->GetUstawieniaPliku().iWersjaPliku = 0;
    const QByteArray bezBlokow = Zapisz(*pusty, QStringLiteral("t.sdw"));
    CBajty f;
    f.Puste(4).I(9).D(46000.0).D(46008.5);
    f.I(1).I(2).I(3).I(8).I(14); // team criteria, header map: 11, 9, 1, 23, 12
    const int naglowek = f.b.size() + 4 + 4 + 4 + 4 + 4 + 4;
    f.I(0x12000).I(0).I(5).I(0).Puste(1).I(1);
    f.I(6).I(14).I(0).I(21); // 1.75: player criteria 2-5, player map: 23, 18, 0, 22
    f.I(0).I(77).I(0).Zera(1).Zera(3).Puste(1).Zera(6).Puste(2); // 2.00 up to its strings
    f.I(5).F(12.0f).F(0.0f).F(2.0f).F(1.0f).Zera(3).I(4).Zera(2); // criterion 1: old code 4
    f.b.append(6 * 2, '\0'); // tail of bit 0x10000: links, two text collections, views, all empty
    f.b.append(bezBlokow.mid(naglowek)); // the list part of an empty team tournament

    QString wersja;
    QString blad;
    auto t = Wczytaj(f.b, QStringLiteral("old.sdw"), true, &wersja, &blad);
    ASSERT_NE(t, nullptr) << blad.toStdString();
    EXPECT_EQ(wersja, QStringLiteral("2.00")); // a clear high bit 0x8 has no version here
    const int druzynowe[5] = { 11, 9, 1, 23, 12 };
    const int indywidualne[5] = { 4, 23, 18, 0, 22 };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t->GetUstawieniaDruzynowe().iTieBreak[i], druzynowe[i]) << i;
        EXPECT_EQ(t->GetTieBreak(i), indywidualne[i]) << i;
    }
    const SUstawieniaPliku& u = t->GetUstawieniaPliku();
    EXPECT_EQ(u.iUstawienieH, 5);
    EXPECT_EQ(u.iPrzestarzale, 0); // written 77, always 0 after reading
    EXPECT_EQ(u.iUstawienieF, 0);

    // Block 1.75 alone: criterion 1 is "total score".
    auto stary = Nowy(true);
    stary->GetUstawieniaPliku().iWersjaPliku = 0x2000;
    auto w = Wczytaj(Zapisz(*stary, QStringLiteral("t.sdw")), QStringLiteral("t.sdw"), true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetTieBreak(0), 11);
    EXPECT_EQ(w->GetTieBreak(1), 0);
}

namespace {
// The team id of every round record of every player, in list order.
QList<int> IdDruzynWRundach(CTurniej& t)
{
    QList<int> id;
    const CListaZawodnikow* lista = t.GetListaZawodnikow();
    for (int i = 0; i < lista->GetSize(); ++i) {
        const CZawodnik* z = lista->GetAt(i);
        for (int r = 0; r <= t.GetOstatniaSkojarzonaRunda(); ++r) {
            const CDaneRundowe* dane = z->ZnajdzRunde(r);
            id.append(dane != nullptr ? dane->GetIdDruzyny() : -2);
        }
    }
    return id;
}
} // namespace

// Round records carry team ids only in a file named exactly ".sdw". A renamed file is read
// under the rule it was written with (the reader tries the other rule when the name's rule
// fails), and saving it writes the layout of its new name: a ".sdw" file keeps the players'
// team ids; a ".sdwx" file has none, and its players count for the team that lists them.
TEST(CPlikDruzynowy, RenamedFileReadsUnderTheRuleItWasWrittenWith)
{
    struct Przypadek
    {
        const char* zapisany;
        const char* czytany;
        bool zIdDruzyn; // the file holds team ids
    };
    const Przypadek przypadki[] = {
        { "t.sdw", "t.sdwx", true },
        { "t.sdwx", "t.sdw", false },
        { "t.sdw", "T.SDW", true }, // the rule is case-sensitive: "T.SDW" has none by name
        { "t.sdw", "t.sdw.bak", true },
    };
    auto t = Pelny(true, 5, 4);
    const QList<int> idDruzyn = IdDruzynWRundach(*t);
    QList<int> bezIdDruzyn = idDruzyn; // a record without a team id says -1
    for (int& id : bezIdDruzyn) {
        id = id == -2 ? -2 : -1;
    }
    ASSERT_NE(idDruzyn, bezIdDruzyn);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.zapisany) + " -> " + p.czytany);
        const QByteArray plik = Zapisz(*t, QLatin1String(p.zapisany));
        QString blad;
        auto w = Wczytaj(plik, QLatin1String(p.czytany), true, nullptr, &blad);
        ASSERT_NE(w, nullptr) << blad.toStdString();
        EXPECT_EQ(IdDruzynWRundach(*w), p.zIdDruzyn ? idDruzyn : bezIdDruzyn);
        EXPECT_EQ(Zapisz(*w, QLatin1String(p.zapisany)), plik);
        if (p.zIdDruzyn) {
            EXPECT_EQ(Zapisz(*w, QLatin1String(p.czytany)), Zapisz(*t, QLatin1String(p.czytany)));
        }
    }
}
