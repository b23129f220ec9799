#pragma once

#include <filesystem>

#include "protocol/Envelope.h"
#include "services/ServiceParams.h"

namespace torvane {

/// The device and the store that the game takes itself to be built for.
struct DeviceInfo : protocol::Record {
    /// "device" or "simulator".
    std::string environment = "device";
    std::string platformName = "Linux";
    std::string model = "Desktop";
    /// Empty in a build that names no store.
    std::string targetAppStore = "google";
    std::string deviceId;
    std::optional<double> widthInches;
    std::optional<double> heightInches;

    void fields(protocol::Fields& field);
};

/// Where an Apple build has its receipts checked. An empty address is the service's local stand-in.
struct ReceiptAddresses : protocol::Record {
    std::string production;
    std::string sandbox;

    void fields(protocol::Fields& field);
};

/// What differs from build to build. The defaults are the desktop game's; docs/settings.md describes the file.
struct Settings : protocol::Record {
    /// The login server. While the host is empty the game starts servers of its own.
    std::string host;
    int port = protocol::defaultPort;
    std::string storePage = "market://details?id=cn.ombrix.games.torvane";
    ReceiptAddresses receiptCheck;
    DeviceInfo device;
    ServiceParams services;

    /// The defaults, overridden by settings.json in the directory if there is one. Throws FileError.
    static Settings load(const std::filesystem::path& dataDirectory);

    void fields(protocol::Fields& field);
};

} // namespace torvane
