/*
 * Encodes and decodes tiny pictures to check pixel values, the limit on their sides and the
 * refusal of unsuitable data. decodeImage() takes the bytes and the longest side allowed, and
 * gives an empty result when it refuses. The PNGs are made at run time by toPng(), while the JPEG
 * is a constant.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/Image.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace engine {
namespace {

using std::string_literals::operator""s;

/// Mid grey, 3 by 2.
const std::string Jpeg =
    "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') +
    "\xff\xc0\x00\x0b\x08\x00\x02\x00\x03\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x14\x10\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f"
    "\x00\x3f\xff\xd9"s;

std::string toPng(const Image& image) {
    const korvani::test::ScratchFolder folder;
    EXPECT_TRUE(savePng(image, folder.path("picture.png")));
    return files::read(folder.path("picture.png")).value();
}

Image grey(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(Image::PixelBytes * width * height, 128)};
}

TEST(Image, APngKeepsItsRowsAndItsPremultipliedColours) {
    // Three different rows would show up a flipped picture. Colours are premultiplied, so none
    // exceeds its alpha: 100 at alpha 128 is stored in the PNG as about 199 and becomes 100 again
    // when read.
    const Image image{1, 3, {255, 128, 0, 255, 100, 50, 0, 128, 0, 0, 0, 0}};

    const Image decoded = decodeImage(toPng(image), 3).value();

    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST(Image, AJpegIsOpaque) {
    const Image decoded = decodeImage(Jpeg, 3).value();

    ASSERT_EQ(std::pair(decoded.width, decoded.height), std::pair(3, 2));
    EXPECT_THAT(std::vector(decoded.pixels.end() - 4, decoded.pixels.end()),
                testing::ElementsAre(128, 128, 128, 255));
}

TEST(Image, ASideOverTheLimitIsRefused) {
    for (const std::string& bytes : {toPng(grey(3, 1)), toPng(grey(1, 3)), Jpeg}) {
        EXPECT_TRUE(decodeImage(bytes, 3));
        EXPECT_FALSE(decodeImage(bytes, 2));
    }
}

TEST(Image, AJpegCannotHideItsSizeBehindThatOfAThumbnail) {
    // A segment of 11 bytes, counting its two length bytes, whose content looks like a frame
    // header for 1 by 1. A search for the marker that did not skip whole segments would find this
    // size first and accept the file at a limit of 2.
    const std::string thumbnail = "\xff\xe1\x00\x0b\xff\xc0\x00\x0b\x08\x00\x01\x00\x01"s;
    const std::string bytes = Jpeg.substr(0, 2) + thumbnail + Jpeg.substr(2);

    EXPECT_TRUE(decodeImage(bytes, 3));
    EXPECT_FALSE(decodeImage(bytes, 2));
}

TEST(Image, OtherFormatsAndFilesCutShortAreRefused) {
    EXPECT_FALSE(decodeImage("P5 1 1 255 x", 100));
    EXPECT_FALSE(decodeImage("<svg width='1' height='1'/>", 100));
    for (const std::string& bytes : {toPng(grey(3, 2)), Jpeg}) {
        for (std::size_t length = 0; length < bytes.size() * 2 / 3; ++length)
            EXPECT_FALSE(decodeImage(bytes.substr(0, length), 100)) << length;
    }
}

}  // namespace
}  // namespace engine
