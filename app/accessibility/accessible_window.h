#pragma once
// The window as the accessibility bus sees it: its ten buttons, then the
// page as text, then the status line that tells what changed on the page.

#include <QAccessibleWidget>

#include "app/accessibility/accessible_announcement.h"
#include "app/accessibility/accessible_page.h"

namespace quorlendix {

class ReadableWindow;

class AccessibleWindow final : public QAccessibleWidget {
public:
    AccessibleWindow(QWidget& window, const ReadableWindow& readable);
    ~AccessibleWindow() override;
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    [[nodiscard]] AccessiblePage& page() const { return *page_; }
    [[nodiscard]] AccessibleAnnouncement& announcement() const { return statusLine_->announcement(); }

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

private:
    // Registered with the toolkit's cache of interfaces, which owns them.
    AccessiblePage* page_;
    AccessibleStatusLine* statusLine_;
    QAccessible::Id pageId_;
    QAccessible::Id statusLineId_;
};

// Makes the toolkit give every game window an AccessibleWindow; once is enough.
void InstallAccessibleWindows();

}  // namespace quorlendix
