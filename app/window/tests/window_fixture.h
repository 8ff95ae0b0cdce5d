#pragma once
// A fresh game window for every test, with a scripted generator and a fixed
// clock so that every game in it is repeatable, and the ways a player reaches
// it: presses on its buttons and its page.

#include <memory>
#include <vector>

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

#include "app/core/buttons.h"
#include "app/core/state_record.h"
#include "app/routing/screen_shown.h"
#include "app/window/game_window.h"
#include "tests/support/fakes.h"

class QPushButton;

namespace quorlendix::testing {

// One thing a player does to the window.
struct Press {
    enum class Kind { Click, DoubleClick, Key, KeyHeld, KeyRepeated, Page, PageDoubleClick };
    Kind kind = Kind::Click;
    Button button = Button::Command1;  // unused on the page
    Qt::MouseButton mouse = Qt::LeftButton;
    Qt::Key key = Qt::Key_unknown;
    Qt::Key held = Qt::Key_unknown;  // of KeyHeld
};
using Presses = QList<Press>;

Press Click(Button button, Qt::MouseButton mouse = Qt::LeftButton);
Press DoubleClick(Button button);
Press Key(Button button, Qt::Key key);
// The key pressed and let go while held is held down, all on the button.
Press KeyHeld(Button button, Qt::Key held, Qt::Key key);
// The key held down long enough to repeat twice, then let go.
Press KeyRepeated(Button button, Qt::Key key);
Press PageClick(Qt::MouseButton mouse = Qt::LeftButton);
Press PageDoubleClick();

// How QCOMPARE prints a screen.
char* toString(Screen screen);

// The rectangle around the pixels of region whose colour is not background;
// empty when there are none.
QRect InkBox(const QImage& image, const QRect& region, QColor background);
int CountPixels(const QImage& image, const QRect& region, QColor colour);
// The colour most pixels of region have, leaving one colour out (none when
// leftOut is invalid); invalid when no pixel is left.
QColor CommonestColour(const QImage& image, const QRect& region, QColor leftOut = {});

// Where the ink of a text in the window font, printed with its top-left
// corner at (x, y) twips, belongs in a picture of the given pixel ratio: the
// glyphs' own box below a baseline one ascent down.
QRect ExpectedInk(const QString& text, int x, int y, qreal ratio = 1);

// What is wrong with the ink of that text in the page, a picture on the
// background colour at its own pixel ratio: empty when each side of its box
// is within one pixel a unit of ratio of ExpectedInk and no ink stands
// above (x, y).
QString MisplacedInk(const QImage& page, const QString& text, int x, int y, QColor background);

class WindowFixture {
public:
    // Opens a new window and tells whether it made it onto the screen.
    [[nodiscard]] bool open();
    void close();

    [[nodiscard]] GameWindow& window() const { return *window_; }
    [[nodiscard]] const StateRecord& state() const { return window_->game().state; }
    [[nodiscard]] QPushButton* button(Button button) const;
    // A digit button or "<" by its caption.
    [[nodiscard]] QPushButton* buttonCaptioned(QChar caption) const;

    // The next Game 1 draws this secret ("1234"; "1123" draws digit by digit).
    void scriptSecret(const QString& digits);
    // The next values the generator hands out, for a Game 2 of the test's choosing.
    void scriptDraws(const std::vector<double>& values);
    // The scripted draws not yet taken.
    [[nodiscard]] std::size_t drawsLeft() const { return random_->remaining(); }
    // "Игра 1" twice: the rules, then a new Game 1 with this secret.
    void startGame1(const QString& secret);
    // Clicks the digit buttons and "<" of the captions, in order: "123<4".
    void type(const QString& captions) const;
    void deliver(const Press& press) const;
    void deliver(const Presses& presses) const;

    // "1" for an enabled button, "0" for a disabled one, Command1 first.
    [[nodiscard]] QString enabledPattern() const;
    [[nodiscard]] QImage picture() const;

private:
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<FixedClock> clock_;
    std::unique_ptr<GameWindow> window_;
};

}  // namespace quorlendix::testing

Q_DECLARE_METATYPE(quorlendix::testing::Press)
