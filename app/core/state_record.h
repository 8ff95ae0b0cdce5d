#pragma once
// The one record that holds the whole state of both games. It belongs to the
// window and lives as long as it. Every variable does one job, so that what
// one game keeps never changes what the other shows. The few that both games
// write hold one kind of value for both and are written before they are read:
// foundPos and work the results of at() and PutAt(), loopIndex the row a
// repaint reached, pressed the caption of the last digit button, moveCount
// the move of a Game 2.

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/core/clock.h"
#include "app/core/fixed_text.h"
#include "app/core/one_based_array.h"

namespace quorlendix {

using Integer = std::int16_t;

inline constexpr Integer kGame1 = 99;       // gameMode: Game 1, and the start state
inline constexpr Integer kGame2Rules = 1;   // gameMode: the rules of Game 2 are shown
inline constexpr Integer kGame2InPlay = 2;  // gameMode: a Game 2 is in play

// screenCode: which screen of Game 1's side is due.
inline constexpr TextView kRules1Due = u"B";    // the rules come with "Игра 1"; also a Game 1 in play
inline constexpr TextView kRules1Shown = u"E";  // the rules of Game 1 are shown
inline constexpr TextView kRules2Shown = u"F";  // the rules of Game 2 are shown

// pressed, after the last guess of a Game 1 missed.
inline constexpr TextView kLostMark = u"A";

// Game 2 counts the digits of the code with at most five probes of one digit;
// the sixth digit, which no probe shows, follows them in probes and probeHits.
inline constexpr int kProbeCount = 5;
inline constexpr int kSixthDigit = kProbeCount + 1;

// Game 2's probes and their answers, numbered as the record's texts are.
template <std::size_t Count>
using IntegerArray = OneBasedArray<Integer, Count>;

struct StateRecord {
    // --- Integers ---
    Integer scratchFlag = 0;    // Game 1 secret draw: the mode, 1 distinct digits, 0 independent
    Integer rowPending = 0;     // Game 1 repaint: 1 while a row is being typed
    Integer drawCounter = 0;    // Game 1 secret draw: its loop counter, 4 after distinct digits, 5 else
    Integer typedCount = 0;     // Game 1: digits typed in the current row, 0..4
    Integer rowIndex = 0;       // Game 1: row of the current guess in its column, 0..16
    Integer foundPos = 0;       // result of at(): 1..4, or 0 when not found
    Integer colIndex = 0;       // Game 1: column of the current guess, 0..2 (3 after a 51st-guess win)
    Integer loopIndex = 0;      // row counter of both board repaints; keeps the last row drawn
    Integer solverState = 0;    // Game 2: 0 probing, 1 probing ended, then the solver's states
    Integer endFlag = 0;        // Game 2: 0 none, 1 forced final guess shown, 2 error, 4 solved
    Integer positionTries = 0;  // Game 2 triple solver: positions tried so far
    Integer singlesKept = 0;    // Game 2 pair solver, first call: single digits moved to the front
    Integer cellsScanned = 0;   // Game 2 pair solver, first call: cells scanned for single digits
    Integer gameMode = kGame1;  // 99 Game 1, 1 Game 2 rules, 2 Game 2 in play
    Integer moveCount = 0;      // Game 2: guesses shown so far, the current move
    Integer randDigit = 0;      // Game 2: the last digit or cell drawn

    // --- Date ---
    ClockTime startTime{};  // Game 1: when the secret was drawn; seeds its mode

    // --- Texts ---
    Text entry;  // Game 1: digits typed in the current row
    // kRules1Due, kRules1Shown or kRules2Shown
    Text screenCode{kRules1Due};
    Text work;             // scoring: masked copy of the secret; result of PutAt
    Text guess;            // Game 1: the submitted guess, masked by the scoring
    Text pressed;          // caption digit of the last digit button; kLostMark after a lost Game 1
    Text score;            // Game 1: score of the last guess
    Text secret;           // Game 1: the secret; empty until the first Game 1
    Text pairDigit;        // Game 2: the digit that occurs exactly twice; "5" when none does
    Text answerTrail;      // Game 2: answers given to a table solver since its first guess
    Text placesTried;      // Game 2 triple solver: places of the single digit tried, in order
    Text tripledDigit;     // Game 2 triple solver: the digit that occurs three times
    Text singleDigit;      // Game 2 triple solver: the digit that occurs once
    Text firstPairDigit;   // Game 2 two-pairs solver: one of its two digits
    Text secondPairDigit;  // Game 2 two-pairs solver: the other one

    // --- Arrays, 1-based ---
    FixedTextArray<51, 9> history;  // Game 1 board: row n as drawn
    FixedTextArray<4, 1> cells;     // Game 2 working arrangement; "9" a free cell
    FixedTextArray<11, 4> guesses;  // Game 2: guess of move k; "7777" a move without a guess
    FixedTextArray<11, 1> answers;  // Game 2: answer to move k; a blank while unanswered
    // Game 2: probes(k) is the k-th probe, four copies of one digit, "8888"
    // until shown; probes(6) four copies of the sixth digit, "9999" until known.
    FixedTextArray<kSixthDigit, 4> probes;
    // Game 2: probeHits(k) is the answer to probe k, how often its digit
    // occurs in the code; probeHits(6) what is left for the sixth digit.
    IntegerArray<kSixthDigit> probeHits;
};

}  // namespace quorlendix
