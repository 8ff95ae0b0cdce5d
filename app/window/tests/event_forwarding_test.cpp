// What the window hands to the game: the key and mouse presses of the game
// buttons, the clicks of the digit buttons and the presses on the page.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/window/input_events.h"
#include "app/window/tests/window_fixture.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

// "Игра 1" and "Игра 2".
constexpr Button kGameButton1 = Button::Command1;
constexpr Button kGameButton2 = Button::Command9;

const QString kIdle = QStringLiteral("1000000010");
const QString kGame1FromButton = QStringLiteral("1011111111");

}  // namespace

class EventForwardingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(fixture_.open());
        // Enough for every game a row of the tables starts.
        fixture_.scriptSecret(QStringLiteral("1234"));
        fixture_.scriptSecret(QStringLiteral("5612"));
    }
    void cleanup() { fixture_.close(); }

    // Each press is one KeyDown or one MouseDown, and the game buttons never
    // click on their own.
    void pressesLeadToScreens_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("buttons");

        QTest::newRow("a letter on Игра 1 shows its rules") << Presses{Key(kGameButton1, Qt::Key_A)} << "rules 1" << kIdle;
        QTest::newRow("a letter on the rules changes nothing")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Q)} << "rules 1" << kIdle;
        QTest::newRow("Space on the rules starts Game 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Space)} << "game 1" << kGame1FromButton;
        QTest::newRow("Return on the rules starts Game 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Return)} << "game 1" << kGame1FromButton;
        QTest::newRow("keypad Enter on the rules starts Game 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Enter)} << "game 1" << kGame1FromButton;
        QTest::newRow("any key during Game 1 shows the rules again")
            << Presses{Click(kGameButton1), Click(kGameButton1), Key(kGameButton1, Qt::Key_Escape)} << "rules 1" << kIdle;

        QTest::newRow("one click on Игра 1 only shows its rules") << Presses{Click(kGameButton1)} << "rules 1" << kIdle;
        QTest::newRow("a second click starts Game 1")
            << Presses{Click(kGameButton1), Click(kGameButton1)} << "game 1" << kGame1FromButton;
        QTest::newRow("any mouse button will do")
            << Presses{Click(kGameButton1, Qt::RightButton), Click(kGameButton1, Qt::MiddleButton)} << "game 1" << kGame1FromButton;
        QTest::newRow("a double-click is a press")
            << Presses{Click(kGameButton1), DoubleClick(kGameButton1)} << "game 1" << kGame1FromButton;

        QTest::newRow("a letter on Игра 2 does nothing") << Presses{Key(kGameButton2, Qt::Key_A)} << "start" << kIdle;
        QTest::newRow("Space on Игра 2 shows its rules") << Presses{Key(kGameButton2, Qt::Key_Space)} << "rules 2" << kIdle;
        QTest::newRow("Return on Игра 2 shows its rules") << Presses{Key(kGameButton2, Qt::Key_Return)} << "rules 2" << kIdle;
        QTest::newRow("a click on Игра 2 shows its rules") << Presses{Click(kGameButton2)} << "rules 2" << kIdle;
        QTest::newRow("Игра 2 abandons a Game 1")
            << Presses{Click(kGameButton1), Click(kGameButton1), Click(kGameButton2)} << "rules 2" << kIdle;
        QTest::newRow("Игра 1 leaves the rules of Game 2")
            << Presses{Click(kGameButton2), Key(kGameButton1, Qt::Key_Space)} << "rules 1" << kIdle;

        QTest::newRow("a click on the page at start-up does nothing") << Presses{PageClick()} << "start" << kIdle;
        QTest::newRow("a click on the page starts Game 1 from its rules")
            << Presses{Click(kGameButton1), PageClick()} << "game 1" << kGame1FromButton;
        QTest::newRow("so does a right click")
            << Presses{Click(kGameButton1), PageClick(Qt::RightButton)} << "game 1" << kGame1FromButton;
        QTest::newRow("and a double-click")
            << Presses{Click(kGameButton1), PageDoubleClick()} << "game 1" << kGame1FromButton;
    }
    void pressesLeadToScreens()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, screen);
        QFETCH(QString, buttons);
        QSignalSpy game1Clicks(fixture_.button(kGameButton1), &QPushButton::clicked);
        QSignalSpy game2Clicks(fixture_.button(kGameButton2), &QPushButton::clicked);

        fixture_.deliver(presses);

        QCOMPARE(ScreenOf(fixture_.state()), screen);
        QCOMPARE(fixture_.enabledPattern(), buttons);
        QCOMPARE(game1Clicks.count(), 0);
        QCOMPARE(game2Clicks.count(), 0);
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers none;
        QTest::newRow("A") << int(Qt::Key_A) << none << 65;
        QTest::newRow("Shift+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 90;
        QTest::newRow("0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("9") << int(Qt::Key_9) << none << 57;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 16;
        QTest::newRow("a Cyrillic letter") << 0x042F << none << 0;
        QTest::newRow("an unknown key") << int(Qt::Key_unknown) << none << 0;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCOMPARE(VirtualKeyCode(event), code);
    }

    // Sent to the focus widget, as a keyboard would.
    void tabMovesTheFocusOnly_data()
    {
        QTest::addColumn<Presses>("before");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab from Игра 1") << Presses{} << "Command1" << int(Qt::Key_Tab) << "Command9";
        QTest::newRow("Shift+Tab from Игра 1") << Presses{} << "Command1" << int(Qt::Key_Backtab) << "Command9";
        QTest::newRow("Tab from Игра 2") << Presses{} << "Command9" << int(Qt::Key_Tab) << "Command1";
        QTest::newRow("Tab on the rules of Game 1") << Presses{Click(kGameButton1)} << "Command1" << int(Qt::Key_Tab)
                                                    << "Command9";
        QTest::newRow("Tab during Game 1")
            << Presses{Click(kGameButton1), Click(kGameButton1)} << "Command1" << int(Qt::Key_Tab) << "Command3";
    }
    void tabMovesTheFocusOnly()
    {
        QFETCH(Presses, before);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        fixture_.deliver(before);
        auto* start = fixture_.window().findChild<QPushButton*>(from);
        start->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), start);
        const QString screen = ScreenOf(fixture_.state());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(ScreenOf(fixture_.state()), screen);
    }

    void clickFocusesAGameButton_data()
    {
        QTest::addColumn<Button>("button");
        QTest::newRow("Игра 1") << kGameButton1;
        QTest::newRow("Игра 2") << kGameButton2;
    }
    void clickFocusesAGameButton()
    {
        QFETCH(Button, button);
        QPushButton* other = fixture_.button(button == kGameButton1 ? kGameButton2 : kGameButton1);
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);

        fixture_.deliver(Click(button));

        QCOMPARE(QApplication::focusWidget(), fixture_.button(button));
    }

    // The secret is 1234.
    void digitClicksReachGame1_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("digits") << "12" << "12" << "12       ";
        QTest::newRow("taken back") << "123<" << "12" << "12       ";
        QTest::newRow("fourth digit submits") << "123<45" << "" << "1245 $$* ";
        QTest::newRow("the last digit") << "6" << "6" << "6        ";
    }
    void digitClicksReachGame1()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, firstRow);
        fixture_.deliver({Click(kGameButton1), Click(kGameButton1)});

        fixture_.type(typed);

        QCOMPARE(QString::fromStdU16String(fixture_.state().entry), entry);
        QCOMPARE(QString::fromStdU16String(fixture_.state().history.get(1)), firstRow);
    }

    // A press that reached the page would start the game from its rules.
    void disabledButtonDoesNothing_data()
    {
        QTest::addColumn<Button>("button");
        QTest::newRow("0") << Button::Command2;
        QTest::newRow("1") << Button::Command3;
        QTest::newRow("<") << Button::Command10;
    }
    void disabledButtonDoesNothing()
    {
        QFETCH(Button, button);
        fixture_.deliver(Click(kGameButton1));
        QVERIFY(!fixture_.button(button)->isEnabled());

        fixture_.deliver(Click(button));

        QCOMPARE(ScreenOf(fixture_.state()), QStringLiteral("rules 1"));
        QVERIFY(fixture_.state().pressed.empty());
    }

private:
    WindowFixture fixture_;
};

QTEST_MAIN(EventForwardingTest)
#include "event_forwarding_test.moc"
