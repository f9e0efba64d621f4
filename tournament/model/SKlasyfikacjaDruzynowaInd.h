#pragma once

#include "framework/runtime/CObject.h"

// Settings of the team classification from individual results: eight settings (set on the
// team-classification page) and, ninth, the number of tournaments the multi-tournament
// preparation stored. Held by value by the tournament.
struct SKlasyfikacjaDruzynowaInd : public CObject
{
    static constexpr int kIloscUstawien = 8;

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
