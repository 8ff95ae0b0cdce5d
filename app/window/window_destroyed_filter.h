#pragma once
// The end of the window is the end of the game, however it comes: on X11
// another client may destroy the game's window outright (as a task killer or
// `xdotool windowclose` does) rather than ask it to close. The toolkit does
// not treat that as a close, and the game would go on with no window.

#include <QAbstractNativeEventFilter>

class QWidget;

namespace quorlendix {

class WindowDestroyedFilter final : public QAbstractNativeEventFilter {
public:
    // Watches the X11 window of this widget, once it has one, for the
    // application's whole life.
    explicit WindowDestroyedFilter(const QWidget& window);
    WindowDestroyedFilter(const WindowDestroyedFilter&) = delete;
    WindowDestroyedFilter& operator=(const WindowDestroyedFilter&) = delete;
    ~WindowDestroyedFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& window_;
};

}  // namespace quorlendix
