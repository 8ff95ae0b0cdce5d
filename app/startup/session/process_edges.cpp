#include "app/startup/session/process_edges.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quorlendix {

void OpenClosedStandardDescriptors()
{
    // open() takes the lowest free descriptor: with those below open, the
    // one closed.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            static_cast<void>(open("/dev/null", O_RDWR));
        }
    }
}

void IgnoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace quorlendix
