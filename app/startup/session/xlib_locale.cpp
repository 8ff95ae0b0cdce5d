#include "app/startup/session/xlib_locale.h"

#include <X11/Xlib.h>
#include <clocale>
#include <cstddef>
#include <sys/resource.h>

namespace quorlendix {

namespace {

// The reading takes under 64 KiB of stack, under the sanitizers too. The
// default of 8 MiB would count against a limit on the process's address
// space (ulimit -v) as much as the looks' thread does, which the game then
// could not start where it can start without the read ahead.
constexpr std::size_t kReaderStack = 256 * 1024;

// Asking whether the library supports the locale reads its tables.
void* ReadTheTables(void* /*unused*/)
{
    XSupportsLocale();
    return nullptr;
}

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
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kReaderStack);
    pthread_t reader{};
    if (pthread_create(&reader, &attributes, ReadTheTables, nullptr) == 0) {
        reader_ = reader;
    }
    pthread_attr_destroy(&attributes);
}

void XlibLocaleReadAhead::await()
{
    if (reader_) {
        pthread_join(*reader_, nullptr);
        reader_.reset();
    }
}

}  // namespace quorlendix
