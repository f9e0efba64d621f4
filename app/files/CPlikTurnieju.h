#pragma once

// The tournament files: the individual file (".vaz", ".swwx") and the team file (".sdw",
// ".sdwx"). Neither has a magic number or a version string; a 64-bit feature word in the
// header says which blocks follow. Each block is present only when its bit is set, and a
// reader that meets a clear bit keeps what the tournament already holds (a new tournament's
// defaults). After the low half of the word come its blocks, the last of which (bit 31)
// carries the whole word; then the blocks of the high half; then the tail (links, view
// settings, further collections, text maps) and the list part (players or teams).
//
// One routine per file serves both directions, so every field stands at the same place when
// writing and reading. The routines take the archive, the tournament and the document's
// file-version text, which reading sets block by block to the version of each block met.
//
// Reading a file from a device goes through Wczytaj: it reads into a fresh tournament and
// hands it over only when the whole file was read and is sound; a damaged, truncated or
// foreign file leaves nothing behind but an error text.

#include <QString>

#include <memory>

class CArchive;
class CTurniej;
class QIODevice;

// Writes and reads the two tournament files.
class CPlikTurnieju
{
public:
    // The high-half bits this program knows; a file with any other high bit is refused.
    static constexpr quint32 kZnaneBityWysokie = 0x1FFFFu;

    // Header, blocks and tail of the individual file; then its list part (current round, one
    // setting, the last id, the player list).
    static void SerializeInd(CArchive& ar, CTurniej& turniej, QString& wersja);
    static void SerializeListaInd(CArchive& ar, CTurniej& turniej);

    // The same for the team file; its list part ends with the team list.
    static void SerializeDruz(CArchive& ar, CTurniej& turniej, QString& wersja);
    static void SerializeListaDruz(CArchive& ar, CTurniej& turniej);

    // Whole files on a device. Writing stores the tournament's own feature word (an older word
    // writes the older layout). Reading returns the new tournament, or null with the reason in
    // blad; wersja changes only on success. The file name decides, for a team file, whether
    // round records carry team ids (a name ending in exactly ".sdw"); a team file renamed since
    // it was written is read again under the other rule when the first reading fails.
    static void Zapisz(QIODevice& urzadzenie, const QString& nazwaPliku, CTurniej& turniej);
    static std::unique_ptr<CTurniej> Wczytaj(
        QIODevice& urzadzenie, const QString& nazwaPliku, bool druzynowy, QString& wersja, QString& blad);

    // Whether a word is complete: every block of this program present.
    static bool CzyPelneSlowo(quint64 slowo);

    // Tie-break codes of the individual header: the tournament's code <-> the stored older code
    // (0 for a code the older numbering lacks, and for an unknown stored code).
    static int TieBreakDoPliku(int kod);
    static int TieBreakZPliku(int zapisany);
    // Older criterion codes of the team file: header map (team criteria), player map.
    static int StaryKodDruzyny(int stary);
    static int StaryKodZawodnika(int stary);

private:
    class CBloki;
    static void Blok260Ind(CBloki& b);
    static void Blok260Druz(CBloki& b);
    static void OpcjeITekstySedziow(CBloki& b);
    // Refuses values that no program writes and that would make the tournament unusable.
    static void SprawdzTurniej(CTurniej& turniej);
};
