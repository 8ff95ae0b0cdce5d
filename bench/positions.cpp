/*
 * Takes wrong guesses from the list of all codes, and walks honest games until one reaches move
 * ten.
 */
#include "bench/positions.h"

#include "tests/support/all_codes.h"
#include "tests/support/exhaustive_walks.h"

namespace quorlendix::bench {

Text WrongGuess(TextView secret, int n)
{
    static const std::vector<Text> codes = testing::AllCodes();
    const Text& guess = codes[static_cast<std::size_t>(n) % codes.size()];
    // With the secret at index 5, rows 5 and 6 both get the code at index 6.
    return guess == secret ? codes[(static_cast<std::size_t>(n) + 1) % codes.size()] : guess;
}

TenMoveGame FindTenMoveGame()
{
    // Stays value-initialized if no game gets that far.
    TenMoveGame found{};
    testing::WalkHonestGames([&found](const testing::HonestGame& ended) {
        if (ended.game.state.moveCount < 10) {
            return true;
        }
        found = {testing::TimeWithSum(ended.sum), ended.code};
        return false;
    });
    return found;
}

}  // namespace quorlendix::bench
