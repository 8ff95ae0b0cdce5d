// What a screen reader is given, wherever the player goes: every
// announcement, every row of a board, every button's description and the
// state told on demand hold only words, digits, commas and full stops, so
// that a stock desktop's voice, which names every other sign, reads no
// sign aloud.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
#include "app/speech/announcements.h"
#include "app/speech/button_descriptions.h"
#include "app/speech/cyrillic_case.h"
#include "app/speech/spoken_screen.h"
#include "tests/support/all_codes.h"
#include "tests/support/events.h"
#include "tests/support/exhaustive_walks.h"
#include "tests/support/fakes.h"
#include "tests/support/game2_player.h"
#include "tests/support/test_game.h"
#include "tests/support/texts.h"
#include "tests/support/window_reading.h"

namespace quorlendix {
namespace {

using testing::Utf8;

bool IsWordCharacter(char16_t c)
{
    return IsCapitalLetter(c) || IsSmallLetter(c) || IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsPause(char16_t c)
{
    return c == u',' || c == u'.';
}

// What in the text a voice would read as a sign, or nothing: any character
// but a letter, a digit, a blank, a comma or a full stop; a blank at either
// end or after another; a comma or a full stop that does not follow a word
// ("1 .0") or is not followed by a blank or the end ("1.0").
std::optional<std::string> SignIn(TextView text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool first = i == 0;
        const bool last = i + 1 == text.size();
        if (c == u' ') {
            if (first || last || text[i - 1] == u' ') {
                return "a blank at " + std::to_string(i);
            }
        } else if (IsPause(c)) {
            if (first || !IsWordCharacter(text[i - 1]) || (!last && text[i + 1] != u' ')) {
                return "a pause out of place at " + std::to_string(i);
            }
        } else if (!IsWordCharacter(c)) {
            std::ostringstream sign;
            sign << "the sign U+" << std::hex << std::uppercase << static_cast<int>(c) << std::dec << " at " << i;
            return sign.str();
        }
    }
    return std::nullopt;
}

TEST(SpokenSigns, AreFoundWhereverAVoiceWouldNameThem)
{
    for (const TextView bad : {u"Попытка 1: пусто", u"версия 1.0", u"версия 1 .0", u"(какую либо)", u"4 -это",
                               u"Quorlendix .", u"игры!", u" начало", u"конец ", u"два  блока", u"одна,две"}) {
        EXPECT_TRUE(SignIn(bad).has_value()) << Utf8(bad);
    }
    for (const TextView good : {u"Попытка 1, 1 2 4 3, две цифры на своих местах.", u"Ответ 0. Ход 2.", u"Quorlendix",
                                u"версия 1 точка 0.", u""}) {
        EXPECT_EQ(SignIn(good), std::nullopt) << Utf8(good);
    }
}

// Raises events and hears everything the game then gives a screen reader,
// keeping each fault once, with the first place it was heard.
class Listener {
public:
    void raise(Game& game, const Event& event)
    {
        const SpokenScreen before = SpeakScreen(game);
        RouteEvent(game, event);
        const SpokenScreen after = SpeakScreen(game);
        const auto raised = event.kind == EventKind::Click ? Raised::ByDigitOrBack : Raised::ByOther;
        const std::string where = testing::Describe(event);
        const Text told = Announcement(before, after, raised);
        hear(told, "announcement after " + where);
        announced_.insert(told);
        for (const SpokenRow& row : after.rows) {
            hear(row.whole, "a row after " + where);
        }
        for (std::size_t i = 0; i < kButtonCount; ++i) {
            hear(ButtonDescription(game, static_cast<Button>(i)), "a description after " + where);
        }
        hear(SpokenState(game), "the state after " + where);
        ++events_;
    }

    void raiseAll(Game& game, const std::vector<Event>& events)
    {
        for (const Event& event : events) {
            raise(game, event);
        }
    }

    // Each game button's press on a copy of the game: the abandons of a
    // game in play among them.
    template <typename G>
    void tryGameButtons(const G& at)
    {
        for (const Event& event : {testing::Game1Key(27), testing::Game1Key(32), testing::kGame1Mouse,
                                   testing::Game2Key(32), testing::Game2Key(13), testing::kGame2Mouse}) {
            G copy(at);
            raise(copy.game, event);
        }
    }

    void hear(TextView text, const std::string& where)
    {
        if (const auto sign = SignIn(text)) {
            faults_.try_emplace(Utf8(text), *sign + ", " + where);
        }
    }

    [[nodiscard]] long events() const { return events_; }
    // Whether an announcement told the part: that the walk went there.
    [[nodiscard]] bool announced(TextView part) const
    {
        return std::any_of(announced_.begin(), announced_.end(),
                           [part](const Text& told) { return told.find(part) != Text::npos; });
    }
    [[nodiscard]] const std::map<std::string, std::string>& faults() const { return faults_; }

private:
    std::set<Text> announced_;
    std::map<std::string, std::string> faults_;
    long events_ = 0;
};

void ExpectNoSign(const Listener& listener)
{
    EXPECT_TRUE(listener.faults().empty())
        << listener.faults().size() << " texts with a sign, first \"" << listener.faults().begin()->first
        << "\": " << listener.faults().begin()->second;
}

std::vector<Event> Typed(TextView digits)
{
    std::vector<Event> events;
    for (const char16_t digit : digits) {
        events.push_back(ClickOn(digit == u'<' ? Button::Command10 : DigitButton(digit)));
    }
    return events;
}

// Every code typed as a guess, 51 to a game, each game lost to a secret
// outside its guesses; each guess typed with a digit taken back on the
// way, and the game buttons tried at every guess. Then a game won at its
// first guess and one won at its last.
TEST(SpokenSigns, NoneIsGivenInAnyGame1)
{
    const std::vector<Text> codes = testing::AllCodes();
    Listener listener;
    const auto play = [&listener](TextView secret, const std::vector<Text>& guesses) {
        testing::ScriptedGame f;
        f.random.push(testing::SecretDraws(secret));
        listener.raiseAll(f.game, {testing::kGame1Mouse, testing::kGame1Mouse});
        for (const Text& guess : guesses) {
            listener.tryGameButtons(f);
            listener.raiseAll(f.game, Typed(guess.substr(0, 1) + u"<<" + guess.substr(0, 3) + u"<" + guess.substr(2)));
        }
        listener.raise(f.game, kEraseAndPaint);
        listener.tryGameButtons(f);
    };
    constexpr std::size_t kGuesses = 51;
    for (std::size_t first = 0; first < codes.size(); first += kGuesses) {
        const auto end = std::min(first + kGuesses, codes.size());
        const std::vector<Text> guesses(codes.begin() + static_cast<std::ptrdiff_t>(first),
                                        codes.begin() + static_cast<std::ptrdiff_t>(end));
        play(codes[(first + codes.size() / 2) % codes.size()], guesses);
    }
    play(u"3152", {u"3152"});
    std::vector<Text> lastWins(kGuesses - 1, u"1111");
    lastWins.emplace_back(u"6543");
    play(u"6543", lastWins);
    EXPECT_TRUE(listener.announced(u"Комбинация угадана")) << "no game won";
    EXPECT_TRUE(listener.announced(u"Комбинация не угадана")) << "no game lost";
    EXPECT_TRUE(listener.announced(u"Игра 1 прервана")) << "no game abandoned";
    ExpectNoSign(listener);
}

// Every answer the buttons allow at every move, and the game buttons tried
// at the first moves.
void ListenToAnswers(testing::Session& session, Listener& listener)
{
    const Text enabled = testing::EnabledAnswers(session.game.window);
    if (session.state.moveCount <= 2) {
        listener.tryGameButtons(session);
    }
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        std::optional<testing::Session> copy;
        testing::Session& next = i + 1 == enabled.size() ? session : copy.emplace(session);
        listener.raise(next.game, ClickOn(DigitButton(enabled[i])));
        if (enabled[i] != u'4') {
            ListenToAnswers(next, listener);
        }
    }
}

// Every fourth minute plus second: each start gives other guesses, but the
// same words, and the sanitized run of all of them takes over a minute.
TEST(SpokenSigns, NoneIsGivenInAnyGame2)
{
    constexpr int kSumStep = 4;
    Listener listener;
    for (int sum = 0; sum <= testing::kLastSum; sum += kSumStep) {
        testing::Session session(testing::TimeWithSum(sum));
        listener.raiseAll(session.game, {testing::kGame2Mouse, testing::kGame2Mouse});
        ListenToAnswers(session, listener);
    }
    EXPECT_TRUE(listener.announced(u"Комбинация угадана")) << "no code found";
    EXPECT_TRUE(listener.announced(u"Игра 2 прервана")) << "no game abandoned";
    EXPECT_GT(listener.events(), 80000) << "every answer at every move";
    ExpectNoSign(listener);
}

// The start, the rules, the page clicked and repainted on each, and the
// name of the one button whose caption is a sign.
TEST(SpokenSigns, NoneIsGivenOnTheRulesOrTheStart)
{
    Listener listener;
    for (const Event& show : {testing::kGame1Mouse, testing::kGame2Mouse}) {
        testing::ScriptedGame f;
        f.random.push(testing::SecretDraws(u"1234"));
        listener.raiseAll(f.game, {kPaint, kPageMouseDown, show, kEraseAndPaint, kPageMouseDown});
    }
    listener.hear(kEraseButtonName, "the name of <");
    EXPECT_TRUE(listener.announced(u"Игра Тарвиклон 1")) << "no rules of Game 1";
    EXPECT_TRUE(listener.announced(u"Игра Тарвиклон 2")) << "no rules of Game 2";
    ExpectNoSign(listener);
}

}  // namespace
}  // namespace quorlendix
