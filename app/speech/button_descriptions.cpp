#include "app/speech/button_descriptions.h"

#include <array>

#include "app/routing/screen_shown.h"

namespace quorlendix {

namespace {

using Descriptions = std::array<TextView, kButtonCount>;  // Command1 first

constexpr TextView kShowRules1 = u"Показать правила игры 1";
constexpr TextView kShowRules2 = u"Показать правила игры 2";
constexpr TextView kStartGame1 = u"Начать игру 1";
constexpr TextView kStartGame2 = u"Начать игру 2";
constexpr TextView kUnusedInGame1 = u"В игре 1 не используется";
constexpr TextView kUnusedInGame2 = u"В игре 2 не используется";

// The game buttons during a game: any key on "Игра 1", Space or Enter on
// "Игра 2", and a mouse press on either, end it and show the rules.
constexpr TextView kGame1EndedForRules1 = u"Любая клавиша или щелчок здесь прервёт игру 1 и покажет её правила";
constexpr TextView kGame1EndedForRules2 = u"Пробел или щелчок здесь прервёт игру 1 и покажет правила игры 2";
constexpr TextView kGame2EndedForRules1 = u"Любая клавиша или щелчок здесь прервёт игру 2 и покажет правила игры 1";
constexpr TextView kGame2EndedForRules2 = u"Пробел или щелчок здесь прервёт игру 2 и покажет её правила";

// Digits and "<" of Game 1, from Command2 ("0") to Command8 ("6").
constexpr std::array<TextView, 7> kTypeDigit{
    kUnusedInGame1,     u"Набрать цифру 1", u"Набрать цифру 2", u"Набрать цифру 3",
    u"Набрать цифру 4", u"Набрать цифру 5", u"Набрать цифру 6",
};
constexpr TextView kEraseDigit = u"Стереть последнюю набранную цифру";

// The answers of Game 2, from Command2 ("0") to Command6 ("4").
constexpr std::array<TextView, 5> kAnswer{
    u"Ответить, что ни одна цифра не стоит на своём месте",
    u"Ответить, что одна цифра стоит на своём месте",
    u"Ответить, что две цифры стоят на своих местах",
    u"Ответить, что три цифры стоят на своих местах",
    u"Ответить, что все четыре цифры на своих местах, комбинация угадана",
};

constexpr Descriptions Game1Side(TextView game1Button, TextView game2Button)
{
    return {game1Button,   kTypeDigit[0], kTypeDigit[1], kTypeDigit[2], kTypeDigit[3],
            kTypeDigit[4], kTypeDigit[5], kTypeDigit[6], game2Button,   kEraseDigit};
}

constexpr Descriptions Game2Side(TextView game1Button, TextView game2Button)
{
    return {game1Button, kAnswer[0],     kAnswer[1],     kAnswer[2],  kAnswer[3],
            kAnswer[4],  kUnusedInGame2, kUnusedInGame2, game2Button, kUnusedInGame2};
}

// The buttons a game does not use are switched off throughout it; the
// others say what they do in the game whose side the window is on, also on
// its rules, where they wait for the start. A game button pressed on its
// own rules starts the game.
Descriptions DescriptionsOn(Screen screen, bool inPlay)
{
    switch (screen) {
    case Screen::Start: break;
    case Screen::Rules1: return Game1Side(kStartGame1, kShowRules2);
    case Screen::Board1:
        return inPlay ? Game1Side(kGame1EndedForRules1, kGame1EndedForRules2) : Game1Side(kShowRules1, kShowRules2);
    case Screen::Rules2: return Game2Side(kShowRules1, kStartGame2);
    case Screen::Board2:
        return inPlay ? Game2Side(kGame2EndedForRules1, kGame2EndedForRules2) : Game2Side(kShowRules1, kShowRules2);
    }
    return Game1Side(kShowRules1, kShowRules2);
}

}  // namespace

TextView ButtonDescription(const Game& game, Button button)
{
    return DescriptionsOn(ScreenShown(game.state), GameInPlay(game))[IndexOf(button)];
}

}  // namespace quorlendix
