// What a screen reader gets from the window, read through the toolkit's
// accessibility interfaces without a bus: the buttons with their
// descriptions and states, the page as text, and the announcement of each
// change; and the keyboard focus, which must show where the keyboard put it.

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/core/page_text.h"
#include "app/shell/screen_reading.h"
#include "app/window/tests/window_fixture.h"
#include "tests/support/window_reading.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

constexpr int kButtonsThenPage = static_cast<int>(kButtonCount);

// The captions in the order of the row on screen, which is the tab order.
const QStringList kCaptionsInRow{u"Игра 1"_qs, u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs,
                                 u"4"_qs,      u"5"_qs, u"6"_qs, u"<"_qs, u"Игра 2"_qs};

const Presses kToRules1{Click(Button::Command1)};
const Presses kToGame1{Click(Button::Command1), Click(Button::Command1)};
const Presses kToRules2{Click(Button::Command9)};
const Presses kToGame2{Click(Button::Command9), Click(Button::Command9)};

QString Joined(const QStringList& lines)
{
    return lines.join(u'\n');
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

    void theWindowHoldsTheButtonsThenThePageThenTheStatusLine()
    {
        QAccessibleInterface* window = windowInterface();
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Quorlendix"_qs);
        QCOMPARE(window->childCount(), kButtonsThenPage + 2);
        for (int i = 0; i < kButtonsThenPage; ++i) {
            QAccessibleInterface* button = window->child(i);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), kCaptionsInRow[i]);
        }
        QAccessibleInterface* page = window->child(kButtonsThenPage);
        QCOMPARE(page->role(), QAccessible::StaticText);
        QVERIFY(page->textInterface() != nullptr);
        QAccessibleInterface* line = window->child(kButtonsThenPage + 1);
        QCOMPARE(line->role(), QAccessible::StatusBar);
        QCOMPARE(line->childCount(), 1);
        QCOMPARE(line->child(0)->role(), QAccessible::Notification);
        QCOMPARE(page->parent(), window);
        QCOMPARE(line->parent(), window);
        QCOMPARE(window->indexOfChild(page), kButtonsThenPage);
        QCOMPARE(window->indexOfChild(line), kButtonsThenPage + 1);
        QCOMPARE(line->child(0)->parent(), line);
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
        for (int i = 0; i < kButtonsThenPage; ++i) {
            reported += windowInterface()->child(i)->state().disabled ? u'0' : u'1';
        }
        QCOMPARE(reported, enabled);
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
        QTest::newRow("3 in Game 2") << kToGame2 << 4 << u"Ответ: три цифры стоят на своих местах"_qs;
        QTest::newRow("< in Game 1") << kToGame1 << 8 << u"Стереть последнюю набранную цифру"_qs;
        QTest::newRow("< in Game 2") << kToGame2 << 8 << u"В игре 2 не используется"_qs;
    }
    void descriptionsSayWhatTheButtonDoesNow()
    {
        QFETCH(Presses, presses);
        QFETCH(int, inRow);
        QFETCH(QString, description);
        fixture_.deliver(presses);
        QCOMPARE(windowInterface()->child(inRow)->text(QAccessible::Description), description);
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
        QAccessibleTextInterface* text = pageInterface()->textInterface();
        const QString expected = QString::fromStdU16String(PageTextOf(ReadScreen(fixture_.window().game())));
        QCOMPARE(text->text(0, text->characterCount()), expected);
        QCOMPARE(text->characterCount(), expected.size());
        QCOMPARE(expected.section(u'\n', 0, 0), firstLine);
    }

    void eachChangeIsAnnounced_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("announced");
        QTest::newRow("a digit") << kToGame1 << u"12"_qs << u"12"_qs;
        QTest::newRow("a digit taken back") << kToGame1 << u"123<"_qs << u"12"_qs;
        QTest::newRow("the fourth digit: the row and its score") << kToGame1 << u"1243"_qs << u"1243 $$**"_qs;
        QTest::newRow("a miss on the second row") << kToGame1 << u"12435556"_qs << u"5556"_qs;
        QTest::newRow("the win: the row, its number and the message")
            << kToGame1 << u"12431234"_qs << Joined({u"2 1234 $$$$"_qs, u"Комбинация угадана."_qs});
        QTest::newRow("the start of Game 1 empties the page") << kToGame1 << QString() << u"Страница пуста."_qs;
        QTest::newRow("the first row erased to nothing") << kToGame1 << u"1<"_qs << u"Страница пуста."_qs;
        QTest::newRow("the first guess of Game 2") << kToGame2 << QString() << u"1111"_qs;
        QTest::newRow("an answer and the next guess") << kToGame2 << u"1"_qs << Joined({u"1111 1"_qs, u"2222"_qs});
        QTest::newRow("the code found") << kToGame2 << u"04"_qs << Joined({u"2 2222 4"_qs, u"Комбинация угадана."_qs});
    }
    void eachChangeIsAnnounced()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(QString, announced);
        fixture_.deliver(presses);
        fixture_.type(typed);
        QCOMPARE(announcement()->text(QAccessible::Name), announced);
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
        QCOMPARE(pageInterface()->textInterface()->text(0, -1), Joined(printed));
        QCOMPARE(announcement()->text(QAccessible::Name), Joined(printed));
    }

    void aRulesScreenIsAnnouncedWhole()
    {
        fixture_.deliver(kToRules1);
        const QString rules1 = announcement()->text(QAccessible::Name);
        QCOMPARE(rules1, pageInterface()->textInterface()->text(0, -1));
        QCOMPARE(rules1.count(u'\n') + 1, 12);
        fixture_.deliver(Click(Button::Command9));
        QCOMPARE(announcement()->text(QAccessible::Name), pageInterface()->textInterface()->text(0, -1));
        QVERIFY(announcement()->text(QAccessible::Name).startsWith(u"  Игра ''Тарвиклон 2''."_qs));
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
        QAccessibleTextInterface* page = pageInterface()->textInterface();
        const auto type = QAccessible::TextBoundaryType(boundary);
        int from = -2;
        int to = -2;
        const QString found = step < 0    ? page->textBeforeOffset(offset, type, &from, &to)
                              : step == 0 ? page->textAtOffset(offset, type, &from, &to)
                                          : page->textAfterOffset(offset, type, &from, &to);
        QCOMPARE(found, text);
        QCOMPARE(from, start);
        QCOMPARE(to, start < 0 ? -1 : start + text.size());
    }

    // A reader can show where a character stands and in which colour.
    void eachCharacterStandsWhereItIsPaintedInItsColour()
    {
        fixture_.deliver(kToGame1);
        fixture_.type(u"1234"_qs);  // "1 1234 $$$$", then the message
        QAccessibleTextInterface* page = pageInterface()->textInterface();
        const QPoint origin = fixture_.window().mapToGlobal(QPoint(0, 0));

        const QRect firstDigit = page->characterRect(2);
        QCOMPARE(firstDigit.topLeft(), origin + QPoint(qRound(700 / 15.0), 900 / 15));
        QVERIFY(firstDigit.width() > 0 && firstDigit.height() > 0);
        QCOMPARE(page->characterRect(3).left(), firstDigit.right() + 1);
        QCOMPARE(page->offsetAtPoint(firstDigit.center()), 2);
        QVERIFY2(page->characterRect(1).isEmpty(), "the blank between the number and the row");

        int start = -1;
        int end = -1;
        QCOMPARE(page->attributes(4, &start, &end), u"color:rgb(255,0,0);"_qs);
        QCOMPARE(start, 2);
        QCOMPARE(end, 11);
        QCOMPARE(page->attributes(0, &start, &end), u"color:rgb(0,0,255);"_qs);
        QCOMPARE(page->attributes(13, &start, &end), u"color:rgb(0,255,0);"_qs);
        QCOMPARE(start, 12);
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
        QCOMPARE(announcement()->text(QAccessible::Name), u"1"_qs);
        QCOMPARE(QApplication::focusWidget(), one);

        QTest::keyClick(one, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture_.button(Button::Command4));
        QCOMPARE(one->grab().toImage(), unfocused);
    }

    // The answer "4" typed with the keyboard ends the game and switches
    // itself off: the focus goes on to the next button that is on, and
    // shows there, and the bus hears of both.
    void theFocusShowsWhereItGoesFromAButtonSwitchedOff()
    {
        fixture_.deliver(kToGame2);
        QPushButton* four = fixture_.button(Button::Command6);
        QPushButton* game2 = fixture_.button(Button::Command9);
        const QImage game2Unfocused = game2->grab().toImage();
        fixture_.button(Button::Command1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fixture_.button(Button::Command1));
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), four);

        QTest::keyClick(four, Qt::Key_Space);
        QVERIFY(announcement()->text(QAccessible::Name).endsWith(u"Комбинация угадана."_qs));
        QVERIFY(!four->isEnabled());
        QCOMPARE(QApplication::focusWidget(), game2);
        QVERIFY(windowInterface()->child(9)->state().focused);
        QVERIFY(!windowInterface()->child(5)->state().focused);
        QVERIFY(game2->grab().toImage() != game2Unfocused);
    }

private:
    [[nodiscard]] QAccessibleInterface* windowInterface() const
    {
        return QAccessible::queryAccessibleInterface(&fixture_.window());
    }
    [[nodiscard]] QAccessibleInterface* pageInterface() const { return windowInterface()->child(kButtonsThenPage); }
    [[nodiscard]] QAccessibleInterface* announcement() const
    {
        return windowInterface()->child(kButtonsThenPage + 1)->child(0);
    }

    WindowFixture fixture_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
