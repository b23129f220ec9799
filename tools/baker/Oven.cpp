/*
 * Brings an output directory up to date, doing as little work as it can. run() first compares a
 * stamp of sources and program with the manifest of the last bake and stops if nothing changed.
 * Otherwise it loads the Library, runs the plans in parallel to get jobs, and installs each job's
 * files from a cache keyed by the digest of its inputs, making the entry first if it is absent.
 * The manifest is written before and after the installs, so a later bake can tell what to keep,
 * copy or remove. Worker threads share the report and the new manifest under one mutex.
 */
#include "baker/Oven.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "baker/Atlas.h"
#include "baker/Library.h"
#include "baker/rig/RigJobs.h"
#include "baker/sound/Recipe.h"
#include "base/Digest.h"
#include "base/Files.h"

namespace torvane::baker {

namespace fs = std::filesystem;

namespace {

/// Part of every cache key. Raise it when the same inputs are to give other outputs.
constexpr std::string_view formatVersion = "3";

/// Everything that there is to bake.
std::vector<Plan> planAll(const Library& library) {
    std::vector<Plan> plans;
    for (const auto planner : {planImages, planSounds, rig::planRigs}) {
        std::ranges::move(planner(library), std::back_inserter(plans));
    }
    return plans;
}

/// What the last bake left in the output directory.
struct Manifest {
    /// The digest of the sources and the baker itself, if that bake succeeded.
    std::string stamp = "none";
    /// The key of the job behind each output.
    std::map<std::string, std::string> keys;

    // The first line is the stamp, and each further one a key, a space and a name. getline() lets
    // names contain spaces. If there is no file, the stamp stays "none", which no digest can
    // equal.
    static Manifest read(const fs::path& path) {
        Manifest manifest;
        std::ifstream file(path);
        file >> manifest.stamp;
        for (std::string key, name; file >> key >> std::ws && std::getline(file, name);) {
            manifest.keys[name] = key;
        }
        return manifest;
    }

    void write(const fs::path& path) const {
        std::string text = stamp + '\n';
        for (const auto& [name, key] : keys) {
            text += key + ' ' + name + '\n';
        }
        replaceFile(path, text);
    }
};

std::string stampOf(const fs::path& art) {
    // The program's own modification time is included, so a rebuilt baker looks at the sources
    // again.
    std::string all = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    for (const fs::path& path : filesBelow(art, "")) {
        // The path goes in with the content, so renaming a file changes the stamp too.
        all += path.string() + '\n' + readFile(path);
    }
    return sha256Hex(all);
}

class Oven {
public:
    // before_ is read through manifestPath_, so that member must stay declared ahead of it. The
    // options are held by reference and must outlive the Oven.
    explicit Oven(const BakeOptions& options)
        : options_(options), manifestPath_(options.output / ".baked"), before_(Manifest::read(manifestPath_)) {}

    BakeReport run() {
        const std::string stamp = stampOf(options_.art);
        const auto isPresent = [&](const auto& entry) { return fs::exists(options_.output / entry.first); };
        // A deleted output forces a bake, but an edited one is not noticed, as only its presence
        // is checked.
        if (stamp == before_.stamp && std::ranges::all_of(before_.keys, isPresent)) {
            return {};
        }
        // Declared before the jobs, the library outlives them, so a plan or job may refer to it.
        const Library library(options_.art);
        const std::vector<Job> jobs = plan(planAll(library));

        // Should this bake be cut short, the next one must know the old files, yet trust none of them.
        Manifest interrupted{.keys = before_.keys};
        for (auto& entry : interrupted.keys) {
            // No job has this key, so install() copies the file again, while its name still lets
            // removeStale() find it.
            entry.second = "none";
        }
        fs::create_directories(options_.output);
        interrupted.write(manifestPath_);

        // The threads have been joined when this returns, so what follows needs no lock.
        inParallel(jobs, [&](const Job& job) { install(job); });
        if (report_.errors.empty()) {
            removeStale();
            after_.stamp = stamp;
        } else {
            // merge() adds just the names that this bake did not install. Their files stay in
            // place, and since the stamp remains "none", the next bake tries again.
            after_.keys.merge(interrupted.keys);
        }
        after_.write(manifestPath_);
        return report_;
    }

private:
    template <class Item>
    void inParallel(const std::vector<Item>& items, const auto& work) {
        // Each index goes to one thread. The counter is declared before the threads because they
        // are destroyed, and so joined, first.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> threads(std::max(options_.threads, 1));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (size_t index; (index = next++) < items.size();) {
                    try {
                        // A failure is caught per item, so the thread goes on with the next. The
                        // work must not hold mutex_ when its exception arrives here; scoped locks
                        // are released on the way.
                        work(items[index]);
                    } catch (const std::exception& error) {
                        const std::scoped_lock lock(mutex_);
                        report_.errors.emplace_back(error.what());
                    }
                }
            });
        }
    }

    std::vector<Job> plan(const std::vector<Plan>& plans) {
        std::vector<Job> jobs;
        inParallel(plans, [&](const Plan& plan) {
            std::vector<Job> planned = plan();
            const std::scoped_lock lock(mutex_);
            std::ranges::move(planned, std::back_inserter(jobs));
        });
        // The long ones first, so that no thread is left with one at the end.
        std::ranges::sort(jobs, std::greater(), [](const Job& job) { return job.inputs.size(); });
        return jobs;
    }

    static Outputs make(const Job& job) {
        try {
            // A FileError already names its file and passes through unchanged. Other exceptions
            // gain the job's source.
            return job.make();
        } catch (const FileError&) {
            throw;
        } catch (const std::exception& error) {
            throw FileError(job.source, error.what());
        }
    }

    /// An entry appears whole or not at all. If another baker gets there first, its entry is as good as ours.
    void store(const Outputs& outputs, const fs::path& entry) {
        // The draft lies beside the entry, so a rename suffices to publish it, and its unique name
        // keeps bakers that share the cache apart.
        const fs::path draft = entry.string() + "." + requestUUID();
        fs::create_directories(draft);
        for (const auto& [name, content] : outputs) {
            fs::create_directories((draft / name).parent_path());
            writeFile(draft / name, content);
        }
        std::error_code taken;
        fs::rename(draft, entry, taken);
        // After a successful rename there is nothing left to remove; after a failed one this
        // clears the draft.
        fs::remove_all(draft);
        const std::scoped_lock lock(mutex_);
        ++report_.made;
    }

    void install(const Job& job) {
        const std::string key = sha256Hex(std::string(formatVersion) + job.inputs);
        const fs::path entry = options_.cache / key;
        if (!fs::exists(entry)) {
            store(make(job), entry);
        }
        for (const fs::path& file : filesBelow(entry, "")) {
            const std::string name = file.lexically_relative(entry);
            // The name is claimed before the copy, so two jobs can't write the same target at
            // once. The lock lasts to the end of the if statement.
            if (const std::scoped_lock lock(mutex_); !after_.keys.emplace(name, key).second) {
                throw FileError(job.source, fmt::format("another source makes {} as well", name));
            }
            const fs::path target = options_.output / name;
            const auto old = before_.keys.find(name);
            // Equal keys mean equal inputs, so the file is left alone if it still exists.
            if (old == before_.keys.end() || old->second != key || !fs::exists(target)) {
                fs::create_directories(target.parent_path());
                fs::copy_file(file, target, fs::copy_options::overwrite_existing);
            }
        }
    }

    // This is right only after a bake without errors. Otherwise the outputs of a failed source
    // would be missing from after_ and get deleted.
    void removeStale() const {
        for (const auto& [name, key] : before_.keys) {
            if (!after_.keys.contains(name)) {
                fs::remove(options_.output / name);
            }
        }
    }

    const BakeOptions& options_;
    const fs::path manifestPath_;
    const Manifest before_;
    std::mutex mutex_;
    Manifest after_;
    BakeReport report_;
};

} // namespace

BakeReport bake(const BakeOptions& options) {
    try {
        // Errors outside the parallel steps end the bake with a single message. A source that
        // can't be parsed does so before the output directory is touched.
        return Oven(options).run();
    } catch (const std::exception& error) {
        return {.errors = {error.what()}};
    }
}

} // namespace torvane::baker
