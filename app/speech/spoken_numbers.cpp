/*
 * Words Russian counts, digit strings and lists. CountOfDigits makes two separate choices from one
 * number: FeminineCount gives the numeral, a word up to four and figures beyond, while CaseAfter
 * and DigitNoun give the form of the noun. No state is kept between calls.
 */
#include "app/speech/spoken_numbers.h"

#include <array>

namespace quorlendix {

namespace {

// The noun after a count: one (and 21, 31, ...), two to four (and 22 to
// 24, ...), and the rest, the teens among them.
enum class NounCase { Singular, Paucal, Plural };

NounCase CaseAfter(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    // Tested before the last digit, as 11 ends in 1 and 12 in 2 yet both take the plural; 111
    // lands here too, while 21 goes on to the singular.
    if (lastTwo >= 11 && lastTwo <= 14) {
        return NounCase::Plural;
    }
    if (last == 1) {
        return NounCase::Singular;
    }
    return last >= 2 && last <= 4 ? NounCase::Paucal : NounCase::Plural;
}

TextView DigitNoun(NounCase c)
{
    switch (c) {
    case NounCase::Singular: return u"цифра";
    case NounCase::Paucal: return u"цифры";
    case NounCase::Plural: break;
    }
    return u"цифр";
}

}  // namespace

Text SpokenDigits(TextView digits)
{
    Text spoken;
    for (const char16_t digit : digits) {
        if (!spoken.empty()) {
            spoken += u' ';
        }
        spoken += digit;
    }
    return spoken;
}

Text FeminineCount(int n)
{
    static constexpr std::array<TextView, 4> kWords{u"одна", u"две", u"три", u"четыре"};
    if (n >= 1 && n <= static_cast<int>(kWords.size())) {
        return Text(kWords[static_cast<std::size_t>(n - 1)]);
    }
    return DecimalText(n);
}

Text CountOfDigits(int n)
{
    // Zero has a phrase of its own, since FeminineCount would give the figure 0.
    if (n <= 0) {
        return u"ни одной цифры";
    }
    return FeminineCount(n) + u' ' + Text(DigitNoun(CaseAfter(n)));
}

Text SpokenList(const std::vector<Text>& items)
{
    Text spoken;
    for (const Text& item : items) {
        if (!spoken.empty()) {
            spoken += u", ";
        }
        spoken += item;
    }
    return spoken;
}

}  // namespace quorlendix
