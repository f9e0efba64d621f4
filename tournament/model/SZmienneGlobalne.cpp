/*
 * Defines the storage and start values of the program-wide statics declared with SZmienneGlobalne,
 * and keeps the list of tournament groups free of repeated entries.
 */
#include "tournament/model/SZmienneGlobalne.h"

// Start value of the feature word. Strumien::Cechy overwrites it with the word of each archive it
// is asked about.
quint64 SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS = 0x0001FFFFFFFFFFF0ull;
eWERSJA_JEZYKOWA SZmienneGlobalne::WERSJA_JEZYKOWA = 1;
int SZmienneGlobalne::bDomyslnaKonwersjaHTMLNaUnicode = 1;
int SZmienneGlobalne::iLiczbaOtwartychDokumentow = 1;
int SZmienneGlobalne::iTmpNumerDokumentu = 0;
quint32 SZmienneGlobalne::iDozwolonyRozmiarZalacznikaNaSerwisTurniejowy = 200000;
quint32 SZmienneGlobalne::iDozwolonyRozmiarGrafikiNaSerwisTurniejowy = 100000;
bool SZmienneGlobalne::bNieOtwierajNowegoWidokuGlownego = false;
bool SZmienneGlobalne::bPobranoAktualizacje = false;
bool SZmienneGlobalne::bUruchomInstalatoraAktualizacji = false;
int SZmienneGlobalne::iProcentPobranejAktualizacji = 0;
QString SZmienneGlobalne::sFolderInstall;
QString SZmienneGlobalne::sFolderTmp;
QByteArray SZmienneGlobalne::sFolderTmpUpdate;
QString SZmienneGlobalne::sFolderAppData;
QString SZmienneGlobalne::sPlikZrodlowySprawozdania;
QString SZmienneGlobalne::sPlikZrodlowyIT1;
QString SZmienneGlobalne::sPlikZrodlowyIT3;
QByteArray SZmienneGlobalne::sPlikTips;
CListaLokalizacji* SZmienneGlobalne::pListaLokalizacji = nullptr;
QStringList SZmienneGlobalne::sGrupyTurniejowe;

void SZmienneGlobalne::DodajGrupeTurniejowa(const QString& grupa)
{
    // The test is case-sensitive, so "A" and "a" become two entries. Otherwise the list keeps its
    // insertion order.
    if (!sGrupyTurniejowe.contains(grupa, Qt::CaseSensitive)) {
        sGrupyTurniejowe.append(grupa);
    }
}
