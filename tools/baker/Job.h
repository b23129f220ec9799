#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace torvane::baker {

/// File contents by their path below share/torvane.
using Outputs = std::map<std::string, std::string>;

/// Something slow to make. It is made only if no job with the same `inputs` has been made before.
struct Job {
    /// Whom to blame when it fails.
    std::filesystem::path source;
    /// Everything that the outputs depend on, their names included, and nothing that differs between checkouts.
    std::string inputs;
    std::function<Outputs()> make;
};

/// Reads sources and says what is to be made of them. Plans run side by side, at every bake in which any file below
/// art/ has changed, so they must be quick. Both plans and jobs report a bad source by throwing FileError.
using Plan = std::function<std::vector<Job>()>;

/// A file whose content is already known.
inline Job fileJob(const std::filesystem::path& source, const std::string& name, const std::string& content) {
    return {source, name + '\n' + content, [name, content] { return Outputs{{name, content}}; }};
}

} // namespace torvane::baker
