#pragma once

#include "framework/runtime/CObject.h"
#include "tournament/model/Typy.h"
#include "tournament/views/CWlasciwosciKolumny.h"

#include <QList>
#include <QString>

class CTurniej;

// Where a page of a view type stands in the site: the player or team it shows, the round
// (0-based; the name carries round + 1) and the filter entry. -1 where the page has none.
struct SAdresStrony
{
    int podmiot = -1;
    int runda = -1;
    int filtr = -1;
};

// The settings of one report view type: its title, its table columns, the round it is
// drawn for and its page options (font size, names as links, colour print, photos). The
// tournament owns one per view type and saves it in the tournament file; a tournament group
// owns one for its start page (type 220), which has no owner tournament.
//
// Columns are templates (round index 0) and the copies that SetNumerRundy makes of every
// visible per-round template, and UtworzKolumnyZawodnikow of every visible opponent
// template (kinds 57 and 5034). A copy follows its template directly, in rising round index;
// copies live in memory only and are never saved.
//
// Column indices are either indices into the whole array or, with visibleOnly set, counts
// among the visible columns. A whole-array index outside the array raises the
// invalid-argument exception in the getters and is ignored by the setters.
class CUstawieniaWidoku : public CObject
{
    KX_DECLARE_SERIAL(CUstawieniaWidoku)

public:
    // Column kinds with a fixed role.
    static constexpr eTYP_KOLUMNY kKolumnaFederacja = 13;
    static constexpr eTYP_KOLUMNY kKolumnaFederacjaDruzyny = 5017;
    static constexpr eTYP_KOLUMNY kKolumnaPrzeciwnicy = 57;
    static constexpr eTYP_KOLUMNY kKolumnaPrzeciwnicyDruzyny = 5034;

    // For dynamic creation when a file is read: the photo options stay 0 until the file
    // gives them.
    CUstawieniaWidoku();
    explicit CUstawieniaWidoku(eTYP_WIDOKU typ);
    ~CUstawieniaWidoku() override;
    CUstawieniaWidoku(const CUstawieniaWidoku&) = delete;

    // Conversion of a record read from an older file: the defaults of the source's type with
    // the source's options, title and the columns it kept (matched by kind, templates only).
    // Owner, round and entrant column count stay this record's own.
    CUstawieniaWidoku& operator=(const CUstawieniaWidoku& zrodlo);

    // The record's form in the tournament file, gated by the archive's feature word. Only
    // templates are written; the copies in memory are left as they are.
    void Serialize(CArchive& ar) override;

    // --- record ---
    eTYP_WIDOKU GetTypWidoku() const { return m_typWidoku; }
    CTurniej* GetTurniej() const { return m_turniej; }
    void SetTurniej(CTurniej* turniej) { m_turniej = turniej; }
    int GetNumerRundy() const { return m_numerRundy; }
    // Stores the round and rebuilds the per-round copies: each visible per-round template is
    // shown r + 1 times (none extra for r = -1 or 0).
    void SetNumerRundy(int runda);
    // Stores the entrant count and rebuilds the opponent columns: n - 1 copies after each
    // visible template of kinds 57 and 5034.
    void UtworzKolumnyZawodnikow(int ilosc);
    int GetIloscKolumnZawodnikow() const { return m_iloscKolumnZawodnikow; }

    // --- page options ---
    bool GetDrukujWKolorze() const { return m_drukujWKolorze != 0; }
    void SetDrukujWKolorze(bool wlacz) { m_drukujWKolorze = wlacz ? 1 : 0; }
    // Names link to the cards only when the record says so.
    bool CzyOdnosnikiWNazwiskach() const { return m_odnosnikiWNazwiskach != 0; }
    void SetOdnosnikiWNazwiskach(bool wlacz) { m_odnosnikiWNazwiskach = wlacz ? 1 : 0; }
    bool CzyWyswietlacWycofanych() const { return m_wyswietlajWycofanych != 0; }
    void SetWyswietlajWycofanych(bool wlacz) { m_wyswietlajWycofanych = wlacz ? 1 : 0; }
    bool CzyDopasowacSzerokoscKolumn() const { return m_dopasujSzerokosc != 0; }
    void SetDopasujSzerokoscKolumn(bool wlacz) { m_dopasujSzerokosc = wlacz ? 1 : 0; }
    quint16 GetWielkoscCzcionki() const { return m_wielkoscCzcionki; }
    void SetWielkoscCzcionki(quint16 wielkosc) { m_wielkoscCzcionki = wielkosc; }
    int GetWielkoscDuzejFoto() const { return m_wielkoscDuzejFoto; }
    void SetWielkoscDuzejFoto(int wielkosc) { m_wielkoscDuzejFoto = static_cast<quint16>(wielkosc); }
    bool GetWyswietlajFotoNaKartach() const { return m_fotoNaKartach != 0; }
    void SetWyswietlajFotoNaKartach(bool wlacz) { m_fotoNaKartach = wlacz ? 1 : 0; }
    quint16 GetWielkoscMiniaturyFoto() const { return m_wielkoscMiniatury; }
    void SetWielkoscMiniaturyFoto(quint16 wielkosc) { m_wielkoscMiniatury = wielkosc; }
    // The thumbnail direction: false, the thumbnail size is the photo's width; true, its height.
    bool CzyWielkoscFotoWPoziomie() const { return m_kierunekMiniatury != 0; }
    void SetWielkoscFotoWPoziomie(bool wlacz) { m_kierunekMiniatury = wlacz ? 1 : 0; }
    // The enlarge flag, only where the view has a photo column.
    bool CzyPowiekszenieMiniaturyFoto() const;
    void SetPowiekszenieMiniaturyFoto(bool wlacz) { m_powiekszenieMiniatury = wlacz ? 1 : 0; }
    // A photo column (kinds 122 to 124) exists, shown or not.
    bool CzyWidokZKolumnaFoto() const;

    // --- title ---
    void SetTytulWidoku(const QString& tytul) { m_tytul = tytul; }
    QString GetTytulWidokuNieformatowany() const { return m_tytul; }
    // The title as shown. The stored title is normalised first ("%i" becomes "{p}", "%s"
    // goes). Plain form: "{p}" replaced by round + 1. Script form: the translator call with
    // the round as its parameter. The standings views 9 and 11 read "Final standings" once
    // the tournament's last round is complete.
    QString GetTytulWidoku(bool skrypt = false);

    // --- columns ---
    // The whole array, templates and copies, in page order; the record owns the columns.
    const QList<CWlasciwosciKolumny*>& GetKolumny() const { return m_kolumny; }
    void DodajKolumne(CWlasciwosciKolumny* kolumna) { m_kolumny.append(kolumna); }
    void UsunKolumny();
    void DodajWlasciwosci(
        eTYP_KOLUMNY typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna);

    int GetIloscKolumn(bool tylkoWidoczne) const;
    eTYP_KOLUMNY GetTypKolumny(int index, bool tylkoWidoczne) const;
    quint16 GetSzerokoscKolumny(int index, bool tylkoWidoczne) const;
    int GetWyrownanie(int index, bool tylkoWidoczne) const;
    bool CzyKolumnaRundowa(int index, bool tylkoWidoczne) const;
    // Only templates are edited; copies follow them.
    bool CzyEdytowacKolumne(int index, bool tylkoWidoczne) const;
    int GetIndexRundowyKolumnyRundowej(int indexWidocznej) const;
    bool CzyWidocznaKolumna(int index) const;
    // Sum of the widths of all, or of the visible, columns.
    int GetSzerokoscWidoku(bool tylkoWidoczne) const;
    // The header as the page shows it: the round put in for "%i" of a per-round column, the
    // main pairing criterion for kinds 28 and 5039, the tie-break name for a tie-break column
    // whose header is empty or " ".
    QString GetNaglowekKolumny(int index, bool tylkoWidoczne) const;
    // The header for editing: "%i" kept and kinds 28 and 5039 as stored; tie-break names
    // as shown.
    QString GetNaglowekNieformatowany(int index, bool tylkoWidoczne) const;
    // Descriptive text of a column kind, in the user-interface language.
    QString GetInfoKolumny(eTYP_KOLUMNY typ) const;

    // By kind: each acts on the first column of the kind and does nothing without one.
    void SetWidocznoscKolumny(eTYP_KOLUMNY typ, bool widoczna);
    void SetNaglowekKolumny(eTYP_KOLUMNY typ, const QString& naglowek);
    void SetSzerokoscKolumny(eTYP_KOLUMNY typ, quint16 szerokosc);
    void WlaczKolumneFederacja(bool wlacz);
    bool CzyIstniejeKolumna(eTYP_KOLUMNY typ) const;

    // By whole-array index; an index outside the array is ignored.
    void SetWidocznoscKolumnyIdx(int index, bool widoczna);
    void SetSzerokoscKolumnyIdx(int index, int szerokosc);
    void SetNaglowekKolumnyIdx(int index, const QString& naglowek);
    void SetWyrownanie(int index, int wyrownanie);

    // Moves over the whole array, hidden columns included; nothing happens at the ends.
    void PrzesunKolumneWLewo(int index);
    void PrzesunKolumneWPrawo(int index);

    // --- headers and defaults ---
    // Takes the other record's title and, for every own column, the header of the other's
    // column of the same kind and round index (the last such wins).
    void KopiujNaglowki(const CUstawieniaWidoku& inny);
    // Empties the headers of the tie-break columns of kinds 48-52 and 5022-5026, so they
    // show the tie-break names again.
    void UsunZmianyNaglowkaPunktacjiPomocniczej();
    // The default options, title and columns of the view type. A record without an owner
    // (a tournament group's start page) keeps its font size and counts as individual.
    void DomyslneUstawienia();

    // --- page files ---
    // Page file name of a view type: "&%i" takes round + 1, "$%i" the player or team number,
    // "^%i" the filter index; empty for a type without a page.
    static QString GetNazwaPlikuHTML(eTYP_WIDOKU typ, const SAdresStrony& adres);
    static QString GetNazwaPlikuHTML(eTYP_WIDOKU typ, int podmiot, int runda, int filtr);
    // Style-sheet file name of a view type; empty for a type without a page.
    static QString GetNazwaPlikuArkuszaStyli(eTYP_WIDOKU typ);

protected:
    // With visibleOnly: the n-th visible column, null past the last. Without: the column at
    // the index; outside the array raises the invalid-argument exception.
    CWlasciwosciKolumny* GetKolumna(int index, bool tylkoWidoczne) const;
    // Name of tie-break criterion i (0-6) of the list the view type reads.
    QString GetNaglowekTieBreak(int kryterium) const;
    void DomyslneUstawieniaDruzynowka();

private:
    // As GetKolumna, but a visible index past the last raises too.
    CWlasciwosciKolumny* Kolumna(int index, bool tylkoWidoczne) const;
    CWlasciwosciKolumny* PierwszaKolumna(eTYP_KOLUMNY typ) const;
    QString NaglowekTieBreak(const CWlasciwosciKolumny& kolumna, const QString& naglowek) const;
    bool CzyDruzynowy() const;
    bool CzyKoniecTurnieju() const;
    void UsunKopie(bool kolumnyZawodnikow);
    void UtworzKopie(int ile, bool kolumnyZawodnikow);

    CTurniej* m_turniej = nullptr; // not owned
    int m_numerRundy = -1;
    qint32 m_drukujWKolorze = 0;
    qint32 m_odnosnikiWNazwiskach = 1;
    qint32 m_wyswietlajWycofanych = 0;
    eTYP_WIDOKU m_typWidoku = 0;
    QString m_tytul; // as edited; "%i" or "{p}" stand for the round number
    QList<CWlasciwosciKolumny*> m_kolumny;
    quint16 m_wielkoscCzcionki = 11;
    quint16 m_wielkoscDuzejFoto = 165;
    qint32 m_fotoNaKartach = 1;
    qint32 m_dopasujSzerokosc = 1;
    int m_iloscKolumnZawodnikow = 0;
    quint16 m_wielkoscMiniatury = 50;
    qint32 m_kierunekMiniatury = 0;
    qint32 m_powiekszenieMiniatury = 1;
    // Whether the photo options hold real values: set by construction with a type and by
    // reading a file that carries them, clear for a record read from an older file.
    bool m_maOpcjeFoto = true;
};
