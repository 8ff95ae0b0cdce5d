/*
 * Drives a real GameWindow for the tests and measures what it paints. A test opens the fixture,
 * pushes the random draws the game will consume, delivers presses, and then reads the state or a
 * picture of the window. Presses are plain values until deliver turns them into Qt events on the
 * button or the page. The pixel helpers work on any QImage, in its own device pixels, and
 * MisplacedInk builds on two of them to compare painted text with where the font metrics put it.
 */
#include "app/window/tests/window_fixture.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "app/startup/toolkit/window_fonts.h"
#include "app/window/object_names.h"

namespace quorlendix::testing {

namespace {

// A point of the page well below the buttons.
const QPoint kOnThePage(230, 300);

// A key held down repeats as a release and a press, both marked as repeats,
// as the X server sends them.
void HoldDown(QWidget* widget, Qt::Key key)
{
    QTest::keyPress(widget, key);
    // The repeats are built by hand because they need the auto-repeat flag set. With the plain
    // press and release around them, the widget gets three presses and three releases, two of each
    // marked as repeats.
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(widget, &event);
        }
    }
    QTest::keyRelease(widget, key);
}

}  // namespace

Press Click(Button button, Qt::MouseButton mouse)
{
    return {Press::Kind::Click, button, mouse, Qt::Key_unknown};
}

Press DoubleClick(Button button)
{
    return {Press::Kind::DoubleClick, button, Qt::LeftButton, Qt::Key_unknown};
}

Press Key(Button button, Qt::Key key)
{
    return {Press::Kind::Key, button, Qt::NoButton, key};
}

Press KeyHeld(Button button, Qt::Key held, Qt::Key key)
{
    // The held key is the last field though it is the first key argument. Both have the same type,
    // so swapping them would compile and hold the wrong key.
    return {Press::Kind::KeyHeld, button, Qt::NoButton, key, held};
}

Press KeyRepeated(Button button, Qt::Key key)
{
    return {Press::Kind::KeyRepeated, button, Qt::NoButton, key};
}

Press PageClick(Qt::MouseButton mouse)
{
    // Command1 only fills the field; deliver does not read the button for presses on the page.
    return {Press::Kind::Page, Button::Command1, mouse, Qt::Key_unknown};
}

Press PageDoubleClick()
{
    return {Press::Kind::PageDoubleClick, Button::Command1, Qt::LeftButton, Qt::Key_unknown};
}

// QtTest calls this to print a Screen when a comparison fails and frees the result with delete[],
// hence the heap copy.
char* toString(Screen screen)
{
    return qstrdup(NameOf(screen));
}

// Gives the smallest rectangle around the pixels that differ from the background, or a null one if
// none do. Ink at (3,5) and (7,6) gives left 3, top 5, width 5, height 2.
QRect InkBox(const QImage& image, const QRect& region, QColor background)
{
    QRect box;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

int CountPixels(const QImage& image, const QRect& region, QColor colour)
{
    int count = 0;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Called once for the face and again with the face left out, it finds the ink. Equal counts go to
// the lowest colour value, as the map is sorted and max_element keeps the first. If no pixel
// remains the colour is invalid.
QColor CommonestColour(const QImage& image, const QRect& region, QColor leftOut)
{
    std::map<QRgb, int> counts;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != leftOut) {
                ++counts[pixel.rgb()];
            }
        }
    }
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    return commonest == counts.end() ? QColor() : QColor(commonest->first);
}

QRect ExpectedInk(const QString& text, int x, int y, qreal ratio)
{
    const WindowFonts fonts;
    const QFontMetrics metrics(fonts.atSize(WindowModel::kWindowFontSize).font);
    // Positions are in twips, 15 to a pixel, and the tight rectangle is relative to the baseline,
    // so the ascent is added. A text at 700,900 starts at 46.67,60, which a ratio of 2 turns into
    // 93.33,120.
    const QRectF logical = QRectF(metrics.tightBoundingRect(text)).translated(x / 15.0, y / 15.0 + metrics.ascent());
    return {QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
            QPoint(qRound(logical.right() * ratio), qRound(logical.bottom() * ratio))};
}

// Returns an empty string when the ink is where it should be, otherwise a message with both
// rectangles, so that a test comparing with QString() prints the reason.
QString MisplacedInk(const QImage& page, const QString& text, int x, int y, QColor background)
{
    const qreal ratio = page.devicePixelRatio();
    const int tolerance = qRound(ratio);
    const QRect expected = ExpectedInk(text, x, y, ratio);
    // The search area is wider than the tolerance, so ink that strayed a little is measured and
    // not cut off at the allowed edge.
    const int margin = 4 * tolerance;
    const QRect ink = InkBox(page, expected.adjusted(-margin, -margin, margin, margin), background);
    const auto near = [tolerance](int a, int b) { return qAbs(a - b) <= tolerance; };
    if (near(ink.left(), expected.left()) && near(ink.top(), expected.top()) && near(ink.right(), expected.right()) &&
        near(ink.bottom(), expected.bottom()) && ink.top() >= qRound(y / 15.0 * ratio)) {
        return {};
    }
    return QStringLiteral("ink of \"%1\" at %2,%3-%4,%5, expected %6,%7-%8,%9")
        .arg(text)
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.right())
        .arg(ink.bottom())
        .arg(expected.left())
        .arg(expected.top())
        .arg(expected.right())
        .arg(expected.bottom());
}

// The window is built from the random source and the clock, so both must exist first. Close before
// opening again: the first assignment frees the old random source while the old window would still
// be there.
bool WindowFixture::open()
{
    random_ = std::make_unique<ScriptedRandom>();
    clock_ = std::make_unique<FixedClock>(ClockTime{12, 34});
    window_ = std::make_unique<GameWindow>(*random_, *clock_);
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get());
}

void WindowFixture::close()
{
    // The reverse of the order in open, so the window goes before the objects it was given.
    window_.reset();
    clock_.reset();
    random_.reset();
}

QPushButton* WindowFixture::button(Button button) const
{
    return window_->findChild<QPushButton*>(ObjectNameOf(button));
}

QPushButton* WindowFixture::buttonCaptioned(QChar caption) const
{
    for (auto* candidate : window_->findChildren<QPushButton*>()) {
        // The whole caption must equal the character, so '1' finds the button "1" and not "Игра
        // 1". Null if no button matches.
        if (candidate->text() == caption) {
            return candidate;
        }
    }
    return nullptr;
}

void WindowFixture::scriptSecret(const QString& digits)
{
    random_->push(SecretDraws(digits.toStdU16String()));
}

void WindowFixture::scriptDraws(const std::vector<double>& values)
{
    random_->push(values);
}

void WindowFixture::startGame1(const QString& secret)
{
    // The draws must be waiting before the clicks that use them. The first click on Command1 shows
    // the rules, the second starts the game.
    scriptSecret(secret);
    deliver({Click(Button::Command1), Click(Button::Command1)});
}

// Each character names a button by its caption and is clicked with the mouse; no key events are
// sent.
void WindowFixture::type(const QString& captions) const
{
    for (const QChar caption : captions) {
        QTest::mouseClick(buttonCaptioned(caption), Qt::LeftButton);
    }
}

void WindowFixture::deliver(const Press& press) const
{
    switch (press.kind) {
    case Press::Kind::Click: QTest::mouseClick(button(press.button), press.mouse); break;
    case Press::Kind::DoubleClick: QTest::mouseDClick(button(press.button), press.mouse); break;
    case Press::Kind::Key: QTest::keyClick(button(press.button), press.key); break;
    case Press::Kind::KeyHeld:
        QTest::keyPress(button(press.button), press.held);
        QTest::keyClick(button(press.button), press.key);
        QTest::keyRelease(button(press.button), press.held);
        break;
    case Press::Kind::KeyRepeated: HoldDown(button(press.button), press.key); break;
    case Press::Kind::Page: QTest::mouseClick(window_.get(), press.mouse, {}, kOnThePage); break;
    case Press::Kind::PageDoubleClick: QTest::mouseDClick(window_.get(), press.mouse, {}, kOnThePage); break;
    }
}

void WindowFixture::deliver(const Presses& presses) const
{
    for (const Press& press : presses) {
        deliver(press);
    }
}

QString WindowFixture::enabledPattern() const
{
    QString pattern;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        // One character per button in the order of the Button enum, which must run from 0 without
        // gaps for the cast to hold.
        pattern += button(static_cast<Button>(i))->isEnabled() ? u'1' : u'0';
    }
    return pattern;
}

QImage WindowFixture::picture() const
{
    // The picture keeps the window's device pixel ratio, so at 2 it has twice the pixels each way.
    return window_->grab().toImage();
}

}  // namespace quorlendix::testing
