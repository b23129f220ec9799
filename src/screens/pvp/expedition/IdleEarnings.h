#pragma once

#include <cstdint>

/// What the idle squad of the local save earns. Times are seconds on the server's clock.
namespace torvane {

namespace catalog {
struct Catalog;
}
struct SaveData;

/// The coins an hour: all that the squad has cost to unlock and to raise, at its levels in the save's own roster.
int getExpeditionProfitPerHour(const catalog::Catalog& catalog, const SaveData& save);

/// Does nothing once the squad is earning.
void startEarning(const catalog::Catalog& catalog, SaveData& save, int64_t now);

/// Moves the whole coins earned, up to the squad's limit, into the save's purse, and starts the count afresh.
void handOutEarnings(SaveData& save, int64_t now);

} // namespace torvane
