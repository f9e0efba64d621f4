/*
 * Tests CRTFWierszTabeli, which builds one RTF table row from a column count, per-column widths,
 * alignment and weight flags, and cell texts. GetRTF writes the row header, then one cell
 * definition per column with its width and right edge, then each cell's paragraph, and it empties
 * the texts it has written. Bad column numbers throw CInvalidArgumentException.
 */
#include "docbuilder/rtf/CRTFWierszTabeli.h"

#include "framework/core/CException.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The row header, the border settings of one cell definition, and the paragraph settings of one
// cell, each as written before its part.
const char* const kRow = "\\trowd\\trgaph70\\trleft180\\trftsWidth1\\trautofit1\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3 ";
const char* const kBorders = "\\clvertalt\\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone";
const char* const kPar = " \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0";

QString CellDef(int width, int edge)
{
    return U(kBorders) + QStringLiteral("\\cltxlrtb\\clftsWidth3\\clwWidth%1\\cellx%2").arg(width).arg(edge);
}

QString Cell(const char* align, const char* weight, const char* text)
{
    return U("\\pard ") + U(align) + U(kPar) + U("{") + U(weight) + U(" ") + U(text) + U("\\cell}");
}

} // namespace

TEST(CRTFWierszTabeli, EqualColumnsAndTheirEdges)
{
    CRTFWierszTabeli row;
    row.SetLiczbaKolumn(3);
    row.DodajKomorke(0, U("a"));
    // Column 1 is given no text but still gets an empty cell.
    row.DodajKomorke(2, U("c"));
    // Three equal columns are 3431 wide each, and each right edge adds the width to the previous
    // edge, starting from 70: 3501, 6932, 10363.
    const QString expected = U(kRow) + CellDef(3431, 3501) + CellDef(3431, 6932) + CellDef(3431, 10363)
        + Cell("\\ql", "", "a") + Cell("\\ql", "", "") + Cell("\\ql", "", "c") + U("{\\row}");
    EXPECT_EQ(row.GetRTF(), expected);

    // The layout stays, the texts are gone.
    const QString empty = U(kRow) + CellDef(3431, 3501) + CellDef(3431, 6932) + CellDef(3431, 10363)
        + Cell("\\ql", "", "") + Cell("\\ql", "", "") + Cell("\\ql", "", "") + U("{\\row}");
    EXPECT_EQ(row.GetRTF(), empty);
}

TEST(CRTFWierszTabeli, AlignmentAndWeight)
{
    CRTFWierszTabeli row;
    row.SetLiczbaKolumn(4);
    row.SetWlasciwosciWiersza(CRTFWierszTabeli::kDoPrawej);
    row.SetWlasciwosciKolumny(0, 6);  // centred wins over right
    row.SetWlasciwosciKolumny(2, 0);
    row.SetSzerkoscKolumny(3, 1000);
    row.SetBold(true);
    row.SetBold(false);               // clears only the weight
    row.SetWlasciwosciKolumny(3, CRTFWierszTabeli::kPogrubiona | 1);
    const QString rtf = row.GetRTF();
    // With four columns each default width is 2573, so column 3's edge is 70 plus three of those
    // plus its own 1000.
    EXPECT_TRUE(rtf.contains(CellDef(1000, 70 + 3 * 2573 + 1000)));
    // Column 1 takes the row's right alignment, column 2 is left-aligned, and column 3 is bold and
    // left-aligned.
    EXPECT_TRUE(rtf.endsWith(Cell("\\qc", "", "") + Cell("\\qr", "", "") + Cell("\\ql", "", "")
                             + Cell("\\ql", "\\b", "") + U("{\\row}")));
}

TEST(CRTFWierszTabeli, CellTextsAreEscaped)
{
    CRTFWierszTabeli row;
    row.SetLiczbaKolumn(1);
    row.DodajKomorke(0, U("a\\b {c} Łó\xF0\x9F\x98\x80"));
    EXPECT_TRUE(row.GetRTF().contains(U("{ a\\\\b \\{c\\} \\u321?\\u243?\\u-10179?\\u-8704?\\cell}")));
}

TEST(CRTFWierszTabeli, BadColumnsAreRefused)
{
    CRTFWierszTabeli row;
    EXPECT_THROW(row.SetLiczbaKolumn(0), CInvalidArgumentException);
    EXPECT_THROW(row.DodajKomorke(0, U("x")), CInvalidArgumentException);
    row.SetLiczbaKolumn(2);
    EXPECT_THROW(row.DodajKomorke(2, U("x")), CInvalidArgumentException);
    EXPECT_THROW(row.SetSzerkoscKolumny(-1, 5), CInvalidArgumentException);
    EXPECT_THROW(row.SetWlasciwosciKolumny(9, 2), CInvalidArgumentException);
    // The refused calls leave the column count at 2.
    EXPECT_EQ(row.GetLiczbaKolumn(), 2);
}
