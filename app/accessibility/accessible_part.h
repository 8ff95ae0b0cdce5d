#pragma once
// A part of the game window that the accessibility bus sees as an object of
// its own though it is no widget: read-only, without children unless it
// says otherwise, shown while the window is, and gone with it.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quorlendix {

class AccessiblePart : public QAccessibleInterface {
public:
    [[nodiscard]] bool isValid() const override { return !window_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    // The window's own interface, unless the part stands inside another part.
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    // Nowhere on screen, unless the part is drawn.
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::State state() const override;

protected:
    explicit AccessiblePart(QWidget& window) : window_(&window) {}

    [[nodiscard]] QWidget* gameWindow() const { return window_.data(); }

private:
    QPointer<QWidget> window_;
};

}  // namespace quorlendix
