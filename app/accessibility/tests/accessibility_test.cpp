// What a screen reader gets from the window, read through the toolkit's
// accessibility interfaces without a bus: the buttons with their
// descriptions and states, the page as text, the board's rows as a list,
// the status line with the announcement of each change, and the keyboard
// focus, which must show where the keyboard put it and go where the next
// press most likely is.

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/accessibility/screen_reader_keys.h"
#include "app/accessibility/where_am_i.h"
#include "app/speech/page_text.h"
#include "app/speech/screen_reading.h"
#include "app/speech/spoken_screen.h"
#include "app/window/tests/window_fixture.h"
#include "tests/support/window_reading.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

constexpr int kButtons = static_cast<int>(kButtonCount);
// The window's parts in their order.
constexpr int kButtonRow = 0;
constexpr int kPage = 1;
constexpr int kBoard = 2;
constexpr int kStatusLine = 3;

// The buttons' names in the order of the row on screen, which is the tab
// order: their captions, but "<", which is named for what it does.
const QStringList kNamesInRow{u"Игра 1"_qs,        u"0"_qs,     u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs,
                              u"Стереть цифру"_qs, u"Игра 2"_qs};

const Presses kToRules1{Click(Button::Command1)};
const Presses kToGame1{Click(Button::Command1), Click(Button::Command1)};
const Presses kToRules2{Click(Button::Command9)};
const Presses kToGame2{Click(Button::Command9), Click(Button::Command9)};

// A colour as the page's attributes write it.
QString AttributeColour(const QColor& c)
{
    return u"rgb(%1,%2,%3)"_qs.arg(c.red()).arg(c.green()).arg(c.blue());
}

bool Contains(const QRect& outer, const QRect& inner)
{
    return !inner.isEmpty() && outer.contains(inner);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The values drawn for the secret 1234 also make a Game 2: the reseed
    // takes the first, then come the probes 1111 and 2222.
    void init()
    {
        QVERIFY(fixture_.open());
        fixture_.scriptSecret(QStringLiteral("1234"));
    }
    void cleanup() { fixture_.close(); }

    void theWindowHoldsTheButtonRowThenThePageTheBoardAndTheStatusLine()
    {
        QAccessibleInterface* window = windowInterface();
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Quorlendix"_qs);
        QCOMPARE(window->childCount(), 4);
        QAccessibleInterface* row = window->child(kButtonRow);
        QCOMPARE(row->childCount(), kButtons);
        for (int i = 0; i < kButtons; ++i) {
            QAccessibleInterface* button = row->child(i);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), kNamesInRow[i]);
            QCOMPARE(button->parent(), row);
            QCOMPARE(row->indexOfChild(button), i);
            QVERIFY(Contains(row->rect(), button->rect()));
            QCOMPARE(window->childAt(button->rect().center().x(), button->rect().center().y()), row);
            QCOMPARE(row->childAt(button->rect().center().x(), button->rect().center().y()), button);
        }
        QCOMPARE(row->text(QAccessible::Name), QString());
        const std::array<std::pair<int, QAccessible::Role>, 4> parts{{{kButtonRow, QAccessible::ToolBar},
                                                                      {kPage, QAccessible::StaticText},
                                                                      {kBoard, QAccessible::List},
                                                                      {kStatusLine, QAccessible::StatusBar}}};
        for (const auto& [index, role] : parts) {
            QCOMPARE(window->child(index)->role(), role);
            QCOMPARE(window->child(index)->parent(), window);
            QCOMPARE(window->indexOfChild(window->child(index)), index);
        }
        QVERIFY(page()->textInterface() != nullptr);
        QAccessibleInterface* line = window->child(kStatusLine);
        QCOMPARE(line->text(QAccessible::Name), u"Сообщения игры"_qs);
        QCOMPARE(line->childCount(), 2);
        for (int i = 0; i < line->childCount(); ++i) {
            QAccessibleInterface* notification = line->child(i);
            QCOMPARE(notification->role(), QAccessible::Notification);
            QCOMPARE(notification->text(QAccessible::Name), QString());
            QCOMPARE(notification->parent(), line);
            QCOMPARE(line->indexOfChild(notification), i);
            QCOMPARE(notification->childCount(), 1);
            QCOMPARE(notification->child(0)->role(), QAccessible::StaticText);
            QCOMPARE(notification->child(0)->parent(), notification);
        }
        // The second shows the latest announcement again, as text without a name.
        QVERIFY(line->child(0)->child(0)->textInterface() == nullptr);
        QVERIFY(line->child(1)->child(0)->textInterface() != nullptr);
        QCOMPARE(QLocale().name(), u"ru_RU"_qs);
    }

    // Orca's "where am I" keys name the row of buttons for where things
    // stand, for the second it takes Orca to read it; no other key does.
    void whereAmIKeysNameTheButtonRowForAMoment_data()
    {
        QTest::addColumn<int>("held");  // a key held down before, or 0
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("asks");
        QTest::newRow("keypad Enter") << 0 << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Caps Lock and Return") << int(Qt::Key_CapsLock) << int(Qt::Key_Return) << false << true;
        QTest::newRow("Return") << 0 << int(Qt::Key_Return) << false << false;
        QTest::newRow("keypad Enter with Insert held") << int(Qt::Key_Insert) << int(Qt::Key_Enter) << true << false;
        QTest::newRow("keypad Enter with Caps Lock held")
            << int(Qt::Key_CapsLock) << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Space") << 0 << int(Qt::Key_Space) << false << false;
    }
    void whereAmIKeysNameTheButtonRowForAMoment()
    {
        QFETCH(int, held);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, asks);
        fixture_.deliver(kToGame1);
        fixture_.type(u"12"_qs);
        WhereAmIKeys keys;
        HeldScreenReaderModifiers heldModifiers;  // as the application keeps them
        fixture_.button(Button::Command4)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fixture_.button(Button::Command4));
        const auto see = [&keys, &heldModifiers](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
            const QKeyEvent event(type, code, modifiers);
            if (!heldModifiers.note(event)) {
                keys.see(event, heldModifiers);
            }
        };
        if (held != 0) {
            see(QEvent::KeyPress, held, Qt::NoModifier);
        }
        see(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QAccessibleInterface* row = windowInterface()->child(kButtonRow);
        QCOMPARE(row->text(QAccessible::Name), asks ? u"Игра 1. Попытка 1 из 51, набрано 1 2."_qs : QString());
        QTRY_COMPARE_WITH_TIMEOUT(row->text(QAccessible::Name), QString(), 2000);
        if (held != 0) {  // let go, the key alone asks only if it does by itself
            see(QEvent::KeyRelease, held, Qt::NoModifier);
            see(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
            const bool alone = key == Qt::Key_Enter && keypad;
            QCOMPARE(row->text(QAccessible::Name).isEmpty(), !alone);
        }
    }

    // Each of the screen reader's modifiers is held until its own release;
    // the release and press of a held key's repeats keep it held.
    void heldModifiersAreKeptApart()
    {
        HeldScreenReaderModifiers held;
        const auto note = [&held](QEvent::Type type, int code, bool repeat = false) {
            return held.note(QKeyEvent(type, code, Qt::NoModifier, QString(), repeat));
        };
        QVERIFY(!note(QEvent::KeyPress, Qt::Key_Return));
        QVERIFY(note(QEvent::KeyPress, Qt::Key_Insert));
        QVERIFY(note(QEvent::KeyPress, Qt::Key_CapsLock));
        QVERIFY(note(QEvent::KeyRelease, Qt::Key_CapsLock));
        QVERIFY(held.insert() && !held.capsLock() && held.any());
        note(QEvent::KeyRelease, Qt::Key_Insert, true);
        QVERIFY(held.insert());
        note(QEvent::KeyRelease, Qt::Key_Insert);
        QVERIFY(!held.any());
        note(QEvent::KeyPress, Qt::Key_CapsLock);
        held.forget();
        QVERIFY(!held.any());
    }

    void disabledButtonsAreReportedDisabled_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("enabled");  // in the row's order
        QTest::newRow("start") << Presses{} << "1000000001";
        QTest::newRow("Game 1") << kToGame1 << "1011111111";
        QTest::newRow("Game 2") << kToGame2 << "1111110001";
    }
    void disabledButtonsAreReportedDisabled()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, enabled);
        fixture_.deliver(presses);
        QString reported;
        for (int i = 0; i < kButtons; ++i) {
            reported += button(i)->state().disabled ? u'0' : u'1';
        }
        QCOMPARE(reported, enabled);
    }

    // A screen reader's click is the button's first action, and does what a
    // press does, on a button that is on alone.
    void theFirstActionOfAButtonPressesIt_data()
    {
        QTest::addColumn<int>("inRow");
        QTest::addColumn<QString>("announced");
        QTest::newRow("3") << 4 << u"3."_qs;
        QTest::newRow("0, off in Game 1") << 1 << u"Игра 1. Попытка 1, пусто."_qs;
    }
    void theFirstActionOfAButtonPressesIt()
    {
        QFETCH(int, inRow);
        QFETCH(QString, announced);
        fixture_.deliver(kToGame1);
        QAccessibleActionInterface* actions = button(inRow)->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(400);  // the toolkit's animated click, then the echo of the guess typed
        QCOMPARE(announcement(), announced);
    }

    void descriptionsSayWhatTheButtonDoesNow_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<int>("inRow");
        QTest::addColumn<QString>("description");
        QTest::newRow("Игра 1 at the start") << Presses{} << 0 << u"Показать правила игры 1"_qs;
        QTest::newRow("Игра 1 on its rules") << kToRules1 << 0 << u"Начать игру 1"_qs;
        QTest::newRow("Игра 2 on its rules") << kToRules2 << 9 << u"Начать игру 2"_qs;
        QTest::newRow("3 in Game 1") << kToGame1 << 4 << u"Набрать цифру 3"_qs;
        QTest::newRow("3 in Game 2") << kToGame2 << 4 << u"Ответить, что три цифры стоят на своих местах"_qs;
        QTest::newRow("Игра 1 in Game 1")
            << kToGame1 << 0 << u"Любая клавиша или щелчок здесь прервёт игру 1 и покажет её правила"_qs;
        QTest::newRow("Игра 2 in Game 1")
            << kToGame1 << 9 << u"Пробел или щелчок здесь прервёт игру 1 и покажет правила игры 2"_qs;
        QTest::newRow("< in Game 1") << kToGame1 << 8 << u"Стереть последнюю набранную цифру"_qs;
        QTest::newRow("< in Game 2") << kToGame2 << 8 << u"В игре 2 не используется"_qs;
    }
    void descriptionsSayWhatTheButtonDoesNow()
    {
        QFETCH(Presses, presses);
        QFETCH(int, inRow);
        QFETCH(QString, description);
        fixture_.deliver(presses);
        QCOMPARE(button(inRow)->text(QAccessible::Description), description);
    }

    // The window's description tells where the player stands whenever a
    // screen reader asks: the game, the guess being typed or the move, or
    // how the game ended.
    void theWindowDescriptionTellsWhereThePlayerStands_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::newRow("the start")
            << Presses{} << QString()
            << u"Игра не начата. Кнопка Игра 1 покажет правила игры 1, кнопка Игра 2 правила игры 2."_qs;
        QTest::newRow("the rules of Game 1")
            << kToRules1 << QString()
            << u"Правила игры 1. Чтобы начать игру, нажмите пробел на кнопке Игра 1 или щелкните по странице."_qs;
        QTest::newRow("Game 1 started") << kToGame1 << QString() << u"Игра 1. Попытка 1 из 51, пусто."_qs;
        QTest::newRow("a guess half typed") << kToGame1 << u"12"_qs << u"Игра 1. Попытка 1 из 51, набрано 1 2."_qs;
        QTest::newRow("the second guess") << kToGame1 << u"55551"_qs << u"Игра 1. Попытка 2 из 51, набрано 1."_qs;
        QTest::newRow("Game 1 won") << kToGame1 << u"55551234"_qs
                                    << u"Игра 1 окончена. Комбинация угадана. Сделано попыток 2."_qs;
        QTest::newRow("Game 2 started") << kToGame2 << QString()
                                        << u"Игра 2. Ход 1, догадка 1 1 1 1. Возможные ответы 0, 1, 2, 3, 4."_qs;
        QTest::newRow("Game 2 found") << kToGame2 << u"04"_qs
                                      << u"Игра 2 окончена. Комбинация угадана. Сделано ходов 2."_qs;
    }
    void theWindowDescriptionTellsWhereThePlayerStands()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(QString, description);
        fixture_.deliver(presses);
        fixture_.type(typed);
        QCOMPARE(windowInterface()->text(QAccessible::Description), description);
        QCOMPARE(windowInterface()->text(QAccessible::Name), u"Quorlendix"_qs);
    }

    // The page's text is the window model read: whatever the screen, the
    // accessible side holds no copy of its own.
    void thePageReadsTheWindowModel_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("start") << Presses{} << QString() << QString();
        QTest::newRow("rules 1") << kToRules1 << QString() << u"  Игра ''Тарвиклон 1''."_qs;
        QTest::newRow("rules 2") << kToRules2 << QString() << u"  Игра ''Тарвиклон 2''."_qs;
        QTest::newRow("a row typed") << kToGame1 << u"12"_qs << u"12"_qs;
        QTest::newRow("a row scored") << kToGame1 << u"1243"_qs << u"1243 $$**"_qs;
        QTest::newRow("a row taken back") << kToGame1 << u"5612<"_qs << u"5612 **"_qs;
        QTest::newRow("won") << kToGame1 << u"5555123<4"_qs << u"5555"_qs;
        QTest::newRow("Game 2") << kToGame2 << QString() << u"1111"_qs;
    }
    void thePageReadsTheWindowModel()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(QString, firstLine);
        fixture_.deliver(presses);
        fixture_.type(typed);
        QAccessibleTextInterface* text = page()->textInterface();
        const QString expected = QString::fromStdU16String(PageTextOf(ReadScreen(fixture_.window().game())));
        QCOMPARE(text->text(0, text->characterCount()), expected);
        QCOMPARE(text->characterCount(), expected.size());
        QCOMPARE(expected.section(u'\n', 0, 0), firstLine);
    }

    // What the status line's label says after a press: the speech floor's
    // words, delivered whole.
    void eachChangeIsAnnouncedInWords_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("announced");
        QTest::newRow("a digit") << kToGame1 << u"12"_qs << u"1 2."_qs;
        QTest::newRow("a digit taken back") << kToGame1 << u"123<"_qs << u"1 2."_qs;
        QTest::newRow("a row taken back to nothing") << kToGame1 << u"1<"_qs << u"Попытка 1, пусто."_qs;
        QTest::newRow("< on an empty row below another") << kToGame1 << u"5555<"_qs << u"Попытка 2, пусто."_qs;
        QTest::newRow("the fourth digit")
            << kToGame1 << u"1243"_qs << u"Попытка 1, 1 2 4 3, две цифры на своих местах, две не на своих местах."_qs;
        QTest::newRow("the win") << kToGame1 << u"12431234"_qs
                                 << u"Попытка 2, 1 2 3 4, все четыре цифры на своих местах. Комбинация угадана."_qs;
        QTest::newRow("the start of Game 1") << kToGame1 << QString() << u"Игра 1. Попытка 1, пусто."_qs;
        QTest::newRow("the first guess of Game 2")
            << kToGame2 << QString() << u"Игра 2. Ход 1, догадка 1 1 1 1. Возможные ответы 0, 1, 2, 3, 4."_qs;
        QTest::newRow("an answer and the next guess")
            << kToGame2 << u"1"_qs << u"Ответ 1. Ход 2, догадка 2 2 2 2. Возможные ответы 0, 1, 2, 3."_qs;
        QTest::newRow("the code found") << kToGame2 << u"04"_qs
                                        << u"Ход 2, догадка 2 2 2 2, ответ 4. Комбинация угадана."_qs;
    }
    void eachChangeIsAnnouncedInWords()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(QString, announced);
        fixture_.deliver(presses);
        fixture_.type(typed);
        QTRY_COMPARE(announcement(), announced);
    }

    // The echo of a guess being typed waits a moment: keys that follow
    // within it tell their own news in its place, and a score at once.
    void aKeyWithinTheEchosWaitTellsItsNewsInItsPlace()
    {
        fixture_.deliver(kToGame1);
        const QString start = announcement();
        fixture_.type(u"1"_qs);
        QCOMPARE(announcement(), start);
        fixture_.type(u"243"_qs);
        const QString scored = u"Попытка 1, 1 2 4 3, две цифры на своих местах, две не на своих местах."_qs;
        QCOMPARE(announcement(), scored);
        letTheEchoBeTold();
        QCOMPARE(announcement(), scored);
        fixture_.type(u"5"_qs);
        letTheEchoBeTold();
        QCOMPARE(announcement(), u"5."_qs);
    }

    // A rules screen is printed line after line: what the page reads is
    // every text printed, in the order printed, without its blanks at the
    // end and without the blank lines.
    void theRulesReadAsTheyArePrinted_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::newRow("rules 1") << kToRules1;
        QTest::newRow("rules 2") << kToRules2;
    }
    void theRulesReadAsTheyArePrinted()
    {
        QFETCH(Presses, presses);
        fixture_.deliver(presses);
        QStringList printed;
        for (const DrawnItem& item : TextsOn(fixture_.window().game().window)) {
            const QString line = QString::fromStdU16String(item.text).remove(QRegularExpression(u" +$"_qs));
            if (!line.isEmpty()) {
                printed << line;
            }
        }
        QVERIFY(printed.size() > 10);
        QCOMPARE(page()->textInterface()->text(0, -1), printed.join(u'\n'));
    }

    void aRulesScreenIsAnnouncedWholeInWords()
    {
        fixture_.deliver(kToRules1);
        const QString rules1 = announcement();
        QCOMPARE(rules1, QString::fromStdU16String(SpeakScreen(fixture_.window().game()).title));
        QVERIFY(rules1.startsWith(u"Игра Тарвиклон 1. Компьютер загадал"_qs));
        QVERIFY(rules1.endsWith(u"нажмите пробел на кнопке Игра 1 или щелкните по странице."_qs));
        fixture_.deliver(Click(Button::Command9));
        QVERIFY(announcement().startsWith(u"Игра Тарвиклон 2. Запишите на бумаге"_qs));
    }

    // A reviewer meets the board row by row: each guess named in words with
    // its number, standing where its row is painted, in the board's order,
    // the guesses of three columns included.
    void theBoardListsEveryRowInWordsWhereItIsPainted()
    {
        fixture_.deliver(kToGame1);
        QAccessibleInterface* board = windowInterface()->child(kBoard);
        QCOMPARE(board->childCount(), 0);
        QVERIFY2(board->rect().isEmpty(), "an empty board is nowhere, for no reviewer to meet");
        for (int n = 0; n < 18; ++n) {
            fixture_.type(u"5555"_qs);
        }
        fixture_.type(u"12"_qs);
        QCOMPARE(board->text(QAccessible::Name), u"Попытки"_qs);
        QCOMPARE(board->childCount(), 19);
        QCOMPARE(board->child(0)->text(QAccessible::Name), u"Попытка 1, 5 5 5 5, ни одной верной цифры"_qs);
        QCOMPARE(board->child(18)->text(QAccessible::Name), u"Попытка 19, 1 2"_qs);
        const QPoint origin = fixture_.window().mapToGlobal(QPoint(0, 0));
        const QRect second = board->child(1)->rect();
        const QRect nineteenth = board->child(18)->rect();
        QCOMPARE(second.topLeft(), origin + QPoint(qRound(700 / 15.0), qRound(1240 / 15.0)));
        QCOMPARE(nineteenth.topLeft(), origin + QPoint(qRound(2900 / 15.0), qRound(1240 / 15.0)));
        QVERIFY(!second.intersects(nineteenth));
        for (int i = 0; i < board->childCount(); ++i) {
            QCOMPARE(board->child(i)->role(), QAccessible::ListItem);
            QCOMPARE(board->child(i)->parent(), board);
            QCOMPARE(board->indexOfChild(board->child(i)), i);
            QVERIFY(Contains(board->rect(), board->child(i)->rect()));
        }
        QCOMPARE(board->child(19), nullptr);
    }

    void theWinningRowStandsWithItsNumber()
    {
        fixture_.deliver(kToGame1);
        fixture_.type(u"1234"_qs);  // "1 1234 $$$$", then the message
        const QRect row = windowInterface()->child(kBoard)->child(0)->rect();
        const QPoint origin = fixture_.window().mapToGlobal(QPoint(0, 0));
        QCOMPARE(row.left(), origin.x() + qRound(340 / 15.0));
        QCOMPARE(row.top(), origin.y() + 900 / 15);
    }

    void aGame2BoardListsItsMoves()
    {
        fixture_.deliver(kToGame2);
        fixture_.type(u"1"_qs);
        QAccessibleInterface* board = windowInterface()->child(kBoard);
        QCOMPARE(board->text(QAccessible::Name), u"Ходы"_qs);
        QCOMPARE(board->childCount(), 2);
        QCOMPARE(board->child(0)->text(QAccessible::Name), u"Ход 1, догадка 1 1 1 1, ответ 1"_qs);
        QCOMPARE(board->child(1)->text(QAccessible::Name), u"Ход 2, догадка 2 2 2 2"_qs);
    }

    // Lines end after their line break; words take the blanks after them.
    void theTextIsReadByLineWordAndCharacter_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("step");  // -1 before, 0 at, 1 after
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        // The page: "1243 $$**\n5556"
        QTest::newRow("the line at 0") << int(QAccessible::LineBoundary) << 0 << 0 << u"1243 $$**\n"_qs << 0;
        QTest::newRow("the line at its break") << int(QAccessible::LineBoundary) << 9 << 0 << u"1243 $$**\n"_qs << 0;
        QTest::newRow("the line after the first") << int(QAccessible::LineBoundary) << 3 << 1 << u"5556"_qs << 10;
        QTest::newRow("the line before the last")
            << int(QAccessible::LineBoundary) << 12 << -1 << u"1243 $$**\n"_qs << 0;
        QTest::newRow("nothing before the first line") << int(QAccessible::LineBoundary) << 2 << -1 << QString() << -1;
        QTest::newRow("the word at 2") << int(QAccessible::WordBoundary) << 2 << 0 << u"1243 "_qs << 0;
        QTest::newRow("the score is a word") << int(QAccessible::WordBoundary) << 2 << 1 << u"$$**\n"_qs << 5;
        QTest::newRow("a sentence") << int(QAccessible::SentenceBoundary) << 12 << 0 << u"5556"_qs << 10;
        QTest::newRow("the character at 11") << int(QAccessible::CharBoundary) << 11 << 0 << u"5"_qs << 11;
        QTest::newRow("the whole page") << int(QAccessible::NoBoundary) << 4 << 0 << u"1243 $$**\n5556"_qs << 0;
        QTest::newRow("past the end") << int(QAccessible::LineBoundary) << 14 << 0 << QString() << -1;
    }
    void theTextIsReadByLineWordAndCharacter()
    {
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(int, start);
        fixture_.deliver(kToGame1);
        fixture_.type(u"12435556"_qs);
        QAccessibleTextInterface* text_ = page()->textInterface();
        const auto type = QAccessible::TextBoundaryType(boundary);
        int from = -2;
        int to = -2;
        const QString found = step < 0    ? text_->textBeforeOffset(offset, type, &from, &to)
                              : step == 0 ? text_->textAtOffset(offset, type, &from, &to)
                                          : text_->textAfterOffset(offset, type, &from, &to);
        QCOMPARE(found, text);
        QCOMPARE(from, start);
        QCOMPARE(to, start < 0 ? -1 : start + text.size());
    }

    // A reader can show where a character stands, but for a board's rows,
    // which stand as the board's list gives them; the message under the
    // board stands where it is painted.
    void eachCharacterStandsWhereItIsPainted()
    {
        fixture_.deliver(kToGame1);
        fixture_.type(u"1234"_qs);  // "1 1234 $$$$\nКомбинация угадана."
        QAccessibleTextInterface* text = page()->textInterface();
        const QPoint origin = fixture_.window().mapToGlobal(QPoint(0, 0));
        QVERIFY2(text->characterRect(2).isEmpty(), "a row of the board");
        const int message = static_cast<int>(text->text(0, -1).indexOf(u"Комбинация"_qs));
        const QRect first = text->characterRect(message);
        QCOMPARE(first.topLeft(), origin + QPoint(qRound(1900 / 15.0), qRound(6850 / 15.0)));
        QVERIFY(first.width() > 0 && first.height() > 0);
        QCOMPARE(text->characterRect(message + 1).left(), first.right() + 1);
        QCOMPARE(text->offsetAtPoint(first.center()), message);
        QVERIFY2(text->characterRect(text->characterCount()).isEmpty(), "past the end");
    }

    // Every offset lies in one stretch of attributes, the blank between two
    // texts and the line breaks too, so that a client walking from stretch
    // to stretch comes to the end; each says the text is Russian, and a
    // painted text's stretch gives its colour.
    void theAttributeRunsCoverTheTextAndSayItsLanguageAndColours()
    {
        fixture_.deliver(kToGame1);
        fixture_.type(u"55551234"_qs);  // "5555\n2 1234 $$$$\nКомбинация угадана."
        QAccessibleTextInterface* text = page()->textInterface();
        QStringList runs;
        for (int offset = 0; offset < text->characterCount();) {
            int start = -1;
            int end = -1;
            const QString attributes = text->attributes(offset, &start, &end);
            QCOMPARE(start, offset);
            QVERIFY(end > offset);
            QVERIFY2(attributes.startsWith(u"language:ru;"_qs), qPrintable(attributes));
            runs << text->text(start, end) + u" = "_qs + attributes.mid(12);
            offset = end;
        }
        const QString onFace = u"background-color:rgb(239,239,239);"_qs;
        QCOMPARE(runs, (QStringList{u"5555 = color:rgb(0,0,0);"_qs + onFace, u"\n = "_qs,
                                    u"2 = color:rgb(0,0,255);"_qs + onFace, u"  = "_qs,
                                    u"1234 $$$$ = color:rgb(255,0,0);"_qs + onFace, u"\n = "_qs,
                                    u"Комбинация угадана. = color:rgb(0,255,0);"_qs + onFace}));
        int start = -1;
        int end = -1;
        text->attributes(6, &start, &end);
        QCOMPARE(start, 6);
        QCOMPARE(end, 7);
    }

    // On a desktop's dark palette the colours the page's stretches report
    // are the ones painted: the ink most of each stretch's pixels have, and
    // the page around it.
    void theAttributesGiveTheColoursPaintedOnADarkPalette()
    {
        QPalette dark = fixture_.window().palette();
        dark.setColor(QPalette::Button, QColor(49, 54, 59));
        dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
        fixture_.window().setPalette(dark);
        fixture_.deliver(kToGame1);
        fixture_.type(u"55551234"_qs);  // "5555\n2 1234 $$$$\nКомбинация угадана."

        const QImage picture = fixture_.picture();
        QAccessibleTextInterface* text = page()->textInterface();
        static const QRegularExpression colours(
            u"^language:ru;color:(rgb\\(.*\\));background-color:(rgb\\(.*\\));$"_qs);
        int painted = 0;
        for (int offset = 0; offset < text->characterCount();) {
            int start = -1;
            int end = -1;
            const QRegularExpressionMatch reported = colours.match(text->attributes(offset, &start, &end));
            offset = end;
            if (!reported.hasMatch()) {
                continue;
            }
            const QString stretch = text->text(start, end);
            const QRect ink = paintedInkOf(stretch);
            const QColor face = CommonestColour(picture, ink);
            const QColor inkColour = CommonestColour(picture, ink, face);
            QCOMPARE(AttributeColour(inkColour) + u" "_qs + stretch, reported.captured(1) + u" "_qs + stretch);
            QCOMPARE(AttributeColour(face) + u" "_qs + stretch, reported.captured(2) + u" "_qs + stretch);
            ++painted;
        }
        QCOMPARE(painted, 4);
    }

    // The page is the part below the buttons; the status line stands at its
    // foot, below the end messages, where nothing is painted.
    void thePageAndTheStatusLineStandBelowTheButtons()
    {
        fixture_.deliver(kToGame1);
        fixture_.type(u"1234"_qs);
        const QRect window(fixture_.window().mapToGlobal(QPoint(0, 0)), fixture_.window().size());
        const QRect pageBox = page()->rect();
        int buttonsFoot = 0;
        for (int i = 0; i < kButtons; ++i) {
            buttonsFoot = std::max(buttonsFoot, button(i)->rect().bottom());
        }
        QCOMPARE(pageBox.top(), buttonsFoot + 1);
        QCOMPARE(pageBox.bottom(), window.bottom());
        QCOMPARE(pageBox.width(), window.width());
        QAccessibleInterface* line = windowInterface()->child(kStatusLine);
        const QRect message = windowInterface()->child(kBoard)->rect() |
                              page()->textInterface()->characterRect(page()->textInterface()->characterCount() - 1);
        QVERIFY(Contains(pageBox, line->rect()));
        QVERIFY(line->rect().top() > message.bottom());
        QCOMPARE(line->child(0)->rect(), line->rect());
        QCOMPARE(line->child(0)->child(0)->rect(), line->rect());
    }

    // Once a reader has read an announcement, the next takes another
    // notification, which waits for the reader with its own text; while
    // none has read it, the next replaces its text.
    void anAnnouncementReadGivesWayToANewNotification()
    {
        fixture_.deliver(kToGame1);
        QAccessibleInterface* line = windowInterface()->child(kStatusLine);
        QAccessibleInterface* first = line->child(0);
        QCOMPARE(announcement(), u"Игра 1. Попытка 1, пусто."_qs);
        fixture_.type(u"1"_qs);
        letTheEchoBeTold();
        QAccessibleInterface* second = line->child(0);
        QVERIFY(second != first);
        QCOMPARE(first->child(0)->text(QAccessible::Name), u"Игра 1. Попытка 1, пусто."_qs);
        fixture_.type(u"2"_qs);
        letTheEchoBeTold();
        QCOMPARE(line->child(0), second);
        QCOMPARE(second->child(0)->text(QAccessible::Name), u"1 2."_qs);
        QCOMPARE(line->indexOfChild(second), 0);
        QCOMPARE(line->indexOfChild(first), -1);
    }

    // A press that switches off the button with the focus hands the focus
    // on, after the announcement; the announcement is then shown again,
    // without a name to be spoken by, over the new focus, since a braille
    // display shows a new focus in place of what it was flashing. A press
    // that leaves the focus where it was shows nothing again.
    void anAnnouncementIsShownAgainOverAFocusMoved_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<int>("pressed");  // the button with the focus
        QTest::addColumn<bool>("focusMoves");
        QTest::newRow("Game 2 found, the focus to Игра 2") << kToGame2 << static_cast<int>(Button::Command6) << true;
        QTest::newRow("a digit typed") << kToGame1 << static_cast<int>(Button::Command3) << false;
        QTest::newRow("Game 2 answered 1") << kToGame2 << static_cast<int>(Button::Command3) << false;
    }
    void anAnnouncementIsShownAgainOverAFocusMoved()
    {
        QFETCH(Presses, presses);
        QFETCH(int, pressed);
        QFETCH(bool, focusMoves);
        fixture_.deliver(presses);
        QPushButton* button = fixture_.button(static_cast<Button>(pressed));
        button->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QAccessibleTextInterface* shownAgain =
            windowInterface()->child(kStatusLine)->child(1)->child(0)->textInterface();
        const QString shownBefore = shownAgain->text(0, shownAgain->characterCount());

        QTest::keyClick(button, Qt::Key_Space);

        const QString shown = shownAgain->text(0, shownAgain->characterCount());
        QCOMPARE(QApplication::focusWidget() != button, focusMoves);
        QCOMPARE(shown, focusMoves ? announcement() : shownBefore);
        QVERIFY(shown != announcement() || announcement().endsWith(u"Комбинация угадана."_qs));
        QCOMPARE(windowInterface()->child(kStatusLine)->child(1)->child(0)->text(QAccessible::Name), QString());
    }

    // Fusion, the toolkit's style wherever the desktop brings none, frames
    // the button that Tab moved the focus to; Space presses it.
    void theFocusShowsWhereTheKeyboardPutIt()
    {
        fixture_.deliver(kToGame1);
        QPushButton* one = fixture_.button(Button::Command3);
        const QImage unfocused = one->grab().toImage();
        fixture_.button(Button::Command1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fixture_.button(Button::Command1));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), one);
        QVERIFY(one->grab().toImage() != unfocused);

        QTest::keyClick(one, Qt::Key_Space);
        QTRY_COMPARE(announcement(), u"1."_qs);
        QCOMPARE(QApplication::focusWidget(), one);

        QTest::keyClick(one, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture_.button(Button::Command4));
        QCOMPARE(one->grab().toImage(), unfocused);
    }

    // A press that switches off the button that has the focus hands the
    // focus on: at the end of a game to the game's
    // own button, which shows it framed; in a Game 2 in play to the nearest
    // answer still possible. A button that stays on keeps it.
    void theFocusGoesWhereTheNextPressIs_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tabs");     // from "Игра 1" to the button pressed
        QTest::addColumn<int>("focused");  // a button's index, Command1 first
        QTest::addColumn<int>("handedTo");
        QTest::newRow("the code found") << kToGame2 << QString() << 5 << 5 << 8;
        QTest::newRow("a Game 1 won") << kToGame1 << u"123"_qs << 4 << 5 << 0;
        QTest::newRow("an answer still possible") << kToGame2 << QString() << 1 << 1 << 1;
    }
    void theFocusGoesWhereTheNextPressIs()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(int, tabs);
        QFETCH(int, focused);
        QFETCH(int, handedTo);
        fixture_.deliver(presses);
        fixture_.type(typed);
        QPushButton* from = fixture_.button(static_cast<Button>(focused));
        QPushButton* to = fixture_.button(static_cast<Button>(handedTo));
        const QImage toUnfocused = to->grab().toImage();
        fixture_.button(Button::Command1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fixture_.button(Button::Command1));
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), to);
        QVERIFY(button(buttonInRow(handedTo))->state().focused);
        if (from != to) {
            QVERIFY(!button(buttonInRow(focused))->state().focused);
            QVERIFY(to->grab().toImage() != toUnfocused);
        }
    }

private:
    [[nodiscard]] QAccessibleInterface* windowInterface() const
    {
        return QAccessible::queryAccessibleInterface(&fixture_.window());
    }
    [[nodiscard]] QAccessibleInterface* page() const { return windowInterface()->child(kPage); }
    // A button by its place in the row.
    [[nodiscard]] QAccessibleInterface* button(int inRow) const
    {
        return windowInterface()->child(kButtonRow)->child(inRow);
    }
    // Where the ink of a text of the page stands in the window's picture:
    // the last one printed with these characters.
    [[nodiscard]] QRect paintedInkOf(const QString& shown) const
    {
        const std::vector<DrawnItem>& items = fixture_.window().game().window.items();
        const auto item = std::find_if(items.rbegin(), items.rend(), [&shown](const DrawnItem& drawn) {
            return QString::fromStdU16String(drawn.text).trimmed() == shown.trimmed();
        });
        return item == items.rend() ? QRect() : ExpectedInk(shown, item->x, item->y);
    }
    // Longer than the echo of a guess being typed waits, without reading
    // the status line, which would count as the echo heard.
    static void letTheEchoBeTold() { QTest::qWait(300); }
    [[nodiscard]] QString announcement() const
    {
        return windowInterface()->child(kStatusLine)->child(0)->child(0)->text(QAccessible::Name);
    }
    // Where a button stands in the row, which puts "<" (Command10) before
    // "Игра 2" (Command9).
    static int buttonInRow(int index)
    {
        constexpr int kGame2 = 8;
        constexpr int kBack = 9;
        return index == kGame2 ? kBack : index == kBack ? kGame2 : index;
    }

    WindowFixture fixture_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
