#pragma once
// How numbers sound in what a screen reader is given, in Russian: the
// digits of a code one by one, since a voice reads "1243" as a thousand and
// more; counts of digits in words, the noun in the case the count asks
// for; and lists a voice reads item by item.

#include <vector>

#include "app/core/fixed_text.h"

namespace quorlendix {

// Each character of digits, a blank between: "1 2 4 3".
[[nodiscard]] Text SpokenDigits(TextView digits);

// The count in the feminine, as a digit (цифра) is counted: "одна", "две",
// "три", "четыре"; from five on in digits, which every voice reads right.
[[nodiscard]] Text FeminineCount(int n);

// A count of digits with its noun: "ни одной цифры", "одна цифра", "две
// цифры", "пять цифр", "21 цифра", "11 цифр".
[[nodiscard]] Text CountOfDigits(int n);

// The items one after the other, a comma and a blank between: "0, 1, 2". A
// comma with no blank after it would join two digits into a decimal number.
[[nodiscard]] Text SpokenList(const std::vector<Text>& items);

}  // namespace quorlendix
