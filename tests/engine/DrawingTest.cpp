/*
 * Checks the engine's drawing by the colours that come out. A test puts pictures, rectangles or
 * text on the stage, and coloursAt renders the stage to a PNG, loads it back and reads single
 * pixels. The picture "flag", written before each test, has a different colour on each side, so
 * mirroring, turning and cropping can be told apart. The later tests put packed picture files
 * beside the PNGs, whole or damaged, and check which is used and how errors surface.
 */
#include <SDL_image.h>

#include "base/Pixels.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Workshop.h"

namespace torvane {

class DrawingTest : public Workshop {
protected:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    /// "flag": 40 x 40, red on the left and blue on the right.
    DrawingTest() {
        const Surface flag(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        const SDL_Rect left{0, 0, 20, 40};
        // The whole picture is filled with blue first and the left half is then painted red over
        // it.
        SDL_FillRect(flag.get(), nullptr, 0xff0000ff);
        SDL_FillRect(flag.get(), &left, 0xffff0000);
        IMG_SavePNG(flag.get(), (directory.path() / "flag.png").c_str());
    }

    /// The colours at points of a fresh picture, as 0xRRGGBB.
    std::vector<uint32_t> coloursAt(const std::vector<Vec2>& points) {
        const std::filesystem::path file = directory.path() / "shot.png";
        engine.screenshot(file);
        const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        // The loaded PNG may have another pixel layout, so it is converted before its pixels are
        // read as 32-bit values.
        const Surface shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        std::vector<uint32_t> colours;
        for (const Vec2 point : points) {
            // The point is used directly as a pixel position in the shot, and the mask removes the
            // alpha byte.
            colours.push_back(static_cast<uint32_t*>(shot->pixels)[static_cast<int>(point.y * shot->w + point.x)] &
                              0xffffff);
        }
        return colours;
    }

    using Colours = std::vector<uint32_t>;
};

TEST_F(DrawingTest, PicturesAreMirroredTurnedGreyedAndCropped) {
    stage.addAt<Image>({50, 50}, "flag").xScale = -1;
    stage.addAt<Image>({150, 50}, "flag").rotation = 90;
    stage.addAt<Image>({250, 50}, "flag").desaturation = 1;
    stage.addAt<Image>({350, 50}, "flag").shownShare = 0.5;
    // Left of the centre the mirrored flag is blue; turned by 90 degrees its red side is on top.
    // Red in grey is 0.299 of 255, about 76 or 0x4c. Half the last flag spans 330 to 350, so 360
    // is bare.
    EXPECT_EQ(coloursAt({{40, 50}, {150, 40}, {240, 50}, {340, 50}, {360, 50}}),
              (Colours{0x0000ff, 0xff0000, 0x4c4c4c, 0xff0000, 0}));
}

TEST_F(DrawingTest, AHugeTurnedPictureIsDrawnRight) {
    Image& flag = stage.addAt<Image>({200, 150}, "flag");
    // The 40-point flag becomes 2400 points wide, far beyond the shot, and its red half must still
    // fill the top.
    flag.setScale(60);
    flag.rotation = 90;
    EXPECT_EQ(coloursAt({{200, 10}, {200, 290}}), (Colours{0xff0000, 0x0000ff}));
}

TEST_F(DrawingTest, OrderClipsAndHolesDecideWhatShows) {
    Rect& green = stage.addAt<Rect>({50, 50}, Vec2(100, 100), Color::hex(0x00ff00));
    Group& window = stage.add();
    window.clip = Box{0, 0, 150, 300};
    window.addAt<Rect>({100, 50}, Vec2(200, 100), Color::hex(0xff0000));
    // Green was added first and would lie under the red; moving it to the front makes it win at
    // 50, 50.
    green.toFront();
    Snapshot& sheet = stage.addAt<Snapshot>({200, 200}, Vec2(400, 100), Color::white());
    // The offset counts from the sheet's centre, so the hole is at 300, 200.
    sheet.cutHole(Image(engine, "flag").frame(), {100, 0});
    Group& greyed = stage.add();
    // Greying a whole group must keep the hole open, which the point 300, 280 checks.
    greyed.desaturation = 1;
    greyed.addAt<Snapshot>({200, 280}, Vec2(400, 100), Color::white()).cutHole(Image(engine, "flag").frame(), {100, 0});
    EXPECT_EQ(coloursAt({{50, 50}, {125, 50}, {175, 50}, {200, 200}, {300, 200}, {200, 280}, {300, 280}}),
              (Colours{0x00ff00, 0xff0000, 0, 0xffffff, 0, 0xffffff, 0}));
}

TEST_F(DrawingTest, TextWrapsInBothScriptsAndShrinksToFit) {
    const TextStyle narrow{.size = 20, .wrapWidth = 85};
    const auto lines = [&](const std::string& text) {
        std::string joined;
        for (const TextRun& run : engine.fonts().layOut(text, narrow).runs) {
            joined += run.text + "|";
        }
        return joined;
    };
    EXPECT_EQ(lines("Hold the castle\ngate"), "Hold the|castle|gate|");
    // Four characters of size 20 take 80 of the 85 points, but the comma would then start the next
    // line, so the fourth character moves down with it.
    EXPECT_EQ(lines("守住城門，勇士"), "守住城|門，勇士|") << "no line starts with a comma";
    EXPECT_NEAR(stage.add<Text>("A caption that is far too long", TextStyle{.maxWidth = 100}).width(), 100, 0.01);
    EXPECT_FALSE(engine.fonts().hasGlyph("", U'\U0010fffd'));
}

TEST_F(DrawingTest, PackedPicturesAreReadInBandsAndPreferredAtTheirDensity) {
    // A canvas in memory has two pixels to the point, so the @2x files count: the packed one before the PNG.
    constexpr int width = 20;
    constexpr int height = 600;
    std::vector<uint32_t> stripes(width * height, 0xff00ff00);
    // Each colour fills a third, 200 of the 600 rows, which is 100 points at two pixels to the
    // point.
    std::fill(stripes.begin(), stripes.begin() + width * height / 3, 0xffff0000);
    std::fill(stripes.end() - width * height / 3, stripes.end(), 0xff0000ff);
    // Nothing is painted on this surface, so colour in the result can only come from the packed
    // file.
    const Surface plain(SDL_CreateRGBSurfaceWithFormat(0, width / 2, height / 2, 32, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
    IMG_SavePNG(plain.get(), (directory.path() / "stripes.png").c_str());
    IMG_SavePNG(plain.get(), (directory.path() / "stripes@2x.png").c_str());
    writeFile(directory.path() / "stripes@2x.pixels", packPixels(width, height, stripes));
    // A single white pixel must be stretched over the flag's 40 points: both 190 and 210 are
    // white, so the size does not come from the packed file.
    writeFile(directory.path() / "flag@2x.pixels", packPixels(1, 1, std::vector<uint32_t>{0xffffffff}));

    stage.addAt<Image>({20, 150}, "stripes");
    stage.addAt<Image>({60, 150}, "stripes").desaturation = 1;
    stage.addAt<Image>({200, 150}, "flag");
    EXPECT_EQ(coloursAt({{20, 10}, {20, 150}, {20, 290}, {60, 10}, {190, 150}, {210, 150}}),
              (Colours{0xff0000, 0x00ff00, 0x0000ff, 0x4c4c4c, 0xffffff, 0xffffff}));
}

TEST_F(DrawingTest, ADamagedPackedPictureIsAnErrorThatNamesIt) {
    std::string packed = packPixels(4, 300, std::vector<uint32_t>(4 * 300, 0xffff0000));
    // One byte short, then only 12 and 3 bytes, so the file ends at different depths.
    for (const size_t keep : {packed.size() - 1, size_t{12}, size_t{3}}) {
        writeFile(directory.path() / "flag@2x.pixels", packed.substr(0, keep));
        Image& flag = stage.addAt<Image>({50, 50}, "flag");
        // The damage shows when the picture is drawn, not when it is added. The inner catch checks
        // the text and throws again so that the outer check sees the type.
        EXPECT_THROW(
            {
                try {
                    engine.screenshot(directory.path() / "shot.png");
                } catch (const FileError& error) {
                    EXPECT_THAT(error.what(), testing::HasSubstr("flag@2x.pixels"));
                    throw;
                }
            },
            FileError)
            << keep;
        // The broken picture must leave the stage, or it would also be drawn in the next round.
        flag.remove();
    }
    // The length is right again, but a changed byte in the middle must also be noticed.
    packed[packed.size() / 2] ^= 0x55;
    writeFile(directory.path() / "flag@2x.pixels", packed);
    stage.addAt<Image>({50, 50}, "flag");
    EXPECT_THROW(engine.screenshot(directory.path() / "shot.png"), FileError);
}

TEST_F(DrawingTest, AMissingPictureOrAnUnusableDirectoryIsAnError) {
    EXPECT_THROW(stage.add<Image>("nowhere.png"), FileError);
    // A directory cannot be made below flag.png, because that is a file.
    EXPECT_THROW(Engine({.documentsDirectory = directory.path() / "flag.png" / "saves"}), FileError);
}

} // namespace torvane
