#pragma once

#include "tournament/model/CSortArray.h"
#include "tournament/model/CZawodnik.h"

#include <QList>

struct SUstawieniaDruzynowe;

// A team of a team tournament. It is paired, scored and ranked as a participant (it
// derives from the player record; its name is the player's name field) and holds its
// players in team order. A team match of a round is the pair of the teams' own records
// plus one board pair per board in the players' records: a board pair's pair number is its
// board, and each player's record names the team he played for. The players belong to the
// team list (its list of all players), not to the team. Owned by the team list.
class CDruzyna : public CZawodnik
{
    KX_DECLARE_SERIAL(CDruzyna)

public:
    CDruzyna() = default;
    ~CDruzyna() override;

    // The player part, then the players (feature bit 0x2000 of the low half). Loading
    // refuses a team in place of a player; players created by a load that fails are deleted.
    void Serialize(CArchive& ar) override;

    QString GetNazwaDruzyny() const { return GetNazwiskoImie(); }
    void SetNazwaDruzyny(const QString& nazwa) { SetNazwiskoImie(nazwa); }
    // The club text without double quotes.
    QString GetNazwaDruzynyHTML() const;

    // The team's players; their starting numbers are first renumbered 1, 2, ... in order.
    CSortArray* GetListaZawodnikow();
    const CSortArray* GetZawodnicy() const { return &m_zawodnicy; }
    CZawodnik* GetZawodnik(int index) const { return m_zawodnicy.GetZawodnik(index); }
    CZawodnik* GetZawodnikId(int id) const { return m_zawodnicy.GetZawodnikId(id); }
    bool CzyWDruzynie(const CZawodnik* zawodnik) const { return m_zawodnicy.GetIndex(zawodnik) >= 0; }
    void DodajZawodnika(CZawodnik* zawodnik) { m_zawodnicy.Add(zawodnik); }
    void UsunZawodnikaZeSkladu(const CZawodnik* zawodnik);

    // Average rating (FMJD rating of the tournament's kind, else the local one), rounded;
    // 0 without players. The second counts the first line-up only.
    int GetRankingSredniZawodnikow() const;
    int GetRankingSredniSkladuPodstawowego() const;

    // A player counts for the team in a round when the team id of his record is the
    // team's id or -1; the player's records up to the round are created first.
    bool CzyGraDlaDruzyny(CZawodnik* zawodnik, int runda) const;

    // --- the match of a round ---
    // The team's board points of the round; a negative round raises the invalid-argument
    // exception.
    float GetWynik(int runda);
    // "12.0 - 8.0", "+ / -", ...: white team first; empty when unpaired or without result.
    void GetWynikPartiiStr(int runda, QString& wyjscie) const;
    // Sets the team's result by hand; "+" and "-" pass on to the boards that were paired.
    void SetWynik(int runda, eSYMBOL_WYNIKU symbol, float punkty);
    // Derives the team's match result of the round from its board results.
    void ObliczWynikRundy(int runda);
    float GetDuzePunkty(int runda) override;
    void SetPauza(int runda, bool wlacz) override;
    // Unpairs the team and the players who counted for it in the round.
    void Rozkojarz(int runda);
    bool CzyWszystkieWynikiRundy(int runda);
    // The highest board number of the round among the players who count; 0 when none.
    int GetNumerOstatniaParaZaw(int runda);
    CZawodnik* GetZawodnikWgNumeruPary(int runda, int szachownica);
    // Board points on one board over rounds 0..r, counted only where the player played
    // (or won by forfeit without opponent) for this team.
    float GetSumaNaSzachownicy(int runda, int szachownica);

    // --- team tie-break values, computed from the records on every call ---
    using CZawodnik::GetTieBreakStr;
    // Text of the team's value of the team criterion in a slot (0 to 4) of the tournament.
    virtual QString GetTieBreakStr(int runda, int slot, bool);
    // Opponents' match points over rounds 0..r with the lowest n cut (an unplayed round
    // counts as a cut); 0 when n is not below r + 1.
    float GetWarcabyTieBreakFullSolkoffTruncated(int runda, int odciecia) override;
    // The same with each opponent's match points weighted by the team's board points.
    float GetWarcabyTieBreakTeamSolkoffTruncated(int runda, int odciecia);
    // Opponents tied with the team on the criteria before the direct encounter and beaten
    // on points against each other, counted once per round.
    int GetWspBezposredniPojedynek(int runda) override;
    // The team's own count plus the counts of the tied opponents it beat.
    int GetSumaBezposredniPojedynek(int runda) override;
    // The team criterion in a slot: the tournament's, else the last team sort's.
    eTIE_BREAK GetKodTieBreaku(int slot) const;

    // Players created by the last load of this team (their owner is the team list, which
    // takes them over and clears this list).
    QList<CZawodnik*> PrzejmijWczytanych();

protected:
    const SUstawieniaDruzynowe& Ustawienia() const;

private:
    int RankingSredni(bool tylkoSkladPodstawowy) const;
    float DuzePunkty(int runda) const;
    // Whether the texts compared before the direct encounter can change during a sort.
    bool TekstyZmienneWSortowaniu() const;
    float SolkoffObciety(int runda, int odciecia, bool wazonyWlasnymWynikiem);
    // The tied opponents beaten in rounds 0..r (one entry per such round).
    QList<CDruzyna*> PokonaniRowni(int runda);

    CSortArray m_zawodnicy;
    QList<CZawodnik*> m_wczytani;
};
