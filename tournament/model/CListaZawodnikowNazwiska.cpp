// Spelling of the players' names by the tournament's editing scheme.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CZawodnik.h"

namespace {
// The name in lower case with a capital after the start, a blank or a hyphen; with scheme
// 2 the surname (the text before the first blank) wholly in capitals. The separators stay
// as they were, and a comma goes before the first blank unless the name has one.
QString KonwertujNazwisko(const QString& nazwa, int schemat)
{
    QString wynik = nazwa.toLower();
    for (int i = 0; i < wynik.size(); ++i) {
        if (i == 0 || wynik.at(i - 1) == QLatin1Char(' ') || wynik.at(i - 1) == QLatin1Char('-')) {
            wynik[i] = wynik.at(i).toUpper();
        }
    }
    const int spacja = wynik.indexOf(QLatin1Char(' '), 1);
    if (schemat == 2 && spacja > 0) {
        wynik.replace(0, spacja, wynik.left(spacja).toUpper());
    }
    if (spacja > 0 && !wynik.contains(QLatin1Char(','))) {
        wynik.insert(spacja, QLatin1Char(','));
    }
    return wynik;
}
} // namespace

int CListaZawodnikow::KonwertujNazwiskaWgSchematuEdycji(int schemat)
{
    if (schemat <= 0) {
        return 0;
    }
    int zmienionych = 0;
    for (CZawodnik* zawodnik : GetElementy()) {
        const QString nazwa = zawodnik->GetNazwiskoImie();
        if (nazwa.isEmpty()) {
            continue;
        }
        const QString nowa = KonwertujNazwisko(nazwa, schemat);
        if (nowa != nazwa) {
            zawodnik->SetNazwiskoImie(nowa);
            ++zmienionych;
        }
    }
    return zmienionych;
}
