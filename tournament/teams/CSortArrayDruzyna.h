#pragma once

#include "tournament/model/CSortArray.h"

#include <QList>

// The team classification over several tournaments: the tournaments to combine (not
// owned; each must outlive the set's use) and the owning tournament. Owned by the
// tournament. The classification entries themselves come with the team classification.
class CSortArrayDruzyna : public CSortArray
{
public:
    explicit CSortArrayDruzyna(CTurniej* wlasciciel = nullptr)
        : m_wlasciciel(wlasciciel)
    {
    }

    CTurniej* GetWlasciciel() const { return m_wlasciciel; }
    const QList<CTurniej*>& GetTurnieje() const { return m_turnieje; }
    void DodajTurniej(CTurniej* turniej) { m_turnieje.append(turniej); }
    void WyczyscTurnieje() { m_turnieje.clear(); }
    // Forgets a tournament that is about to go away.
    void UsunTurniej(const CTurniej* turniej) { m_turnieje.removeAll(const_cast<CTurniej*>(turniej)); }

private:
    CTurniej* m_wlasciciel = nullptr;
    QList<CTurniej*> m_turnieje;
};
