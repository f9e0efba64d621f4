/*
 * Keeps the static pointer to the outermost live CKontekstSortowania. Only a constructor that
 * finds no active context registers itself; nested ones stay inactive and their destructors leave
 * the pointer untouched. Zawodnik builds each list's id index once per context.
 */
#include "tournament/standings/CKontekstSortowania.h"

#include "tournament/model/CSortArray.h"
#include "tournament/model/CZawodnik.h"

CKontekstSortowania* CKontekstSortowania::s_aktywny = nullptr;

CKontekstSortowania::CKontekstSortowania()
{
    if (s_aktywny == nullptr) {
        s_aktywny = this;
        m_zewnetrzny = true;
        m_wartosci.reserve(4096);
    }
}

CKontekstSortowania::~CKontekstSortowania()
{
    if (m_zewnetrzny) {
        s_aktywny = nullptr;
    }
}

CZawodnik* CKontekstSortowania::Zawodnik(const CSortArray* lista, int id)
{
    if (lista == nullptr || id < 0) {
        return nullptr;
    }
    CKontekstSortowania* kontekst = s_aktywny;
    if (kontekst == nullptr) {
        return lista->GetZawodnikId(id);
    }
    auto it = kontekst->m_indeksy.find(lista);
    if (it == kontekst->m_indeksy.end()) {
        QHash<int, CZawodnik*> indeks;
        indeks.reserve(lista->GetSize());
        for (CZawodnik* zawodnik : *lista) {
            // With duplicate ids the first entry in array order wins, and null entries are
            // skipped.
            if (zawodnik != nullptr && !indeks.contains(zawodnik->GetIdZawodnika())) {
                indeks.insert(zawodnik->GetIdZawodnika(), zawodnik);
            }
        }
        it = kontekst->m_indeksy.insert(lista, indeks);
    }
    return it->value(id, nullptr);
}
