#include "app/shell/button_descriptions.h"

#include <array>

namespace quorlendix {

namespace {

using Descriptions = std::array<TextView, kButtonCount>;  // Command1 first

constexpr TextView kShowRules1 = u"Показать правила игры 1";
constexpr TextView kShowRules2 = u"Показать правила игры 2";
constexpr TextView kStartGame1 = u"Начать игру 1";
constexpr TextView kStartGame2 = u"Начать игру 2";
constexpr TextView kUnusedInGame1 = u"В игре 1 не используется";
constexpr TextView kUnusedInGame2 = u"В игре 2 не используется";

// Digits and "<" of Game 1, from Command2 ("0") to Command8 ("6").
constexpr std::array<TextView, 7> kTypeDigit{
    kUnusedInGame1,     u"Набрать цифру 1", u"Набрать цифру 2", u"Набрать цифру 3",
    u"Набрать цифру 4", u"Набрать цифру 5", u"Набрать цифру 6",
};
constexpr TextView kEraseDigit = u"Стереть последнюю набранную цифру";

// The answers of Game 2, from Command2 ("0") to Command6 ("4").
constexpr std::array<TextView, 5> kAnswer{
    u"Ответ: ни одна цифра не стоит на своём месте",
    u"Ответ: одна цифра стоит на своём месте",
    u"Ответ: две цифры стоят на своих местах",
    u"Ответ: три цифры стоят на своих местах",
    u"Ответ: все четыре цифры на своих местах, комбинация угадана",
};

constexpr Descriptions Game1Side(TextView game1Button)
{
    return {game1Button,   kTypeDigit[0], kTypeDigit[1], kTypeDigit[2], kTypeDigit[3],
            kTypeDigit[4], kTypeDigit[5], kTypeDigit[6], kShowRules2,   kEraseDigit};
}

constexpr Descriptions Game2Side(TextView game2Button)
{
    return {kShowRules1, kAnswer[0],     kAnswer[1],     kAnswer[2],  kAnswer[3],
            kAnswer[4],  kUnusedInGame2, kUnusedInGame2, game2Button, kUnusedInGame2};
}

// By screen, in the order of Screen. The buttons a game does not use are
// switched off throughout it; the others say what they do in the game whose
// side the window is on, also on its rules, where they wait for the start.
// A game button pressed on its own rules starts the game.
constexpr std::array kByScreen{
    Game1Side(kShowRules1),  // the start
    Game1Side(kStartGame1),  // rules of Game 1
    Game1Side(kShowRules1),  // Game 1 board
    Game2Side(kStartGame2),  // rules of Game 2
    Game2Side(kShowRules2),  // Game 2 board
};

}  // namespace

TextView ButtonDescription(Screen screen, Button button)
{
    return kByScreen[static_cast<std::size_t>(screen)][IndexOf(button)];
}

}  // namespace quorlendix
