#pragma once

// Enumerations shared by the HTML document objects. The value 0 always means "not set":
// nothing is written for it. Values outside the named ones are kept and write nothing
// (a list of an unknown kind writes no list at all).

#include <QtGlobal>

// Horizontal alignment.
enum class eWYROWNANIE : qint32 { None = 0, Left = 1, Right = 2, Center = 3 };

// Vertical alignment of a table cell.
enum class eWYROWNANIE_PIONOWE : qint32 { None = 0, Top = 1, Middle = 2, Bottom = 3 };

// The frame attribute of a table.
enum class eTABLE_FRAME : qint32 { None = 0, Above, Below, Vsides, Hsides, Lhs, Rhs, Box };

// The rules attribute of a table.
enum class eTABLE_RULES : qint32 { None = 0, Groups, Rows, Cols };

// Element of a styled text: a paragraph, a heading h1 to h6 or an address.
enum class eSTYL_TEKSTU : qint32 { Paragraph = 0, H1, H2, H3, H4, H5, H6, Address };

// Kind of a bulleted or numbered list.
enum class eTYP_LISTY : qint32 { Numbered = 0, Bulleted = 1 };
