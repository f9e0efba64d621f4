#include "tournament/standings/TabeleRankingowe.h"

#include "framework/core/CException.h"

#include <QString>

#include <array>
#include <cmath>

namespace {

// Rating difference of each percentage score. The entries follow the normal distribution
// with a standard deviation of 285.74 rating points, rounded to two decimals; 0 and 100
// percent are the table's ends (-935 and 935), and 8, 9, 36, 37 (with their mirrors) are
// set so that the expected-score rows at differences 100 and 400 come out as published.
constexpr std::array<double, TabeleRankingowe::kRozmiarTabeliRoznic> kRoznice = {
    -935.00, -664.74, -586.85, -537.54, -500.24, -470.00, -444.26, -421.69, -401.50, -383.13, -366.17, -350.47,
    -335.74, -321.86, -308.69, -296.15, -284.16, -272.64, -261.56, -250.85, -240.48, -230.43, -220.65, -211.12,
    -201.82, -192.71, -183.83, -175.11, -166.54, -158.12, -149.82, -141.68, -133.64, -125.70, -117.86, -110.10,
    -102.40, -94.80, -87.29, -79.81, -72.37, -65.02, -57.69, -50.40, -43.14, -35.91, -28.70, -21.51,
    -14.33, -7.14, 0.00, 7.14, 14.33, 21.51, 28.70, 35.91, 43.14, 50.40, 57.69, 65.02,
    72.37, 79.81, 87.29, 94.80, 102.40, 110.10, 117.86, 125.70, 133.64, 141.68, 149.82, 158.12,
    166.54, 175.11, 183.83, 192.71, 201.82, 211.12, 220.65, 230.43, 240.48, 250.85, 261.56, 272.64,
    284.16, 296.15, 308.69, 321.86, 335.74, 350.47, 366.17, 383.13, 401.50, 421.69, 444.26, 470.00,
    500.24, 537.54, 586.85, 664.74, 935.00,
};

// The expected score of the higher side at a difference: the percentage whose difference
// it is, read from the difference table by linear interpolation, to four decimals.
std::array<double, TabeleRankingowe::kRozmiarTabeliOczekiwanej> ZbudujTabeleOczekiwana()
{
    std::array<double, TabeleRankingowe::kRozmiarTabeliOczekiwanej> tabela {};
    int p = 50;
    for (int d = 0; d < TabeleRankingowe::kRozmiarTabeliOczekiwanej; ++d) {
        while (p < 100 && kRoznice[p + 1] <= d) {
            ++p;
        }
        double procent = 100.0;
        if (p < 100) {
            procent = p + (d - kRoznice[p]) / (kRoznice[p + 1] - kRoznice[p]);
        }
        tabela[d] = std::round(procent * 10000.0) / 10000.0;
    }
    return tabela;
}

} // namespace

double TabeleRankingowe::RoznicaDlaProcentu(int procent)
{
    if (procent < 0 || procent >= kRozmiarTabeliRoznic) {
        throw CInvalidArgumentException(QStringLiteral("percentage %1 outside the table").arg(procent));
    }
    return kRoznice[procent];
}

double TabeleRankingowe::OczekiwanyProcent(int roznica, bool wyzszy)
{
    static const std::array<double, kRozmiarTabeliOczekiwanej> tabela = ZbudujTabeleOczekiwana();
    if (roznica < 0 || roznica >= kRozmiarTabeliOczekiwanej) {
        throw CInvalidArgumentException(QStringLiteral("rating difference %1 outside the table").arg(roznica));
    }
    const double wyzszej = tabela[roznica];
    return wyzszy ? wyzszej : std::round((100.0 - wyzszej) * 10000.0) / 10000.0;
}
