#pragma once

#include "framework/runtime/CObject.h"

// The pairing options: one record in the tournament (the options in force) and one per
// round (the options that round was paired with). Twenty-three int fields numbered 1-23;
// fields 7-9 and 13-15 are kept but neither copied nor saved.
class SOpcjeKojarzenia : public CObject
{
    KX_DECLARE_SERIAL(SOpcjeKojarzenia)

public:
    enum EPole : int
    {
        OPCJA_KOJARZENIA = 1, // pairing option read by the pairing driver
        KOLOR_OSTATNIA_RUNDA = 2, // rule about ignoring the strict colour in the last round
        UWZGLEDNIAJ_KOLORY = 3, // take colours into consideration
        NIE_KOJARZ_FEDERACJI = 4, // do not pair players of the same federation
        NIE_KOJARZ_KLUBU = 5, // do not pair players of the same club
        NIE_KOJARZ_GRUPY = 6, // do not pair players of the same group
        ZAKRES_FEDERACJI = 10, // rounds of field 4: 0 all, 1 first half, 2 last three
        ZAKRES_KLUBU = 11, // rounds of field 5
        ZAKRES_GRUPY = 12, // rounds of field 6
        KOJARZ_WALKOWERY = 16, // pair again games not played (forfeits)
        PRZYSPIESZENIE_ROZNICA = 17, // rating difference of the accelerated first round
        PRZYSPIESZENIE_NUMER = 18, // player number the accelerated first-round group reaches
        PRZYSPIESZENIE = 19, // accelerated first round: 0 off, 1 rating difference, 2 player number
        KRYTERIUM_GLOWNE = 20, // main scores of the score groups (tie-break code)
        KRYTERIUM_1 = 21, // first sort criterion inside score groups
        KRYTERIUM_2 = 22, // second sort criterion
        OPCJA_KOJARZENIA_2 = 23 // pairing option read by the pairing driver
    };
    static constexpr int kIloscPol = 23;

    SOpcjeKojarzenia();
    SOpcjeKojarzenia(const SOpcjeKojarzenia& inne);
    ~SOpcjeKojarzenia() override = default;

    // Fields 1-5 and 16-23 always; field 6, fields 10-12 and reserved values as the feature
    // word says.
    void Serialize(CArchive& ar) override;

    // Copies fields 1-6, 10-12 and 16-23.
    SOpcjeKojarzenia& operator=(const SOpcjeKojarzenia& inne);
    // Whether a field takes part in copies (and so in the per-round options).
    static bool CzyPoleKopiowane(int numer);

    // Field by its number 1-23; a number outside raises the invalid-argument exception.
    int GetPole(int numer) const;
    void SetPole(int numer, int wartosc);

private:
    int m_pola[kIloscPol];
};
