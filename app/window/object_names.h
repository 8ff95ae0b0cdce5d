#pragma once
// The object names of the window's buttons, "Command1" to "Command10", in
// the order of the Button values; the tests find the buttons by them.

#include <QString>

#include "app/core/buttons.h"

namespace quorlendix {

inline QString ObjectNameOf(Button button)
{
    return QStringLiteral("Command%1").arg(IndexOf(button) + 1);
}

}  // namespace quorlendix
