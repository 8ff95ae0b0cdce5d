// Pictures of the window for the README: the rules of Game 1, a Game 1 won
// and a Game 2 solved, each as a player sees it. The draws are scripted, so
// the pictures are the same on every run.
//
//   take_screenshots <folder>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "app/window/game_window.h"
#include "tests/support/fakes.h"
#include "tests/support/game2_player.h"

namespace {

using namespace quorlendix;
using namespace quorlendix::testing;

QPushButton* ButtonOf(GameWindow& window, Button button)
{
    return window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(IndexOf(button) + 1));
}

void Press(GameWindow& window, Button button)
{
    QTest::mouseClick(ButtonOf(window, button), Qt::LeftButton);
}

void Type(GameWindow& window, const QString& digits)
{
    for (const QChar d : digits) {
        Press(window, DigitButton(d.unicode()));
    }
}

bool Save(GameWindow& window, const QDir& folder, const QString& name)
{
    return window.grab().save(folder.filePath(name));
}

// Probes 1 to 5 of the digits 1 to 5, then the counted digits laid in the
// order they come: with the code 3621, the longest game there is.
std::vector<double> Game2Draws()
{
    return {0.5,           DigitValue(1), DigitValue(2), DigitValue(3), DigitValue(4),
            DigitValue(5), PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)};
}

void PlayGame2Honestly(GameWindow& window, const Text& code)
{
    Press(window, Button::Command9);
    Press(window, Button::Command9);
    for (int move = 0; move < 10; ++move) {
        const char16_t answer = HonestAnswer(CurrentGuess(window.game()), code);
        Press(window, DigitButton(answer));
        if (answer == u'4') {
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: take_screenshots <folder>");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    ScriptedRandom random(SecretDraws(u"2461"));
    random.push(Game2Draws());
    FixedClock clock({20, 30});
    GameWindow window(random, clock);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }

    Press(window, Button::Command1);
    bool saved = Save(window, folder, QStringLiteral("rules1.png"));
    Press(window, Button::Command1);
    Type(window, QStringLiteral("1234"
                                "5612"
                                "3456"
                                "2416"
                                "2461"));
    saved = Save(window, folder, QStringLiteral("game1-won.png")) && saved;
    PlayGame2Honestly(window, u"3621");
    saved = Save(window, folder, QStringLiteral("game2-solved.png")) && saved;
    return saved ? 0 : 1;
}
