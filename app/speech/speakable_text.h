#pragma once
// The game's printed texts made fit for a voice: what the eye reads right
// and a voice reads wrong, or a screen reader names as a sign, is written
// as it is meant, in words, digits, commas and full stops alone. A list of
// digits "1,2,3" gets a blank after each comma, or it reads as decimal
// fractions, and the point of a version "1.0" is said as a word; the score
// marks '$' and '*' in quotes get their names; the doubled apostrophes
// that quote a name go; brackets become commas, a dash or a hyphen a blank
// and an exclamation mark or an ellipsis a full stop; a word in capitals,
// which a voice spells letter by letter, is written small; runs of blanks
// become one, and no blank stands before a comma or a full stop.

#include "app/core/fixed_text.h"

namespace quorlendix {

[[nodiscard]] Text Speakable(TextView printed);

}  // namespace quorlendix
