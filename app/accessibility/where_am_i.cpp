#include "app/accessibility/where_am_i.h"

#include <chrono>

#include <QKeyEvent>
#include <QWindow>

#include "app/accessibility/accessible_window.h"

namespace quorlendix {

namespace {

// Orca reads the name the moment it comes to the key; under a heavy load
// that is a few tenths of a second after the press.
constexpr std::chrono::milliseconds kNamedFor{1000};

AccessibleButtonRow* ButtonRowOf(QWidget* window)
{
    if (window == nullptr) {
        return nullptr;
    }
    auto* accessible = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(window));
    return accessible != nullptr ? &accessible->buttonRow() : nullptr;
}

// Insert with keypad Enter is Orca's "the window's title" instead.
bool AsksWhereAmI(const QKeyEvent& key, const HeldScreenReaderModifiers& held)
{
    const bool keypadEnter = key.key() == Qt::Key_Enter && key.modifiers().testFlag(Qt::KeypadModifier);
    return (keypadEnter && !held.any()) || (key.key() == Qt::Key_Return && held.capsLock());
}

}  // namespace

WhereAmIKeys::WhereAmIKeys()
{
    forget_.setSingleShot(true);
    forget_.setInterval(kNamedFor);
    QObject::connect(&forget_, &QTimer::timeout, &forget_, [this] { forgetState(); });
}

void WhereAmIKeys::see(const QKeyEvent& key, const HeldScreenReaderModifiers& held)
{
    if (key.type() == QEvent::KeyPress && !key.isAutoRepeat() && AsksWhereAmI(key, held)) {
        tellState();
    }
}

void WhereAmIKeys::tellState()
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* window = focused != nullptr ? focused->window() : nullptr;
    AccessibleButtonRow* row = ButtonRowOf(window);
    if (row == nullptr) {
        return;
    }
    if (asked_ != window) {
        forgetState();
    }
    asked_ = window;
    row->tellState();
    forget_.start();
}

void WhereAmIKeys::forgetState()
{
    if (AccessibleButtonRow* row = ButtonRowOf(asked_.data())) {
        row->forgetState();
    }
    asked_ = nullptr;
}

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The keyboard has gone to another window, where the releases go.
    connect(this, &QGuiApplication::focusWindowChanged, this, [this] { held_.forget(); });
}

// A key comes from the platform to the window first, where the toolkit
// hands it to the screen reader, and only then to the focused widget.
bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && event->spontaneous() && receiver->isWindowType()) {
        auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (!held_.note(keyEvent)) {
            if (held_.any()) {
                MarkAsTheScreenReaders(keyEvent);
            }
            whereAmI_.see(keyEvent, held_);
        }
    }
    return QApplication::notify(receiver, event);
}

}  // namespace quorlendix
