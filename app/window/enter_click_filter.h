#pragma once
// Enter on a focused digit, "<" or answer button clicks it, as Space does:
// on a desktop a focused push button takes either key, and a player who
// presses Enter expects the press. The press clicks at once; holding Enter
// clicks once. The game buttons take Enter as a key of their own instead.

#include <QObject>

class QPushButton;

namespace quorlendix {

class EnterClickFilter final : public QObject {
    Q_OBJECT

public:
    // Watches the button for as long as both live.
    explicit EnterClickFilter(QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton& button_;
};

}  // namespace quorlendix
