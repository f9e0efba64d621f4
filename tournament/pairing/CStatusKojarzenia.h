#pragma once

// What the Swiss pairing reports while it runs: the score group being paired, its size and
// its X coefficient. The pairing-status window implements it; tests record the calls.
class CStatusKojarzenia
{
public:
    virtual ~CStatusKojarzenia() = default;
    virtual void SetParametry(float punkty, int iloscZawodnikow, int x) = 0;
};
