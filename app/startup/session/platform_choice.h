#pragma once
// Which of the toolkit's display platforms the game starts on. A session
// that offers an X server, as a Wayland desktop does through XWayland, gets
// the X11 platform: its window managers draw the frame the window asks for,
// a caption and a close button only, where the toolkit's own Wayland frame
// always adds minimise and maximise. Only a session without an X server
// runs on Wayland itself. A platform the player names in QT_QPA_PLATFORM
// always wins.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// How a display of that kind met the game: it opened, it refused at once
// (nothing listens there), or it took the connection and never answered.
enum class DisplayAnswer { Opens, Refuses, Silent };

// How a display of that kind, named by the session's variables, answers.
using DisplayOpens = std::function<DisplayAnswer(DisplayKind)>;

struct PlatformChoice {
    std::string platform;  // the value for QT_QPA_PLATFORM; empty: leave it as it is
    std::string error;     // the one line to print when the game cannot start; empty when it can
};

// The platforms a QT_QPA_PLATFORM list names, as the toolkit reads it: the
// entries between semicolons, each a name in any case with ":options" after
// it; empty entries and empty parts count for nothing. Lower case, in order.
std::vector<std::string> PlatformNames(const std::string& list);

// The names (lower case) of the toolkit's platforms, given those the player
// wants: all of them, or only some where it has every one wanted.
using ToolkitPlatforms = std::function<std::vector<std::string>(const std::vector<std::string>& wanted)>;

// Tries the displays in the order of preference and takes the first that
// opens; Wayland only where the toolkit has its platform. A platform list
// the player set is only checked against the toolkit's platforms and
// against the displays its platforms need: where no platform of the list
// exists, or none of its displays opens, the toolkit would abort with
// advice that does not fit. The toolkit's platforms are asked for only
// where the player names platforms, and before Wayland is taken.
PlatformChoice ChoosePlatform(const SessionVariables& session, const ToolkitPlatforms& toolkitPlatforms,
                              const DisplayOpens& opens);

// The display the choice looks at first where the toolkit has every
// platform the player names, read from the variables alone; none where it
// looks at no display.
std::optional<DisplayKind> FirstDisplayLookedAt(const SessionVariables& session);

}  // namespace quorlendix
