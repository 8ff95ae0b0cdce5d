// What a screen reader is told after each event of whole games, in the
// order of play: one announcement for every press, each in words.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
#include "app/speech/announcements.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"
#include "tests/support/texts.h"

namespace quorlendix {
namespace {

using testing::Utf8;

struct Step {
    Event event;
    TextView told;  // the whole announcement; a rules screen only by its start
};

Step Click(char key, TextView told)
{
    return {ClickOn(key == '<' ? Button::Command10 : DigitButton(static_cast<char16_t>(key))), told};
}

// A game whose Game 1 secret and Game 2 probes are the draws for 1234: the
// reseed of Game 2 takes the first, then come 1111 and 2222.
class Announcements : public ::testing::Test {
protected:
    void SetUp() override { f.random.push(testing::SecretDraws(u"1234")); }

    // Raises each event and checks what it told.
    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            const SpokenScreen before = SpeakScreen(f.game);
            RouteEvent(f.game, step.event);
            const Raised raised = step.event.kind == EventKind::Click ? Raised::ByDigitOrBack : Raised::ByOther;
            const Text told = Announcement(before, SpeakScreen(f.game), raised);
            const bool rules = step.told.starts_with(u"Игра Тарвиклон");
            EXPECT_EQ(rules ? told.substr(0, step.told.size()) : told, step.told) << testing::Describe(step.event);
        }
    }

    // The misses of a Game 1 but the last, typed without a look at what they tell.
    void Miss(int guesses)
    {
        for (int n = 0; n < guesses; ++n) {
            testing::TypeDigits(f.game, "5555");
        }
    }

    testing::ScriptedGame f;
};

TEST_F(Announcements, TellEveryPressOfAGame1WonInWords)
{
    Play({
        {testing::kGame1Mouse,
         u"Игра Тарвиклон 1. Компьютер загадал четырехзначное число. Используя только цифры "
         u"1, 2, 3, 4, 5, 6 отгадайте их комбинацию."},
        {testing::kGame1Mouse, u"Игра 1. Попытка 1, пусто."},
        Click('1', u"1."),
        Click('2', u"1 2."),
        Click('<', u"1."),
        Click('<', u"Попытка 1, пусто."),
        Click('<', u"Попытка 1, пусто."),
        Click('1', u"1."),
        Click('2', u"1 2."),
        Click('4', u"1 2 4."),
        Click('3', u"Попытка 1, 1 2 4 3, две цифры на своих местах, две не на своих местах."),
        Click('5', u"5."),
        Click('5', u"5 5."),
        Click('5', u"5 5 5."),
        Click('6', u"Попытка 2, 5 5 5 6, ни одной верной цифры."),
        Click('1', u"1."),
        Click('2', u"1 2."),
        Click('3', u"1 2 3."),
        Click('4', u"Попытка 3, 1 2 3 4, все четыре цифры на своих местах. Комбинация угадана."),
        {kEraseAndPaint, u""},
        {kPageMouseDown, u""},
    });
}

TEST_F(Announcements, TellTheLastGuessOfAGame1LostAndNothingOnItsRepaint)
{
    Play({{testing::kGame1Mouse, u"Игра Тарвиклон 1."}, {testing::kGame1Mouse, u"Игра 1. Попытка 1, пусто."}});
    Miss(50);
    Play({
        Click('5', u"5."),
        Click('5', u"5 5."),
        Click('5', u"5 5 5."),
        Click('5', u"Попытка 51, 5 5 5 5, ни одной верной цифры. Комбинация не угадана."),
        {kEraseAndPaint, u""},
    });
}

TEST_F(Announcements, TellEveryMoveOfAGame2WithItsAnswerAndTheAnswersStillPossible)
{
    Play({
        {testing::kGame2Mouse,
         u"Игра Тарвиклон 2. Запишите на бумаге четырехзначное число, состоящее из цифр "
         u"1, 2, 3, 4, 5, 6."},
        {testing::kGame2Mouse, u"Игра 2. Ход 1, догадка 1 1 1 1. Возможные ответы 0, 1, 2, 3, 4."},
        Click('0', u"Ответ 0. Ход 2, догадка 2 2 2 2. Возможные ответы 0, 1, 2, 3, 4."),
        Click('4', u"Ход 2, догадка 2 2 2 2, ответ 4. Комбинация угадана."),
        {kEraseAndPaint, u""},
    });
}

struct EchoStep {
    Event event;
    bool echoes;  // told only as the guess being typed, which the next key may overtake
};

EchoStep Typed(char key, bool echoes)
{
    return {ClickOn(key == '<' ? Button::Command10 : DigitButton(static_cast<char16_t>(key))), echoes};
}

// Only a digit typed or taken back that scores nothing is an echo of the
// typing: a score, a game's end, a Game 2 answer and a new screen are not.
TEST_F(Announcements, EchoOnlyTheTypingOfAGuessThatScoresNothing)
{
    const std::vector<EchoStep> steps{
        {testing::kGame1Mouse, false},
        {testing::kGame1Mouse, false},
        Typed('1', true),
        Typed('<', true),
        Typed('<', true),
        Typed('1', true),
        Typed('2', true),
        Typed('4', true),
        Typed('3', false),
        Typed('5', true),
        Typed('<', true),
        Typed('5', true),
        Typed('1', true),
        Typed('2', true),
        Typed('6', false),
        Typed('1', true),
        Typed('2', true),
        Typed('3', true),
        Typed('4', false),
        {testing::kGame2Mouse, false},
        {testing::kGame2Mouse, false},
        Typed('0', false),
        Typed('4', false),
    };
    f.random.push(testing::SecretDraws(u"1234"));  // Game 2's, after Game 1's
    for (const EchoStep& step : steps) {
        const SpokenScreen before = SpeakScreen(f.game);
        RouteEvent(f.game, step.event);
        const Raised raised = step.event.kind == EventKind::Click ? Raised::ByDigitOrBack : Raised::ByOther;
        EXPECT_EQ(EchoesTyping(before, SpeakScreen(f.game), raised), step.echoes) << testing::Describe(step.event);
    }
}

TEST_F(Announcements, EchoNeitherTheLastGuessOfAGame1LostNorAClickOffTheBoard)
{
    Play({{testing::kGame1Mouse, u"Игра Тарвиклон 1."}, {testing::kGame1Mouse, u"Игра 1. Попытка 1, пусто."}});
    Miss(50);
    testing::TypeDigits(f.game, "555");
    const SpokenScreen before = SpeakScreen(f.game);
    RouteEvent(f.game, ClickOn(DigitButton(u'5')));
    EXPECT_FALSE(EchoesTyping(before, SpeakScreen(f.game), Raised::ByDigitOrBack));
    const SpokenScreen ended = SpeakScreen(f.game);
    EXPECT_FALSE(EchoesTyping(ended, ended, Raised::ByDigitOrBack));
}

struct AbandonCase {
    const char* what;
    std::vector<Event> before;  // from the start, with the secret 1234
    Event event;
    TextView told;  // the start of the announcement, up to the rules' first sentence; empty: nothing told
};

class Abandoning : public ::testing::TestWithParam<AbandonCase> {};

std::vector<Event> Then(std::vector<Event> events, std::string_view digits)
{
    for (const char digit : digits) {
        events.push_back(ClickOn(DigitButton(static_cast<char16_t>(digit))));
    }
    return events;
}

const std::vector<Event> kInGame1{testing::kGame1Mouse, testing::kGame1Mouse};
const std::vector<Event> kInGame2{testing::kGame2Mouse, testing::kGame2Mouse};

// A game in play that a press ends is said to be ended first, whichever
// the button and the key; an ended game, or the rules, end nothing.
TEST_P(Abandoning, SaysTheGameInPlayEndedBeforeTheRules)
{
    testing::ScriptedGame f;
    f.random.push(testing::SecretDraws(u"1234"));
    for (const Event& e : GetParam().before) {
        RouteEvent(f.game, e);
    }
    const SpokenScreen before = SpeakScreen(f.game);
    RouteEvent(f.game, GetParam().event);
    const Text told = Announcement(before, SpeakScreen(f.game), Raised::ByOther);
    const TextView expected = GetParam().told;
    EXPECT_TRUE(expected.empty() ? told.empty() : told.starts_with(expected)) << Utf8(told);
}

INSTANTIATE_TEST_SUITE_P(
    Announcements, Abandoning,
    ::testing::Values(AbandonCase{"Escape on the Game 1 button", kInGame1, testing::Game1Key(27),
                                  u"Игра 1 прервана. Игра Тарвиклон 1."},
                      AbandonCase{"a letter on the Game 1 button half typed", Then(kInGame1, "12"),
                                  testing::Game1Key(65), u"Игра 1 прервана. Игра Тарвиклон 1."},
                      AbandonCase{"a mouse press on the Game 1 button", Then(kInGame1, "5555"), testing::kGame1Mouse,
                                  u"Игра 1 прервана. Игра Тарвиклон 1."},
                      AbandonCase{"Space on the Game 2 button in Game 1", kInGame1, testing::Game2Key(32),
                                  u"Игра 1 прервана. Игра Тарвиклон 2."},
                      AbandonCase{"Enter on the Game 1 button in Game 2", kInGame2, testing::Game1Key(13),
                                  u"Игра 2 прервана. Игра Тарвиклон 1."},
                      AbandonCase{"Enter on the Game 2 button in Game 2", kInGame2, testing::Game2Key(13),
                                  u"Игра 2 прервана. Игра Тарвиклон 2."},
                      AbandonCase{"a mouse press on the Game 2 button in Game 2", Then(kInGame2, "0"),
                                  testing::kGame2Mouse, u"Игра 2 прервана. Игра Тарвиклон 2."},
                      AbandonCase{"Space on the Game 1 button after a win", Then(kInGame1, "1234"),
                                  testing::Game1Key(32), u"Игра Тарвиклон 1."},
                      AbandonCase{"the Game 1 button after the code found", Then(kInGame2, "4"), testing::kGame1Mouse,
                                  u"Игра Тарвиклон 1."},
                      AbandonCase{"Space on the Game 2 button on the rules of Game 1",
                                  {testing::kGame1Mouse},
                                  testing::Game2Key(32),
                                  u"Игра Тарвиклон 2."},
                      AbandonCase{"a letter on the Game 2 button in Game 2", kInGame2, testing::Game2Key(65), u""}),
    [](const auto& c) {
        std::string name;
        for (const char ch : std::string(c.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
        }
        return name;
    });

}  // namespace
}  // namespace quorlendix
