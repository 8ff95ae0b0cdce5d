// Tells the end-to-end test what an honest player answers in a Game 2: the
// game logic itself plays the game that starts at a given minute plus second
// against a given code. Prints the captions of the answer buttons to press,
// the last one "4".
//
//   game2_oracle <minute + second> <code>      e.g.  game2_oracle 50 3621

#include <iostream>
#include <string>

#include "app/routing/routing.h"
#include "tests/support/game2_player.h"
#include "tests/support/test_game.h"

namespace {

using namespace quorlendix;

std::string HonestAnswers(int sum, const Text& code)
{
    testing::Session session(testing::TimeWithSum(sum));
    testing::StartThroughButtons(session.game);

    std::string answers;
    while (answers.size() < 11) {
        const char16_t answer = testing::HonestAnswer(testing::CurrentGuess(session.game), code);
        answers += static_cast<char>(answer);
        if (answer == u'4') {
            break;
        }
        OnClick(session.game, DigitButton(answer));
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
