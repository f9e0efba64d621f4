/*
 * Derives the seed by hashing, one byte at a time in FNV-1a order, the round number and then, for
 * each player in list order, the id, starting number, name characters and each earlier round
 * found, so reordering the list changes the seed.
 */
#include "tournament/pairing/CGeneratorLosowy.h"

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"

namespace {
// FNV-1a over 64-bit words: stable across runs and platforms.
void Dodaj(quint64& h, quint64 wartosc)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (wartosc >> (8 * i)) & 0xFF;
        h *= 0x100000001B3ULL;
    }
}
} // namespace

quint64 CGeneratorLosowyZiarno::ZiarnoTurnieju(const CListaZawodnikow& lista, int runda)
{
    quint64 h = 0xCBF29CE484222325ULL;
    Dodaj(h, static_cast<quint64>(runda));
    for (const CZawodnik* z : lista) {
        Dodaj(h, static_cast<quint64>(z->GetIdZawodnika()));
        Dodaj(h, static_cast<quint64>(z->GetNumerStartowy()));
        for (QChar c : z->GetNazwiskoImie()) {
            Dodaj(h, c.unicode());
        }
        for (int r = 0; r < runda; ++r) {
            const CDaneRundowe* dane = z->ZnajdzRunde(r);
            if (dane != nullptr) {
                // The opponent id plus one goes above the low byte holding the result symbol, so
                // an id of -1 hashes as 0 in that part.
                Dodaj(h, static_cast<quint64>(dane->GetIdPrzeciwnika() + 1) << 8 | dane->GetSymbolWyniku());
            }
        }
    }
    return h;
}
