#pragma once

// Code sets of the tournament model. They are stored in files and compared as plain
// integers throughout, so they are unscoped enums over int (or plain int aliases for the
// open code sets whose values are fixed by tables elsewhere, such as tie-break codes).

// Status of a participant in one round.
enum eSTATUS_ZAWODNIKA : int
{
    STATUS_BRAK = 0, // not paired, nothing recorded
    STATUS_SKOJARZONY = 1, // paired with an opponent
    STATUS_PAUZA = 2, // has the bye
    STATUS_WYCOFANY_Z_KOJARZENIA = 3, // withdrawn from pairing in this round
    STATUS_WALKOWER_BEZ_PRZECIWNIKA = 4 // forfeit win without an opponent
};

// Colour of pieces in one round; white is the side named first in a pair.
enum eKOLOR_BIEREK : int
{
    KOLOR_BRAK = 0,
    KOLOR_BIALE = 1,
    KOLOR_CZARNE = 2
};

// Result symbol of a game, of a match or of one subgame.
enum eSYMBOL_WYNIKU : int
{
    WYNIK_BRAK = 0, // no result
    WYNIK_WYGRANA = 1, // "2"
    WYNIK_PRZEGRANA = 2, // "0"
    WYNIK_REMIS = 3, // "1"
    WYNIK_PLUS = 4, // won without play (bye, forfeit)
    WYNIK_MINUS = 5, // lost by forfeit
    WYNIK_Z_PODPARTII = 6, // result taken from the subgame list
    WYNIK_REMIS_PLUS = 7, // "1+": draw with advantage
    WYNIK_REMIS_MINUS = 8 // "1-": draw with disadvantage
};

// Sex of a player: 0 woman, 1 man; the player dialog also stores 2 ("COM").
enum ePLEC : int
{
    PLEC_KOBIETA = 0,
    PLEC_MEZCZYZNA = 1,
    PLEC_KOMPUTER = 2
};

// Kind of a schedule entry: opening, one round, closing.
enum eTYP_DATY : int
{
    DATA_OTWARCIE = 0,
    DATA_RUNDA = 1,
    DATA_ZAKONCZENIE = 2
};

// Open code sets whose values the tables of the tie-break, sorting, view and federation
// code define.
using eTIE_BREAK = int; // tie-break code 1..41, 0 = none
using eSORTOWANIE = int; // list sort key 1..11, 0 = none
using eTYP_TURNIEJU_FMJD = int; // federation tournament type
using eTYP_WIDOKU = int; // report view type
using eWERSJA_JEZYKOWA = int; // 0 Polish, 1 English
using ePOBIERZ_FOTO_Z = int; // photo source: 2 web address, 3 local file
using eTYP_RANKINGU = int; // rating type: 1 "A", 2 "B", 3 "N", 4 "T"
using eKOLOR_OCZEKIWANY = int; // expected colour strength -3..+3, negative when white is due
