#pragma once

#include "framework/runtime/CObject.h"

// Settings of the team classification from individual results: eight settings (set on the
// team-classification page) and, ninth, the number of tournaments the multi-tournament
// preparation stored. Held by value by the tournament.
struct SKlasyfikacjaDruzynowaInd : public CObject
{
    static constexpr int kIloscUstawien = 8;
    // Indexes of iUstawienia.
    enum eUSTAWIENIE : int
    {
        WG_KLUBOW = 0, // 0 teams by federation, 1 by club
        TRYB_PROCENTOWY = 1, // 0 sum of places, 1 percentage score plus top-ten bonuses
        WSZYSTKIE_TURNIEJE = 2, // 1 all tournaments of the current folder
        LIMIT_CZLONKOW_WLACZONY = 3, // the report marks teams with more members than the limit
        LIMIT_WYNIKOW_WLACZONY = 4, // only the best results count
        LIMIT_CZLONKOW = 5, // -1..65535
        LICZBA_NAJLEPSZYCH_WYNIKOW = 6, // -1..65535
        REZERWA = 7
    };

    SKlasyfikacjaDruzynowaInd() = default;
    SKlasyfikacjaDruzynowaInd(const SKlasyfikacjaDruzynowaInd& inne)
        : CObject()
    {
        *this = inne;
    }
    ~SKlasyfikacjaDruzynowaInd() override = default;

    // Copies the eight settings, not the number of tournaments.
    SKlasyfikacjaDruzynowaInd& operator=(const SKlasyfikacjaDruzynowaInd& inne)
    {
        for (int i = 0; i < kIloscUstawien; ++i) {
            iUstawienia[i] = inne.iUstawienia[i];
        }
        return *this;
    }

    int iUstawienia[kIloscUstawien] = { 0, 0, 0, 0, 0, 0, 0, 0 };
    int iLiczbaTurniejow = 0;
};
