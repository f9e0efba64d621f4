#pragma once

#include <QString>
#include <QStringList>

// One font of the report pages. Colours are 32-bit values with red in the lowest byte.
struct SCzcionkaHTML
{
    QString name = QStringLiteral("Arial");
    int size = 11;
    int gap_letter_size = 1;
    quint32 color = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

// The look of every generated report page of a tournament: colours, cell padding and the
// seven fonts. Held by value by the tournament and by each tournament group. The record
// here carries the values and their defaults; editing and XML storage come with the
// page-style editor.
struct SStylWidokow
{
    SStylWidokow();

    QStringList file_list;
    quint32 backgroud_color = 0xFFFFFF;
    quint32 backgroud_header_color = 0x0D006A;
    quint32 backgroud_row_even_color = 0xEAEEED;
    quint32 backgroud_row_odd_color = 0xFFFFFF;
    quint32 backgroud_cell_white_color = 0xFFFFFF;
    quint32 backgroud_cell_black_color = 0x0D006A;
    quint32 header_font_color = 0xF0F0F0;
    quint32 link_font_color = 0x1235A5;
    quint32 font_cell_white_color = 0xF90000;
    quint32 font_cell_black_color = 0xF0F0F0;
    quint32 header_font_titles_panel = 0xF0F0F0;
    quint32 background_header_panel = 0xF0F0F0;
    quint32 header_titles_panel_color = 0x68AECC;
    SCzcionkaHTML header1_font;
    SCzcionkaHTML header2_font;
    SCzcionkaHTML header3_font;
    SCzcionkaHTML header4_font;
    SCzcionkaHTML header5_font;
    SCzcionkaHTML table_font;
    SCzcionkaHTML header_title_panel_font;
    int cell_spacing_top_bottom = 3;
    int cell_spacing_left_right = 4;
    QString schema_name;
};
