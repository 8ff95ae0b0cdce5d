#pragma once
// What the toolkit says. Two of its messages mean the game cannot go on: a
// fatal one (no platform plugin could be loaded, as where the limits on
// memory leave a plugin no room to map), after which it aborts and leaves a
// core, and a thread of its own that could not start (the one that reads
// the display's events, or the accessibility bridge's), after which the
// window never shows and the game waits without end. Either ends the game
// with one line and status 1. The toolkit's other messages are held while
// it starts and written as it writes them once it has, so that such a line
// stands alone; later ones pass straight on.

#include <string>

namespace quorlendix {

// The line for a thread that could not start, for the reason given.
[[nodiscard]] std::string NoThreadLine(const std::string& reason);

// Watches the toolkit's messages for as long as it lives: one for the
// program, made before the toolkit.
class ToolkitMessages {
public:
    ToolkitMessages();
    ~ToolkitMessages();  // writes what is still held; the toolkit's own handler back
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    // The toolkit has started: what it said meanwhile is written now, and
    // what it says later at once.
    void started();
};

}  // namespace quorlendix
