#pragma once

#include <QtGlobal>

#include <random>

class CListaZawodnikow;

// Source of the random sort keys of the pairing (they only order equally constrained
// players in the feasibility tests). An interface so that a tournament always pairs the same
// way from the same data and tests can script the values.
class CGeneratorLosowy
{
public:
    virtual ~CGeneratorLosowy() = default;
    // A value in 0..32767.
    virtual int Losuj() = 0;
};

// Mersenne twister with a fixed seed; the program seeds it from the tournament.
class CGeneratorLosowyZiarno : public CGeneratorLosowy
{
public:
    explicit CGeneratorLosowyZiarno(quint64 ziarno)
        : m_silnik(ziarno)
    {
    }
    int Losuj() override { return static_cast<int>(m_silnik() >> 17) & 0x7FFF; }

    // Seed from the data the round is paired from: round, ids, starting numbers, names and
    // the results of the rounds before it.
    static quint64 ZiarnoTurnieju(const CListaZawodnikow& lista, int runda);

private:
    std::mt19937_64 m_silnik;
};
