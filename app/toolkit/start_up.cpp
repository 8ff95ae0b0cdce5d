#include "app/toolkit/start_up.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include <QCoreApplication>
#include <QTimer>

#include "app/session/accessibility_buses.h"
#include "app/session/platform_choice.h"
#include "app/toolkit/page_fonts.h"
#include "app/toolkit/platform_plugins.h"
#include "app/toolkit/screen_scale.h"

namespace quorlendix {

std::string StartUp::beforeToolkit()
{
    playerScale_ = ScaleFromEnvironment();
    const PlatformChoice choice = ChoosePlatform(SessionFromEnvironment(), ToolkitPlatformNames,
                                                 [this](DisplayKind kind) { return probe_.opens(kind); });
    if (!choice.error.empty()) {
        return choice.error;
    }
    if (!choice.platform.empty()) {
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    }
    if (const std::string silentBus = KeepTheBridgeFromWaiting(probe_.accessibilityBusOnScreen()); !silentBus.empty()) {
        std::cerr << silentBus << '\n';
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
    // The toolkit has a connection of its own now: an X server with no
    // other client no longer resets when the probe's goes.
    probe_.close();
    return ScaleRefusal(playerScale_);
}

void StartUp::refuseWithoutFontsOnceShown()
{
    // The zero timer fires from the event loop, so exit() has a running loop to end.
    QTimer::singleShot(0, [] {
        if (const std::string refusal = NoFontForThePage(); !refusal.empty()) {
            std::cerr << refusal << '\n';
            QCoreApplication::exit(EXIT_FAILURE);
        }
    });
}

}  // namespace quorlendix
