#pragma once

#include "xmlobjects/CObjectXML.h"

#include <QString>
#include <QStringList>

// One font of the report pages. Colours are 32-bit values with red in the lowest byte; the
// three flags hold 0 or 1. Registers its seven fields as XML fields, in the order of its XML
// form. A copy takes the values only; each record keeps its own field records.
class SCzcionkaHTML : public CObjectXML
{
    KX_DECLARE_DYNCREATE(SCzcionkaHTML)

public:
    SCzcionkaHTML();
    SCzcionkaHTML(const SCzcionkaHTML& inna);
    SCzcionkaHTML& operator=(const SCzcionkaHTML& inna);
    ~SCzcionkaHTML() override = default;

    QString name = QStringLiteral("Arial");
    int size = 11; // pixels
    int gap_letter_size = 1; // letter spacing, pixels
    quint32 color = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

// The look of every generated report page of a tournament: colours, cell padding and the
// seven fonts. Held by value by the tournament and by each tournament group; the XML field
// names are those of the style files (the "backgroud" spelling included). A copy takes the
// values only.
class SStylWidokow : public CObjectXML
{
    KX_DECLARE_DYNCREATE(SStylWidokow)

public:
    SStylWidokow();
    SStylWidokow(const SStylWidokow& inny);
    SStylWidokow& operator=(const SStylWidokow& inny);
    ~SStylWidokow() override = default;

    // The name under which the property grid shows the record.
    QString GetNazwaWlasciwosci() const override;

    // Sets the colours, paddings, the fonts' own defaults and the scheme name.
    void DomyslneUstawienia();

    // Reads a style in the older line format (59 lines, one value per line). The record
    // changes only when the whole file was read; otherwise the message "File cannot be
    // opened." is shown and false returned.
    bool OdczytajSchematZPlikuOld(const QString& sciezka);

    // The colours, paddings and scheme name take their defaults from DomyslneUstawienia, which
    // every constructor runs first.
    QStringList file_list; // style files found in the install folder when the record was built
    quint32 backgroud_color;
    quint32 backgroud_header_color;
    quint32 backgroud_row_even_color;
    quint32 backgroud_row_odd_color;
    quint32 backgroud_cell_white_color;
    quint32 backgroud_cell_black_color;
    quint32 header_font_color;
    quint32 link_font_color;
    quint32 font_cell_white_color;
    quint32 font_cell_black_color;
    quint32 header_font_titles_panel;
    quint32 background_header_panel;
    quint32 header_titles_panel_color;
    SCzcionkaHTML header1_font;
    SCzcionkaHTML header2_font;
    SCzcionkaHTML header3_font;
    SCzcionkaHTML header4_font;
    SCzcionkaHTML header5_font;
    SCzcionkaHTML table_font;
    SCzcionkaHTML header_title_panel_font;
    int cell_spacing_top_bottom; // pixels
    int cell_spacing_left_right; // pixels
    QString schema_name;

private:
    void RejestrujPola();
};
