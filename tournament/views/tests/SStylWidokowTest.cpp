/*
 * Tests the view style record SStylWidokow: the order, labels, types and defaults of its
 * registered fields, its XML save, load, clone and value copy, the style files it lists from the
 * install folder, and its reader for the older one-value-per-line format. A fixture file in the
 * test data folder holds a complete older-format style, and OczekujFixture lists the values that
 * file must produce. The program's string table is loaded once for the suite, so labels compare
 * against the texts the program shows. Each test installs a recording UI service, so messages
 * raised while reading can be counted and checked.
 */
#include "TekstyWidokow.h"

#include "framework/ui/CRecordingUiServices.h"
#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/views/SStylWidokow.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets a fresh CRecordingUiServices, so the message log starts empty for every test.
class SStylWidokowTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first fixture is built, so every field label is looked up in a
    // filled string table.
    static void SetUpTestSuite() { ZaladujTekstyProgramu(); }
    // Sends messages to this fixture's recorder. TearDown clears the pointer again, so no later
    // code is left holding the address of a destroyed member.
    void SetUp() override { IUiServices::SetCurrent(&m_ui); }
    void TearDown() override { IUiServices::SetCurrent(nullptr); }

    CRecordingUiServices m_ui;
};

// TEST_DATA_DIR is joined to the file name as adjacent string literals at compile time.
QString Fixture() { return QStringLiteral(TEST_DATA_DIR "/styl_stary.txt"); }

QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    // An unreadable file gives an empty array, so a missing fixture fails the later line-count and
    // value checks instead of stopping the run.
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test goes on.
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

// Applies to both the LF fixture and its CRLF copy, so line endings must not change any value.
void OczekujFixture(const SStylWidokow& s)
{
    EXPECT_EQ(s.table_font.italic, 1);
    EXPECT_EQ(s.table_font.underline, 0);
    EXPECT_EQ(s.table_font.bold, 1);
    EXPECT_EQ(s.table_font.gap_letter_size, 2);
    EXPECT_EQ(s.table_font.size, 12);
    EXPECT_EQ(s.table_font.color, 255u);
    EXPECT_EQ(s.table_font.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(s.header1_font.underline, 1);
    EXPECT_EQ(s.header1_font.name, QStringLiteral("Verdana"));
    EXPECT_EQ(s.header2_font.name, QStringLiteral("Arial CE"));
    EXPECT_EQ(s.header3_font.gap_letter_size, 4);
    EXPECT_EQ(s.header4_font.color, 4321u);
    EXPECT_EQ(s.header5_font.italic, 1);
    EXPECT_EQ(s.header5_font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.cell_spacing_top_bottom, 6);
    EXPECT_EQ(s.cell_spacing_left_right, 7);
    EXPECT_EQ(s.font_cell_white_color, 100u);
    EXPECT_EQ(s.font_cell_black_color, 101u);
    EXPECT_EQ(s.header_font_color, 102u);
    EXPECT_EQ(s.link_font_color, 103u);
    EXPECT_EQ(s.backgroud_color, 104u);
    EXPECT_EQ(s.backgroud_cell_black_color, 105u);
    EXPECT_EQ(s.backgroud_cell_white_color, 106u);
    EXPECT_EQ(s.backgroud_header_color, 107u);
    EXPECT_EQ(s.backgroud_row_odd_color, 108u);
    EXPECT_EQ(s.backgroud_row_even_color, 109u);
    EXPECT_EQ(s.header_font_titles_panel, 2000u);
    EXPECT_EQ(s.header_titles_panel_color, 3000u);
    // Not in the format: kept.
    EXPECT_EQ(s.background_header_panel, 0xF0F0F0u);
    EXPECT_EQ(s.header_title_panel_font.color, 0x1235A5u);
    EXPECT_EQ(s.schema_name, QStringLiteral("Default"));
}
} // namespace

// The 24 top-level fields and the 7 fields of each font record must keep this order, because the
// XML form is written in registration order.
TEST_F(SStylWidokowTest, FieldsInTheirXmlOrder)
{
    const SStylWidokow styl;
    const char* nazwy[] = { "schema_name", "file_list", "cell_spacing_top_bottom", "cell_spacing_left_right",
        "backgroud_color", "backgroud_header_color", "backgroud_row_even_color", "backgroud_row_odd_color",
        "backgroud_cell_white_color", "backgroud_cell_black_color", "header_font_color", "link_font_color",
        "font_cell_white_color", "font_cell_black_color", "header_font_titles_panel", "background_header_panel",
        "header_titles_panel_color", "header_title_panel_font", "header1_font", "header2_font", "header3_font",
        "header4_font", "header5_font", "table_font" };
    ASSERT_EQ(styl.GetLiczbaPol(), 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(styl.GetPole(i)->GetNazwa(), QByteArray(nazwy[i]));
    }
    // Field 0, schema_name, and a font's first field, size, are both registered as non-properties.
    EXPECT_FALSE(styl.GetPole(0)->CzyWlasciwosc());
    EXPECT_EQ(styl.GetPole(1)->GetTyp(), eTYP_LISTA_PLIKOW);
    // The file mask uses pipe separators and ends in a double pipe.
    EXPECT_EQ(styl.GetPole(1)->GetMaskaPlikow(), QStringLiteral("Schema file|*.sstx||"));
    EXPECT_EQ(styl.GetPole(5)->GetNazwaWlasciwosci(), QStringLiteral("Header colour"));
    EXPECT_EQ(styl.GetPole(5)->GetTyp(), eTYP_KOLOR);
    // Defaults are read back through QVariant, so a colour default compares as an unsigned
    // integer.
    EXPECT_EQ(styl.GetPole(5)->GetWartoscDomyslna().toUInt(), 0x0D006Au);
    EXPECT_EQ(styl.GetPole(11)->GetWartoscDomyslna().toUInt(), 0x1235A5u);
    EXPECT_EQ(styl.GetPole(23)->GetNazwaWlasciwosci(), QStringLiteral("font of tables"));
    EXPECT_EQ(styl.GetNazwaWlasciwosci(), QStringLiteral("Views theme - settings"));

    const char* czcionka[] = { "size", "gap_letter_size", "bold", "underline", "italic", "name", "color" };
    ASSERT_EQ(styl.table_font.GetLiczbaPol(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(styl.table_font.GetPole(i)->GetNazwa(), QByteArray(czcionka[i]));
    }
    EXPECT_FALSE(styl.table_font.GetPole(0)->CzyWlasciwosc());
    EXPECT_EQ(styl.table_font.GetPole(6)->GetNazwaWlasciwosci(), QStringLiteral("Colour"));
    // Defaults differ from one font record to the next, so each is checked on a different font.
    EXPECT_EQ(styl.header3_font.gap_letter_size, 2);
    EXPECT_EQ(styl.header2_font.color, 0u);
    EXPECT_EQ(styl.header1_font.color, 0x801000u);
    EXPECT_EQ(styl.schema_name, QStringLiteral("Default"));
}

TEST_F(SStylWidokowTest, XmlRoundTripCopyAndClone)
{
    QTemporaryDir katalog;
    SStylWidokow styl;
    styl.link_font_color = 0x123456;
    styl.header4_font.name = QStringLiteral("Tahoma");
    styl.header4_font.italic = 1;
    styl.cell_spacing_left_right = 9;
    const QString sciezka = katalog.filePath(QStringLiteral("styl.xml"));
    ASSERT_TRUE(styl.ZapiszXML(sciezka));
    const QByteArray xml = Czytaj(sciezka);
    // The root element is named after the class.
    EXPECT_TRUE(xml.startsWith("<SStylWidokow"));
    // The even-row colour was never set, so its default is what gets written, as a decimal
    // attribute value.
    EXPECT_TRUE(xml.contains("<backgroud_row_even_color value=\"15396589\""));

    SStylWidokow wczytany;
    ASSERT_TRUE(wczytany.WczytajXML(sciezka));
    EXPECT_EQ(wczytany.link_font_color, 0x123456u);
    EXPECT_EQ(wczytany.header4_font.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(wczytany.header4_font.italic, 1);
    EXPECT_EQ(wczytany.cell_spacing_left_right, 9);

    // Klonuj returns a new object the caller owns; the unique_ptr frees it, and the dynamic_cast
    // checks that its dynamic type is preserved.
    std::unique_ptr<CObjectXML> klon(styl.Klonuj());
    auto* klonStylu = dynamic_cast<SStylWidokow*>(klon.get());
    ASSERT_NE(klonStylu, nullptr);
    EXPECT_EQ(klonStylu->header4_font.name, QStringLiteral("Tahoma"));
    std::unique_ptr<CObjectXML> klonCzcionki(styl.header4_font.Klonuj());
    ASSERT_NE(dynamic_cast<SCzcionkaHTML*>(klonCzcionki.get()), nullptr);
    EXPECT_EQ(dynamic_cast<SCzcionkaHTML*>(klonCzcionki.get())->italic, 1);

    // A value copy keeps each record's own fields pointing at its own members.
    SStylWidokow kopia;
    kopia = styl;
    // Changing the source after the assignment shows the copy holds its own values.
    styl.link_font_color = 0;
    EXPECT_EQ(kopia.link_font_color, 0x123456u);
    // Reading through field record 11 of the copy returns the copy's link colour, 0x123456, and
    // not the source's new 0. So the assignment must rebind the records to the copy's members
    // rather than copy the source's pointers.
    EXPECT_EQ(kopia.GetPole(11)->GetWartosc().toUInt(), 0x123456u);
    EXPECT_EQ(kopia.header4_font.GetPole(5)->GetWartosc().toString(), QStringLiteral("Tahoma"));
}

// Only files ending in .sstx are listed; the .sst file in the same folder is left out.
TEST_F(SStylWidokowTest, StyleFilesOfTheInstallFolder)
{
    QTemporaryDir katalog;
    const QString folder = katalog.path() + QLatin1Char('/');
    Zapisz(folder + QStringLiteral("blue.sstx"), "<SStylWidokow/>");
    Zapisz(folder + QStringLiteral("old.sst"), "1");
    // The global is saved and restored at once, because the list is filled in the constructor and
    // later tests must see the original folder.
    const QString dawny = SZmienneGlobalne::sFolderInstall;
    SZmienneGlobalne::sFolderInstall = folder;
    const SStylWidokow styl;
    SZmienneGlobalne::sFolderInstall = dawny;
    EXPECT_EQ(styl.file_list, QStringList { folder + QStringLiteral("blue.sstx") });
}

TEST_F(SStylWidokowTest, OlderLineFormat)
{
    QTemporaryDir katalog;
    const QByteArray lf = Czytaj(Fixture());
    // The fixture's newline count guards against the file being edited: 59 newlines in the LF
    // form.
    ASSERT_EQ(lf.count('\n'), 59);
    QByteArray crlf = lf;
    // The CRLF copy checks that the reader drops the carriage return from each line.
    crlf.replace("\n", "\r\n");
    const QString sciezkaCrlf = katalog.filePath(QStringLiteral("crlf.txt"));
    Zapisz(sciezkaCrlf, crlf);
    for (const QString& sciezka : { Fixture(), sciezkaCrlf }) {
        SCOPED_TRACE(sciezka.toStdString());
        SStylWidokow styl;
        EXPECT_TRUE(styl.OdczytajSchematZPlikuOld(sciezka));
        OczekujFixture(styl);
    }
    // A successful read raises no message.
    EXPECT_TRUE(m_ui.Messages().isEmpty());

    // A flag is set only by a line that is exactly "1"; numbers take their leading digits.
    for (const char* flaga : { "true", " 1", "01", "1 " }) {
        SCOPED_TRACE(flaga);
        QList<QByteArray> linie = lf.split('\n');
        linie[0] = flaga;
        linie[4] = " 15px";
        const QString sciezka = katalog.filePath(QStringLiteral("flaga.txt"));
        Zapisz(sciezka, linie.join('\n'));
        SStylWidokow styl;
        EXPECT_TRUE(styl.OdczytajSchematZPlikuOld(sciezka));
        EXPECT_EQ(styl.table_font.italic, 0);
        EXPECT_EQ(styl.table_font.size, 15);
    }
}

// Each failure must leave every field at its default and raise exactly one message.
TEST_F(SStylWidokowTest, OlderFormatIsAppliedWholeOrNotAtAll)
{
    QTemporaryDir katalog;
    const QList<QByteArray> linie = Czytaj(Fixture()).split('\n');
    const QString krotki = katalog.filePath(QStringLiteral("krotki.txt"));
    // Keeping only the first 42 lines cuts the file short of the 59 the format needs.
    Zapisz(krotki, linie.mid(0, 42).join('\n'));
    // The truncated file and a file that does not exist must fail in the same way.
    for (const QString& sciezka : { krotki, katalog.filePath(QStringLiteral("brak.txt")) }) {
        SCOPED_TRACE(sciezka.toStdString());
        // The log is cleared on each pass, so the count of 1 belongs to this pass alone.
        m_ui.ClearLog();
        SStylWidokow styl;
        EXPECT_FALSE(styl.OdczytajSchematZPlikuOld(sciezka));
        // All three values are constructor defaults, which shows that none of the lines read
        // before the failure were applied.
        EXPECT_EQ(styl.table_font.name, QStringLiteral("Arial"));
        EXPECT_EQ(styl.backgroud_header_color, 0x0D006Au);
        EXPECT_EQ(styl.cell_spacing_top_bottom, 3);
        ASSERT_EQ(m_ui.Messages().size(), 1);
        // Both failure cases report the same string id.
        EXPECT_EQ(m_ui.Messages().at(0).stringId, 40496);
    }
}
