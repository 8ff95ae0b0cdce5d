#pragma once
// What the game just said: a status line at the foot of the page, where
// nothing is painted, holding a notification with one label, whose text
// is the announcement of the latest change. A screen reader speaks a
// notification when it shows, whatever has the keyboard focus, from its
// labels; so does its braille display, and its history of notifications
// keeps them. A reviewer finds the latest one at the foot of the page.
//
// A screen reader reads the label only when it comes to the notification's
// event, which may be after the next event of the game: an announcement
// then takes the next notification of a few, so that none is told with
// the text of a later one. While the latest has not been read, the next
// announcement replaces its text instead, and the reader, which drops an
// event of a notification when a later one of the same waits, tells only
// the latest of a burst of presses.

#include <array>

#include "app/accessibility/accessible_part.h"
#include "app/accessibility/page_geometry.h"

namespace quorlendix {

class AccessibleAnnouncementText;
class AccessibleShownText;
class AccessibleStatusLine;
template <typename Label>
class AccessibleNotificationOf;
// The notifications that speak an announcement, and the one that only
// shows it again.
using AccessibleNotification = AccessibleNotificationOf<AccessibleAnnouncementText>;
using AccessibleShownNotification = AccessibleNotificationOf<AccessibleShownText>;

class AccessibleAnnouncementText final : public AccessiblePart {
public:
    AccessibleAnnouncementText(QWidget& window, AccessibleNotification& notification, const PageGeometry& geometry);

    void say(const QString& text);
    // Whether a client asked for the text since it was said.
    [[nodiscard]] bool heard() const { return heard_; }

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override { return geometry_.foot(); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }

private:
    AccessibleNotification* notification_;
    const PageGeometry& geometry_;
    QString text_;
    mutable bool heard_ = true;  // nothing waits in a new one
};

// The latest announcement once more, for the braille display alone, after
// the game moved the focus. A screen reader shows the newly focused button
// on its braille line the moment the focus moves, in place of an
// announcement it was flashing; one it flashes after the move stays for its
// flash time, then gives way to the button. It speaks a label's name but
// shows a label's text: this label has text and no name, so the
// announcement is shown again without being said twice.
class AccessibleShownText final : public AccessiblePart, public QAccessibleTextInterface {
public:
    AccessibleShownText(QWidget& window, AccessibleShownNotification& notification, const PageGeometry& geometry);

    void show(const QString& text) { text_ = text; }

    [[nodiscard]] QAccessibleInterface* parent() const override;
    using AccessiblePart::text;
    [[nodiscard]] QRect rect() const override { return geometry_.foot(); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: read-only, no selection, no caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override { return static_cast<int>(text_.size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    AccessibleShownNotification* notification_;
    const PageGeometry& geometry_;
    QString text_;
};

// A notification of the status line with its one label. No name of its
// own: a screen reader would speak it with the label's text.
template <typename Label>
class AccessibleNotificationOf final : public AccessiblePart {
public:
    AccessibleNotificationOf(QWidget& window, AccessibleStatusLine& line, const PageGeometry& geometry);
    ~AccessibleNotificationOf() override;
    AccessibleNotificationOf(const AccessibleNotificationOf&) = delete;
    AccessibleNotificationOf& operator=(const AccessibleNotificationOf&) = delete;

    [[nodiscard]] Label& label() const { return *label_; }

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QRect rect() const override { return geometry_.foot(); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    AccessibleStatusLine* line_;
    const PageGeometry& geometry_;
    Label* label_;  // registered with the toolkit's cache of interfaces
    QAccessible::Id labelId_;
};

class AccessibleStatusLine final : public AccessiblePart {
public:
    AccessibleStatusLine(QWidget& window, const PageGeometry& geometry);
    ~AccessibleStatusLine() override;
    AccessibleStatusLine(const AccessibleStatusLine&) = delete;
    AccessibleStatusLine& operator=(const AccessibleStatusLine&) = delete;

    // Shows text as the new announcement.
    void announce(const QString& text);
    // Shows the latest announcement again on a braille display, after a
    // move of the focus, without its being spoken again.
    void showAgain();
    // The notification of the latest announcement, the status line's first child.
    [[nodiscard]] AccessibleNotification& latest() const { return *notifications_[latest_]; }
    // The notification that shows it again, the second.
    [[nodiscard]] AccessibleShownNotification& shownAgain() const { return *shownAgain_; }

    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 2; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override { return geometry_.foot(); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    // More than a screen reader keeps waiting at once, at the pace of a
    // player's keys.
    static constexpr std::size_t kNotifications = 16;

    const PageGeometry& geometry_;
    // Registered with the toolkit's cache of interfaces, which owns them.
    std::array<AccessibleNotification*, kNotifications> notifications_{};
    std::array<QAccessible::Id, kNotifications> ids_{};
    std::size_t latest_ = 0;
    QString latestText_;
    AccessibleShownNotification* shownAgain_;
    QAccessible::Id shownAgainId_;
};

}  // namespace quorlendix
