/*
 * Joins counts and digits into the Russian phrase for one board row. SpokenGuess splits a printed
 * Game 1 row into its leading digits and the marks behind them, and passes the counts of the marks
 * to SpokenScore. The Game 2 phrases get guess and answer as separate texts.
 */
#include "app/speech/spoken_rows.h"

#include <algorithm>

#include "app/core/fixed_text.h"
#include "app/speech/spoken_numbers.h"
#include "game2/codes.h"

namespace quorlendix {

namespace {

constexpr std::size_t kCodeLength = 4;

// "на своём месте" after one, "на своих местах" after more.
TextView PlaceOf(int count)
{
    return count == 1 ? u"на своём месте" : u"на своих местах";
}

}  // namespace

Text SpokenScore(int inPlace, int elsewhere)
{
    if (inPlace == static_cast<int>(kCodeLength)) {
        return u"все четыре цифры на своих местах";
    }
    // With both counts at zero neither branch below would add a word and the phrase would be
    // empty.
    if (inPlace == 0 && elsewhere == 0) {
        return u"ни одной верной цифры";
    }
    Text spoken;
    if (inPlace > 0) {
        spoken = CountOfDigits(inPlace) + u' ' + Text(PlaceOf(inPlace));
    }
    if (elsewhere > 0) {
        // The noun once, with the first count: "две цифры ..., одна не ...".
        spoken += spoken.empty() ? CountOfDigits(elsewhere) : u", " + FeminineCount(elsewhere);
        spoken += u" не " + Text(PlaceOf(elsewhere));
    }
    return spoken;
}

Text SpokenGuess(int n, TextView row)
{
    // The length of the leading run of digits: "12" gives 2 and no score, "1243 $$**" gives 4 and
    // the counts 2 and 2.
    const auto typed = static_cast<std::size_t>(std::find_if_not(row.begin(), row.end(), IsDigit) - row.begin());
    Text spoken = u"Попытка " + DecimalText(n) + u", " + SpokenDigits(row.substr(0, typed));
    // A full run of digits counts as submitted, so four digits with no mark behind them are told
    // as having no right digit.
    if (typed == kCodeLength) {
        const TextView score = row.substr(typed);
        const auto count = [score](char16_t mark) {
            return static_cast<int>(std::count(score.begin(), score.end(), mark));
        };
        spoken += u", " + SpokenScore(count(u'$'), count(u'*'));
    }
    return spoken;
}

Text SpokenEmptyGuess(int n)
{
    return u"Попытка " + DecimalText(n) + u", пусто";
}

Text SpokenMove(int m, TextView guess)
{
    const Text move = u"Ход " + DecimalText(m);
    return guess == kNoGuess ? move + u", догадки нет" : move + u", догадка " + SpokenDigits(guess);
}

Text SpokenAnswer(TextView answer)
{
    return u"ответ " + Text(answer);
}

}  // namespace quorlendix
