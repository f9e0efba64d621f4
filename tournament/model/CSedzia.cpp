/*
 * Holds one arbiter's surname, title and remarks, and writes or reads them through the archive in
 * that order.
 */
#include "tournament/model/CSedzia.h"

#include "tournament/model/Strumien.h"

KX_IMPLEMENT_SERIAL(CSedzia, CObject, 0)

CSedzia::CSedzia(const QString& nazwisko, const QString& tytul, const QString& uwagi)
    : m_nazwisko(nazwisko)
    , m_tytul(tytul)
    , m_uwagi(uwagi)
{
}

void CSedzia::Serialize(CArchive& ar)
{
    Strumien::Pole(ar, m_nazwisko);
    Strumien::Pole(ar, m_tytul);
    Strumien::Pole(ar, m_uwagi);
}
