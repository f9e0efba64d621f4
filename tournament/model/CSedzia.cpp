#include "tournament/model/CSedzia.h"

CSedzia::CSedzia(const QString& nazwisko, const QString& tytul, const QString& uwagi)
    : m_nazwisko(nazwisko), m_tytul(tytul), m_uwagi(uwagi)
{
}
