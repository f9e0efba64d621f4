/*
 * Answers questions about a tournament's players by scanning the list in array order: pairs, byes
 * and forfeits of a round, starting numbers, counts over the field and norm points. It also
 * rewrites pair numbers and bye or forfeit scores in place. A pair is found through either of its
 * members, so GetIloscPar and GetIloscWalkowerow walk pair numbers 0 to GetNumerOstatniaPara and
 * look each one up with GetSkojarzonaPara. OstatniaRundaTurnieju ties the rewrites to the owning
 * tournament when there is one. Serialize makes the list the owner of the players it loads.
 */
#include "tournament/model/CListaZawodnikow.h"

#include "framework/archive/ArchiveCollections.h"
#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Kategorie.h"

#include <QSet>

#include <cmath>

KX_IMPLEMENT_SERIAL(CListaZawodnikow, CSortArray, 0)

void CListaZawodnikow::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Loading takes only new players, so an empty entry or a player listed twice would
        // give a file that cannot be opened again; such a list is refused before anything
        // is written.
        QSet<const CZawodnik*> zapisani;
        for (int i = 0; i < GetSize(); ++i) {
            const CZawodnik* zawodnik = GetElementy().at(i);
            if (zawodnik == nullptr || zapisani.contains(zawodnik)) {
                throw CArchiveException(QStringLiteral("player list entry %1 is empty or repeated").arg(i));
            }
            zapisani.insert(zawodnik);
        }
        CSortArray::Serialize(ar);
        return;
    }
    // Loading comes first, so if it throws, the old players are still the entries and none has
    // been deleted.
    const QList<CZawodnik*> wczytani
        = LoadOwnedObjectArray<CZawodnik>(ar, QStringLiteral("player list entry %1 is not a new player"));
    // The old players are deleted while their pointers are still the entries; ZastapElementy then
    // replaces those pointers, so no deleted pointer stays in the list.
    UsunWszystkich();
    ZastapElementy(wczytani);
    // Each loaded player is told its owner list only once the array holds it.
    for (CZawodnik* zawodnik : wczytani) {
        zawodnik->SetPtrLista(this);
    }
}

void CListaZawodnikow::UsunWszystkich()
{
    for (CZawodnik* zawodnik : GetElementy()) {
        delete zawodnik;
    }
}

// With an owner, the tournament's last paired round; without one, the largest round count among
// the players, and -1 for an empty list.
int CListaZawodnikow::OstatniaRundaTurnieju() const
{
    const CTurniej* turniej = GetTurniej();
    if (turniej != nullptr) {
        return turniej->GetOstatniaSkojarzonaRunda();
    }
    int ostatnia = -1;
    for (const CZawodnik* zawodnik : GetElementy()) {
        ostatnia = qMax(ostatnia, zawodnik->GetIloscRund());
    }
    return ostatnia;
}

// --- pairs of a round ---

bool CListaZawodnikow::GetSkojarzonaPara(int runda, int numerPary, SPtrPara& para) const
{
    // The pair is cleared first, so a false return leaves both sides null.
    para = SPtrPara();
    for (CZawodnik* zawodnik : GetElementy()) {
        // The first player in array order with this pair number identifies the pair. Its opponent
        // is read from that player's round record, which is why callers such as GetIloscPar still
        // check both sides.
        if (!zawodnik->CzySkojarzony(runda) || zawodnik->GetNumerPary(runda) != numerPary) {
            continue;
        }
        CZawodnik* przeciwnik = zawodnik->ZnajdzRunde(runda)->GetPrzeciwnik(this);
        // White goes first; otherwise the found player is the second side.
        if (zawodnik->GetKolorBierek(runda) == KOLOR_BIALE) {
            para.first = zawodnik;
            para.second = przeciwnik;
        } else {
            para.first = przeciwnik;
            para.second = zawodnik;
        }
        return true;
    }
    return false;
}

int CListaZawodnikow::GetNumerOstatniaPara(int runda) const
{
    // Starts at 0, so a round without pair numbers, or with only negative ones, gives 0.
    int ostatnia = 0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        ostatnia = qMax(ostatnia, zawodnik->GetNumerPary(runda));
    }
    return ostatnia;
}

int CListaZawodnikow::GetIloscPar(int runda) const
{
    int ile = 0;
    const int ostatnia = GetNumerOstatniaPara(runda);
    // Pair numbers may skip values (see UstalKolejnoscPar), so every number up to the last is
    // tried and misses are not counted. A pair with a missing side is not counted either.
    for (int numer = 0; numer <= ostatnia; ++numer) {
        SPtrPara para;
        if (GetSkojarzonaPara(runda, numer, para) && para.first != nullptr && para.second != nullptr) {
            ++ile;
        }
    }
    return ile;
}

CZawodnik* CListaZawodnikow::GetPauzujacy(int runda) const
{
    // The first player in array order with a bye in the round; null when nobody has one.
    for (CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->CzyPauza(runda)) {
            return zawodnik;
        }
    }
    return nullptr;
}

int CListaZawodnikow::GetIloscWalkowerow(int ostatniaRunda) const
{
    int ile = 0;
    // Rounds 0 to ostatniaRunda inclusive. Each pair counts once, judged by the symbol of its
    // first non-null side.
    for (int runda = 0; runda <= ostatniaRunda; ++runda) {
        const int ostatnia = GetNumerOstatniaPara(runda);
        for (int numer = 0; numer <= ostatnia; ++numer) {
            SPtrPara para;
            if (!GetSkojarzonaPara(runda, numer, para)) {
                continue;
            }
            // GetSkojarzonaPara returns true only after setting one side to the player it found,
            // so at least one side is set here.
            const CZawodnik* znaleziony = para.first != nullptr ? para.first : para.second;
            const eSYMBOL_WYNIKU symbol = znaleziony->GetSymbolWyniku(runda);
            if (symbol == WYNIK_PLUS || symbol == WYNIK_MINUS) {
                ++ile;
            }
        }
    }
    return ile;
}

bool CListaZawodnikow::CzyWszystkieWyniki(int runda) const
{
    for (const CZawodnik* zawodnik : GetElementy()) {
        // Unpaired players are ignored, so an empty list or a round without pairs counts as
        // complete.
        if (zawodnik->CzySkojarzony(runda) && zawodnik->GetSymbolWyniku(runda) == WYNIK_BRAK) {
            return false;
        }
    }
    return true;
}

void CListaZawodnikow::UstalKolejnoscPar(int runda)
{
    // Only players paired in the round take part. Their old pair numbers are reset to -1 so the
    // numbering loop can tell numbered players from unnumbered ones.
    CSortArray skojarzeni;
    for (CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->CzySkojarzony(runda)) {
            zawodnik->GetRunda(runda)->SetNumerPary(-1);
            skojarzeni.Add(zawodnik);
        }
    }
    if (skojarzeni.GetSize() >= 2) {
        skojarzeni.SortujWgKolejnosciPar(runda);
    }
    // A pair's number is the sorted position of its better-placed player.
    for (int j = 0; j < skojarzeni.GetSize(); ++j) {
        CZawodnik* zawodnik = skojarzeni.GetAt(j);
        // The opponent of an earlier player already has its number. Example: sorted A, C, B, D
        // with A playing C and B playing D gives A and C pair 0, and B and D pair 2, so numbers
        // can have gaps.
        if (zawodnik->GetNumerPary(runda) != -1) {
            continue;
        }
        zawodnik->GetRunda(runda)->SetNumerPary(j);
        CZawodnik* przeciwnik = zawodnik->ZnajdzRunde(runda)->GetPrzeciwnik(this);
        if (przeciwnik != nullptr) {
            przeciwnik->GetRunda(runda)->SetNumerPary(j);
        }
    }
}

void CListaZawodnikow::RozkojarzParyDo(int runda, int numerPary)
{
    for (CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->GetNumerPary(runda) >= numerPary && !zawodnik->CzyPauza(runda)) {
            zawodnik->Rozkojarz(runda);
        }
    }
}

void CListaZawodnikow::UstalParametryIloscioweZawodnikow()
{
    // The counts refer to the tournament's last paired round.
    const int runda = OstatniaRundaTurnieju();
    // Everyone is reset to 0 first, so players already paired in that round end with 0.
    for (CZawodnik* zawodnik : GetElementy()) {
        zawodnik->SetParamIloscMozliwychPrzeciwnikowWGrupie(0);
    }
    for (CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->CzySkojarzony(runda)) {
            continue;
        }
        int ile = 0;
        for (const CZawodnik* inny : GetElementy()) {
            // Counts every other player still unpaired in the round whom this one has not met; the
            // scan is quadratic in the list size.
            if (inny != zawodnik && !inny->CzySkojarzony(runda) && !zawodnik->CzyGraliRazem(runda, inny)) {
                ++ile;
            }
        }
        zawodnik->SetParamIloscMozliwychPrzeciwnikowWGrupie(ile);
    }
}

// --- starting numbers ---

void CListaZawodnikow::UstalNumeryStartowe()
{
    // Numbers follow the current array order, starting at 1; sort first to number by another
    // order.
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->SetNumerStartowy(i + 1);
    }
}

int CListaZawodnikow::CzyWszystkieNumeryStartowe() const
{
    // Returns 1 when every player has a non-zero starting number, which includes an empty list,
    // and 0 otherwise.
    for (const CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->GetNumerStartowy() == 0) {
            return 0;
        }
    }
    return 1;
}

CZawodnik* CListaZawodnikow::GetZawodnikNr(int numerStartowy) const
{
    // First match in array order; null when no player has the number.
    for (CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->GetNumerStartowy() == numerStartowy) {
            return zawodnik;
        }
    }
    return nullptr;
}

// --- the field ---

int CListaZawodnikow::GetSredniRankingTurnieju() const
{
    // An empty list averages 0, which also keeps the division below from dividing by zero.
    if (IsEmpty()) {
        return 0;
    }
    double suma = 0.0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        const int fmjd = zawodnik->GetRankingFmjd(false);
        // A player without an FMJD rating contributes the local rating instead.
        suma += fmjd != 0 ? fmjd : zawodnik->GetRankingLokalny();
    }
    // Adding 0.999 before truncating rounds any fraction above 0.001 up: an average of 1500.2
    // gives 1501, while exactly 1500.0 stays 1500.
    return static_cast<int>(suma / GetSize() + 0.999);
}

int CListaZawodnikow::GetIloscFidowcow() const
{
    int ile = 0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        ile += zawodnik->GetRankingFmjd(false) != 0 ? 1 : 0;
    }
    return ile;
}

int CListaZawodnikow::GetIloscKobiet() const
{
    int ile = 0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        ile += zawodnik->GetPlec() == PLEC_KOBIETA ? 1 : 0;
    }
    return ile;
}

bool CListaZawodnikow::CzySameKobiety() const
{
    // Only a man makes this false, so an empty list counts as all women, and a player of another
    // sex value breaks neither this nor CzySamiMezczyzni.
    for (const CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->GetPlec() == PLEC_MEZCZYZNA) {
            return false;
        }
    }
    return true;
}

bool CListaZawodnikow::CzySamiMezczyzni() const
{
    for (const CZawodnik* zawodnik : GetElementy()) {
        if (zawodnik->GetPlec() == PLEC_KOBIETA) {
            return false;
        }
    }
    return true;
}

int CListaZawodnikow::GetIloscFederacji() const
{
    // Distinct codes compared exactly; an empty code counts as one federation among the others.
    QSet<QString> federacje;
    for (const CZawodnik* zawodnik : GetElementy()) {
        federacje.insert(zawodnik->GetFederacja());
    }
    return static_cast<int>(federacje.size());
}

int CListaZawodnikow::GetIloscFederacji(const QString& federacja) const
{
    int ile = 0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        ile += zawodnik->GetFederacja() == federacja ? 1 : 0;
    }
    return ile;
}

int CListaZawodnikow::GetIndexNajnizszejKategorii() const
{
    // Starting at 25 means an empty list, or one whose players all have higher indexes, returns
    // 25.
    int najnizsza = 25;
    for (const CZawodnik* zawodnik : GetElementy()) {
        najnizsza = qMin(najnizsza, zawodnik->GetNumerKategorii());
    }
    return najnizsza;
}

int CListaZawodnikow::GetIloscKategorii(const QString& kategoria, ePLEC plec) const
{
    int ile = 0;
    for (const CZawodnik* zawodnik : GetElementy()) {
        const QString pierwsza = zawodnik->GetKategoriaMeska();
        const QString druga = zawodnik->GetKategoriaKobieca();
        // The index values decide which of a woman's two categories is the higher one; on equal
        // values her women's category counts.
        const int wartoscPierwszej = CZawodnik::GetIndexKategorii(pierwsza);
        const int wartoscDrugiej = CZawodnik::GetIndexKategorii(druga);
        // A man counts by his men's category and only when men are asked for; a woman counts only
        // when women are asked for.
        if (zawodnik->GetPlec() == PLEC_MEZCZYZNA) {
            ile += pierwsza == kategoria && plec == PLEC_MEZCZYZNA ? 1 : 0;
        } else if (zawodnik->GetPlec() == PLEC_KOBIETA && plec == PLEC_KOBIETA) {
            // The higher-valued of a woman's two categories counts.
            const bool liczy = (pierwsza == kategoria && wartoscDrugiej < wartoscPierwszej)
                || (druga == kategoria && wartoscDrugiej >= wartoscPierwszej);
            ile += liczy ? 1 : 0;
        }
    }
    return ile;
}

float CListaZawodnikow::GetIloscPktNaNorme(int iloscPartii, int kategoria) const
{
    // A row outside the category table gives -1.
    if (kategoria < 0 || kategoria >= Kategorie::kIloscWierszy) {
        return -1.0f;
    }
    const CTurniej* turniej = GetTurniej();
    // The field condition applies only when the tournament's norm conditions are on, and only to
    // rows 24 and 25.
    if (turniej != nullptr && turniej->GetWarunkiNormy() != 0 && (kategoria == 24 || kategoria == 25)) {
        // Players rated above 1000 must make up two thirds of the rest of the field.
        const int n = GetSize();
        if (n <= 1) {
            return -1.0f;
        }
        int ileZRankingiem = 0;
        for (const CZawodnik* zawodnik : GetElementy()) {
            ileZRankingiem += zawodnik->GetRankingFmjd(false) > 1000 ? 1 : 0;
        }
        // Example: ten players, six of them rated above 1000: 6 / 9 × 100 ≈ 66.7, which is below
        // 67, so there is no norm.
        if (static_cast<double>(ileZRankingiem) / (n - 1) * 100.0 < 67.0) {
            return -1.0f;
        }
    }
    const float srednia = static_cast<float>(GetSredniRankingTurnieju());
    const float wymagany = static_cast<float>(Kategorie::Wiersz(kategoria).iRanking);
    const float g = static_cast<float>(iloscPartii);
    // The required points are the gap between the row's rating and the field average, times the
    // games plus one, over 800, plus half the games. Example: row rating 1200, average 1000, 9
    // games: 200 × 10 / 800 + 4.5 = 7.0.
    const float wynik = (wymagany - srednia) * (g + 1.0f) / 800.0f + g * 0.5f;
    // Needing more points than there are games means the norm is out of reach.
    if (wynik > g) {
        return -1.0f;
    }
    // Rounds up to the next half point: 6.0 stays 6 (trunc 6.499 is 6); 6.3 gives trunc 6.799 = 6
    // and then 6.5; 6.6 gives trunc 7.099 = 7 and stays 7.
    const float t = std::trunc(wynik + 0.499f);
    return wynik > t ? t + 0.5f : t;
}

bool CListaZawodnikow::CzyTurniejWielokolowy(int iloscRund) const
{
    const int n = GetSize();
    if (n < 2) {
        return false;
    }
    // Example: an even field of 8 needs at least 7 rounds, an odd field of 7 needs at least 7.
    return n % 2 == 0 ? iloscRund >= n - 1 : iloscRund >= n;
}

int CListaZawodnikow::GetMaxIloscSzachownic(int runda) const
{
    int najwiecej = 1;
    // Boards 1 to 6 are tried in order, so the result is the highest board anyone played in the
    // round, and 1 when none was played. The inner break only ends the scan for that board.
    for (short szachownica = 1; szachownica <= 6; ++szachownica) {
        for (const CZawodnik* zawodnik : GetElementy()) {
            if (zawodnik->GetIloscPartiiNaSzachownicy(runda, szachownica) > 0) {
                najwiecej = szachownica;
                break;
            }
        }
    }
    return najwiecej;
}

// --- changes ---

void CListaZawodnikow::ZmienPunktacjeZaPauze(float punkty)
{
    const int ostatnia = OstatniaRundaTurnieju();
    for (CZawodnik* zawodnik : GetElementy()) {
        // Every bye from round 0 to the tournament's last round gets the new points.
        for (int runda = 0; runda <= ostatnia; ++runda) {
            if (zawodnik->CzyPauza(runda)) {
                zawodnik->GetRunda(runda)->SetPauza(true, punkty);
            }
        }
    }
}

void CListaZawodnikow::ZmienPunktacjeZaWalkower(float punktyZwyciezcy, float punktyPrzegranego)
{
    const int ostatnia = OstatniaRundaTurnieju();
    for (CZawodnik* zawodnik : GetElementy()) {
        for (int runda = 0; runda <= ostatnia; ++runda) {
            const CDaneRundowe* dane = zawodnik->ZnajdzRunde(runda);
            if (dane == nullptr) {
                continue;
            }
            // A forfeit is rewritten only from the winner's side: a paired plus, or a forfeit win
            // without an opponent. The loser is reached through the winner's record, so each
            // forfeit is written once.
            const bool walkower
                = (dane->CzySkojarzony() && dane->GetSymbolWyniku() == WYNIK_PLUS) || dane->CzyWalkowerBezPrzeciwnika();
            if (!walkower) {
                continue;
            }
            zawodnik->GetRunda(runda)->SetWynik(WYNIK_PLUS, punktyZwyciezcy);
            CZawodnik* przeciwnik = dane->GetPrzeciwnik(this);
            if (przeciwnik != nullptr) {
                przeciwnik->GetRunda(runda)->SetWynik(WYNIK_MINUS, punktyPrzegranego);
            }
        }
    }
}

QString CListaZawodnikow::GetWynikPartiiStr(
    int runda, const CZawodnik* a, const CZawodnik* b, bool wgSzachownicy, int szachownica)
{
    // A missing player counts as a forfeit loss. When results go by board and sub-games exist,
    // that board's sub-game word gives the symbol, and a board index outside the sub-games gives
    // no result.
    auto symbolGracza = [&](const CZawodnik* zawodnik) -> int {
        if (zawodnik == nullptr) {
            return WYNIK_MINUS;
        }
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(runda);
        if (dane == nullptr) {
            return WYNIK_BRAK;
        }
        if (wgSzachownicy && dane->GetSubgameResultsSize() > 0) {
            const bool jest = szachownica >= 0 && szachownica < dane->GetSubgameResultsSize();
            return jest ? CDaneRundowe::SymbolWlasny(dane->GetSubgameWords().at(szachownica)) : WYNIK_BRAK;
        }
        return dane->GetSymbolWyniku();
    };
    auto punktyGracza = [&](const CZawodnik* zawodnik) -> float {
        const CDaneRundowe* dane = zawodnik != nullptr ? zawodnik->ZnajdzRunde(runda) : nullptr;
        return dane != nullptr ? dane->GetWynik() : 0.0f;
    };
    // A result from sub-games shows the player's points without decimals; an unknown symbol gives
    // empty text.
    auto tekst = [&](int symbol, const CZawodnik* zawodnik) -> QString {
        switch (symbol) {
        case WYNIK_WYGRANA:
            return QStringLiteral("2");
        case WYNIK_PRZEGRANA:
            return QStringLiteral("0");
        case WYNIK_REMIS:
            return QStringLiteral("1");
        case WYNIK_PLUS:
            return QStringLiteral("+");
        case WYNIK_MINUS:
            return QStringLiteral("-");
        case WYNIK_Z_PODPARTII:
            return QString::number(static_cast<double>(punktyGracza(zawodnik)), 'f', 0);
        case WYNIK_REMIS_PLUS:
            return QStringLiteral("1+");
        case WYNIK_REMIS_MINUS:
            return QStringLiteral("1-");
        default:
            return QString();
        }
    };
    const int symbolA = symbolGracza(a);
    const int symbolB = symbolGracza(b);
    QString tekstA = tekst(symbolA, a);
    QString tekstB = tekst(symbolB, b);
    // Two sub-game results with zero points in total show nothing on either side.
    if (symbolA == WYNIK_Z_PODPARTII && symbolB == WYNIK_Z_PODPARTII && punktyGracza(a) + punktyGracza(b) == 0.0f) {
        tekstA.clear();
        tekstB.clear();
    }
    // A forfeit on either side uses "/" as the separator, otherwise ":"; a win against a missing
    // player reads "2 / -".
    const bool walkower
        = symbolA == WYNIK_PLUS || symbolA == WYNIK_MINUS || symbolB == WYNIK_PLUS || symbolB == WYNIK_MINUS;
    return QStringLiteral("%1 %2 %3").arg(tekstA, walkower ? QStringLiteral("/") : QStringLiteral(":"), tekstB);
}
