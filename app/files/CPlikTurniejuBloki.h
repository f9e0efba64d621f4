#pragma once

// Field-level helpers shared by the individual and the team file routines: one object per
// file pass, over the archive, the tournament, the version text and the feature word.

#include "app/files/CPlikTurnieju.h"
#include "framework/archive/CArchive.h"
#include "tournament/model/CTurniej.h"

#include <QString>
#include <QStringList>

class CPlikTurnieju::CBloki
{
public:
    CBloki(CArchive& ar, CTurniej& turniej, QString& wersja);

    bool Zapis() const { return m_ar.IsStoring(); }
    CTurniej& T() { return m_t; }
    SUstawieniaPliku& U() { return m_t.m_ustawieniaPliku; }
    quint64 Slowo() const { return m_slowo; }

    // A block of the low or the high half: true when its bit is set; reading then takes the
    // block's version.
    bool Niski(quint32 bit, const char* wersja);
    bool Wysoki(quint32 bit, const char* wersja);
    void Wersja(const char* wersja);

    void I(int& v);
    void I(quint32& v);
    void F(float& v);
    void S(QString& v);
    void Data8(CDateTimeValue& v); // the 8 bytes of the OLE date; the status is not stored
    // 1 when the member is 1, else 0; read back the same way.
    void Jedynka(int& v);
    // Written from the member, dropped on reading.
    void TylkoZapis(int v);
    // Read into the member only when the stored value lies in the range.
    void IWZakresie(int& v, int od, int doWlacznie);
    void ZarezI(int ile);
    void ZarezF(int ile);
    void ZarezD(int ile);
    void ZarezS(int ile);
    void ZarezData(int ile); // 12-byte date values: status 0, date 0.0
    void TablicaTekstow(QStringList& teksty);

    // Header: the five criteria as older codes (individual file).
    void TieBreakNaglowek();
    // The low half: sign-extended into the word; the block of bit 31 replaces the word.
    void NiskaPolowa();
    void CaleSlowo(const char* wersja);
    // Refuses a word with high bits this program does not know.
    void SprawdzSlowo() const;
    // Hands the word to the tournament, the archive and the program-wide copy.
    void UstalSlowo();

    // Field runs both files share.
    void Opis(); // header: four texts, number of rounds, start and end date
    void Kopie(); // header: backup switch, folder and interval
    void Blok160(); // final group, subgames, name schema, online games link
    void DuzePunkty(); // the four match-point values of block 2.40
    void Blok200Poczatek(); // block 2.00 up to its two strings
    void Bloki212Do232();
    void Bloki241I250();
    // Block 2.60 from its two ints before setting G to the HTML switch, and its end.
    void Blok260Ustawienia();
    void Blok260Koniec(int zarezerwowane, int flaga);
    // The blocks of the high half up to 3.35; a team file sets version "3.08" when the bit is
    // set, an individual file when it is clear.
    void WysokaPolowa(bool druzynowy);

    void Odnosniki();
    void Widoki();
    void MapyTekstow();
    void Sedziowie();
    void OpcjeRund();
    void ListaCzesc(); // current round, setting, last id

private:
    void Blok215();
    void Blok230();
    void Blok250();

    CArchive& m_ar;
    CTurniej& m_t;
    QString& m_wersja;
    quint64 m_slowo = 0;
};
