#pragma once

// Helpers of the tournament-file tests: tournaments built from a few numbers, files written
// to and read from memory, and hand-built byte sequences.

#include "app/files/CPlikTurnieju.h"
#include "tournament/model/CTurniej.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace PlikTestowy {
// A new tournament with fixed dates, so that its file does not depend on the clock.
std::unique_ptr<CTurniej> Nowy(bool druzynowy);

// A played tournament: players (or teams with their boards), every round paired with byes,
// forfeits and subgames, results, arbiters, links, per-round options and text maps.
std::unique_ptr<CTurniej> Pelny(bool druzynowy, int uczestnicy, int rundy, int plansze = 4);

QByteArray Zapisz(CTurniej& turniej, const QString& nazwa);
// Null when reading fails; wersja and blad receive the version text and the reason.
std::unique_ptr<CTurniej> Wczytaj(
    const QByteArray& bajty, const QString& nazwa, bool druzynowy, QString* wersja = nullptr, QString* blad = nullptr);

// Little-endian bytes in the file's encodings.
struct CBajty
{
    QByteArray b;
    CBajty& I(qint32 v);
    CBajty& F(float v);
    CBajty& D(double v);
    CBajty& Q(quint64 v);
    CBajty& S(const QString& v); // the Unicode form, lengths below 0xFF
    CBajty& Puste(int ile); // empty strings
    CBajty& Zera(int ile); // 32-bit zeros
};

// The header of an individual file as the writer builds it from the tournament.
CBajty NaglowekInd(const CTurniej& t, quint32 niskiePolowa);
} // namespace PlikTestowy
