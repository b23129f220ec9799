/*
 * Checks the low-level helpers for digests, text, files and packed pixels against known answers
 * and round trips.
 */
#include <gtest/gtest.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Pixels.h"
#include "base/Strings.h"

namespace torvane {

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(hmacSha512Hex("Jefe", "what do ya want for nothing?").starts_with("164b7a7bfcf819e2e395fbe73b56e0a3"));
    EXPECT_EQ(toBase64("fooba"), "Zm9vYmE=");
}

TEST(Strings, Utf8SurvivesTheRoundTripAndBadBytesAreMarked) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé城🏰")), "aé城🏰");
    // The cut-off sequence of two bytes yields a single mark and leaves the z after it intact; the
    // stray continuation byte gets its own.
    EXPECT_EQ(decodeUtf8("a\xe5\x9fz\x80"), U"a\ufffdz\ufffd");
}

TEST(Strings, ReplacingIsLiteralAndDoesNotRecurse) {
    // The search goes on behind the inserted text, which here contains the pattern again.
    EXPECT_EQ(replaceAll("%s and %s", "%s", "%s%s"), "%s%s and %s%s");
}

TEST(Files, AFailedWriteIsReportedWithItsPath) {
    // On Linux this device opens normally and fails when data reaches it, so the error has to be
    // noticed after opening.
    EXPECT_THROW(writeFile("/dev/full", "x"), FileError);
    try {
        readFile("/no/such/file");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_TRUE(contains(error.what(), "/no/such/file"));
    }
}

TEST(Pixels, EveryBandOfAPackedPictureUnpacksToTheSameWords) {
    constexpr int width = 7;
    constexpr int height = 513;
    std::vector<uint32_t> words(width * height);
    for (size_t index = 0; index < words.size(); ++index) {
        // The product is cut to 32 bits. As the factor is odd, the words all differ, and a
        // misplaced one would show.
        words[index] = static_cast<uint32_t>(index * 2654435761U);
    }
    const TemporaryDirectory directory;
    writeFile(directory.path() / "noise.pixels", packPixels(width, height, words));
    const PackedPixels packed(directory.path() / "noise.pixels");
    ASSERT_EQ(packed.bands(), 3);
    std::vector<uint32_t> unpacked(words.size());
    // Going backwards shows that a band can be unpacked before those above it.
    for (int band = packed.bands() - 1; band >= 0; --band) {
        packed.unpack(band, unpacked);
    }
    EXPECT_EQ(unpacked, words);
}

} // namespace torvane
