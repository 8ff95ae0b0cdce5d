#pragma once
// How every part of Game 2 makes its move: the guess of the current move,
// often written as the cells it joins, and the answer buttons it leaves.

#include <array>

#include "app/core/buttons.h"
#include "app/core/game.h"

namespace quorlendix {

// The cell numbers whose digits a guess joins, first position first:
// {3, 3, 1, 2} is cells(3), cells(3), cells(1), cells(2).
using CellOrder = std::array<int, 4>;
inline constexpr CellOrder kAsLaid{1, 2, 3, 4};

struct Move {
    CellOrder guess = kAsLaid;
    TextView enable{};   // captions of the answer buttons switched on first,
    TextView disable{};  // then those switched off; the others keep their state
};

// A whole button pattern of a Game 2: "Игра 1", "Игра 2" and the answer
// buttons of the captions on, every other button off.
constexpr ButtonPattern AnswersLeft(TextView captions)
{
    using enum Switch;
    ButtonPattern pattern{On, Off, Off, Off, Off, Off, Off, Off, On, Off};
    for (const char16_t caption : captions) {
        pattern[IndexOf(DigitButton(caption))] = On;
    }
    return pattern;
}

Text JoinCells(const StateRecord& state, const CellOrder& order);

void SwitchAnswerButtons(WindowModel& window, TextView enable, TextView disable);

// Writes the guess of the current move.
void ShowGuess(Game& game, TextView guess);

void MakeMove(Game& game, const Move& move);

}  // namespace quorlendix
