#include <gio/gio.h>
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "services/DesktopNotifier.h"

namespace torvane {

namespace {

using testing::ElementsAre;

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* objectPath = "/org/freedesktop/Notifications";
// GDBus rejects calls whose method or argument types are not declared here, so answer has just
// these two methods to tell apart.
constexpr const char* interfaceXml = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
      <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
      <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/>
    </method>
    <method name="CloseNotification"><arg direction="in" type="u"/></method>
  </interface>
</node>)";
// Notify hands out this id, and CloseNotification must bring the same one back.
constexpr guint32 shownId = 7;
constexpr auto patience = std::chrono::seconds(10);

/// A desktop's notification service on a bus of the test's own, answering on a thread of its own, which notes what
/// it is asked to show and take away.
class NotificationService {
public:
    // Starting the test bus also points DBUS_SESSION_BUS_ADDRESS at it, so a session bus
    // connection made later in this process reaches this daemon and not the real desktop.
    NotificationService() : bus_(g_test_dbus_new(G_TEST_DBUS_NONE), g_object_unref) { g_test_dbus_up(bus_.get()); }

    ~NotificationService() {
        if (serving_.joinable()) {
            serving_.request_stop();
            // The thread may be blocked inside g_main_context_iteration, where it cannot see the
            // stop request. Without this wakeup the join could wait forever.
            g_main_context_wakeup(context_.get());
            serving_.join();
        }
        g_test_dbus_down(bus_.get());
    }

    // The thread and the registered object both hold a pointer to this service, so it must stay
    // where it is.
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    /// Takes the service's name on the bus; until then nobody answers.
    void open() {
        std::promise<void> named;
        serving_ = std::jthread([this, &named](const std::stop_token& stop) {
            // GDBus delivers method calls to the context that is the thread's default when the
            // object is registered. This must come first for answer to run in the loop below.
            g_main_context_push_thread_default(context_.get());
            // A connection of its own, not the process's shared one, so that the service is a
            // separate peer on the bus and can be closed without touching the notifier's
            // connection.
            GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
                g_test_dbus_get_bus_address(bus_.get()),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
            GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(interfaceXml, nullptr);
            static const GDBusInterfaceVTable table{.method_call = &NotificationService::answer};
            g_dbus_connection_register_object(connection, objectPath, node->interfaces[0], &table, this, nullptr,
                                              nullptr);
            g_dbus_node_info_unref(node);
            // The name is requested after the object is registered, so a call sent to the name
            // finds the object in place.
            g_variant_unref(g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", serviceName, 0U), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
            // Lets open return, now that the name is taken.
            named.set_value();
            while (!stop.stop_requested()) {
                g_main_context_iteration(context_.get(), true);
            }
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
            g_main_context_pop_thread_default(context_.get());
        });
        named.get_future().wait();
    }

    /// Waits until the condition holds, or for a while at most.
    bool waitUntil(const std::function<bool(const NotificationService&)>& condition) {
        std::unique_lock lock(mutex_);
        // The condition is checked with the mutex held, and once before any waiting, so a call
        // that came in earlier counts too.
        return changed_.wait_for(lock, patience, [&] { return condition(*this); });
    }

    /// Read after waitUntil, once nothing changes them any more.
    std::vector<std::string> shown;
    std::optional<guint32> closed;

private:
    static void answer(GDBusConnection*, const char*, const char*, const char*, const char* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
        auto& service = *static_cast<NotificationService*>(self);
        {
            const std::scoped_lock lock(service.mutex_);
            if (g_str_equal(method, "Notify")) {
                const char* body = nullptr;
                // The body is the fifth argument, hence index 4. The format &s borrows the string
                // from parameters, and emplace_back then makes a copy that outlives the call.
                g_variant_get_child(parameters, 4, "&s", &body);
                service.shown.emplace_back(body);
            } else {
                guint32 id = 0;
                g_variant_get(parameters, "(u)", &id);
                service.closed = id;
            }
        }
        service.changed_.notify_all();
        // Both methods need a reply. CloseNotification declares no result, so it gets null.
        g_dbus_method_invocation_return_value(invocation,
                                              g_str_equal(method, "Notify") ? g_variant_new("(u)", shownId) : nullptr);
    }

    std::unique_ptr<GTestDBus, decltype(&g_object_unref)> bus_;
    std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> context_{g_main_context_new(), g_main_context_unref};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::jthread serving_;
};

// The first notifier has nobody to talk to and must still come and go quietly. The second is
// destroyed an hour before it is due, so its text must never arrive. The third is shown and then
// taken away when its scope ends, under the id that Notify returned.
TEST(DesktopNotifier, ShowsItsTextWhenDueTakesItAwayWhenCancelledAndMakesDoWithoutAService) {
    NotificationService service;
    { DesktopNotifier alone(std::chrono::seconds(0), "Nobody listens"); }

    service.open();
    { DesktopNotifier cancelled(std::chrono::hours(1), "Too late"); }
    {
        DesktopNotifier due(std::chrono::seconds(0), "Your action points are full");
        EXPECT_TRUE(service.waitUntil([](const NotificationService& seen) { return !seen.shown.empty(); }));
    }
    // The close call is handled on the service's thread, so it may be recorded after the notifier
    // has gone.
    EXPECT_TRUE(service.waitUntil([](const NotificationService& seen) { return seen.closed.has_value(); }));
    EXPECT_THAT(service.shown, ElementsAre("Your action points are full"));
    EXPECT_EQ(service.closed, shownId);
}

} // namespace

} // namespace torvane
