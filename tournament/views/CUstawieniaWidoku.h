#pragma once

#include "tournament/model/Typy.h"
#include "tournament/views/CWlasciwosciKolumny.h"

#include <QList>
#include <QString>

class CTurniej;

// The settings of one report view type: its title, its table columns, the round it is
// drawn for and its page options. The tournament owns one per view type. This is the
// record the tournament keeps; the default titles and columns of each type and the page
// options come with the report settings.
class CUstawieniaWidoku
{
public:
    explicit CUstawieniaWidoku(eTYP_WIDOKU typ);
    virtual ~CUstawieniaWidoku();
    CUstawieniaWidoku(const CUstawieniaWidoku&) = delete;
    CUstawieniaWidoku& operator=(const CUstawieniaWidoku&) = delete;

    eTYP_WIDOKU GetTypWidoku() const { return m_typWidoku; }
    CTurniej* GetTurniej() const { return m_turniej; }
    void SetTurniej(CTurniej* turniej) { m_turniej = turniej; }
    int GetNumerRundy() const { return m_numerRundy; }
    void SetNumerRundy(int runda) { m_numerRundy = runda; }
    QString GetTytulWidoku() const { return m_tytul; }
    void SetTytulWidoku(const QString& tytul) { m_tytul = tytul; }

    // Columns in page order; the record owns them.
    const QList<CWlasciwosciKolumny*>& GetKolumny() const { return m_kolumny; }
    void DodajKolumne(CWlasciwosciKolumny* kolumna) { m_kolumny.append(kolumna); }
    void UsunKolumny();

    // Fills the default title and columns of the view type.
    void DomyslneUstawienia();

private:
    CTurniej* m_turniej = nullptr;
    int m_numerRundy = -1;
    eTYP_WIDOKU m_typWidoku = 0;
    QString m_tytul;
    QList<CWlasciwosciKolumny*> m_kolumny;
};
