// Where the focus goes from a button an event switches off: the nearest
// answer still possible in a Game 2 in play, the game button of the side
// the window is on otherwise.

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
#include "app/speech/focus_handover.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using enum Switch;

// One handover: the board to be on, the buttons forced on it, the button that had the focus and
// where the focus should go.
struct HandoverCase {
    const char* what;
    bool game2;
    ButtonPattern buttons;  // as the event left them
    Button focused;
    // Empty when the focus is to stay where it is.
    std::optional<Button> to;
};

class FocusHandover : public ::testing::TestWithParam<HandoverCase> {};

// The board is reached by real presses but its buttons are then set by hand, so a case needs no
// line of play that would lead to its pattern.
TEST_P(FocusHandover, GoesWhereTheNextPressMostLikelyIs)
{
    const HandoverCase& c = GetParam();
    testing::Session g;
    // Two presses, as the first shows the rules and the second opens the board.
    OnCommand1MouseDown(g.game);
    OnCommand1MouseDown(g.game);
    if (c.game2) {
        OnCommand9MouseDown(g.game);
        OnCommand9MouseDown(g.game);
    }
    // Applied after the presses, so that it replaces the buttons they left.
    g.window.apply(c.buttons);
    EXPECT_EQ(FocusHandedTo(g.game, c.focused), c.to);
}

// A pattern lists the buttons from Command1 on. Command1 and Command9 are on in each pattern
// written out, yet are passed over in favour of an answer: from Command3 the focus goes three
// steps to Command6, though Command1 is only two away. From Command4, with 3 and 5 equally near,
// it goes to 3.
INSTANTIATE_TEST_SUITE_P(
    FocusHandover, FocusHandover,
    ::testing::Values(HandoverCase{"an answer still on keeps it",
                                   true,
                                   {On, On, On, On, On, On, Off, Off, On, Off},
                                   Button::Command4,
                                   std::nullopt},
                      HandoverCase{"the smaller of two as near",
                                   true,
                                   {On, On, On, Off, On, On, Off, Off, On, Off},
                                   Button::Command4,
                                   Button::Command3},
                      HandoverCase{"the nearer above",
                                   true,
                                   {On, Off, Off, Off, On, On, Off, Off, On, Off},
                                   Button::Command2,
                                   Button::Command5},
                      HandoverCase{"the only one left",
                                   true,
                                   {On, Off, Off, Off, Off, On, Off, Off, On, Off},
                                   Button::Command3,
                                   Button::Command6},
                      HandoverCase{"the code found", true, patterns::Idle, Button::Command6, Button::Command9},
                      HandoverCase{"a Game 1 ended", false, patterns::Idle, Button::Command5, Button::Command1},
                      HandoverCase{"a game button", false, patterns::Idle, Button::Command9, std::nullopt}),
    [](const auto& c) {
        // GoogleTest takes letters, digits and underscores in a test name, so the text of a case
        // must hold nothing else but blanks and must differ from the others.
        std::string name = c.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace quorlendix
