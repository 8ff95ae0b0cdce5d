// What the window hands to the game: the key and mouse presses of the game
// buttons, the clicks of the digit buttons and the presses on the page. Where
// the routing takes each event is the routing's own test.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/speech/screen_reading.h"
#include "app/window/input_events.h"
#include "app/window/tests/window_fixture.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"
#include "tests/support/window_reading.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

// "Игра 1" and "Игра 2".
constexpr Button kGameButton1 = Button::Command1;
constexpr Button kGameButton2 = Button::Command9;

// Enough for every game a row of the tables starts.
const QStringList kSecrets{QStringLiteral("1234"), QStringLiteral("5612")};

using Events = QList<Event>;

}  // namespace

// Makes the list a type that addColumn and QFETCH can carry; without it the tables with an events
// column would not work.
Q_DECLARE_METATYPE(Events)

class EventForwardingTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each row of each table, so that a row starts from a newly opened
    // window with the full list of secrets. When open fails, QVERIFY leaves init at once and QTest
    // does not run the row.
    void init()
    {
        QVERIFY(fixture_.open());
        for (const QString& secret : kSecrets) {
            // The secrets go in by the order of the list, the same order in which
            // pressesAreTheirEvents gives them to its twin; otherwise the two games would differ
            // without any fault of the forwarding.
            fixture_.scriptSecret(secret);
        }
    }
    void cleanup() { fixture_.close(); }

    // Each press is the events named, no more and no fewer: the window's game
    // ends where a game given just those events ends. The game buttons never
    // click on their own.
    void pressesAreTheirEvents_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<Events>("events");
        const Event press1 = kGame1Mouse;
        const Event press2 = kGame2Mouse;

        QTest::newRow("a click on Игра 1") << Presses{Click(kGameButton1)} << Events{press1};
        QTest::newRow("a second click") << Presses{Click(kGameButton1), Click(kGameButton1)} << Events{press1, press1};
        // The first press shows the rules and the second starts the game, so a mouse button that
        // was ignored would leave the window one screen behind the twin.
        QTest::newRow("any mouse button")
            << Presses{Click(kGameButton1, Qt::RightButton), Click(kGameButton1, Qt::MiddleButton)}
            << Events{press1, press1};
        // Qt reports the second press of a double-click as MouseButtonDblClick, not as another
        // MouseButtonPress. Code that listened for presses alone would miss it and stay on the
        // rules.
        QTest::newRow("a double-click is one more press")
            << Presses{Click(kGameButton1), DoubleClick(kGameButton1)} << Events{press1, press1};
        QTest::newRow("a letter on Игра 1") << Presses{Key(kGameButton1, Qt::Key_A)} << Events{Game1Key(65)};
        // Where a key does nothing and a mouse press would start a game.
        QTest::newRow("a letter on the rules of Game 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_A)} << Events{press1, Game1Key(65)};
        QTest::newRow("Space on Игра 1") << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Space)}
                                         << Events{press1, Game1Key(32)};
        QTest::newRow("Return on Игра 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Return)} << Events{press1, Game1Key(13)};
        QTest::newRow("keypad Enter on Игра 1")
            << Presses{Click(kGameButton1), Key(kGameButton1, Qt::Key_Enter)} << Events{press1, Game1Key(13)};
        // Two presses bring the game up, then Escape arrives as code 27 and leads back to the
        // rules.
        QTest::newRow("Escape during a Game 1")
            << Presses{Click(kGameButton1), Click(kGameButton1), Key(kGameButton1, Qt::Key_Escape)}
            << Events{press1, press1, Game1Key(27)};

        QTest::newRow("a click on Игра 2") << Presses{Click(kGameButton2)} << Events{press2};
        QTest::newRow("a double-click on Игра 2 is one more press")
            << Presses{Click(kGameButton2), DoubleClick(kGameButton2)} << Events{press2, press2};
        // No click comes first here: the key itself has to act as a press on the opening screen.
        // The row with Caps Lock held further down is its counterpart, with no event at all.
        QTest::newRow("Space on Игра 2") << Presses{Key(kGameButton2, Qt::Key_Space)} << Events{Game2Key(32)};
        QTest::newRow("a letter on Игра 2") << Presses{Key(kGameButton2, Qt::Key_A)} << Events{Game2Key(65)};
        QTest::newRow("Return on Игра 2")
            << Presses{Key(kGameButton2, Qt::Key_Return), Key(kGameButton2, Qt::Key_Return)}
            << Events{Game2Key(13), Game2Key(13)};
        // The key belongs to the button it is pressed on, not to the game on the screen: the rules
        // of Game 2 are up, and the event is still one of Game 1.
        QTest::newRow("a key on Игра 1 leaves Game 2")
            << Presses{Click(kGameButton2), Key(kGameButton1, Qt::Key_Space)} << Events{press2, Game1Key(32)};

        // Enter clicks a digit, "<" or an answer as Space does, once however
        // long it is held; the keypad's Enter is the screen reader's.
        const Presses inGame1{Click(kGameButton1), Click(kGameButton1)};
        // As in Game 1, the first press shows the rules and the second starts the game. The rows
        // append their own key to these two presses, and their event lists open with the same two.
        const Presses inGame2{Click(kGameButton2), Click(kGameButton2)};
        // The digit buttons run from Command2 for 0, so Command5 is the 3: its number less two.
        const Event three = ClickOn(Button::Command5);
        QTest::newRow("Return on 3") << inGame1 + Presses{Key(Button::Command5, Qt::Key_Return)}
                                     << Events{press1, press1, three};
        QTest::newRow("Space on 3") << inGame1 + Presses{Key(Button::Command5, Qt::Key_Space)}
                                    << Events{press1, press1, three};
        // A 1 and a 2 are clicked in first, so that there is a digit for "<" to take back; the
        // entry should end as a lone 1.
        QTest::newRow("Return on <") << inGame1 + Presses{Click(Button::Command3), Click(Button::Command4),
                                                          Key(Button::Command10, Qt::Key_Return)}
                                     << Events{press1, press1, ClickOn(Button::Command3), ClickOn(Button::Command4),
                                               ClickOn(Button::Command10)};
        QTest::newRow("Return on the answer 0") << inGame2 + Presses{Key(Button::Command2, Qt::Key_Return)}
                                                << Events{press2, press2, ClickOn(Button::Command2)};
        // The repeats of a held key must not click again: a second click would put another 3 in
        // the row, and the page text would differ from the twin's.
        QTest::newRow("Return held on 3")
            << inGame1 + Presses{KeyRepeated(Button::Command5, Qt::Key_Return)} << Events{press1, press1, three};
        // No event follows the two presses, although the same key on a game button counts as code
        // 13.
        QTest::newRow("keypad Enter on 3")
            << inGame1 + Presses{Key(Button::Command5, Qt::Key_Enter)} << Events{press1, press1};

        // The screen reader's modifier, and every key while it is held, are
        // its own, on every button.
        QTest::newRow("Insert on Игра 1 in a game")
            << inGame1 + Presses{Key(kGameButton1, Qt::Key_Insert)} << Events{press1, press1};
        QTest::newRow("Caps Lock on Игра 1 in a game")
            << inGame1 + Presses{Key(kGameButton1, Qt::Key_CapsLock)} << Events{press1, press1};
        QTest::newRow("Insert+N on Игра 1 in a game")
            << inGame1 + Presses{KeyHeld(kGameButton1, Qt::Key_Insert, Qt::Key_N)} << Events{press1, press1};
        // The list is empty, so the twin is never touched and the window must still be on its
        // opening screen.
        QTest::newRow("Caps Lock+Space on Игра 2")
            << Presses{KeyHeld(kGameButton2, Qt::Key_CapsLock, Qt::Key_Space)} << Events{};
        QTest::newRow("Insert+Space on 3")
            << inGame1 + Presses{KeyHeld(Button::Command5, Qt::Key_Insert, Qt::Key_Space)} << Events{press1, press1};
        QTest::newRow("Insert+Return on the answer 0")
            << inGame2 + Presses{KeyHeld(Button::Command2, Qt::Key_Insert, Qt::Key_Return)} << Events{press2, press2};
        QTest::newRow("Insert held down long on Игра 1")
            << inGame1 + Presses{KeyRepeated(kGameButton1, Qt::Key_Insert)} << Events{press1, press1};
        // The filter has to see Insert's release as well as its press. If it missed the release,
        // Escape would be swallowed and the game would stay up instead of going back to the rules.
        QTest::newRow("a key once Insert is let go")
            << inGame1 + Presses{KeyHeld(kGameButton1, Qt::Key_Insert, Qt::Key_N), Key(kGameButton1, Qt::Key_Escape)}
            << Events{press1, press1, Game1Key(27)};
        QTest::newRow("a digit once Caps Lock is let go")
            << inGame1 + Presses{KeyHeld(Button::Command5, Qt::Key_CapsLock, Qt::Key_Space),
                                 Key(Button::Command5, Qt::Key_Space)}
            << Events{press1, press1, three};

        // The click on the button brings up the rules first, since from there a press on the page
        // starts the game and so leaves a trace that the comparison can find.
        QTest::newRow("a click on the page")
            << Presses{Click(kGameButton1), PageClick()} << Events{press1, kPageMouseDown};
        QTest::newRow("a right click on the page")
            << Presses{Click(kGameButton1), PageClick(Qt::RightButton)} << Events{press1, kPageMouseDown};
        // The double-click counts as one press on the page: the list has a single kPageMouseDown
        // after the press on the button.
        QTest::newRow("a double-click on the page")
            << Presses{Click(kGameButton2), PageDoubleClick()} << Events{press2, kPageMouseDown};
    }
    void pressesAreTheirEvents()
    {
        QFETCH(Presses, presses);
        QFETCH(Events, events);
        // The spies must be connected before the presses are delivered, as they count only what is
        // emitted from then on. The game buttons act through their key and mouse presses, so a
        // clicked signal as well could make one press count twice.
        QSignalSpy game1Clicks(fixture_.button(kGameButton1), &QPushButton::clicked);
        QSignalSpy game2Clicks(fixture_.button(kGameButton2), &QPushButton::clicked);
        // The twin is a game without the window. It takes the expected events straight through
        // RouteEvent, past the widgets, the event filters and the translation of keys, so a
        // difference at the end comes from what the window handed on.
        ScriptedGame twin(ClockTime{12, 34});
        for (const QString& secret : kSecrets) {
            twin.random.push(SecretDraws(secret.toStdU16String()));
        }

        fixture_.deliver(presses);
        for (const Event& e : events) {
            RouteEvent(twin.game, e);
        }

        const StateRecord& s = fixture_.state();
        QCOMPARE(ScreenShown(s), ScreenShown(twin.state));
        QCOMPARE(fixture_.enabledPattern(), QString::fromStdString(EnabledButtons(twin.window)));
        QCOMPARE(s.moveCount, twin.state.moveCount);
        QCOMPARE(QString::fromStdU16String(s.secret), QString::fromStdU16String(twin.state.secret));
        // A game started once too often may leave the same screen behind, but it uses up draws;
        // the number left shows it.
        QCOMPARE(fixture_.drawsLeft(), twin.random.remaining());
        QCOMPARE(PageTextOf(ReadScreen(fixture_.window().game())), PageTextOf(ReadScreen(twin.game)));
        QCOMPARE(game1Clicks.count(), 0);
        QCOMPARE(game2Clicks.count(), 0);
    }

    // Letters have the code of their capital, with or without Shift: A is 65 and Z is 65 + 25 =
    // 90. Digits count up from 48, so 9 is 57, and the function keys from 112, so F12 is 112 + 11
    // = 123. A key without a code gives 0.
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
        // Both Enter keys give 13, so the code alone cannot tell them apart. What treats them
        // differently on the digit buttons has to look at the Qt key.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 16;
        // Qt gives the key of a Cyrillic letter as its Unicode code point, here U+042F, the letter
        // Я. The answer must be 0, not that number or a part of it.
        QTest::newRow("a Cyrillic letter") << 0x042F << none << 0;
        QTest::newRow("an unknown key") << int(Qt::Key_unknown) << none << 0;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        // The event is built without any text, so the code has to come from the key and not from
        // the character typed.
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCOMPARE(VirtualKeyCode(event), code);
    }

    // Sent to the focus widget, as a keyboard would.
    void tabMovesTheFocusOnly_data()
    {
        // On the opening screen the focus goes round between Command1 and Command9, so Tab and
        // Shift+Tab from Command1 meet at the same button. During Game 1 the digit buttons join
        // in: Tab then goes on to Command3, while Shift+Tab still goes round to Command9.
        QTest::addColumn<Presses>("before");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab from Игра 1") << Presses{} << "Command1" << int(Qt::Key_Tab) << "Command9";
        // Qt turns Shift+Tab into a key of its own, Key_Backtab, so the row names that key and not
        // Key_Tab with a modifier.
        QTest::newRow("Shift+Tab from Игра 1") << Presses{} << "Command1" << int(Qt::Key_Backtab) << "Command9";
        QTest::newRow("Tab from Игра 2") << Presses{} << "Command9" << int(Qt::Key_Tab) << "Command1";
        QTest::newRow("Tab on the rules of Game 1")
            << Presses{Click(kGameButton1)} << "Command1" << int(Qt::Key_Tab) << "Command9";
        QTest::newRow("Tab during Game 1")
            << Presses{Click(kGameButton1), Click(kGameButton1)} << "Command1" << int(Qt::Key_Tab) << "Command3";
        QTest::newRow("Shift+Tab during Game 1, Shift pressed first as a keyboard sends it")
            << Presses{Click(kGameButton1), Click(kGameButton1)} << "Command1" << int(Qt::Key_Backtab) << "Command9";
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
        // The focus moves only once the window is active, which the platform may report late;
        // hence the wait before any key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), start);
        const Screen screen = ScreenShown(fixture_.state());

        // A keyboard sends the press of Shift before the Backtab. Shift alone has a code too, 16
        // in the table of keyCodes, and if the game took it as a key on Игра 1 the screen could
        // change before the focus moved.
        if (key == Qt::Key_Backtab) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(ScreenShown(fixture_.state()), screen);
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
        // The other game button takes the focus first, so that the click has to move it. If the
        // button already had the focus, the test would pass without the click doing anything.
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);

        fixture_.deliver(Click(button));

        QCOMPARE(QApplication::focusWidget(), fixture_.button(button));
    }

    // A modifier held as the window loses the keyboard is let go elsewhere:
    // the window forgets it, and the next key is the game's again.
    void aModifierIsForgottenWhenTheKeyboardGoesElsewhere()
    {
        // The game has to be running: there Escape leads back to the rules, so the rules at the
        // end prove that the key got through.
        fixture_.deliver({Click(kGameButton1), Click(kGameButton1)});
        QPushButton* game1 = fixture_.button(kGameButton1);
        // Pressed and never released, as when the release goes to another window.
        QTest::keyPress(game1, Qt::Key_Insert);
        // The reason matters: the filter forgets its modifiers for ActiveWindowFocusReason and
        // keeps them when the focus only moves between widgets, as by Tab. sendEvent delivers at
        // once, so they are forgotten before Escape is pressed.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(game1, &away);

        QTest::keyClick(game1, Qt::Key_Escape);

        QCOMPARE(ScreenShown(fixture_.state()), Screen::Rules1);
    }

    // The secret is 1234.
    void digitClicksReachGame1_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("digits") << "12"
                                << "12"
                                << "12       ";
        // The 3 goes in and is taken back, and its place in the row is a blank again. A row is
        // nine characters: four digits, a blank, then four for the marks, padded with blanks.
        QTest::newRow("taken back") << "123<"
                                    << "12"
                                    << "12       ";
        // The 3 is taken back, so 4 and 5 complete the guess 1245. Against 1234 the 1 and the 2
        // are in place, which gives $$, the 4 belongs elsewhere, which gives *, and the 5 is not
        // in the secret. The entry is emptied for the next guess.
        QTest::newRow("fourth digit submits") << "123<45"
                                              << ""
                                              << "1245 $$* ";
        // 6 is the highest digit and sits on Command8, the last button before Игра 2.
        QTest::newRow("the last digit") << "6"
                                        << "6"
                                        << "6        ";
    }
    void digitClicksReachGame1()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, firstRow);
        fixture_.deliver({Click(kGameButton1), Click(kGameButton1)});

        fixture_.type(typed);

        QCOMPARE(QString::fromStdU16String(fixture_.state().entry), entry);
        // The history counts its rows from 1, so this is the first guess.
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
        // Without this check a button that was enabled after all would make the row test something
        // else. Qt passes a mouse press on a disabled widget on to its parent, so the page behind
        // has a chance to take it.
        QVERIFY(!fixture_.button(button)->isEnabled());

        fixture_.deliver(Click(button));

        QCOMPARE(ScreenShown(fixture_.state()), Screen::Rules1);
        QVERIFY(fixture_.state().pressed.empty());
    }

private:
    WindowFixture fixture_;
};

// QTEST_MAIN makes the QApplication before the test object and thus before its fixture, as widgets
// need. The moc file is included below because the class with Q_OBJECT is defined in a source
// file.
QTEST_MAIN(EventForwardingTest)
#include "event_forwarding_test.moc"
