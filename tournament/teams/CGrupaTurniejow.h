#pragma once

#include "framework/core/COleDate.h"
#include "framework/runtime/CObject.h"
#include "tournament/model/CListaOdnosnikow.h"
#include "tournament/views/SStylWidokow.h"

#include <QList>
#include <QString>

#include <functional>

class CUstawieniaWidoku;
class COdnosnik;

// One tournament file of a tournament group: the text shown for it and its path.
class _CTurniej : public CObject
{
    KX_DECLARE_DYNCREATE(_CTurniej)

public:
    _CTurniej() = default;

    QString sNazwa;
    QString sSciezka;
};

// A tournament group: several tournament files presented by one combined web site, with
// the event's descriptive data, a start page with its own view settings and page style,
// a list of links and one entry per tournament file. Owns its entries, its start-page
// view settings and its links.
class CGrupaTurniejow : public CObject
{
    KX_DECLARE_DYNCREATE(CGrupaTurniejow)

public:
    // Non-zero: the tournaments are numbered ("Tournament 3"); 0: named by their file.
    enum eTYP_GRUPY : int
    {
        TYP_NAZWY_PLIKOW = 0,
        TYP_NUMEROWANE = 1
    };
    // Messages to the main window: the group changed (with the group), then refresh.
    static constexpr int kKomunikatGrupa = 1017;
    static constexpr int kKomunikatOdswiez = 1018;
    // How UpdateViews reaches the main window: message id and the group (null for 1018).
    using Powiadomienie = std::function<void(int komunikat, CGrupaTurniejow* grupa)>;
    static void SetPowiadomienie(Powiadomienie powiadomienie);

    CGrupaTurniejow();
    explicit CGrupaTurniejow(const QString& nazwa);
    ~CGrupaTurniejow() override;
    CGrupaTurniejow(const CGrupaTurniejow&) = delete;
    CGrupaTurniejow& operator=(const CGrupaTurniejow&) = delete;

    // Adds a tournament file after checking that it can be opened; null (with a message)
    // when it cannot.
    _CTurniej* DodajTurniej(const QString& sciezka);
    // Appends an existing entry; the group takes it over.
    void DodajTurniej(_CTurniej* turniej);
    void UsunTurniej(int index);
    const _CTurniej* GetTurniej(int index) const;
    int GetLiczbaTurniejow() const { return static_cast<int>(m_turnieje.size()); }

    // The start-page view settings, reset to the defaults first when no column is visible.
    CUstawieniaWidoku* GetUstawieniaWidoku();
    COdnosnik* GetOdnosnik(int index) const { return m_odnosniki.GetAt(index); }
    int GetLiczbaOdnosnikowInne() const { return m_odnosniki.GetSize(); }
    CListaOdnosnikow& GetOdnosniki() { return m_odnosniki; }

    virtual void UpdateViews();
    // Builds no document.
    void* GenerujDokumentHTML(bool) { return nullptr; }

    QString GetNazwa() const { return m_nazwa; }
    void SetNazwa(const QString& nazwa) { m_nazwa = nazwa; }
    CDateTimeValue GetDataRozp() const { return m_dataRozp; }
    void SetDataRozp(const CDateTimeValue& data) { m_dataRozp = data; }
    CDateTimeValue GetDataZak() const { return m_dataZak; }
    void SetDataZak(const CDateTimeValue& data) { m_dataZak = data; }
    QString GetSedzia() const { return m_sedzia; }
    void SetSedzia(const QString& tekst) { m_sedzia = tekst; }
    QString GetOrganizator() const { return m_organizator; }
    void SetOrganizator(const QString& tekst) { m_organizator = tekst; }
    QString GetSedziaEmail() const { return m_sedziaEmail; }
    void SetSedziaEmail(const QString& tekst) { m_sedziaEmail = tekst; }
    QString GetOrganizatorEmail() const { return m_organizatorEmail; }
    void SetOrganizatorEmail(const QString& tekst) { m_organizatorEmail = tekst; }
    QString GetMiejsce() const { return m_miejsce; }
    void SetMiejsce(const QString& tekst) { m_miejsce = tekst; }
    bool CzyDodInfo() const { return m_dodInfoWidoczne; }
    void SetDodInfoWidoczne(bool wlacz) { m_dodInfoWidoczne = wlacz; }
    QString GetDodInfo() const { return m_dodInfo; }
    void SetDodInfo(const QString& tekst) { m_dodInfo = tekst; }
    QString GetDodInfoTytul() const { return m_dodInfoTytul; }
    void SetDodInfoTytul(const QString& tekst) { m_dodInfoTytul = tekst; }
    int GetAktualnaLokalizacja() const { return m_aktualnaLokalizacja; }
    void SetAktualnaLokalizacja(int lokalizacja) { m_aktualnaLokalizacja = lokalizacja; }
    void* GethTreeItem() const { return m_hTreeItem; }
    void SethTreeItem(void* element) { m_hTreeItem = element; }
    bool CzyBaner() const { return m_baner; }
    void SetBaner(bool wlacz) { m_baner = wlacz; }
    QString GetBanerURL() const { return m_banerURL; }
    void SetBanerURL(const QString& adres) { m_banerURL = adres; }
    bool CzyInneOdnosniki() const { return m_inneOdnosniki; }
    void SetInneOdnosniki(bool wlacz) { m_inneOdnosniki = wlacz; }
    QString GetTytulInneOdnosniki() const { return m_tytulInneOdnosniki; }
    void SetTytulInneOdnosniki(const QString& tekst) { m_tytulInneOdnosniki = tekst; }
    QString GetSerwisNazwaTurnieju() const { return m_serwisNazwaTurnieju; }
    void SetSerwisNazwaTurnieju(const QString& tekst) { m_serwisNazwaTurnieju = tekst; }
    QString GetSerwisMiejsce() const { return m_serwisMiejsce; }
    void SetSerwisMiejsce(const QString& tekst) { m_serwisMiejsce = tekst; }
    QString GetSerwisFtpDirectoryNaQuenmar() const { return m_serwisFtpDirectory; }
    void SetSerwisFtpDirectoryNaQuenmar(const QString& tekst) { m_serwisFtpDirectory = tekst; }
    QString GetSerwisWojewodztwo() const { return m_serwisWojewodztwo; }
    void SetSerwisWojewodztwo(const QString& tekst) { m_serwisWojewodztwo = tekst; }
    QString GetSerwisKraj() const { return m_serwisKraj; }
    void SetSerwisKraj(const QString& tekst) { m_serwisKraj = tekst; }
    bool GetExpandedItem() const { return m_rozwiniety; }
    void SetExpandedItem(bool wlacz) { m_rozwiniety = wlacz; }
    int GetSerwisTyp() const { return m_serwisTyp; }
    void SetSerwisTyp(int typ) { m_serwisTyp = typ; }
    eTYP_GRUPY GetTypGrupy() const { return m_typGrupy; }
    void SetTypGrupy(eTYP_GRUPY typ) { m_typGrupy = typ; }
    SStylWidokow& GetStylWidokow() { return m_stylWidokow; }

private:
    QList<_CTurniej*> m_turnieje;
    QString m_nazwa;
    CDateTimeValue m_dataRozp;
    CDateTimeValue m_dataZak;
    QString m_sedzia;
    QString m_organizator;
    QString m_sedziaEmail;
    QString m_organizatorEmail;
    QString m_miejsce;
    bool m_dodInfoWidoczne = false;
    QString m_dodInfo;
    QString m_dodInfoTytul;
    int m_aktualnaLokalizacja = 0;
    void* m_hTreeItem = nullptr;
    CUstawieniaWidoku* m_ustawieniaWidoku = nullptr;
    CListaOdnosnikow m_odnosniki;
    bool m_baner = false;
    QString m_banerURL;
    bool m_inneOdnosniki = false;
    QString m_tytulInneOdnosniki;
    QString m_serwisNazwaTurnieju;
    QString m_serwisMiejsce;
    QString m_serwisFtpDirectory;
    QString m_serwisWojewodztwo;
    QString m_serwisKraj;
    bool m_rozwiniety = false;
    int m_serwisTyp = 0;
    eTYP_GRUPY m_typGrupy = TYP_NUMEROWANE;
    SStylWidokow m_stylWidokow;
};

// The list of tournament groups; owns its groups.
class CListaGrupTurniejow : public CObject
{
public:
    CListaGrupTurniejow() = default;
    ~CListaGrupTurniejow() override;
    CListaGrupTurniejow(const CListaGrupTurniejow&) = delete;
    CListaGrupTurniejow& operator=(const CListaGrupTurniejow&) = delete;

    // A new group at the front of the list.
    CGrupaTurniejow* DodajNowaGrupe(const QString& nazwa);
    void UsunGrupe(int index);
    CGrupaTurniejow* GetGrupa(int index) const;
    int GetSize() const { return static_cast<int>(m_grupy.size()); }

    // Groups are not kept in a file of their own: both report failure.
    bool OtworzListe() { return false; }
    bool ZapiszListe() { return false; }

private:
    QList<CGrupaTurniejow*> m_grupy;
};
