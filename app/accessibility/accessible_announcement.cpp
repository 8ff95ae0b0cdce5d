/*
 * Keeps the text last announced and offers it to accessibility clients as the name of a
 * notification inside a status line. The status line creates the notification and registers it
 * with the toolkit, while announce stores the text and then sends two events about it.
 */
#include "app/accessibility/accessible_announcement.h"

namespace quorlendix {

AccessibleAnnouncement::AccessibleAnnouncement(QWidget& window, AccessibleStatusLine& line)
    : AccessiblePart(window), line_(&line)
{
}

// The toolkit tells the bus that the name changed and the notification
// showed; a screen reader then asks for the name and speaks it.
void AccessibleAnnouncement::announce(const QString& text)
{
    // Stored before the events go out, since a client that answers them asks for the name and must
    // get the new one.
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AccessibleAnnouncement::parent() const
{
    return line_;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? text_ : QString();
}

AccessibleStatusLine::AccessibleStatusLine(QWidget& window)
    : AccessiblePart(window),
      announcement_(new AccessibleAnnouncement(window, *this)),
      announcementId_(QAccessible::registerAccessibleInterface(announcement_))
{
}

AccessibleStatusLine::~AccessibleStatusLine()
{
    // Removed by id and not with delete: the toolkit's cache owns a registered interface.
    QAccessible::deleteAccessibleInterface(announcementId_);
}

QAccessibleInterface* AccessibleStatusLine::child(int index) const
{
    return index == 0 ? announcement_ : nullptr;
}

int AccessibleStatusLine::indexOfChild(const QAccessibleInterface* child) const
{
    return child == announcement_ ? 0 : -1;
}

}  // namespace quorlendix
