#pragma once
// The texts Game 2 plays with: codes of four digit characters, answers of one
// digit, and the marker codes that stand where nothing is known yet.

#include "app/core/fixed_text.h"

namespace quorlendix {

inline constexpr TextView kNoGuess = u"7777";  // a move left without a guess
inline constexpr TextView kProbeNotShown = u"8888";
inline constexpr TextView kSixthDigitUnknown = u"9999";
inline constexpr TextView kFreeCell = u"9";  // a cell not yet laid

// The code of one digit four times, "1111" to "6666".
inline Text FourOf(char16_t digit)
{
    return Text(4, digit);
}

// The number of digits in place that an answer caption "0".."4" stands for.
inline int AnswerValue(char16_t caption)
{
    return caption - u'0';
}

inline int AnswerValue(TextView caption)
{
    return caption.empty() ? 0 : AnswerValue(caption.front());
}

}  // namespace quorlendix
