#pragma once
// The game's printed texts made fit for a voice: what the eye reads right
// and a voice reads wrong is written as it is meant. A list of digits
// "1,2,3" gets a blank after each comma, or it reads as decimal fractions;
// the score marks '$' and '*' in quotes get their names; the doubled
// apostrophes that quote a name go, and an ellipsis, which a screen reader
// names, ends a sentence as a full stop does; a word in capitals, which a
// voice spells letter by letter, is written small; runs of blanks become
// one.

#include "app/core/fixed_text.h"

namespace quorlendix {

[[nodiscard]] Text Speakable(TextView printed);

}  // namespace quorlendix
