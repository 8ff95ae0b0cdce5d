// The words a screen reader is given for the game's numbers, scores, rows
// and printed texts: Russian counts agreeing with their noun, every code
// digit by digit, and nothing left that a voice reads as something else.

#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "app/core/fixed_text.h"
#include "app/routing/routing.h"
#include "app/routing/rules_screens.h"
#include "app/routing/screen_shown.h"
#include "app/speech/cyrillic_case.h"
#include "app/speech/speakable_text.h"
#include "app/speech/spoken_numbers.h"
#include "app/speech/spoken_rows.h"
#include "app/speech/spoken_screen.h"
#include "tests/support/test_game.h"
#include "tests/support/texts.h"

namespace quorlendix {
namespace {

using testing::Utf8;

// A case's words as the name of a test.
std::string NameOf(const char* what)
{
    std::string name = what;
    // GoogleTest accepts only letters, digits and underscores in a test's name, so "four stars"
    // becomes "four_stars". Blanks are all that is replaced: a case's words must hold no other
    // punctuation, and no two cases in one table may share them.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Two capitals one after the other: a word a voice spells.
bool HasTwoCapitals(const Text& text)
{
    // The search gives the first of two neighbours that are both capitals, or the end if there are
    // none. "НЕ" is found; "Ёж и Я" is not, as each capital there has no capital beside it.
    return std::adjacent_find(text.begin(), text.end(), [](char16_t a, char16_t b) {
               return IsCapitalLetter(a) && IsCapitalLetter(b);
           }) != text.end();
}

bool IsComma(char16_t c)
{
    return c == u',';
}

struct CountCase {
    int n;
    TextView spoken;
};

// Empty because the cases need no set-up; the class only ties the test body to its table of
// parameters.
class CountsOfDigits : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountsOfDigits, AgreeWithTheirNoun)
{
    EXPECT_EQ(CountOfDigits(GetParam().n), GetParam().spoken);
}

// The table covers the turns of Russian counting. Counts up to four are words and larger ones
// figures. The noun follows the last digit, so 21 and 101 take the singular and 22 the form of
// two; but 11, 12, 14 and 111 take the form of five, whatever their last digit. A rule that looked
// at the last digit alone would pass for 21 and fail for 11.
INSTANTIATE_TEST_SUITE_P(SpokenNumbers, CountsOfDigits,
                         ::testing::Values(CountCase{0, u"ни одной цифры"}, CountCase{1, u"одна цифра"},
                                           CountCase{2, u"две цифры"}, CountCase{3, u"три цифры"},
                                           CountCase{4, u"четыре цифры"}, CountCase{5, u"5 цифр"},
                                           CountCase{11, u"11 цифр"}, CountCase{12, u"12 цифр"},
                                           CountCase{14, u"14 цифр"}, CountCase{21, u"21 цифра"},
                                           CountCase{22, u"22 цифры"}, CountCase{25, u"25 цифр"},
                                           CountCase{101, u"101 цифра"}, CountCase{111, u"111 цифр"}),
                         [](const auto& c) { return "n" + std::to_string(c.param.n); });

// Separators stand only between items: a single digit or item gets none, and an empty code gives
// an empty text. Codes are parted by blanks, lists by a comma and a blank.
TEST(SpokenNumbers, SayCodesDigitByDigitAndListsItemByItem)
{
    EXPECT_EQ(SpokenDigits(u"1243"), u"1 2 4 3");
    EXPECT_EQ(SpokenDigits(u"5"), u"5");
    EXPECT_EQ(SpokenDigits(u""), u"");
    EXPECT_EQ(SpokenList({u"0", u"1", u"2"}), u"0, 1, 2");
    EXPECT_EQ(SpokenList({u"4"}), u"4");
}

// The cases run through the fifteen pairs whose sum is at most four, so a new wording has to be
// entered for each pair it touches.
struct ScoreCase {
    int inPlace;
    int elsewhere;
    TextView spoken;
};

class Scores : public ::testing::TestWithParam<ScoreCase> {};

// The noun for the digits is said once: with 2 and 1 the second part is only "одна не на своём
// месте". The word for the place agrees with the count of its own part, plural for the two and
// singular for the one. Only four in place is led by "все"; four elsewhere is not.
TEST_P(Scores, CountWhatTheMarksMean)
{
    EXPECT_EQ(SpokenScore(GetParam().inPlace, GetParam().elsewhere), GetParam().spoken);
}

// Every score a guess of four digits can get.
INSTANTIATE_TEST_SUITE_P(
    SpokenRows, Scores,
    ::testing::Values(ScoreCase{0, 0, u"ни одной верной цифры"}, ScoreCase{0, 1, u"одна цифра не на своём месте"},
                      ScoreCase{0, 2, u"две цифры не на своих местах"},
                      ScoreCase{0, 3, u"три цифры не на своих местах"},
                      ScoreCase{0, 4, u"четыре цифры не на своих местах"},
                      ScoreCase{1, 0, u"одна цифра на своём месте"},
                      ScoreCase{1, 1, u"одна цифра на своём месте, одна не на своём месте"},
                      ScoreCase{1, 2, u"одна цифра на своём месте, две не на своих местах"},
                      ScoreCase{1, 3, u"одна цифра на своём месте, три не на своих местах"},
                      ScoreCase{2, 0, u"две цифры на своих местах"},
                      ScoreCase{2, 1, u"две цифры на своих местах, одна не на своём месте"},
                      ScoreCase{2, 2, u"две цифры на своих местах, две не на своих местах"},
                      ScoreCase{3, 0, u"три цифры на своих местах"},
                      ScoreCase{3, 1, u"три цифры на своих местах, одна не на своём месте"},
                      ScoreCase{4, 0, u"все четыре цифры на своих местах"}),
    [](const auto& c) { return "in" + std::to_string(c.param.inPlace) + "_else" + std::to_string(c.param.elsewhere); });

struct RowCase {
    const char* what;
    // Owns its text, because the functions under test build it while the table is being made. The
    // view beside it can point at a literal, which lasts as long as the program.
    Text spoken;
    TextView expected;
};

class Rows : public ::testing::TestWithParam<RowCase> {};

// The calls under test have already run by now, as arguments of the table, so the body only
// compares their results.
TEST_P(Rows, NameTheirNumberAndSayEveryDigit)
{
    EXPECT_EQ(GetParam().spoken, GetParam().expected);
}

// A guess is scored from the marks after its blank: "1243 $$**" gives two in place and two
// elsewhere. Without marks the length decides: the full row "1111" is told as having no right
// digit, while the unfinished "12" gets no score at all. A move with the guess 7777 is told as
// having no guess, not as four sevens.
INSTANTIATE_TEST_SUITE_P(
    SpokenRows, Rows,
    ::testing::Values(
        RowCase{"typed", SpokenGuess(3, u"12"), u"Попытка 3, 1 2"},
        RowCase{"scored", SpokenGuess(5, u"1243 $$**"),
                u"Попытка 5, 1 2 4 3, две цифры на своих местах, две не на своих местах"},
        RowCase{"missed", SpokenGuess(51, u"1111"), u"Попытка 51, 1 1 1 1, ни одной верной цифры"},
        RowCase{"four stars", SpokenGuess(12, u"3456 ****"), u"Попытка 12, 3 4 5 6, четыре цифры не на своих местах"},
        RowCase{"won", SpokenGuess(18, u"3152 $$$$"), u"Попытка 18, 3 1 5 2, все четыре цифры на своих местах"},
        RowCase{"empty", SpokenEmptyGuess(6), u"Попытка 6, пусто"},
        RowCase{"move", SpokenMove(2, u"2222"), u"Ход 2, догадка 2 2 2 2"},
        RowCase{"move without a guess", SpokenMove(7, u"7777"), u"Ход 7, догадки нет"},
        RowCase{"answer", SpokenAnswer(u"0"), u"ответ 0"}),
    [](const auto& c) { return NameOf(c.param.what); });

struct SpeakableCase {
    const char* what;
    TextView printed;
    TextView spoken;
};

class SpeakableTexts : public ::testing::TestWithParam<SpeakableCase> {};

// Compares the whole text, so a blank left over or a pause doubled by one replacement fails the
// case as surely as a wrong word.
TEST_P(SpeakableTexts, SayWhatThePrintMeans)
{
    EXPECT_EQ(Speakable(GetParam().printed), GetParam().spoken);
}

// Several cases guard one rule against another. A comma gains a blank between digits but not a
// second one in words, and the stop in "1.0" becomes a word while the one ending the sentence
// stays. Brackets turn into commas, yet not after a comma or at the start, where a pause would
// follow no word. Capitals are lowered in "НЕ" but kept in a lone "Я".
INSTANTIATE_TEST_SUITE_P(
    SpeakableText, SpeakableTexts,
    ::testing::Values(
        SpeakableCase{"a list of digits", u"цифр 1,2,3,4,5,6. Компьютер", u"цифр 1, 2, 3, 4, 5, 6. Компьютер"},
        SpeakableCase{"a comma in words", u"место, а", u"место, а"},
        SpeakableCase{"the score marks", u"Знак '$' и '*' это", u"Знак доллар и звёздочка это"},
        SpeakableCase{"a quoted name", u"Игра ''Тарвиклон 1''.", u"Игра Тарвиклон 1."},
        SpeakableCase{"a word in capitals", u"Комбинация НЕ угадана.", u"Комбинация не угадана."},
        SpeakableCase{"a capital beginning a word", u"Ёж и Я", u"Ёж и Я"},
        SpeakableCase{"an ellipsis", u"Щелкните для продолжения...", u"Щелкните для продолжения."},
        SpeakableCase{"runs of blanks", u"  версия 1.0.   Приятной  ", u"версия 1 точка 0. Приятной"},
        SpeakableCase{"brackets", u"цифру   (какую либо) стоящую", u"цифру, какую либо, стоящую"},
        SpeakableCase{"a bracket after a comma", u"место, (так) и", u"место, так, и"},
        SpeakableCase{"an exclamation mark", u"комбинацию ! Знак", u"комбинацию. Знак"},
        SpeakableCase{"an exclamation mark at the end", u"Приятной игры!", u"Приятной игры."},
        SpeakableCase{"a full stop after a blank", u"как Quorlendix . Щелкните", u"как Quorlendix. Щелкните"},
        SpeakableCase{"a dash before a word", u"количество 4 -это", u"количество 4 это"},
        SpeakableCase{"a hyphen in a word", u"из-за Вашей ошибки.", u"из за Вашей ошибки."},
        SpeakableCase{"a long dash", u"4 \u2014 это", u"4 это"},
        SpeakableCase{"a sign at the start", u"(так) и", u"так, и"}),
    [](const auto& c) { return NameOf(c.param.what); });

// Both rules screens in words: nothing a voice would read as a decimal
// fraction, a raw mark, a quote or a word to spell, and every word kept;
// where the print asks for a click, the words end with the key that starts
// the game.
TEST(SpeakableText, LeavesNothingInTheRulesThatAVoiceMisreads)
{
    using Show = void (*)(Game&);
    // Either handler shows its own rules with one press from the start, so the checks below serve
    // for both screens.
    const std::array<Show, 2> rulesScreens{OnCommand1MouseDown, OnCommand9MouseDown};
    for (const Show show : rulesScreens) {
        // A new game each time, so the second rules screen is reached from the start and not from
        // the first one.
        testing::ScriptedGame f;
        show(f.game);
        const Text words = SpeakScreen(f.game).title;
        // Used for the failure messages and for searches with narrow literals. The checks on
        // single characters stay on the wide text, since a Cyrillic letter takes two bytes in
        // UTF-8 and neighbouring bytes are not neighbouring letters.
        const std::string spoken = Utf8(words);
        // Slides over three characters at a time: "1,2" is caught, "1, 2" is not. The bound adds
        // to i instead of subtracting from the unsigned size, which would wrap for a text shorter
        // than two.
        for (std::size_t i = 0; i + 2 < words.size(); ++i) {
            EXPECT_FALSE(IsDigit(words[i]) && IsComma(words[i + 1]) && IsDigit(words[i + 2])) << spoken;
        }
        EXPECT_EQ(spoken.find_first_of("$*'"), std::string::npos) << spoken;
        EXPECT_EQ(spoken.find(".."), std::string::npos) << spoken;
        EXPECT_FALSE(HasTwoCapitals(words)) << spoken;
        // The checks above would also pass for an empty text; this one needs the list of digits to
        // be there, with its blanks.
        EXPECT_NE(spoken.find("1, 2, 3, 4, 5, 6"), std::string::npos) << spoken;
        EXPECT_EQ(spoken.find("Щелкните"), std::string::npos) << spoken;
        // The expected ending depends on the screen now shown, so each of the two rules screens is
        // held to its own words.
        EXPECT_TRUE(words.ends_with(HowToStart(ScreenShown(f.state)))) << spoken;
    }
}

}  // namespace
}  // namespace quorlendix
