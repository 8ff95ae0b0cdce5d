#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <QApplication>

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/toolkit/start_up.h"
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
    quorlendix::StartUp startUp;
    if (const std::string refusal = startUp.beforeToolkit(); !refusal.empty()) {
        return Refuse(refusal);
    }
    // The game takes no command line: the toolkit gets the program's name
    // alone, so that none of its own options (-reverse, -stylesheet, ...)
    // changes the window. Its environment variables still work.
    int toolkitArgc = std::min(argc, 1);
    std::optional<QApplication> app(std::in_place, toolkitArgc, argv);
    if (startUp.rescaledForTheScreen()) {
        app.emplace(toolkitArgc, argv);
    }
    if (const std::string refusal = startUp.onceStarted(); !refusal.empty()) {
        return Refuse(refusal);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLENDIX_APP_ID));
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    const quorlendix::WindowDestroyedFilter endWithTheWindow(window);
    window.show();
    quorlendix::StartUp::refuseWithoutFontsOnceShown();
    return QApplication::exec();
}
