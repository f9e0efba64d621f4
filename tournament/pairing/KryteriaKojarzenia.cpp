/*
 * Maps tie-break codes to player values for the pairing. TieBreak sends a code to the standings
 * computations and returns 0 for codes it does not list. WartoscGlowna and WartoscPrzeniesienia
 * use the tie-break only for the seven codes in CzyKryteriumZamiastPunktow, and otherwise fall
 * back to the pairing score or the total score. KierunekKryterium and WartoscKryterium together
 * form the sort key used by PorownajKryterium.
 */
#include "tournament/pairing/KryteriaKojarzenia.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

namespace KryteriaKojarzenia {

int RankingTurnieju(const CZawodnik* z) { return z->GetRankingFmjd(false); }

namespace {
    // Tie-break values the standings code computes.
    float TieBreak(CZawodnik* z, eTIE_BREAK kod, int runda)
    {
        switch (kod) {
        case 1:
            return z->GetWarcabyTieBreakSolkoff(runda);
        case 2:
            return z->GetBuchholtzSredni(runda);
        case 4:
            return static_cast<float>(z->GetLiczbaZwyciestw(runda));
        case 5:
            return z->GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, 0);
        case 6:
            return z->GetBerger(runda);
        case 9:
            return z->GetDuzePunkty(runda);
        case 11:
            return z->GetSumaPunktow(runda);
        case 26:
            return z->GetSolkoffPairing(runda);
        case 27:
            return z->GetWarcabyTieBreakFullSolkoffTruncated(runda, 2);
        case 37:
            return z->GetWarcabyTieBreakFullSolkoffTruncated(runda, 1);
        case 38:
            return z->GetWarcabyTieBreakSolkoffBaliakin(runda);
        case 39:
            return z->GetWarcabyTieBreakSolkoffPlus(runda);
        case 33:
            return static_cast<float>(RankingTurnieju(z));
        default:
            return 0.0f;
        }
    }
} // namespace

namespace {
    // Main criteria that replace the score in the pairing; any other keeps the score.
    bool CzyKryteriumZamiastPunktow(eTIE_BREAK kod)
    {
        switch (kod) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 9:
        case 26:
        case 33:
            return true;
        default:
            return false;
        }
    }
} // namespace

// With the default code 11 this returns the pairing score, which at runda 0 leaves out rounds
// without a played game. WartoscPrzeniesienia instead uses the full total score.
float WartoscGlowna(CZawodnik* z, eTIE_BREAK kod, int runda)
{
    return CzyKryteriumZamiastPunktow(kod) ? TieBreak(z, kod, runda) : z->GetSumaPunktowParametryDoKojarzenia(runda);
}

float WartoscPrzeniesienia(CZawodnik* z, eTIE_BREAK kod, int runda)
{
    return CzyKryteriumZamiastPunktow(kod) ? TieBreak(z, kod, runda) : z->GetSumaPunktow(runda);
}

int KierunekKryterium(eTIE_BREAK kod)
{
    // Codes not listed return 0, so the sort treats them as not deciding.
    switch (kod) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
    case 26:
    case 27:
    case 33:
    case 37:
    case 38:
    case 39:
        return -1;
    case 19:
    case 20:
        return 1;
    default:
        return 0;
    }
}

float WartoscKryterium(CZawodnik* z, eTIE_BREAK kod, int runda)
{
    // Starting number and table place have direction +1, so a lower value sorts first. Every other
    // code goes through TieBreak.
    switch (kod) {
    case 19:
        return static_cast<float>(z->GetNumerStartowy());
    case 20:
        return static_cast<float>(z->GetParamMiejsceWTabeli());
    default:
        return TieBreak(z, kod, runda);
    }
}

} // namespace KryteriaKojarzenia
