#include "app/accessibility/accessible_window.h"

#include "app/accessibility/readable_window.h"

namespace quorlendix {

namespace {

QAccessibleInterface* AccessibleWindowFor(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* readable = dynamic_cast<ReadableWindow*>(object);
    return widget != nullptr && readable != nullptr ? new AccessibleWindow(*widget, *readable) : nullptr;
}

}  // namespace

AccessibleWindow::AccessibleWindow(QWidget& window, const ReadableWindow& readable)
    : QAccessibleWidget(&window, QAccessible::Window),
      page_(new AccessiblePage(window, readable.game(), readable.fonts())),
      statusLine_(new AccessibleStatusLine(window)),
      pageId_(QAccessible::registerAccessibleInterface(page_)),
      statusLineId_(QAccessible::registerAccessibleInterface(statusLine_))
{
}

AccessibleWindow::~AccessibleWindow()
{
    QAccessible::deleteAccessibleInterface(statusLineId_);
    QAccessible::deleteAccessibleInterface(pageId_);
}

int AccessibleWindow::childCount() const
{
    return QAccessibleWidget::childCount() + 2;
}

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    const int buttons = QAccessibleWidget::childCount();
    if (index == buttons) {
        return page_;
    }
    if (index == buttons + 1) {
        return statusLine_;
    }
    return QAccessibleWidget::child(index);
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    const int buttons = QAccessibleWidget::childCount();
    if (child == page_) {
        return buttons;
    }
    if (child == statusLine_) {
        return buttons + 1;
    }
    return QAccessibleWidget::indexOfChild(child);
}

void InstallAccessibleWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleWindowFor);
        return true;
    }();
    (void)installed;
}

}  // namespace quorlendix
