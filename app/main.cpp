#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include <QApplication>

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/session/accessibility_buses.h"
#include "app/session/display_probe.h"
#include "app/session/platform_choice.h"
#include "app/toolkit/page_fonts.h"
#include "app/toolkit/platform_plugins.h"
#include "app/toolkit/screen_scale.h"
#include "app/window/game_window.h"
#include "app/window/window_destroyed_filter.h"

namespace {

int Refuse(const std::string& line)
{
    std::cerr << line << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Everything the toolkit would abort on or wait for without end is
    // looked at first, each outside party within a deadline.
    quorlendix::DisplayProbe probe;
    const quorlendix::PlatformChoice choice =
        quorlendix::ChoosePlatform(quorlendix::SessionFromEnvironment(), quorlendix::ToolkitPlatformNames,
                                   [&probe](quorlendix::DisplayKind kind) { return probe.opens(kind); });
    if (!choice.error.empty()) {
        return Refuse(choice.error);
    }
    if (!choice.platform.empty()) {
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    }
    if (const std::string silentBus = quorlendix::KeepTheBridgeFromWaiting(probe.accessibilityBusOnScreen());
        !silentBus.empty()) {
        std::cerr << silentBus << '\n';  // and the game plays on
    }

    // The game takes no command line: the toolkit gets the program's name
    // alone, so that none of its own options (-reverse, -stylesheet, ...)
    // changes the window. Its environment variables still work.
    int toolkitArgc = std::min(argc, 1);
    QApplication app(toolkitArgc, argv);
    probe.close();
    for (const std::string& refusal : {quorlendix::ScaleRefusal(), quorlendix::NoFontForThePage()}) {
        if (!refusal.empty()) {
            return Refuse(refusal);
        }
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLENDIX_APP_ID));
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    const quorlendix::WindowDestroyedFilter endWithTheWindow(window);
    window.show();
    return QApplication::exec();
}
