/*
 * Free text and path helpers. pol_to_eng strips Polish diacritics using a fixed letter table.
 * win_to_iso and iso_to_win swap code units between two six-entry tables through one shared
 * routine. The remaining helpers are independent of one another: a linear search, the documents
 * folder, the game-map key, and string-table look-up through the resource registry.
 */
#include "tournament/model/Pomocnicze.h"

#include "framework/resources/CResourceRegistry.h"

#include <QStandardPaths>

namespace {
// One replacement pair of UTF-16 code units.
struct SZamiana
{
    char16_t z;
    char16_t na;
};

// Polish letters and their base Latin letters.
constexpr SZamiana kPolskieLitery[] = {
    { u'Ą', u'A' },
    { u'Ć', u'C' },
    { u'Ę', u'E' },
    { u'Ł', u'L' },
    { u'Ń', u'N' },
    { u'Ó', u'O' },
    { u'Ś', u'S' },
    { u'Ź', u'Z' },
    { u'Ż', u'Z' },
    { u'ą', u'a' },
    { u'ć', u'c' },
    { u'ę', u'e' },
    { u'ł', u'l' },
    { u'ń', u'n' },
    { u'ó', u'o' },
    { u'ś', u's' },
    { u'ź', u'z' },
    { u'ż', u'z' },
};

// Windows-1250 bytes of Ą Ś Ź ą ś ź and their ISO 8859-2 bytes, both widened with their sign.
constexpr char16_t kWin1250[] = { 0xFFA5, 0xFF8C, 0xFF8F, 0xFFB9, 0xFF9C, 0xFF9F };
constexpr char16_t kIso8859_2[] = { 0xFFA1, 0xFFA6, 0xFFAC, 0xFFB1, 0xFFB6, 0xFFBC };

// Works on a copy. Each unit is replaced by the partner of its first match and the inner loop then
// stops, so a replaced unit is never converted back within the same pass.
QString Zamien(const QString& tekst, const char16_t* z, const char16_t* na)
{
    QString wynik = tekst;
    for (QChar& znak : wynik) {
        // The bound 6 is the length of both tables, so a longer table needs this bound changed
        // too.
        for (int i = 0; i < 6; ++i) {
            if (znak.unicode() == z[i]) {
                znak = QChar(na[i]);
                break;
            }
        }
    }
    return wynik;
}
} // namespace

// Each unit is checked against every pair in the table, and units that match none are kept. For
// example, "Łódź" becomes "Lodz".
QString pol_to_eng(const QString& tekst)
{
    QString wynik = tekst;
    for (QChar& znak : wynik) {
        for (const SZamiana& zamiana : kPolskieLitery) {
            if (znak.unicode() == zamiana.z) {
                znak = QChar(zamiana.na);
                break;
            }
        }
    }
    return wynik;
}

QString win_to_iso(const QString& tekst) { return Zamien(tekst, kWin1250, kIso8859_2); }

QString iso_to_win(const QString& tekst) { return Zamien(tekst, kIso8859_2, kWin1250); }

int Search(const QString& tekst, const QStringList& tablica)
{
    for (int i = 0; i < tablica.size(); ++i) {
        if (tablica.at(i) == tekst) {
            return i;
        }
    }
    return -1;
}

QString GetSystemFolderPaths(int /*folder*/)
{
    // The location is the same whatever folder number is passed.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString GetKluczPartii(int runda, int idBialy, int idCzarny, int podpartia)
{
    // GetKluczPartii(3, 12, 7, 2) gives "3_12_7_2". With a subgame of 0 or less, the key is
    // "3_12_7".
    if (podpartia > 0) {
        return QStringLiteral("%1_%2_%3_%4").arg(runda).arg(idBialy).arg(idCzarny).arg(podpartia);
    }
    return QStringLiteral("%1_%2_%3").arg(runda).arg(idBialy).arg(idCzarny);
}

// Every lookup goes through the registry's single instance.
QString Marvolt::Tl(int id) { return CResourceRegistry::Instance().GetString(id); }
