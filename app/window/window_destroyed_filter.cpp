#include "app/window/window_destroyed_filter.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xproto.h>

namespace quorlendix {

namespace {

// The high bit of an X event's type marks one that a client sent.
constexpr std::uint8_t kEventTypeMask = 0x7f;

}  // namespace

WindowDestroyedFilter::WindowDestroyedFilter(const QWidget& window) : window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyedFilter::~WindowDestroyedFilter()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Ends the event loop as a close of the window does, with status 0.
bool WindowDestroyedFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & kEventTypeMask) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId()) {
        QCoreApplication::quit();
    }
    return false;
}

}  // namespace quorlendix
