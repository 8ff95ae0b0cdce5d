// Tells the end-to-end test what to guess next in a Game 1: the first code
// that the game's own scoring gives every score read so far, so that a test
// breaks a secret it cannot see in a few guesses.
//
//   game1_oracle [<guess>:<score>]...      e.g.  game1_oracle 1122: 3344:$*

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "game1/scoring.h"
#include "tests/support/all_codes.h"
#include "tests/support/test_game.h"

namespace {

using namespace quorlendix;

Text Scored(testing::ScriptedGame& game, const Text& secret, const Text& guess)
{
    game.state.secret = secret;
    game.state.guess = guess;
    ScoreGuess(game.game);
    return game.state.score;
}

bool IsCode(const std::string& code)
{
    return code.size() == 4 && code.find_first_not_of("123456") == std::string::npos;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::pair<Text, Text>> scored;
    for (int i = 1; i < argc; ++i) {
        const std::string pair = argv[i];
        const std::string guess = pair.substr(0, 4);
        const std::string score = pair.size() > 5 ? pair.substr(5) : "";
        if (pair.size() < 5 || pair[4] != ':' || !IsCode(guess) || score.find_first_not_of("$*") != std::string::npos) {
            std::cerr << "usage: game1_oracle [<guess of four digits 1..6>:<score of $ and *>]...\n";
            return 2;
        }
        scored.emplace_back(Text(guess.begin(), guess.end()), Text(score.begin(), score.end()));
    }
    testing::ScriptedGame game;
    for (const Text& code : testing::AllCodes()) {
        bool fits = true;
        for (const auto& [guess, score] : scored) {
            fits = fits && Scored(game, code, guess) == score;
        }
        if (fits) {
            std::cout << std::string(code.begin(), code.end()) << '\n';
            return 0;
        }
    }
    std::cerr << "no code gives every one of these scores\n";
    return 1;
}
