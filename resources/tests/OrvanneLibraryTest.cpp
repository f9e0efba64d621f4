// The resource library as the program meets it: loaded by file name from the program folder,
// then everything it holds is found through the resource registry.
#include "app/ResourceLoader.h"
#include "framework/dialogs/CDialogTemplate.h"
#include "framework/resources/CResourceRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

class OrvanneLibrary : public ::testing::Test
{
protected:
    // Loads the library once for the whole suite from the folder of the test executable. The
    // result and the error are kept, so each test can fail with the reason.
    static void SetUpTestSuite()
    {
        QString error;
        s_loaded = CResourceLoader::Load(QCoreApplication::applicationDirPath(), error);
        s_error = error;
    }

    // Every test stops here when loading failed, printing the loader's error.
    void SetUp() override { ASSERT_TRUE(s_loaded) << s_error.toStdString(); }

    static const CResourceRegistry& Registry() { return CResourceRegistry::Instance(); }

    // Inline statics keep the suite state without a definition outside the class.
    static inline bool s_loaded = false;
    static inline QString s_error;
};

TEST_F(OrvanneLibrary, HoldsTheWholeStringTable)
{
    int count = 0;
    // Counts the strings by asking HasString for each id in the range ParseStrings accepts.
    for (int id = 0; id <= 0xFFFF; ++id) {
        count += Registry().HasString(id) ? 1 : 0;
    }
    // An exact count, so any line added to or lost from the string table fails here.
    EXPECT_EQ(count, 749);
    EXPECT_TRUE(Registry().IsLoaded());
}

TEST_F(OrvanneLibrary, StringsReadExactlyAsWritten)
{
    struct SCase
    {
        int id;
        const char16_t* text;
    };
    // The cases cover single characters, spaces, escaped quotes, escaped newlines and non-ASCII
    // characters; each must equal the stored text character for character after Unescape.
    const SCase kCases[] = {
        {40483, u"+"},
        {40484, u"-"},
        {40053, u" "},
        {40054, u" "},
        {116, u"KorvexPro"},
        {101, u"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {111, u"Wrong symbols: \"<\" and \">\""},
        {122, u"Do you want to check and correct players data like Name, Tilte, Ranking regarding to downloaded FMJD "
              u"rating list ?"},
        {40051, u"Bye no. %i %s (+%1.1f point)"},
        {40117, u"Incorrect result's form. Possible values: -, +, 0, 0.5, 1, 1.5, 2, 2.5\u2026without any spaces and "
                u"additional characters."},
        {40067, u"\u00DD"},
        {40340, u"[Page update date: %d-%m-%Y %H:%M]"},
        {40471, u"No photos on: "},
        {40544, u"Do you want to force download all games from server  ?  WARNING: THIS OPERATION WILL REMOVE/REPLACE "
                u"ALL LOCAL SAVED GAMES."},
        {119, u"\nKorvex\nTournament for players\nKorvexPro Files (*.vaz)\n.vaz;\nKorvexPro.Document\nKorvexPro.Document"},
        {32925, u"Pair\nCreate pairing"},
        {57345, u"Ready"},
        {61440, u"Open"},
    };
    for (const SCase& c : kCases) {
        // SCOPED_TRACE tags each failure with its id, so the failing case can be told apart.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Registry().GetString(c.id), QString::fromUtf16(c.text));
    }
    // A missing id gives an empty text, and HasString reports false for it.
    EXPECT_TRUE(Registry().GetString(9999).isEmpty());
    EXPECT_FALSE(Registry().HasString(40021));
}

// Every fixed combo-box list: item count, first and last item.
TEST_F(OrvanneLibrary, ComboListsKeepTheirStoredOrder)
{
    struct SCase
    {
        int dialog;
        int control;
        int count;
        const char16_t* first;
        const char16_t* last;
    };
    // One row per dialog/control pair. Controls listed under one header share a single item list,
    // so their rows repeat the same count and ends.
    const SCase kCases[] = {
    {105, 5018, 4, u"DEFAULT", u"OTHER"},
    {109, 1185, 22, u" ", u"Manual Tiebreak"},
    {109, 1187, 22, u" ", u"Manual Tiebreak"},
    {109, 1188, 22, u" ", u"Manual Tiebreak"},
    {109, 1189, 22, u" ", u"Manual Tiebreak"},
    {109, 1042, 22, u" ", u"Manual Tiebreak"},
    {126, 1064, 22, u"50/2h + 25/1h + 25/1h + ...", u"T3"},
    {126, 1132, 2, u"Swiss", u"Round Robin"},
    {126, 1302, 2, u"64 squares", u"100 squares"},
    {126, 1004, 3, u"Classic", u"Blitz"},
    {163, 1273, 8, u"V", u"am"},
    {166, 1119, 3, u"none", u"-> SURNAME, First Name"},
    {174, 1109, 4, u"", u"Round robin"},
    {174, 1110, 5, u"", u"Current team number"},
    {174, 1111, 5, u"", u"Current team number"},
    {174, 1112, 5, u"", u"Current team number"},
    {174, 1113, 5, u"", u"Current team number"},
    {177, 1116, 6, u"POL", u"SLO"},
    {180, 1268, 6, u"Total Score", u"Number of Wins"},
    {180, 1269, 10, u" ", u"S.Berger"},
    {180, 1270, 10, u" ", u"S.Berger"},
    {181, 1137, 2, u"Club", u"Federation"},
    {181, 1194, 3, u"1.Individual place for the best player from the team", u"3.Sum of  the first tiebreak of players"},
    {183, 5170, 3, u"a", u"c"},
    {183, 1001, 3, u"a", u"c"},
    {183, 5123, 3, u"a", u"c"},
    {183, 1029, 5, u" ", u"GMI"},
    {183, 1035, 5, u" ", u"GMIF"},
    {183, 1095, 3, u"M", u"COM"},
    {183, 5124, 3, u"10", u"25"},
    {185, 1268, 9, u"Total Score", u"Truncated Solkoff"},
    {185, 1269, 13, u" ", u"Truncated Solkoff"},
    {185, 1270, 13, u" ", u"Truncated Solkoff"},
    {185, 1007, 3, u"All rounds", u"Last 3 rounds"},
    {185, 1008, 3, u"All rounds", u"Last 3 rounds"},
    {185, 1009, 3, u"All rounds", u"Last 3 rounds"},
    {197, 1190, 21, u" ", u"Manual"},
    {197, 1185, 21, u" ", u"Manual"},
    {197, 1187, 21, u" ", u"Manual"},
    {197, 1188, 21, u" ", u"Manual"},
    {197, 1189, 21, u" ", u"Manual"},
    {206, 1073, 22, u"", u"GMI"},
    {206, 1074, 3, u"M", u"COM"},
    {210, 1038, 2, u"Standard", u"Blue"},
    {1059, 1031, 4, u" ", u"NA"},
    {5003, 5066, 5, u"Tournament with classic rate of play  -  FMJD", u"Other"},
    {5003, 5004, 4, u"National championships", u"Other events"},
    {5005, 5010, 2, u"ENGLISH", u"POLISH (POLSKA)"},
    {5005, 5192, 9, u"CP-1250 for Central European (Polish,Czech,Slovak,Hungarian,Slovene,Serbian,Croatian,Romanian and Albanian)", u"CP-1258 for Vietnamese"},
    {5006, 5011, 13, u"Arial", u"Book Antiqua"},
    {5009, 5073, 4, u"Starting number", u"Final standings"},
    {5028, 5135, 22, u"50/2h + 25/1h + 25/1h + ...", u"T3"},
    {5028, 1029, 22, u"", u"GMI"},
    {5040, 1021, 4, u"JANUARY", u"OCTOBER"},
    {5042, 5177, 246, u"AF", u"ZW"},
    {5043, 5183, 246, u"AF", u"ZW"},
    {5053, 5095, 23, u"", u"HGM"},
    {5053, 5096, 23, u"", u"HGM"},
    {5069, 1038, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1039, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1040, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1041, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1043, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1309, 25, u" ", u"Slower lost games (Superblitz)"},
    {5069, 1310, 25, u" ", u"Slower lost games (Superblitz)"},
    {5071, 1073, 22, u"", u"GMI"},
    {5071, 1074, 3, u"M", u"COM"},
    {5075, 1302, 6, u"100 squares", u"64 squares (OTHER)"},
    {5076, 1109, 4, u"", u"Round robin"},
    {5076, 1110, 12, u" ", u"Country"},
    {5076, 1111, 12, u" ", u"Country"},
    {5076, 1112, 12, u" ", u"Country"},
    {5076, 1113, 12, u" ", u"Country"},
    {5076, 1114, 12, u" ", u"Country"},
    {5082, 1119, 3, u"none", u"-> SURNAME, First name"},
    {5087, 1064, 22, u"50/2h + 25/1h + 25/1h + ...", u"T3"},
    {5087, 1005, 6, u"Standard FMJD Swiss", u"Manual (Round robin)"},
    {5087, 1003, 3, u"Classic", u"Blitz"},
    {5093, 1007, 2, u"First half", u"Last 3 rounds"},
    {5093, 1008, 2, u"First half", u"Last 3 rounds"},
    {5093, 1009, 2, u"First half", u"Last 3 rounds"},
    {5094, 1007, 2, u"First half", u"Last 3 rounds"},
    {5094, 1008, 2, u"First half", u"Last 3 rounds"},
    {5094, 1009, 2, u"First half", u"Last 3 rounds"},
    };
    // Fixes the number of rows at 84, so a row removed from the table fails here.
    EXPECT_EQ(std::size(kCases), 84u);
    for (const SCase& c : kCases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.dialog).arg(c.control).toStdString());
        const QStringList items = Registry().GetComboList(c.dialog, c.control);
        // ASSERT rather than EXPECT, so first() and last() are never called on a list of the wrong
        // size.
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.first(), QString::fromUtf16(c.first));
        EXPECT_EQ(items.last(), QString::fromUtf16(c.last));
    }
    // The same controls hold three items in dialog 185 and two in 5094: positions differ.
    EXPECT_EQ(Registry().GetComboList(185, 1007).first(), QStringLiteral("All rounds"));
    EXPECT_EQ(Registry().GetComboList(5094, 1007).first(), QStringLiteral("First half"));
    // An unknown control gives an empty list.
    EXPECT_TRUE(Registry().GetComboList(185, 9999).isEmpty());
}

TEST_F(OrvanneLibrary, CountryListIsOrderedByCountryName)
{
    const QStringList codes = Registry().GetComboList(5042, 5177);
    ASSERT_EQ(codes.size(), 246);
    // Checks the first ten and last eight codes (mid(238) of 246), fixing the order that
    // "@countries" produces at both ends.
    EXPECT_EQ(codes.mid(0, 10), QStringList({"AF", "AX", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG"}));
    EXPECT_EQ(codes.mid(238), QStringList({"VN", "VG", "VI", "WF", "EH", "YE", "ZM", "ZW"}));
    // Checking that particular codes are present or absent fixes the exact code set, not only its
    // size.
    EXPECT_TRUE(codes.contains("AN"));
    EXPECT_FALSE(codes.contains("SS"));
    EXPECT_FALSE(codes.contains("CW"));
    // All 246 codes are distinct.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 246);
    // Both dialogs receive the same country list.
    EXPECT_EQ(Registry().GetComboList(5043, 5183), codes);
}

TEST_F(OrvanneLibrary, BitmapsHaveTheirSizes)
{
    struct SCase
    {
        int id;
        int width;
        int height;
    };
    const SCase kCases[] = {
        {113, 464, 16}, {163, 400, 16}, {170, 128, 15}, {171, 128, 15}, {175, 64, 15}, {176, 64, 15},
        {230, 20, 20},  {1002, 15, 14}, {116, 128, 15}, {117, 128, 15}, {146, 16, 16}, {152, 64, 16},
        {153, 64, 16},  {158, 16, 15},  {159, 16, 15},  {160, 32, 15},  {161, 32, 15}, {165, 48, 15},
        {167, 48, 15},  {168, 112, 15}, {169, 112, 15},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.id);
        // QImage loads from the registered resource path; a null image means the path is missing
        // or not a readable image.
        const QImage image(Registry().GetImagePath(c.id));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
    }
    // An unregistered id gives an empty path.
    EXPECT_TRUE(Registry().GetImagePath(4242).isEmpty());
}

TEST_F(OrvanneLibrary, IconsArePresent)
{
    for (int group : {116, 119, 184, 148, 150, 152, 153, 154, 155, 156, 157}) {
        SCOPED_TRACE(group);
        // The registry returns the 32x32 image; both sizes are also checked directly by their
        // resource paths.
        EXPECT_EQ(QImage(Registry().GetIconPath(group)).size(), QSize(32, 32));
        EXPECT_EQ(QImage(QStringLiteral(":/orvanne/icons/%1/16x16.png").arg(group)).size(), QSize(16, 16));
        EXPECT_EQ(QImage(QStringLiteral(":/orvanne/icons/%1/32x32.png").arg(group)).size(), QSize(32, 32));
    }
}

// Controls that the template description gives, by template: kind and id.
QMap<int, QList<QPair<QString, int>>> DescribedControls()
{
    // Reads the template description file named by a build-time macro. A line "= <id> ..." starts
    // a template, and each following line "<kind> <id>" adds a control to it; controls with id 0
    // are left out.
    QMap<int, QList<QPair<QString, int>>> controls;
    QFile file(QStringLiteral(ORVANNE_DIALOGS_TXT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    int current = 0;
    static const QRegularExpression kHead(QStringLiteral("^= (\\d+) "));
    static const QRegularExpression kControl(QStringLiteral("^([a-z]+) (\\d+)\\b"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto head = kHead.match(line); head.hasMatch()) {
            current = head.captured(1).toInt();
            // operator[] creates an entry even for a template without controls, so the map size
            // counts every template.
            controls[current];
        } else if (const auto control = kControl.match(line); control.hasMatch() && control.captured(2).toInt() > 0) {
            controls[current].append({control.captured(1), control.captured(2).toInt()});
        }
    }
    return controls;
}

const char* QtClassOf(const QString& kind)
{
    // Maps a description kind to the Qt class its control must inherit.
    static const QMap<QString, const char*> kClasses = {
        {"edit", "QWidget"},      {"check", "QCheckBox"},       {"radio", "QRadioButton"}, {"button", "QPushButton"},
        {"ok", "QPushButton"},    {"cancel", "QPushButton"},    {"combo", "QComboBox"},    {"dropdown", "QComboBox"},
        {"list", "QListWidget"},  {"listview", "QTreeWidget"},  {"spin", "QSpinBox"},      {"grid", "CMSFlexGrid"},
        {"group", "QGroupBox"},   {"static", "QLabel"},         {"progress", "QProgressBar"}, {"date", "QDateEdit"},
        {"browser", "QWidget"},   {"time", "QTimeEdit"},        {"picture", "QLabel"},
    };
    // Unknown kinds fall back to QWidget, which every control inherits.
    return kClasses.value(kind, "QWidget");
}

TEST_F(OrvanneLibrary, EveryTemplateLoadsWithItsControls)
{
    struct SCase
    {
        int id;
        const char16_t* caption;  // "PREFIX:" when the caption ends in a host name
        bool popup;
        std::vector<int> hosted;
    };
    // One row per template. A caption marked "PREFIX:" is compared as a prefix, popup selects the
    // expected templateKind property, and hosted lists extra control ids that must be found.
    const SCase kCases[] = {
    {100, u"About Korvex Pro", true, {}},
    {101, u"", false, {}},
    {105, u"", false, {}},
    {107, u"Round robin pairing", false, {}},
    {109, u"Teams Tie Break", false, {}},
    {110, u"Additional settings", false, {}},
    {118, u"Input teams and players", true, {}},
    {121, u"No. of round", true, {}},
    {126, u"Details", false, {}},
    {129, u"Review and correction for teams", true, {1071}},
    {133, u"Updating results after the round", true, {1071}},
    {137, u"Choose a player", true, {}},
    {141, u"Pairing - Swiss system:", false, {1071}},
    {144, u"Teams withdrew from pairing", true, {1071}},
    {147, u"Teams withdrew from tournament", true, {1071}},
    {149, u"Import rating list", true, {}},
    {151, u"Please wait...", true, {}},
    {163, u"Tournament options", false, {}},
    {166, u"Program settings", false, {}},
    {174, u"Sort criteria", true, {}},
    {177, u"Additional options", true, {}},
    {178, u"Final standings - filtered", true, {}},
    {179, u"Round robin options", true, {}},
    {180, u"Additional pairing options", false, {}},
    {181, u"Team results", true, {}},
    {183, u"Players data", true, {1071, 5157}},
    {185, u"Additional pairing options", false, {}},
    {186, u"Pairing - plese wait...", true, {}},
    {187, u"Tournament import", true, {}},
    {188, u"", false, {}},
    {191, u"Pairing players", true, {}},
    {195, u"Updating results after the round", true, {}},
    {197, u"Players Tie Break", false, {}},
    {202, u"Add arbiter messages", true, {}},
    {206, u"Review and correction for players", true, {1071}},
    {208, u"Send tournament web site on any internet server..", true, {}},
    {209, u"Korvex Pro", true, {}},
    {210, u"Tematy graficzne widokow", true, {}},
    {211, u"Schedule", false, {}},
    {1059, u"Add/Edit Refeere", true, {}},
    {1066, u"PDN data source", true, {}},
    {1078, u"PREFIX:Change current round for download of", true, {}},
    {1081, u"Select games and run LiDraughts", true, {}},
    {3000, u"Board card for teams", true, {}},
    {3014, u"PREFIX:Publish tournament website on", true, {}},
    {3015, u"Add a new group", true, {}},
    {3019, u"List of players verification", true, {}},
    {3020, u"Correct players data", true, {}},
    {3097, u"Question", true, {}},
    {3099, u"Enter http:// address:", true, {5157}},
    {5003, u"Publish tournament web site on FMJD result server..", true, {}},
    {5005, u"Language settings", true, {}},
    {5006, u"Font properties", true, {}},
    {5007, u"Please wait", true, {}},
    {5008, u"Właściwości komórek tabeli", true, {}},
    {5009, u"Insert manual Tiebreak", true, {}},
    {5012, u"Date and time of event", true, {}},
    {5019, u"Filtered results", true, {}},
    {5022, u"Local rating list", true, {}},
    {5024, u"Board card for players", true, {}},
    {5026, u"Centralny Rejestr - weryfikacja danych", true, {}},
    {5028, u"Rejestracja i aktualizacja danych w Centralnym Rejestrze", true, {}},
    {5032, u"Kalkulator rankingowy PZWarc", true, {}},
    {5034, u"Browser", true, {5157}},
    {5037, u"Message to the user of program", true, {5157}},
    {5040, u"FMJD rating list", true, {}},
    {5042, u"FMJD tournament report generator", true, {}},
    {5043, u"Send a report from the tournament to FMJD", true, {}},
    {5048, u"Current view main settings", false, {}},
    {5049, u"Select view", true, {}},
    {5051, u"Add/Edit link", true, {}},
    {5053, u"Final standings - filtered", true, {}},
    {5054, u"Players withdrew from tournament", true, {1071}},
    {5056, u"Players withdrew from pairing", true, {1071}},
    {5057, u"Choose a player", true, {}},
    {5061, u"Current view main settings", false, {}},
    {5063, u"Additional settings", false, {}},
    {5065, u"Home page menu settings", false, {}},
    {5067, u"Home page body settings", false, {}},
    {5069, u"Tie Break", false, {}},
    {5071, u"Review and correction", true, {1071}},
    {5075, u"Tournament options", false, {}},
    {5076, u"Sort criteria", true, {}},
    {5082, u"Program settings", false, {}},
    {5084, u"", false, {1084, 1085, 1090}},
    {5085, u"Pairing", false, {1071}},
    {5086, u"Tournament import", true, {}},
    {5087, u"Details", false, {}},
    {5089, u"Updating results after the round", true, {1071}},
    {5090, u"About KorvexPro", true, {}},
    {5091, u"Name change", true, {}},
    {5092, u"No. of round", true, {}},
    {5093, u"Round robin options", true, {}},
    {5094, u"Additional pair rules", false, {}},
    {6009, u"Referees", false, {}},
    {6010, u"Updating results after the round", true, {1071, 1067}},
    {6011, u"Setup begin positions", true, {1071}},
    {6012, u"Team classification", false, {}},
    };
    const QMap<int, QList<QPair<QString, int>>> described = DescribedControls();
    // The description must hold exactly as many templates as the table, so a template missing on
    // either side shows up here.
    EXPECT_EQ(described.size(), int(std::size(kCases)));
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.id);
        QString error;
        // Loaded without a parent and owned by the unique_ptr, so the widget tree is deleted after
        // each case.
        std::unique_ptr<QWidget> root(DialogTemplate::Load(c.id, nullptr, &error));
        ASSERT_TRUE(root) << error.toStdString();
        const QString caption = QString::fromUtf16(c.caption);
        if (caption.startsWith(QStringLiteral("PREFIX:"))) {
            // mid(7) strips the 7-character "PREFIX:" marker before the comparison.
            EXPECT_TRUE(root->windowTitle().startsWith(caption.mid(7)));
        } else {
            EXPECT_EQ(root->windowTitle(), caption);
        }
        EXPECT_EQ(root->property("templateKind").toString(), c.popup ? QStringLiteral("popup") : QStringLiteral("child"));
        for (int hosted : c.hosted) {
            EXPECT_NE(DialogTemplate::FindControl(root.get(), hosted), nullptr) << hosted;
        }
        for (const auto& [kind, id] : described.value(c.id)) {
            QWidget* control = DialogTemplate::FindControl(root.get(), id);
            ASSERT_NE(control, nullptr) << kind.toStdString() << " " << id;
            // inherits walks the class hierarchy, so a subclass of the expected class also passes.
            EXPECT_TRUE(control->inherits(QtClassOf(kind))) << kind.toStdString() << " " << id;
        }
    }
}

TEST_F(OrvanneLibrary, TemplateCombosAreFilledFromTheLists)
{
    std::unique_ptr<QWidget> root(DialogTemplate::Load(5076, nullptr));
    ASSERT_TRUE(root);
    // The control is taken from the template and cast to a combo box, so a null result means it is
    // missing or of another class.
    auto* combo = qobject_cast<QComboBox*>(DialogTemplate::FindControl(root.get(), 1114));
    ASSERT_NE(combo, nullptr);
    // The template fills the combo with the 12 items of its list, but leaves it with no current
    // item (index -1).
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemText(9), QStringLiteral("Type of FMJD rating list"));
    EXPECT_EQ(combo->currentIndex(), -1);
}

// The string ids that source code asks for: the first argument of the string loaders and of
// the message boxes, written as a number or as a named constant that the sources define
// (constexpr/const integer, #define, or an enumerator of a constant-style name). Arguments
// that are run-time values are not ids of their own and are passed over.
class CStringIdScanner
{
public:
    void AddSource(const QString& where, const QString& text)
    {
        // Matches three forms that end in a number of up to five digits: a const or constexpr
        // declaration followed by "=" or "{", a #define, and an assignment after line start, "{"
        // or "," whose name looks like a constant (k or e followed by a capital, or all capitals).
        // Capture 1, 2 or 3 holds the name and capture 4 the value.
        static const QRegularExpression kConstant(QStringLiteral(
            "(?:\\bconst(?:expr)?\\s+(?:static\\s+)?[\\w:]+\\s+(\\w+)\\s*[={]\\s*|#define\\s+(\\w+)\\s+"
            "|(?:^|[{,])\\s*(k[A-Z]\\w*|e[A-Z_]\\w*|[A-Z][A-Z0-9_]+)\\s*=\\s*)(\\d{1,5})\\b"),
            QRegularExpression::MultilineOption);
        // Takes the first argument of the listed calls only when it is a single word or a
        // qualified name directly followed by "," or ")"; expressions do not match.
        static const QRegularExpression kUse(QStringLiteral(
            "\\b(?:Tl|GetString|HasString|MessageBox|MessageBoxById|LoadString|AfxMessageBox)\\s*\\(\\s*"
            "((?:\\w+::)*\\w+)\\s*[,)]"));
        auto constants = kConstant.globalMatch(text);
        while (constants.hasNext()) {
            const auto match = constants.next();
            const QString name = !match.captured(1).isEmpty() ? match.captured(1)
                                 : !match.captured(2).isEmpty() ? match.captured(2)
                                                                : match.captured(3);
            // Constants of all added sources share one table, and a later definition of a name
            // overwrites an earlier one.
            m_constants.insert(name, match.captured(4).toInt());
        }
        auto uses = kUse.globalMatch(text);
        while (uses.hasNext()) {
            // Keeps only the last part of a qualified name, for example "Ids::kFoo" becomes
            // "kFoo", matching how constants are stored.
            m_uses.append({uses.next().captured(1).section(QStringLiteral("::"), -1), where});
        }
    }

    // Every id used, with the first place that uses it.
    std::map<int, QString> UsedIds() const
    {
        std::map<int, QString> ids;
        for (const auto& [argument, where] : m_uses) {
            bool number = false;
            // A numeric argument is an id itself. A name without a known constant is a run-time
            // value and is skipped.
            int id = argument.toInt(&number);
            if (!number) {
                if (!m_constants.contains(argument)) {
                    continue;
                }
                id = m_constants.value(argument);
            }
            // emplace leaves an id already present untouched, so the first use in the order the
            // sources were added is kept.
            ids.emplace(id, where);
        }
        return ids;
    }

private:
    QHash<QString, int> m_constants;
    QList<QPair<QString, QString>> m_uses;
};

TEST(StringIdScanner, FindsNumbersAndNamedConstants)
{
    CStringIdScanner scanner;
    // Expected: kIdsDefault gives 40494, IDS_OLD gives 101 and eIDS_NO_PLAYERS gives 40000, plus
    // the literals 40321 and 57345 from the second source. MessageBox(text) and Tl(id, name) add
    // nothing, since neither name is a defined constant.
    scanner.AddSource(QStringLiteral("a.cpp"), QStringLiteral(
        "constexpr int kIdsDefault = 40494; // \"Default\"\n"
        "#define IDS_OLD 101\n"
        "enum EIds { eIDS_NO_PLAYERS = 40000, };\n"
        "QString a = Marvolt::Tl(kIdsDefault);\n"
        "IUiServices::Current().MessageBoxById(IDS_OLD, EMessageButtons::Ok, EMessageIcon::Warning);\n"
        "ui.MessageBox(eIDS_NO_PLAYERS);\n"
        "ui.MessageBox(text);\n"
        "return Tl(id, name);\n"));
    scanner.AddSource(QStringLiteral("b.cpp"), QStringLiteral("Pindrel::Tl(40321, path); Tl( 57345 );"));
    std::set<int> ids;
    for (const auto& [id, where] : scanner.UsedIds()) {
        ids.insert(id);
    }
    EXPECT_EQ(ids, std::set<int>({101, 40000, 40321, 40494, 57345}));
}

// Every string id that the code of the libraries and of the program asks for must be in the
// table (Tessilo's own 2000-2015 excepted), so that no later code shows an empty text.
TEST_F(OrvanneLibrary, StringIdsUsedByTheCodeExist)
{
    CStringIdScanner scanner;
    CStringIdScanner tessilo;
    int scanned = 0;
    // Scans these source folders with their subfolders for .cpp and .h files.
    for (const char* folder : {"docbuilder", "xmlobjects", "tournament", "app", "framework", "resources"}) {
        QDirIterator it(QStringLiteral(KORVEX_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Test sources are passed over, so ids used only by tests are not required in the
            // table.
            if (path.contains(QStringLiteral("/tests/"))) {
                continue;
            }
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            ++scanned;
            const QString text = QString::fromUtf8(file.readAll());
            (path.contains(QStringLiteral("/xmlobjects/")) ? tessilo : scanner).AddSource(path, text);
        }
    }
    // Fails when no source was found, which would otherwise let the check below pass with nothing
    // to check.
    EXPECT_GT(scanned, 0);
    std::map<int, QString> used = scanner.UsedIds();
    for (const auto& [id, where] : tessilo.UsedIds()) {
        // Ids 2000..2015 from the xmlobjects sources are exempt; any other id they use is added
        // unless it is already present.
        if (id < 2000 || id > 2015) {
            used.emplace(id, where);
        }
    }
    for (const auto& [id, where] : used) {
        // The message names the first place that uses the missing id.
        EXPECT_TRUE(Registry().HasString(id)) << "string " << id << " used in " << where.toStdString();
    }
}

} // namespace
