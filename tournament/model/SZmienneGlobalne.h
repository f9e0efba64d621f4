#pragma once

#include "tournament/model/Typy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CListaLokalizacji;

// The program-wide settings shared by every file of the program: folders, the language
// version, the tournament-file feature word, the web-language list, upload limits and the
// update state. All members are static; the application fills the folders at start-up.
// Written and read on the user-interface thread only.
struct SZmienneGlobalne
{
    SZmienneGlobalne& operator=(const SZmienneGlobalne&) { return *this; }

    // Feature word of the tournament file being stored or loaded (low half = bits 0-31,
    // high half = bits 32-63). The archive carries the word of its own file; this static
    // mirrors the word of the last object stream.
    static quint64 iTmpSerializeWersjaPlikuSWS;
    static eWERSJA_JEZYKOWA WERSJA_JEZYKOWA;
    static int bDomyslnaKonwersjaHTMLNaUnicode;
    static int iLiczbaOtwartychDokumentow;
    static int iTmpNumerDokumentu;
    static quint32 iDozwolonyRozmiarZalacznikaNaSerwisTurniejowy;
    static quint32 iDozwolonyRozmiarGrafikiNaSerwisTurniejowy;
    static bool bNieOtwierajNowegoWidokuGlownego;
    static bool bPobranoAktualizacje;
    static bool bUruchomInstalatoraAktualizacji;
    static int iProcentPobranejAktualizacji;
    static QString sFolderInstall;
    static QString sFolderTmp;
    static QByteArray sFolderTmpUpdate;
    static QString sFolderAppData;
    static QString sPlikZrodlowySprawozdania;
    static QString sPlikZrodlowyIT1;
    static QString sPlikZrodlowyIT3;
    static QByteArray sPlikTips;
    static CListaLokalizacji* pListaLokalizacji;
    static QStringList sGrupyTurniejowe;

    // Column header of a tie-break code from the string table; empty for codes without one.
    // The fixed-text flag gives code 4 the text "Wins" whatever the table holds.
    static QString GetNaglowekTieBreak(eTIE_BREAK kod, bool staly);

    // Appends the group unless an entry equals it (case-sensitive).
    static void DodajGrupeTurniejowa(const QString& grupa);

    // Tests of one bit of the low (bits 0-31) or the high (bits 32-63) half of a word.
    static bool BitNiski(quint64 slowo, quint32 maska) { return (static_cast<quint32>(slowo) & maska) != 0; }
    static bool BitWysoki(quint64 slowo, quint32 maska) { return (static_cast<quint32>(slowo >> 32) & maska) != 0; }
};
