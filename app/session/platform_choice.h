#pragma once
// Which of the toolkit's display platforms the game starts on. A session
// that offers an X server, as a Wayland desktop does through XWayland, gets
// the X11 platform: its window managers draw the frame the window asks for,
// a caption and a close button only, where the toolkit's own Wayland frame
// always adds minimise and maximise. Only a session without an X server
// runs on Wayland itself. A platform the player names in QT_QPA_PLATFORM
// always wins.

#include <functional>
#include <string>

namespace quorlendix {

// The variables of the environment that decide it; an empty one counts as
// not set, as the toolkit counts it.
struct SessionVariables {
    std::string qtPlatform;      // QT_QPA_PLATFORM
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
};

SessionVariables SessionFromEnvironment();

enum class DisplayKind { X11, Wayland };

// Whether a display of that kind opens from the session's variables.
using DisplayOpens = std::function<bool(DisplayKind)>;

struct PlatformChoice {
    std::string platform;  // the value for QT_QPA_PLATFORM; empty: leave it as it is
    std::string error;     // the one line to print when no display opens; empty when one does
};

// Tries the displays in the order of preference and takes the first that
// opens. A platform list the player set is only checked: where none of its
// displays opens, the toolkit would abort with advice that does not fit.
PlatformChoice ChoosePlatform(const SessionVariables& session, const DisplayOpens& opens);

}  // namespace quorlendix
