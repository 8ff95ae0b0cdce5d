// What the player sees: the page as the window paints the model, and the
// page drawn again when the platform lost it.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include "app/startup/toolkit/window_fonts.h"
#include "app/window/tests/window_fixture.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

const QColor kRulesPurple(64, 0, 64);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

enum class Loss { HiddenAndShown, MinimisedAndRestored };

// The fonts are built on the first call, when the application object that Qt's fonts need exists,
// and are static because the function returns a reference into them.
const QFont& WindowFont()
{
    static const WindowFonts fonts;
    return fonts.atSize(14.25).font;
}

int LineHeight()
{
    return QFontMetrics(WindowFont()).height();
}

// Twips to pixels of the page.
int Pixels(int twips)
{
    // For example, 900 twips are 60 pixels, and 700 are 46.67, rounded to 47. The painter rounds
    // to the same whole pixel at a pixel ratio of 1.
    return qRound(twips / 15.0);
}

}  // namespace

class PaintingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(fixture_.open());
        fixture_.scriptSecret(QStringLiteral("1234"));
    }
    void cleanup() { fixture_.close(); }

    // Four blank lines keep the rules below the buttons.
    void rulesBeginOnTheFifthLine()
    {
        fixture_.deliver(Click(Button::Command1));
        const QImage page = fixture_.picture();
        const int line = LineHeight();

        // Lines count from 0 here: the strip of four lines from the top must hold no purple, and
        // the strip at 4 * line is the fifth. The first check alone would pass on an empty page.
        QCOMPARE(CountPixels(page, QRect(0, 0, 460, 4 * line), kRulesPurple), 0);
        QVERIFY(CountPixels(page, QRect(0, 4 * line, 460, line), kRulesPurple) > 0);
        QVERIFY(CountPixels(page, QRect(0, 20 * line, 460, line), kRulesPurple) > 0);  // the credit line
    }

    // Typed with the secret 1234.
    void textStandsAtItsPlace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
        // clang-format off
        QTest::newRow("open first row") << "12" << "12" << 700 << 900 << buttonText;
        // The two literals join into one string, 55663; they are split to show where the first
        // guess ends. The second row stands 340 twips below the first, at 900 + 340 = 1240.
        QTest::newRow("open second row") << "5566" "3" << "3" << 700 << 1240 << buttonText;
        // 5566 shares no digit with 1234, so the row has no marks after it.
        QTest::newRow("submitted row") << "5566" << "5566" << 700 << 900 << buttonText;
        QTest::newRow("won row") << "1234" << "1234 $$$$" << 700 << 900 << kRed;
        QTest::newRow("number of the winning guess") << "5566" "1234" << "2" << 340 << 1240 << kBlue;
        QTest::newRow("message of a win") << "1234" << QStringLiteral("Комбинация угадана.") << 1900 << 6850 << kGreen;
        // clang-format on
    }
    void textStandsAtItsPlace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QColor, colour);
        fixture_.deliver({Click(Button::Command1), Click(Button::Command1)});
        fixture_.type(typed);

        const QImage page = fixture_.picture();
        const QColor face = palette().color(QPalette::Button);

        QCOMPARE(MisplacedInk(page, text, x, y, face), QString());
        // The edges of a glyph are shades between the ink and the background, so the test asks for
        // at least one pixel of the exact colour and not for all of them.
        QVERIFY(CountPixels(page, InkBox(page, ExpectedInk(text, x, y), face), colour) > 0);
    }

    // Text is painted on its own background: the blank after a row taken
    // back hides the digit at once.
    void blankHidesTheDigitTakenBack()
    {
        fixture_.deliver({Click(Button::Command1), Click(Button::Command1)});
        fixture_.type(QStringLiteral("123<"));

        const QImage page = fixture_.picture();
        // The row is measured in cells as wide as a 0, which works as long as the digits of the
        // font share one width.
        const qreal cell = QFontMetricsF(WindowFont()).horizontalAdvance(u'0');
        const QRectF row(Pixels(700), Pixels(900), 3 * cell, LineHeight());
        const QRect typed = QRectF(row.left(), row.top(), 2 * cell, row.height()).toRect();
        // The third cell, where the 3 stood, less a pixel on either side, so that the edge of a
        // neighbouring glyph or a rounded position does not count as ink.
        const QRect takenBack = QRectF(row.left() + 2 * cell + 1, row.top(), cell - 2, row.height()).toRect();
        const QColor face = palette().color(QPalette::Button);
        // The 1 and the 2 must be visible; otherwise a page with no text at all would pass the
        // check of the blank.
        QVERIFY(InkBox(page, typed, face).isValid());
        QCOMPARE(InkBox(page, takenBack, face), QRect());
    }

    void systemColoursComeFromThePalette()
    {
        const QColor face(255, 255, 204);
        const QColor text(0, 0, 128);
        QPalette changed = fixture_.window().palette();
        changed.setColor(QPalette::Button, face);
        changed.setColor(QPalette::ButtonText, text);
        fixture_.window().setPalette(changed);

        fixture_.deliver({Click(Button::Command1), Click(Button::Command1)});
        fixture_.type(QStringLiteral("12"));

        const QImage page = fixture_.picture();
        // A point near the lower right corner of the page, away from the row of digits, so it
        // shows the bare background.
        QCOMPARE(page.pixelColor(450, 470), face);
        QVERIFY(CountPixels(page, ExpectedInk(QStringLiteral("12"), 700, 900), text) > 0);
    }

    // With the secret 1234; rowsDrawn is how far the board repaint counted.
    void redrawRebuildsTheScreen_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<int>("rowsDrawn");
        const Presses game1{Click(Button::Command1), Click(Button::Command1)};
        const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
        // clang-format off
        QTest::newRow("rules of Game 1") << Presses{Click(Button::Command1)} << "" << kRulesPurple << 0;
        // One submitted row and one open row with digits in it: the repaint counts two.
        QTest::newRow("Game 1 mid-row") << game1 << "5566" "12" << buttonText << 2;
        // The second row was begun and then emptied, so the repaint stops at the first.
        QTest::newRow("a row taken back to nothing") << game1 << "5566" "1<" << buttonText << 1;
        QTest::newRow("won Game 1") << game1 << "5566" "1234" << kGreen << 2;
        // clang-format on
    }
    void redrawRebuildsTheScreen()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, typed);
        QFETCH(QColor, ink);
        QFETCH(int, rowsDrawn);
        fixture_.deliver(presses);
        fixture_.type(typed);
        const QImage live = fixture_.picture();
        // Without ink in the first picture, two blank pages would compare as equal below.
        QVERIFY(CountPixels(live, live.rect(), ink) > 0);

        fixture_.window().redrawScreen();

        // The count is left behind by the board's repaint, so it shows that the game drew its rows
        // again rather than that the old picture was kept. The rules have no board, hence 0 there.
        QCOMPARE(fixture_.state().loopIndex, rowsDrawn);
        QCOMPARE(fixture_.picture(), live);
    }

    void reexposureRebuildsTheScreen_data()
    {
        QTest::addColumn<Loss>("loss");
        QTest::newRow("hidden and shown") << Loss::HiddenAndShown;
        QTest::newRow("minimised and restored") << Loss::MinimisedAndRestored;
    }
    void reexposureRebuildsTheScreen()
    {
        QFETCH(Loss, loss);
        GameWindow& window = fixture_.window();
        fixture_.deliver({Click(Button::Command1), Click(Button::Command1)});
        fixture_.type(QStringLiteral("12"));
        // repaint paints at once, so the count can be checked on the next line without waiting. If
        // it were no longer 0, the 1 expected at the end would prove nothing about the
        // re-exposure.
        window.repaint();
        QCOMPARE(fixture_.state().loopIndex, 0);  // a plain paint only paints the model
        const QImage live = fixture_.picture();

        if (loss == Loss::HiddenAndShown) {
            window.hide();
            window.show();
        } else {
            window.showMinimized();
            window.showNormal();
        }

        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The platform reports the exposure in its own time, so the count is waited for. It ends
        // at 1 because the board has one open row, the 12.
        QTRY_COMPARE(fixture_.state().loopIndex, 1);
        QCOMPARE(fixture_.picture(), live);
    }

private:
    [[nodiscard]] QPalette palette() const { return fixture_.window().palette(); }

    WindowFixture fixture_;
};

QTEST_MAIN(PaintingTest)
#include "painting_test.moc"
