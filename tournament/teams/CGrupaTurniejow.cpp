/*
 * Implements the tournament group and the list of groups. A group owns its heap-allocated
 * tournament entries and its start-page view settings and deletes them in its destructor; the list
 * owns its groups in the same way. Change notices go through one process-wide callback that
 * SetPowiadomienie stores and UpdateViews reads, so every group shares it. Index-based reads and
 * removals check the index first and throw an invalid-argument exception outside 0 to size - 1.
 */
#include "tournament/teams/CGrupaTurniejow.h"

#include "framework/core/CException.h"
#include "framework/ui/IUiServices.h"
#include "tournament/model/Pomocnicze.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

KX_IMPLEMENT_DYNCREATE(_CTurniej, CObject)
KX_IMPLEMENT_DYNCREATE(CGrupaTurniejow, CObject)

namespace {
constexpr int kTypWidokuStronyStartowej = 220;
constexpr int kTekstInne = 40456;
constexpr int kTekstKomunikat = 40457;
constexpr int kTekstTurniej = 40458;
constexpr int kTekstZlaSciezka = 40459;

CGrupaTurniejow::Powiadomienie& PowiadomienieGrup()
{
    // A function-local static: built on first use and shared by every group; it stays empty until
    // SetPowiadomienie is called.
    static CGrupaTurniejow::Powiadomienie powiadomienie;
    return powiadomienie;
}

void SprawdzIndeks(int index, qsizetype rozmiar, const char* co)
{
    // With rozmiar 3, indexes 0 to 2 pass and -1 or 3 throw; on an empty list every index throws.
    if (index < 0 || index >= rozmiar) {
        throw CInvalidArgumentException(QStringLiteral("%1 index %2 out of range").arg(QLatin1String(co)).arg(index));
    }
}
} // namespace

void CGrupaTurniejow::SetPowiadomienie(Powiadomienie powiadomienie) { PowiadomienieGrup() = std::move(powiadomienie); }

// Both dates start at the current time, and both titles start as localized texts looked up by
// their text ids; the view settings object is deleted in the destructor.
CGrupaTurniejow::CGrupaTurniejow()
    : m_dataRozp(CDateTimeValue::GetCurrentTime())
    , m_dataZak(CDateTimeValue::GetCurrentTime())
    , m_dodInfoTytul(Marvolt::Tl(kTekstKomunikat))
    , m_ustawieniaWidoku(new CUstawieniaWidoku(kTypWidokuStronyStartowej))
    , m_tytulInneOdnosniki(Marvolt::Tl(kTekstInne))
{
}

CGrupaTurniejow::CGrupaTurniejow(const QString& nazwa)
    : CGrupaTurniejow()
{
    m_nazwa = nazwa;
}

CGrupaTurniejow::~CGrupaTurniejow()
{
    // Deletes every entry, including those handed over through DodajTurniej(_CTurniej*).
    qDeleteAll(m_turnieje);
    delete m_ustawieniaWidoku;
    // The group's links go with it (the link list owns them).
}

_CTurniej* CGrupaTurniejow::DodajTurniej(const QString& sciezka)
{
    // Allocated before the file check, so the failure path below has to delete it.
    auto* turniej = new _CTurniej();
    QFile plik(sciezka);
    // The file is opened only to check that it can be read; it is closed at once and nothing is
    // read from it.
    if (!plik.open(QIODevice::ReadOnly)) {
        IUiServices::Current().MessageBox(kTekstZlaSciezka);
        delete turniej;
        return nullptr;
    }
    plik.close();
    // A numbered group takes the count before the append: with 2 entries, the new one becomes
    // "<text> 3". A group named by files uses the file name without its directory.
    turniej->sNazwa = m_typGrupy != TYP_NAZWY_PLIKOW
        ? QStringLiteral("%1 %2").arg(Marvolt::Tl(kTekstTurniej)).arg(GetLiczbaTurniejow() + 1)
        : QFileInfo(sciezka).fileName();
    turniej->sSciezka = sciezka;
    m_turnieje.append(turniej);
    return turniej;
}

void CGrupaTurniejow::DodajTurniej(_CTurniej* turniej) { m_turnieje.append(turniej); }

void CGrupaTurniejow::UsunTurniej(int index)
{
    SprawdzIndeks(index, m_turnieje.size(), "tournament");
    delete m_turnieje.takeAt(index);
}

const _CTurniej* CGrupaTurniejow::GetTurniej(int index) const
{
    SprawdzIndeks(index, m_turnieje.size(), "tournament");
    return m_turnieje.at(index);
}

CUstawieniaWidoku* CGrupaTurniejow::GetUstawieniaWidoku()
{
    // When every column is hidden, the defaults are restored before returning, so a start page
    // whose columns were all switched off gets the default layout back.
    const QList<CWlasciwosciKolumny*>& kolumny = m_ustawieniaWidoku->GetKolumny();
    const bool widoczna
        = std::any_of(kolumny.begin(), kolumny.end(), [](const CWlasciwosciKolumny* k) { return k->CzyWidoczna(); });
    if (!widoczna) {
        m_ustawieniaWidoku->DomyslneUstawienia();
    }
    return m_ustawieniaWidoku;
}

void CGrupaTurniejow::UpdateViews()
{
    const Powiadomienie& powiadomienie = PowiadomienieGrup();
    // With no callback set, nothing is sent; otherwise the group notice always comes before the
    // refresh notice, which carries no group.
    if (powiadomienie) {
        powiadomienie(kKomunikatGrupa, this);
        powiadomienie(kKomunikatOdswiez, nullptr);
    }
}

CListaGrupTurniejow::~CListaGrupTurniejow() { qDeleteAll(m_grupy); }

CGrupaTurniejow* CListaGrupTurniejow::DodajNowaGrupe(const QString& nazwa)
{
    auto* grupa = new CGrupaTurniejow(nazwa);
    // The new group takes index 0, so the index of every existing group grows by one.
    m_grupy.prepend(grupa);
    return grupa;
}

void CListaGrupTurniejow::UsunGrupe(int index)
{
    SprawdzIndeks(index, m_grupy.size(), "group");
    delete m_grupy.takeAt(index);
}

CGrupaTurniejow* CListaGrupTurniejow::GetGrupa(int index) const
{
    SprawdzIndeks(index, m_grupy.size(), "group");
    return m_grupy.at(index);
}
