/*
 * Loads settings.json into a Settings record; the fields functions pair each JSON name with its
 * member, and nested records do the same for theirs.
 */
#include "services/Settings.h"

#include "base/Files.h"

namespace torvane {

void DeviceInfo::fields(protocol::Fields& field) {
    field("environment", environment);
    field("platformName", platformName);
    field("model", model);
    field("targetAppStore", targetAppStore);
    field("deviceId", deviceId);
    field("widthInches", widthInches);
    field("heightInches", heightInches);
}

void ReceiptAddresses::fields(protocol::Fields& field) {
    field("production", production);
    field("sandbox", sandbox);
}

void Settings::fields(protocol::Fields& field) {
    field("host", host);
    field("port", port);
    field("storePage", storePage);
    field("receiptCheck", receiptCheck);
    field("device", device);
    field("services", services);
}

Settings Settings::load(const std::filesystem::path& dataDirectory) {
    const auto path = dataDirectory / "settings.json";
    // With the error code exists does not throw, so a path that cannot be examined also yields the
    // defaults.
    if (std::error_code error; !exists(path, error)) {
        return {};
    }
    try {
        // Unlike the JSON library's own messages, these never quote the file, which holds keys.
        return protocol::fromText<Settings>(readFile(path));
    } catch (const protocol::ProtocolError& error) {
        // Rethrown with the path, so that callers get the one error type that load promises and
        // learn which file it concerns.
        throw FileError(path, error.what());
    }
}

} // namespace torvane
