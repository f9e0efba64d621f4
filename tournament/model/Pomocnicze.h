#pragma once

#include <QString>
#include <QStringList>

// Free helpers of the tournament library: diacritics and code-page conversions, a search
// in a text array, the user's documents folder and the game key of the game map.

// Every Polish letter replaced by its base Latin letter; everything else copied.
QString pol_to_eng(const QString& tekst);
// Swap the six units that stand for the bytes of Ą, Ś, Ź, ą, ś, ź of 8-bit text widened
// with its sign, Windows-1250 <-> ISO 8859-2; every other unit is kept.
QString win_to_iso(const QString& tekst);
QString iso_to_win(const QString& tekst);
// Index of the first entry equal to the text (case-sensitive), -1 when none.
int Search(const QString& tekst, const QStringList& tablica);
// The user's documents folder; the argument is not used. Empty when there is none.
QString GetSystemFolderPaths(int folder);
// Key of one game in the tournament's game map: "round_white_black", with "_subgame"
// appended when the subgame index is above 0.
QString GetKluczPartii(int runda, int idBialy, int idCzarny, int podpartia);

namespace Marvolt {
// Text of a string-table id from the resource library; empty when the id has no text.
QString Tl(int id);
}
