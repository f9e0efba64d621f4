#pragma once

// The two tables of the rating computations.
namespace TabeleRankingowe {

constexpr int kRozmiarTabeliOczekiwanej = 936; // rating differences 0..935
constexpr int kRozmiarTabeliRoznic = 101; // percentage scores 0..100

// Rating difference (double) that a percentage score 0..100 shows; symmetric around 50.
double RoznicaDlaProcentu(int procent);
// Expected score in percent of the higher-rated (or, with the flag off, the lower-rated)
// side at an absolute rating difference 0..935; the two add up to 100.
double OczekiwanyProcent(int roznica, bool wyzszy);

} // namespace TabeleRankingowe
