#pragma once

#include <QString>

// Draughts categories (national classes and titles) and the value records through which
// norm checks report. The category table is constant data; the norm computations fill the
// records.

// One row of the category table.
struct SKategoriaWarc
{
    const char* sKod = ""; // category code; empty = no category
    int iNumer = 0; // category number
    int iPlec = 0; // ePLEC: 0 woman, 1 man
    int iWaga = 0; // category weight of a field
    int iRanking = 0; // rating requirement
    const char* sKod2 = ""; // second code, read by the title norms
    int iWartosc6 = 0;
    int iPoziom = 0; // level
};

namespace Kategorie {
constexpr int kIloscWierszy = 40;
const SKategoriaWarc& Wiersz(int index);
}

// A category row with owned texts.
struct SKategoria
{
    QString sKod;
    int iNumer = 0;
    int iPlec = 0;
    int iWaga = 0;
    int iRanking = 0;
    QString sKod2;
    int iWartosc6 = 0;
    int iPoziom = 0;
};

// Plain value records of the norm computations; their fields carry no further meaning here.
struct SWarunkiNaNorme
{
    int iPole[4] = { 0, 0, 0, 0 };
};

struct SWarunkiNaNormeWarc
{
    int iPole[3] = { 0, 0, 0 };
};

struct SKlasaSportowa
{
    int iPole[6] = { 0, 0, 0, 0, 0, 0 };
};

// Result of a category or title norm check.
struct SNormaNaKategorieWarc
{
    int iLiczbaPartii = 0; // counted games
    int iSrednia = 0; // average value of the field (weight or rating)
    int iWartoscWyniku = 0; // performance value
    int iSredniRanking = 0; // average rating of the field (title norms)
    int iOsiagnietyPoziom = -1; // achieved level
    int iPunkty = 0; // points in the counted games
    int iSumaRankingow = 0; // sum of the opponents' ratings (title norms)
    QString sKlasa; // class or category text
    QString sNorma; // granted norm text
    QString sUwaga; // note of a skipped round
};

struct SNormaNaKategorie
{
    int iPole[6] = { 0, 0, 0, -1, 0, 0 };
    QString sTekst1;
    QString sTekst2;
};

struct SNormaNaTytulMiedzynarodowy
{
    int iPole[5] = { 0, 0, 0, -1, 0 };
    QString sTekst1;
    QString sTekst2;
    int iWartosci[15] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 0, 0 };
};

struct SNormaNaKlaseSportowa
{
    int iPole[5] = { 1, 0, 0, 0, -1 };
    QString sTekst1;
    QString sTekst2;
};
