#pragma once

#include "framework/core/COleDate.h"
#include "framework/runtime/CObject.h"
#include "tournament/model/CListaOdnosnikow.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/model/Typy.h"
#include "tournament/views/SStylWidokow.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CDruzyna;
class CListaDruzyn;
class CSedzia;
class CSortArray;
class CSortArrayDruzyna;
class CUstawieniaWidoku;
class CZawodnik;

// Points of a tournament: written into round records (forfeits, bye) and read by the
// scoring (match points). 32-bit floats on the scale win 2, draw 1, loss 0.
struct SPunktacja
{
    float fWalkowerPrzegrany = 0.0f; // a game lost by forfeit
    float fWalkowerWygrany = 2.0f; // a game won by forfeit
    float fPauza = 2.0f; // the bye
    float fDuzePktWygrana = 2.0f; // match points: won match
    float fDuzePktRemis = 1.0f; // drawn match
    float fDuzePktWalkowerPlus = 2.0f; // forfeit won ("+")
    float fDuzePktWalkowerMinus = 0.0f; // forfeit lost ("-")
    float fDuzePktPauza = 1.0f; // bye
};

// Team settings: the team tie-break list and the team point values.
struct SUstawieniaDruzynowe
{
    int iTieBreak[5] = { 9, 11, 0, 0, 0 };
    float fPktMeczWalkowerPlus = 12.0f; // board points of a match won by forfeit
    float fPktPauzaDruzyny = 0.0f; // board points of a team bye
    float fDuzePktWygrana = 2.0f; // match points: won match
    float fDuzePktRemis = 1.0f; // drawn match
    float fDuzePktWalkowerPlus = 2.0f; // match forfeit won
    float fDuzePktPauza = 1.0f; // bye
    float fDuzePktWalkowerMinus = 0.0f; // match forfeit lost (0 or negative)
    float fPktMeczWalkowerMinus = 0.0f; // board points of a match lost by forfeit (0 or negative)
};

// One of the six font blocks of the older page settings.
struct SBlokCzcionki
{
    QString sNazwa;
    int iWartosc1 = 0;
    int iWartosc2 = 0;
    int iWartosc3 = 0;
};

// Settings the tournament file keeps for the program's dialogs and reports that have no other
// member here, the backup settings and the file's feature word. Named by the file block that
// holds them, so that a file read and written again is the same file.
struct SUstawieniaPliku
{
    quint64 iWersjaPliku = 0x0001FFFFFFFFFFF0ull; // feature word: which blocks the file has
    int iKopieZapasowe = 0; // backups before pairing on
    QString sFolderKopii; // backup folder
    int iKopiaCoIleRund = 1; // backup interval in rounds
    int iTrybWalkowerow = 0; // mode switch 0/1 (block 1.40)
    int iNaglowek[2] = { 0, 0 };
    int iUstawienieA = 0;
    int iUstawienieB = 0;
    int iUstawienieC = 0;
    int iUstawienieE = 0;
    int iUstawienieF = 0;
    int iUstawienieG = 0;
    int iUstawienieH = 0; // team setting H
    int iUstawienieK = 0; // team setting K
    int iPrzestarzale = 0; // obsolete setting of block 2.00; 0 after reading
    int i200[14] = {};
    QString s200[2];
    int i200Druz[5] = {};
    int i212 = 0;
    int i215[2] = {};
    QString s215[14];
    int i230[6][3] = {}; // the three further values of each font block
    int i240[3] = {};
    QString s240;
    int i250[4] = {};
    QString s250[2];
    int i260a[2] = {};
    CDateTimeValue dataOdniesienia; // reference date (date part only)
    int i260b[9] = {};
    int i260c[2] = {};
    int i260d[6] = {};
    int i261 = 0;
    QString s261[20];
    int i280 = 0;
    int i402[4] = {};
    int i510[4] = {};
    QString s510;
    int i185Druz[2] = {};
    int iCzescListy = 0; // setting of the list part
};

// The whole tournament of one document: participants (a player list, or a team list in a
// team tournament), the pairing options in force and per round, points, tie-breaks,
// schedule, view settings, links, page style and colours, the game maps of the online
// services and the descriptive data. Created once per document and owned by it; it owns
// everything it holds except the tournaments of the multi-tournament set.
class CTurniej : public CObject
{
public:
    explicit CTurniej(bool druzynowy);
    ~CTurniej() override;
    CTurniej(const CTurniej&) = delete;
    // Copies the settings of another tournament, no participant, round record, per-round
    // options or view setting. The links are replaced.
    CTurniej& operator=(const CTurniej& inny);
    void KopiujDaneOpisowe(const CTurniej& inny);
    void KopiujUstawieniaWidokow(const CTurniej& inny);

    // --- participants ---
    bool CzyDruzynowy() const { return m_druzynowy; }
    // The player list; in a team tournament the list of all players of all teams.
    CListaZawodnikow* GetListaZawodnikow() const;
    CListaDruzyn* GetListaDruzyn() const { return m_listaDruzyn; }
    CZawodnik* NowyZawodnik();
    // Null in an individual tournament, which has no team list.
    CDruzyna* NowaDruzyna();
    // Drops every reference to a player (or team) about to be deleted from the lists and
    // scratch lists of the tournament.
    void UsunOdwolaniaDoZawodnika(const CZawodnik* zawodnik);
    // Team name of the player in a team tournament, else the player's club.
    QString GetKlubDruzyna(const CZawodnik* zawodnik) const;

    // --- view settings ---
    QList<CUstawieniaWidoku*>& GetListaUstawienWidokow() { return m_ustawieniaWidokow; }
    CUstawieniaWidoku* GetUstawieniaWidoku(eTYP_WIDOKU typ) const;
    SStylWidokow& GetStylWidokow() { return m_stylWidokow; }
    quint32 GetKolorStrony(int index) const;
    void SetKolorStrony(int index, quint32 kolor);
    SBlokCzcionki& GetBlokCzcionki(int index);
    int GetWartoscStylu(int index) const;
    void SetWartoscStylu(int index, int wartosc);
    int GetLidraughts() const { return m_lidraughts; }
    void SwitchToLidraughtsTourname(int wlacz);

    // --- pairing options ---
    SOpcjeKojarzenia& GetOpcjeKojarzenia() { return m_opcjeKojarzenia; }
    const SOpcjeKojarzenia& GetOpcjeKojarzenia() const { return m_opcjeKojarzenia; }
    // The options of a round, creating records with the record defaults up to it; never
    // null. A negative round raises the invalid-argument exception.
    SOpcjeKojarzenia* GetOpcjeKojarzeniaRunda(int runda);
    int GetIloscOpcjiKojarzeniaRund() const { return static_cast<int>(m_opcjeKojarzeniaRundy.size()); }
    // The per-round options as the tournament file stores them (the tournament owns them).
    QList<SOpcjeKojarzenia*>& GetOpcjeKojarzeniaRund() { return m_opcjeKojarzeniaRundy; }
    void KopiujOpcjeKojarzeniaNaRunde(int runda);

    // --- pairs and the game map ---
    int GetNastepnaParaZawodnikow(int runda, int po, SPtrPara& para) const;
    int GetNastepnaParaZawodnikowInd(int runda, int po, SPtrPara& para) const;
    int GetNastepnaParaZawodnikowDruz(int runda, int po, SPtrPara& para) const;
    // Every complete pair of the round in the order the two operations above walk them.
    QList<SPtrPara> GetParyRundy(int runda) const;
    void InitZeroGames(int runda);
    void RemoveZeroGames(int runda);
    int GetIloscPelnychRund(bool pierwszaRundaLiczona) const;
    void GamesCompletedRemaining(int runda, int& ukonczone, int& pozostale) const;
    int GetLiAktualnaRunda() const;
    QString GetTournamentWebKeyForGames() const;
    // The game map (game key -> game text) and the other text maps of the online services.
    QMap<QString, QString>& GetMapaPartii() { return m_mapyTekstow[0]; }
    QMap<QString, QString>& GetMapaTekstow(int index);
    static constexpr int kIloscMapTekstow = 9;

    // --- standings ---
    void UstalMiejscaZawodnikow(CSortArray& posortowani) const;
    bool CzyRundaFinalowa(int runda) const;

    // --- FMJD tournament type ---
    eTYP_TURNIEJU_FMJD GetTypTurniejFMJD() const { return m_typTurniejuFMJD; }
    bool IsManualnyTypTurniejuFMJD() const { return m_typTurniejuFMJD == 2 || m_typTurniejuFMJD == 10; }
    void SetTypTurniejuFMJD(eTYP_TURNIEJU_FMJD typ, bool zastosuj);
    // Pairing system that goes with the type: 0 Swiss, 1 round robin.
    int GetSystemKojarzenia() const { return m_systemKojarzenia; }
    void SetSystemKojarzenia(int system) { m_systemKojarzenia = system; }
    static int TypSortowaniaToInt(eSORTOWANIE typ);

    // --- schedule ---
    void SetHarmonogramTurnieju(int runda, const QString& data, const QString& czas, eTYP_DATY rodzaj);
    QString GetHarmonogramTurniejuData(int runda, eTYP_DATY rodzaj) const;
    QString GetHarmonogramTurniejuCzas(int runda, eTYP_DATY rodzaj) const;
    const QStringList& GetHarmonogramDaty() const { return m_harmonogramDaty; }
    const QStringList& GetHarmonogramCzasy() const { return m_harmonogramCzasy; }

    // --- multi-tournament team classification ---
    void MutliTeamAddTournament(CTurniej* turniej);
    void MultiTeamCleanTournaments();
    // Refills the team classification: the set's tournaments in multi-tournament mode,
    // else this tournament alone.
    void MultiTeamPrepareResults();
    CSortArrayDruzyna* MultiTeamGetListaDruzyn() const { return m_multiTeam; }

    // --- arbiters and links ---
    QList<CSedzia*>& GetSedziowie() { return m_sedziowie; }
    CListaOdnosnikow& GetOdnosniki() { return m_odnosniki; }

    // --- descriptive data ---
    QString GetNazwa() const { return m_nazwa; }
    void SetNazwa(const QString& nazwa) { m_nazwa = nazwa; }
    QString GetMiejsce() const { return m_miejsce; }
    void SetMiejsce(const QString& miejsce) { m_miejsce = miejsce; }
    QString GetSedzia() const { return m_sedzia; }
    void SetSedzia(const QString& sedzia) { m_sedzia = sedzia; }
    QString GetTempoGry() const { return m_tempoGry; }
    void SetTempoGry(const QString& tempo) { m_tempoGry = tempo; }
    CDateTimeValue GetDataRozpoczecia() const { return m_dataRozpoczecia; }
    void SetDataRozpoczecia(const CDateTimeValue& data) { m_dataRozpoczecia = data; }
    CDateTimeValue GetDataZakonczenia() const { return m_dataZakonczenia; }
    void SetDataZakonczenia(const CDateTimeValue& data) { m_dataZakonczenia = data; }
    // The year of the start date; false when the start date is not valid.
    bool GetRokRozpoczecia(int& rok) const;

    // --- rounds, ids and the rating choice ---
    int GetIloscRund() const { return m_iloscRund; }
    void SetIloscRund(int ilosc) { m_iloscRund = ilosc; }
    int GetOstatniaSkojarzonaRunda() const { return m_ostatniaSkojarzonaRunda; }
    void SetOstatniaSkojarzonaRunda(int runda) { m_ostatniaSkojarzonaRunda = runda; }
    int GetOstatnieIdZawodnika() const { return m_ostatnieIdZawodnika; }
    void SetOstatnieIdZawodnika(int id) { m_ostatnieIdZawodnika = id; }
    int GetRankingBR() const { return m_rankingBR; }
    void SetRankingBR(int wlacz) { m_rankingBR = wlacz; }
    int GetTurniejKobiet() const { return m_turniejKobiet; }
    void SetTurniejKobiet(int wlacz) { m_turniejKobiet = wlacz; }
    eWERSJA_JEZYKOWA GetWersjaJezykowa() const { return m_wersjaJezykowa; }
    void SetWersjaJezykowa(eWERSJA_JEZYKOWA wersja) { m_wersjaJezykowa = wersja; }

    // --- points and scoring ---
    const SPunktacja& GetPunktacja() const { return m_punktacja; }
    SPunktacja& GetPunktacja() { return m_punktacja; }
    float GetPunktyZaPauze() const { return m_punktacja.fPauza; }
    float GetPunktyZaWalkowerWygrany() const { return m_punktacja.fWalkowerWygrany; }
    float GetPunktyZaWalkowerPrzegrany() const { return m_punktacja.fWalkowerPrzegrany; }
    SUstawieniaDruzynowe& GetUstawieniaDruzynowe() { return m_ustawieniaDruzynowe; }
    const SUstawieniaDruzynowe& GetUstawieniaDruzynowe() const { return m_ustawieniaDruzynowe; }
    int GetMetodaFIDE() const { return m_metodaFIDE; }
    void SetMetodaFIDE(int wlacz) { m_metodaFIDE = wlacz; }
    // Tie-break list of seven slots; 0 ends the list.
    eTIE_BREAK GetTieBreak(int slot) const;
    void SetTieBreak(int slot, eTIE_BREAK kod);
    // List sort keys of five slots.
    eSORTOWANIE GetSortowanie(int slot) const;
    void SetSortowanie(int slot, eSORTOWANIE klucz);
    int GetWarunkiNormy() const { return m_warunkiNormy; }
    void SetWarunkiNormy(int wlacz) { m_warunkiNormy = wlacz; }
    int GetSchematNazwisk() const { return m_schematNazwisk; }
    void SetSchematNazwisk(int schemat) { m_schematNazwisk = schemat; }

    // --- board and national norms ---
    // Type of draughts: 1 the 100-square board; 0 and 2 to 5 the 64-square variants.
    int GetRodzajWarcabow() const { return m_rodzajWarcabow; }
    void SetRodzajWarcabow(int rodzaj) { m_rodzajWarcabow = rodzaj; }
    // Highest category level (0 "V" .. 7 "AM") a norm of this tournament can grant.
    int GetPoziomNorm() const { return m_poziomNorm; }
    void SetPoziomNorm(int poziom) { m_poziomNorm = poziom; }
    // Whether norms and rating changes go to the national central register.
    int GetNormyDoRejestru() const { return m_normyDoRejestru; }
    void SetNormyDoRejestru(int wlacz) { m_normyDoRejestru = wlacz; }
    int GetRankingiDoRejestru() const { return m_rankingiDoRejestru; }
    void SetRankingiDoRejestru(int wlacz) { m_rankingiDoRejestru = wlacz; }

    // --- final group and subgames ---
    int GetGrupaFinalowaWlaczona() const { return m_grupaFinalowaWlaczona; }
    void SetGrupaFinalowaWlaczona(int wlacz) { m_grupaFinalowaWlaczona = wlacz; }
    int GetGrupaFinalowaWykluczaInnych() const { return m_grupaFinalowaWykluczaInnych; }
    void SetGrupaFinalowaWykluczaInnych(int wlacz) { m_grupaFinalowaWykluczaInnych = wlacz; }
    int GetGrupaFinalowaLiczba() const { return m_grupaFinalowaLiczba; }
    void SetGrupaFinalowaLiczba(int liczba) { m_grupaFinalowaLiczba = liczba; }
    int GetPierwszaRundaFinalowa() const { return m_pierwszaRundaFinalowa; }
    void SetPierwszaRundaFinalowa(int runda) { m_pierwszaRundaFinalowa = runda; }
    int GetPodpartieWlaczone() const { return m_podpartieWlaczone; }
    void SetPodpartieWlaczone(int wlacz) { m_podpartieWlaczone = wlacz; }
    int GetIloscPartiiWMeczu() const { return m_iloscPartiiWMeczu; }
    void SetIloscPartiiWMeczu(int ilosc) { m_iloscPartiiWMeczu = ilosc; }

    // --- online services and publishing ---
    QString GetFolderTurnieju() const { return m_folderTurnieju; }
    void SetFolderTurnieju(const QString& folder) { m_folderTurnieju = folder; }
    QString GetWebKey() const { return m_webKey; }
    void SetWebKey(const QString& klucz) { m_webKey = klucz; }
    QString GetEtykietaInne() const { return m_etykietaInne; }
    void SetEtykietaInne(const QString& etykieta) { m_etykietaInne = etykieta; }
    int GetKonwersjaHTMLNaUnicode() const { return m_konwersjaHTMLNaUnicode; }
    void SetKonwersjaHTMLNaUnicode(int wlacz) { m_konwersjaHTMLNaUnicode = wlacz; }
    int GetLinkGierOnline() const { return m_linkGierOnline; }
    void SetLinkGierOnline(int wlacz) { m_linkGierOnline = wlacz; }
    int GetRundaOnline() const { return m_rundaOnline; }
    void SetRundaOnline(int runda) { m_rundaOnline = runda; }
    SKlasyfikacjaDruzynowaInd& GetKlasyfikacjaDruzynowa() { return m_klasyfikacjaDruzynowa; }

    // --- the tournament file ---
    SUstawieniaPliku& GetUstawieniaPliku() { return m_ustawieniaPliku; }
    const SUstawieniaPliku& GetUstawieniaPliku() const { return m_ustawieniaPliku; }

protected:
    // The file routines move every member, private ones included, in and out of the file.
    friend class CPlikTurnieju;

    void InicjujUstawieniaWidokow(bool druzynowy);
    void TypTurniejuFmjdDomyslneUstawienia();

private:
    void UstawDomyslne();
    void KopiujUstawienia(const CTurniej& inny);
    void RozmiarHarmonogramu(int runda);
    // Each subgame key of one complete pair of a round, in order.
    QStringList KluczePary(int runda, const SPtrPara& para) const;
    QList<SPtrPara> ParyRundyInd(int runda) const;
    QList<SPtrPara> ParyRundyDruz(int runda) const;
    bool CzyRundaPelna(int runda) const;

    bool m_druzynowy = false;
    CListaZawodnikow* m_listaZawodnikow = nullptr;
    CListaDruzyn* m_listaDruzyn = nullptr;
    QList<CUstawieniaWidoku*> m_ustawieniaWidokow;
    int m_rankingBR = 0;
    eWERSJA_JEZYKOWA m_wersjaJezykowa = 1;
    int m_turniejKobiet = 0;
    CDateTimeValue m_dataRozpoczecia;
    CDateTimeValue m_dataZakonczenia;
    int m_iloscRund = 9;
    int m_ostatniaSkojarzonaRunda = -1;
    int m_ostatnieIdZawodnika = -1;
    SPunktacja m_punktacja;
    int m_metodaFIDE = 0;
    int m_grupaFinalowaWlaczona = 0;
    int m_grupaFinalowaWykluczaInnych = 1;
    int m_grupaFinalowaLiczba = 10;
    int m_pierwszaRundaFinalowa = 7;
    int m_podpartieWlaczone = 0;
    int m_iloscPartiiWMeczu = 2;
    int m_tieBreak[7] = { 0, 0, 0, 0, 0, 0, 0 };
    int m_sortowanie[5] = { 0, 0, 0, 0, 0 };
    QString m_folderTurnieju;
    QString m_webKey;
    QString m_etykietaInne;
    int m_konwersjaHTMLNaUnicode = 1;
    CListaOdnosnikow m_odnosniki;
    SOpcjeKojarzenia m_opcjeKojarzenia;
    QList<SOpcjeKojarzenia*> m_opcjeKojarzeniaRundy;
    int m_linkGierOnline = 1;
    SKlasyfikacjaDruzynowaInd m_klasyfikacjaDruzynowa;
    QMap<QString, QString> m_mapyTekstow[kIloscMapTekstow];
    int m_lidraughts = 0;
    int m_rundaOnline = -1;
    SStylWidokow m_stylWidokow;
    quint32 m_koloryStron[10] = {};
    SBlokCzcionki m_blokiCzcionek[6];
    int m_wartosciStylu[2] = { 0, 0 };
    eTYP_TURNIEJU_FMJD m_typTurniejuFMJD = 0;
    int m_systemKojarzenia = 0;
    CSortArrayDruzyna* m_multiTeam = nullptr;
    QStringList m_harmonogramDaty;
    QStringList m_harmonogramCzasy;
    QString m_otwarcieData;
    QString m_otwarcieCzas;
    QString m_zakonczenieData;
    QString m_zakonczenieCzas;
    QList<CSedzia*> m_sedziowie;
    SUstawieniaDruzynowe m_ustawieniaDruzynowe;
    QString m_nazwa;
    QString m_miejsce;
    QString m_sedzia;
    QString m_tempoGry;
    int m_warunkiNormy = 0;
    int m_schematNazwisk = 0;
    int m_rodzajWarcabow = 1;
    int m_poziomNorm = 7;
    int m_normyDoRejestru = 0;
    int m_rankingiDoRejestru = 0;
    SUstawieniaPliku m_ustawieniaPliku;
};
