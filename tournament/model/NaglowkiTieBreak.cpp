// Short headers of the tie-break codes, shown above tie-break columns and in the tie-break
// lists of the dialogs.
#include "tournament/model/SZmienneGlobalne.h"

#include "tournament/model/Pomocnicze.h"

#include <iterator>

namespace {
// String id of the header of each code 0-41; 0 for a code without a header.
constexpr int kIdsNaglowkow[] = {
    0, 40080, 40081, 40083, 40084, 40181, 40082, 40157, 40158, 40162, // 0-9
    40180, 40063, 40422, 40423, 40424, 40425, 40426, 40427, 1026, 0, // 10-19
    0, 40355, 40378, 40379, 0, 0, 40380, 40381, 0, 0, // 20-29
    40389, 40394, 40395, 40034, 40446, 40546, 1, 40564, 40565, 40566, // 30-39
    40570, 40571, // 40-41
};
} // namespace

// One header per code for the individual and the team tie-break lists alike.
QString SZmienneGlobalne::GetNaglowekTieBreak(eTIE_BREAK kod, bool staly)
{
    if (kod == 4 && staly) {
        return QStringLiteral("Wins");
    }
    if (kod < 0 || kod >= static_cast<int>(std::size(kIdsNaglowkow)) || kIdsNaglowkow[kod] == 0) {
        return QString();
    }
    return Marvolt::Tl(kIdsNaglowkow[kod]);
}
