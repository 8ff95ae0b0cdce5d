/*
 * Gives the defaults of an accessible object that has no widget of its own, with its parent and
 * window handle taken from the game window. Clients can still hold such an object after the window
 * is destroyed, so validity is tested before the window is used.
 */
#include "app/accessibility/accessible_part.h"

namespace quorlendix {

QWindow* AccessiblePart::window() const
{
    return isValid() ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const
{
    return isValid() ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QAccessibleInterface* AccessiblePart::child(int /*index*/) const
{
    return nullptr;
}

int AccessiblePart::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QString AccessiblePart::text(QAccessible::Text /*t*/) const
{
    return {};
}

void AccessiblePart::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect AccessiblePart::rect() const
{
    return {};
}

QAccessible::State AccessiblePart::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // The order matters: once the window is gone the test stops at isValid() and window_ is not
    // dereferenced.
    state.invisible = !isValid() || !window_->isVisible();
    return state;
}

}  // namespace quorlendix
