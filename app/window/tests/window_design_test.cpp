// The window and its buttons as the player finds them on start-up.

#include <array>

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "app/routing/rules_screens.h"
#include "app/startup/toolkit/window_fonts.h"
#include "app/window/tests/window_fixture.h"
#include "tests/support/window_reading.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

// One row of kRow, which feeds both the button checks and the tab order check. The name does
// double duty as the tag of the test's data row and the object name that findChild looks up.
struct ExpectedButton {
    Button button;
    const char* name;
    const char16_t* caption;
    QRect geometry;  // pixels
    bool bold;
};

// In tab order.
const std::array kRow{
    ExpectedButton{Button::Command1, "Command1", u"Игра 1", {8, 16, 89, 25}, false},
    ExpectedButton{Button::Command2, "Command2", u"0", {104, 16, 25, 25}, false},
    ExpectedButton{Button::Command3, "Command3", u"1", {136, 16, 25, 25}, false},
    ExpectedButton{Button::Command4, "Command4", u"2", {168, 16, 25, 25}, false},
    ExpectedButton{Button::Command5, "Command5", u"3", {200, 16, 25, 25}, false},
    ExpectedButton{Button::Command6, "Command6", u"4", {232, 16, 25, 25}, false},
    ExpectedButton{Button::Command7, "Command7", u"5", {264, 16, 25, 25}, false},
    ExpectedButton{Button::Command8, "Command8", u"6", {296, 16, 25, 25}, false},
    ExpectedButton{Button::Command10, "Command10", u"<", {328, 16, 25, 25}, true},
    ExpectedButton{Button::Command9, "Command9", u"Игра 2", {360, 16, 89, 25}, false},
};

}  // namespace

// QtTest runs init before and cleanup after each test function, and again for each data row, so no
// check sees a window that another has touched.
class WindowDesignTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture_.open()); }
    void cleanup() { fixture_.close(); }

    // Equal minimum and maximum sizes are what keep the window from being resized.
    // QWidget::geometry leaves out the frame, so 137,163 is the corner of the page and not of the
    // title bar.
    void windowIsFixedAndPlaced()
    {
        const GameWindow& window = fixture_.window();
        QCOMPARE(window.objectName(), QStringLiteral("Quorlendix_"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorlendix"));
        QCOMPARE(window.geometry(), QRect(137, 163, 460, 486));
        QCOMPARE(window.minimumSize(), QSize(460, 486));
        QCOMPARE(window.maximumSize(), QSize(460, 486));
    }

    // CustomizeWindowHint turns the default title bar hints off, so the title and the close button
    // each need their own flag, and the other two buttons must be missing from the set.
    void titleBarHasOnlyTheCloseButton()
    {
        const Qt::WindowFlags flags = fixture_.window().windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void iconIsCompiledIn()
    {
        const QIcon icon = fixture_.window().windowIcon();
        // The icon holds a single size, so asking for 32 by 32 below gets its own pixels. A scaled
        // picture would blend neighbouring colours and the exact comparisons would fail.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage picture = icon.pixmap(32, 32).toImage();
        QVERIFY(!picture.isNull());
        // The background stays see-through and the four coloured pegs keep
        // their colours, whatever route the picture takes into the icon.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        // The four points lie on one line of pixels, five apart, one on each peg.
        QCOMPARE(picture.pixelColor(8, 20), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(picture.pixelColor(13, 20), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(picture.pixelColor(18, 20), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(picture.pixelColor(23, 20), QColor(0x80, 0x00, 0x80));
    }

    // Fixed pixel sizes, and the face installed for "Courier New".
    void windowFontAtEachSize_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<double>("advance");  // whole pixels, whatever the face's own
        // The pixel sizes agree with points * 96 / 72, rounded: 14.25 gives 19, 14 gives 18.67 and
        // so 19 again, 28 gives 37.33 and so 37.
        QTest::newRow("window font") << 14.25 << 19 << 11.0;
        QTest::newRow("after a Game 2 board") << 14.0 << 19 << 11.0;
        QTest::newRow("large Game 2 text") << 28.0 << 37 << 22.0;
    }
    void windowFontAtEachSize()
    {
        QFETCH(double, points);
        QFETCH(int, pixelSize);
        QFETCH(double, advance);
        const WindowFonts fonts;
        const SizedFont& sized = fonts.atSize(points);
        // QFontInfo tells which face was really matched, while QFont would only repeat the one
        // asked for.
        const QFontInfo face(sized.font);
        QCOMPARE(face.family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(face.pixelSize(), pixelSize);
        QVERIFY(face.bold());
        QVERIFY(face.fixedPitch());
        // A Cyrillic letter, a digit and a sign together show that the pitch holds across the
        // kinds of character: at 14.25 points the three must take 33 pixels.
        QCOMPARE(QFontMetricsF(sized.font).horizontalAdvance(QStringLiteral("Щ1$")), 3 * advance);
    }

    // The ink of every line, not its trailing blanks, stays on the page.
    void everyRulesLineFitsThePage()
    {
        const WindowFonts fonts;
        const QFontMetricsF metrics(fonts.atSize(WindowModel::kWindowFontSize).font);
        for (const RulesText* rules : {&kRules1, &kRules2}) {
            for (const TextView line : *rules) {
                const QString text = QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
                // The rectangle is measured from the pen's starting point, so each line is taken
                // to begin at the left edge of the page, which is 460 pixels wide. The failing
                // line is printed as the message.
                QVERIFY2(metrics.tightBoundingRect(text).right() < 460, qPrintable(text));
            }
        }
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");
        for (const ExpectedButton& expected : kRow) {
            QTest::newRow(expected.name) << QString::fromLatin1(expected.name) << QString::fromUtf16(expected.caption)
                                         << expected.geometry << expected.bold;
        }
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);
        const auto* button = fixture_.window().findChild<QPushButton*>(name);
        // findChild gives null for an unknown name, and QVERIFY leaves the function then, before
        // the pointer is used.
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), geometry);
        const QFontInfo face(button->font());
        QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(face.pixelSize(), 16);
        QCOMPARE(face.bold(), bold);
    }

    void tabOrderFollowsTheRow()
    {
        QStringList expected;
        for (const ExpectedButton& entry : kRow) {
            expected << QString::fromLatin1(entry.name);
        }
        QStringList chain;
        QWidget* first = fixture_.button(Button::Command1);
        QWidget* widget = first;
        // Qt's focus chain is a ring that also holds widgets other than buttons, which are passed
        // over. The body runs before the test so that Command1 is recorded before the walk
        // compares against it. The walk stops at one button more than expected, 11 for a row of
        // 10, which is enough to make the comparison fail.
        do {
            if (qobject_cast<QPushButton*>(widget) != nullptr) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != first && chain.size() <= expected.size());
        QCOMPARE(chain, expected);
    }

    void startUpShowsTheEmptyStartScreen()
    {
        // Focus arrives through the event loop once the window is active, so the check retries
        // instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(), fixture_.button(Button::Command1));
        QCOMPARE(fixture_.enabledPattern(),
                 QString::fromLatin1(kIdleButtons.data(), static_cast<qsizetype>(kIdleButtons.size())));
        QCOMPARE(ScreenShown(fixture_.state()), Screen::Start);
        // The buttons end at pixel 41; from 45 down, 441 lines reach the bottom of the 486-pixel
        // window.
        const QRect belowTheButtons(0, 45, 460, 441);
        const QColor face = fixture_.window().palette().color(QPalette::Button);
        // A null rectangle means no pixel differs from the face. InkBox clips the region to the
        // picture, so a picture that is too small would pass as well; the count after it rules
        // that out by asking for all 460 * 441 pixels.
        QCOMPARE(InkBox(fixture_.picture(), belowTheButtons, face), QRect());
        QCOMPARE(CountPixels(fixture_.picture(), belowTheButtons, face),
                 belowTheButtons.width() * belowTheButtons.height());
    }

private:
    WindowFixture fixture_;
};

// The class is declared in a .cpp file, so its meta-object code has to be included below for the
// Q_OBJECT macro to link.
QTEST_MAIN(WindowDesignTest)
#include "window_design_test.moc"
