#pragma once
// Colours as the window stores them: &H00BBGGRR values, or &H80000000 plus
// the index of a system colour, which the window resolves from its palette.

#include <cstdint>

namespace quorlendix {

using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour ButtonFace = 0x8000000F;   // the background
inline constexpr Colour ButtonText = 0x80000012;   // normal text of both boards
inline constexpr Colour Red = 0x000000FF;          // the solved row of Game 1
inline constexpr Colour Green = 0x0000FF00;        // the message of a solved code
inline constexpr Colour Blue = 0x00FF0000;         // numbers of solving moves; loss and error messages
inline constexpr Colour RulesPurple = 0x00400040;  // both rules screens
}  // namespace colours

inline constexpr bool IsSystemColour(Colour c)
{
    return (c & 0x80000000U) != 0;
}
inline constexpr int RedOf(Colour c)
{
    return static_cast<int>(c & 0xFFU);
}
inline constexpr int GreenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFFU);
}
inline constexpr int BlueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFFU);
}

}  // namespace quorlendix
