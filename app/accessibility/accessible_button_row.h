#pragma once
// The window's row of buttons as a toolbar holding the ten buttons, for the
// one question a screen reader answers with a toolbar's name: "where am I"
// on a button (Orca says the name of the toolbar that holds the focused
// button before the button itself). The row has no name, so that nothing
// else a screen reader tells or shows names it: neither a focus move nor
// the braille line of a button. Only while the player asks does it take
// where things stand for its name, told to the bus once then and once when
// it is taken back, so that a press sends no event more.

#include <QAccessibleWidget>
#include <QPushButton>

#include "app/accessibility/accessible_part.h"
#include "app/core/game.h"

namespace quorlendix {

class AccessibleButtonRow final : public AccessiblePart {
public:
    AccessibleButtonRow(QWidget& window, const Game& game) : AccessiblePart(window), game_(game) {}

    // Names the row for where things stand now, or takes its name back;
    // each tells the bus.
    void tellState();
    void forgetState();

    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ToolBar; }

private:
    [[nodiscard]] QList<QPushButton*> buttons() const;
    void rename(const QString& name);

    const Game& game_;
    QString name_;
};

// A push button of the game window, pressed as the toolkit's own are, that
// stands in the row rather than in the window.
class AccessibleButton final : public QAccessibleWidget {
public:
    explicit AccessibleButton(QPushButton& button) : QAccessibleWidget(&button, QAccessible::Button) {}

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    [[nodiscard]] QPushButton& button() const { return *static_cast<QPushButton*>(widget()); }
};

}  // namespace quorlendix
