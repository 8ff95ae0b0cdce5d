#pragma once
// The rows of both boards in words, as a screen reader says them: the
// number of the guess or move, its digits one by one, a Game 1 score as
// counts that say what they count, and a Game 2 answer named as one.

#include "app/core/fixed_text.h"

namespace quorlendix {

// A Game 1 score: how many digits stand in their places ('$') and how
// many more are in the code elsewhere ('*'): "две цифры на своих местах,
// одна не на своём месте"; no digit of the code at all: "ни одной верной
// цифры".
[[nodiscard]] Text SpokenScore(int inPlace, int elsewhere);

// Guess n of Game 1 as its row shows it (the digits typed, and once
// submitted a blank and the score): "Попытка 5, 1 2 4 3, ...". The number and the digits
// stand apart by a comma, which a voice pauses at and never names.
[[nodiscard]] Text SpokenGuess(int n, TextView row);

// Guess n of Game 1 while no digit of it is typed: "Попытка 6, пусто".
[[nodiscard]] Text SpokenEmptyGuess(int n);

// Move m of Game 2 with its guess: "Ход 2, догадка 2 2 2 2".
[[nodiscard]] Text SpokenMove(int m, TextView guess);

// An answer given to a Game 2 guess: "ответ 0".
[[nodiscard]] Text SpokenAnswer(TextView answer);

}  // namespace quorlendix
