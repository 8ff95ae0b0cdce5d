// Tells the end-to-end test what an honest player answers in a Game 2: the
// game logic itself plays the game that starts at a given minute plus second
// against a given code. Prints the captions of the answer buttons to press,
// the last one "4".
//
//   game2_oracle <minute + second> <code>      e.g.  game2_oracle 50 3621

#include <iostream>
#include <string>

#include "app/shell/routing.h"
#include "tests/fakes.h"

namespace {

using namespace quorlendix;

char DigitsInPlace(const Text& guess, const Text& code)
{
    char inPlace = '0';
    for (std::size_t i = 0; i < code.size() && i < guess.size(); ++i) {
        inPlace = static_cast<char>(inPlace + (guess[i] == code[i] ? 1 : 0));
    }
    return inPlace;
}

std::string HonestAnswers(int sum, const Text& code)
{
    MersenneRandom random;
    testing::FixedClock clock({sum / 2, sum - sum / 2});
    testing::FixedMetrics metrics;
    Game game(random, clock, metrics);
    OnLoad(game);
    OnCommand9MouseDown(game);
    OnCommand9MouseDown(game);

    std::string answers;
    while (answers.size() < 11) {
        const char answer = DigitsInPlace(game.state.guesses.get(game.state.moveCount), code);
        answers += answer;
        if (answer == '4') {
            break;
        }
        OnClick(game, DigitButton(static_cast<char16_t>(answer)));
    }
    return answers;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string code = argc == 3 ? argv[2] : "";
    if (code.size() != 4 || code.find_first_not_of("123456") != std::string::npos) {
        std::cerr << "usage: game2_oracle <minute + second> <code of four digits 1..6>\n";
        return 2;
    }
    std::cout << HonestAnswers(std::stoi(argv[1]), Text(code.begin(), code.end())) << '\n';
    return 0;
}
