// Page and style-sheet file names of the view types, and the descriptive texts of the
// column kinds.
#include "tournament/views/CUstawieniaWidoku.h"

#include "tournament/model/CTurniej.h"
#include "tournament/model/Pomocnicze.h"

using Marvolt::Tl;

namespace {
// One row of the file-name table, linking a view type to the name pattern of its HTML page and the
// name of its style sheet.
struct SPlikiWidoku
{
    eTYP_WIDOKU typ;
    const char* strona; // "&%i" round + 1, "$%i" player or team number, "^%i" filter index
    const char* arkusz;
};

// Looked up by linear search on typ, so row order does not matter; each typ appears once. Some
// rows share names: types 0 and 216 both give index.html and style.css, types 22 and 23 give the
// same page pattern, and several rows reuse another row's style sheet (33 with 21, 203 with 204,
// 219 with 200). Types 34 to 199, and any type above 219, have no row.
const SPlikiWidoku kPliki[] = {
    { 0, "index.html", "style.css" },
    { 1, "pairing&%i.html", "pairing.css" },
    { 2, "list_of_players.html", "list_of_players.css" },
    { 3, "irl_reports.html", "irl_reports.css" },
    { 4, "pairing_review.html", "pairing_review.css" },
    { 5, "list_of_rating_changes.html", "list_of_rating_changes.css" },
    { 6, "list_of_registration.html", "list_of_registration.css" },
    { 7, "pzszach_title_norms.html", "pzszach_title_norms.css" },
    { 8, "rating_performance.html", "rating_performance.css" },
    { 9, "final_standings&%i.html", "final_standings.css" },
    { 10, "filter_final_standings^%i.html", "filtered_final_standings.css" },
    { 11, "final_standings_eng&%i.html", "final_standings_eng.css" },
    { 12, "tournament_table.html", "tournament_table.css" },
    { 13, "tournament_table_acc_places.html", "tournament_table_acc_places.css" },
    { 14, "tournament_table_fide.html", "tournament_table_fide.css" },
    { 15, "progress_table.html", "progress_table.css" },
    { 16, "cross_table&%i.html", "cross_table.css" },
    { 17, "cross_table_acc_places&%i.html", "cross_table_acc_places.css" },
    { 18, "cross_table_fide&%i.html", "cross_table_fide.css" },
    { 19, "list_of_players_acc_club.html", "list_of_players_acc_teams.css" },
    { 20, "list_of_players_acc_federation.html", "list_of_players_acc_federation.css" },
    { 21, "team_results_players&%i.html", "team_results_players.css" },
    { 22, "cardf_z$%i.html", "cardf.css" },
    { 23, "cardf_z$%i.html", "cardf.css" },
    { 24, "board_numbers.html", "board_numbers.css" },
    { 25, "board_card_for_players.html", "board_card_for_players.css" },
    { 26, "results_on_boards&%i.html", "results_on_boards.css" },
    { 27, "arbiter_message.html", "arbiter_message.css" },
    { 28, "pzszach_class_norm.html", "pzszach_class_norm.css" },
    { 29, "fide_title_norms.html", "fide_title_norms.css" },
    { 30, "pairing_all_rounds.html", "pairing_all_rounds.css" },
    { 31, "pzwarc_rating&%i.html", "pzwarc_rating.css" },
    { 32, "dane_spr.html", "dane_spr.css" },
    { 33, "team_results_woplayers&%i.html", "team_results_players.css" },
    { 200, "team_pairings&%i.html", "team_pairings.css" },
    { 201, "list_of_teams.html", "list_of_teams.css" },
    { 202, "final_standings_teams&%i.html", "final_standings_teams.css" },
    { 203, "final_standings_fide_teams&%i.html", "filtered_final_standings_teams.css" },
    { 204, "filtered_teams_final_standings.html", "filtered_final_standings_teams.css" },
    { 205, "tournament_table_teams.html", "tournament_table_teams.css" },
    { 206, "tournament_table_acc_places_teams.html", "tournament_table_acc_places_teams.css" },
    { 207, "progress_table_teams.html", "progress_table_teams.css" },
    { 208, "tournament_table_fide_teams.html", "tournament_table_fide_teams.css" },
    { 209, "cross_table_teams&%i.html", "cross_table_teams.css" },
    { 210, "tournament_table_acc_places_teams&%i.html", "cross_table_acc_places_teams.css" },
    { 211, "card_te$%i.html", "card_te.css" },
    { 212, "pairing_review_teams.html", "pairing_review_teams.css" },
    { 213, "pairings_teams_players&%i.html", "pairings_teams_players.css" },
    { 214, "list_of_players_acc_teams$%i.html", "list_of_players_acc_teams.css" },
    { 215, "list_of_teams_and_players.html", "list_of_teams_and_players.css" },
    { 216, "index.html", "style.css" },
    { 217, "match_report.html", "match_report.css" },
    { 218, "board_card_for_teams.html", "board_card_for_teams.css" },
    { 219, "team_pairings_all_rounds.html", "team_pairings.css" },
};

// Returns the first row whose typ matches, or nullptr when the type has no row; both public
// getters turn nullptr into an empty QString.
const SPlikiWidoku* Pliki(eTYP_WIDOKU typ)
{
    for (const SPlikiWidoku& p : kPliki) {
        if (p.typ == typ) {
            return &p;
        }
    }
    return nullptr;
}

// Descriptive text of a column kind; kinds 17 and 69 depend on the tournament and are
// answered by the caller.
int IdsInfoKolumny(eTYP_KOLUMNY typ)
{
    // Several kinds share one text: 9 with 20, 23 with 5049, 32 with 57, 63 with 137 and 138, 65
    // with 66, 95 to 97 with 5046 to 5048, and each of 48 to 52 with 5022 to 5026. Kind 58 returns
    // the same id that GetInfoKolumny uses for team tournaments in kinds 17 and 69.
    switch (typ) {
    case 1:
        return 40216;
    case 2:
        return 40217;
    case 3:
        return 40218;
    case 4:
        return 40219;
    case 5:
        return 40220;
    case 6:
        return 40221;
    case 7:
        return 40222;
    case 8:
        return 40223;
    case 9:
    case 20:
        return 40224;
    case 10:
        return 40225;
    case 11:
        return 40226;
    case 12:
        return 40246;
    case 13:
        return 40227;
    case 14:
        return 40228;
    case 15:
        return 1032;
    case 16:
        return 40230;
    case 58:
        return 40273;
    case 18:
        return 40232;
    case 19:
        return 40233;
    case 21:
        return 40234;
    case 22:
        return 40235;
    case 23:
    case 5049:
        return 40236;
    case 24:
        return 40237;
    case 28:
        return 40241;
    case 29:
        return 40242;
    case 30:
        return 40243;
    case 31:
        return 40244;
    case 32:
    case 57:
        return 40272;
    case 48:
    case 5022:
        return 40262;
    case 49:
    case 5023:
        return 40263;
    case 50:
    case 5024:
        return 40264;
    case 51:
    case 5025:
        return 40265;
    case 52:
    case 5026:
        return 40266;
    case 120:
        return 40267;
    case 121:
        return 40268;
    case 53:
        return 40269;
    case 54:
        return 40270;
    case 55:
        return 40271;
    case 56:
        return 3;
    case 59:
        return 40274;
    case 60:
        return 40281;
    case 61:
        return 1034;
    case 62:
        return 40276;
    case 63:
    case 137:
    case 138:
        return 40277;
    case 64:
        return 40278;
    case 65:
    case 66:
        return 40279;
    case 67:
        return 40280;
    case 68:
        return 40245;
    case 88:
        return 40310;
    case 89:
        return 40308;
    case 90:
        return 40309;
    case 91:
        return 40313;
    case 92:
        return 40311;
    case 93:
        return 40312;
    case 94:
        return 40320;
    case 95:
    case 96:
    case 97:
    case 5046:
    case 5047:
    case 5048:
        return 40282;
    case 125:
        return 40512;
    default:
        // 0 means the kind has no text, and GetInfoKolumny returns an empty string for it. Every
        // kind not listed gets 0, including 17 and 69.
        return 0;
    }
}
} // namespace

// Fills at most one kind of placeholder, tested in the order "&%i", "$%i", "^%i"; replace()
// changes every occurrence of the one found. For example, type 1 with runda 0 gives
// "pairing&1.html", type 211 with podmiot 7 gives "card_te$7.html", and type 10 with filtr 2 gives
// "filter_final_standings^2.html". A pattern with no placeholder comes back unchanged, and the
// address is ignored. An unknown type gives an empty string.
QString CUstawieniaWidoku::GetNazwaPlikuHTML(eTYP_WIDOKU typ, const SAdresStrony& adres)
{
    const SPlikiWidoku* p = Pliki(typ);
    if (p == nullptr) {
        return QString();
    }
    // The table holds only ASCII literals, so the Latin-1 conversion keeps them byte for byte.
    QString nazwa = QString::fromLatin1(p->strona);
    if (nazwa.contains(QStringLiteral("&%i"))) {
        // runda is zero-based, while the file name carries the one-based round number.
        nazwa.replace(QStringLiteral("&%i"), QStringLiteral("&") + QString::number(adres.runda + 1));
    } else if (nazwa.contains(QStringLiteral("$%i"))) {
        nazwa.replace(QStringLiteral("$%i"), QStringLiteral("$") + QString::number(adres.podmiot));
    } else if (nazwa.contains(QStringLiteral("^%i"))) {
        nazwa.replace(QStringLiteral("^%i"), QStringLiteral("^") + QString::number(adres.filtr));
    }
    return nazwa;
}

QString CUstawieniaWidoku::GetNazwaPlikuHTML(eTYP_WIDOKU typ, int podmiot, int runda, int filtr)
{
    // The braces fill SAdresStrony's members in their declaration order, so this depends on
    // podmiot, runda and filtr being declared in that order.
    return GetNazwaPlikuHTML(typ, SAdresStrony { podmiot, runda, filtr });
}

QString CUstawieniaWidoku::GetNazwaPlikuArkuszaStyli(eTYP_WIDOKU typ)
{
    const SPlikiWidoku* p = Pliki(typ);
    // Unknown types get an empty name, as in GetNazwaPlikuHTML.
    return p == nullptr ? QString() : QString::fromLatin1(p->arkusz);
}

// Kinds 17 and 69 are settled here because their text depends on CzyDruzynowy(). Every other kind
// goes through the table, and an id of 0 yields an empty string rather than Tl(0).
QString CUstawieniaWidoku::GetInfoKolumny(eTYP_KOLUMNY typ) const
{
    if (typ == 17 || typ == 69) {
        // A record without an owner counts as individual.
        return Tl(CzyDruzynowy() ? 40273 : 40231);
    }
    const int ids = IdsInfoKolumny(typ);
    return ids == 0 ? QString() : Tl(ids);
}
