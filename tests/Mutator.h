#pragma once

// Fuzzing without a fuzzing library: a seeded mutator over real inputs, and a budget that is a few thousand rounds in
// the suite and as many seconds as TORVANE_FUZZ_SECONDS asks for in a long run.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "LongRun.h"
#include "base/Random.h"

namespace torvane {

/// Spoils a text as a bad line, a bad disk or a hostile peer might: bytes flipped, cut, doubled, spliced from another
/// input, and the numbers, strings and brackets of JSON swapped for awkward ones.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    std::string mutate(std::string text, const std::vector<std::string>& corpus) {
        for (int change = random_.between(1, 4); change > 0; --change) {
            mutateOnce(text, corpus);
        }
        return text;
    }

    Random& random() { return random_; }

private:
    void mutateOnce(std::string& text, const std::vector<std::string>& corpus) {
        static constexpr std::array tokens{
            "\"",    "{",    "}",        "[",    "]",           ",",          ":",
            "null",  "true", "-1",       "0",    "-2147483649", "2147483648", "9223372036854775808",
            "1e999", "-0.5", "NaN",      "\"\"", "\\u0000",     "\\ud800",    "\\",
            "{}",    "[]",   "\xff\xfe", "\n",   "%",           "%00",        "&",
            "?",     "=",    "/",        "../"};
        const size_t at = text.empty() ? 0 : random_.between(0, static_cast<int>(text.size()) - 1);
        const size_t length = std::min<size_t>(text.size() - at, random_.between(1, 16));
        switch (random_.between(1, 8)) {
        case 1:
            if (!text.empty()) {
                text[at] = static_cast<char>(random_.between(0, 255));
            }
            return;
        case 2:
            text.erase(at, length);
            return;
        case 3:
            text.insert(at, text.substr(at, length));
            return;
        case 4:
            text.resize(at);
            return;
        case 5:
            text.replace(at, random_.chance(50) ? 0 : length, random_.pick(tokens));
            return;
        case 6:
            return replaceNumber(text, at);
        case 7: {
            const std::string& other = random_.pick(corpus);
            const size_t from = other.empty() ? 0 : random_.between(0, static_cast<int>(other.size()) - 1);
            text.insert(at, other.substr(from, random_.between(1, 64)));
            return;
        }
        default:
            text.insert(at, std::string(random_.between(1, 300), random_.chance(50) ? '[' : '9'));
        }
    }

    /// The number at or after `at`, swapped for another.
    void replaceNumber(std::string& text, size_t at) {
        static constexpr std::array numbers{"-1",         "0",     "65536",  "2147483647", "-2147483648",
                                            "4294967296", "1e308", "-1e308", "3.5",        "99999999999999999999"};
        const size_t start = text.find_first_of("-0123456789", at);
        if (start == std::string::npos) {
            return;
        }
        const size_t end = text.find_first_not_of("-0123456789.eE+", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, random_.pick(numbers));
    }

    Random random_;
};

/// How long one fuzz runs: `rounds` rounds, or for TORVANE_FUZZ_SECONDS seconds when that is set.
class FuzzBudget {
public:
    explicit FuzzBudget(int rounds) : rounds_(rounds), seconds_(longRunCount("TORVANE_FUZZ_SECONDS", 0)) {}

    ~FuzzBudget() {
        testing::Test::RecordProperty("fuzz_rounds", done_);
        std::printf("%d rounds\n", done_);
    }
    FuzzBudget(const FuzzBudget&) = delete;
    FuzzBudget& operator=(const FuzzBudget&) = delete;

    bool more() {
        if (testing::Test::HasFatalFailure()) {
            return false;
        }
        const bool isOver = seconds_ > 0 ? std::chrono::steady_clock::now() - start_ > std::chrono::seconds(seconds_)
                                         : done_ >= rounds_;
        if (!isOver) {
            ++done_;
        }
        return !isOver;
    }

    int done() const { return done_; }

private:
    int rounds_;
    int seconds_;
    int done_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace torvane
