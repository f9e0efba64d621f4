/*
 * Holds the constant 40-row draughts category table and hands out its rows by position. The rows
 * run in ascending category number, and each row gives the code, number, sex, weight, rating
 * requirement, second code, sixth value and level. Kategorie::Wiersz is the only access to the
 * table.
 */
#include "tournament/model/Kategorie.h"

#include "framework/core/CException.h"

namespace {
// Rows come in pairs for the two sexes except the last eight; "MI" for a woman (row 36)
// carries the men's weight, and "MF" has no woman's row.
const SKategoriaWarc kKategorie[Kategorie::kIloscWierszy] = {
    { "", 0, 0, 9, 1550, "", 7, 0 },
    { "", 0, 1, 9, 1656, "", 7, 0 },
    { "V", 1, 0, 10, 1670, "V", 7, 0 },
    { "V", 1, 1, 11, 1776, "V", 7, 0 },
    { "IV", 2, 0, 11, 1730, "IV", 7, 1 },
    { "IV", 2, 1, 13, 1836, "IV", 7, 1 },
    { "III", 3, 0, 12, 1800, "III", 7, 2 },
    { "III", 3, 1, 15, 1906, "III", 7, 2 },
    { "II", 4, 0, 14, 1870, "II", 7, 3 },
    { "II", 4, 1, 17, 1976, "II", 7, 3 },
    { "II+", 5, 0, 14, 1870, "", 7, 4 },
    { "II+", 5, 1, 17, 1976, "", 7, 4 },
    { "I", 6, 0, 16, 1980, "I", 7, 4 },
    { "I", 6, 1, 19, 2090, "I", 7, 4 },
    { "I+", 7, 0, 16, 1980, "K", 7, 5 },
    { "I+", 7, 1, 19, 2090, "K", 7, 5 },
    { "I++", 8, 0, 16, 1980, "K", 7, 5 },
    { "I++", 8, 1, 19, 2090, "K", 7, 5 },
    { "K", 9, 0, 18, 2002, "K", 7, 5 },
    { "K", 9, 1, 21, 2187, "K", 7, 5 },
    { "K+", 10, 0, 18, 2002, "M", 7, 6 },
    { "K+", 10, 1, 21, 2187, "M", 7, 6 },
    { "K++", 11, 0, 18, 2002, "M", 7, 6 },
    { "K++", 11, 1, 21, 2187, "M", 7, 6 },
    { "M", 12, 0, 20, 2128, "M", 7, 6 },
    { "M", 12, 1, 23, 2304, "M", 7, 6 },
    { "M+", 13, 0, 20, 2128, "AM", 7, 7 },
    { "M+", 13, 1, 23, 2304, "AM", 7, 7 },
    { "M++", 14, 0, 20, 2128, "AM", 7, 7 },
    { "M++", 14, 1, 23, 2304, "AM", 7, 7 },
    { "AM", 15, 0, 22, 2235, "AM", 7, 7 },
    { "AM", 15, 1, 24, 2373, "AM", 7, 7 },
    { "MFF", 16, 0, 21, 0, "", 7, 8 },
    { "MF", 16, 1, 24, 0, "", 7, 8 },
    { "MIF", 17, 0, 22, 0, "", 7, 9 },
    { "MI", 17, 1, 25, 0, "", 7, 9 },
    { "MI", 17, 0, 25, 0, "", 7, 9 },
    { "GMIF", 18, 0, 24, 0, "", 7, 10 },
    { "GMI", 18, 1, 27, 0, "", 7, 10 },
    { "GMI", 18, 0, 27, 0, "", 7, 10 },
};
} // namespace

// Row 2, for example, is "V" for a woman (iPlec 0), with weight 10 and rating requirement 1670.
const SKategoriaWarc& Kategorie::Wiersz(int index)
{
    // Callers that walk the table go from 0 to Kategorie::kIloscWierszy - 1. Any other index
    // raises the exception instead of reading outside the array.
    if (index < 0 || index >= kIloscWierszy) {
        throw CInvalidArgumentException(QStringLiteral("category row %1 outside the table").arg(index));
    }
    // The reference points into static data and stays valid for the whole program.
    return kKategorie[index];
}
