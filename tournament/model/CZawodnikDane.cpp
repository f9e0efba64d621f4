// Ratings, categories, names, dates, copies and the result text of a player.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Kategorie.h"
#include "tournament/model/Pomocnicze.h"

namespace {
// Digits at the start of a part of a text, as a decimal number; 0 when there are none.
int LiczbaZFragmentu(const QString& tekst, int od, int dlugosc)
{
    // Accumulates digits left to right and stops at the first non-digit or at the end of the
    // window or text; e.g. text "1987-05-12" with od 5 and dlugosc 2 gives 0*10+0=0, then
    // 0*10+5=5.
    int wynik = 0;
    for (int i = od; i < od + dlugosc && i < tekst.size(); ++i) {
        const QChar znak = tekst.at(i);
        if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) {
            break;
        }
        wynik = wynik * 10 + (znak.unicode() - u'0');
    }
    return wynik;
}

// Formats a month or day as exactly two characters: zero-padded below 10, or two spaces when
// outside 1..maks. For example, 7 with maks 12 gives "07", and 13 gives "  ".
QString DwieCyfry(int wartosc, int maks)
{
    if (wartosc < 1 || wartosc > maks) {
        return QStringLiteral("  ");
    }
    return wartosc < 10 ? QStringLiteral("0%1").arg(wartosc) : QString::number(wartosc);
}

// One side of a game result: 1 "1", 2 "0", 3 "0.5", 4 "+", 5 "-", 6 the points.
QString TekstStrony(int symbol, const CDaneRundowe* dane)
{
    // Symbols outside the listed cases give an empty text.
    switch (symbol) {
    case WYNIK_WYGRANA:
        return QStringLiteral("1");
    case WYNIK_PRZEGRANA:
        return QStringLiteral("0");
    case WYNIK_REMIS:
        return QStringLiteral("0.5");
    case WYNIK_PLUS:
        return QStringLiteral("+");
    case WYNIK_MINUS:
        return QStringLiteral("-");
    case WYNIK_Z_PODPARTII:
        // The points are printed with one decimal, so 1.5 gives "1.5". Without round data the side
        // stays empty.
        return dane != nullptr ? QString::number(static_cast<double>(dane->GetWynik()), 'f', 1) : QString();
    default:
        return QString();
    }
}
} // namespace

// --- ratings and category ---

int CZawodnik::GetRankingFmjd(bool czysty) const
{
    // czysty bypasses the tournament-dependent choice and always returns the plain rating.
    if (czysty) {
        return m_rankingFmjd;
    }
    // The BR flag is checked before the women's flag, so with both set the BR rating wins. Without
    // a tournament the plain rating is used.
    const CTurniej* turniej = GetTurniej();
    if (turniej != nullptr && turniej->GetRankingBR() != 0) {
        return m_rankingFmjdBR;
    }
    if (turniej != nullptr && turniej->GetTurniejKobiet() != 0) {
        return m_rankingFmjdW;
    }
    return m_rankingFmjd;
}

int CZawodnik::GetRankingObliczenia() const
{
    // The local rating is used only when the chosen FMJD rating is 0; e.g. FMJD 0 and local 1500
    // gives 1500.
    const int fmjd = GetRankingFmjd(false);
    return fmjd != 0 ? fmjd : m_rankingLokalny;
}

QString CZawodnik::GetKategoria() const
{
    // In a women's tournament the women's category is always returned. Elsewhere the general
    // category is used unless it is empty, in which case it falls back to the women's one.
    const CTurniej* turniej = GetTurniej();
    const bool turniejKobiet = turniej != nullptr && turniej->GetTurniejKobiet() != 0;
    if (!turniejKobiet && !m_kategoria.isEmpty()) {
        return m_kategoria;
    }
    return m_kategoriaKobieca;
}

QString CZawodnik::GetListaFMJD()
{
    // Stores "a" as a default the first time the list is empty, so the getter changes state and
    // later reads see the stored value.
    if (m_listaFMJD.isEmpty()) {
        m_listaFMJD = QStringLiteral("a");
    }
    return m_listaFMJD;
}

QString CZawodnik::GetListaFMJD_BR()
{
    // Same lazy default as the plain FMJD list.
    if (m_listaFMJD_BR.isEmpty()) {
        m_listaFMJD_BR = QStringLiteral("a");
    }
    return m_listaFMJD_BR;
}

QString CZawodnik::GetListaFMJD_W()
{
    // Same lazy default as the plain FMJD list.
    if (m_listaFMJD_W.isEmpty()) {
        m_listaFMJD_W = QStringLiteral("a");
    }
    return m_listaFMJD_W;
}

QString CZawodnik::GetTypRankinguStr() const
{
    // Only codes 1 to 4 have a letter; every other value gives an empty text.
    switch (m_typRankingu) {
    case 1:
        return QStringLiteral("A");
    case 2:
        return QStringLiteral("B");
    case 3:
        return QStringLiteral("N");
    case 4:
        return QStringLiteral("T");
    default:
        return QString();
    }
}

void CZawodnik::SetWarcabyRankingSrMax(int wartosc, CZawodnik* czlonek, bool reset, bool propaguj)
{
    // The flags are checked in order: reset wins over propaguj, and either one ends the call
    // before any member is added.
    if (reset) {
        m_zawodnicyRankingSrMax.clear();
        m_warcabyRankingSrMax = 0;
        return;
    }
    if (propaguj) {
        // The maximum starts from this player's own value, so it spreads to the members. This
        // player is updated only if it appears in its own list.
        int najwieksza = m_warcabyRankingSrMax;
        for (const CZawodnik* zawodnik : m_zawodnicyRankingSrMax) {
            najwieksza = qMax(najwieksza, zawodnik->m_warcabyRankingSrMax);
        }
        // Members are only raised, never lowered; e.g. values 1700 and 1850 with own 1800 all end
        // at 1850.
        for (CZawodnik* zawodnik : m_zawodnicyRankingSrMax) {
            zawodnik->m_warcabyRankingSrMax = qMax(zawodnik->m_warcabyRankingSrMax, najwieksza);
        }
        return;
    }
    if (czlonek != nullptr) {
        bool jest = false;
        for (const CZawodnik* zawodnik : m_zawodnicyRankingSrMax) {
            // Duplicates are judged by player id, not by pointer, so two objects with the same id
            // count once.
            jest = jest || zawodnik->GetIdZawodnika() == czlonek->GetIdZawodnika();
        }
        if (!jest) {
            m_zawodnicyRankingSrMax.append(czlonek);
        }
    }
    // Runs even when czlonek is null. The stored value never decreases: 1800 with wartosc 1750
    // stays 1800.
    m_warcabyRankingSrMax = qMax(m_warcabyRankingSrMax, wartosc);
}

void CZawodnik::SetParametrCRWwo(double wwo)
{
    // Each CR setter also raises its flag, recording that the value was set explicitly, apart from
    // the value itself.
    m_parametryCR.dWwo = wwo;
    m_parametryCR.bUstawionoWwo = 1;
}

void CZawodnik::SetParametrCRNorma(const QString& norma)
{
    m_parametryCR.sNorma = norma;
    m_parametryCR.bUstawionoNorme = 1;
}

void CZawodnik::SetParametrCRLiczbaPartii(int liczba)
{
    m_parametryCR.iLiczbaPartii = liczba;
    m_parametryCR.bUstawionoLiczbePartii = 1;
}

// --- category table ---

bool CZawodnik::IsKategoria(const QString& kod)
{
    // Linear scan with an exact, case-sensitive comparison against each row code.
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        if (kod == QLatin1String(Kategorie::Wiersz(i).sKod)) {
            return true;
        }
    }
    return false;
}

int CZawodnik::GetIndexKategorii(const QString& kod)
{
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        if (kod == QLatin1String(Kategorie::Wiersz(i).sKod)) {
            // Returns the first matching row's iNumer field, not its position in the table; 0 when
            // no code matches.
            return Kategorie::Wiersz(i).iNumer;
        }
    }
    return 0;
}

int CZawodnik::GetIndexKategorii(const QString& kod, ePLEC plec)
{
    // Unlike the one-argument overload, this returns the row position. A row matching both code
    // and sex is preferred. Otherwise it is the last row with the code, and 0 when no row matches,
    // which is also the first row's position.
    int ostatni = 0;
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        const SKategoriaWarc& wiersz = Kategorie::Wiersz(i);
        if (kod != QLatin1String(wiersz.sKod)) {
            continue;
        }
        if (wiersz.iPlec == plec) {
            return i;
        }
        ostatni = i;
    }
    return ostatni;
}

// Goes through GetKategoria, so the tournament type decides which category is looked up.
int CZawodnik::GetNumerKategorii() const { return GetIndexKategorii(GetKategoria(), m_plec); }

// --- names and dates ---

void CZawodnik::PolToFide(const QString* wejscie, QString& wyjscie)
{
    // A null input yields an empty output.
    wyjscie = wejscie != nullptr ? pol_to_eng(*wejscie) : QString();
}

void CZawodnik::GetNazwiskoImieFide(QString& wyjscie) const { PolToFide(&m_nazwiskoImie, wyjscie); }

void CZawodnik::GetKlubFIDE(QString& wyjscie) const { PolToFide(&m_klub, wyjscie); }

QString CZawodnik::GetNazwiskoImieHTML() const
{
    QString nazwa = m_nazwiskoImie;
    // Every double quote is removed, not just leading or trailing ones.
    nazwa.remove(QLatin1Char('"'));
    return nazwa;
}

void CZawodnik::GetNazwiskoImiePgn(QString& wyjscie) const
{
    QString nazwa;
    PolToFide(&m_nazwiskoImie, nazwa);
    // Three-space runs are replaced first, then double spaces; e.g. four spaces become two after
    // the first pass and one after the second.
    nazwa.replace(QStringLiteral("   "), QStringLiteral(" "));
    nazwa.replace(QStringLiteral("  "), QStringLiteral(" "));
    for (int i = 0; i < nazwa.size(); ++i) {
        // Title-cases each word, so "KOWALSKI JAN" becomes "Kowalski Jan".
        const bool poSpacji = i == 0 || nazwa.at(i - 1) == QLatin1Char(' ');
        nazwa[i] = poSpacji ? nazwa.at(i).toUpper() : nazwa.at(i).toLower();
    }
    // The comma test uses the original name. When it has none, a comma goes before the first
    // space, giving "Kowalski, Jan".
    if (!m_nazwiskoImie.contains(QLatin1Char(','))) {
        const int spacja = nazwa.indexOf(QLatin1Char(' '));
        if (spacja >= 0) {
            nazwa.insert(spacja, QLatin1Char(','));
        }
    }
    wyjscie = nazwa;
}

void CZawodnik::SetDataUrodzenia(int rok, int miesiac, int dzien)
{
    m_rokUrodzenia = rok;
    m_miesiacUrodzenia = miesiac;
    m_dzienUrodzenia = dzien;
}

void CZawodnik::SetDataUrodzenia(const QString& tekst)
{
    // Expects the layout YYYY-MM-DD at offsets 0, 5 and 8; missing or non-digit parts become 0.
    // For example, "1987-05-12" gives 1987, 5, 12.
    SetDataUrodzenia(LiczbaZFragmentu(tekst, 0, 4), LiczbaZFragmentu(tekst, 5, 2), LiczbaZFragmentu(tekst, 8, 2));
}

QString CZawodnik::GetDataUrodzenia() const
{
    // Years outside 1901..2199 print as four spaces, so the text keeps its width of ten; an
    // all-zero date gives "    -  -  ".
    const QString rok
        = m_rokUrodzenia >= 1901 && m_rokUrodzenia <= 2199 ? QString::number(m_rokUrodzenia) : QStringLiteral("    ");
    return QStringLiteral("%1-%2-%3").arg(rok, DwieCyfry(m_miesiacUrodzenia, 12), DwieCyfry(m_dzienUrodzenia, 31));
}

int CZawodnik::GetWiek() const
{
    const CTurniej* turniej = GetTurniej();
    // 0 stands for an unknown age: no birth year, no tournament, no start year, or a start before
    // birth.
    if (m_rokUrodzenia <= 1900 || turniej == nullptr) {
        return 0;
    }
    int rokTurnieju = 0;
    if (!turniej->GetRokRozpoczecia(rokTurnieju) || rokTurnieju < m_rokUrodzenia) {
        return 0;
    }
    // Only the years are compared; birth year 2005 and a start in 2020 give 15 whatever the month.
    return rokTurnieju - m_rokUrodzenia;
}

QString CZawodnik::GetPairKey(int runda) const
{
    const CDaneRundowe* dane = ZnajdzRunde(runda);
    // An unpaired round uses -1 as opponent; player 7 against 12 in round 3 gives "7_12_3".
    const int idPrzeciwnika = dane != nullptr ? dane->GetIdPrzeciwnika() : -1;
    return QStringLiteral("%1_%2_%3").arg(m_idZawodnika).arg(idPrzeciwnika).arg(runda);
}

void CZawodnik::GetWynikPartiiStr(int runda, QString& wyjscie) const
{
    // "-" is kept when the round is neither paired nor a bye, or when neither side has a result
    // symbol.
    wyjscie = QStringLiteral("-");
    if (!CzySkojarzony(runda) && !CzyPauza(runda)) {
        return;
    }
    const CZawodnik* przeciwnik = GetPrzeciwnik(runda);
    // By default this player is black. If this player has white, the opponent becomes black.
    // Otherwise the opponent is white only when its own round says white, and else there is no
    // white side, whose text then shows as "-".
    const CZawodnik* bialy = nullptr;
    const CZawodnik* czarny = this;
    if (ZnajdzRunde(runda)->GetKolorBierek() == KOLOR_BIALE) {
        bialy = this;
        czarny = przeciwnik;
    } else if (przeciwnik != nullptr && przeciwnik->ZnajdzRunde(runda) != nullptr
        && przeciwnik->ZnajdzRunde(runda)->GetKolorBierek() == KOLOR_BIALE) {
        bialy = przeciwnik;
    }
    const CDaneRundowe* daneBialego = bialy != nullptr ? bialy->ZnajdzRunde(runda) : nullptr;
    const CDaneRundowe* daneCzarnego = czarny != nullptr ? czarny->ZnajdzRunde(runda) : nullptr;
    const int symbolBialego = daneBialego != nullptr ? daneBialego->GetSymbolWyniku() : WYNIK_BRAK;
    const int symbolCzarnego = daneCzarnego != nullptr ? daneCzarnego->GetSymbolWyniku() : WYNIK_BRAK;
    if (symbolBialego == WYNIK_BRAK && symbolCzarnego == WYNIK_BRAK) {
        return;
    }
    const QString tekstBialego = TekstStrony(symbolBialego, daneBialego);
    const QString tekstCzarnego = TekstStrony(symbolCzarnego, daneCzarnego);
    if (symbolBialego == WYNIK_BRAK) {
        wyjscie = QStringLiteral("- / %1").arg(tekstCzarnego);
    } else if (symbolCzarnego == WYNIK_BRAK) {
        wyjscie = QStringLiteral("%1 / -").arg(tekstBialego);
    } else {
        // Walkover symbols are joined with "/", played games with "-"; e.g. plus and minus give "+
        // / -", and a win gives "1 - 0".
        const bool walkower = symbolBialego == WYNIK_PLUS || symbolBialego == WYNIK_MINUS
            || symbolCzarnego == WYNIK_PLUS || symbolCzarnego == WYNIK_MINUS;
        wyjscie = QStringLiteral("%1 %2 %3")
                      .arg(tekstBialego, walkower ? QStringLiteral("/") : QStringLiteral("-"), tekstCzarnego);
    }
}

// --- copies ---

void CZawodnik::KopiujDaneZawodnika(const CZawodnik* zrodlo, bool zRundami)
{
    // A null source or copying onto itself changes nothing.
    if (zrodlo == nullptr || zrodlo == this) {
        return;
    }
    m_plec = zrodlo->m_plec;
    m_rankingFmjd = zrodlo->m_rankingFmjd;
    m_rankingFmjdBR = zrodlo->m_rankingFmjdBR;
    m_rankingLokalny = zrodlo->m_rankingLokalny;
    m_code = zrodlo->m_code;
    m_federacja = zrodlo->m_federacja;
    // The category is taken through GetKategoria, so the source's women's category can land in the
    // general field.
    m_kategoria = zrodlo->GetKategoria();
    m_klub = zrodlo->m_klub;
    m_licencja = zrodlo->m_licencja;
    m_nazwiskoImie = zrodlo->m_nazwiskoImie;
    m_numerSystemowy = zrodlo->m_numerSystemowy;
    m_uwagi = zrodlo->m_uwagi;
    m_skladPodstawowy = zrodlo->m_skladPodstawowy;
    m_recznyTieBreak = zrodlo->m_recznyTieBreak;
    m_typRankingu = zrodlo->m_typRankingu;
    m_wspK = zrodlo->m_wspK;
    m_numerPZWarc = zrodlo->m_numerPZWarc;
    SetDataUrodzenia(zrodlo->m_rokUrodzenia, zrodlo->m_miesiacUrodzenia, zrodlo->m_dzienUrodzenia);
    m_pobierzFotoZ = zrodlo->m_pobierzFotoZ;
    m_fotoHTTP = zrodlo->m_fotoHTTP;
    m_nick = zrodlo->m_nick;
    m_uwagi2 = zrodlo->m_uwagi2;
    // Without rounds, the withdrawal flag and starting number also keep this player's values.
    if (!zRundami) {
        return;
    }
    // Rounds are copied by index; any rounds this player has beyond the source's count are left as
    // they were.
    for (int i = 0; i < zrodlo->m_rundy.size(); ++i) {
        GetRunda(i)->KopiujDaneRundowe(zrodlo->m_rundy.at(i));
    }
    m_wycofanyZTurnieju = zrodlo->m_wycofanyZTurnieju;
    m_numerStartowy = zrodlo->m_numerStartowy;
}

void CZawodnik::KopiujDaneZawodnikaDoPolaczeniaWynikow(const CZawodnik* zrodlo)
{
    if (zrodlo == nullptr || zrodlo == this) {
        return;
    }
    for (int i = 0; i < zrodlo->m_rundy.size(); ++i) {
        // Only source rounds that carry a status overwrite, so rounds the source leaves empty keep
        // this player's own data.
        if (!zrodlo->m_rundy.at(i)->CzyBezStatusu()) {
            GetRunda(i)->KopiujDaneRundowe(zrodlo->m_rundy.at(i));
        }
    }
}
