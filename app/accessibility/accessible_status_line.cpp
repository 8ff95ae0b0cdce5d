/*
 * Puts the game's announcements before a screen reader as notifications in a ring, with one more
 * that repeats the latest for a braille display. announce() writes a label's text and sends events
 * for it; the reader's later request for the label's name marks it heard, and that mark decides
 * whether the next announcement steps on in the ring or overwrites the text. showAgain() works
 * from the copy announce() kept, so it shows something only after an announcement. Each owner
 * registers its children with the toolkit's cache and deletes them by id in its destructor, so the
 * bare parent pointers they hold stay valid.
 */
#include "app/accessibility/accessible_status_line.h"

#include <algorithm>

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
    // Asking for the name is what counts as reading, hence a mutable flag in a const method; a
    // request for another kind of text has returned above and leaves the flag alone.
    heard_ = true;
    return text_;
}

AccessibleShownText::AccessibleShownText(QWidget& window, AccessibleShownNotification& notification,
                                         const PageGeometry& geometry)
    : AccessiblePart(window), notification_(&notification), geometry_(geometry)
{
}

QAccessibleInterface* AccessibleShownText::parent() const
{
    return notification_;
}

void* AccessibleShownText::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void* and takes it for a QAccessibleTextInterface*. That is the
    // second base, at another address than this, so the cast must come before the type is lost.
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

void AccessibleShownText::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleShownText::text(int startOffset, int endOffset) const
{
    // A negative end means the end of the text, and start is clamped first because it is the lower
    // bound for end. With 10 characters, (4, -1) gives the 6 from 4 on, and (8, 3) becomes (8, 8),
    // an empty string.
    const auto size = static_cast<int>(text_.size());
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
    return text_.mid(start, end - start);
}

// The whole text is one run, from 0 to characterCount(), for an offset past the end too; a
// negative offset gets the empty range 0 to 0.
QString AccessibleShownText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return QStringLiteral("language:ru;");
}

template <typename Label>
AccessibleNotificationOf<Label>::AccessibleNotificationOf(QWidget& window, AccessibleStatusLine& line,
                                                          const PageGeometry& geometry)
    : AccessiblePart(window),
      line_(&line),
      geometry_(geometry),
      label_(new Label(window, *this, geometry)),
      labelId_(QAccessible::registerAccessibleInterface(label_))
{
}

template <typename Label>
AccessibleNotificationOf<Label>::~AccessibleNotificationOf()
{
    // This also destroys the label, so label_ must not be deleted as well.
    QAccessible::deleteAccessibleInterface(labelId_);
}

template <typename Label>
QAccessibleInterface* AccessibleNotificationOf<Label>::parent() const
{
    return line_;
}

template <typename Label>
QAccessibleInterface* AccessibleNotificationOf<Label>::child(int index) const
{
    return index == 0 ? label_ : nullptr;
}

template <typename Label>
int AccessibleNotificationOf<Label>::indexOfChild(const QAccessibleInterface* child) const
{
    return child == label_ ? 0 : -1;
}

// The template's members are defined in this file, so other files can link only to the
// instantiations made here; a new kind of label needs its own line.
template class AccessibleNotificationOf<AccessibleAnnouncementText>;
template class AccessibleNotificationOf<AccessibleShownText>;

AccessibleStatusLine::AccessibleStatusLine(QWidget& window, const PageGeometry& geometry)
    : AccessiblePart(window),
      geometry_(geometry),
      shownAgain_(new AccessibleShownNotification(window, *this, geometry)),
      shownAgainId_(QAccessible::registerAccessibleInterface(shownAgain_))
{
    for (std::size_t i = 0; i < kNotifications; ++i) {
        notifications_[i] = new AccessibleNotification(window, *this, geometry);
        ids_[i] = QAccessible::registerAccessibleInterface(notifications_[i]);
    }
}

AccessibleStatusLine::~AccessibleStatusLine()
{
    // Deleting a notification runs its destructor, which takes its label out of the cache in turn.
    for (const QAccessible::Id id : ids_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    QAccessible::deleteAccessibleInterface(shownAgainId_);
}

// The toolkit tells the bus that the label's name changed and that the
// notification showed; a screen reader then reads the label.
void AccessibleStatusLine::announce(const QString& text)
{
    // A slot is left only once its text was asked for; after slot 15 comes (15 + 1) % 16 = 0. New
    // labels start as heard, so the first announcement goes to slot 1.
    if (latest().label().heard()) {
        latest_ = (latest_ + 1) % kNotifications;
    }
    AccessibleAnnouncementText& label = latest().label();
    // The text is in place before either event goes out, since a client may ask for it at once.
    label.say(text);
    latestText_ = text;
    QAccessibleEvent named(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(&latest(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AccessibleStatusLine::showAgain()
{
    if (latestText_.isEmpty()) {
        return;
    }
    // Taking the text from the latest label by its name would mark it heard and send the next
    // announcement to another slot.
    shownAgain_->label().show(latestText_);
    QAccessibleEvent shown(shownAgain_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AccessibleStatusLine::child(int index) const
{
    switch (index) {
    case 0: return &latest();
    case 1: return shownAgain_;
    default: return nullptr;
    }
}

int AccessibleStatusLine::indexOfChild(const QAccessibleInterface* child) const
{
    // The other notifications of the ring still give this line as their parent, but have no place
    // among its children and get -1.
    if (child == &latest()) {
        return 0;
    }
    return child == shownAgain_ ? 1 : -1;
}

QString AccessibleStatusLine::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? QStringLiteral("Сообщения игры") : QString();
}

}  // namespace quorlendix
