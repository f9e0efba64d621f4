/*
 * Tests CHTMLTabela, which holds rows of cells, each with text or an owned object plus width,
 * alignment, class and span settings, and writes them as an HTML table or as tab-separated text.
 * The tests fill a table through NowyRozmiarTabeli and SetElement, change it through setters and
 * merge calls, and compare GetHTML with whole expected strings. Merging along a row removes the
 * covered cells, so later columns shift left. Merging down a column removes the covered cells of
 * the rows below. Index arguments outside the table are ignored or refused, except by
 * GetKlasaStyliKomorki, which throws.
 */
#include "docbuilder/html/CHTMLKomorka.h"
#include "docbuilder/html/CHTMLTabela.h"
#include "docbuilder/html/CHTMLTekst.h"
#include "framework/core/CException.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Wraps row markup in the opening and closing lines written for a table with no attributes.
QString Wrap(const char* rows)
{
    return U("\n<table>") + U(rows) + U("\n</table>\n");
}

// A table of rows x columns whose cells hold "r,c".
void Fill(CHTMLTabela& table, int rows, int columns)
{
    table.NowyRozmiarTabeli(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            table.SetElement(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
    }
}

} // namespace

TEST(CHTMLTabela, SmallestTable)
{
    CHTMLTabela table;
    // A table with no rows writes just the table tags, each on its own line.
    EXPECT_EQ(table.GetHTML(), U("\n<table>\n</table>\n"));
    table.NowyRozmiarTabeli(1, 1);
    table.SetElement(0, 0, U("a"));
    EXPECT_EQ(table.GetHTML(), U("\n<table>\n<tr>\n<td>a</td></tr>\n</table>\n"));
    // Writing does not change the table, so a second GetHTML gives the same text.
    EXPECT_EQ(table.GetHTML(), table.GetHTML());
}

TEST(CHTMLTabela, TableAttributesInOrder)
{
    CHTMLTabela table;
    // Frame None with border 0 writes only border=0 and no frame attribute.
    table.SetFrame(eTABLE_FRAME::None, 0);
    table.UsunMargines();
    EXPECT_EQ(table.GetHTML(), U("\n<table border=0>\n</table>\n"));  // padding 0 is not written

    table.SetKlasaStyli(U("t"));
    table.SetSzerokoscTabeli(500);
    table.SetWyrowanie(eWYROWNANIE::Center);
    table.SetFrame(eTABLE_FRAME::Box, 1);
    table.SetRules(eTABLE_RULES::Rows);
    table.UsunOdstep();
    // Attributes follow the order class, width, align, border, cellspacing, frame, rules;
    // UsunOdstep shows as cellspacing=0.
    EXPECT_EQ(table.GetHTML(),
              U("\n<table class=t width=500 align=center border=1 cellspacing=0 frame=box rules=rows>\n</table>\n"));

    const char* frames[] = {"above", "below", "vsides", "hsides", "lhs", "rhs", "box"};
    // Frame values 1 to 7 map in order onto the names in frames, and a border of -1 leaves the
    // border attribute out.
    for (int f = 1; f <= 7; ++f) {
        CHTMLTabela t;
        t.SetFrame(static_cast<eTABLE_FRAME>(f), -1);
        EXPECT_EQ(t.GetHTML(), U("\n<table frame=") + U(frames[f - 1]) + U(">\n</table>\n"));
    }
    CHTMLTabela unknown;
    unknown.SetFrame(static_cast<eTABLE_FRAME>(8), -1);
    unknown.SetRules(static_cast<eTABLE_RULES>(4));
    // An out-of-range frame or rules value writes nothing.
    EXPECT_EQ(unknown.GetHTML(), U("\n<table>\n</table>\n"));
}

TEST(CHTMLTabela, CellAttributes)
{
    struct Case
    {
        const char* name;
        std::function<void(CHTMLTabela&)> setup;
        const char* cell;
    };
    // Each case starts from a 1x1 table holding "a". Alignment alone becomes a one-letter class
    // (r, l or c), but with a class already set it is written as an align attribute. A single
    // blank, as text or as an object, becomes br.
    const Case cases[] = {
        {"class then align", [](CHTMLTabela& t) {
             t.SetKlasaStyliDoKomorki(0, 0, U("x"));
             t.SetWyrownanieKomorki(0, 0, eWYROWNANIE::Right);
         }, "<td class=x align=right>a</td>"},
        {"short class r", [](CHTMLTabela& t) { t.SetWyrownanieKomorki(0, 0, eWYROWNANIE::Right); },
         "<td class=r>a</td>"},
        {"short class l after width", [](CHTMLTabela& t) {
             t.SetWyrownanieKolumny(0, eWYROWNANIE::Left);
             t.SetSzerokoscKolumny(0, 30);
         }, "<td width=30 class=l>a</td>"},
        {"short class c", [](CHTMLTabela& t) { t.SetWyrownanieKomorki(0, 0, eWYROWNANIE::Center); },
         "<td class=c>a</td>"},
        {"valign", [](CHTMLTabela& t) { t.SetWyrownaniePionoweKomorki(0, 0, eWYROWNANIE_PIONOWE::Bottom); },
         "<td valign=bottom>a</td>"},
        {"header cell", [](CHTMLTabela& t) {
             // After SetKolumnaNaglowkowa the cell is written as th instead of td.
             t.SetKolumnaNaglowkowa();
             t.SetWyrownaniePionoweKomorki(0, 0, eWYROWNANIE_PIONOWE::Top);
         }, "<th valign=top>a</th>"},
        {"blank becomes br", [](CHTMLTabela& t) { t.SetElement(0, 0, U(" ")); }, "<td><br></td>"},
        {"object before text", [](CHTMLTabela& t) { t.SetElement(0, 0, new CHTMLObject(U("<i>o</i>"))); },
         "<td><i>o</i></td>"},
        {"blank object becomes br", [](CHTMLTabela& t) { t.SetElement(0, 0, new CHTMLObject(U(" "))); },
         "<td><br></td>"},
        {"unknown alignment", [](CHTMLTabela& t) { t.SetWyrownanieKomorki(0, 0, static_cast<eWYROWNANIE>(9)); },
         "<td>a</td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHTMLTabela table;
        table.NowyRozmiarTabeli(1, 1);
        table.SetElement(0, 0, U("a"));
        c.setup(table);
        EXPECT_EQ(table.GetHTML(), U("\n<table>\n<tr>\n") + U(c.cell) + U("</tr>\n</table>\n"));
    }
}

TEST(CHTMLTabela, MergingAlongARowShiftsLaterColumns)
{
    CHTMLTabela table;
    Fill(table, 2, 5);
    table.SetSzerokoscKolumny(1, 10);
    table.SetSzerokoscKolumny(4, 40);
    // The arguments are row, first and last column, both inclusive: columns 1 to 3 become one cell
    // with colspan=3.
    table.ScalKomorkiWiersza(0, 1, 3);
    EXPECT_EQ(table.GetSzerokoscKomorki(0, 1), 0);  // a spanning cell has no width
    table.SetSzerokoscKolumny(1, 99);               // nor can it get one
    table.SetElement(0, 2, U("moved"));             // column 2 is the former column 4
    EXPECT_EQ(table.GetHTML(),
              Wrap("\n<tr>\n<td>0,0</td><td colspan=3>0,1</td><td width=40>moved</td></tr>"
                   "\n<tr>\n<td>1,0</td><td width=99>1,1</td><td>1,2</td><td>1,3</td><td width=40>1,4</td></tr>"));
    // Row 0 now has 5 - 3 + 1 = 3 cells, while row 1 keeps all five.
    EXPECT_EQ(table.GetIloscKomorek(0), 3);
}

TEST(CHTMLTabela, MergingDownAColumn)
{
    CHTMLTabela table;
    Fill(table, 3, 2);
    auto* doomed = new CHTMLObject(U("gone"));
    table.SetElement(1, 0, doomed);
    // Column 0 from row 0 to row 2 becomes one cell with rowspan=3, and rows 1 and 2 each lose
    // their column 0 cell.
    table.ScalKomorkiKolumny(0, 0, 2);
    EXPECT_FALSE(CHTMLObject::IsRegistered(doomed));  // covered cells go with their content
    EXPECT_EQ(table.GetHTML(), Wrap("\n<tr>\n<td rowspan=3>0,0</td><td>0,1</td></tr>"
                                    "\n<tr>\n<td>1,1</td></tr>"
                                    "\n<tr>\n<td>2,1</td></tr>"));
    // Spans in both directions, in their order.
    CHTMLTabela both;
    Fill(both, 2, 2);
    both.ScalKomorkiWiersza(0, 0, 1);
    // After the row merge, row 0 has one cell; the column merge then removes cell (1,0), so row 1
    // keeps only "1,1".
    both.ScalKomorkiKolumny(0, 0, 1);
    EXPECT_EQ(both.GetHTML(), Wrap("\n<tr>\n<td colspan=2 rowspan=2>0,0</td></tr>\n<tr>\n<td>1,1</td></tr>"));
}

TEST(CHTMLTabela, MergesOutsideTheTableChangeNothing)
{
    CHTMLTabela table;
    Fill(table, 2, 3);
    // The markup before the calls is kept so that any change made by an out-of-range merge would
    // show.
    const QString before = table.GetHTML();
    table.ScalKomorkiWiersza(0, 2, 1);   // last before first
    table.ScalKomorkiWiersza(0, 1, 3);   // past the row's end
    // Row 5 does not exist.
    table.ScalKomorkiWiersza(5, 0, 1);
    // A negative first column.
    table.ScalKomorkiWiersza(0, -1, 1);
    table.ScalKomorkiKolumny(0, 0, 2);   // past the last row
    // Column 3 is past the last of three columns.
    table.ScalKomorkiKolumny(3, 0, 1);
    // The last row comes before the first.
    table.ScalKomorkiKolumny(0, 1, 0);
    EXPECT_EQ(table.GetHTML(), before);
}

TEST(CHTMLTabela, ColumnGroupRowCarriesTheWidths)
{
    CHTMLTabela table;
    Fill(table, 3, 2);
    // Row 0 becomes the column group: it is written as one col element per column carrying only
    // the width, and its cell texts are not written.
    table.SetWierszGrupaKolumn(0);
    table.SetSzerokoscKolumny(1, 50);
    table.SetKlasaStyliDoKolumny(0, U("k"));      // not on col elements
    table.SetKlasaStyliDoWiersza(0, U("ignored"));
    table.SetWyrownanieKolumny(0, eWYROWNANIE::Right);  // col elements write no alignment
    EXPECT_EQ(table.GetKlasaStyliWiersza(0), QString());
    // The col elements follow the table tag with no line break, so the expected body starts
    // without one.
    EXPECT_EQ(table.GetHTML(), Wrap("<col><col width=50>"
                                    "\n<tr>\n<td class=k align=right>1,0</td><td>1,1</td></tr>"
                                    "\n<tr>\n<td class=k align=right>2,0</td><td>2,1</td></tr>"));
}

TEST(CHTMLTabela, HeaderRowIsInTheadWithoutHeight)
{
    CHTMLTabela table;
    Fill(table, 2, 2);
    // Row 0 goes into thead with th cells and its height is not written, while row 1's height of
    // 18 appears as height=18px after its class.
    table.SetWierszNaglowkowy(0);
    table.SetKlasaStyliDoWiersza(0, U("h"));
    table.SetWysokoscWiersza(0, 20);
    table.SetWysokoscWiersza(1, 18);
    table.SetKlasaStyliDoWiersza(1, U("odd"));
    EXPECT_EQ(table.GetKlasaStyliWiersza(1), U("odd"));
    EXPECT_EQ(table.GetHTML(), Wrap("<thead>\n<tr class=h>\n<th>0,0</th><th>0,1</th></tr>\n</thead>"
                                    "\n<tr class=odd height=18px>\n<td>1,0</td><td>1,1</td></tr>"));
}

TEST(CHTMLTabela, InsertedEmptyRowHasBreaks)
{
    CHTMLTabela table;
    Fill(table, 2, 3);
    // Inserting before row 1 and then before row 0 gives, in order: empty, 0, empty, 1; each new
    // row has one br cell per column.
    table.WstawPustyWiersz(1);
    table.WstawPustyWiersz(0);
    EXPECT_EQ(table.GetIloscWierszy(), 4);
    EXPECT_EQ(table.GetHTML(), Wrap("\n<tr>\n<td><br></td><td><br></td><td><br></td></tr>"
                                    "\n<tr>\n<td>0,0</td><td>0,1</td><td>0,2</td></tr>"
                                    "\n<tr>\n<td><br></td><td><br></td><td><br></td></tr>"
                                    "\n<tr>\n<td>1,0</td><td>1,1</td><td>1,2</td></tr>"));
    table.WstawPustyWiersz(4);  // there is no row 4 to insert before
    EXPECT_EQ(table.GetIloscWierszy(), 4);
}

TEST(CHTMLTabela, SizingAndRows)
{
    CHTMLTabela table;
    Fill(table, 2, 2);
    // Resizing to zero rows drops the old rows; DodajWiersz appends a row with the given number of
    // cells, so 0 gives an empty tr and 2 gives two empty td cells without br.
    table.NowyRozmiarTabeli(0, 3);
    EXPECT_EQ(table.GetIloscWierszy(), 0);
    table.DodajWiersz(0);
    table.DodajWiersz(2);
    EXPECT_EQ(table.GetHTML(), Wrap("\n<tr>\n</tr>\n<tr>\n<td></td><td></td></tr>"));
    // UsunElementyTabeli removes every row.
    table.UsunElementyTabeli();
    EXPECT_EQ(table.GetIloscWierszy(), 0);
}

TEST(CHTMLTabela, PlainText)
{
    CHTMLTabela table;
    Fill(table, 2, 2);
    table.SetElement(0, 0, U("a"));
    table.SetElement(0, 1, U("b"));
    table.SetElement(1, 0, U("c"));
    table.SetElement(1, 1, new CHTMLTekst(U("d"), eWYROWNANIE::Center, eSTYL_TEKSTU::H2));
    // Each cell's text is followed by a tab and rows are joined by a line feed, with none after
    // the last row; an object cell contributes its plain text.
    EXPECT_EQ(table.GetTXT(), U("a\tb\t\nc\td\t"));

    // With this flag, the rows already present end each cell with a space instead of a tab.
    table.SetOddzielKomorkiSpacja(true);
    table.DodajWiersz(2);  // later rows keep tabs
    EXPECT_EQ(table.GetTXT(), U("a b \nc d \n\t\t"));

    CHTMLTabela tr;
    tr.NowyRozmiarTabeli(1, 3);
    tr.SetElement(0, 0, U("<script>Tr(\"Round\",\"\");</script>"));
    tr.SetElement(0, 1, U("<script>Tr(\"Round {p} of 9\",\"3\");</script>"));
    tr.SetElement(0, 2, U("x</script>y"));
    // A cell holding a Tr script gives its first argument as text, with {p} replaced by the second
    // argument; a stray closing script tag is dropped and the text around it kept.
    EXPECT_EQ(tr.GetTXT(), U("Round\tRound 3 of 9\txy\t"));
}

TEST(CHTMLTabela, IndexesOutsideTheTableAreHarmless)
{
    CHTMLTabela table;
    Fill(table, 1, 1);
    auto* object = new CHTMLObject(U("kept by caller"));
    // SetElement refuses indexes outside the table and returns false without taking the object, so
    // the caller still owns it and deletes it.
    EXPECT_FALSE(table.SetElement(1, 0, object));
    EXPECT_FALSE(table.SetElement(0, 1, object));
    EXPECT_FALSE(table.SetElement(-1, 0, object));
    EXPECT_TRUE(CHTMLObject::IsRegistered(object));
    delete object;

    // The text setter returns nothing and, out of range, changes nothing.
    table.SetElement(3, 3, U("x"));
    EXPECT_EQ(table.GetElement(3, 3), nullptr);
    table.SetSzerokoscKolumny(7, 10);
    table.SetWyrownanieKolumny(7, eWYROWNANIE::Left);
    table.SetKlasaStyliDoKolumny(7, U("x"));
    table.SetWyrownanieKomorki(2, 0, eWYROWNANIE::Left);
    table.SetWyrownaniePionoweKomorki(0, 2, eWYROWNANIE_PIONOWE::Top);
    table.SetKlasaStyliDoKomorki(-1, 0, U("x"));
    table.SetKlasaStyliDoWiersza(4, U("x"));
    table.SetWierszNaglowkowy(4);
    table.SetWierszGrupaKolumn(-2);
    table.SetWysokoscWiersza(9, 1);
    // Out-of-range getters here return empty defaults instead of throwing.
    EXPECT_EQ(table.GetSzerokoscKomorki(5, 5), 0);
    EXPECT_EQ(table.GetKlasaStyliWiersza(5), QString());
    // GetKlasaStyliKomorki is the one accessor used here that throws on a bad index.
    EXPECT_THROW(table.GetKlasaStyliKomorki(0, 1), CInvalidArgumentException);
    EXPECT_EQ(table.GetHTML(), Wrap("\n<tr>\n<td>0,0</td></tr>"));

    // In range, it returns a writable reference, and assigning through it sets the cell's class.
    table.GetKlasaStyliKomorki(0, 0) = U("via-ref");
    EXPECT_EQ(table.GetHTML(), Wrap("\n<tr>\n<td class=via-ref>0,0</td></tr>"));
}
