/*
 * Saves a tournament, and loads one with checks, on top of the individual and team serializers.
 * Zapisz picks the team or individual pair of calls from the tournament itself, while Wczytaj
 * picks them from its druzynowy argument. Wczytaj builds a fresh CTurniej, requires the archive to
 * be used up, and checks ranges and ids before handing the tournament out. Any CException or
 * bad_alloc becomes a message in blad and a null result, and the global file word is then
 * restored.
 */
#include "app/files/CPlikTurnieju.h"

#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/model/Strumien.h"
#include "tournament/teams/CListaDruzyn.h"

#include <QIODevice>

#include <new>

namespace {
// Limits no tournament reaches; a file beyond them is damaged, and the values would make the
// program build schedules and game lists of that size.
constexpr int kNajwiecejRund = 1000;
constexpr int kNajwiecejPartiiWMeczu = 1000;

// Both bounds are inclusive: with 0 and 1000, the values 0 and 1000 pass and 1001 throws.
void SprawdzZakres(int wartosc, int od, int doWlacznie, const char* co)
{
    if (wartosc < od || wartosc > doWlacznie) {
        throw CFormatException(QStringLiteral("%1 out of range: %2").arg(QLatin1String(co)).arg(wartosc));
    }
}
} // namespace

void CPlikTurnieju::SprawdzTurniej(CTurniej& turniej)
{
    SprawdzZakres(turniej.m_iloscRund, 0, kNajwiecejRund, "number of rounds");
    // -1 is accepted as the lowest value.
    SprawdzZakres(turniej.m_ostatniaSkojarzonaRunda, -1, kNajwiecejRund - 1, "current round");
    SprawdzZakres(turniej.m_iloscPartiiWMeczu, 0, kNajwiecejPartiiWMeczu, "games per match");
    SprawdzZakres(turniej.m_pierwszaRundaFinalowa, -1, kNajwiecejRund, "first final round");
    // New players and teams take the last id + 1: keep it above every id in the file.
    const CListaZawodnikow* listy[2] = { turniej.GetListaZawodnikow(), turniej.GetListaDruzyn() };
    for (const CListaZawodnikow* lista : listy) {
        // A null list is skipped. The last id only ever rises: with ids 3 and 9 and a stored last
        // id of 5, it becomes 9, while a stored 12 stays 12.
        for (int i = 0; lista != nullptr && i < lista->GetSize(); ++i) {
            const int id = lista->GetAt(i)->GetIdZawodnika();
            if (id > turniej.m_ostatnieIdZawodnika) {
                turniej.m_ostatnieIdZawodnika = id;
            }
        }
    }
}

void CPlikTurnieju::Zapisz(QIODevice& urzadzenie, const QString& nazwaPliku, CTurniej& turniej)
{
    CArchive ar(&urzadzenie, CArchive::Mode::Store, nazwaPliku);
    QString wersja;
    if (turniej.CzyDruzynowy()) {
        SerializeDruz(ar, turniej, wersja);
        SerializeListaDruz(ar, turniej);
    } else {
        SerializeInd(ar, turniej, wersja);
        SerializeListaInd(ar, turniej);
    }
    // Flushed here so the written bytes are on the device when Zapisz returns.
    ar.Flush();
}

std::unique_ptr<CTurniej> CPlikTurnieju::Wczytaj(
    QIODevice& urzadzenie, const QString& nazwaPliku, bool druzynowy, QString& wersja, QString& blad)
{
    // Kept so that a failed read can put the global word back, leaving the program's own value as
    // it was.
    const quint64 slowoProgramu = SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS;
    std::unique_ptr<CTurniej> wynik;
    QString wersjaPliku;
    // The team-id rule touches only the round records of the list part: a reading that failed
    // before it fails the same way under the other rule, and is not repeated.
    bool probowano = false;
    bool bladPrzedLista = false;
    // One attempt. It clears whatever an earlier attempt loaded, reads into a new tournament, and
    // stores it in wynik only after every check has passed. bladPrzedLista drops to false once the
    // settings part is read, so a second call after a failure in that part throws at once.
    auto wczytaj = [&](CArchive& ar) {
        if (probowano && bladPrzedLista) {
            throw CFormatException(QStringLiteral("the same data under the other team-id rule"));
        }
        probowano = true;
        bladPrzedLista = true;
        ZwolnijWczytane();
        wynik.reset();
        auto turniej = std::make_unique<CTurniej>(druzynowy);
        QString w;
        if (druzynowy) {
            SerializeDruz(ar, *turniej, w);
            bladPrzedLista = false;
            SerializeListaDruz(ar, *turniej);
        } else {
            SerializeInd(ar, *turniej, w);
            SerializeListaInd(ar, *turniej);
        }
        // Any bytes left after the list part make the whole file fail. For example, 3 trailing
        // bytes give "3 bytes after the end of the tournament".
        if (ar.BytesLeft() != 0) {
            throw CFormatException(QStringLiteral("%1 bytes after the end of the tournament").arg(ar.BytesLeft()));
        }
        SprawdzTurniej(*turniej);
        wynik = std::move(turniej);
        wersjaPliku = w;
    };
    try {
        if (druzynowy) {
            Strumien::WczytajZRegulaIdDruzyny(urzadzenie, nazwaPliku, 0, wczytaj);
        } else {
            CArchive ar(&urzadzenie, CArchive::Mode::Load, nazwaPliku);
            wczytaj(ar);
        }
    } catch (const CException& e) {
        // The byte position is the device's position after the failure.
        blad = QStringLiteral("%1 (at byte %2)").arg(e.Message()).arg(urzadzenie.pos());
        wynik.reset();
    } catch (const std::bad_alloc&) {
        blad = QStringLiteral("not enough memory for the file's data");
        wynik.reset();
    }
    // Runs after success and after failure alike.
    ZwolnijWczytane();
    if (wynik == nullptr) {
        SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS = slowoProgramu;
        return nullptr;
    }
    // The version is passed out only on success. On failure, wersja keeps the caller's value.
    wersja = wersjaPliku;
    return wynik;
}
