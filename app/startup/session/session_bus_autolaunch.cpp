#include "app/startup/session/session_bus_autolaunch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <dbus/dbus.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "app/startup/session/display_session_bus.h"
#include "app/startup/session/environment_variable.h"

namespace quorlendix {

namespace {

using DBusString = std::unique_ptr<char, decltype(&dbus_free)>;

// What the launcher inherits of the game besides its descriptors: SIGPIPE
// back to its default, as the game ignores it for itself.
class SpawnAttributes {
public:
    SpawnAttributes()
    {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// dbus-launch as the bus library runs it: nothing on its input, its output
// to the pipe, no other descriptor of the game.
pid_t SpawnLauncher(const std::string& machineId, int output)
{
    SpawnActions actions;
    SpawnAttributes attributes;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
    std::array<std::string, 5> words{"dbus-launch", "--autolaunch", machineId, "--binary-syntax", "--close-stderr"};
    std::array<char*, words.size() + 1> arguments{};
    std::transform(words.begin(), words.end(), arguments.begin(), [](std::string& word) { return word.data(); });
    // From where the bus library runs it, else from PATH, as it does.
    pid_t child = -1;
    const auto spawned = [&](auto spawn, const char* program) {
        return spawn(&child, program, actions.get(), attributes.get(), arguments.data(), environ) == 0;
    };
    if (spawned(posix_spawn, QUORLENDIX_DBUS_BINDIR "/dbus-launch") || spawned(posix_spawnp, "dbus-launch")) {
        return child;
    }
    return -1;
}

// All that dbus-launch writes: the address, a nul, then its process and
// window numbers.
std::string ReadAll(int input)
{
    std::string text;
    std::array<char, 256> chunk{};
    for (;;) {
        const ssize_t count = read(input, chunk.data(), chunk.size());
        if (count > 0) {
            text.append(chunk.data(), static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

bool EndedWell(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How often the display is looked at while dbus-launch runs.
constexpr int kLookEveryMilliseconds = 10;

// The launcher's output, and its end, are waited for on a thread of their
// own once the game has no more use for them.
void ReapLater(pid_t child, int output)
{
    try {
        std::thread([child, output] {
            ReadAll(output);
            close(output);
            EndedWell(child);
        }).detach();
    } catch (const std::system_error&) {
        // Where the limits leave no thread, the launcher's output goes
        // unread: it ends on the closed pipe, and stays unreaped until the
        // game ends.
        close(output);
    }
}

// What dbus-launch prints, or, as soon as a bus stands on the display, that
// bus: another program's dbus-launch may have started one meanwhile, and
// then this one sleeps 3 s before it prints that bus's address.
std::string AddressOnceLaunched(pid_t child, int output, const SessionBusOnDisplay& onDisplay)
{
    pollfd launcher{output, POLLIN, 0};
    for (;;) {
        const int ready = poll(&launcher, 1, kLookEveryMilliseconds);
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            break;  // it prints, or has ended
        }
        if (std::string address = onDisplay.address(); !address.empty()) {
            ReapLater(child, output);
            return address;
        }
    }
    const std::string printed = ReadAll(output);
    close(output);
    if (!EndedWell(child)) {
        return {};
    }
    return printed.substr(0, printed.find('\0'));
}

}  // namespace

std::string AutolaunchedSessionBus()
{
    // The bus library starts nothing without an X display, nor for a
    // program that runs with another user's rights.
    if (EnvironmentVariable("DISPLAY").empty() || getuid() != geteuid()) {
        return {};
    }
    DBusError error;
    dbus_error_init(&error);
    const DBusString machineId(dbus_try_get_local_machine_id(&error), &dbus_free);
    dbus_error_free(&error);
    if (!machineId) {
        return {};
    }
    const SessionBusOnDisplay onDisplay(machineId.get());
    if (std::string address = onDisplay.address(); !address.empty()) {
        return address;
    }
    std::array<int, 2> ends{};  // read, write
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t child = SpawnLauncher(machineId.get(), ends[1]);
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return {};
    }
    return AddressOnceLaunched(child, ends[0], onDisplay);
}

}  // namespace quorlendix
