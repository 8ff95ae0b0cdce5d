#include "app/startup/session/process_edges.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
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

void PrintLine(std::string_view line)
{
    std::string text(line);
    text += '\n';
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stderr));  // unbuffered
}

}  // namespace quorlendix
