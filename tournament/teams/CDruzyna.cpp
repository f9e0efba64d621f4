/*
 * Implements a team as a participant whose own round records sit above the records of its players.
 * It loads and stores the line-up, averages ratings, and turns board results into a match result
 * and match points. ObliczWynikRundy sums the boards of players who count for the team in a round
 * (CzyGraDlaDruzyny) into the team's own record, and DuzePunkty turns those records into match
 * points through the team settings. SetWynik and Rozkojarz push a team-level forfeit or unpairing
 * down to the same boards. Settings come from the tournament, or from default-built settings when
 * the team has none.
 */
#include "tournament/teams/CDruzyna.h"

#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/Strumien.h"
#include "tournament/standings/CKontekstSortowania.h"

KX_IMPLEMENT_SERIAL(CDruzyna, CZawodnik, 0)

namespace {
const SUstawieniaDruzynowe kDomyslneUstawienia;
} // namespace

CDruzyna::~CDruzyna()
{
    // Players loaded with the team that no team list took over go with the team.
    qDeleteAll(m_wczytani);
    m_zawodnicy.RemoveAll();
}

void CDruzyna::Serialize(CArchive& ar)
{
    CZawodnik::Serialize(ar);
    // Without this feature bit the archive carries no line-up, so neither storing nor loading
    // touches the current players.
    if (!Strumien::Niski(Strumien::Cechy(ar), 0x2000u)) {
        return;
    }
    if (ar.IsStoring()) {
        m_zawodnicy.Serialize(ar);
        return;
    }
    constexpr qint64 kNajmniejBajtowObiektu = 2;
    const quint64 ile = ar.ReadCount(kNajmniejBajtowObiektu);
    QList<CZawodnik*> zawodnicy;
    QList<CZawodnik*> nowi;
    try {
        for (quint64 i = 0; i < ile; ++i) {
            bool nowy = false;
            // The new flag is checked before the type check so that an object created by this read
            // is deleted by the catch even when it is the team that triggers the exception.
            CObject* obiekt = ar.ReadObject(CZawodnik::GetThisClass(), nowy);
            auto* zawodnik = static_cast<CZawodnik*>(obiekt);
            if (nowy) {
                nowi.append(zawodnik);
            }
            if (zawodnik != nullptr && dynamic_cast<CDruzyna*>(zawodnik) != nullptr) {
                throw CFormatException(
                    QStringLiteral("a team stands among the players of team %1").arg(GetIdZawodnika()));
            }
            if (zawodnik != nullptr) {
                zawodnicy.append(zawodnik);
            }
        }
    } catch (...) {
        qDeleteAll(nowi);
        throw;
    }
    // The line-up is replaced only after every object was read, so a load that throws leaves the
    // previous players in the team.
    m_zawodnicy.RemoveAll();
    for (CZawodnik* zawodnik : zawodnicy) {
        m_zawodnicy.Add(zawodnik);
    }
    // Newly created players wait here until the team list takes them with PrzejmijWczytanych;
    // whatever is still here when the team is destroyed is deleted with it.
    m_wczytani = nowi;
}

QList<CZawodnik*> CDruzyna::PrzejmijWczytanych()
{
    QList<CZawodnik*> wczytani;
    // Swapping leaves m_wczytani empty, so the destructor no longer deletes the players handed
    // over.
    wczytani.swap(m_wczytani);
    return wczytani;
}

const SUstawieniaDruzynowe& CDruzyna::Ustawienia() const
{
    const CTurniej* turniej = GetTurniej();
    // A team outside a tournament reads default-constructed settings, which live for the whole
    // program, so the returned reference stays valid.
    return turniej != nullptr ? turniej->GetUstawieniaDruzynowe() : kDomyslneUstawienia;
}

QString CDruzyna::GetNazwaDruzynyHTML() const
{
    QString nazwa = GetKlub();
    nazwa.remove(QLatin1Char('"'));
    return nazwa;
}

CSortArray* CDruzyna::GetListaZawodnikow()
{
    // Numbers follow the index, and null entries keep their slot: a null at index 1 gives the
    // others numbers 1 and 3.
    for (int i = 0; i < m_zawodnicy.GetSize(); ++i) {
        if (m_zawodnicy.GetAt(i) != nullptr) {
            m_zawodnicy.GetAt(i)->SetNumerStartowy(i + 1);
        }
    }
    return &m_zawodnicy;
}

void CDruzyna::UsunZawodnikaZeSkladu(const CZawodnik* zawodnik)
{
    // Walking backwards keeps RemoveAt from shifting entries not yet visited, so every occurrence
    // of the player is removed, duplicates included.
    for (int i = m_zawodnicy.GetSize() - 1; i >= 0; --i) {
        if (m_zawodnicy.GetAt(i) == zawodnik) {
            m_zawodnicy.RemoveAt(i);
        }
    }
}

int CDruzyna::RankingSredni(bool tylkoSkladPodstawowy) const
{
    int suma = 0;
    int ile = 0;
    for (const CZawodnik* zawodnik : m_zawodnicy) {
        if (tylkoSkladPodstawowy && !zawodnik->CzySkladPodstawowy()) {
            continue;
        }
        // A rating of 0 is taken as missing and the local rating stands in. Example: 2100, 0 with
        // local 1500, and 2000 sum to 5600; 5600 / 3 = 1866.67, plus 0.5, truncated gives 1867.
        const int ranking = zawodnik->GetRankingFmjd(false);
        suma += ranking != 0 ? ranking : zawodnik->GetRankingLokalny();
        ++ile;
    }
    if (ile == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(suma) / static_cast<float>(ile) + 0.5f);
}

int CDruzyna::GetRankingSredniZawodnikow() const { return RankingSredni(false); }

int CDruzyna::GetRankingSredniSkladuPodstawowego() const { return RankingSredni(true); }

bool CDruzyna::CzyGraDlaDruzyny(CZawodnik* zawodnik, int runda) const
{
    const int idDruzyny = zawodnik->GetRunda(runda)->GetIdDruzyny();
    // A record whose team id is -1 counts for any team that holds the player.
    return idDruzyny == GetIdZawodnika() || idDruzyny == -1;
}

// --- the match of a round ---

float CDruzyna::GetWynik(int runda) { return GetRunda(runda)->GetWynik(); }

void CDruzyna::GetWynikPartiiStr(int runda, QString& wyjscie) const
{
    wyjscie.clear();
    if (!CzySkojarzony(runda)) {
        return;
    }
    const CZawodnik* przeciwnik = GetPrzeciwnik(runda);
    const bool biale = GetKolorBierek(runda) == KOLOR_BIALE;
    // The text always puts the white team's side on the left, whichever colour this team had.
    const CZawodnik* druzynaBiala = biale ? this : przeciwnik;
    const CZawodnik* druzynaCzarna = biale ? przeciwnik : this;
    // A missing opponent reads as no result, so an unpaired side prints as an empty string.
    auto symbol = [runda](const CZawodnik* d) { return d != nullptr ? d->GetSymbolWyniku(runda) : WYNIK_BRAK; };
    const eSYMBOL_WYNIKU symbolBialych = symbol(druzynaBiala);
    const eSYMBOL_WYNIKU symbolCzarnych = symbol(druzynaCzarna);
    if (symbolBialych == WYNIK_BRAK && symbolCzarnych == WYNIK_BRAK) {
        return;
    }
    QString srodek = QStringLiteral("-");
    // Either side being "+" or "-" turns the middle into "/": white "+" and black "-" give "+ /
    // -", while 12.0 against 8.0 gives "12.0 - 8.0".
    auto strona = [runda, &srodek](const CZawodnik* d, eSYMBOL_WYNIKU s) {
        switch (s) {
        case WYNIK_PLUS:
            srodek = QStringLiteral("/");
            return QStringLiteral("+");
        case WYNIK_MINUS:
            srodek = QStringLiteral("/");
            return QStringLiteral("-");
        case WYNIK_Z_PODPARTII:
            return QString::number(d->ZnajdzRunde(runda)->GetWynik(), 'f', 1);
        default:
            return QString();
        }
    };
    const QString lewa = strona(druzynaBiala, symbolBialych);
    const QString prawa = strona(druzynaCzarna, symbolCzarnych);
    wyjscie = lewa + QLatin1Char(' ') + srodek + QLatin1Char(' ') + prawa;
}

void CDruzyna::SetWynik(int runda, eSYMBOL_WYNIKU symbol, float punkty)
{
    GetRunda(runda)->SetWynik(symbol, punkty);
    if (symbol != WYNIK_PLUS && symbol != WYNIK_MINUS) {
        return;
    }
    const CTurniej* turniej = GetTurniej();
    // The boards get the tournament's per-game forfeit points, not the team's punkty; without a
    // tournament a won forfeit gives 2 and a lost one 0.
    const float punktyZawodnika = symbol == WYNIK_PLUS
        ? (turniej != nullptr ? turniej->GetPunktyZaWalkowerWygrany() : 2.0f)
        : (turniej != nullptr ? turniej->GetPunktyZaWalkowerPrzegrany() : 0.0f);
    for (CZawodnik* zawodnik : m_zawodnicy) {
        // Only boards paired in this round and counting for the team receive the forfeit; other
        // players' records stay as they are.
        if (CzyGraDlaDruzyny(zawodnik, runda) && zawodnik->CzySkojarzony(runda)) {
            zawodnik->SetWynik(runda, symbol, punktyZawodnika);
        }
    }
}

void CDruzyna::ObliczWynikRundy(int runda)
{
    const CDaneRundowe* wlasne = ZnajdzRunde(runda);
    // A team that has a bye keeps its bye record untouched.
    if (wlasne != nullptr && wlasne->CzyPauza()) {
        return;
    }
    float suma = 0.0f;
    bool jestWynik = false;
    bool wszystkiePlus = true;
    bool wszystkieMinus = true;
    // GetListaZawodnikow also renumbers the players' starting numbers before the walk.
    for (CZawodnik* zawodnik : GetListaZawodnikow()->GetElementy()) {
        if (!CzyGraDlaDruzyny(zawodnik, runda)) {
            continue;
        }
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(runda);
        const eSYMBOL_WYNIKU symbol = dane->GetSymbolWyniku();
        // An unpaired board without a result is ignored. A paired one still waiting for a result
        // rules out an all-forfeit match but adds nothing to the sum.
        if (symbol == WYNIK_BRAK) {
            if (dane->CzySkojarzony()) {
                wszystkiePlus = false;
                wszystkieMinus = false;
            }
            continue;
        }
        suma += dane->GetWynik();
        jestWynik = true;
        wszystkiePlus = wszystkiePlus && symbol == WYNIK_PLUS;
        wszystkieMinus = wszystkieMinus && symbol == WYNIK_MINUS;
    }
    const SUstawieniaDruzynowe& ustawienia = Ustawienia();
    CDaneRundowe* dane = GetRunda(runda);
    // No board has a result: the record is cleared, and it becomes a lost forfeit when any player
    // of the opponent team won by forfeit without an opponent in this round.
    if (!jestWynik) {
        dane->SetWynik(WYNIK_BRAK, 0.0f);
        // The opponent team won its boards without opponents: the match is lost by forfeit.
        const auto* przeciwnik = dynamic_cast<const CDruzyna*>(GetPrzeciwnik(runda));
        if (przeciwnik == nullptr) {
            return;
        }
        for (const CZawodnik* zawodnik : przeciwnik->m_zawodnicy) {
            if (zawodnik->CzyWalkowerBezPrzeciwnika(runda)) {
                dane->SetWynik(WYNIK_MINUS, ustawienia.fPktMeczWalkowerMinus);
                return;
            }
        }
        return;
    }
    // Both flags start true and this is reached only with at least one result, so all-minus means
    // every scored board was "-". Example: boards "+", "+" give PLUS with the match forfeit
    // points; "+" and 1.0 give Z_PODPARTII with their summed points.
    if (wszystkieMinus) {
        dane->SetWynik(WYNIK_MINUS, ustawienia.fPktMeczWalkowerMinus);
    } else if (wszystkiePlus) {
        dane->SetWynik(WYNIK_PLUS, ustawienia.fPktMeczWalkowerPlus);
    } else {
        // A symbol set by hand stays, but a "+" or "-" left from boards that were all
        // forfeits no longer describes a match whose boards are mixed.
        const eSYMBOL_WYNIKU stary = dane->GetSymbolWyniku();
        const bool zachowaj = stary != WYNIK_BRAK && stary != WYNIK_PLUS && stary != WYNIK_MINUS;
        dane->SetWynik(zachowaj ? stary : WYNIK_Z_PODPARTII, suma);
    }
}

float CDruzyna::GetDuzePunkty(int runda)
{
    // The value is asked of CKontekstSortowania under the team, kind and round, with DuzePunkty
    // given as the way to compute it.
    return static_cast<float>(CKontekstSortowania::Wartosc(
        this, CKontekstSortowania::DUZE_PUNKTY, runda, 0, [&] { return DuzePunkty(runda); }));
}

float CDruzyna::DuzePunkty(int runda) const
{
    const SUstawieniaDruzynowe& u = Ustawienia();
    float suma = 0.0f;
    // Rounds 0 up to KoniecZakresu(runda) exclusive. An unpaired round or one without a result
    // scores only the bye points, and only when it is a bye.
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = GetRundy().at(i);
        if (!dane->CzySkojarzony() || dane->GetSymbolWyniku() == WYNIK_BRAK) {
            suma += dane->CzyPauza() ? u.fDuzePktPauza : 0.0f;
            continue;
        }
        if (dane->GetSymbolWyniku() == WYNIK_PLUS) {
            suma += u.fDuzePktWalkowerPlus;
            continue;
        }
        if (dane->GetSymbolWyniku() == WYNIK_MINUS) {
            suma += u.fDuzePktWalkowerMinus;
            continue;
        }
        // A played match compares the team's board points with the opponent's record of the same
        // round: 12 against 8 adds the win points, 10 against 10 the draw points, and a loss adds
        // nothing. A missing opponent or record counts as 0 board points.
        const CZawodnik* przeciwnik = dane->GetPrzeciwnik(GetPtrLista());
        const CDaneRundowe* danePrzeciwnika = przeciwnik != nullptr ? przeciwnik->ZnajdzRunde(i) : nullptr;
        const float wlasne = dane->GetWynik();
        const float obce = danePrzeciwnika != nullptr ? danePrzeciwnika->GetWynik() : 0.0f;
        if (wlasne > obce) {
            suma += u.fDuzePktWygrana;
        } else if (wlasne == obce) {
            suma += u.fDuzePktRemis;
        }
    }
    return suma;
}

// Turning the bye on or off passes the team-bye points from the settings along with it.
void CDruzyna::SetPauza(int runda, bool wlacz) { GetRunda(runda)->SetPauza(wlacz, Ustawienia().fPktPauzaDruzyny); }

void CDruzyna::Rozkojarz(int runda)
{
    CZawodnik::Rozkojarz(runda);
    // Besides the base unpairing, the team's record drops its opponent position to -1 before the
    // players are unpaired.
    GetRunda(runda)->SetPozycjaPrzeciwnika(-1);
    for (CZawodnik* zawodnik : m_zawodnicy) {
        if (CzyGraDlaDruzyny(zawodnik, runda)) {
            zawodnik->Rozkojarz(runda);
        }
    }
}

bool CDruzyna::CzyWszystkieWynikiRundy(int runda)
{
    for (CZawodnik* zawodnik : m_zawodnicy) {
        // Any counting player whose record has no result, paired or not, makes this false; a team
        // with no counting players gives true.
        if (CzyGraDlaDruzyny(zawodnik, runda) && zawodnik->GetSymbolWyniku(runda) == WYNIK_BRAK) {
            return false;
        }
    }
    return true;
}

int CDruzyna::GetNumerOstatniaParaZaw(int runda)
{
    int najwiekszy = 0;
    for (CZawodnik* zawodnik : m_zawodnicy) {
        if (CzyGraDlaDruzyny(zawodnik, runda)) {
            // Board numbers are pair numbers of the players' records; starting from 0 makes 0 the
            // answer when no one counts.
            najwiekszy = qMax(najwiekszy, zawodnik->GetNumerPary(runda));
        }
    }
    return najwiekszy;
}

CZawodnik* CDruzyna::GetZawodnikWgNumeruPary(int runda, int szachownica)
{
    for (CZawodnik* zawodnik : m_zawodnicy) {
        // The first matching player in team order wins; nullptr when no counting player sits on
        // that board.
        if (CzyGraDlaDruzyny(zawodnik, runda) && zawodnik->GetNumerPary(runda) == szachownica) {
            return zawodnik;
        }
    }
    return nullptr;
}

float CDruzyna::GetSumaNaSzachownicy(int runda, int szachownica)
{
    if (runda < 0) {
        return 0.0f;
    }
    float suma = 0.0f;
    // Unlike CzyGraDlaDruzyny, records are read with ZnajdzRunde, and a player's walk stops at his
    // first missing round. Example: on board 2 with 1.0 in round 0 and 2.0 in round 2 for this
    // team, the sum is 3.0.
    for (const CZawodnik* zawodnik : GetListaZawodnikow()->GetElementy()) {
        for (int k = 0; k <= runda; ++k) {
            const CDaneRundowe* dane = zawodnik->ZnajdzRunde(k);
            if (dane == nullptr) {
                break;
            }
            const bool gral = dane->CzySkojarzony() || dane->CzyWalkowerBezPrzeciwnika();
            const int idDruzyny = dane->GetIdDruzyny();
            if (gral && dane->GetNumerPary() == szachownica && (idDruzyny == GetIdZawodnika() || idDruzyny == -1)) {
                suma += dane->GetWynik();
            }
        }
    }
    return suma;
}
