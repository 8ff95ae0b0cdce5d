// The keys of the screen reader stay its own under a heavy load. The
// toolkit asks the screen reader about every key the platform delivers to
// the window, and hands on to the focused button a copy of each key the
// screen reader leaves, and of every key it still holds when an answer
// comes late. The screen reader's stand-in here takes its modifier for
// itself and answers late about every other key, the worst the toolkit
// can do: the button must still tell the screen reader's keys from the
// player's.

#include <memory>

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/accessibility/screen_reader_keys.h"
#include "app/accessibility/where_am_i.h"
#include "app/routing/screen_shown.h"
#include "app/window/tests/window_fixture.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

bool IsModifierOfTheScreenReader(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

// The copy the toolkit's bridge hands on, made as it makes it: every field
// but the time.
QKeyEvent* BridgeCopy(const QKeyEvent& key)
{
    return new QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                         key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
}

// The toolkit's accessibility bridge as it behaves when the screen reader
// answers late: every key delivered to a window is kept, and a copy made
// as the bridge makes it is posted to the window afterwards; the screen
// reader's modifiers it takes.
class LateScreenReader final : public QObject {
public:
    explicit LateScreenReader(QObject* application) : QObject(application) { application->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() || !watched->isWindowType()) {
            return false;
        }
        const auto& original = *static_cast<QKeyEvent*>(event);
        if (!IsModifierOfTheScreenReader(original.key())) {
            QCoreApplication::postEvent(watched, BridgeCopy(original));
        }
        return true;
    }
};

}  // namespace

class ScreenReaderKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(fixture_.open());
        fixture_.startGame1(QStringLiteral("1234"));
        QCOMPARE(ScreenShown(fixture_.state()), Screen::Board1);
        QPushButton* game1 = fixture_.button(Button::Command1);
        fixture_.window().activateWindow();
        game1->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&fixture_.window()));
        QTRY_VERIFY(game1->hasFocus());
        screenReader_ = new LateScreenReader(qApp);
    }
    void cleanup()
    {
        delete screenReader_.data();
        fixture_.close();
    }

    // A key on "Игра 1" in a game brings up the rules; pressed while the
    // screen reader's modifier is held it is one of the screen reader's
    // commands (Insert+N, Caps Lock+N) and leaves the game as it was, and
    // once the modifier is let go it is the player's again.
    void onlyThePlayersKeysReachTheButton_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("letGoFirst");
        QTest::addColumn<Screen>("shown");
        QTest::newRow("N alone") << int(Qt::Key_unknown) << false << Screen::Rules1;
        QTest::newRow("Insert+N") << int(Qt::Key_Insert) << false << Screen::Board1;
        QTest::newRow("Caps Lock+N") << int(Qt::Key_CapsLock) << false << Screen::Board1;
        QTest::newRow("N after Insert") << int(Qt::Key_Insert) << true << Screen::Rules1;
    }
    void onlyThePlayersKeysReachTheButton()
    {
        QFETCH(int, modifier);
        QFETCH(bool, letGoFirst);
        QFETCH(Screen, shown);
        QWindow* window = fixture_.window().windowHandle();
        const auto modifierKey = static_cast<Qt::Key>(modifier);
        const bool withModifier = modifierKey != Qt::Key_unknown;
        if (withModifier) {
            QTest::keyPress(window, modifierKey);
        }
        if (withModifier && letGoFirst) {
            QTest::keyRelease(window, modifierKey);
        }
        QTest::keyClick(window, Qt::Key_N);
        if (withModifier && !letGoFirst) {
            QTest::keyRelease(window, modifierKey);
        }
        QCoreApplication::processEvents();  // the copies come late
        QCOMPARE(ScreenShown(fixture_.state()), shown);
    }

    // The mark rides on the bridge's copy, beside the platform's own bits.
    void theMarkStaysOnTheBridgesCopy()
    {
        QKeyEvent n(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, 57, 110, 16);
        const QKeyEvent unmarked(n.type(), n.key(), n.modifiers(), 57, 110, 16);
        MarkAsTheScreenReaders(n);
        const std::unique_ptr<QKeyEvent> copy(BridgeCopy(n));
        QVERIFY(MarkedAsTheScreenReaders(*copy));
        QCOMPARE(copy->nativeModifiers() & 0xffffU, 16U);
        QVERIFY(!MarkedAsTheScreenReaders(unmarked));
    }

private:
    WindowFixture fixture_;
    QPointer<LateScreenReader> screenReader_;
};

// The game's own application, which marks the keys as the platform delivers them.
int main(int argc, char* argv[])
{
    GameApplication application(argc, argv);
    ScreenReaderKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_reader_keys_test.moc"
