#pragma once

#include "tournament/model/Typy.h"

class CZawodnik;

// Values of the criteria by which the Swiss pairing forms score groups and orders a group
// (tie-break codes). All are computed up to a round index from the round records.
namespace KryteriaKojarzenia {

// The FMJD rating of the kind the tournament uses: blitz-rapid, else W, else standard.
int RankingTurnieju(const CZawodnik* z);

// Pairing score by the main criterion up to round r.
float WartoscGlowna(CZawodnik* z, eTIE_BREAK kod, int runda);

// Value that decides a float: the main criterion up to round r, total score by default.
float WartoscPrzeniesienia(CZawodnik* z, eTIE_BREAK kod, int runda);

// Sort criterion of the pairing order. Kierunek: -1 higher first, +1 lower first, 0 the
// criterion does not decide.
int KierunekKryterium(eTIE_BREAK kod);
float WartoscKryterium(CZawodnik* z, eTIE_BREAK kod, int runda);

} // namespace KryteriaKojarzenia
