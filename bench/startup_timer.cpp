// Times a window's start-up as the X server sees it, so that the game and the
// reference window are measured by the same outside clock:
//
//   startup_timer [-v] PROGRAM [ARGS...]
//
// Before it forks, the timer watches the root window for new top-levels
// (SubstructureNotify) and for every drawing on the screen (a Damage object
// on the root reporting raw rectangles). From the fork it times the
// MapNotify of the first top-level the program maps; the first paint, when
// drawing since that map has covered every pixel of the window; and the
// program's exit. It prints one line: map, first paint and exit in
// milliseconds, and the program's peak resident memory in KiB. With -v it
// also prints every damaged rectangle, to standard error.
//
// The X server is the one named by DISPLAY; nothing else may draw on it
// while the timer runs.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{60};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "startup_timer: %s\n", what);
    std::exit(1);
}

double MillisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The pixels of one window that drawing has reached, in window coordinates.
class Coverage {
public:
    explicit Coverage(Rect window)
        : window_(window), painted_(static_cast<std::size_t>(window.width) * static_cast<std::size_t>(window.height))
    {
    }

    // Adds a rectangle drawn on the screen, in root coordinates.
    void add(Rect drawn)
    {
        const int left = std::max(drawn.x, window_.x) - window_.x;
        const int right = std::min(drawn.x + drawn.width, window_.x + window_.width) - window_.x;
        const int top = std::max(drawn.y, window_.y) - window_.y;
        const int bottom = std::min(drawn.y + drawn.height, window_.y + window_.height) - window_.y;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                auto& pixel = painted_[static_cast<std::size_t>(y) * static_cast<std::size_t>(window_.width) +
                                       static_cast<std::size_t>(x)];
                remaining_ -= pixel == 0 ? 1 : 0;
                pixel = 1;
            }
        }
    }

    [[nodiscard]] bool complete() const { return remaining_ == 0; }

private:
    Rect window_;
    std::vector<std::uint8_t> painted_;  // 1 once drawn
    std::size_t remaining_ = painted_.size();
};

struct Connection {
    Connection()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            Fail("cannot connect to the X server named by DISPLAY");
        }
        // The program under test must not inherit the timer's connection.
        if (fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC) != 0) {
            Fail("cannot keep the X connection from the program");
        }
    }
    ~Connection() { xcb_disconnect(connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* connection = nullptr;
};

void Check(xcb_connection_t* connection, xcb_void_cookie_t cookie, const char* what)
{
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, cookie),
                                                                           &std::free);
    if (error) {
        Fail(what);
    }
}

// Root notifications and screen damage from now on; returns the first event
// code of the Damage extension.
std::uint8_t WatchScreen(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        Fail("the X server has no Damage extension");
    }
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask),
          "cannot watch the root window");
    Check(connection,
          xcb_damage_create_checked(connection, xcb_generate_id(connection), root,
                                    XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES),
          "cannot watch the screen for drawing");
    return damage->first_event;
}

pid_t Launch(char* argv[])
{
    const pid_t pid = fork();
    if (pid < 0) {
        Fail("cannot fork");
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);  // the timer's own output is its one line
        }
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

struct Times {
    Clock::time_point launched;
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;
};

// Follows the program's top-level windows until the first one it maps has
// been painted all over, or until the program ends.
class Watcher {
public:
    Watcher(std::uint8_t damageEvent, bool verbose) : damageEvent_(damageEvent), verbose_(verbose) {}

    void handle(const xcb_generic_event_t& event, Times& times)
    {
        const auto now = Clock::now();
        const std::uint8_t type = event.response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            places_[created.window] = {created.x, created.y, created.width, created.height};
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            places_[configured.window] = {configured.x, configured.y, configured.width, configured.height};
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (!times.mapped && mapped.override_redirect == 0 && places_.contains(mapped.window)) {
                times.mapped = now;
                coverage_.emplace(places_[mapped.window]);
                report("mapped", times, places_[mapped.window]);
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            const Rect drawn{damaged.area.x, damaged.area.y, damaged.area.width, damaged.area.height};
            report("drawn", times, drawn);
            if (coverage_ && !times.painted) {
                coverage_->add(drawn);
                if (coverage_->complete()) {
                    times.painted = now;
                }
            }
        }
    }

private:
    void report(const char* what, const Times& times, Rect rect) const
    {
        if (verbose_) {
            std::fprintf(stderr, "%8.2f ms %s %dx%d+%d+%d\n", MillisecondsSince(times.launched, Clock::now()), what,
                         rect.width, rect.height, rect.x, rect.y);
        }
    }

    std::uint8_t damageEvent_;
    bool verbose_;
    std::map<xcb_window_t, Rect> places_;
    std::optional<Coverage> coverage_;
};

void HandlePending(xcb_connection_t* connection, Watcher& watcher, Times& times)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        watcher.handle(*event, times);
        free(event);
    }
}

// Drawing and notifications until the first paint is complete or the
// program has ended.
void FollowStartUp(xcb_connection_t* connection, int exited, Watcher& watcher, Times& times)
{
    std::array<pollfd, 2> waits{pollfd{xcb_get_file_descriptor(connection), POLLIN, 0}, pollfd{exited, POLLIN, 0}};
    while (!times.painted) {
        HandlePending(connection, watcher, times);
        if (times.painted) {
            return;
        }
        if (xcb_connection_has_error(connection) != 0) {
            Fail("lost the X server");
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - times.launched);
        const int left = static_cast<int>((kPatience - waited).count());
        if (left <= 0) {
            Fail("no first paint in time");
        }
        if (poll(waits.data(), waits.size(), left) < 0 && errno != EINTR) {
            Fail("cannot wait for the X server");
        }
        if ((waits[1].revents & POLLIN) != 0) {
            // Ended: what it drew before it went may still be on its way.
            free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            HandlePending(connection, watcher, times);
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    const bool verbose = argc > 1 && std::string_view(argv[1]) == "-v";
    first += verbose ? 1 : 0;
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_timer [-v] PROGRAM [ARGS...]\n");
        return 2;
    }
    const Connection x;
    Watcher watcher(WatchScreen(x.connection), verbose);
    Times times{Clock::now(), {}, {}};
    const pid_t pid = Launch(argv + first);
    // A descriptor that turns readable when the program ends (the C library
    // of Debian 12 declares pidfd_open without C linkage).
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (exited < 0) {
        Fail("cannot follow the program");
    }
    FollowStartUp(x.connection, exited, watcher, times);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        Fail("cannot wait for the program");
    }
    const auto ended = Clock::now();
    close(exited);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("the program did not exit cleanly");
    }
    if (!times.mapped || !times.painted) {
        Fail(times.mapped ? "the program ended before its window was painted all over"
                          : "the program ended without mapping a window");
    }
    std::printf("%.3f %.3f %.3f %ld\n", MillisecondsSince(times.launched, *times.mapped),
                MillisecondsSince(times.launched, *times.painted), MillisecondsSince(times.launched, ended),
                usage.ru_maxrss);
    return 0;
}
