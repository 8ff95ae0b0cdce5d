#pragma once
// What the page just said: a status line under the page holding one
// notification, whose name is the latest change of the page. Screen readers
// speak a notification when it shows, whatever has the keyboard focus, and
// leave out the word "notification" for one in a status line. Neither stands
// anywhere on screen: what they say is already printed on the page.

#include "app/accessibility/accessible_part.h"

namespace quorlendix {

class AccessibleStatusLine;

class AccessibleAnnouncement final : public AccessiblePart {
public:
    AccessibleAnnouncement(QWidget& window, AccessibleStatusLine& line);

    // Shows text as the new announcement.
    void announce(const QString& text);

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    AccessibleStatusLine* line_;
    QString text_;
};

class AccessibleStatusLine final : public AccessiblePart {
public:
    explicit AccessibleStatusLine(QWidget& window);
    ~AccessibleStatusLine() override;
    AccessibleStatusLine(const AccessibleStatusLine&) = delete;
    AccessibleStatusLine& operator=(const AccessibleStatusLine&) = delete;

    [[nodiscard]] AccessibleAnnouncement& announcement() const { return *announcement_; }

    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    AccessibleAnnouncement* announcement_;  // registered with the toolkit's cache of interfaces
    QAccessible::Id announcementId_;
};

}  // namespace quorlendix
