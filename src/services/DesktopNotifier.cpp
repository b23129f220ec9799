/*
 * Shows one desktop notification after a delay, from a thread that sleeps until the due time or a
 * stop request. Once it is shown, the thread sleeps again until the stop request, then closes it
 * by the id that the service returned. Destroying the thread member requests that stop and joins,
 * so it waits for a bus call still under way.
 */
#include "services/DesktopNotifier.h"

#include <gio/gio.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace torvane {

namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* objectPath = "/org/freedesktop/Notifications";
constexpr int callTimeoutMs = 1000;
constexpr int defaultExpiry = -1;

using Bus = std::unique_ptr<GDBusConnection, decltype(&g_object_unref)>;
using Reply = std::unique_ptr<GVariant, decltype(&g_variant_unref)>;

// Null when the call fails or gets no answer within the timeout; the error itself is not
// collected.
Reply call(const Bus& bus, const char* method, GVariant* arguments, const char* replyType) {
    return {
        g_dbus_connection_call_sync(bus.get(), service, objectPath, service, method, arguments,
                                    G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr),
        g_variant_unref};
}

Reply notify(const Bus& bus, const std::string& text) {
    GVariant* hints = g_variant_new_parsed("{'sound-name': <'alarm-clock-elapsed'>}");
    return call(bus, "Notify",
                g_variant_new("(susssas@a{sv}i)", "Torvane", 0U, "torvane", "Torvane", text.c_str(), nullptr, hints,
                              defaultExpiry),
                "(u)");
}

void showLater(const std::stop_token& stop, std::chrono::system_clock::time_point due, const std::string& text) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    const auto isStopped = [&stop] { return stop.stop_requested(); };
    // True means that the stop came first, with nothing shown yet.
    if (sleeper.wait_until(lock, stop, due, isStopped)) {
        return;
    }
    const Bus bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr), g_object_unref);
    if (!bus) {
        return;
    }
    // By default GLib ends the process when the shared session bus closes.
    g_dbus_connection_set_exit_on_close(bus.get(), false);
    if (const Reply id = notify(bus, text)) {
        sleeper.wait(lock, stop, isStopped);
        // The "(u)" reply is already the argument tuple that closing takes.
        call(bus, "CloseNotification", id.get(), "()");
    }
}

} // namespace

DesktopNotifier::DesktopNotifier(std::chrono::seconds delay, std::string text)
    : thread_(showLater, std::chrono::system_clock::now() + delay, std::move(text)) {}

} // namespace torvane
