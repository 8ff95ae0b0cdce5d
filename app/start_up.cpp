#include "app/start_up.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <system_error>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/startup/session/accessibility_buses.h"
#include "app/startup/session/answer_deadline.h"
#include "app/startup/session/display_probe.h"
#include "app/startup/session/environment_variable.h"
#include "app/startup/session/platform_choice.h"
#include "app/startup/session/process_edges.h"
#include "app/startup/toolkit/page_fonts.h"
#include "app/startup/toolkit/platform_plugins.h"
#include "app/startup/toolkit/refusal_window.h"
#include "app/startup/toolkit/screen_scale.h"
#include "app/startup/toolkit/toolkit_messages.h"

namespace quorlendix {

namespace {

// Each outside party is talked to on a thread of its own; where the limits
// on processes or memory (ulimit -u, ulimit -v) leave none, the toolkit,
// which needs threads too, could not show a message either.
std::string NoThread(const std::system_error& error)
{
    return NoThreadLine(error.what());
}

// The toolkit started again at scale 1, whatever the player's variables or
// the desktop said. Its X11 platform reads QT_FONT_DPI once for the whole
// process, and draws every text and measure of a message at that
// resolution: where it is set, no message can be drawn at scale 1.
bool DrawAtScaleOne()
{
    if (!EnvironmentVariable("QT_FONT_DPI").empty()) {
        return false;
    }
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    return true;
}

// The platform the toolkit tries first of those the player named.
std::string FirstPlatform(const std::string& named)
{
    const std::vector<std::string> platforms = PlatformNames(named);
    return platforms.empty() ? std::string() : platforms.front();
}

bool ToolkitHas(const std::string& platform)
{
    const std::vector<std::string> platforms = ToolkitPlatformNames({platform});
    return std::find(platforms.begin(), platforms.end(), platform) != platforms.end();
}

}  // namespace

std::string StartUp::beforeToolkit()
{
    playerScale_ = ScaleFromEnvironment();
    try {
        const SessionVariables session = SessionFromEnvironment();
        if (FirstDisplayLookedAt(session) == DisplayKind::X11) {
            xlibLocale_.start();
            looks_.emplace(kAnswerDeadline, LookAtX11,
                           [look = busLook_](const X11Look& x11) { return look.talk(x11.accessibilityBus); });
            probe_.tookX11(looks_->first([] { LoadPlatformPluginAhead("xcb"); }));
        }
        const PlatformChoice choice =
            ChoosePlatform(session, ToolkitPlatformNames, [this](DisplayKind kind) { return probe_.opens(kind); });
        xlibLocale_.await();
        if (!choice.error.empty()) {
            looks_.reset();
            return choice.error;
        }
        if (looks_ && probe_.opens(DisplayKind::X11) != DisplayAnswer::Silent) {
            awaitTheSessionBus();
        } else {
            looks_.reset();
            lookAtTheBuses(choice.platform.empty() ? FirstPlatform(session.qtPlatform) : choice.platform);
        }
        // Only now: the looks read the environment on their thread.
        if (!choice.platform.empty()) {
            setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
        }
    } catch (const std::system_error& error) {
        threadsStart_ = false;
        return NoThread(error);
    }
    return {};
}

bool StartUp::rescaledForTheScreen()
{
    const std::optional<double> factor = FactorToFitTheDesktopScale(playerScale_);
    if (!factor) {
        return false;
    }
    // The toolkit reads its variables in the C locale, whatever the player's.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, *factor).ptr = '\0';
    setenv("QT_SCALE_FACTOR", text, 1);
    return true;
}

std::string StartUp::onceStarted()
{
    awaitTheAccessibilityBuses();
    std::string refusal = ScaleRefusal(playerScale_);
    scaleRefused_ = !refusal.empty();
    return refusal;
}

// The plugin of the platform chosen is loaded while the look waits for the
// buses: it is on the way to the window either way, and a look that waits
// on answers takes as long as loading it.
void StartUp::lookAtTheBuses(const std::string& platform)
{
    const auto loadPlugin = [&platform] {
        if (!platform.empty()) {
            LoadPlatformPluginAhead(platform);
        }
    };
    tellOfTheBuses(KeepTheBridgeFromWaiting(probe_.accessibilityBusOnScreen(), loadPlugin));
}

// The toolkit may talk to the session bus as it starts (an input method's
// does); only the accessibility bridge talks to the launcher and the
// accessibility buses, once the window is being made. The look goes on with
// them meanwhile.
void StartUp::awaitTheSessionBus()
{
    const bool inTime = busLook_.pastTheSessionBus();
    tellOfTheBuses(busLook_.keepTheBridgeFromWaiting(inTime));
    if (!inTime) {
        looks_.reset();
    }
}

void StartUp::awaitTheAccessibilityBuses()
{
    if (looks_) {
        const bool inTime = looks_->second().has_value();
        looks_.reset();
        tellOfTheBuses(busLook_.keepTheBridgeFromWaiting(inTime));
    }
}

void StartUp::tellOfTheBuses(const std::string& silentBus)
{
    busesLookedAt_ = true;
    if (!silentBus.empty()) {
        PrintLine(silentBus);
    }
}

// The platform of a display that opens, as the choice tries them; empty
// where none does, or none that the toolkit can draw on.
std::string StartUp::platformThatShows()
{
    const SessionVariables session = SessionFromEnvironment();
    if (!session.display.empty() && probe_.opens(DisplayKind::X11) == DisplayAnswer::Opens) {
        return "xcb";
    }
    if ((!session.waylandDisplay.empty() || session.sessionType == "wayland") &&
        probe_.opens(DisplayKind::Wayland) == DisplayAnswer::Opens && ToolkitHas("wayland")) {
        return "wayland";
    }
    return {};
}

int StartUp::refuse(const std::string& line)
{
    PrintLine(line);
    try {
        const std::string platform = threadsStart_ ? platformThatShows() : std::string();
        if (platform.empty()) {
            return EXIT_FAILURE;
        }
        if (scaleRefused_ && !DrawAtScaleOne()) {
            return EXIT_FAILURE;
        }
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        if (!busesLookedAt_) {
            lookAtTheBuses(platform);  // the message is read by a screen reader too
        }
    } catch (const std::system_error& error) {
        PrintLine(NoThread(error));
        return EXIT_FAILURE;
    }
    int argc = 1;
    std::string name = "quorlendix";
    char* argv[] = {name.data(), nullptr};
    const QApplication toolkit(argc, argv);
    ShowRefusal(line);
    return EXIT_FAILURE;
}

void StartUp::refuseWithoutFontsOnceShown()
{
    QTimer::singleShot(0, [] {
        if (const std::string refusal = NoFontForThePage(); !refusal.empty()) {
            PrintLine(refusal);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                window->hide();
            }
            ShowRefusal(refusal);
            QCoreApplication::exit(EXIT_FAILURE);
        }
    });
}

}  // namespace quorlendix
