/*
 * Passes messages to one spdlog logger, made on first use, that writes to the error stream.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace torvane::log {

namespace {

spdlog::logger& console() {
    static spdlog::logger logger("torvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of Level, so the two must keep the same order; at throws for a value
    // beyond them.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels.at(static_cast<size_t>(level));
}

} // namespace

void write(Level level, std::string_view message) {
    console().log(toSpdlog(level), message);
}

void setLevel(Level level) {
    console().set_level(toSpdlog(level));
}

} // namespace torvane::log
