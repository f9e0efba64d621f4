#pragma once

#include <QString>

#include <cstdint>

// A logical-font record: the description from which a font is made (height, weight, style
// bits, character set, face name). Fields of type code 14 hold one; the grid turns it into a
// screen font. A record that is all zeros with an empty face name means "no font".
struct SLogFont
{
    static constexpr int kMaxFaceName = 31; // face name length in UTF-16 units, terminator aside

    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;

    // Sets the face name, cut to kMaxFaceName units without splitting a surrogate pair.
    void SetFaceName(const QString& name)
    {
        QString cut = name.left(kMaxFaceName);
        if (cut.size() == kMaxFaceName && cut.back().isHighSurrogate()) {
            cut.chop(1);
        }
        lfFaceName = cut;
    }

    bool operator==(const SLogFont&) const = default;
};
