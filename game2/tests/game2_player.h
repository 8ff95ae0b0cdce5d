#pragma once
// The player's side of a Game 2, without a test framework: a copyable game
// on the real generator, honest answers given through the buttons, and what
// the window shows.

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/routing.h"
#include "game2/codes.h"
#include "game2/moves.h"
#include "tests/fake_game.h"

namespace quorlendix::testing {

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
        if (window.isEnabled(DigitButton(caption))) {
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
        if (!game.window.isEnabled(DigitButton(answer))) {
            break;
        }
        OnClick(game, DigitButton(answer));
        if (answer == u'4') {
            play.found = true;
            break;
        }
        play.answers += answer;
    }
    return play;
}

}  // namespace quorlendix::testing
