/*
 * Goes through the game's languages, layouts and sounds and collects what is wrong as sentences
 * instead of stopping at the first fault. For each language it checks the texts against the font
 * and then builds the layouts with that language. The texts gathered on the way are compared with
 * each other once all languages are read. The helpers share one set of faults, which merges equal
 * sentences and puts the result in alphabetical order.
 */
#include "ui/ResourceCheck.h"

#include <fmt/format.h>

#include <set>

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "ui/Language.h"
#include "ui/LayoutBuilder.h"
#include "ui/Layouts.h"
#include "ui/Music.h"

namespace torvane::ui {

namespace {

/// A set, since most faults show in each of the three languages.
using Faults = std::set<std::string>;
using Texts = std::map<std::string, std::string>;

std::string placeholdersOf(std::string_view text) {
    std::string found;
    // Going by digit makes the result independent of order and repetition: "[1] of [0]" and
    // "[0]/[1]" both give "[0][1]", so a translation may rearrange its placeholders.
    for (int index = 0; index <= 9; ++index) {
        const std::string placeholder = fmt::format("[{}]", index);
        found += contains(text, placeholder) ? placeholder : "";
    }
    return found;
}

Texts checkLanguage(Engine& engine, const Language& language, Faults& faults) {
    Texts texts;
    const auto file = Language::fileOf(engine.resources().path(""), language.get());
    // The file is parsed here again because its raw list of entries still shows a key that occurs
    // twice. The first text is the one kept for the comparison.
    for (const auto& [key, text] : parseLanguage(readFile(file))) {
        if (!texts.emplace(key, text).second) {
            faults.insert(fmt::format("{} defines \"{}\" twice", language.get(), key));
        }
        for (const char32_t character : decodeUtf8(text)) {
            // A line break is not drawn, so the font needs no glyph for it.
            if (character != '\n' && !engine.fonts().hasGlyph(language.font(), character)) {
                faults.insert(fmt::format("{}: the font has no U+{:04X} for \"{}\"", language.get(),
                                          static_cast<uint32_t>(character), key));
            }
        }
    }
    return texts;
}

void compareLanguages(const std::map<std::string_view, Texts>& languages, Faults& faults) {
    for (const auto& [name, texts] : languages) {
        // Each pair is visited in both directions, since a lacking key shows only from the side
        // that has it. A difference in placeholders turns up twice with the same words and is
        // merged by the set.
        for (const auto& [otherName, others] : languages) {
            for (const auto& [key, text] : texts) {
                if (const auto other = others.find(key); other == others.end()) {
                    faults.insert(fmt::format("{} lacks \"{}\"", otherName, key));
                } else if (placeholdersOf(text) != placeholdersOf(other->second)) {
                    faults.insert(fmt::format("The languages give \"{}\" different placeholders", key));
                }
            }
        }
    }
}

/// Builds the nodes one by one, so that each fault is found and has its line.
void checkNodes(const LayoutBuilder& builder, Group& bench, const LayoutFile& file, const LayoutTable& nodes,
                Faults& faults) {
    for (const LayoutNode& node : nodes) {
        // A throw ends the build call it happens in, so a node with children is not built as a
        // whole; its children are built separately.
        if (!node.children.empty()) {
            checkNodes(builder, bench, file, node.children, faults);
            continue;
        }
        try {
            builder.build(bench, node);
        } catch (const FileError& error) {
            faults.insert(fmt::format("{} line {}: {}", file.path.filename().string(), node.line, error.what()));
        }
    }
}

void checkLayouts(Engine& engine, const Language& language, Faults& faults) {
    // A new object for each language reads the files anew, and their repeated faults merge in the
    // set.
    Layouts layouts(engine, language);
    const LayoutBuilder builder(engine.resources(), language);
    // Nodes need a parent to be built into. This group collects them on the stage and is removed
    // with all of them at the end.
    Group& bench = engine.stage().add();
    for (const auto& entry : std::filesystem::directory_iterator(engine.resources().path("layouts"))) {
        if (entry.path().extension() != ".layout") {
            continue;
        }
        try {
            // The stem of `menu.layout` is `menu`, from which Layouts makes the path again.
            const LayoutFile& file = layouts.file(entry.path().stem().string());
            for (const auto& [key, table] : file.tables) {
                checkNodes(builder, bench, file, table, faults);
            }
        } catch (const FileError& error) {
            // A file that cannot be parsed gives a single fault, for reading stops at the first
            // mistake; further ones show up once that is mended.
            faults.insert(error.what());
        }
    }
    bench.remove();
}

void checkSounds(const Resources& resources, std::span<const SoundFile> sounds, Faults& faults) {
    for (const SoundFile& sound : sounds) {
        // Tests that the file exists, not that it can be decoded. Music merely logs a sound that
        // fails to load, so a gap is easily overlooked in play.
        if (!resources.exists(sound.file)) {
            faults.insert(fmt::format("The sound {} is missing", sound.file));
        }
    }
}

} // namespace

std::vector<std::string> checkResources(Engine& engine) {
    Faults faults;
    Language language(engine.resources().path(""));
    std::map<std::string_view, Texts> languages;
    for (const std::string_view name : languageNames) {
        // The language has to be switched first, because both checks work with whichever one is
        // set.
        language.set(name);
        languages[name] = checkLanguage(engine, language, faults);
        checkLayouts(engine, language, faults);
    }
    compareLanguages(languages, faults);
    checkSounds(engine.resources(), soundEffectFiles(), faults);
    checkSounds(engine.resources(), musicFiles(), faults);
    return {faults.begin(), faults.end()};
}

} // namespace torvane::ui
