#include "app/game_run.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/accessibility/where_am_i.h"
#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/start_up.h"
#include "app/startup/session/process_edges.h"
#include "app/startup/toolkit/toolkit_messages.h"
#include "app/window/game_window.h"
#include "app/window/window_destroyed_filter.h"

namespace quorlendix {

namespace {

int Play(WindowMade windowMade)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLENDIX_APP_ID));
    MersenneRandom random;
    SystemClock clock;
    GameWindow window(random, clock);
    const WindowDestroyedFilter endWithTheWindow(window);
    windowMade(window);
    window.show();
    StartUp::refuseWithoutFontsOnceShown();
    return QApplication::exec();
}

}  // namespace

int RunTheGame(int argc, char* argv[], WindowMade windowMade)
{
    OpenClosedStandardDescriptors();
    IgnoreBrokenPipes();
    ToolkitMessages toolkitMessages;
    StartUp startUp;
    std::string refusal = startUp.beforeToolkit();
    if (refusal.empty()) {
        // The game takes no command line: the toolkit gets the program's
        // name alone, so that none of its own options (-reverse,
        // -stylesheet, ...) changes the window. Its environment variables
        // still work.
        int toolkitArgc = std::min(argc, 1);
        std::optional<GameApplication> app(std::in_place, toolkitArgc, argv);
        if (startUp.rescaledForTheScreen()) {
            app.emplace(toolkitArgc, argv);
        }
        toolkitMessages.started();
        refusal = startUp.onceStarted();
        if (refusal.empty()) {
            return Play(windowMade);
        }
    }
    // A toolkit at a refused scale is gone by now: the refusal starts one
    // of its own.
    return startUp.refuse(refusal);
}

}  // namespace quorlendix
