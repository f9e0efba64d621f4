/*
 * Walks every player of the list once for round runda and adds one message per broken rule.
 * Withdrawn players and those without a record for the round are skipped. Each pair is checked
 * from both sides, so a faulty pair can produce two messages. During the walk it keeps, per pair
 * number, the higher pairing score of the two players. Afterwards it checks, in ascending
 * pair-number order, that no pair has a higher score than the pair before it.
 */
#include "tournament/pairing/KontrolaKojarzenia.h"

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"

#include <QMap>

namespace KontrolaKojarzenia {

QStringList SprawdzRunde(CListaZawodnikow& lista, int runda, bool kolory)
{
    QStringList bledy;
    QMap<int, float> najwyzszaWParze; // pair number -> better pairing score of the pair
    for (CZawodnik* z : lista) {
        const QString kto = QStringLiteral("player %1").arg(z->GetIdZawodnika());
        const CDaneRundowe* dane = z->ZnajdzRunde(runda);
        if (dane == nullptr || z->GetWycofanyZTurnieju() || dane->CzyWycofanyZKojarzenia()) {
            continue;
        }
        int plusy = 0;
        // Counts WYNIK_PLUS results up to and including this round, so a bye now plus one earlier
        // gives 2.
        for (int r = 0; r <= runda && r < z->GetRundy().size(); ++r) {
            plusy += z->GetRundy().at(r)->GetSymbolWyniku() == WYNIK_PLUS ? 1 : 0;
        }
        if (dane->CzyPauza()) {
            if (plusy > 1) {
                bledy << kto + QStringLiteral(": a second bye");
            }
            continue;
        }
        if (!dane->CzySkojarzony()) {
            bledy << kto + QStringLiteral(": not paired");
            continue;
        }
        CZawodnik* przeciwnik = z->GetPrzeciwnik(runda);
        if (przeciwnik == nullptr || przeciwnik->GetPrzeciwnik(runda) != z) {
            bledy << kto + QStringLiteral(": pair not mutual");
            continue;
        }
        // The sum test accepts only one white and one black. Two whites or two blacks fail it.
        if (z->GetKolorBierek(runda) + przeciwnik->GetKolorBierek(runda) != KOLOR_BIALE + KOLOR_CZARNE
            || z->GetNumerPary(runda) != przeciwnik->GetNumerPary(runda)) {
            bledy << kto + QStringLiteral(": colours or pair number of the pair differ");
        }
        // The search covers rounds up to runda - 1. An index of 0 or more means the two players
        // met before.
        if (z->GetNrRundyZPrzeciwnikiem(runda - 1, przeciwnik->GetIdZawodnika()) >= 0) {
            bledy << kto + QStringLiteral(": meets an earlier opponent again");
        }
        if (kolory) {
            const int oczekiwany = z->GetKolorOczekiwany(runda - 1);
            if ((oczekiwany == 3 && z->GetKolorBierek(runda) != KOLOR_CZARNE)
                || (oczekiwany == -3 && z->GetKolorBierek(runda) != KOLOR_BIALE)) {
                bledy << kto + QStringLiteral(": absolute colour not given");
            }
        }
        const int numer = z->GetNumerPary(runda);
        // The first player of a pair inserts their own score as the default, so after both players
        // the entry holds the higher of the two scores.
        najwyzszaWParze[numer] = qMax(najwyzszaWParze.value(numer, z->GetParamSumaPunktow()), z->GetParamSumaPunktow());
    }
    float poprzednia = 0.0f;
    bool pierwsza = true;
    for (auto it = najwyzszaWParze.cbegin(); it != najwyzszaWParze.cend(); ++it) {
        if (!pierwsza && it.value() > poprzednia) {
            bledy << QStringLiteral("pair %1 stands below a pair with a lower score").arg(it.key());
        }
        poprzednia = it.value();
        pierwsza = false;
    }
    return bledy;
}

} // namespace KontrolaKojarzenia
