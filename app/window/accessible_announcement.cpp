/*
 * Presents page messages to assistive technology as a small tree: the window's interface is the
 * parent of a status line, whose single child is the notification. announce() stores the text and
 * raises the events, and the toolkit then calls back into text() and state(). Both objects hold
 * the window through a guarded pointer, so they turn invalid rather than dangle when it is
 * destroyed. The status line creates the notification and removes it through its registered id.
 */
#include "app/window/accessible_announcement.h"

namespace quorlendix {

namespace {

QAccessible::State Shown(const QPointer<QWidget>& window)
{
    QAccessible::State state;
    state.readOnly = true;
    // The null test comes first, so a destroyed window reads as invisible and is not dereferenced.
    state.invisible = window.isNull() || !window->isVisible();
    return state;
}

}  // namespace

AccessibleAnnouncement::AccessibleAnnouncement(QWidget& window, AccessibleStatusLine& line)
    : window_(&window), line_(&line)
{
}

// The toolkit tells the bus that the name changed and the notification
// showed; a screen reader then asks for the name and speaks it.
void AccessibleAnnouncement::announce(const QString& text)
{
    // Stored before the events go out, because a listener may ask for the name while they are
    // being delivered.
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWindow* AccessibleAnnouncement::window() const
{
    return isValid() ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleAnnouncement::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface* AccessibleAnnouncement::parent() const
{
    return line_;
}

QAccessibleInterface* AccessibleAnnouncement::child(int /*index*/) const
{
    return nullptr;
}

int AccessibleAnnouncement::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? text_ : QString();
}

// Ignored, so the name changes only through announce().
void AccessibleAnnouncement::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

// It stands nowhere on the page: what it says is already printed there.
QRect AccessibleAnnouncement::rect() const
{
    return {};
}

QAccessible::State AccessibleAnnouncement::state() const
{
    return Shown(window_);
}

// The announcement must exist before it is registered, so announcement_ has to stay declared ahead
// of announcementId_. It receives this object while it is still being built and only keeps the
// address.
AccessibleStatusLine::AccessibleStatusLine(QWidget& window)
    : window_(&window),
      announcement_(new AccessibleAnnouncement(window, *this)),
      announcementId_(QAccessible::registerAccessibleInterface(announcement_))
{
}

AccessibleStatusLine::~AccessibleStatusLine()
{
    // Deletes the announcement and drops it from the toolkit's cache; a plain delete would leave
    // the cache pointing at freed memory.
    QAccessible::deleteAccessibleInterface(announcementId_);
}

QWindow* AccessibleStatusLine::window() const
{
    return isValid() ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleStatusLine::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface* AccessibleStatusLine::parent() const
{
    return isValid() ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QAccessibleInterface* AccessibleStatusLine::child(int index) const
{
    return index == 0 ? announcement_ : nullptr;
}

int AccessibleStatusLine::indexOfChild(const QAccessibleInterface* child) const
{
    // Mirrors child(): index 0 is the announcement, and any other interface gives -1.
    return child == announcement_ ? 0 : -1;
}

QString AccessibleStatusLine::text(QAccessible::Text /*t*/) const
{
    return {};
}

void AccessibleStatusLine::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect AccessibleStatusLine::rect() const
{
    return {};
}

QAccessible::State AccessibleStatusLine::state() const
{
    return Shown(window_);
}

}  // namespace quorlendix
