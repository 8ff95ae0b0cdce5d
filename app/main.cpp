#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <QApplication>

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/session/display_probe.h"
#include "app/session/platform_choice.h"
#include "app/window/game_window.h"
#include "app/window/window_destroyed_filter.h"

int main(int argc, char* argv[])
{
    quorlendix::DisplayProbe probe;
    const quorlendix::PlatformChoice choice = quorlendix::ChoosePlatform(
        quorlendix::SessionFromEnvironment(), [&probe](quorlendix::DisplayKind kind) { return probe.opens(kind); });
    if (!choice.error.empty()) {
        std::cerr << choice.error << '\n';
        return EXIT_FAILURE;
    }
    if (!choice.platform.empty()) {
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    }

    // The game takes no command line: the toolkit gets the program's name
    // alone, so that none of its own options (-reverse, -stylesheet, ...)
    // changes the window. Its environment variables still work.
    int toolkitArgc = std::min(argc, 1);
    QApplication app(toolkitArgc, argv);
    probe.close();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLENDIX_APP_ID));
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    const quorlendix::WindowDestroyedFilter endWithTheWindow(window);
    window.show();
    return QApplication::exec();
}
