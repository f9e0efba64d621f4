#include "tournament/views/SStylWidokow.h"

#include "tournament/model/Pomocnicze.h"

namespace {
constexpr int kIdsNazwaSchematuDomyslnego = 40494; // "Default"
}

SStylWidokow::SStylWidokow()
{
    header1_font.size = 17;
    header1_font.bold = 1;
    header1_font.color = 0x801000;
    header2_font.size = 16;
    header2_font.bold = 1;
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
    schema_name = Marvolt::Tl(kIdsNazwaSchematuDomyslnego);
}
