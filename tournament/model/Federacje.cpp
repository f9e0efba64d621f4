/*
 * Keeps the constant federation table and converts between three-letter federation codes,
 * two-letter codes and country names. Each look-up upper-cases its input and scans the rows from
 * the top, so when two rows share a code, the earlier row answers. Federacje::Ilosc and
 * Federacje::Wiersz expose the rows by position for callers that list them. The table is constant
 * data with nothing built at run time, so the functions need no set-up and can be called in any
 * order.
 */
#include "tournament/model/Federacje.h"

namespace {
// Row order matters. It is the order Wiersz hands out, and it decides which row a shared code
// resolves to. For example, "IN" belongs to both IND and INO, and fd_to_fed returns IND because it
// comes first. Likewise "AN" resolves to AHO, not ANM.
const SFederacja kFederacje[] = {
    { "AFG", "Afghanistan", "AF" },
    { "ALB", "Albania", "AL" },
    { "ALG", "Algeria", "DZ" },
    { "AND", "Andorra", "AD" },
    { "ANG", "Angola", "AO" },
    { "ANT", "Antigua & Barbusa", "AG" },
    { "ARG", "Argentina", "AR" },
    { "ARM", "Armenia", "AM" },
    { "ARU", "Aruba", "AW" },
    { "AUS", "Australia", "AU" },
    { "AUT", "Austria", "AT" },
    { "AZE", "Azerbaijan", "AZ" },
    { "BAH", "Bahamas", "BS" },
    { "BRN", "Bahrain", "BH" },
    { "BAN", "Bangladesh", "BD" },
    { "BAR", "Barbados", "BB" },
    { "BLR", "Belarus", "BY" },
    { "BEL", "Belgium", "BE" },
    { "BIZ", "Belize", "BZ" },
    { "BEN", "Benin Republic", "BJ" },
    { "BTN", "Bhutan", "BT" },
    { "BER", "Bermuda", "BM" },
    { "BOL", "Bolivia", "BO" },
    { "BIH", "Bosnia & Herzegovinia", "BA" },
    { "BOT", "Botswana", "BW" },
    { "ANB", "Bonaire", "ANB" },
    { "BRA", "Brazil", "BR" },
    { "BRU", "Brunei Darussalam", "BN" },
    { "BUL", "Bulgaria", "BG" },
    { "BDI", "Burundi", "BI" },
    { "BFA", "Burkina Faso", "BF" },
    { "CMR", "Cameroon", "CM" },
    { "CAM", "Cambodia", "KH" },
    { "CAN", "Canada", "CA" },
    { "CAR", "Central African Republic", "CE" },
    { "CHD", "Chad", "TD" },
    { "CHI", "Chile", "CL" },
    { "CHN", "China", "CN" },
    { "COL", "Colombia", "CO" },
    { "COD", "Congo", "CG" },
    { "CRC", "Costa Rica", "CR" },
    { "CRO", "Croatia", "HR" },
    { "CUB", "Cuba", "CU" },
    { "CWO", "Curacao", "CW" },
    { "CYP", "Cyprus", "CY" },
    { "CZE", "Czech Republic", "CZ" },
    { "DEN", "Denmark", "DK" },
    { "DJI", "Djibouti", "DJ" },
    { "DOM", "Dominican Republic", "DO" },
    { "ECU", "Ecuador", "EC" },
    { "EGY", "Egypt", "EG" },
    { "ESA", "El Salvador", "SV" },
    { "EST", "Estonia", "EE" },
    { "ETH", "Ethiopia", "ET" },
    { "FAR", "Faroe Islands", "FO" },
    { "FIJ", "Fiji", "FJ" },
    { "FIN", "Finland", "FI" },
    { "FRA", "France", "FR" },
    { "GAB", "Gabon", "GA" },
    { "GAM", "Gambia", "GM" },
    { "GBR", "United Kingdom ", "GB" },
    { "GEO", "Georgia", "GE" },
    { "GER", "Germany", "DE" },
    { "GHA", "Ghana", "GH" },
    { "GRE", "Greece", "GR" },
    { "GRD", "Grenada", "GD" },
    { "GUA", "Guatemala", "GT" },
    { "GLP", "Guadeloupe", "GP" },
    { "GUY", "Guyana", "GY" },
    { "GUE", "Guernsey", "GG" },
    { "GIN", "Guinee", "GN" },
    { "HAI", "Haiti", "HT" },
    { "HON", "Honduras", "HN" },
    { "HKG", "Hong Kong", "HK" },
    { "HUN", "Hungary", "HU" },
    { "ISL", "Iceland", "IS" },
    { "IND", "India", "IN" },
    { "INA", "Indonesia", "ID" },
    { "IRI", "Iran", "IR" },
    { "IRQ", "Iraq", "IQ" },
    { "IRL", "Ireland", "IE" },
    { "INO", "North Ireland", "IN" },
    { "ISR", "Israel", "IL" },
    { "ITA", "Italy", "IT" },
    { "CIV", "Ivory Coast (Cote d'Ivoire)", "CI" },
    { "JAM", "Jamaica", "JM" },
    { "JPN", "Japan", "JP" },
    { "JER", "Jersey", "JE" },
    { "JOR", "Jordan", "JO" },
    { "KAZ", "Kazakhstan", "KZ" },
    { "KEN", "Kenya", "KE" },
    { "KUW", "Kuwait", "KW" },
    { "KGZ", "Kyrgyzstan", "KG" },
    { "LAO", "Laos", "LA" },
    { "LAT", "Latvia", "LV" },
    { "LIB", "Lebanon", "LB" },
    { "LBA", "Libya", "LY" },
    { "LIE", "Liechtenstein", "LI" },
    { "LTU", "Lithuania", "LT" },
    { "LUX", "Luxembourg", "LU" },
    { "MAC", "Macau", "MO" },
    { "MKD", "Macedonia (Yugoslavia)", "MK" },
    { "MAD", "Madagascar", "MG" },
    { "MAW", "Malawi", "MW" },
    { "MAS", "Malaysia", "MY" },
    { "MLI", "Mali", "ML" },
    { "MLT", "Malta", "MT" },
    { "MTN", "Mauritania", "MR" },
    { "MRI", "Mauritius", "MU" },
    { "MTQ", "Martinique", "MQ" },
    { "MEX", "Mexico", "MX" },
    { "MDA", "Moldova", "MD" },
    { "MON", "Monaco", "MC" },
    { "MGL", "Mongolia", "MN" },
    { "MAR", "Morocco", "MA" },
    { "MOZ", "Mozambique", "MZ" },
    { "MYA", "Myanmar", "MM" },
    { "NAM", "Namibia", "NA" },
    { "NEP", "Nepal", "NP" },
    { "NED", "Netherlands", "NL" },
    { "AHO", "Netherlands Antilles", "AN" },
    { "NZL", "New Zealand", "NZ" },
    { "NCA", "Nicaragua", "NI" },
    { "NGR", "Nigeria", "NG" },
    { "NOR", "Norway", "NO" },
    { "PAK", "Pakistan", "PK" },
    { "PLE", "Palestine", "PS" },
    { "PAN", "Panama", "PA" },
    { "PNG", "Papua New Guinea", "PG" },
    { "PAR", "Paraguay", "PY" },
    { "PER", "Peru", "PE" },
    { "PHI", "Philippines", "PH" },
    { "POL", "Poland", "PL" },
    { "POR", "Portugal", "PT" },
    { "PUR", "Puerto Rico", "PR" },
    { "QAT", "Qatar", "QA" },
    { "ROM", "Romania", "RO" },
    { "RUS", "Russia", "RU" },
    { "RWA", "Rwanda", "RW" },
    { "SMR", "San Marino", "SM" },
    { "STP", "Sao Tome & Principe", "ST" },
    { "SCO", "Scotland", "" },
    { "SEN", "Senegal", "SN" },
    { "SCG", "Serbia & Montenegro", "RS" },
    { "SEY", "Seychelles", "SC" },
    { "SIN", "Singapore", "SG" },
    { "SVK", "Slovakia", "SK" },
    { "SLO", "Slovenia", "SI" },
    { "SOM", "Somalia", "SO" },
    { "RSA", "South Africa", "ZA" },
    { "KOR", "South Korea", "KR" },
    { "ESP", "Spain", "ES" },
    { "SRI", "Sri Lanka", "LK" },
    { "SUD", "Sudan", "SD" },
    { "SUR", "Suriname", "SR" },
    { "SWE", "Sweden", "SE" },
    { "SUI", "Switzerland", "CH" },
    { "SYR", "Syria", "SY" },
    { "TWN", "Taiwan", "TW" },
    { "TJK", "Tajikistan", "TJ" },
    { "TAN", "Tanzania", "TZ" },
    { "THA", "Thailand", "TH" },
    { "TOG", "Togo", "TG" },
    { "TRI", "Trinidad & Tobago", "TT" },
    { "TKM", "Turkmenistan", "TM" },
    { "TUN", "Tunisia", "TN" },
    { "TUR", "Turkey", "TR" },
    { "UGA", "Uganda", "UG" },
    { "UKR", "Ukraine", "UA" },
    { "UAE", "United Arab Emirates", "AE" },
    { "USA", "United States of America", "US" },
    { "URU", "Uruguay", "UY" },
    { "UZB", "Uzbekistan", "UZ" },
    { "VEN", "Venezuela", "VE" },
    { "VIE", "Vietnam", "VN" },
    { "IVB", "Virgin Islands (British)", "VG" },
    { "ISV", "Virgin Islands (US)", "VI" },
    { "WAL", "Wales", "WL" },
    { "YEM", "Yemen", "YE" },
    { "ZAM", "Zambia", "ZM" },
    { "1N", "Northern Ireland", "1N" },
    { "ANM", "Sint  Maarten", "AN" },
    { "CD", "Dem. Rep of Congo", "CD" },
    { "XSU", "Soviet Union", "XS" },
    { "XYU", "Yougoslavia", "XY" },
    { "XDD", "German Dem. R.", "XD" },
};

// The count is taken from the array itself, so Ilosc always follows the table.
constexpr int kIloscFederacji = static_cast<int>(sizeof(kFederacje) / sizeof(kFederacje[0]));
// Ties the count to the 186 rows the header states. Adding or removing a row stops the build until
// the assertion is updated.
static_assert(kIloscFederacji == 186, "the federation table has 186 rows");

// Returns a pointer into the static table, which stays valid for the whole program, or nullptr
// when no three-letter code matches.
const SFederacja* ZnajdzPoKodzie(const QString& kod)
{
    // All three-letter codes in the table are upper-case, so upper-casing the input makes the
    // look-up case-insensitive: "pol" finds POL.
    const QString szukany = kod.toUpper();
    for (const SFederacja& wiersz : kFederacje) {
        // The QString is compared with the row's Latin-1 text directly, without building a QString
        // for each row.
        if (szukany == QLatin1String(wiersz.kod)) {
            return &wiersz;
        }
    }
    return nullptr;
}
} // namespace

// Valid indexes for Wiersz are 0 to Ilosc() - 1.
int Federacje::Ilosc() { return kIloscFederacji; }

// The row is read directly with no range test, so the caller keeps the index within 0 to Ilosc() -
// 1.
const SFederacja& Federacje::Wiersz(int index) { return kFederacje[index]; }

QString fed_to_federacja(const QString& kod)
{
    const SFederacja* wiersz = ZnajdzPoKodzie(kod);
    // fed_to_federacja("ger") gives "Germany". An unlisted code gives an empty string, whereas the
    // two code conversions return the input.
    return wiersz != nullptr ? QString::fromLatin1(wiersz->panstwo) : QString();
}

QString fed_to_fd(const QString& kod)
{
    const SFederacja* wiersz = ZnajdzPoKodzie(kod);
    // fed_to_fd("ger") gives "DE". A listed row that has no two-letter code, such as SCO, gives an
    // empty result rather than the input.
    return wiersz != nullptr ? QString::fromLatin1(wiersz->kodIso) : kod.toUpper();
}

QString fd_to_fed(const QString& kod)
{
    // Upper-casing lets "de" match "DE" and give "GER".
    const QString szukany = kod.toUpper();
    if (szukany.isEmpty()) {
        // SCO has no two-letter code; an empty code names no federation.
        return szukany;
    }
    // The scan runs top to bottom, and the first match wins.
    for (const SFederacja& wiersz : kFederacje) {
        if (szukany == QLatin1String(wiersz.kodIso)) {
            return QString::fromLatin1(wiersz.kod);
        }
    }
    // An unlisted code comes back upper-cased, so "xx" becomes "XX". This result cannot be told
    // apart from a code that maps to itself, such as "1N" or "CD".
    return szukany;
}
