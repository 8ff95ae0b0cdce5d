#pragma once
// The X library's tables for the player's locale, read ahead. The toolkit's
// X11 platform names every window through them (the title goes to the
// window manager in the locale's encoding), its own hidden window first as
// it starts, and reading them (the locale aliases, the locale list and the
// locale's own description, parsed) takes about 8 % of the instructions
// it runs up to the game window's map. The library keeps them for the
// process once read, as long as the locale stays, so they are read on a
// thread of their own while the X11 plugin loads, and the toolkit finds
// them read.

#include <thread>

namespace quorlendix {

class XlibLocaleReadAhead {
public:
    XlibLocaleReadAhead() = default;
    XlibLocaleReadAhead(const XlibLocaleReadAhead&) = delete;
    XlibLocaleReadAhead& operator=(const XlibLocaleReadAhead&) = delete;
    ~XlibLocaleReadAhead() { await(); }

    // Takes the character type of the locale the environment names, as the
    // toolkit takes the whole locale as it starts (before that, the process
    // runs in the C locale, whose tables the toolkit would not use), and
    // starts the reading. To be called before any other thread starts, as
    // the locale is the process's. Where no thread starts, or a limit on
    // the process's memory may leave the reading none, nothing is read
    // ahead: the toolkit reads the tables itself, once its platform loaded.
    void start();

    // Once the tables are read: before the environment changes, which the
    // library reads as it looks for them, and before the toolkit starts.
    void await();

private:
    std::thread reader_;
};

}  // namespace quorlendix
