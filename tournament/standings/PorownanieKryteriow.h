#pragma once

#include <QString>

class CZawodnik;

// The tie-break comparisons and number texts that the individual standings and the team
// standings share. A comparison is negative when a ranks higher, positive when b does and
// 0 when equal or when the code has no rule; values are computed up to the round.
namespace Kryteria {

// The larger value ranks higher.
template <typename T> int WiekszyPierwszy(T a, T b) { return a > b ? -1 : (a < b ? 1 : 0); }

// The smaller value ranks higher.
template <typename T> int MniejszyPierwszy(T a, T b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Codes 1 to 11, 21, 26 and 34, and the individual-only codes (18, 22, 30 to 39).
int Porownaj(int kod, CZawodnik* a, CZawodnik* b, int runda);
// Code 23: the opponents' average rating with 1, 2, ... r lowest cut, level by level. Both
// remember the deepest level that separated them; a full tie records the given depth.
int PorownajRankingObciety(CZawodnik* a, CZawodnik* b, int runda, int glebokoscPrzyRownosci);
// Code 27: the truncated Solkoff with 1, 2, ... up to the given number of cuts; the first
// difference decides.
int PorownajSolkoffObciety(CZawodnik* a, CZawodnik* b, int runda, int najwiecejOdciec);
// Case-insensitive collation of the default locale's collation order: -1, 0 or 1.
int PorownajTeksty(const QString& a, const QString& b);
// A score-like value: "%1.0f" when whole, else "%1.1f".
QString Liczba(float wartosc);

} // namespace Kryteria
