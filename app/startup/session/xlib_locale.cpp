#include "app/startup/session/xlib_locale.h"

#include <X11/Xlib.h>
#include <clocale>
#include <sys/resource.h>
#include <system_error>

namespace quorlendix {

namespace {

// The library does not survive an allocation that fails as it reads the
// tables (it reads on past the name it could not copy), and a limit on
// the process's memory (ulimit -v, ulimit -d) can make one fail this early,
// where the toolkit would refuse to start, with its one line, before it
// reads them.
bool MemoryIsLimited()
{
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
            return true;
        }
    }
    return false;
}

}  // namespace

void XlibLocaleReadAhead::start()
{
    if (MemoryIsLimited()) {
        return;
    }
    std::setlocale(LC_CTYPE, "");
    try {
        // Asking whether the library supports the locale reads its tables.
        reader_ = std::thread([] { XSupportsLocale(); });
    } catch (const std::system_error&) {
        // The limits on processes leave no thread: the toolkit reads them.
    }
}

void XlibLocaleReadAhead::await()
{
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace quorlendix
