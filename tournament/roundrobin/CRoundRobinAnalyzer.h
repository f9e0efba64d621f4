#pragma once

#include "tournament/model/CSortArray.h"

#include <QList>

class CGrupaPom;
class CListaZawodnikow;
class SOpcjeKojarzenia;

// Lays out a whole round-robin schedule for the players of a list, optionally keeping
// players of one federation, club or group apart in the first half or the last three
// rounds. Lives for one command; its constructor already removes every earlier pairing of
// the list. Owns its arrays and auxiliary groups, never the players.
class CRoundRobinAnalyzer
{
public:
    // Which rounds the restriction protects.
    enum eZAKRES_OGRANICZEN : int
    {
        ZAKRES_PIERWSZA_POLOWA = 1,
        ZAKRES_OSTATNIE_TRZY_RUNDY = 2
    };
    // What the restriction compares.
    enum eOGRANICZENIE : int
    {
        OGRANICZENIE_BRAK = 0,
        OGRANICZENIE_FEDERACJA = 1,
        OGRANICZENIE_KLUB = 2,
        OGRANICZENIE_GRUPA = 4
    };
    // Upper bound of the number of cycles (the cycles dialog's spin limit): more would only
    // fill memory with round records.
    static constexpr int kMaksIloscCykli = 100;
    static int OgraniczIloscCykli(int iloscCykli);

    CRoundRobinAnalyzer(CListaZawodnikow& lista, const SOpcjeKojarzenia& opcje);
    ~CRoundRobinAnalyzer();
    CRoundRobinAnalyzer(const CRoundRobinAnalyzer&) = delete;
    CRoundRobinAnalyzer& operator=(const CRoundRobinAnalyzer&) = delete;

    // Writes every round of c cycles into the players' round records; the index of the last
    // round written, -1 when fewer than two players take part (nothing is written then).
    int KojarzZawodnikow(int iloscCykli);

    int GetOgraniczenie() const { return m_ograniczenie; }
    int GetZakres() const { return m_zakres; }
    // The players taking part, in list order.
    const CSortArray& GetZawodnicy() const { return m_zawodnicy; }
    // The arranged order the restricted schedule starts from.
    const CSortArray& GetUlozenie() const { return m_ulozenie; }
    // Whether the arrangement for the restriction succeeded (else the plain order is used).
    bool CzyUlozenieUdane() const { return m_ulozenieUdane; }

protected:
    bool PrzygotujGrupy();
    void KojarzListe(CSortArray& lista, int iloscCykli);
    int findFirstFreeIdx() const;

private:
    bool UlozGrupy(const QList<CGrupaPom*>& grupy, const QList<CZawodnik*>& reszta);
    void UsunGrupy();

    CSortArray m_zawodnicy;
    CListaZawodnikow& m_lista;
    CSortArray m_ulozenie;
    QList<CGrupaPom*> m_grupy;
    int m_ograniczenie = OGRANICZENIE_BRAK;
    int m_zakres = ZAKRES_PIERWSZA_POLOWA;
    bool m_ulozenieUdane = false;
};
