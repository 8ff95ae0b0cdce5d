#pragma once
// How the game starts on the player's desktop: whatever the toolkit would
// abort on, or wait for without end, is looked at before it starts, each
// outside party within the answer deadline; the scale it draws the window
// at is looked at once it has started, and the fonts once the window is on
// its way to the screen. Each refusal is one line on standard error, and
// wherever a display opened, a message window the player sees too. The
// game and the start-up benchmark both start this way.

#include <optional>
#include <string>

#include "app/startup/session/accessibility_buses.h"
#include "app/startup/session/answer_deadline.h"
#include "app/startup/session/display_probe.h"
#include "app/startup/session/scale_limits.h"
#include "app/startup/session/xlib_locale.h"

namespace quorlendix {

class StartUp {
public:
    // The display platform chosen and the buses looked at, or on X11 the
    // session bus, the launcher and the accessibility buses being looked at
    // as the toolkit starts; a silent bus is told on standard error, and the
    // game plays on without a screen reader. Returns the one line that
    // refuses the desktop, empty where the toolkit can start.
    [[nodiscard]] std::string beforeToolkit();

    // Where the desktop set a scale at which the window does not fit the
    // screen it starts on, or cannot be drawn, the toolkit is told the scale
    // the window is drawn at instead: true where it is to be started once
    // more to take it, as it reads its scale only as it starts. A scale that
    // fits costs nothing more.
    [[nodiscard]] bool rescaledForTheScreen();

    // The look at the launcher and the accessibility buses ended, before
    // anything of the window is made; then the scale the toolkit draws the
    // screens at: the one line that refuses it, empty where the window can
    // be drawn.
    [[nodiscard]] std::string onceStarted();

    // The line on standard error; where a display opened, also in the
    // toolkit's message window until the player closes it, drawn at scale 1
    // where the scale was refused. Called with no toolkit started (that of
    // a refused scale gone); returns the status the game ends with.
    int refuse(const std::string& line);

    // Once the window has been shown: where no font draws the page, the one
    // line on standard error and in a message window, and the event loop
    // ends with status 1. The window's first paint reads the fonts anyway,
    // so looking earlier would only keep the window from the screen for as
    // long.
    static void refuseWithoutFontsOnceShown();

private:
    // Where the X display is the first the choice looks at, the buses are
    // looked at on the same thread as soon as it has answered, while the X11
    // plugin loads (a thread started while a library loads waits for the
    // load to end), and the launcher and the accessibility buses while the
    // toolkit starts. The X library's locale is read meanwhile on a thread
    // of its own, done with before the choice is acted on.
    using LooksInTurn = TalksInTurn<X11Look, bool>;

    void lookAtTheBuses(const std::string& platform);
    void awaitTheSessionBus();
    void awaitTheAccessibilityBuses();
    void tellOfTheBuses(const std::string& silentBus);
    std::string platformThatShows();

    XlibLocaleReadAhead xlibLocale_;
    DisplayProbe probe_;
    BusLook busLook_;
    std::optional<LooksInTurn> looks_;
    ScaleVariables playerScale_;  // as the player set them, before the game sets any
    bool busesLookedAt_ = false;
    bool threadsStart_ = true;
    bool scaleRefused_ = false;
};

}  // namespace quorlendix
