#pragma once
// What the Game 2 tests share: a game on scripted draws, a copyable game on
// the real generator, and the player's side of the table (honest answers,
// presses of the answer buttons, what the window shows).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/routing.h"
#include "game1/board1.h"
#include "game1/secret.h"
#include "game2/board2.h"
#include "game2/codes.h"
#include "game2/decision_table.h"
#include "game2/placement.h"
#include "tests/fake_game.h"

namespace quorlendix::testing {

// A Game 2 whose every draw the test hands over.
struct ScriptedGame {
    ScriptedRandom random;
    FixedClock clock;
    FixedMetrics metrics;
    Game game{random, clock, metrics};
};

// A Game 2 on the real generator and a fixed clock. A copy goes on from the
// same point with a generator and clock of its own, so a test can try every
// answer at a move.
struct Session {
    explicit Session(ClockTime start)
        : clock(start), game(random, clock, Metrics())
    {
        OnLoad(game);
    }

    Session(const Session& other)
        : random(other.random), clock(other.clock), game(random, clock, Metrics())
    {
        game.state = other.game.state;
        game.window = other.game.window;
    }

    Session& operator=(const Session&) = delete;

    MersenneRandom random;
    FixedClock clock;
    Game game;

private:
    // One for all sessions, so that a copied window measures like its original.
    static const FixedMetrics& Metrics()
    {
        static const FixedMetrics metrics;
        return metrics;
    }
};

// A time whose minute plus second is sum (0..118).
inline ClockTime TimeWithSum(int sum)
{
    const int minute = std::min(sum, 59);
    return {minute, sum - minute};
}

inline Text Utf16(const std::string& ascii)
{
    return Text(ascii.begin(), ascii.end());
}

inline std::string Ascii(TextView text)
{
    return std::string(text.begin(), text.end());
}

// The honest answer to a guess: how many of its digits stand in their place.
inline int DigitsInPlace(TextView guess, TextView code)
{
    int inPlace = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        inPlace += guess[i] == code[i] ? 1 : 0;
    }
    return inPlace;
}

inline char16_t HonestAnswer(TextView guess, TextView code)
{
    return guess == code ? u'4' : DigitChar(DigitsInPlace(guess, code));
}

// The captions of the answer buttons "0" to "4" that are enabled, in order.
inline Text EnabledAnswers(const WindowModel& window)
{
    Text enabled;
    for (const char16_t caption : TextView(u"01234")) {
        if (window.isEnabled(AnswerButton(caption))) {
            enabled += caption;
        }
    }
    return enabled;
}

inline bool ShowsIdlePattern(const WindowModel& window)
{
    return EnabledButtons(window) == "1000000010";
}

inline bool Shows(const WindowModel& window, TextView text)
{
    return std::ranges::any_of(window.items(), [text](const DrawnItem& item) { return item.text == text; });
}

// The player presses an answer button, as a click on the window does; a
// press on a disabled button is a fault of the game.
inline void Press(Game& game, char16_t caption)
{
    ASSERT_TRUE(game.window.isEnabled(AnswerButton(caption)))
        << "answer " << Ascii(Text(1, caption)) << " is disabled on move " << game.state.moveCount;
    OnClick(game, AnswerButton(caption));
}

inline Text CurrentGuess(const Game& game)
{
    return game.state.guesses.get(game.state.moveCount);
}

// Starts a Game 2 from the rules by two presses of "Игра 2".
inline void StartThroughButtons(Game& game)
{
    OnCommand9MouseDown(game);
    OnCommand9MouseDown(game);
}

// A Game 2 whose probing has just ended with the digits laid out as laid,
// the solver's first guess on move firstMove. The counts and the pair digit
// are what the probing and the laying would have left for these digits.
inline void StartSolverOn(ScriptedGame& table, TextView laid, int firstMove)
{
    table.random.push({0.5, DigitValue(1)});  // the reseed and the first probe
    OnLoad(table.game);
    StartThroughButtons(table.game);

    auto& s = table.game.state;
    const std::array<Integer StateRecord::*, 6> countOfDigit{
        &StateRecord::probeHits1, &StateRecord::probeHits2, &StateRecord::probeHits3,
        &StateRecord::probeHits6, &StateRecord::probeHits4, &StateRecord::probeHits5,
    };
    s.pairDigit = u"5";
    for (int d = 1; d <= 6; ++d) {
        const auto copies = static_cast<Integer>(std::ranges::count(laid, DigitChar(d)));
        s.*countOfDigit[static_cast<std::size_t>(d - 1)] = copies;
        if (copies == 2) {
            s.pairDigit = Text(1, DigitChar(d));
        }
    }
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, Text(1, laid[static_cast<std::size_t>(cell - 1)]));
    }
    s.moveCount = static_cast<Integer>(firstMove);
    s.solverState = 1;
    ChooseSolver(table.game);
    DrawBoard2(table.game);  // as the answer that ended the probing does
}

// Every code made of the digits of laid, each once in the list.
inline std::vector<Text> Arrangements(TextView laid)
{
    Text digits(laid);
    std::ranges::sort(digits);
    std::vector<Text> codes;
    do {
        codes.push_back(digits);
    } while (std::ranges::next_permutation(digits).found);
    return codes;
}

// A code written in the letters of a solver's notation ("ABPP"), turned into
// digits by the letters given and the digits they stand for.
inline Text InDigits(TextView letters, TextView names, TextView digits)
{
    Text code;
    for (const char16_t letter : letters) {
        code += digits[names.find(letter)];
    }
    return code;
}

// The game as an honest player saw it from the move at hand on.
struct HonestPlay {
    std::vector<Text> guesses;  // every guess shown, the found one last
    Text answers;               // the answers given before the "4"
    bool found = false;         // ended by "4"
};

// Answers every guess honestly through the buttons, until "4", a move
// without a guess, an honest answer whose button is disabled, or move 11.
inline HonestPlay PlayHonestly(Game& game, TextView code)
{
    HonestPlay play;
    while (game.state.moveCount <= 10) {
        const Text guess = CurrentGuess(game);
        if (guess == kNoGuess) {
            break;
        }
        play.guesses.push_back(guess);
        const char16_t answer = HonestAnswer(guess, code);
        if (!game.window.isEnabled(AnswerButton(answer))) {
            break;
        }
        OnClick(game, AnswerButton(answer));
        if (answer == u'4') {
            play.found = true;
            break;
        }
        play.answers += answer;
    }
    return play;
}

// Splits "WXYZ XWYZ" into its words.
inline std::vector<Text> Words(TextView text)
{
    std::vector<Text> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(u' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A code of a solver's table, written in letters that stand for the cells,
// with the answers an honest player gives before the "4" and the guesses
// that lead there.
struct HonestCase {
    TextView code;
    TextView answers;
    TextView guesses;  // the first guess included
};

// Plays c on a solver that started on the digits laid, each letter standing
// for the digit at its place in digits, and checks the table's answers,
// guesses and the move of the last one.
inline void ExpectHonestPlay(TextView laid, int firstMove, const HonestCase& c, TextView letters,
                             TextView digits, int lastMove)
{
    ScriptedGame table;
    StartSolverOn(table, laid, firstMove);
    const HonestPlay play = PlayHonestly(table.game, InDigits(c.code, letters, digits));

    EXPECT_TRUE(play.found);
    EXPECT_EQ(play.answers, c.answers);
    std::vector<Text> expected;
    for (const Text& guess : Words(c.guesses)) {
        expected.push_back(InDigits(guess, letters, digits));
    }
    EXPECT_EQ(play.guesses, expected);
    EXPECT_LE(table.game.state.moveCount, lastMove);
}

// The answer buttons left enabled after each trail of answers, given to a
// solver that started on the digits laid.
struct TrailButtons {
    TextView trail;
    TextView enabled;
};

inline void ExpectButtonsAfterTrails(TextView laid, int firstMove, std::span<const TrailButtons> cases)
{
    for (const TrailButtons& c : cases) {
        SCOPED_TRACE(Ascii(c.trail));
        ScriptedGame table;
        StartSolverOn(table, laid, firstMove);
        for (const char16_t answer : c.trail) {
            Press(table.game, answer);
        }
        EXPECT_EQ(EnabledAnswers(table.game.window), c.enabled);
    }
}

}  // namespace quorlendix::testing
