#pragma once

#include <QString>

// The federation table: three-letter federation code, country name and two-letter code,
// 186 rows in a fixed order. The rows are kept as the federation lists them, quirks
// included (INO maps to IN, CAR to CE, ANB carries a three-letter code, SCO has none,
// "United Kingdom " ends in a blank); look-ups take the first matching row.
struct SFederacja
{
    const char* kod; // three-letter federation code
    const char* panstwo; // country name
    const char* kodIso; // two-letter code, may be empty
};

namespace Federacje {
int Ilosc();
const SFederacja& Wiersz(int index);
}

// Country name of a three-letter code (any case); empty when the code is not listed.
QString fed_to_federacja(const QString& kod);
// Two-letter code of a three-letter code; the upper-cased input when not listed.
QString fed_to_fd(const QString& kod);
// Three-letter code of a two-letter code; the upper-cased input when not listed.
QString fd_to_fed(const QString& kod);
