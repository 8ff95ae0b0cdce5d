#pragma once
// The window as the accessibility bus sees it: its ten buttons in a row,
// then the page as text, the board's rows as a list, and the status line that tells
// what changed. The toolkit tells the bus that the game's texts are
// Russian, whatever the player's language.

#include <QAccessibleWidget>

#include "app/accessibility/accessible_board.h"
#include "app/accessibility/accessible_button_row.h"
#include "app/accessibility/accessible_page.h"
#include "app/accessibility/accessible_status_line.h"
#include "app/accessibility/page_geometry.h"

namespace quorlendix {

class ReadableWindow;

class AccessibleWindow final : public QAccessibleWidget {
public:
    AccessibleWindow(QWidget& window, const ReadableWindow& readable);
    ~AccessibleWindow() override;
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    [[nodiscard]] AccessibleButtonRow& buttonRow() const { return *buttonRow_; }
    [[nodiscard]] AccessiblePage& page() const { return *page_; }
    [[nodiscard]] AccessibleBoard& board() const { return *board_; }
    [[nodiscard]] AccessibleStatusLine& statusLine() const { return *statusLine_; }

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

private:
    // Its parts in their order.
    [[nodiscard]] std::array<QAccessibleInterface*, 4> parts() const
    {
        return {buttonRow_, page_, board_, statusLine_};
    }

    const ReadableWindow& readable_;
    PageGeometry geometry_;
    // Registered with the toolkit's cache of interfaces, which owns them.
    AccessibleButtonRow* buttonRow_;
    AccessiblePage* page_;
    AccessibleBoard* board_;
    AccessibleStatusLine* statusLine_;
    QAccessible::Id buttonRowId_;
    QAccessible::Id pageId_;
    QAccessible::Id boardId_;
    QAccessible::Id statusLineId_;
};

// Makes the toolkit give every game window an AccessibleWindow, and each of
// its push buttons an AccessibleButton; once is enough.
void InstallAccessibleWindows();

}  // namespace quorlendix
