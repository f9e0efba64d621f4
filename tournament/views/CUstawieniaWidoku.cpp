#include "tournament/views/CUstawieniaWidoku.h"

CUstawieniaWidoku::CUstawieniaWidoku(eTYP_WIDOKU typ)
    : m_typWidoku(typ)
{
}

CUstawieniaWidoku::~CUstawieniaWidoku() { UsunKolumny(); }

void CUstawieniaWidoku::UsunKolumny()
{
    qDeleteAll(m_kolumny);
    m_kolumny.clear();
}

void CUstawieniaWidoku::DomyslneUstawienia()
{
    // The default title and columns of each view type are laid down by the report
    // settings of the view types; a record without them has no columns yet.
}
