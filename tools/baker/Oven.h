#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/Job.h"

namespace torvane::baker {

struct BakeOptions {
    std::filesystem::path art;
    std::filesystem::path output;
    /// Finished jobs by the digest of their inputs. Several checkouts may share it, also at the same time.
    std::filesystem::path cache;
    int threads = 1;
};

struct BakeReport {
    /// Jobs that were not in the cache.
    int made = 0;
    /// A line for each bad source. The rest is baked all the same.
    std::vector<std::string> errors;
};

/// Brings the output directory up to date with the sources, and removes what they no longer make.
BakeReport bake(const BakeOptions& options);

} // namespace torvane::baker
