// What the window model holds for a screen, for the accessibility tiers to
// compare with what the bus gives: the texts a rules screen prints, one a
// line, or what a screen reader is told of it, or each button's
// description, in the order of the row on screen.
//
//   model_lines rules1|rules2
//   model_lines spoken rules1|rules2
//   model_lines descriptions start|rules1|game1|game1end|rules2|game2|game2end

#include <array>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/routing/routing.h"
#include "app/speech/announcements.h"
#include "app/speech/button_descriptions.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"
#include "tests/support/texts.h"
#include "tests/support/window_reading.h"

namespace {

using namespace quorlendix;

using testing::Utf8;

// The tab order: "<" stands before "Игра 2".
constexpr std::array kRowOrder{Button::Command1,  Button::Command2, Button::Command3, Button::Command4,
                               Button::Command5,  Button::Command6, Button::Command7, Button::Command8,
                               Button::Command10, Button::Command9};

int PrintRules(void (*show)(Game&))
{
    testing::ScriptedGame f;
    show(f.game);
    for (const DrawnItem& text : testing::TextsOn(f.window)) {
        std::cout << Utf8(text.text) << '\n';
    }
    return 0;
}

int PrintSpoken(void (*show)(Game&))
{
    testing::ScriptedGame f;
    show(f.game);
    std::cout << Utf8(Announcement(SpokenScreen{}, SpeakScreen(f.game), Raised::ByOther)) << '\n';
    return 0;
}

// Each place as the player reaches it, with Game 1's secret 1234: a game
// in play, or ended.
int PrintDescriptions(const std::string& place)
{
    using testing::kGame1Mouse;
    using testing::kGame2Mouse;
    static const std::map<std::string, std::vector<Event>> places{
        {"start", {}},
        {"rules1", {kGame1Mouse}},
        {"game1", {kGame1Mouse, kGame1Mouse}},
        {"game1end",
         {kGame1Mouse, kGame1Mouse, ClickOn(DigitButton(u'1')), ClickOn(DigitButton(u'2')), ClickOn(DigitButton(u'3')),
          ClickOn(DigitButton(u'4'))}},
        {"rules2", {kGame2Mouse}},
        {"game2", {kGame2Mouse, kGame2Mouse}},
        {"game2end", {kGame2Mouse, kGame2Mouse, ClickOn(DigitButton(u'4'))}},
    };
    const auto found = places.find(place);
    if (found == places.end()) {
        return 2;
    }
    testing::ScriptedGame f;
    f.random.push(testing::SecretDraws(u"1234"));
    for (const Event& event : found->second) {
        RouteEvent(f.game, event);
    }
    for (const Button button : kRowOrder) {
        std::cout << Utf8(ButtonDescription(f.game, button)) << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "rules1") {
        return PrintRules(OnCommand1MouseDown);
    }
    if (what == "rules2") {
        return PrintRules(OnCommand9MouseDown);
    }
    if (what == "spoken" && argc > 2) {
        const std::string_view screen = argv[2];
        return PrintSpoken(screen == "rules2" ? OnCommand9MouseDown : OnCommand1MouseDown);
    }
    if (what == "descriptions" && argc > 2) {
        return PrintDescriptions(argv[2]);
    }
    std::cerr << "usage: model_lines rules1|rules2 | spoken rules1|rules2 | descriptions game1|rules1|rules2|game2\n";
    return 2;
}
