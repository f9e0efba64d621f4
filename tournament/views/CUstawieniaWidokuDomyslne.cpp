// The default options, titles and columns of every view type.
#include "tournament/views/CUstawieniaWidoku.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/Pomocnicze.h"

#include <iterator>

using Marvolt::Tl;

namespace {
// Header of a default column: a string id, or one of these.
constexpr int kDomyslny = 0; // the default header of the kind
// Negative, so it can never equal a real string id. Only the per-column header field of a default
// column uses it, and ZastosujWidok turns it into the fixed text without a lookup; kKolumny203
// uses it for kind 5015.
constexpr int kSNo = -1; // the fixed text "S.No"
// Only kNaglowkiRodzajow uses it, for kinds 17 and 69. NaglowekDomyslny resolves it from the
// tournament form, so one table row serves both forms.
constexpr int kKlubLubDruzyna = -2; // "Team" in a team tournament, "Club" in an individual one
// The entry's tekst pointer holds the header; kinds 20, 28, 126, 127 and 5039 use it. For kinds 28
// and 5039 the stored text stays as written, and the page puts in the main pairing criterion when
// it shows the header.
constexpr int kLiteral = -3; // the fixed text of the header table

// Which tournaments a default column belongs to; a column with two forms is written twice.
enum EForma : quint8
{
    // Written for every tournament; ZastosujWidok never skips a row with this form.
    kObie,
    // Kept only when ZastosujWidok is told the tournament is a team one; every row of the team
    // tables passes that test because they are applied with true.
    kDruzynowa,
    // Dropped for team tournaments. In these tables only kKolumny2 uses a form other than kObie,
    // for its two rows of kind 17.
    kIndywidualna
};

// Option changes of a view type.
constexpr int kBezDopasowania = 1; // fit column widths off
// The flags are separate bits, so a row may combine them; rows 0 and 216 use 1 | 2 = 3. The size
// is raised by one from whatever DomyslneUstawienia has just stored, for example a style table
// font of 10 gives 11.
constexpr int kCzcionkaPlus1 = 2; // one above the page style's table font
// Tested after kCzcionkaPlus1, so 12 would win if both were set; only type 27 uses it.
constexpr int kCzcionka12 = 4; // font size 12

// One entry per column kind, giving the header a default column shows when its own header field is
// kDomyslny. NaglowekDomyslny scans the entries in order and the first entry of the kind wins.
struct SNaglowekRodzaju
{
    // The column kind the entry belongs to; kinds without an entry get an empty default header.
    eTYP_KOLUMNY typ;
    // A string id passed to Tl, or kKlubLubDruzyna or kLiteral; kDomyslny and kSNo never appear
    // here.
    int ids;
    // Read only when ids is kLiteral; null in every other entry.
    const char16_t* tekst;
};

// One column of a default layout. ZastosujWidok passes its fields to DodajWlasciwosci in this
// order, and the row order of a table becomes the column order of the page.
struct SKolumnaDomyslna
{
    // The column kind; the same kind may appear in many layouts, and the whole-array getters find
    // it by position, the by-kind setters by its first occurrence.
    eTYP_KOLUMNY typ;
    // kDomyslny, kSNo, or a string id that replaces the kind's default header, for example 40206
    // on kind 56 in several layouts whose kind default is 40032.
    int naglowek;
    // The width that GetSzerokoscWidoku adds up; kKolumny0, for example, sums to 225 + 500 = 725.
    quint16 szerokosc;
    // Handed to DodajWlasciwosci as the int alignment; the tables use the values 0 to 3.
    quint8 wyrownanie;
    // Marks a per-round template. SetNumerRundy shows each visible one r + 1 times, and kinds 57
    // and 5034 are also the templates UtworzKolumnyZawodnikow copies.
    bool rundowa;
    // A hidden default column still exists in the array, so it can be switched on later, and a
    // hidden photo kind still makes CzyWidokZKolumnaFoto true.
    bool widoczna;
    // Which tournament form the row is for.
    EForma forma;
};

// One layout row: the view type or types it serves, its title, its option flags and its column
// table.
struct SWidokDomyslny
{
    // The view type the row is found under first.
    eTYP_WIDOKU typ;
    // Rows 1, 22 and 200 also serve types 30, 23 and 219 this way, so those types get the same
    // title, options and columns.
    eTYP_WIDOKU typ2; // a second type sharing the row, -1 when none
    // String id of the default title, passed through Tl even when the row has no columns.
    int tytul;
    // A combination of kBezDopasowania, kCzcionkaPlus1 and kCzcionka12, or 0 for no change to
    // those options.
    int opcje;
    // Null, with ilosc 0, for types 24, 25, 27, 32 and 218, which get a title and options but no
    // columns.
    const SKolumnaDomyslna* kolumny;
    // Row count of the column table, taken with std::size so it always matches the array.
    std::size_t ilosc;
};

// The layouts, one row per view type; types that share a row are found under its first type.

// Default header of each column kind.
const SNaglowekRodzaju kNaglowkiRodzajow[] = {
    { 1, 40154, nullptr },
    { 2, 40046, nullptr },
    { 3, 40053, nullptr },
    { 4, 40044, nullptr },
    { 5, 40048, nullptr },
    { 6, 40047, nullptr },
    { 7, 40054, nullptr },
    { 8, 40045, nullptr },
    { 9, 40032, nullptr },
    { 10, 40056, nullptr },
    { 11, 40033, nullptr },
    { 12, 40040, nullptr },
    { 13, 40094, nullptr },
    { 14, 40034, nullptr },
    { 15, 40035, nullptr },
    { 16, 40111, nullptr },
    { 17, kKlubLubDruzyna, nullptr },
    { 18, 40055, nullptr },
    { 19, 40112, nullptr },
    { 20, kLiteral, u"S.No" },
    { 21, 40040, nullptr },
    { 22, 40033, nullptr },
    { 23, 40097, nullptr },
    { 24, 40099, nullptr },
    { 28, kLiteral, u"" },
    { 29, 40058, nullptr },
    { 30, 40059, nullptr },
    { 31, 40060, nullptr },
    { 32, 40061, nullptr },
    { 48, 40206, nullptr },
    { 49, 40206, nullptr },
    { 50, 40206, nullptr },
    { 51, 40206, nullptr },
    { 52, 40206, nullptr },
    { 53, 40061, nullptr },
    { 54, 40061, nullptr },
    { 55, 40061, nullptr },
    { 56, 40032, nullptr },
    { 57, 40207, nullptr },
    { 58, 40176, nullptr },
    { 59, 40177, nullptr },
    { 60, 40205, nullptr },
    { 61, 40088, nullptr },
    { 62, 40149, nullptr },
    { 63, 40071, nullptr },
    { 64, 40205, nullptr },
    { 65, 40107, nullptr },
    { 66, 40107, nullptr },
    { 67, 40286, nullptr },
    { 68, 40133, nullptr },
    { 69, kKlubLubDruzyna, nullptr },
    { 70, 40061, nullptr },
    { 71, 40422, nullptr },
    { 72, 40423, nullptr },
    { 73, 40424, nullptr },
    { 74, 40425, nullptr },
    { 75, 40426, nullptr },
    { 76, 40427, nullptr },
    { 77, 40091, nullptr },
    { 78, 40298, nullptr },
    { 79, 40063, nullptr },
    { 80, 40147, nullptr },
    { 81, 40148, nullptr },
    { 82, 40097, nullptr },
    { 83, 40104, nullptr },
    { 84, 40099, nullptr },
    { 85, 40302, nullptr },
    { 86, 40301, nullptr },
    { 88, 40040, nullptr },
    { 89, 40044, nullptr },
    { 90, 40038, nullptr },
    { 91, 40040, nullptr },
    { 92, 40045, nullptr },
    { 93, 40038, nullptr },
    { 94, 40091, nullptr },
    { 95, 40206, nullptr },
    { 96, 40206, nullptr },
    { 97, 40206, nullptr },
    { 98, 1014, nullptr },
    { 99, 1015, nullptr },
    { 100, 40034, nullptr },
    { 101, 40035, nullptr },
    { 102, 40034, nullptr },
    { 103, 40035, nullptr },
    { 120, 40206, nullptr },
    { 121, 40206, nullptr },
    { 122, 40502, nullptr },
    { 123, 40502, nullptr },
    { 124, 40502, nullptr },
    { 125, 40511, nullptr },
    { 126, kLiteral, u"" },
    { 127, kLiteral, u"" },
    { 128, 40547, nullptr },
    { 129, 40550, nullptr },
    { 130, 40560, nullptr },
    { 131, 40561, nullptr },
    { 132, 40562, nullptr },
    { 133, 40568, nullptr },
    { 134, 40568, nullptr },
    { 135, 40568, nullptr },
    { 136, 40569, nullptr },
    { 137, 40071, nullptr },
    { 138, 40071, nullptr },
    { 5000, 40032, nullptr },
    { 5001, 40154, nullptr },
    { 5002, 40046, nullptr },
    { 5003, 40053, nullptr },
    { 5004, 40416, nullptr },
    { 5005, 40040, nullptr },
    { 5006, 40034, nullptr },
    { 5007, 40048, nullptr },
    { 5008, 40047, nullptr },
    { 5009, 40054, nullptr },
    { 5010, 40417, nullptr },
    { 5011, 40040, nullptr },
    { 5012, 40034, nullptr },
    { 5013, 40035, nullptr },
    { 5014, 40035, nullptr },
    { 5015, 40032, nullptr },
    { 5016, 40176, nullptr },
    { 5017, 40094, nullptr },
    { 5018, 40035, nullptr },
    { 5019, 40038, nullptr },
    { 5020, 40112, nullptr },
    { 5022, 40206, nullptr },
    { 5023, 40206, nullptr },
    { 5024, 40206, nullptr },
    { 5025, 40206, nullptr },
    { 5026, 40206, nullptr },
    { 5027, 40428, nullptr },
    { 5028, 40038, nullptr },
    { 5029, 40061, nullptr },
    { 5030, 40061, nullptr },
    { 5031, 40088, nullptr },
    { 5032, 40061, nullptr },
    { 5033, 40061, nullptr },
    { 5034, 40207, nullptr },
    { 5035, 40149, nullptr },
    { 5036, 40071, nullptr },
    { 5037, 40072, nullptr },
    { 5038, 40061, nullptr },
    { 5039, kLiteral, u"" },
    { 5040, 40058, nullptr },
    { 5041, 40059, nullptr },
    { 5042, 40060, nullptr },
    { 5043, 40418, nullptr },
    { 5044, 40040, nullptr },
    { 5045, 40040, nullptr },
    { 5046, 40206, nullptr },
    { 5047, 40206, nullptr },
    { 5048, 40206, nullptr },
    { 5049, 40097, nullptr },
};

// Type 0: kinds 67 and 68, both shown. There is no photo kind, so CzyWidokZKolumnaFoto is false
// for this layout; kKolumny216 repeats it for the team start page.
const SKolumnaDomyslna kKolumny0[] = {
    { 67, kDomyslny, 225, 0, false, true, kObie },
    { 68, kDomyslny, 500, 0, false, true, kObie },
};

// Types 1 and 30: two parallel groups (kinds 1 to 4 and 5 to 8 with their hidden extras 88 to 103,
// 123/124 and 134/135), then 128, 129 and 136. Eight of the 27 columns are shown, 630 wide; the
// photo kinds 123 and 124 exist but are hidden.
const SKolumnaDomyslna kKolumny1[] = {
    { 1, kDomyslny, 40, 2, false, true, kObie },
    { 2, kDomyslny, 30, 2, false, true, kObie },
    { 3, kDomyslny, 40, 2, false, true, kObie },
    { 123, kDomyslny, 30, 3, false, false, kObie },
    { 88, kDomyslny, 40, 2, false, false, kObie },
    { 100, kDomyslny, 60, 2, false, false, kObie },
    { 101, kDomyslny, 60, 2, false, false, kObie },
    { 96, kDomyslny, 30, 3, false, false, kObie },
    { 4, kDomyslny, 180, 0, false, true, kObie },
    { 134, kDomyslny, 180, 0, false, false, kObie },
    { 89, kDomyslny, 180, 0, false, false, kObie },
    { 90, kDomyslny, 200, 0, false, false, kObie },
    { 5, kDomyslny, 80, 3, false, true, kObie },
    { 6, kDomyslny, 40, 2, false, true, kObie },
    { 7, kDomyslny, 40, 2, false, true, kObie },
    { 124, kDomyslny, 30, 3, false, false, kObie },
    { 91, kDomyslny, 40, 2, false, false, kObie },
    { 102, kDomyslny, 60, 2, false, false, kObie },
    { 103, kDomyslny, 60, 2, false, false, kObie },
    { 97, kDomyslny, 30, 3, false, false, kObie },
    { 8, kDomyslny, 180, 0, false, true, kObie },
    { 135, kDomyslny, 180, 0, false, false, kObie },
    { 92, kDomyslny, 180, 0, false, false, kObie },
    { 93, kDomyslny, 180, 0, false, false, kObie },
    { 128, kDomyslny, 80, 0, false, false, kObie },
    { 129, kDomyslny, 80, 2, false, false, kObie },
    { 136, kDomyslny, 80, 3, false, false, kObie },
};

// Type 2: kind 17 is written twice. A team tournament gets it shown, with header id 40176 and
// alignment 0; an individual one gets it hidden, with 40038 and alignment 1. These are the same
// ids kKlubLubDruzyna picks.
const SKolumnaDomyslna kKolumny2[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, 40176, 200, 0, false, true, kDruzynowa },
    { 17, 40038, 200, 1, false, false, kIndywidualna },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 3: numbering by kind 20 (S.No) with kinds 21 and 22 in place of 12 and 11. Kind 19 gets
// header id 40215 instead of its kind default.
const SKolumnaDomyslna kKolumny3[] = {
    { 56, 40206, 30, 2, false, false, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 24, kDomyslny, 40, 2, false, true, kObie },
    { 23, kDomyslny, 30, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 4: kind 32 is the only per-round template. Kinds 28, 126 and 127 have empty literal
// headers, and kind 28's is filled in with the main pairing criterion when shown. Nine columns are
// shown, 435 wide, and there is no photo kind.
const SKolumnaDomyslna kKolumny4[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 17, 40038, 200, 0, false, false, kObie },
    { 28, kDomyslny, 40, 2, false, true, kObie },
    { 126, kDomyslny, 40, 2, false, true, kObie },
    { 127, kDomyslny, 40, 2, false, true, kObie },
    { 29, kDomyslny, 40, 3, false, true, kObie },
    { 30, kDomyslny, 30, 3, false, true, kObie },
    { 31, kDomyslny, 30, 3, false, true, kObie },
    { 32, kDomyslny, 30, 3, true, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
};

// Type 5: row for row the same as kKolumny3, kept as its own table so either layout can change
// alone.
const SKolumnaDomyslna kKolumny5[] = {
    { 56, 40206, 30, 2, false, false, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 24, kDomyslny, 40, 2, false, true, kObie },
    { 23, kDomyslny, 30, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 6: kKolumny3 without kinds 10 and 14.
const SKolumnaDomyslna kKolumny6[] = {
    { 56, 40206, 30, 2, false, false, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 24, kDomyslny, 40, 2, false, true, kObie },
    { 23, kDomyslny, 30, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 7: only kinds 12, 11 and 17 are shown, 360 wide. Kind 17 takes "Club" or "Team" from the
// tournament form because its header is kDomyslny.
const SKolumnaDomyslna kKolumny7[] = {
    { 56, kDomyslny, 35, 2, false, false, kObie },
    { 9, kDomyslny, 35, 2, false, false, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, false, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 180, 0, false, true, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 8: kKolumny3 with kind 12 in place of kind 21 as the fifth column.
const SKolumnaDomyslna kKolumny8[] = {
    { 56, 40206, 30, 2, false, false, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 24, kDomyslny, 40, 2, false, true, kObie },
    { 23, kDomyslny, 30, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 9, one of the standings views whose title turns to the final standings at the end:
// tie-break columns 48 and 49 are shown, 50 to 52 hidden. Kinds 120 and 121 share the tie-break
// header id but sit outside the 48-52 range UsunZmianyNaglowkaPunktacjiPomocniczej clears.
const SKolumnaDomyslna kKolumny9[] = {
    { 56, kDomyslny, 30, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, true, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 10: the kKolumny9 columns, with kind 56 shown under header id 40563 and width 35, and kinds
// 16 and 10 moved before 122.
const SKolumnaDomyslna kKolumny10[] = {
    { 56, 40563, 35, 2, false, true, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, true, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 11, the other standings view: kinds 20, 21, 22 and 69 stand where kKolumny9 has 9, 12, 11
// and 17; tie-breaks 48 and 49 are shown.
const SKolumnaDomyslna kKolumny11[] = {
    { 56, 40206, 30, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 75, 2, false, false, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, true, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 12: kind 53 is a visible per-round template 56 wide, so after SetNumerRundy(3) it appears
// four times. Only tie-break 48 is shown, and kind 61 comes last.
const SKolumnaDomyslna kKolumny12[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 53, kDomyslny, 56, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 13: per-round template 54 in a kKolumny12-like table, with kinds 56 and 61 at the front and
// tie-breaks 48 and 49 shown.
const SKolumnaDomyslna kKolumny13[] = {
    { 56, kDomyslny, 35, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 54, kDomyslny, 56, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, true, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 14: per-round template 54 in the 21/22 variant; kind 65 stands where the other layouts have
// 66, and kind 19 uses header id 40215.
const SKolumnaDomyslna kKolumny14[] = {
    { 56, 40206, 35, 2, false, true, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 65, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 54, kDomyslny, 56, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 15: per-round template 55, 30 wide; all tie-break columns are hidden.
const SKolumnaDomyslna kKolumny15[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 55, kDomyslny, 30, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, false, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 16: kind 57 (kKolumnaPrzeciwnicy) is the opponent template. With 12 entrants,
// UtworzKolumnyZawodnikow(12) adds 11 copies after it, each following the template directly.
const SKolumnaDomyslna kKolumny16[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 57, kDomyslny, 25, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 17: opponent template 57 as in kKolumny16, with kinds 56 and 61 moved to the front and no
// kind 9.
const SKolumnaDomyslna kKolumny17[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 57, kDomyslny, 25, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 18: opponent template 57 in the 21/22 variant, with kind 65 and kind 19 under header id
// 40215.
const SKolumnaDomyslna kKolumny18[] = {
    { 56, 40206, 35, 2, false, true, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
    { 65, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 57, kDomyslny, 25, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 19, 40215, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 19: kinds 58 and 59 are shown ahead of the player columns; there is no club or team column.
const SKolumnaDomyslna kKolumny19[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 58, kDomyslny, 180, 0, false, true, kObie },
    { 59, kDomyslny, 30, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 0, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 20: kKolumny19 with a hidden kind 17 added after kind 15.
const SKolumnaDomyslna kKolumny20[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 58, kDomyslny, 180, 0, false, true, kObie },
    { 59, kDomyslny, 30, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 0, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 30, 0, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 21: kinds 58, 59 and 60 lead. Kind 61 is 40 wide here against 50 elsewhere; kinds 130 to
// 132 follow hidden.
const SKolumnaDomyslna kKolumny21[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 58, kDomyslny, 180, 0, false, true, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 59, kDomyslny, 30, 2, false, true, kObie },
    { 60, kDomyslny, 40, 2, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 80, 3, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 61, kDomyslny, 40, 2, false, true, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 130, kDomyslny, 40, 2, false, false, kObie },
    { 131, kDomyslny, 40, 2, false, false, kObie },
    { 132, kDomyslny, 40, 2, false, false, kObie },
};

// Types 22 and 23: kinds 62 to 64 lead, and 11 of the 19 columns are shown, including tie-break 48
// and kind 65.
const SKolumnaDomyslna kKolumny22[] = {
    { 62, kDomyslny, 42, 2, false, true, kObie },
    { 63, kDomyslny, 42, 3, false, true, kObie },
    { 64, kDomyslny, 42, 3, false, true, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 65, kDomyslny, 40, 3, false, true, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 61, kDomyslny, 50, 2, false, false, kObie },
    { 69, kDomyslny, 200, 0, false, false, kObie },
};

// Type 26: six shown columns of kinds 71 to 76, each 42 wide. Kind 17 has the fixed id 40176
// instead of kDomyslny, so it keeps that header in individual tournaments too.
const SKolumnaDomyslna kKolumny26[] = {
    { 61, kDomyslny, 50, 2, false, true, kObie },
    { 56, kDomyslny, 30, 2, false, false, kObie },
    { 9, kDomyslny, 30, 2, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, false, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 17, 40176, 200, 0, false, true, kObie },
    { 66, kDomyslny, 30, 3, false, false, kObie },
    { 18, kDomyslny, 80, 0, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
    { 71, kDomyslny, 42, 3, false, true, kObie },
    { 72, kDomyslny, 42, 3, false, true, kObie },
    { 73, kDomyslny, 42, 3, false, true, kObie },
    { 74, kDomyslny, 42, 3, false, true, kObie },
    { 75, kDomyslny, 42, 3, false, true, kObie },
    { 76, kDomyslny, 42, 3, false, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, true, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
    { 120, kDomyslny, 40, 2, false, false, kObie },
    { 121, kDomyslny, 40, 2, false, false, kObie },
};

// Type 28: the shown kinds 77, 79, 78, 80 and 81 come after the player columns in that order.
const SKolumnaDomyslna kKolumny28[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 77, kDomyslny, 40, 2, false, true, kObie },
    { 79, kDomyslny, 40, 2, false, true, kObie },
    { 78, kDomyslny, 50, 2, false, true, kObie },
    { 80, kDomyslny, 40, 3, false, true, kObie },
    { 81, kDomyslny, 120, 0, false, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 29: kinds 84, 82, 83, 85 and 86 follow the 20/21/22 player columns.
const SKolumnaDomyslna kKolumny29[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 20, kDomyslny, 30, 2, false, true, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 21, kDomyslny, 30, 0, false, true, kObie },
    { 22, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 18, kDomyslny, 100, 2, false, false, kObie },
    { 84, kDomyslny, 40, 2, false, true, kObie },
    { 82, kDomyslny, 40, 2, false, true, kObie },
    { 83, kDomyslny, 50, 2, false, true, kObie },
    { 85, kDomyslny, 40, 3, false, true, kObie },
    { 86, kDomyslny, 120, 0, false, true, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 31: 14 columns, of which only 9, 12 and 11 are shown.
const SKolumnaDomyslna kKolumny31[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 10, kDomyslny, 80, 0, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, false, kObie },
    { 17, kDomyslny, 200, 0, false, false, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 33: five columns, four shown, 555 wide. Kind 58 is 280 wide here, and there is no photo
// kind.
const SKolumnaDomyslna kKolumny33[] = {
    { 56, kDomyslny, 35, 2, false, true, kObie },
    { 58, kDomyslny, 280, 0, false, true, kObie },
    { 95, kDomyslny, 30, 3, false, false, kObie },
    { 59, kDomyslny, 120, 2, false, true, kObie },
    { 60, kDomyslny, 120, 2, false, true, kObie },
};

// Types 200 and 219: the team counterpart of kKolumny1, with the same widths and alignments, eight
// shown and 630 wide. Kinds 5047 and 5048 stand where kKolumny1 has photo kinds, and there is no
// kind from 122 to 124.
const SKolumnaDomyslna kKolumny200[] = {
    { 5001, kDomyslny, 40, 2, false, true, kObie },
    { 5002, kDomyslny, 30, 2, false, true, kObie },
    { 5003, kDomyslny, 40, 2, false, true, kObie },
    { 5047, kDomyslny, 30, 3, false, false, kObie },
    { 5004, kDomyslny, 180, 0, false, true, kObie },
    { 5007, kDomyslny, 80, 3, false, true, kObie },
    { 5008, kDomyslny, 40, 2, false, true, kObie },
    { 5009, kDomyslny, 40, 2, false, true, kObie },
    { 5048, kDomyslny, 30, 3, false, false, kObie },
    { 5010, kDomyslny, 180, 0, false, true, kObie },
};

// Type 201: kind 5017, the column WlaczKolumneFederacja works on in team tournaments, starts
// hidden; kind 5019 is shown.
const SKolumnaDomyslna kKolumny201[] = {
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 202: all five team tie-break columns, 5022 to 5026, are shown; kind 5000 carries header id
// 40206.
const SKolumnaDomyslna kKolumny202[] = {
    { 5000, 40206, 30, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, true, kObie },
    { 5024, kDomyslny, 40, 2, false, true, kObie },
    { 5025, kDomyslny, 40, 2, false, true, kObie },
    { 5026, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 203: kind 5015 takes the fixed "S.No" through kSNo. Kind 5018 uses header id 40429 and kind
// 5020 uses 40215, and kind 5017 is shown here.
const SKolumnaDomyslna kKolumny203[] = {
    { 5000, 40206, 30, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5015, kSNo, 40, 2, false, true, kObie },
    { 5027, kDomyslny, 200, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, true, kObie },
    { 5018, 40429, 40, 2, false, true, kObie },
    { 5028, kDomyslny, 200, 0, false, false, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, true, kObie },
    { 5024, kDomyslny, 40, 2, false, true, kObie },
    { 5025, kDomyslny, 40, 2, false, true, kObie },
    { 5026, kDomyslny, 40, 2, false, true, kObie },
    { 5020, 40215, 200, 0, false, false, kObie },
};

// Type 204: row for row kKolumny202, except that kind 5000 keeps its kind default header.
const SKolumnaDomyslna kKolumny204[] = {
    { 5000, kDomyslny, 30, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, true, kObie },
    { 5024, kDomyslny, 40, 2, false, true, kObie },
    { 5025, kDomyslny, 40, 2, false, true, kObie },
    { 5026, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 205: kind 5029 is the per-round template; only tie-break 5022 is shown, and 5031 moves near
// the end.
const SKolumnaDomyslna kKolumny205[] = {
    { 5000, kDomyslny, 30, 2, false, true, kObie },
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5029, kDomyslny, 56, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, false, kObie },
    { 5024, kDomyslny, 40, 2, false, false, kObie },
    { 5025, kDomyslny, 40, 2, false, false, kObie },
    { 5026, kDomyslny, 40, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 206: per-round template 5030, 50 wide, without kind 5015.
const SKolumnaDomyslna kKolumny206[] = {
    { 5000, kDomyslny, 30, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5030, kDomyslny, 50, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, false, kObie },
    { 5024, kDomyslny, 40, 2, false, false, kObie },
    { 5025, kDomyslny, 40, 2, false, false, kObie },
    { 5026, kDomyslny, 40, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 207: per-round template 5032, with no tie-break columns.
const SKolumnaDomyslna kKolumny207[] = {
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5032, kDomyslny, 50, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 208: per-round template 5033 with kinds 5027 and 5028 and the header ids 40429 and 40215 of
// kKolumny203.
const SKolumnaDomyslna kKolumny208[] = {
    { 5000, 40206, 30, 2, false, true, kObie },
    { 5027, kDomyslny, 200, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, true, kObie },
    { 5018, 40429, 40, 2, false, true, kObie },
    { 5028, kDomyslny, 200, 0, false, false, kObie },
    { 5033, kDomyslny, 50, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, false, kObie },
    { 5024, kDomyslny, 40, 2, false, false, kObie },
    { 5025, kDomyslny, 40, 2, false, false, kObie },
    { 5026, kDomyslny, 40, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5020, 40215, 200, 0, false, false, kObie },
};

// Type 209: kind 5034 (kKolumnaPrzeciwnicyDruzyny) is the opponent template that
// UtworzKolumnyZawodnikow copies n - 1 times.
const SKolumnaDomyslna kKolumny209[] = {
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5034, kDomyslny, 25, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, false, kObie },
    { 5024, kDomyslny, 40, 2, false, false, kObie },
    { 5025, kDomyslny, 40, 2, false, false, kObie },
    { 5026, kDomyslny, 40, 2, false, false, kObie },
    { 5031, kDomyslny, 40, 2, false, true, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 210: kKolumny209 with kind 5000 shown in place of 5015, and no kind 5031.
const SKolumnaDomyslna kKolumny210[] = {
    { 5000, kDomyslny, 30, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, false, kObie },
    { 5034, kDomyslny, 25, 3, true, true, kObie },
    { 5049, kDomyslny, 200, 0, false, false, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5023, kDomyslny, 40, 2, false, false, kObie },
    { 5024, kDomyslny, 40, 2, false, false, kObie },
    { 5025, kDomyslny, 40, 2, false, false, kObie },
    { 5026, kDomyslny, 40, 2, false, false, kObie },
    { 5020, kDomyslny, 200, 0, false, false, kObie },
};

// Type 211: kinds 5035 to 5037 and tie-break 5022 lead. Kind 5016 uses header id 40430 at width
// 200.
const SKolumnaDomyslna kKolumny211[] = {
    { 5035, kDomyslny, 40, 2, false, true, kObie },
    { 5036, kDomyslny, 40, 3, false, true, kObie },
    { 5037, kDomyslny, 40, 3, false, true, kObie },
    { 5022, kDomyslny, 40, 2, false, true, kObie },
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5016, 40430, 200, 0, false, true, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 5019, kDomyslny, 200, 0, false, true, kObie },
};

// Type 212: the team counterpart of kKolumny4, with kinds 5039 to 5042 and per-round template 5038
// matching 28 to 32 in width and alignment. Kind 5039's empty header is filled with the main
// pairing criterion when shown.
const SKolumnaDomyslna kKolumny212[] = {
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5039, kDomyslny, 40, 2, false, true, kObie },
    { 5040, kDomyslny, 40, 3, false, true, kObie },
    { 5041, kDomyslny, 30, 3, false, true, kObie },
    { 5042, kDomyslny, 30, 3, false, true, kObie },
    { 5038, kDomyslny, 30, 3, true, true, kObie },
};

// Type 213: team kinds mixed with the individual kinds 123, 124 and 134 to 136. The photo kinds
// are hidden but still make CzyWidokZKolumnaFoto true, and 137 and 138 are shown.
const SKolumnaDomyslna kKolumny213[] = {
    { 5043, kDomyslny, 50, 2, false, true, kObie },
    { 5002, kDomyslny, 30, 2, false, true, kObie },
    { 5003, kDomyslny, 40, 2, false, true, kObie },
    { 123, kDomyslny, 30, 3, false, false, kObie },
    { 137, kDomyslny, 40, 2, false, true, kObie },
    { 5005, kDomyslny, 40, 2, false, false, kObie },
    { 5006, kDomyslny, 40, 2, false, false, kObie },
    { 5014, kDomyslny, 40, 2, false, false, kObie },
    { 5047, kDomyslny, 30, 3, false, false, kObie },
    { 5004, kDomyslny, 180, 0, false, true, kObie },
    { 134, kDomyslny, 180, 0, false, false, kObie },
    { 5007, kDomyslny, 80, 3, false, true, kObie },
    { 5008, kDomyslny, 40, 2, false, true, kObie },
    { 5009, kDomyslny, 40, 2, false, true, kObie },
    { 124, kDomyslny, 30, 3, false, false, kObie },
    { 138, kDomyslny, 40, 2, false, true, kObie },
    { 5011, kDomyslny, 40, 2, false, false, kObie },
    { 5012, kDomyslny, 40, 2, false, false, kObie },
    { 5013, kDomyslny, 40, 2, false, false, kObie },
    { 5048, kDomyslny, 30, 3, false, false, kObie },
    { 5010, kDomyslny, 180, 0, false, true, kObie },
    { 135, kDomyslny, 180, 0, false, false, kObie },
    { 136, kDomyslny, 80, 3, false, false, kObie },
};

// Type 214: individual player columns, then kind 70 as a per-round template 30 wide; every
// tie-break column is hidden.
const SKolumnaDomyslna kKolumny214[] = {
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, false, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
    { 70, kDomyslny, 30, 3, true, true, kObie },
    { 94, kDomyslny, 30, 2, false, false, kObie },
    { 48, kDomyslny, 40, 2, false, false, kObie },
    { 49, kDomyslny, 40, 2, false, false, kObie },
    { 50, kDomyslny, 40, 2, false, false, kObie },
    { 51, kDomyslny, 40, 2, false, false, kObie },
    { 52, kDomyslny, 40, 2, false, false, kObie },
};

// Type 215: team columns 5015 to 5018 come first, then individual player columns 9 to 19, of which
// kinds 13 and 14 are shown.
const SKolumnaDomyslna kKolumny215[] = {
    { 5015, kDomyslny, 40, 2, false, true, kObie },
    { 5016, kDomyslny, 180, 0, false, true, kObie },
    { 5046, kDomyslny, 30, 3, false, false, kObie },
    { 5017, kDomyslny, 40, 0, false, false, kObie },
    { 5018, kDomyslny, 40, 2, false, false, kObie },
    { 9, kDomyslny, 35, 2, false, true, kObie },
    { 10, kDomyslny, 60, 3, false, true, kObie },
    { 16, kDomyslny, 80, 3, false, false, kObie },
    { 122, kDomyslny, 30, 3, false, false, kObie },
    { 12, kDomyslny, 30, 2, false, true, kObie },
    { 125, kDomyslny, 30, 2, false, false, kObie },
    { 11, kDomyslny, 150, 0, false, true, kObie },
    { 133, kDomyslny, 150, 0, false, false, kObie },
    { 13, kDomyslny, 40, 0, false, true, kObie },
    { 14, kDomyslny, 40, 2, false, true, kObie },
    { 15, kDomyslny, 40, 2, false, false, kObie },
    { 18, kDomyslny, 80, 2, false, false, kObie },
    { 19, kDomyslny, 80, 0, false, false, kObie },
    { 98, kDomyslny, 80, 0, false, false, kObie },
    { 99, kDomyslny, 100, 0, false, false, kObie },
};

// Type 216: the same columns as kKolumny0, given with the same options in its row.
const SKolumnaDomyslna kKolumny216[] = {
    { 67, kDomyslny, 225, 0, false, true, kObie },
    { 68, kDomyslny, 500, 0, false, true, kObie },
};

// Type 217: kind 5000 uses header id 40154 at width 50; kinds 5044 and 5045 are shown between the
// two groups.
const SKolumnaDomyslna kKolumny217[] = {
    { 5000, 40154, 50, 2, false, true, kObie },
    { 5002, kDomyslny, 30, 2, false, true, kObie },
    { 123, kDomyslny, 30, 3, false, false, kObie },
    { 5044, kDomyslny, 40, 2, false, true, kObie },
    { 5004, kDomyslny, 180, 0, false, true, kObie },
    { 5007, kDomyslny, 80, 3, false, true, kObie },
    { 5008, kDomyslny, 40, 2, false, true, kObie },
    { 124, kDomyslny, 30, 3, false, false, kObie },
    { 5045, kDomyslny, 40, 2, false, true, kObie },
    { 5010, kDomyslny, 180, 0, false, true, kObie },
};

// DomyslneUstawienia searches this table for every record, whatever the tournament form. It holds
// types 0 to 33; types 23 and 30 are found through typ2, and no row matches type 220.
const SWidokDomyslny kWidokiIndywidualne[] = {
    { 0, -1, 40133, kBezDopasowania | kCzcionkaPlus1, kKolumny0, std::size(kKolumny0) },
    { 1, 30, 40050, 0, kKolumny1, std::size(kKolumny1) },
    { 2, -1, 40039, 0, kKolumny2, std::size(kKolumny2) },
    { 3, -1, 40108, 0, kKolumny3, std::size(kKolumny3) },
    { 4, -1, 40062, 0, kKolumny4, std::size(kKolumny4) },
    { 5, -1, 40095, 0, kKolumny5, std::size(kKolumny5) },
    { 6, -1, 40103, 0, kKolumny6, std::size(kKolumny6) },
    { 7, -1, 40150, 0, kKolumny7, std::size(kKolumny7) },
    { 8, -1, 40106, 0, kKolumny8, std::size(kKolumny8) },
    { 9, -1, 40132, 0, kKolumny9, std::size(kKolumny9) },
    { 10, -1, 40161, 0, kKolumny10, std::size(kKolumny10) },
    { 11, -1, 40089, 0, kKolumny11, std::size(kKolumny11) },
    { 12, -1, 40086, kBezDopasowania, kKolumny12, std::size(kKolumny12) },
    { 13, -1, 40086, kBezDopasowania, kKolumny13, std::size(kKolumny13) },
    { 14, -1, 40110, kBezDopasowania, kKolumny14, std::size(kKolumny14) },
    { 15, -1, 40086, kBezDopasowania, kKolumny15, std::size(kKolumny15) },
    { 16, -1, 40208, kBezDopasowania, kKolumny16, std::size(kKolumny16) },
    { 17, -1, 40208, kBezDopasowania, kKolumny17, std::size(kKolumny17) },
    { 18, -1, 40090, kBezDopasowania, kKolumny18, std::size(kKolumny18) },
    { 19, -1, 40186, 0, kKolumny19, std::size(kKolumny19) },
    { 20, -1, 40187, 0, kKolumny20, std::size(kKolumny20) },
    { 21, -1, 40175, 0, kKolumny21, std::size(kKolumny21) },
    { 22, 23, 40204, 0, kKolumny22, std::size(kKolumny22) },
    { 24, -1, 40030, 0, nullptr, 0 },
    { 25, -1, 40029, 0, nullptr, 0 },
    { 26, -1, 40413, kBezDopasowania, kKolumny26, std::size(kKolumny26) },
    { 27, -1, 40291, kCzcionka12, nullptr, 0 },
    { 28, -1, 40297, 0, kKolumny28, std::size(kKolumny28) },
    { 29, -1, 40300, 0, kKolumny29, std::size(kKolumny29) },
    { 31, -1, 40093, 0, kKolumny31, std::size(kKolumny31) },
    { 32, -1, 1025, kBezDopasowania, nullptr, 0 },
    { 33, -1, 40175, 0, kKolumny33, std::size(kKolumny33) },
};

// Searched only for team tournaments. Its types, 200 to 219, are disjoint from the individual
// table, so no view type gets columns from both tables.
const SWidokDomyslny kWidokiDruzynowe[] = {
    { 200, 219, 40050, 0, kKolumny200, std::size(kKolumny200) },
    { 201, -1, 40402, 0, kKolumny201, std::size(kKolumny201) },
    { 202, -1, 40132, 0, kKolumny202, std::size(kKolumny202) },
    { 203, -1, 40089, 0, kKolumny203, std::size(kKolumny203) },
    { 204, -1, 40161, 0, kKolumny204, std::size(kKolumny204) },
    { 205, -1, 40086, kBezDopasowania, kKolumny205, std::size(kKolumny205) },
    { 206, -1, 40086, kBezDopasowania, kKolumny206, std::size(kKolumny206) },
    { 207, -1, 40163, 0, kKolumny207, std::size(kKolumny207) },
    { 208, -1, 40110, kBezDopasowania, kKolumny208, std::size(kKolumny208) },
    { 209, -1, 40208, kBezDopasowania, kKolumny209, std::size(kKolumny209) },
    { 210, -1, 40208, kBezDopasowania, kKolumny210, std::size(kKolumny210) },
    { 211, -1, 40403, 0, kKolumny211, std::size(kKolumny211) },
    { 212, -1, 40062, 0, kKolumny212, std::size(kKolumny212) },
    { 213, -1, 40050, kBezDopasowania, kKolumny213, std::size(kKolumny213) },
    { 214, -1, 40412, 0, kKolumny214, std::size(kKolumny214) },
    { 215, -1, 40039, kBezDopasowania, kKolumny215, std::size(kKolumny215) },
    { 216, -1, 40133, kBezDopasowania | kCzcionkaPlus1, kKolumny216, std::size(kKolumny216) },
    { 217, -1, 40435, 0, kKolumny217, std::size(kKolumny217) },
    { 218, -1, 40029, 0, nullptr, 0 },
};
// Linear search of a layout table; the caller passes the table and its std::size.
const SWidokDomyslny* ZnajdzWidok(const SWidokDomyslny* widoki, std::size_t ilosc, eTYP_WIDOKU typ)
{
    // Rows are checked in table order, so if a type appeared twice the earlier row would win.
    for (std::size_t i = 0; i < ilosc; ++i) {
        // A match on the second type lets one row serve two view types, for example type 219 gets
        // row 200.
        if (widoki[i].typ == typ || widoki[i].typ2 == typ) {
            // Points into the static table; the row is never copied or freed.
            return &widoki[i];
        }
    }
    // No row: callers then apply nothing, leaving the record with the options already reset and no
    // default columns added.
    return nullptr;
}

// Default header of a column kind for the given tournament form, read from kNaglowkiRodzajow.
QString NaglowekDomyslny(eTYP_KOLUMNY typ, bool druzynowy)
{
    // Scans every entry; the table is not sorted by kind, so no search shortcut is possible.
    for (const SNaglowekRodzaju& n : kNaglowkiRodzajow) {
        if (n.typ != typ) {
            // Entries of other kinds are passed over; several kinds share one string id, but each
            // kind has its own entry.
            continue;
        }
        // Kinds 17 and 69: one entry gives a team tournament id 40176 and an individual one 40038.
        if (n.ids == kKlubLubDruzyna) {
            return Tl(druzynowy ? 40176 : 40038);
        }
        if (n.ids == kLiteral) {
            // The literal is turned into a QString as stored; an empty literal yields an empty
            // header.
            return QString::fromUtf16(n.tekst);
        }
        // The ordinary case: the entry's string id is looked up through Tl.
        return Tl(n.ids);
    }
    // A kind with no entry, such as 25 or 87, gets an empty header.
    return QString();
}

// Puts a layout's option changes, title and columns into the record; a column of the other
// tournament form is left out.
void ZastosujWidok(CUstawieniaWidoku& ustawienia, const SWidokDomyslny& w, bool druzynowy)
{
    // Only switches fitting off; a row without the bit keeps the value DomyslneUstawienia just
    // set, which is on.
    if (w.opcje & kBezDopasowania) {
        ustawienia.SetDopasujSzerokoscKolumn(false);
    }
    if (w.opcje & kCzcionkaPlus1) {
        // The sum is computed in int and cast back, so it relies on the font size stored just
        // before this call.
        ustawienia.SetWielkoscCzcionki(static_cast<quint16>(ustawienia.GetWielkoscCzcionki() + 1));
    }
    if (w.opcje & kCzcionka12) {
        // Overrides any earlier size, including the one from the tournament style.
        ustawienia.SetWielkoscCzcionki(12);
    }
    // The title is replaced even for rows that have no columns, so every matched type gets its
    // default title.
    ustawienia.SetTytulWidoku(Tl(w.tytul));
    for (std::size_t i = 0; i < w.ilosc; ++i) {
        const SKolumnaDomyslna& k = w.kolumny[i];
        // Skips a row written for the other tournament form; kObie rows always pass.
        if ((k.forma == kDruzynowa && !druzynowy) || (k.forma == kIndywidualna && druzynowy)) {
            continue;
        }
        // kDomyslny takes the kind's default for the form, kSNo the fixed text, and any other
        // value is a string id for Tl.
        const QString naglowek = k.naglowek == kDomyslny ? NaglowekDomyslny(k.typ, druzynowy)
            : k.naglowek == kSNo                         ? QStringLiteral("S.No")
                                                         : Tl(k.naglowek);
        // Appends to the end of the array, so the page order follows the table order after
        // whatever columns the record already holds.
        ustawienia.DodajWlasciwosci(k.typ, naglowek, k.szerokosc, k.wyrownanie, k.rundowa, k.widoczna);
    }
}
} // namespace

// Each option below is reset before the layout row is applied, because ZastosujWidok only changes
// the options its flags name.
void CUstawieniaWidoku::DomyslneUstawienia()
{
    // Runs before any default column is added, because ZastosujWidok only appends.
    UsunKolumny();
    // Names link to the cards again, whatever the record said before.
    m_odnosnikiWNazwiskach = 1;
    // A record without an owner (a tournament group's start page) keeps its font size.
    if (m_turniej != nullptr) {
        // The style's table font is the base that a kCzcionkaPlus1 row then raises by one.
        m_wielkoscCzcionki = static_cast<quint16>(m_turniej->GetStylWidokow().table_font.size);
    }
    // Withdrawn entrants are shown by default.
    m_wyswietlajWycofanych = 1;
    // Fitting is set on here, so only rows with kBezDopasowania end with it off.
    m_dopasujSzerokosc = 1;
    // Photo defaults: thumbnail 50, direction 0 (the size is the photo's width), enlarge on, large
    // photo 165, photos on the cards on.
    m_wielkoscMiniatury = 50;
    m_kierunekMiniatury = 0;
    m_powiekszenieMiniatury = 1;
    m_wielkoscDuzejFoto = 165;
    m_fotoNaKartach = 1;
    // The photo options now hold real values, so a record read from an older file stops counting
    // as lacking them.
    m_maOpcjeFoto = true;

    // Read once and used both for the column forms and for whether the team table is searched; an
    // ownerless record counts as individual.
    const bool druzynowy = CzyDruzynowy();
    // The individual layout is applied even in a team tournament, with druzynowy choosing between
    // the kind 17 rows of kKolumny2 and the Club or Team header.
    if (const SWidokDomyslny* w = ZnajdzWidok(kWidokiIndywidualne, std::size(kWidokiIndywidualne), m_typWidoku)) {
        ZastosujWidok(*this, *w, druzynowy);
    }
    // Only team tournaments look in the team table; an individual record of type 200 or above
    // therefore ends with no columns.
    if (druzynowy) {
        DomyslneUstawieniaDruzynowka();
    }
}

// Called alone, it appends the team layout to the columns already present and resets no option, so
// DomyslneUstawienia calls it only after clearing and resetting.
void CUstawieniaWidoku::DomyslneUstawieniaDruzynowka()
{
    // The flags, title and columns come from the team row; the form is passed as true, so no
    // kIndywidualna row would be kept.
    if (const SWidokDomyslny* w = ZnajdzWidok(kWidokiDruzynowe, std::size(kWidokiDruzynowe), m_typWidoku)) {
        ZastosujWidok(*this, *w, true);
    }
}
