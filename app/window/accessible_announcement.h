#pragma once
// What the page just said: a status line under the page holding one
// notification, whose name is the latest change of the page. Screen readers
// speak a notification when it shows, whatever has the keyboard focus, and
// leave out the word "notification" for one in a status line.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quorlendix {

class AccessibleStatusLine;

class AccessibleAnnouncement final : public QAccessibleInterface {
public:
    AccessibleAnnouncement(QWidget& window, AccessibleStatusLine& line);

    // Shows text as the new announcement.
    void announce(const QString& text);

    [[nodiscard]] bool isValid() const override { return !window_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }
    [[nodiscard]] QAccessible::State state() const override;

private:
    QPointer<QWidget> window_;
    AccessibleStatusLine* line_;
    QString text_;
};

class AccessibleStatusLine final : public QAccessibleInterface {
public:
    explicit AccessibleStatusLine(QWidget& window);
    ~AccessibleStatusLine() override;
    AccessibleStatusLine(const AccessibleStatusLine&) = delete;
    AccessibleStatusLine& operator=(const AccessibleStatusLine&) = delete;

    [[nodiscard]] AccessibleAnnouncement& announcement() const { return *announcement_; }

    [[nodiscard]] bool isValid() const override { return !window_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StatusBar; }
    [[nodiscard]] QAccessible::State state() const override;

private:
    QPointer<QWidget> window_;
    AccessibleAnnouncement* announcement_;  // registered with the toolkit's cache of interfaces
    QAccessible::Id announcementId_;
};

}  // namespace quorlendix
