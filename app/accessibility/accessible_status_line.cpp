/*
 * Announces text through a fixed ring of notifications, each holding one label whose name is the
 * text. An announcement goes to the latest notification, or to the next one if the latest label
 * has been heard, and events then tell clients about it. Asking for a label's name marks it as
 * heard, so the clients' own queries steer where the next text goes.
 */
#include "app/accessibility/accessible_status_line.h"

namespace quorlendix {

AccessibleAnnouncementText::AccessibleAnnouncementText(QWidget& window, AccessibleNotification& notification,
                                                       const PageGeometry& geometry)
    : AccessiblePart(window), notification_(&notification), geometry_(geometry)
{
}

void AccessibleAnnouncementText::say(const QString& text)
{
    text_ = text;
    heard_ = false;
}

QAccessibleInterface* AccessibleAnnouncementText::parent() const
{
    return notification_;
}

QString AccessibleAnnouncementText::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name) {
        return {};
    }
    // A query for the name changes state even in this const method; other kinds of text return
    // above and leave the mark alone.
    heard_ = true;
    return text_;
}

AccessibleNotification::AccessibleNotification(QWidget& window, AccessibleStatusLine& line,
                                               const PageGeometry& geometry)
    : AccessiblePart(window),
      line_(&line),
      geometry_(geometry),
      label_(new AccessibleAnnouncementText(window, *this, geometry)),
      labelId_(QAccessible::registerAccessibleInterface(label_))
{
}

AccessibleNotification::~AccessibleNotification()
{
    // Deletes the label as well, since the toolkit's cache owns it from its registration on.
    QAccessible::deleteAccessibleInterface(labelId_);
}

QAccessibleInterface* AccessibleNotification::parent() const
{
    return line_;
}

QAccessibleInterface* AccessibleNotification::child(int index) const
{
    return index == 0 ? label_ : nullptr;
}

int AccessibleNotification::indexOfChild(const QAccessibleInterface* child) const
{
    return child == label_ ? 0 : -1;
}

AccessibleStatusLine::AccessibleStatusLine(QWidget& window, const PageGeometry& geometry)
    : AccessiblePart(window), geometry_(geometry)
{
    for (std::size_t i = 0; i < kNotifications; ++i) {
        notifications_[i] = new AccessibleNotification(window, *this, geometry);
        ids_[i] = QAccessible::registerAccessibleInterface(notifications_[i]);
    }
}

AccessibleStatusLine::~AccessibleStatusLine()
{
    for (const QAccessible::Id id : ids_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// The toolkit tells the bus that the label's name changed and that the
// notification showed; a screen reader then reads the label.
void AccessibleStatusLine::announce(const QString& text)
{
    // A text nobody has asked for is overwritten in place, so of two announcements with no query
    // between them the second alone remains. After a query the index steps on and wraps: in a ring
    // of 3, index 2 goes to 0.
    if (latest().label().heard()) {
        latest_ = (latest_ + 1) % kNotifications;
    }
    AccessibleAnnouncementText& label = latest().label();
    // Must come before the events: say() clears the heard mark, and a client reading the name in
    // answer to an event sets it again. The other way round that mark would be lost.
    label.say(text);
    QAccessibleEvent named(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(&latest(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AccessibleStatusLine::child(int index) const
{
    return index == 0 ? &latest() : nullptr;
}

int AccessibleStatusLine::indexOfChild(const QAccessibleInterface* child) const
{
    // A notification whose turn has passed still names this line as its parent but is not its
    // child now, so it gives -1.
    return child == &latest() ? 0 : -1;
}

QString AccessibleStatusLine::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? QStringLiteral("Сообщения игры") : QString();
}

}  // namespace quorlendix
