/*
 * Checks that SZmienneGlobalne::GetNaglowekTieBreak reads each tie-break code's header from the
 * resource registry. The test registers a marked string under every resource id in its table, then
 * expects that string for each code. Codes without a header give an empty text, and code 4 gives
 * the fixed word "Wins" when the second argument is true.
 */
#include "framework/resources/CResourceRegistry.h"
#include "tournament/model/SZmienneGlobalne.h"

#include <gtest/gtest.h>

TEST(GetNaglowekTieBreak, EveryCodeReadsItsString)
{
    struct Naglowek
    {
        int kod;
        int id; // 0: no header
    };
    const Naglowek kNaglowki[] = {
        { 0, 0 }, { 1, 40080 }, { 2, 40081 }, { 3, 40083 }, { 4, 40084 }, { 5, 40181 }, { 6, 40082 },
        { 7, 40157 }, { 8, 40158 }, { 9, 40162 }, { 10, 40180 }, { 11, 40063 }, { 12, 40422 }, { 13, 40423 },
        { 14, 40424 }, { 15, 40425 }, { 16, 40426 }, { 17, 40427 }, { 18, 1026 }, { 19, 0 }, { 20, 0 },
        { 21, 40355 }, { 22, 40378 }, { 23, 40379 }, { 24, 0 }, { 25, 0 }, { 26, 40380 }, { 27, 40381 },
        { 28, 0 }, { 29, 0 }, { 30, 40389 }, { 31, 40394 }, { 32, 40395 }, { 33, 40034 }, { 34, 40446 },
        { 35, 40546 }, { 36, 1 }, { 37, 40564 }, { 38, 40565 }, { 39, 40566 }, { 40, 40570 }, { 41, 40571 },
        { 42, 0 }, { -1, 0 },
    };
    // The registry is one shared instance, so the strings are cleared after the checks to keep
    // them out of other tests.
    CResourceRegistry& zasoby = CResourceRegistry::Instance();
    for (const Naglowek& n : kNaglowki) {
        if (n.id != 0) {
            zasoby.AddString(n.id, QStringLiteral("text %1").arg(n.id));
        }
    }
    for (const Naglowek& n : kNaglowki) {
        SCOPED_TRACE(n.kod);
        const QString oczekiwany = n.id != 0 ? QStringLiteral("text %1").arg(n.id) : QString();
        EXPECT_EQ(SZmienneGlobalne::GetNaglowekTieBreak(n.kod, false), oczekiwany);
        EXPECT_EQ(SZmienneGlobalne::GetNaglowekTieBreak(n.kod, true), n.kod == 4 ? QStringLiteral("Wins") : oczekiwany);
    }
    zasoby.Clear();
}
