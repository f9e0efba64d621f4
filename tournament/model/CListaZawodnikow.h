#pragma once

#include "tournament/model/CSortArray.h"
#include "tournament/model/Typy.h"

#include <QString>

class CZawodnik;

// A pair of players: the side with colour 1 first, the side with colour 2 second; either
// may be null.
struct SPtrPara
{
    CZawodnik* first = nullptr;
    CZawodnik* second = nullptr;
};

// The players of one tournament (the team list derives from it). Answers the questions
// about a round and the field that documents, dialogs and reports ask, sets the board
// order, rewrites bye and forfeit points and converts the spelling of names. The players'
// lifetime is the document's: UsunWszystkich deletes them explicitly.
class CListaZawodnikow : public CSortArray
{
    KX_DECLARE_SERIAL(CListaZawodnikow)

public:
    CListaZawodnikow() = default;

    // The players through the object protocol; after loading each player's owner list is
    // this list. The list owns what it loads: every entry must be a new player (a
    // back-reference or an empty entry is a format error), and the players it held before
    // are deleted once the new ones are in. For the same reason a list with an empty or a
    // repeated entry is not stored (archive exception, nothing written).
    void Serialize(CArchive& ar) override;

    // Deletes every player of the list; the array keeps its pointers, the caller empties it.
    void UsunWszystkich();

    // --- pairs of a round ---
    bool GetSkojarzonaPara(int runda, int numerPary, SPtrPara& para) const;
    int GetNumerOstatniaPara(int runda) const;
    int GetIloscPar(int runda) const;
    CZawodnik* GetPauzujacy(int runda) const;
    int GetIloscWalkowerow(int ostatniaRunda) const;
    bool CzyWszystkieWyniki(int runda) const;
    void UstalKolejnoscPar(int runda);
    // Unpairs every player whose pair number in the round is at least the given one; byes
    // stay, and a player without a record there counts as pair number -1.
    void RozkojarzParyDo(int runda, int numerPary);
    void UstalParametryIloscioweZawodnikow();
    // Lays out a whole round-robin schedule of c cycles (defined with the round-robin
    // schedules); the index of the last round written, -1 when fewer than two take part.
    int KojarzSystememKolowym(int iloscCykli);

    // --- starting numbers ---
    void UstalNumeryStartowe();
    int CzyWszystkieNumeryStartowe() const;
    CZawodnik* GetZawodnikNr(int numerStartowy) const;

    // --- the field ---
    int GetSredniRankingTurnieju() const;
    int GetIloscFidowcow() const;
    int GetIloscKobiet() const;
    bool CzySameKobiety() const;
    bool CzySamiMezczyzni() const;
    int GetIloscFederacji() const;
    int GetIloscFederacji(const QString& federacja) const;
    int GetIndexNajnizszejKategorii() const;
    int GetIloscKategorii(const QString& kategoria, ePLEC plec) const;
    // Points needed for the norm of category row k in g games; -1 when out of reach.
    float GetIloscPktNaNorme(int iloscPartii, int kategoria) const;
    bool CzyTurniejWielokolowy(int iloscRund) const;
    int GetMaxIloscSzachownic(int runda) const;

    // --- changes ---
    void ZmienPunktacjeZaPauze(float punkty);
    void ZmienPunktacjeZaWalkower(float punktyZwyciezcy, float punktyPrzegranego);
    // Rewrites the names by the editing scheme (1 or 2); returns the number of players
    // whose name changed.
    int KonwertujNazwiskaWgSchematuEdycji(int schemat);

    // Text of a game result, e.g. "2 : 0", "1 : 1", "+ / -"; a missing player counts "-".
    static QString GetWynikPartiiStr(
        int runda, const CZawodnik* a, const CZawodnik* b, bool wgSzachownicy, int szachownica);

protected:
    int OstatniaRundaTurnieju() const;
};
