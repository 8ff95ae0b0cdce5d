#include "app/startup/session/accessibility_buses.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <dbus/dbus.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/startup/session/answer_deadline.h"
#include "app/startup/session/environment_variable.h"
#include "app/startup/session/session_bus_autolaunch.h"

namespace quorlendix {

namespace {

// No socket can stand under /dev/null, so a connection there fails at once.
constexpr const char* kAddressThatFails = "unix:path=/dev/null/bus";

// What the bus library makes of no session bus named: one it starts for the
// X display.
constexpr const char* kAutolaunch = "autolaunch:";

constexpr const char* kLauncher = "org.a11y.Bus";
constexpr const char* kLauncherPath = "/org/a11y/bus";

enum class Party { SessionBus, Launcher, AccessibilityBus };

struct Talk {
    Party party = Party::SessionBus;
    std::string address;
};

}  // namespace

// Whom the look is talking to: what the game names when the look is late;
// whether the session bus has answered its hello; and the session bus it
// had started, which the toolkit is then given.
class BusLook::Progress {
public:
    void talkTo(Party party, std::string address)
    {
        const std::lock_guard lock(mutex_);
        now_ = {party, std::move(address)};
        moved_.notify_all();
    }
    void began()
    {
        const std::lock_guard lock(mutex_);
        began_ = std::chrono::steady_clock::now();
    }
    void ended()
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        moved_.notify_all();
    }
    // Asked once the talk is on its way: the deadline runs from its start,
    // or from now where it has yet to begin.
    [[nodiscard]] bool pastTheSessionBus(std::chrono::milliseconds deadline) const
    {
        std::unique_lock lock(mutex_);
        const auto givesUp = began_.value_or(std::chrono::steady_clock::now()) + deadline;
        return moved_.wait_until(lock, givesUp, [this] { return ended_ || now_.party != Party::SessionBus; });
    }
    [[nodiscard]] Talk now() const
    {
        const std::lock_guard lock(mutex_);
        return now_;
    }
    void sessionBusStarted(std::string address)
    {
        const std::lock_guard lock(mutex_);
        started_ = std::move(address);
    }
    [[nodiscard]] std::string startedSessionBus() const
    {
        const std::lock_guard lock(mutex_);
        return started_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable moved_;
    Talk now_;
    std::optional<std::chrono::steady_clock::time_point> began_;
    bool ended_ = false;
    std::string started_;
};

namespace {

struct CloseConnection {
    void operator()(DBusConnection* bus) const
    {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// Where the bus library finds the session bus: the variable, else the
// socket in the user's runtime directory, else a bus it starts for the X
// display.
std::string SessionBusAddress()
{
    if (std::string address = EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"); !address.empty()) {
        return address;
    }
    const std::string runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
    const std::string path = runtime + "/bus";
    struct stat socket {};
    if (!runtime.empty() && stat(path.c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode) && socket.st_uid == getuid()) {
        const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(path.c_str()), &dbus_free);
        if (escaped) {
            return "unix:path=" + std::string(escaped.get());
        }
    }
    return kAutolaunch;
}

struct UnrefPending {
    void operator()(DBusPendingCall* pending) const { dbus_pending_call_unref(pending); }
};
using Pending = std::unique_ptr<DBusPendingCall, UnrefPending>;

// A call sent without waiting for its reply: the calls of one look go out
// together, and their replies come back in one round trip rather than one
// each.
Pending Send(DBusConnection* bus, const Message& call)
{
    DBusPendingCall* pending = nullptr;
    if (!call || dbus_connection_send_with_reply(bus, call.get(), &pending, DBUS_TIMEOUT_INFINITE) == 0) {
        return nullptr;
    }
    return Pending(pending);  // none where the bus has gone
}

// The bridge's calls wait for their replies as long as a bus takes; so does
// this, and the look as a whole keeps the deadline. An error reply counts as
// no reply: the bridge gets the same error at once.
Message Reply(const Pending& pending)
{
    if (!pending) {
        return nullptr;
    }
    dbus_pending_call_block(pending.get());
    Message reply(dbus_pending_call_steal_reply(pending.get()));
    if (reply && dbus_message_get_type(reply.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        reply.reset();
    }
    return reply;
}

Message Call(DBusConnection* bus, const Message& call)
{
    return Reply(Send(bus, call));
}

// Every connection to a bus begins with a hello; the calls after it may go
// out before its reply comes.
Pending SayHello(DBusConnection* bus)
{
    return Send(bus,
                Message(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello")));
}

Connection Connect(const std::string& address)
{
    DBusError error;
    dbus_error_init(&error);
    Connection bus(dbus_connection_open_private(address.c_str(), &error));
    dbus_error_free(&error);
    return bus;
}

// Connects and says hello, as the bridge does. The bus library's own
// dbus_bus_register is not used: it holds a lock of the library's while it
// waits, which the toolkit's connections take too.
bool Opens(const std::string& address)
{
    const Connection bus = Connect(address);
    return bus && Reply(SayHello(bus.get()));
}

Message LauncherCall(const char* interface, const char* method)
{
    return Message(dbus_message_new_method_call(kLauncher, kLauncherPath, interface, method));
}

// What the bridge asks the launcher once it owns its name. Asked with no
// start of the launcher, so that where none owns the name the session bus
// answers at once that none does, as the bridge finds before it asks.
Pending AskTheLauncher(DBusConnection* session, const char* property)
{
    Message call = LauncherCall(DBUS_INTERFACE_PROPERTIES, "Get");
    const char* interface = "org.a11y.Status";
    if (!call || dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                                          DBUS_TYPE_INVALID) == 0) {
        return nullptr;
    }
    dbus_message_set_auto_start(call.get(), FALSE);
    return Send(session, call);
}

bool LauncherSaysYes(const Pending& asked)
{
    const Message reply = Reply(asked);
    DBusMessageIter arguments;
    DBusMessageIter variant;
    if (!reply || dbus_message_iter_init(reply.get(), &arguments) == 0 ||
        dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_VARIANT) {
        return false;
    }
    dbus_message_iter_recurse(&arguments, &variant);
    dbus_bool_t value = FALSE;
    if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
        dbus_message_iter_get_basic(&variant, &value);
    }
    return value != FALSE;
}

std::string LaunchersBus(DBusConnection* session)
{
    const Message reply = Call(session, LauncherCall(kLauncher, "GetAddress"));
    const char* address = nullptr;
    if (!reply || dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID) == 0) {
        return {};
    }
    return address;
}

// The bridge's order: a bus the player named is the only one; else the
// session bus, then the launcher (asked for the bus only while a screen
// reader or another assistive program is on), then the bus on the screen.
void Look(BusLook::Progress& progress, const std::string& busOnScreen)
{
    std::vector<std::string> buses;
    if (std::string named = EnvironmentVariable("AT_SPI_BUS_ADDRESS"); !named.empty()) {
        buses.push_back(std::move(named));
    } else {
        std::string sessionAddress = SessionBusAddress();
        progress.talkTo(Party::SessionBus, sessionAddress);
        if (sessionAddress == kAutolaunch) {
            sessionAddress = AutolaunchedSessionBus();
            if (sessionAddress.empty()) {
                return;  // the bridge's own start of a bus fails the same way, at once
            }
            progress.sessionBusStarted(sessionAddress);
            progress.talkTo(Party::SessionBus, sessionAddress);
        }
        const Connection session = Connect(sessionAddress);
        if (!session) {
            return;
        }
        const Pending hello = SayHello(session.get());
        const Pending screenReader = AskTheLauncher(session.get(), "ScreenReaderEnabled");
        const Pending enabled = AskTheLauncher(session.get(), "IsEnabled");
        if (!Reply(hello)) {
            return;
        }
        progress.talkTo(Party::Launcher, {});
        if (LauncherSaysYes(screenReader) || LauncherSaysYes(enabled)) {
            buses.push_back(LaunchersBus(session.get()));
        }
        buses.push_back(busOnScreen);
    }
    std::vector<std::string> opened;
    for (const std::string& address : buses) {
        if (!address.empty() && std::find(opened.begin(), opened.end(), address) == opened.end()) {
            progress.talkTo(Party::AccessibilityBus, address);
            Opens(address);
            opened.push_back(address);
        }
    }
}

std::string Named(const Talk& talk)
{
    switch (talk.party) {
    case Party::SessionBus: return "the session bus at " + talk.address;
    case Party::Launcher: return std::string("the accessibility bus's launcher (") + kLauncher + " on the session bus)";
    case Party::AccessibilityBus: return "the accessibility bus at " + talk.address;
    }
    return {};
}

}  // namespace

BusLook::BusLook() : progress_(std::make_shared<Progress>()) {}

bool BusLook::talk(const std::string& accessibilityBusOnScreen) const
{
    progress_->began();
    Look(*progress_, accessibilityBusOnScreen);
    progress_->ended();
    return true;
}

bool BusLook::pastTheSessionBus() const
{
    return progress_->pastTheSessionBus(kAnswerDeadline);
}

std::string BusLook::keepTheBridgeFromWaiting(bool answered) const
{
    // Called twice where the toolkit starts between the two waits: the
    // variable is then set already, and is not written again as the
    // toolkit's threads run.
    if (const std::string started = progress_->startedSessionBus();
        !started.empty() && EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != started) {
        setenv("DBUS_SESSION_BUS_ADDRESS", started.c_str(), 1);
    }
    if (answered) {
        return {};
    }
    // Without a session bus the bridge asks for nothing else; without an
    // accessibility bus it asks the one it is given, which fails at once.
    const Talk silent = progress_->now();
    setenv(silent.party == Party::SessionBus ? "DBUS_SESSION_BUS_ADDRESS" : "AT_SPI_BUS_ADDRESS", kAddressThatFails, 1);
    return "quorlendix: " + Named(silent) + " did not answer " + WithinTheDeadline() +
           "; a screen reader will not see the game this time";
}

std::string KeepTheBridgeFromWaiting(const std::string& accessibilityBusOnScreen,
                                     const std::function<void()>& meanwhile)
{
    const BusLook look;
    const auto talk = [look, accessibilityBusOnScreen] { return look.talk(accessibilityBusOnScreen); };
    const bool answered = WithinDeadline<bool>(
                              kAnswerDeadline, talk, [](bool /*late*/) {}, meanwhile)
                              .has_value();
    return look.keepTheBridgeFromWaiting(answered);
}

}  // namespace quorlendix
