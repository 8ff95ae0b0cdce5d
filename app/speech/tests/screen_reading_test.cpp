/*
 * Drives games through their input handlers, as presses, clicks and keys would, and checks which
 * screen is reported, which lines are read from the page and how the buttons are described. Games
 * are brought to a position by presses instead of by setting state, so order matters: a game
 * button's first press shows its rules and the second starts play. Where Game 1 needs a known
 * secret, its draws are queued before those presses. Readings are reduced to plain lines and
 * compared with the rules tables, the typed rows or the live state.
 */
#include <array>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
#include "app/routing/rules_screens.h"
#include "app/routing/screen_shown.h"
#include "app/speech/button_descriptions.h"
#include "app/speech/screen_reading.h"
#include "game1/board1.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using testing::Session;

// Keeps only the text of each line, in reading order, so a comparison checks the words and their
// order and nothing else about a line.
std::vector<Text> LinesOf(const PageReading& reading)
{
    std::vector<Text> lines;
    for (const PageLine& line : reading) {
        lines.push_back(line.text());
    }
    return lines;
}

// The rules as a player reads them: the printed lines without their blanks
// at the end; the empty ones show nothing.
std::vector<Text> RulesAsRead(const RulesText& rules)
{
    std::vector<Text> lines;
    for (const TextView line : rules) {
        // The index of the last character that shows, so the length to keep is one more: "ab  "
        // gives 1 and keeps two characters. Blanks at the start stay. A line that is empty or all
        // blanks gives npos and is skipped; without the check below, npos + 1 would wrap to 0 and
        // add an empty line.
        const auto end = line.find_last_not_of(u' ');
        if (end != TextView::npos) {
            lines.emplace_back(line.substr(0, end + 1));
        }
    }
    return lines;
}

TEST(ScreenShown, FollowsTheGameButtonsAndThePage)
{
    Session g;
    auto& s = g.game.state;
    EXPECT_EQ(ScreenShown(s), Screen::Start);
    OnCommand1MouseDown(g.game);
    EXPECT_EQ(ScreenShown(s), Screen::Rules1);
    // A click on the page itself, with no button involved, also starts the game whose rules are
    // showing.
    OnWindowMouseDown(g.game);
    EXPECT_EQ(ScreenShown(s), Screen::Board1);
    OnCommand9MouseDown(g.game);
    EXPECT_EQ(ScreenShown(s), Screen::Rules2);
    // Keys take over from the mouse here: Space on Command9 starts Game 2 from its rules, Enter on
    // it during play goes back to them, and a letter on Command1 leaves them for Game 1's.
    OnCommand9KeyDown(g.game, kKeySpace);
    EXPECT_EQ(ScreenShown(s), Screen::Board2);
    OnCommand9KeyDown(g.game, kKeyEnter);
    EXPECT_EQ(ScreenShown(s), Screen::Rules2);
    OnCommand1KeyDown(g.game, 'A');
    EXPECT_EQ(ScreenShown(s), Screen::Rules1);
}

TEST(ScreenReading, ReadsEachRulesScreenLineForLine)
{
    Session g;
    OnCommand1MouseDown(g.game);
    EXPECT_EQ(LinesOf(ReadScreen(g.game)), RulesAsRead(kRules1));
    OnCommand9MouseDown(g.game);
    EXPECT_EQ(LinesOf(ReadScreen(g.game)), RulesAsRead(kRules2));
    // If the helper and the reading dropped the same line, the comparison above would still hold;
    // this fixed count would not.
    EXPECT_EQ(RulesAsRead(kRules1).size(), 12U) << "the 21 lines hold 12 that show";
}

// Game 1 from "Игра 1" with a secret the test knows.
class Game1Reading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Queued before the presses because the second one starts the game; the first only shows
        // the rules.
        f.random.push(testing::SecretDraws(u"1234"));
        OnCommand1MouseDown(f.game);
        OnCommand1MouseDown(f.game);
    }

    void Type(std::string_view keys) { testing::TypeDigits(f.game, keys); }

    // Reads the page anew at each call, so a test can compare it, type on and compare again.
    [[nodiscard]] std::vector<Text> Lines() const { return LinesOf(ReadScreen(f.game)); }

    // GoogleTest builds a new fixture for each test, so neither typed rows nor queued draws pass
    // from one test to the next.
    testing::ScriptedGame f;
};

TEST_F(Game1Reading, ReadsTheOpenRowAsTyped)
{
    EXPECT_TRUE(Lines().empty()) << "a new board is empty";
    // The "<" takes back the 3, leaving a row of two digits that is read without any score.
    Type("123<");
    EXPECT_EQ(Lines(), std::vector<Text>{u"12"});
    Type("<<");
    EXPECT_TRUE(Lines().empty()) << "a row erased to nothing";
}

// Seventeen rows fill the first column; the win on the 18th stands at the
// top of the second, its number before it, the message below the board.
TEST_F(Game1Reading, ReadsTheColumnsOneAfterTheOtherAndTheMessageLast)
{
    // The first sixteen guesses use only 5 and 6, which the secret 1234 lacks, so their rows carry
    // no marks. The last, 2165, holds 2 and 1 in each other's places and earns two stars. A
    // replacement must keep the total at seventeen, or the winning row moves away from the top of
    // the second column.
    const std::vector<std::string> misses{"5555", "5556", "5565", "5566", "5655", "5656", "5665", "5666", "6555",
                                          "6556", "6565", "6566", "6655", "6656", "6665", "6666", "2165"};
    std::vector<Text> expected;
    for (const std::string& miss : misses) {
        // The fourth digit completes a guess, so the next one can be typed with no key between
        // them.
        Type(miss);
        expected.emplace_back(miss.begin(), miss.end());
    }
    expected.back() += u" **";
    EXPECT_EQ(Lines(), expected);

    Type("1234");
    expected.emplace_back(u"18 1234 $$$$");
    expected.emplace_back(kSolvedMessage);
    EXPECT_EQ(Lines(), expected);
}

TEST(ScreenReading, ReadsGame2MovesRowByRowWithTheirAnswers)
{
    Session g;
    OnCommand9MouseDown(g.game);
    OnCommand9MouseDown(g.game);
    // A reference to the live state, so the guesses and the move count read below follow the click
    // without being fetched again.
    const auto& s = g.game.state;
    EXPECT_EQ(LinesOf(ReadScreen(g.game)), std::vector<Text>{s.guesses.get(1)});

    OnClick(g.game, Button::Command3);  // one digit in its place
    // An ASSERT, since the second guess compared below has a meaning only once the answer has led
    // to a second move.
    ASSERT_EQ(s.moveCount, 2);
    EXPECT_EQ(LinesOf(ReadScreen(g.game)), (std::vector<Text>{s.guesses.get(1) + u" 1", s.guesses.get(2)}));
}

// Where a player can stand, each reached as the player reaches it, with
// Game 1's secret 1234.
enum class Place { Start, Rules1, Game1, Game1Won, Rules2, Game2, Game2Found };

testing::ScriptedGame Reached(Place place)
{
    testing::ScriptedGame f;
    if (place == Place::Start) {
        return f;
    }
    f.random.push(testing::SecretDraws(u"1234"));
    const bool game2 = place == Place::Rules2 || place == Place::Game2 || place == Place::Game2Found;
    // Both handlers have the same signature, so one pointer serves for the press that shows the
    // rules and the one that starts the game.
    const auto press = game2 ? OnCommand9MouseDown : OnCommand1MouseDown;
    press(f.game);
    // The rules places stop after one press; a second would start their game.
    if (place != Place::Rules1 && place != Place::Rules2) {
        press(f.game);
    }
    if (place == Place::Game1Won) {
        testing::TypeDigits(f.game, "1234");
    } else if (place == Place::Game2Found) {
        // Command6 gives the answer 4, every digit in its place, which ends Game 2 with the code
        // found.
        OnClick(f.game, Button::Command6);
    }
    return f;
}

const char* NameOf(Place place)
{
    // Indexed by the enumerator's value, so the names must stay in the order of Place, and a new
    // place needs its name at the same position. The pointer returned stays valid because it leads
    // to a string literal, not into this local array.
    constexpr std::array kNames{"Start", "Rules1", "Game1", "Game1Won", "Rules2", "Game2", "Game2Found"};
    return kNames[static_cast<std::size_t>(place)];
}

// Every button has a description everywhere; the enabled ones never call
// themselves unused, and no two enabled buttons say the same, so that the
// table cannot slip by a button unseen.
TEST(ButtonDescriptions, SayWhatEachEnabledButtonDoesWhereverThePlayerStands)
{
    std::set<Screen> seen;
    for (const Place place :
         {Place::Start, Place::Rules1, Place::Game1, Place::Game1Won, Place::Rules2, Place::Game2, Place::Game2Found}) {
        // A new game for each place, so no place inherits the moves of the one before.
        const testing::ScriptedGame f = Reached(place);
        seen.insert(ScreenShown(f.state));
        // Holds views, not copies, so the described texts must last until the loop over the
        // buttons ends. It starts empty at each place: two places may share a description, two
        // enabled buttons at one place may not.
        std::set<TextView> said;
        for (std::size_t i = 0; i < kButtonCount; ++i) {
            const auto button = static_cast<Button>(i);
            const TextView description = ButtonDescription(f.game, button);
            EXPECT_FALSE(description.empty()) << NameOf(place) << ", button " << i + 1;
            if (f.window.isEnabled(button)) {
                EXPECT_EQ(description.find(u"не используется"), TextView::npos)
                    << NameOf(place) << ", button " << i + 1;
                // The insertion reports false when the text is already in the set, which is how a
                // repeated description shows up.
                EXPECT_TRUE(said.insert(description).second) << NameOf(place) << ", button " << i + 1;
            }
        }
    }
    // Seven places give five screens, because a finished game still stands on the board it was
    // played on.
    EXPECT_EQ(seen.size(), 5U) << "every screen";
}

struct DescriptionCase {
    Place place;
    Button button;
    TextView description;
};
// GoogleTest finds this by the argument's namespace and uses it to show a case in its messages.
// One is added because the index counts from zero and the button names from one.
void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    *os << NameOf(c.place) << ", button " << IndexOf(c.button) + 1;
}

class ButtonDescriptionsByPlace : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(ButtonDescriptionsByPlace, ChangeWithWhatTheButtonDoes)
{
    // The game is a temporary that lives until the comparison is done, so a view returned from it
    // can still be read there.
    EXPECT_EQ(ButtonDescription(Reached(GetParam().place).game, GetParam().button), GetParam().description);
}

// During a game, a press on either game button ends it: they say so, and
// say it no more once the game has ended.
INSTANTIATE_TEST_SUITE_P(
    ScreenReading, ButtonDescriptionsByPlace,
    ::testing::Values(DescriptionCase{Place::Start, Button::Command1, u"Показать правила игры 1"},
                      DescriptionCase{Place::Game1Won, Button::Command1, u"Показать правила игры 1"},
                      DescriptionCase{Place::Game1, Button::Command1,
                                      u"Любая клавиша или щелчок здесь прервёт игру 1 и покажет её правила"},
                      DescriptionCase{Place::Game1, Button::Command9,
                                      u"Пробел или щелчок здесь прервёт игру 1 и покажет правила игры 2"},
                      DescriptionCase{Place::Game1Won, Button::Command9, u"Показать правила игры 2"},
                      DescriptionCase{Place::Rules1, Button::Command1, u"Начать игру 1"},
                      DescriptionCase{Place::Rules2, Button::Command1, u"Показать правила игры 1"},
                      DescriptionCase{Place::Rules2, Button::Command9, u"Начать игру 2"},
                      DescriptionCase{Place::Game2, Button::Command1,
                                      u"Любая клавиша или щелчок здесь прервёт игру 2 и покажет правила игры 1"},
                      DescriptionCase{Place::Game2, Button::Command9,
                                      u"Пробел или щелчок здесь прервёт игру 2 и покажет её правила"},
                      DescriptionCase{Place::Game2Found, Button::Command9, u"Показать правила игры 2"},
                      DescriptionCase{Place::Game2Found, Button::Command1, u"Показать правила игры 1"},
                      DescriptionCase{Place::Rules1, Button::Command9, u"Показать правила игры 2"},
                      DescriptionCase{Place::Game1, Button::Command5, u"Набрать цифру 3"},
                      DescriptionCase{Place::Game2, Button::Command5, u"Ответить, что три цифры стоят на своих местах"},
                      DescriptionCase{Place::Game1, Button::Command10, u"Стереть последнюю набранную цифру"},
                      DescriptionCase{Place::Game2, Button::Command10, u"В игре 2 не используется"},
                      DescriptionCase{Place::Game1, Button::Command2, u"В игре 1 не используется"}),
    [](const ::testing::TestParamInfo<DescriptionCase>& c) {
        // GoogleTest needs these names unique and made of letters, digits and underscores, for
        // example Game1_Command5. A pair of place and button may therefore stand only once in the
        // table.
        return std::string(NameOf(c.param.place)) + "_Command" + std::to_string(IndexOf(c.param.button) + 1);
    });

}  // namespace
}  // namespace quorlendix
