#pragma once

#include "framework/runtime/CObject.h"
#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CSortArray.h"
#include "tournament/model/Kategorie.h"
#include "tournament/model/Typy.h"

#include <QList>
#include <QString>

class CTurniej;
struct SWariantNormyTytulu;

// The player's entry for the national central register.
struct SParametryCentralnyRejestr
{
    double dWwo = 0.0;
    QString sNorma;
    QString sTekst2;
    int iLiczbaPartii = 0;
    int bUstawionoWwo = 0; // Wwo set by hand
    int bUstawionoNorme = 0; // norm set by hand
    int bUstawionoLiczbePartii = 0;
    int bWylaczWysylanie = 0; // do not send to the register
};

// One participant of a tournament: identity, ratings, titles, the per-round records and
// the working values that pairing and standings write while they run. Owned by exactly
// one player list (its owner list), through which it reaches its tournament. A team
// derives from it, so teams are paired and ranked through the same operations.
class CZawodnik : public CObject
{
    KX_DECLARE_SERIAL(CZawodnik)

public:
    CZawodnik() = default;
    ~CZawodnik() override;
    CZawodnik(const CZawodnik&) = delete;
    CZawodnik& operator=(const CZawodnik&) = delete;

    // The player's fields as the feature word of the file says, then its round records.
    // Loading replaces the round records with new ones read from the archive.
    void Serialize(CArchive& ar) override;

    // --- values computed by the standings code (virtual so a team supplies its own) ---
    virtual float GetWarcabyTieBreakFullSolkoffTruncated(int runda, int odciecia);
    virtual QString GetTieBreakStr(int runda, int slot, bool czystyTekst, bool kryteriaKojarzenia);
    virtual int GetSumaBezposredniPojedynek(int runda);
    virtual float GetDuzePunkty(int runda);
    virtual void SetPauza(int runda, bool wlacz);
    virtual int GetWspBezposredniPojedynek(int runda);

    // --- scores and tie-break values over rounds 0..r, computed from the round records on
    // every call (tournament/standings/). Those that create the missing records first are
    // not const. Points are on the 2-1-0 scale of the round records.
    float GetProgress(int runda) const;
    int GetLiczbaZwyciestw(int runda);
    int GetLiczbaPrzegranychPartii(int runda);
    // Percent of 2 points per round paired with an opponent, cut; 0 without such a round.
    int GetWynikProcentowy(int runda) const;
    float GetKoyi(int runda) const;
    float GetBerger(int runda) const;
    // 0 none (the other is absent), 1 won, 3 drawn, 2 lost on points against each other.
    eSYMBOL_WYNIKU GetBezposredniPojedynek(int runda, const CZawodnik* inny) const;
    int GetWarcabyRoznicaRemisowZPrzewaga(int runda) const;
    int GetWarcabyIloscRemisowZPrzewaga(int runda) const;
    int GetWarcabyTieBreakWczesniejszeWygrane(int runda) const;
    int GetWarcabyTieBreakPozniejszePrzegrane(int runda) const;
    // Buchholz (the sum of the opponents' scores), its median form and the Solkoff family.
    float GetWarcabyTieBreakSolkoff(int runda) const;
    float GetBuchholtzSredni(int runda) const;
    float GetWarcabyTieBreakMedianSolkoff(int runda) const;
    float GetWarcabyTieBreakShortSolkoffTruncated(int runda);
    float GetWarcabyTieBreakSolkoffBaliakin(int runda) const;
    float GetWarcabyTieBreakSolkoffPlus(int runda) const;
    // Average selected rating of the opponents with the lowest ones cut; unpaired rounds
    // count as the lowest rating of the list minus 1 and are never cut.
    float GetWarcabyTieBreakRankingSredniPrzeciwnikow(int runda, int odciecia) const;

    // --- ratings, rating performance and rating change over rounds 0..r ---
    int GetRankingSredniPrzeciwnikow(int runda) const;
    int GetSumaRankingowPrzeciwnikow(int runda) const;
    int GetRankingSredni(int runda) const;
    int GetRankingUzyskany(int runda) const;
    float GetSumaPunktowZElowcami(int runda) const;
    float GetSumaPunktowRankingowych(int runda) const;
    int GetWarcabyLiczbaRozegranychPartiiFMJD(int runda) const;
    double GetWarcabySumaPunktowFMJD(int runda) const;
    int GetWarcabyRankingSredniFMJD(int runda) const;
    double GetWarcabyWeFMJD(int runda) const;
    double GetWarcabyDPPerformanceFMJD(int runda) const;
    int GetWarcabyRatingPerformanceFMJD(int runda) const;
    double GetWarcabyChgFMJD(int runda) const;
    int GetWarcabyLiczbaRozegranychPartiiRankingowych(int runda) const;
    double GetWarcabySumaPunktowRankingowych(int runda) const;
    int GetWarcabySumaRankingowPrzeciwnikowRankingowych(int runda) const;
    int GetWarcabyRankingSredniPrzeciwnikowRankingowych(int runda) const;
    int GetWarcabyRankingWlasnyObliczeniaRankingowe() const;
    double GetWarcabyWo(int runda) const;
    int GetWarcabyZmianaRankinguPZWarc(int runda) const;
    void WarcabyObliczParametryDoCentralnegoRejestru(int runda, bool nadpisz);
    QString GetRankingFmjdStr() const;
    QString GetRankingFMJDHtml();
    QString GetWarcabyRankingHtml() const;
    QString GetDataUrodzeniaFMJDRep() const;

    // --- draughts categories and norms ---
    // Row index of the player's category row (out: the row), -1 with the no-category row.
    int GetKategoriaWarc(SKategoriaWarc& wiersz) const;
    int GetWarcWagaKategoriowa() const;
    SNormaNaKategorieWarc GetWarcabyNormaNaKategorieWew(int runda, int pominietaRunda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaKategorie(int runda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaTytul100Meski(int runda, int pominietaRunda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaTytul100Kobiecy(int runda, int pominietaRunda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaTytul64Meski(int runda, int pominietaRunda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaTytul64Kobiecy(int runda, int pominietaRunda) const;
    SNormaNaKategorieWarc GetWarcabyNormaNaTytul(int runda) const;

    // --- owner ---
    CSortArray* GetPtrLista() const { return m_lista; }
    void SetPtrLista(CSortArray* lista) { m_lista = lista; }
    CTurniej* GetTurniej() const;

    // --- round access ---
    // The record of a round, creating the missing ones first; a negative round raises the
    // invalid-argument exception. Never null.
    CDaneRundowe* GetRunda(int runda);
    // The record when it exists, else null; creates nothing.
    const CDaneRundowe* ZnajdzRunde(int runda) const;
    void WypelnijPusteWskaznikiRund(int runda);
    int GetIloscRund() const { return static_cast<int>(m_rundy.size()) - 1; }
    const QList<CDaneRundowe*>& GetRundy() const { return m_rundy; }
    void WyczyscWszystkieDaneRundowe();

    // Queries that answer "no" for a round without a record and create nothing.
    bool CzyPauza(int runda) const;
    bool CzySkojarzony(int runda) const;
    bool CzyRozegranaPartia(int runda) const;
    bool CzyPartiaRankingowa(int runda) const;
    bool CzyWalkowerBezPrzeciwnika(int runda) const;
    eKOLOR_BIEREK GetKolorBierek(int runda) const;
    eSYMBOL_WYNIKU GetSymbolWyniku(int runda) const;
    int GetNumerPary(int runda) const;
    bool CzyBrakWyniku(int runda) const;
    // The opponent of a round looked up in the owner list; null when none.
    CZawodnik* GetPrzeciwnik(int runda) const;
    bool IsManualPairing(int runda);
    void SetManualPairing(int runda);

    // --- writers (create missing records first) ---
    // A null opponent counts as id -1 (a bye or forfeit set by hand).
    void Skojarz(
        int runda, const CZawodnik* przeciwnik, eKOLOR_BIEREK kolor, int numerPary, bool reczne, int idDruzyny);
    void Rozkojarz(int runda);
    void RozkojarzWszystkieRundyOd(int runda);
    void RozkojarzPrzeciwnikow();
    void SetWalkowerBezPrzeciwnika(int runda, bool wlacz);
    void SetWycofanyZKojarzenia(int runda, bool wlacz);
    void SetWynik(int runda, eSYMBOL_WYNIKU symbol, float punkty);

    // --- withdrawal ---
    bool GetWycofanyZTurnieju() const { return m_wycofanyZTurnieju; }
    void SetWycofanyZTurnieju(bool wycofany) { m_wycofanyZTurnieju = wycofany; }
    bool CzyWycofanyZTurnieju(int runda) const;
    bool CzyWycofanyZKojarzenia(int runda) const;
    int GetRundaWycofanyZTurnieju() const;

    // --- counts and sums over rounds 0..r ---
    float GetSumaPunktow(int runda) const;
    int GetLiczbaPartii(int runda) const;
    int GetLiczbaRozegranychPartiiRankingowych(int runda) const;
    int GetLiczbaRozegranychPartiiElo(int runda) const;
    int GetProcentRozegranychPartii() const;
    float GetSumaNaSzachownicy(int runda, int szachownica) const;
    int GetIloscPartiiNaSzachownicy(int runda, short szachownica) const;
    int CzyJuzSkojarzony() const;
    bool CzyGraliRazem(int runda, const CZawodnik* inny) const;
    int GetNrRundyZPrzeciwnikiem(int runda, int idPrzeciwnika) const;
    bool CzyJakisWynikZmiennoprzecinkowy() const;
    // Points scored against one opponent in rounds 0..r with a result; -1 when never met.
    float GetSumaPunktowZPrzeciwnikiem(int runda, int idPrzeciwnika) const;

    // --- ratings and category ---
    int GetRankingFmjd(bool czysty) const;
    void SetRankingFmjd(int ranking) { m_rankingFmjd = ranking; }
    int GetRankingFmjdBR() const { return m_rankingFmjdBR; }
    void SetRankingFmjdBR(int ranking) { m_rankingFmjdBR = ranking; }
    int GetRankingFmjdW() const { return m_rankingFmjdW; }
    void SetRankingFmjdW(int ranking) { m_rankingFmjdW = ranking; }
    int GetRankingLokalny() const { return m_rankingLokalny; }
    void SetRankingLokalny(int ranking) { m_rankingLokalny = ranking; }
    int GetRankingObliczenia() const;
    QString GetKategoria() const;
    QString GetKategoriaFide() const { return GetKategoria(); }
    QString GetKategoriaMeska() const { return m_kategoria; }
    void SetKategoria(const QString& kategoria) { m_kategoria = kategoria; }
    QString GetKategoriaKobieca() const { return m_kategoriaKobieca; }
    void SetKategoriaKobieca(const QString& kategoria) { m_kategoriaKobieca = kategoria; }
    // The list names: an empty one is first replaced by "a" (stored).
    QString GetListaFMJD();
    QString GetListaFMJD_BR();
    QString GetListaFMJD_W();
    void SetListaFMJD(const QString& lista) { m_listaFMJD = lista; }
    void SetListaFMJD_BR(const QString& lista) { m_listaFMJD_BR = lista; }
    void SetListaFMJD_W(const QString& lista) { m_listaFMJD_W = lista; }
    eTYP_RANKINGU GetTypRankingu() const { return m_typRankingu; }
    void SetTypRankingu(eTYP_RANKINGU typ) { m_typRankingu = typ; }
    QString GetTypRankinguStr() const;
    static bool CzyObliczacRankingPZwarc(int typ) { return typ == 1 || typ == 2 || typ == 3; }
    int GetWspK() const { return m_wspK; }
    void SetWspK(int wsp) { m_wspK = wsp; }
    int GetWarcabyRankingSrMax() const { return m_warcabyRankingSrMax; }
    void SetWarcabyRankingSrMax(int wartosc, CZawodnik* czlonek, bool reset, bool propaguj);
    const QList<CZawodnik*>& GetZawodnicyRankingSrMax() const { return m_zawodnicyRankingSrMax; }

    // --- category table look-ups ---
    static bool IsKategoria(const QString& kod);
    // The category number of the first row with the code; 0 when none.
    static int GetIndexKategorii(const QString& kod);
    // The row index of the row with the code and sex, else the last row with the code; 0
    // when the code is absent.
    static int GetIndexKategorii(const QString& kod, ePLEC plec);
    // The row index of the player's category and sex.
    int GetNumerKategorii() const;

    // --- names and dates ---
    static void PolToFide(const QString* wejscie, QString& wyjscie);
    void GetNazwiskoImieFide(QString& wyjscie) const;
    void GetKlubFIDE(QString& wyjscie) const;
    QString GetNazwiskoImieHTML() const;
    void GetNazwiskoImiePgn(QString& wyjscie) const;
    void SetDataUrodzenia(int rok, int miesiac, int dzien);
    // Reads "YYYY-MM-DD"; a missing or non-numeric part gives 0.
    void SetDataUrodzenia(const QString& tekst);
    QString GetDataUrodzenia() const;
    void GetDataUrodzeniaStr(QString& wyjscie) const { wyjscie = GetDataUrodzenia(); }
    int GetRokUrodzenia() const { return m_rokUrodzenia; }
    int GetMiesiacUrodzenia() const { return m_miesiacUrodzenia; }
    int GetDzienUrodzenia() const { return m_dzienUrodzenia; }
    int GetWiek() const;
    QString GetPairKey(int runda) const;
    void GetWynikPartiiStr(int runda, QString& wyjscie) const;

    // --- copies ---
    void KopiujDaneZawodnika(const CZawodnik* zrodlo, bool zRundami);
    void KopiujDaneZawodnikaDoPolaczeniaWynikow(const CZawodnik* zrodlo);

    // --- plain fields ---
    int GetIdZawodnika() const { return m_idZawodnika; }
    void SetIdZawodnika(int id) { m_idZawodnika = id; }
    int GetNumerStartowy() const { return m_numerStartowy; }
    void SetNumerStartowy(int numer) { m_numerStartowy = numer; }
    QString GetNazwiskoImie() const { return m_nazwiskoImie; }
    void SetNazwiskoImie(const QString& nazwa) { m_nazwiskoImie = nazwa; }
    QString GetKlub() const { return m_klub; }
    void SetKlub(const QString& klub) { m_klub = klub; }
    QString GetFederacja() const { return m_federacja; }
    void SetFederacja(const QString& federacja) { m_federacja = federacja; }
    ePLEC GetPlec() const { return m_plec; }
    void SetPlec(ePLEC plec) { m_plec = plec; }
    QString GetUwagi() const { return m_uwagi; }
    void SetUwagi(const QString& uwagi) { m_uwagi = uwagi; }
    QString GetUwagi2() const { return m_uwagi2; }
    void SetUwagi2(const QString& uwagi) { m_uwagi2 = uwagi; }
    QString GetNumerPZWarc() const { return m_numerPZWarc; }
    void SetNumerPZWarc(const QString& numer) { m_numerPZWarc = numer; }
    QString GetLicencja() const { return m_licencja; }
    void SetLicencja(const QString& licencja) { m_licencja = licencja; }
    QString GetCode() const { return m_code; }
    void SetCode(const QString& code) { m_code = code; }
    QString GetNumerSystemowy() const { return m_numerSystemowy; }
    void SetNumerSystemowy(const QString& numer) { m_numerSystemowy = numer; }
    QString GetSciezkaFoto() const { return m_sciezkaFoto; }
    void SetSciezkaFoto(const QString& sciezka) { m_sciezkaFoto = sciezka; }
    QString GetEmail() const { return m_email; }
    void SetEmail(const QString& email) { m_email = email; }
    QString GetGrupa() const { return m_grupa; }
    void SetGrupa(const QString& grupa) { m_grupa = grupa; }
    QString GetNick() const { return m_nick; }
    void SetNick(const QString& nick) { m_nick = nick; }
    bool CzyDruzynowkaWstepnieSkojarzony() const { return m_druzynowkaWstepnieSkojarzony == QStringLiteral("1"); }
    void SetDruzynowkaWstepnieSkojarzony(bool wlacz)
    {
        m_druzynowkaWstepnieSkojarzony = wlacz ? QStringLiteral("1") : QString();
    }
    ePOBIERZ_FOTO_Z GetPobierzFotoZ() const { return m_pobierzFotoZ; }
    void SetPobierzFotoZ(ePOBIERZ_FOTO_Z zrodlo) { m_pobierzFotoZ = zrodlo; }
    QString GetFotoHTTP() const { return m_fotoHTTP; }
    void SetFotoHTTP(const QString& adres) { m_fotoHTTP = adres; }
    float GetRecznyTieBreak() const { return m_recznyTieBreak; }
    void SetRecznyTieBreak(float wartosc) { m_recznyTieBreak = wartosc; }
    int GetGrupaFinalowa() const { return m_grupaFinalowa; }
    void SetGrupaFinalowa(bool wlacz) { m_grupaFinalowa = wlacz ? 1 : 0; }
    bool CzySkladPodstawowy() const { return m_skladPodstawowy; }
    void SetSkladPodstawowy(bool wlacz) { m_skladPodstawowy = wlacz; }
    int GetNieUwzgledniajWDruzynowce() const { return m_nieUwzgledniajWDruzynowce; }
    void SetNieUwzgledniajWDruzynowce(int wartosc) { m_nieUwzgledniajWDruzynowce = wartosc; }
    const QList<quint16>& GetZarezerwowaneSlowa() const { return m_zarezerwowaneSlowa; }
    SParametryCentralnyRejestr* GetParametryCentralnyRejestr() { return &m_parametryCR; }
    const SParametryCentralnyRejestr* GetParametryCentralnyRejestr() const { return &m_parametryCR; }
    void SetParametrCRWwo(double wwo);
    void SetParametrCRNorma(const QString& norma);
    void SetParametrCRLiczbaPartii(int liczba);
    void SetParametrCRWylaczWysylanie(int wylacz) { m_parametryCR.bWylaczWysylanie = wylacz; }

    // --- working values of pairing and standings (recomputed, never saved) ---
    int GetParamMiejsceDruzyny() const { return m_paramMiejsceDruzyny; }
    void SetParamMiejsceDruzyny(int miejsce) { m_paramMiejsceDruzyny = miejsce; }
    int GetParamMiejsceWTabeli() const { return m_paramMiejsceWTabeli; }
    void SetParamMiejsceWTabeli(int miejsce) { m_paramMiejsceWTabeli = miejsce; }
    float GetParamDruzynowkaIndParamProcentWyniku() const { return m_paramProcentWyniku; }
    void SetParamDruzynowkaIndParamProcentWyniku(float procent) { m_paramProcentWyniku = procent; }
    int GetParamDruzynowkaIndParamBonus() const { return m_paramBonus; }
    void SetParamDruzynowkaIndParamBonus(int bonus) { m_paramBonus = bonus; }
    eKOLOR_OCZEKIWANY GetParamKolorOczekiwany() const { return m_paramKolorOczekiwany; }
    void SetKolorOczekiwany(eKOLOR_OCZEKIWANY kolor) { m_paramKolorOczekiwany = kolor; }
    float GetParamSumaPunktow() const { return m_paramSumaPunktow; }
    void SetParamSumaPunktow(float suma) { m_paramSumaPunktow = suma; }
    int GetParamWspPrzeniesieniaR1() const { return m_paramWspPrzeniesieniaR1; }
    int GetParamWspPrzeniesieniaR0() const { return m_paramWspPrzeniesieniaR0; }
    int GetParamIloscZgodnychKolorowWGrupiePkt() const { return m_paramIloscZgodnychKolorow; }
    void SetParamIloscZgodnychKolorowWGrupiePkt(int ile) { m_paramIloscZgodnychKolorow = ile; }
    int GetIloscMozliwychPrzeciwnikowWGrupiePkt() const { return m_paramIloscMozliwychPrzeciwnikow; }
    void SetParamIloscMozliwychPrzeciwnikowWGrupie(int ile) { m_paramIloscMozliwychPrzeciwnikow = ile; }
    int GetParamPolozenieWGrupiePkt() const { return m_paramPolozenieWGrupiePkt; }
    void SetPolozenieWGrupiePkt(int polozenie) { m_paramPolozenieWGrupiePkt = polozenie; }
    int GetParamIndexGrupyPunktowej() const { return m_paramIndexGrupyPunktowej; }
    void SetParamIndexGrupyPunktowej(int index) { m_paramIndexGrupyPunktowej = index; }
    int GetParamWstepnieSkojarzonyPrzeciwnik() const { return m_paramWstepnieSkojarzonyPrzeciwnik; }
    int GetParamSortRandomizer() const { return m_sortRandomizer; }
    CSortArray* GetParamListaPrzeciwnikowTmp() { return &m_przeciwnicyTmp; }
    CSortArray* GetParamListaPrzeciwnikowPreferowanych() { return &m_przeciwnicyPreferowani; }
    CSortArray* GetListaNierozstrzygnietychPrzeciwnikow() { return &m_nierozstrzygnieciPrzeciwnicy; }
    double GetWagaPozycjiWTabeli() const { return m_wagaPozycjiWTabeli; }
    void SetWagaPozycjiWTabeli(double waga) { m_wagaPozycjiWTabeli = waga; }
    double GetWagaPozycjiWTabeliWynik() const { return m_wagaPozycjiWTabeliWynik; }
    void SetWagaPozycjiWTabeliWynik(double waga) { m_wagaPozycjiWTabeliWynik = waga; }

    // --- pairing values of the Swiss engine (defined in tournament/pairing/) ---
    // Clears the record of round R (a withdrawal from pairing stays) and computes the values.
    void UstalParametryDoKojarzenia(int runda);
    // Expected colour, pairing score and float history for pairing round R.
    void ObliczParametryKojarzenia(int runda);
    // Expected colour after rounds 0..r (-3..+3, negative when white is due); sets or
    // clears the absolute flag.
    eKOLOR_OCZEKIWANY GetKolorOczekiwany(int runda);
    bool CzyKolorBezwzglednieOczekiwanyWarunkowy() const { return m_warunkowyKolorAbsolutny; }
    // Colour of the k-th most recent played game (k = 0 the latest); none when fewer.
    eKOLOR_BIEREK GetKolejnyKolorRev(int k) const;
    // Float of round a: 0 none, 1 met a higher opponent, 2 met a lower one or had the bye.
    int GetWspPrzeniesienia(int runda) const;
    // No "+" (bye or forfeit won) in the rounds before R.
    bool CzyMozePauzowac(int runda) const;
    float GetSumaPunktowParametryDoKojarzenia(int runda) const;
    float GetSolkoffPairing(int runda) const;
    float GetBergerPairing(int runda) const;
    QString GetKojarzenieKryteriumSortowania(int runda, eTIE_BREAK kryterium);
    // Floats: R0 of the last round, R1 of the round before it.
    void SetParamWspPrzeniesienia(int ostatnia, int poprzednia)
    {
        m_paramWspPrzeniesieniaR0 = ostatnia;
        m_paramWspPrzeniesieniaR1 = poprzednia;
    }
    void SetParamSortRandomizer(int wartosc) { m_sortRandomizer = wartosc; }
    bool GetParamWstepnieSkojarzony() const { return m_wstepnieSkojarzony; }
    CZawodnik* GetParamWstepnieSkojarzonyPartner() const { return m_wstepnieSkojarzonyPartner; }
    // Clearing the marker clears the partner.
    void SetParamWstepnieSkojarzony(bool wlacz, CZawodnik* partner = nullptr)
    {
        m_wstepnieSkojarzony = wlacz;
        m_wstepnieSkojarzonyPartner = wlacz ? partner : nullptr;
        m_paramWstepnieSkojarzonyPrzeciwnik = wlacz && partner != nullptr ? partner->GetIdZawodnika() : 0;
    }
    // Puts another record in place of an existing round's record and hands the old one to
    // the caller (the pairing keeps it to restore the round when it fails).
    CDaneRundowe* PodmienRunde(int runda, CDaneRundowe* nowa);
    // Deletes the records from the index on (records created by a failed pairing).
    void ObetnijRundy(int ilosc);
    // Row of the player in the pair matrix of the pairing running now; -1 outside it.
    int GetParamIndeksKojarzenia() const { return m_paramIndeksKojarzenia; }
    void SetParamIndeksKojarzenia(int indeks) { m_paramIndeksKojarzenia = indeks; }

    // Drops every reference to another player from this player's scratch lists.
    void ZapomnijZawodnika(const CZawodnik* inny);

protected:
    // Points the tournament gives for a bye, a forfeit won and a forfeit lost; the
    // individual defaults when the player belongs to no tournament.
    float PunktyZaPauze() const;
    float PunktyZaWalkowerWygrany() const;
    bool CzyTurniejDruzynowy() const;
    bool CzyWykluczonyPrzezGrupeFinalowa(int runda) const;
    // The first round index a "0..r" walk must not reach: min(r, last record) + 1.
    int KoniecZakresu(int runda) const;
    // Score counting 1 point for every round that is not a played game; the score the
    // Buchholz family reads (that one when the tournament counts by the FIDE method).
    float GetSumaPktMetodaFIDETieBreak(int runda) const;
    float GetSumaBuchholtza(int runda) const;

private:
    // Opponents of rounds 0..r equal with this player on the slots before the direct
    // encounter and beaten on points against each other; one entry per such round.
    QList<CZawodnik*> PokonaniRowni(int runda);
    // The opponent's score for the Buchholz family; Buchholz leaving out two rounds.
    float WynikDoBuchholza(const CZawodnik* przeciwnik, int runda) const;
    float BuchholzBez(int runda, int pominieta1, int pominieta2) const;
    // Texts of codes 8 and 27 of the tie-break list.
    QString TekstPokonanych(int runda) const;
    QString TekstSolkoffaObcietego(int runda, bool czystyTekst);
    // Title norm of one board and sex variant.
    SNormaNaKategorieWarc NormaNaTytul(int runda, int pominietaRunda, const SWariantNormyTytulu& wariant) const;

    void SerializujDaneOsobowe(CArchive& ar, quint64 cechy);
    void SerializujRejestr(CArchive& ar, quint64 cechy);
    void SerializujRundy(CArchive& ar);

private:
    SParametryCentralnyRejestr m_parametryCR;
    int m_grupaFinalowa = 0;
    int m_wspK = 15;
    eTYP_RANKINGU m_typRankingu = 0;
    bool m_skladPodstawowy = false;
    int m_nieUwzgledniajWDruzynowce = 0;
    int m_paramMiejsceDruzyny = 0;
    int m_paramMiejsceWTabeli = 0;
    CSortArray* m_lista = nullptr;
    bool m_wycofanyZTurnieju = false;
    ePOBIERZ_FOTO_Z m_pobierzFotoZ = 0;
    QString m_fotoHTTP;
    float m_paramProcentWyniku = 0.0f;
    int m_paramBonus = 0;
    eKOLOR_OCZEKIWANY m_paramKolorOczekiwany = 0;
    float m_paramSumaPunktow = 0.0f;
    int m_paramWspPrzeniesieniaR1 = 0;
    int m_paramWspPrzeniesieniaR0 = 0;
    int m_paramIloscZgodnychKolorow = 0;
    int m_paramIloscMozliwychPrzeciwnikow = 0;
    int m_paramPolozenieWGrupiePkt = 0;
    int m_sortRandomizer = 0;
    CSortArray m_przeciwnicyTmp;
    bool m_wstepnieSkojarzony = false;
    int m_paramIndexGrupyPunktowej = 0;
    int m_paramWstepnieSkojarzonyPrzeciwnik = 0;
    bool m_warunkowyKolorAbsolutny = false;
    CZawodnik* m_wstepnieSkojarzonyPartner = nullptr;
    int m_paramIndeksKojarzenia = -1;
    CSortArray m_przeciwnicyPreferowani;
    int m_idZawodnika = 0;
    int m_rokUrodzenia = 0;
    int m_miesiacUrodzenia = 0;
    int m_dzienUrodzenia = 0;
    float m_recznyTieBreak = 0.0f;
    QString m_listaFMJD = QStringLiteral("a");
    QString m_listaFMJD_BR;
    QString m_listaFMJD_W;
    QString m_uwagi;
    QString m_numerPZWarc;
    int m_numerStartowy = 0;
    QString m_licencja;
    QString m_code;
    QString m_numerSystemowy;
    int m_rankingFmjdW = 0;
    int m_rankingFmjd = 0;
    int m_rankingFmjdBR = 0;
    int m_rankingLokalny = 0;
    ePLEC m_plec = PLEC_MEZCZYZNA;
    QString m_kategoria;
    QString m_kategoriaKobieca;
    QString m_federacja = QStringLiteral("PL");
    QString m_klub;
    QString m_nazwiskoImie;
    QString m_uwagi2;
    QString m_sciezkaFoto;
    QString m_email;
    QString m_druzynowkaWstepnieSkojarzony;
    QString m_grupa;
    QString m_nick;
    QList<quint16> m_zarezerwowaneSlowa;
    QList<CDaneRundowe*> m_rundy;
    int m_warcabyRankingSrMax = 0;
    QList<CZawodnik*> m_zawodnicyRankingSrMax;
    CSortArray m_nierozstrzygnieciPrzeciwnicy;
    double m_wagaPozycjiWTabeli = 0.0;
    double m_wagaPozycjiWTabeliWynik = 0.0;
};
