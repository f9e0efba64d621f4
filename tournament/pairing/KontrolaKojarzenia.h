#pragma once

#include <QStringList>

class CListaZawodnikow;

// Checks a paired Swiss round against the pairing rules: every player who takes part is
// paired or has the bye, pairs are mutual with opposite colours and one pair number, no
// pair met before, nobody has a second won-without-play point, a player due a colour
// absolutely gets it (when colours count), and boards go down by the pairs' scores.
namespace KontrolaKojarzenia {

// One text per broken rule; empty when the round is sound. The pairing values of the
// players (pairing score, expected colour) must be those the round was paired with.
QStringList SprawdzRunde(CListaZawodnikow& lista, int runda, bool kolory);

} // namespace KontrolaKojarzenia
