/*
 * Tests a tournament group: how added tournaments are named by number or by file name, how an
 * unreadable file is reported and skipped, and how the group's links, view settings and view
 * notifications behave. It also tests that a list of groups puts each new group first. Global
 * state (the resource registry, the current UI services and the static notification hook) is set
 * only for the test that needs it and reset before that test ends.
 */
#include "framework/core/CException.h"
#include "framework/resources/CResourceRegistry.h"
#include "framework/ui/CRecordingUiServices.h"
#include "tournament/teams/CGrupaTurniejow.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <utility>

TEST(CGrupaTurniejow, NamesTournamentsByNumberOrByFile)
{
    // The registered string is the prefix of numbered names, so the third tournament becomes
    // "Tournament 3". It is cleared at the end so it does not leak into other tests.
    CResourceRegistry::Instance().AddString(40458, QStringLiteral("Tournament"));
    QTemporaryDir katalog;
    QStringList sciezki;
    // Empty files are enough for DodajTurniej to accept them, whatever their extension.
    for (const char* nazwa : { "a.vaz", "b.vaz", "c.sdw" }) {
        sciezki.append(katalog.filePath(QString::fromLatin1(nazwa)));
        QFile plik(sciezki.last());
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    }
    for (auto typ : { CGrupaTurniejow::TYP_NUMEROWANE, CGrupaTurniejow::TYP_NAZWY_PLIKOW }) {
        CGrupaTurniejow grupa(QStringLiteral("Mistrzostwa"));
        grupa.SetTypGrupy(typ);
        for (const QString& s : sciezki) {
            ASSERT_NE(grupa.DodajTurniej(s), nullptr);
        }
        EXPECT_EQ(grupa.GetTurniej(2)->sNazwa,
            typ == CGrupaTurniejow::TYP_NUMEROWANE ? QStringLiteral("Tournament 3") : QStringLiteral("c.sdw"));
        EXPECT_EQ(grupa.GetTurniej(2)->sSciezka, sciezki[2]);
        grupa.UsunTurniej(0);
        EXPECT_EQ(grupa.GetLiczbaTurniejow(), 2);
        // After one removal only indices 0 and 1 remain, so index 2 throws.
        EXPECT_THROW(grupa.GetTurniej(2), CInvalidArgumentException);
    }
    CResourceRegistry::Instance().Clear();
}

TEST(CGrupaTurniejow, UnreadableFileIsReportedAndNotAdded)
{
    CRecordingUiServices ui;
    IUiServices::SetCurrent(&ui);
    CGrupaTurniejow grupa;
    EXPECT_EQ(grupa.DodajTurniej(QStringLiteral("/nonexistent/folder/t.vaz")), nullptr);
    // The recorder is unregistered before the assertions, so a failing ASSERT cannot leave the
    // global pointing at a destroyed local.
    IUiServices::SetCurrent(nullptr);
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages().first().stringId, 40459);
    EXPECT_EQ(grupa.GetLiczbaTurniejow(), 0);
}

TEST(CGrupaTurniejow, OwnsLinksStartPageAndNotifiesViews)
{
    CGrupaTurniejow grupa;
    EXPECT_EQ(grupa.GetTypGrupy(), CGrupaTurniejow::TYP_NUMEROWANE);
    grupa.GetOdnosniki().Dodaj(QStringLiteral("PZWarc"), QStringLiteral("https://example.org"), true);
    EXPECT_EQ(grupa.GetLiczbaOdnosnikowInne(), 1);
    EXPECT_EQ(grupa.GetOdnosnik(0)->GetNazwa(), QStringLiteral("PZWarc"));
    EXPECT_THROW(grupa.GetOdnosnik(1), CInvalidArgumentException);
    EXPECT_EQ(grupa.GetUstawieniaWidoku()->GetTypWidoku(), 220);

    QList<std::pair<int, CGrupaTurniejow*>> komunikaty;
    // The hook is static and shared by every group, so it is reset right after use.
    CGrupaTurniejow::SetPowiadomienie([&komunikaty](int k, CGrupaTurniejow* g) { komunikaty.append({ k, g }); });
    grupa.UpdateViews();
    CGrupaTurniejow::SetPowiadomienie(nullptr);
    // UpdateViews sends two notifications in order, and the second one carries no group.
    const QList<std::pair<int, CGrupaTurniejow*>> oczekiwane = { { 1017, &grupa }, { 1018, nullptr } };
    EXPECT_EQ(komunikaty, oczekiwane);
}

TEST(CListaGrupTurniejow, NewGroupGoesToTheFront)
{
    CListaGrupTurniejow lista;
    lista.DodajNowaGrupe(QStringLiteral("A"));
    lista.DodajNowaGrupe(QStringLiteral("B"));
    EXPECT_EQ(lista.GetGrupa(0)->GetNazwa(), QStringLiteral("B"));
    lista.UsunGrupe(0);
    EXPECT_EQ(lista.GetGrupa(0)->GetNazwa(), QStringLiteral("A"));
    EXPECT_THROW(lista.UsunGrupe(1), CInvalidArgumentException);
    EXPECT_FALSE(lista.OtworzListe());
    EXPECT_FALSE(lista.ZapiszListe());
}
