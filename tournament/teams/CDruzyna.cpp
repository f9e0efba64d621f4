#include "tournament/teams/CDruzyna.h"

KX_IMPLEMENT_SERIAL(CDruzyna, CZawodnik, 0)

CDruzyna::~CDruzyna() { m_zawodnicy.RemoveAll(); }

CSortArray* CDruzyna::GetListaZawodnikow()
{
    for (int i = 0; i < m_zawodnicy.GetSize(); ++i) {
        if (m_zawodnicy.GetAt(i) != nullptr) {
            m_zawodnicy.GetAt(i)->SetNumerStartowy(i + 1);
        }
    }
    return &m_zawodnicy;
}

void CDruzyna::UsunZawodnikaZeSkladu(const CZawodnik* zawodnik)
{
    for (int i = m_zawodnicy.GetSize() - 1; i >= 0; --i) {
        if (m_zawodnicy.GetAt(i) == zawodnik) {
            m_zawodnicy.RemoveAt(i);
        }
    }
}

bool CDruzyna::CzyGraDlaDruzyny(CZawodnik* zawodnik, int runda) const
{
    const int idDruzyny = zawodnik->GetRunda(runda)->GetIdDruzyny();
    return idDruzyny == GetIdZawodnika() || idDruzyny == -1;
}
