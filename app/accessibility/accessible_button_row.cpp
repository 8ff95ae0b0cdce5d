/*
 * Presents the window's push buttons as children of a toolbar that stores none of them: each
 * question looks them up in the window again. The tree holds in both directions, since the row
 * hands out the buttons' interfaces and a button names the row as its parent. The row's own name
 * is the one thing kept here, and it changes through rename() alone.
 */
#include "app/accessibility/accessible_button_row.h"

#include "app/accessibility/accessible_window.h"
#include "app/speech/announcements.h"

namespace quorlendix {

void AccessibleButtonRow::tellState()
{
    // The name is a snapshot: it does not follow the game until the next call.
    rename(QString::fromStdU16String(SpokenState(game_)));
}

void AccessibleButtonRow::forgetState()
{
    rename({});
}

void AccessibleButtonRow::rename(const QString& name)
{
    if (name == name_) {
        return;
    }
    // Stored before the event goes out, so that a client asking for the name in answer to it gets
    // the new one.
    name_ = name;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QList<QPushButton*> AccessibleButtonRow::buttons() const
{
    // Both child() and indexOfChild() count by this list's order, which keeps their indices in
    // agreement.
    return isValid() ? gameWindow()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly) : QList<QPushButton*>();
}

QAccessibleInterface* AccessibleButtonRow::child(int index) const
{
    const QList<QPushButton*> all = buttons();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
}

int AccessibleButtonRow::childCount() const
{
    return static_cast<int>(buttons().size());
}

int AccessibleButtonRow::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr ? static_cast<int>(buttons().indexOf(child->object())) : -1;
}

QAccessibleInterface* AccessibleButtonRow::childAt(int x, int y) const
{
    for (QPushButton* button : buttons()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        // The point is in screen coordinates; one in a gap between buttons gives null, though it
        // lies within rect().
        if (face != nullptr && face->rect().contains(x, y)) {
            return face;
        }
    }
    return nullptr;
}

QString AccessibleButtonRow::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name_ : QString();
}

QRect AccessibleButtonRow::rect() const
{
    QRect row;
    for (QPushButton* button : buttons()) {
        // A widget's own geometry is relative to its parent, so the corner is mapped to the screen
        // first.
        row |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return row;
}

QAccessibleInterface* AccessibleButton::parent() const
{
    auto* window = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(widget()->parentWidget()));
    // Without an accessible window to ask, the toolkit's usual parent stands in.
    return window != nullptr ? &window->buttonRow() : QAccessibleWidget::parent();
}

// The captions hold no mnemonic to strip.
QString AccessibleButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button().accessibleName().isEmpty()) {
        return button().text();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button().isDown();
    return state;
}

QStringList AccessibleButton::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// A button that is off takes no click.
void AccessibleButton::doAction(const QString& action)
{
    if (action == pressAction()) {
        // The button goes down now and clicks a moment later, so this returns before the click has
        // happened.
        button().animateClick();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

}  // namespace quorlendix
