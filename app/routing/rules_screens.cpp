#include "app/routing/rules_screens.h"

namespace quorlendix {

namespace {

// The lines both rules screens end with.
constexpr TextView kInternational = u"  Эти правила международные, ";
constexpr TextView kKnownAs = u"  игра известна как Quorlendix .";
// QUORLENDIX_SHORT_VERSION is the project's version, major.minor (CMakeLists.txt).
constexpr TextView kCredit = u"  Quorlendix, версия " QUORLENDIX_SHORT_VERSION u". Приятной игры!";

void PrintRules(WindowModel& window, const RulesText& lines)
{
    window.clear();
    window.setColour(colours::RulesPurple);
    for (const TextView line : lines) {
        window.print(line);
    }
    window.setColour(colours::ButtonText);
}

}  // namespace

// The text begins on the fifth line, below the row of buttons. Leading and
// trailing blanks belong to the texts.
// clang-format off
const RulesText kRules1{
    u"", u"", u"", u"",
    u"  Игра ''Тарвиклон 1''.",
    u"  Компьютер загадал четырехзначное число.",
    u"  Используя только цифры 1,2,3,4,5,6 ",
    u"  отгадайте их комбинацию ! ",
    u"  Знак '$' будет обозначать цифру ",
    u"  (какую либо) стоящую на своем месте, ",
    u"  а '*' это угаданный символ, но не ",
    u"  совпадающий по знакоместу.       ",
    u"",
    kInternational,
    kKnownAs,
    u"",
    kClickToGoOn,
    u"", u"", u"",
    kCredit,
};
// clang-format on

// clang-format off
const RulesText kRules2{
    u"", u"", u"", u"",
    u"  Игра ''Тарвиклон 2''.",
    u" Запишите на бумаге четырехзначное число,",
    u" состоящее из цифр 1,2,3,4,5,6. Компьютер ",
    u" угадает его не более чем за 10 ходов.",
    u" Вам следует вводить количество цифр ",
    u" стоящих на своих местах. Введенное ",
    u" количество 4 -это отгаданная комбинация. ",
    u"",
    u"",
    kInternational,
    kKnownAs,
    u"",
    kClickToGoOn,
    u"", u"", u"",
    kCredit,
};
// clang-format on

void ShowRules1(Game& game)
{
    game.state.screenCode = kRules1Shown;
    PrintRules(game.window, kRules1);
    game.window.apply(patterns::Idle);
}

void ShowRules2(Game& game)
{
    auto& s = game.state;
    s.moveCount = 0;
    s.gameMode = kGame2Rules;
    s.screenCode = kRules2Shown;
    PrintRules(game.window, kRules2);
}

}  // namespace quorlendix
