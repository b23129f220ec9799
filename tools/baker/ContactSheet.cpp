/*
 * Builds one picture that shows many bitmaps side by side, each over its name. Two functions
 * gather the named bitmaps, one by cutting frames out of a baked atlas, the other by drawing an
 * SVG source afresh. Both hand them to one layout routine, which embeds them as PNG data in an SVG
 * of its own and has Bitmap render that.
 */
#include "baker/ContactSheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "baker/Drawing.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Json.h"

namespace torvane::baker {

namespace fs = std::filesystem;

namespace {

constexpr int sheetWidth = 1600;
constexpr int gap = 8;
constexpr int captionHeight = 16;
constexpr int letterWidth = 7;

struct Exhibit {
    std::string name;
    Bitmap bitmap;
};

// Fills rows from left to right. The sheet grows as exhibits are placed, so its height so far is
// also where the next row starts.
Bitmap layOut(const std::vector<Exhibit>& exhibits) {
    Drawing sheet{.name = "contact sheet", .width = sheetWidth, .height = gap};
    std::string body;
    int x = gap;
    int y = gap;
    for (const auto& [name, bitmap] : exhibits) {
        const int width = std::max(bitmap.width(), static_cast<int>(name.size()) * letterWidth);
        // The second test keeps an exhibit wider than the sheet from starting a new row when it
        // already stands first in one; the sheet widens for it instead.
        if (x + width > sheetWidth && x > gap) {
            x = gap;
            y = sheet.height;
        }
        const std::string place =
            fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y, bitmap.width(), bitmap.height());
        // With y = 8 and a bitmap 32 high, the caption's baseline is at 8 + 32 + 16 - 3 = 53 and
        // the next row can start at 64.
        body += fmt::format(R"(<rect {0} fill="#6b7885"/><image {0} href="data:image/png;base64,{1}"/>)"
                            R"(<text x="{2}" y="{3}">{4}</text>)",
                            place, toBase64(bitmap.png()), x, y + bitmap.height() + captionHeight - 3, name);
        x += width + gap;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + bitmap.height() + captionHeight + gap);
    }
    sheet.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="Lato" )"
                            R"(font-size="13" fill="#fff"><rect width="{0}" height="{1}" fill="#56626e"/>{2}</svg>)",
                            sheet.width, sheet.height, body);
    return Bitmap::render(sheet, 1);
}

// Goes up from the file itself, so the innermost matching folder wins. The walk ends at the root,
// which has no relative path.
fs::path artDirectoryAbove(const fs::path& file) {
    for (fs::path folder = file; folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "art") {
            return folder;
        }
    }
    throw FileError(file, "is not below a folder named art");
}

} // namespace

Bitmap atlasSheet(const fs::path& descriptor, int zoom) {
    const Json atlas = readJsonFile(descriptor);
    const Bitmap image =
        Bitmap::readPng(fs::path(descriptor).replace_extension().string() + (zoom == 2 ? "@2x.png" : ".png"));
    std::vector<Exhibit> exhibits;
    for (const auto& item : atlas.at("frames").items()) {
        // The fallback is returned without the zoom because the area's sides, which are passed as
        // one, are scaled already.
        const auto pixels = [&](const char* key, int fallback = 0) {
            return item.value().contains(key) ? item.value().at(key).get<int>() * zoom : fallback;
        };
        const Area area{pixels("x"), pixels("y"), pixels("width"), pixels("height")};
        Bitmap whole(pixels("sourceWidth", area.width), pixels("sourceHeight", area.height));
        whole.paste(image, area, pixels("sourceX"), pixels("sourceY"));
        exhibits.push_back({item.key(), std::move(whole)});
    }
    return layOut(exhibits);
}

Bitmap sourceSheet(const fs::path& file, int zoom) {
    const fs::path path = fs::canonical(file);
    const Library library(artDirectoryAbove(path));
    const Source& source = library.source(path.lexically_relative(library.directory()).replace_extension().string());
    std::vector<Drawing> drawings = drawAll(library, source, "frame");
    std::ranges::move(drawAll(library, source, "picture"), std::back_inserter(drawings));
    if (drawings.empty()) {
        for (const Element& shape : source.root.children) {
            if (shape.tag == "shape" && (shape.find("size") || shape.find("box"))) {
                // The made-up frame takes its size from the shape through "of", so the shape must
                // state one.
                const Element frame{"frame", {{"name", shape.get("id")}, {"of", shape.get("id")}}};
                drawings.push_back(draw(library, source, frame));
            }
        }
    }
    std::vector<Exhibit> exhibits;
    exhibits.reserve(drawings.size());
    for (const Drawing& drawing : drawings) {
        exhibits.push_back({drawing.name, Bitmap::render(drawing, zoom)});
    }
    return layOut(exhibits);
}

} // namespace torvane::baker
