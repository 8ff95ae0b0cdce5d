/*
 * Reads key and mouse events from their own fields, with no state kept between calls. Key codes
 * come from ranges where both numberings run in step and from a table elsewhere; the other
 * functions are yes-or-no tests by which callers pick the events to act on.
 */
#include "app/window/input_events.h"

#include <algorithm>
#include <array>

#include <QKeyEvent>
#include <QMouseEvent>

namespace quorlendix {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

// The keys whose virtual key is not their Qt code.
// clang-format off
constexpr std::array kKeyCodes{
    KeyCode{Qt::Key_Backspace, 8},
    KeyCode{Qt::Key_Return, 13},
    KeyCode{Qt::Key_Enter, 13},
    KeyCode{Qt::Key_Shift, 16},
    KeyCode{Qt::Key_Control, 17},
    KeyCode{Qt::Key_Alt, 18},
    KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20},
    KeyCode{Qt::Key_Escape, 27},
    KeyCode{Qt::Key_Space, 32},
    KeyCode{Qt::Key_PageUp, 33},
    KeyCode{Qt::Key_PageDown, 34},
    KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},
    KeyCode{Qt::Key_Left, 37},
    KeyCode{Qt::Key_Up, 38},
    KeyCode{Qt::Key_Right, 39},
    KeyCode{Qt::Key_Down, 40},
    KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},
    KeyCode{Qt::Key_NumLock, 144},
    KeyCode{Qt::Key_ScrollLock, 145},
};
// clang-format on

constexpr int kVirtualF1 = 112;
constexpr int kFunctionKeys = 12;

bool IsBetween(int key, int first, int last)
{
    return key >= first && key <= last;
}

}  // namespace

int VirtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt names letters by their capital and digits by their character, as
    // the virtual keys do.
    if (IsBetween(key, Qt::Key_A, Qt::Key_Z) || IsBetween(key, Qt::Key_0, Qt::Key_9)) {
        return key;
    }
    // F5 is 4 past F1 and gives 112 + 4 = 116; F13 is out of range, is not in the table either and
    // gives 0.
    if (IsBetween(key, Qt::Key_F1, Qt::Key_F1 + kFunctionKeys - 1)) {
        return kVirtualF1 + (key - Qt::Key_F1);
    }
    const auto* found =
        std::find_if(kKeyCodes.begin(), kKeyCodes.end(), [key](const KeyCode& entry) { return entry.qtKey == key; });
    return found != kKeyCodes.end() ? found->virtualKey : 0;
}

bool MovesFocus(const QKeyEvent& event)
{
    // Shift+Tab usually arrives as Key_Backtab rather than as Key_Tab with a modifier, so both are
    // tested.
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

bool OnlyModifies(const QKeyEvent& event)
{
    // Caps Lock and Num Lock are not among these, so they count as keys of their own, with codes
    // 20 and 144.
    constexpr std::array kModifiers{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,    Qt::Key_AltGr,
                                    Qt::Key_Meta,  Qt::Key_Super_L, Qt::Key_Super_R};
    return std::find(kModifiers.begin(), kModifiers.end(), event.key()) != kModifiers.end();
}

bool ClicksLikeSpace(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return;
}

bool IsOwnPress(const QMouseEvent& event)
{
    // A double-click sends a plain press, a marked press and the double-click event, which give
    // true, false and true: two presses counted.
    return event.type() == QEvent::MouseButtonDblClick || !event.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
}

}  // namespace quorlendix
