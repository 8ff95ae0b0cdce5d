/*
 * Hooks the game's windows into the toolkit's accessibility through a factory that recognises a
 * ReadableWindow and the push buttons directly inside one. The window's interface creates and
 * registers its parts, answers questions about children from one ordered array, and words its
 * description from the game at each request. The factory must be installed before a window's
 * interface is first asked for, because the toolkit caches the interface it made.
 */
#include "app/accessibility/accessible_window.h"

#include <algorithm>

#include <QLocale>
#include <QPushButton>

#include "app/accessibility/readable_window.h"
#include "app/speech/announcements.h"

namespace quorlendix {

namespace {

QAccessibleInterface* AccessibleWindowFor(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // ReadableWindow is no QObject, so only a dynamic_cast can reach it from the object.
    if (auto* readable = dynamic_cast<ReadableWindow*>(object); widget != nullptr && readable != nullptr) {
        return new AccessibleWindow(*widget, *readable);
    }
    auto* button = qobject_cast<QPushButton*>(object);
    if (button != nullptr && dynamic_cast<ReadableWindow*>(button->parentWidget()) != nullptr) {
        return new AccessibleButton(*button);
    }
    // Null leaves the object to the toolkit's other factories.
    return nullptr;
}

}  // namespace

// Members are built in the order the header declares them: geometry_ before the parts that are
// handed it, and each part before the id it is registered under.
AccessibleWindow::AccessibleWindow(QWidget& window, const ReadableWindow& readable)
    : QAccessibleWidget(&window, QAccessible::Window),
      readable_(readable),
      geometry_(window, readable.fonts()),
      buttonRow_(new AccessibleButtonRow(window, readable.game())),
      page_(new AccessiblePage(window, readable.game(), geometry_)),
      board_(new AccessibleBoard(window, readable.game(), geometry_)),
      statusLine_(new AccessibleStatusLine(window, geometry_)),
      buttonRowId_(QAccessible::registerAccessibleInterface(buttonRow_)),
      pageId_(QAccessible::registerAccessibleInterface(page_)),
      boardId_(QAccessible::registerAccessibleInterface(board_)),
      statusLineId_(QAccessible::registerAccessibleInterface(statusLine_))
{
}

AccessibleWindow::~AccessibleWindow()
{
    // The parts go here, while geometry_, to which the status line keeps a reference, still
    // exists.
    QAccessible::deleteAccessibleInterface(statusLineId_);
    QAccessible::deleteAccessibleInterface(boardId_);
    QAccessible::deleteAccessibleInterface(pageId_);
    QAccessible::deleteAccessibleInterface(buttonRowId_);
}

QString AccessibleWindow::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        return QString::fromStdU16String(SpokenState(readable_.game()));
    }
    return QAccessibleWidget::text(t);
}

int AccessibleWindow::childCount() const
{
    return static_cast<int>(parts().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    return index >= 0 && index < childCount() ? parts()[static_cast<std::size_t>(index)] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    // parts() returns a new array at each call, so begin and end must come from this one copy.
    const auto all = parts();
    const auto* part = std::find(all.begin(), all.end(), child);
    return part != all.end() ? static_cast<int>(part - all.begin()) : -1;
}

// The bus's Application.GetLocale reads the toolkit's default locale.
void InstallAccessibleWindows()
{
    // The initialiser of a local static runs once, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QAccessible::installFactory(AccessibleWindowFor);
        return true;
    }();
    (void)installed;
}

}  // namespace quorlendix
