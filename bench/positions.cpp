#include "bench/positions.h"

#include "game2/tests/exhaustive_walk.h"
#include "tests/all_codes.h"

namespace quorlendix::bench {

Text WrongGuess(TextView secret, int n)
{
    static const std::vector<Text> codes = testing::AllCodes();
    const Text& guess = codes[static_cast<std::size_t>(n) % codes.size()];
    return guess == secret ? codes[(static_cast<std::size_t>(n) + 1) % codes.size()] : guess;
}

TenMoveGame FindTenMoveGame()
{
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
