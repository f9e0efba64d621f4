/*
 * Implements the team list. Teams are the elements of the base player list, and m_wszyscyZawodnicy
 * holds one player object per player id. Loading builds and checks the new teams before the old
 * content is dropped. UsunWszystkich deletes the team players that the all-players list does not
 * hold, and UsunZawodnikow deletes the ones it does hold. The pair queries turn player pairings
 * into team pairs and into board pairs within a match.
 */
#include "tournament/teams/CListaDruzyn.h"

#include "framework/archive/ArchiveCollections.h"
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/teams/CDruzyna.h"

#include <QSet>

KX_IMPLEMENT_SERIAL(CListaDruzyn, CListaZawodnikow, 0)

CListaDruzyn::~CListaDruzyn()
{
    // The order matters. UsunWszystkich has to run while the all-players list still shows which
    // players it holds. RemoveAll then empties the team pointers, and UsunZawodnikow deletes the
    // held players.
    UsunWszystkich();
    RemoveAll();
    UsunZawodnikow();
}

QList<CZawodnik*> CListaDruzyn::ZawodnicySpozaListy() const
{
    // Seeding the set with the held players leaves them out. Inserting each player as it is found
    // lists a player shared by two teams only once, so it is deleted only once.
    QSet<const CZawodnik*> znani(m_wszyscyZawodnicy.begin(), m_wszyscyZawodnicy.end());
    QList<CZawodnik*> wynik;
    for (const CZawodnik* element : GetElementy()) {
        const auto* druzyna = static_cast<const CDruzyna*>(element);
        // Null entries in the array are skipped.
        if (druzyna == nullptr) {
            continue;
        }
        for (CZawodnik* zawodnik : *druzyna->GetZawodnicy()) {
            if (zawodnik != nullptr && !znani.contains(zawodnik)) {
                znani.insert(zawodnik);
                wynik.append(zawodnik);
            }
        }
    }
    return wynik;
}

void CListaDruzyn::UsunWszystkich()
{
    // Collected before the base deletes the teams, because after that the teams' player lists can
    // no longer be read.
    const QList<CZawodnik*> poza = ZawodnicySpozaListy();
    CListaZawodnikow::UsunWszystkich();
    qDeleteAll(poza);
}

void CListaDruzyn::UsunZawodnikow()
{
    m_wszyscyZawodnicy.UsunWszystkich();
    m_wszyscyZawodnicy.RemoveAll();
}

void CListaDruzyn::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing writes through the base array's serialization.
        CSortArray::Serialize(ar);
        return;
    }
    // A team that fails to load deletes the players it created; the teams loaded before it
    // still hold theirs and delete them with themselves.
    const QList<CDruzyna*> druzyny
        = LoadOwnedObjectArray<CDruzyna>(ar, QStringLiteral("team list entry %1 is not a new team"));
    QList<CZawodnik*> nowiZawodnicy;
    try {
        for (CDruzyna* druzyna : druzyny) {
            // Collects the players each team hands over, so that the catch block can delete them
            // if a later step fails.
            nowiZawodnicy.append(druzyna->PrzejmijWczytanych());
        }
        // A player met before the team list belongs to somebody else.
        const QSet<CZawodnik*> wczytani(nowiZawodnicy.cbegin(), nowiZawodnicy.cend());
        for (const CDruzyna* druzyna : druzyny) {
            for (CZawodnik* zawodnik : *druzyna->GetZawodnicy()) {
                // A team player that no team of this load handed over makes the whole load fail
                // with a format exception.
                if (!wczytani.contains(zawodnik)) {
                    throw CFormatException(QStringLiteral("a team player refers to an object outside the team list"));
                }
            }
        }
    } catch (...) {
        // On any failure the new players and the new teams are deleted and the exception is
        // rethrown. The old content is untouched, because it is cleared only below.
        qDeleteAll(nowiZawodnicy);
        qDeleteAll(druzyny);
        throw;
    }
    // The old content goes only after every check has passed.
    UsunWszystkich();
    RemoveAll();
    UsunZawodnikow();
    ZastapElementy(QList<CZawodnik*>(druzyny.cbegin(), druzyny.cend()));
    for (CDruzyna* druzyna : druzyny) {
        druzyna->SetPtrLista(this);
        for (CZawodnik* zawodnik : *druzyna->GetZawodnicy()) {
            // Only the first object of each id joins the all-players list. A later object with the
            // same id stays with its team and is deleted through ZawodnicySpozaListy.
            if (m_wszyscyZawodnicy.GetZawodnikId(zawodnik->GetIdZawodnika()) == nullptr) {
                m_wszyscyZawodnicy.Add(zawodnik);
            }
            // Every player, including one whose id was already held, is pointed at the all-players
            // list.
            zawodnik->SetPtrLista(&m_wszyscyZawodnicy);
        }
    }
}

void CListaDruzyn::SetTurniej(CTurniej* turniej)
{
    CSortArray::SetTurniej(turniej);
    m_wszyscyZawodnicy.SetTurniej(turniej);
}

CDruzyna* CListaDruzyn::GetDruzyna(int index) const { return static_cast<CDruzyna*>(GetZawodnik(index)); }

CDruzyna* CListaDruzyn::GetDruzynaId(int id) const { return static_cast<CDruzyna*>(GetZawodnikId(id)); }

int CListaDruzyn::GetIloscDruzynZawodnika(int idZawodnika) const
{
    int ile = 0;
    for (int i = 0; i < GetSize(); ++i) {
        // Counts the teams that hold that player id: a player in teams 1 and 3 gives 2.
        ile += GetDruzyna(i)->GetZawodnikId(idZawodnika) != nullptr ? 1 : 0;
    }
    return ile;
}

int CListaDruzyn::GetMaksymalnaLiczbaSzachownic() const
{
    const int ostatnia = OstatniaRundaTurnieju();
    int najwiekszy = 0;
    for (const CZawodnik* zawodnik : m_wszyscyZawodnicy) {
        for (int runda = 0; runda <= ostatnia; ++runda) {
            const CDaneRundowe* dane = zawodnik->ZnajdzRunde(runda);
            // Only paired round data counts here; pauses and walkovers do not.
            if (dane != nullptr && dane->CzySkojarzony()) {
                najwiekszy = qMax(najwiekszy, dane->GetNumerPary());
            }
        }
    }
    return najwiekszy;
}

bool CListaDruzyn::GetSkojarzonaPara(int runda, int numerPary, SPtrParaDruzyn& para) const
{
    SPtrPara paraZawodnikow;
    const bool jest = CListaZawodnikow::GetSkojarzonaPara(runda, numerPary, paraZawodnikow);
    para.first = static_cast<CDruzyna*>(paraZawodnikow.first);
    para.second = static_cast<CDruzyna*>(paraZawodnikow.second);
    return jest;
}

bool CListaDruzyn::GetSkojarzonaParaIndex(int runda, int k, SPtrParaDruzyn& para) const
{
    // Cleared first, so a false result leaves an empty pair.
    para = SPtrParaDruzyn();
    int pozycja = 0;
    const int ostatnia = GetNumerOstatniaPara(runda);
    // k counts only the pair numbers that exist: if only pairs 0 and 2 exist, k = 1 yields pair 2.
    for (int numer = 0; numer <= ostatnia; ++numer) {
        SPtrParaDruzyn znaleziona;
        if (!GetSkojarzonaPara(runda, numer, znaleziona)) {
            continue;
        }
        if (pozycja == k) {
            para = znaleziona;
            return true;
        }
        ++pozycja;
    }
    return false;
}

int CListaDruzyn::GetNrOstatniejParyZawodnikow(int runda, const SPtrParaDruzyn* mecz) const
{
    if (mecz == nullptr) {
        return 0;
    }
    CDruzyna* a = mecz->first;
    CDruzyna* b = mecz->second;
    // If team a is paired in the round with anyone other than b (a null b compares as -1), the
    // teams do not meet and the result is 0.
    if (a != nullptr && a->CzySkojarzony(runda)
        && a->ZnajdzRunde(runda)->GetIdPrzeciwnika() != (b ? b->GetIdZawodnika() : -1)) {
        return 0;
    }
    int najwiekszy = 0;
    for (CDruzyna* druzyna : { a, b }) {
        if (druzyna == nullptr) {
            continue;
        }
        for (const CZawodnik* zawodnik : druzyna->GetZawodnicy()->GetElementy()) {
            const CDaneRundowe* dane = zawodnik->ZnajdzRunde(runda);
            // Unlike GetMaksymalnaLiczbaSzachownic, boards with a pause or a walkover without an
            // opponent count here too.
            if (dane != nullptr && (dane->CzySkojarzony() || dane->CzyPauza() || dane->CzyWalkowerBezPrzeciwnika())) {
                najwiekszy = qMax(najwiekszy, dane->GetNumerPary());
            }
        }
    }
    return najwiekszy;
}

bool CListaDruzyn::GetSkojarzonaParaZawodnikowIndex(
    int runda, int szachownica, const SPtrParaDruzyn* mecz, SPtrPara& para) const
{
    para = SPtrPara();
    // Both teams of the match are required.
    if (mecz == nullptr || mecz->first == nullptr || mecz->second == nullptr) {
        return false;
    }
    const CListaZawodnikow* wszyscy = &m_wszyscyZawodnicy;
    for (CZawodnik* zawodnik : mecz->first->GetZawodnicy()->GetElementy()) {
        // Only players who play for the team in that round and on that board are considered.
        if (!mecz->first->CzyGraDlaDruzyny(zawodnik, runda) || zawodnik->GetNumerPary(runda) != szachownica) {
            continue;
        }
        if (zawodnik->CzySkojarzony(runda)) {
            para.first = zawodnik;
            // The opponent is looked up through the all-players list.
            para.second = zawodnik->ZnajdzRunde(runda)->GetPrzeciwnik(wszyscy);
            return true;
        }
        if (zawodnik->CzyWalkowerBezPrzeciwnika(runda)) {
            para.first = zawodnik;
            return true;
        }
    }
    // The guest team is searched only when the home team has no player on that board, for example
    // when only the guest player has a walkover.
    for (CZawodnik* zawodnik : mecz->second->GetZawodnicy()->GetElementy()) {
        if (!mecz->second->CzyGraDlaDruzyny(zawodnik, runda) || zawodnik->GetNumerPary(runda) != szachownica) {
            continue;
        }
        if (zawodnik->CzySkojarzony(runda)) {
            para.second = zawodnik;
            para.first = zawodnik->ZnajdzRunde(runda)->GetPrzeciwnik(wszyscy);
            return true;
        }
        if (zawodnik->CzyWalkowerBezPrzeciwnika(runda)) {
            para.second = zawodnik;
            return true;
        }
    }
    return false;
}
