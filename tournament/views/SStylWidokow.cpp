/*
 * Holds the colour, spacing and font theme of the HTML views as fields registered for XML storage
 * and for a property grid. Each font is an SCzcionkaHTML whose own fields are registered the same
 * way. Construction sets the default values, registers the fields in XML element order, and then
 * adds every *.sstx file in the install folder to file_list. Copies assign values only, leaving
 * each object with its own registrations. OdczytajSchematZPlikuOld imports the older text format,
 * which takes fonts, spacing and colours by fixed line position.
 */
#include "tournament/views/SStylWidokow.h"

#include "framework/text/CodePage.h"
#include "framework/ui/IUiServices.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/model/SZmienneGlobalne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

KX_IMPLEMENT_DYNCREATE(SCzcionkaHTML, CObjectXML)
KX_IMPLEMENT_DYNCREATE(SStylWidokow, CObjectXML)

using Marvolt::Tl;

namespace {
constexpr int kIdsNazwaSchematuDomyslnego = 40494; // "Default"
constexpr int kIdsNazwaWlasciwosci = 10082; // "Views theme - settings"
constexpr int kIdsPlikNieOtwarty = 40496; // "File cannot be opened."
// Exactly this many lines are read from an old-format file. A shorter file is rejected, and any
// lines after these are ignored.
constexpr int kLiniiStaregoFormatu = 59;
} // namespace

// --- font ---

SCzcionkaHTML::SCzcionkaHTML()
{
    // Every field here except size is followed by a RejestrujWlasciwosc call, the same pairing
    // RejestrujPola uses for fields with a nonzero label; size gets none.
    RejestrujPole("size", &size, eTYP_INT);
    RejestrujPole("gap_letter_size", &gap_letter_size, eTYP_INT);
    RejestrujWlasciwosc(-1, Tl(10083), QString());
    RejestrujPole("bold", &bold, eTYP_BOOL);
    RejestrujWlasciwosc(-1, Tl(10084), QString());
    RejestrujPole("underline", &underline, eTYP_BOOL);
    RejestrujWlasciwosc(-1, Tl(10085), QString());
    RejestrujPole("italic", &italic, eTYP_BOOL);
    RejestrujWlasciwosc(-1, Tl(10086), QString());
    RejestrujPole("name", &name, eTYP_CSTRING);
    RejestrujWlasciwosc(-1, Tl(10087), QString());
    RejestrujPole("color", &color, eTYP_KOLOR);
    RejestrujWlasciwosc(-1, Tl(10088), QString());
}

// The default constructor runs first so that this object registers its own fields; the assignment
// then copies only the values.
SCzcionkaHTML::SCzcionkaHTML(const SCzcionkaHTML& inna)
    : SCzcionkaHTML()
{
    *this = inna;
}

// Copies values, not registrations. A field added to the class must also be added here, or copies
// will silently keep its default.
SCzcionkaHTML& SCzcionkaHTML::operator=(const SCzcionkaHTML& inna)
{
    name = inna.name;
    size = inna.size;
    gap_letter_size = inna.gap_letter_size;
    color = inna.color;
    bold = inna.bold;
    italic = inna.italic;
    underline = inna.underline;
    return *this;
}

// --- page style ---

SStylWidokow::SStylWidokow()
{
    // DomyslneUstawienia leaves file_list alone, so the theme files that RejestrujPola appends
    // afterwards are kept.
    DomyslneUstawienia();
    RejestrujPola();
}

SStylWidokow::SStylWidokow(const SStylWidokow& inny)
    : SStylWidokow()
{
    *this = inny;
}

// Also copies file_list, which replaces the list that the constructor gathered from the install
// folder.
SStylWidokow& SStylWidokow::operator=(const SStylWidokow& inny)
{
    file_list = inny.file_list;
    backgroud_color = inny.backgroud_color;
    backgroud_header_color = inny.backgroud_header_color;
    backgroud_row_even_color = inny.backgroud_row_even_color;
    backgroud_row_odd_color = inny.backgroud_row_odd_color;
    backgroud_cell_white_color = inny.backgroud_cell_white_color;
    backgroud_cell_black_color = inny.backgroud_cell_black_color;
    header_font_color = inny.header_font_color;
    link_font_color = inny.link_font_color;
    font_cell_white_color = inny.font_cell_white_color;
    font_cell_black_color = inny.font_cell_black_color;
    header_font_titles_panel = inny.header_font_titles_panel;
    background_header_panel = inny.background_header_panel;
    header_titles_panel_color = inny.header_titles_panel_color;
    header1_font = inny.header1_font;
    header2_font = inny.header2_font;
    header3_font = inny.header3_font;
    header4_font = inny.header4_font;
    header5_font = inny.header5_font;
    table_font = inny.table_font;
    header_title_panel_font = inny.header_title_panel_font;
    cell_spacing_top_bottom = inny.cell_spacing_top_bottom;
    cell_spacing_left_right = inny.cell_spacing_left_right;
    schema_name = inny.schema_name;
    return *this;
}

QString SStylWidokow::GetNazwaWlasciwosci() const { return Tl(kIdsNazwaWlasciwosci); }

// table_font is not touched, so it keeps the SCzcionkaHTML member defaults. The header fonts get
// only size, bold and colour here, plus the letter gap for header3.
void SStylWidokow::DomyslneUstawienia()
{
    backgroud_color = 0xFFFFFF;
    backgroud_header_color = 0x0D006A;
    backgroud_row_even_color = 0xEAEEED;
    backgroud_row_odd_color = 0xFFFFFF;
    backgroud_cell_white_color = 0xFFFFFF;
    backgroud_cell_black_color = 0x0D006A;
    header_font_color = 0xF0F0F0;
    link_font_color = 0x1235A5;
    font_cell_white_color = 0xF90000;
    font_cell_black_color = 0xF0F0F0;
    header_font_titles_panel = 0xF0F0F0;
    background_header_panel = 0xF0F0F0;
    header_titles_panel_color = 0x68AECC;
    cell_spacing_top_bottom = 3;
    cell_spacing_left_right = 4;
    header1_font.size = 17;
    header1_font.bold = 1;
    header1_font.color = 0x801000;
    header2_font.size = 16;
    header2_font.bold = 1;
    header2_font.color = 0;
    header3_font.size = 11;
    header3_font.bold = 1;
    header3_font.gap_letter_size = 2;
    header3_font.color = 0x0D006A;
    header4_font.size = 11;
    header4_font.bold = 1;
    header4_font.color = 0x801000;
    header5_font.size = 9;
    header5_font.bold = 1;
    header5_font.color = 0x801000;
    header_title_panel_font.bold = 1;
    header_title_panel_font.color = 0x1235A5;
    schema_name = Tl(kIdsNazwaSchematuDomyslnego);
}

void SStylWidokow::RejestrujPola()
{
    // One registration entry: XML element name, address of the member, value type, and grid label.
    struct SPole
    {
        const char* nazwa;
        void* zmienna;
        eTYP_ZMIENNEJ typ;
        int etykieta; // string id of the grid label; 0 for a field the grid does not show
    };
    // The order is the order of the XML elements.
    const SPole pola[] = {
        { "schema_name", &schema_name, eTYP_CSTRING, 0 },
        { "file_list", &file_list, eTYP_LISTA_PLIKOW, 10069 },
        { "cell_spacing_top_bottom", &cell_spacing_top_bottom, eTYP_INT, 10057 },
        { "cell_spacing_left_right", &cell_spacing_left_right, eTYP_INT, 10056 },
        { "backgroud_color", &backgroud_color, eTYP_KOLOR, 10074 },
        { "backgroud_header_color", &backgroud_header_color, eTYP_KOLOR, 10058 },
        { "backgroud_row_even_color", &backgroud_row_even_color, eTYP_KOLOR, 10060 },
        { "backgroud_row_odd_color", &backgroud_row_odd_color, eTYP_KOLOR, 10061 },
        { "backgroud_cell_white_color", &backgroud_cell_white_color, eTYP_KOLOR, 10062 },
        { "backgroud_cell_black_color", &backgroud_cell_black_color, eTYP_KOLOR, 10063 },
        { "header_font_color", &header_font_color, eTYP_KOLOR, 10059 },
        { "link_font_color", &link_font_color, eTYP_KOLOR, 10065 },
        { "font_cell_white_color", &font_cell_white_color, eTYP_KOLOR, 10066 },
        { "font_cell_black_color", &font_cell_black_color, eTYP_KOLOR, 10067 },
        { "header_font_titles_panel", &header_font_titles_panel, eTYP_KOLOR, 10068 },
        // No label of its own: it is shown under the one of the field before.
        { "background_header_panel", &background_header_panel, eTYP_KOLOR, 10068 },
        { "header_titles_panel_color", &header_titles_panel_color, eTYP_KOLOR, 10064 },
        { "header_title_panel_font", &header_title_panel_font, eTYP_OBJECTXML, 10075 },
        { "header1_font", &header1_font, eTYP_OBJECTXML, 10076 },
        { "header2_font", &header2_font, eTYP_OBJECTXML, 10077 },
        { "header3_font", &header3_font, eTYP_OBJECTXML, 10078 },
        { "header4_font", &header4_font, eTYP_OBJECTXML, 10079 },
        { "header5_font", &header5_font, eTYP_OBJECTXML, 10080 },
        { "table_font", &table_font, eTYP_OBJECTXML, 10081 },
    };
    // Registers the fields in array order, adding a grid label only for a nonzero id. The one
    // file-list field gets a *.sstx filter for its file picker.
    for (const SPole& p : pola) {
        CVarXML* pole = RejestrujPole(p.nazwa, p.zmienna, p.typ);
        if (p.etykieta != 0) {
            RejestrujWlasciwosc(-1, Tl(p.etykieta), QString());
        }
        if (p.typ == eTYP_LISTA_PLIKOW) {
            pole->DodajFiltrPlikow(Tl(10071), QStringLiteral("*.sstx"));
        }
    }

    // With no install folder set, file_list gets no entries from disk.
    const QString folder = SZmienneGlobalne::sFolderInstall;
    if (folder.isEmpty()) {
        return;
    }
    const QDir katalog(folder);
    const QStringList pliki = katalog.entryList({ QStringLiteral("*.sstx") }, QDir::Files, QDir::NoSort);
    for (const QString& plik : pliki) {
        // The name is appended directly to folder, so the path is well formed only when
        // sFolderInstall already ends in a separator. NoSort keeps the order in which the
        // directory returns the entries.
        file_list.append(folder + plik);
    }
}

// --- the older line format ---

namespace {
// A flag line is true only when it is exactly "1".
int Flaga(const QString& linia) { return linia == QStringLiteral("1") ? 1 : 0; }

// The leading decimal digits of the line (with a sign); 0 when there are none.
qint64 Liczba(const QString& linia)
{
    // Leading white space is skipped before an optional sign. For example, "  -12px" gives -12 and
    // "abc" gives 0.
    qsizetype i = 0;
    while (i < linia.size() && linia.at(i).isSpace()) {
        ++i;
    }
    bool ujemna = false;
    if (i < linia.size() && (linia.at(i) == QLatin1Char('-') || linia.at(i) == QLatin1Char('+'))) {
        ujemna = linia.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 wartosc = 0;
    // Only ASCII digits count, because isDigit() alone would also accept other Unicode digits.
    // Digits stop being read once the value passes 0xFFFFFFFF, which keeps long digit runs from
    // overflowing qint64.
    for (; i < linia.size() && linia.at(i).isDigit() && linia.at(i).unicode() < 128; ++i) {
        wartosc = wartosc * 10 + (linia.at(i).unicode() - '0');
        if (wartosc > 0xFFFFFFFFLL) {
            break;
        }
    }
    return ujemna ? -wartosc : wartosc;
}

// Returns nullopt if the file cannot be opened, if a read fails, or if it holds fewer than
// kLiniiStaregoFormatu lines. Each line loses its trailing LF and then CR and is decoded with the
// system code page.
std::optional<QStringList> LinieStaregoFormatu(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QStringList linie;
    while (linie.size() < kLiniiStaregoFormatu && !plik.atEnd()) {
        QByteArray linia = plik.readLine();
        // An empty read together with an error flag means a failed read. A blank line still
        // arrives as "\n", so it is not taken for an error.
        if (linia.isEmpty() && plik.error() != QFileDevice::NoError) {
            return std::nullopt;
        }
        if (linia.endsWith('\n')) {
            linia.chop(1);
        }
        // Files written on Windows end their lines in CR LF.
        if (linia.endsWith('\r')) {
            linia.chop(1);
        }
        linie.append(CodePage::FromSystem(linia));
    }
    if (linie.size() < kLiniiStaregoFormatu) {
        return std::nullopt;
    }
    return linie;
}
} // namespace

bool SStylWidokow::OdczytajSchematZPlikuOld(const QString& sciezka)
{
    const std::optional<QStringList> linie = LinieStaregoFormatu(sciezka);
    if (!linie) {
        IUiServices::Current().MessageBox(kIdsPlikNieOtwarty);
        return false;
    }
    const QStringList& l = *linie;
    SCzcionkaHTML* czcionki[]
        = { &table_font, &header1_font, &header2_font, &header3_font, &header4_font, &header5_font };
    int n = 0;
    for (SCzcionkaHTML* c : czcionki) {
        // Each font's seven lines run italic, underline, bold, letter gap, size, colour and face
        // name. The fonts come in the order table, then header1 to header5.
        c->italic = Flaga(l.at(n++));
        c->underline = Flaga(l.at(n++));
        c->bold = Flaga(l.at(n++));
        c->gap_letter_size = static_cast<int>(Liczba(l.at(n++)));
        c->size = static_cast<int>(Liczba(l.at(n++)));
        // A negative number wraps to a large unsigned value in this cast.
        c->color = static_cast<quint32>(Liczba(l.at(n++)));
        c->name = l.at(n++);
    }
    // The font loop ends with n at 42, so the spacing lines directly follow the fonts.
    cell_spacing_top_bottom = static_cast<int>(Liczba(l.at(42)));
    cell_spacing_left_right = static_cast<int>(Liczba(l.at(43)));
    quint32* kolory[] = { &font_cell_white_color, &font_cell_black_color, &header_font_color, &link_font_color,
        &backgroud_color, &backgroud_cell_black_color, &backgroud_cell_white_color, &backgroud_header_color,
        &backgroud_row_odd_color, &backgroud_row_even_color };
    n = 45;
    for (quint32* kolor : kolory) {
        *kolor = static_cast<quint32>(Liczba(l.at(n++)));
    }
    header_font_titles_panel = static_cast<quint32>(Liczba(l.at(57)));
    header_titles_panel_color = static_cast<quint32>(Liczba(l.at(58)));
    return true;
}
