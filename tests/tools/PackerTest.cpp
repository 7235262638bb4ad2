/*
 * Turns small pieces of SVG into frames and checks the sizes, the pixels and the messages for
 * faulty art. A test writes its source to a scratch folder and reads it into pictures, then either
 * paints one picture directly or packs them all into a sheet and loads that with the engine's own
 * readers. Faults have to come out as ArtError, naming the file and the reason.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/support/ScratchFolder.hpp"
#include "tools/packer/ArtError.hpp"
#include "tools/packer/Painter.hpp"
#include "tools/packer/Sheet.hpp"

/// Fontconfig keeps its caches until the process ends, in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Rgba = std::array<int, 4>;

Rgba pixelAt(const engine::Image& image, int x, int y) {
    // Rows follow each other without gaps: in an image 80 wide, the pixel at 60, 28 is number 28 *
    // 80 + 60 = 2300. An offset past the end throws.
    const std::uint8_t* pixel = &image.pixels.at(engine::Image::PixelBytes * (y * image.width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class Packer : public testing::Test {
protected:
    // The file is always art.svg, so a picture without a name becomes art.png, and error texts
    // begin with that file.
    std::vector<Picture> read(const std::string& svg) { return readPictures({folder.write("art.svg", svg)}); }

    /// Packs the pictures and reads them back as the game does.
    std::pair<engine::FrameList, engine::Image> pack(const std::vector<Picture>& pictures, int scale) {
        constexpr engine::ArchiveKey Key = {4, 3, 2, 1};
        // Saving and reading the texture must use the same key; the frame list is read without one
        // and tells which texture file belongs to it.
        Sheet("sheet", pictures, scale).save(folder.path("set"), Key);
        const engine::FrameList list = engine::readFrameList(folder.path("set/sheet.plist")).value();
        return {list, engine::readTextureArchive(folder.path("set/" + list.texture), Key).value()};
    }

    korvani::test::ScratchFolder folder;
};

TEST_F(Packer, ATemplateGivesAFrameForEveryCombinationOfRows) {
    // The rows of the file and those of a picture multiply, with the file's changing slowest: both
    // kinds for n = 1, then both for n = 2. Sums are worked out in place: 10 + 6 = 16 wide and 1 *
    // 4 = 4 high for plain-1, 6 - 5 = 1 by 6 / 2 = 3 for the clubs.
    const auto pictures = read(R"(
        <pictures>
          <rows n="1..2"/>
          <svg name="{kind}-{n}" width="{width+6}" height="{n*4}">
            <rows>
              kind   | width | mark
              plain  | 10    |
              dotted | 20    | <circle r="2"/>
            </rows>
            {mark}
          </svg>
          <svg name="{suit}{n}" width="{size-5}" height="{size/2}"><rows suit="club" size="6"/></svg>
        </pictures>)");

    const auto frame = [](const char* name, int width, int height) {
        // Matches a Picture by the order of its five members, so adding or moving one breaks this
        // matcher.
        return FieldsAre(testing::_, name, width, height, testing::_);
    };
    EXPECT_THAT(pictures, ElementsAre(frame("plain-1.png", 16, 4), frame("dotted-1.png", 26, 4),
                                      frame("plain-2.png", 16, 8), frame("dotted-2.png", 26, 8),
                                      frame("club1.png", 1, 3), frame("club2.png", 1, 3)));
    // A cell may hold markup, which goes into the picture as it stands.
    EXPECT_THAT(pictures.at(1).svg, HasSubstr(R"(<circle r="2"/>)"));
}

TEST_F(Packer, EachFrameHoldsItsOwnPremultipliedPixelsUpToOneBeyondItsEdge) {
    // The colours are chosen to survive premultiplying: an opacity of .2 gives alpha 51, blue 255
    // becomes 51, and red n * 5 becomes n. Each frame's red is thus its own number, and a pixel
    // from a neighbour gives itself away.
    const auto pictures = read(R"svg(
        <svg name="{n}" width="{n}" height="{n+3}">
          <rows n="1..20"/>
          <rect width="100%" height="100%" fill="rgb({n*5}, 0, 255)" fill-opacity=".2"/>
        </svg>)svg");

    for (const int scale : {1, 4}) {
        const auto [list, texture] = pack(pictures, scale);
        ASSERT_EQ(list.frames.size(), 20U);
        for (const auto& frame : list.frames) {
            const int n = std::stoi(frame.name);
            ASSERT_EQ(std::pair(frame.width, frame.height), std::pair(n * scale, (n + 3) * scale));
            // Runs from one pixel before the frame to one after it. The edge colour must be
            // repeated there, or smooth scaling would mix in whatever lies next to the frame.
            for (int y = frame.y - 1; y <= frame.y + frame.height; ++y) {
                for (int x = frame.x - 1; x <= frame.x + frame.width; ++x)
                    ASSERT_EQ(pixelAt(texture, x, y), (Rgba{n, 0, 51, 51})) << frame.name;
            }
        }
    }
}

TEST_F(Packer, ASheetWithoutPicturesStillLoads) {
    EXPECT_THAT(pack({}, 2).first.frames, testing::IsEmpty());
}

TEST_F(Packer, APictureUsesTheSharedDefinitionsUnlessItHasItsOwn) {
    const auto pictures = readPictures({
        folder.write("defs.svg",
                     R"(<svg><defs><rect id="mark" width="2" height="2" fill="red"/></defs></svg>)"),
        folder.write("shared.svg", R"(<svg width="4" height="4" origin="centre"><use href="#mark"/></svg>)"),
        folder.write("own.svg", R"(<svg width="4" height="4"><use href="#mark"/>
                                   <defs><rect id="mark" width="2" height="2" fill="blue"/></defs></svg>)"),
    });

    // Three files but two pictures: the one that holds only definitions gives none.
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[0].name, "shared.png");
    // At scale 2 the image is 8 by 8 pixels. With its origin in the centre the mark covers pixels
    // 4 to 7, so 7, 7 is red and 3, 3 is empty; the second picture starts at the corner and covers
    // 0 to 3.
    EXPECT_EQ(pixelAt(paint(pictures[0], 2), 7, 7), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(paint(pictures[0], 2), 3, 3), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(paint(pictures[1], 2), 3, 3), (Rgba{0, 0, 255, 255}));
}

TEST_F(Packer, AnEmojiIsDrawnInColourRoundItsPosition) {
    const auto pictures =
        read(R"(<svg width="40" height="20"><emoji x="30" y="10" size="20">🍅</emoji></svg>)");

    const engine::Image image = paint(pictures.at(0), 2);

    // At scale 2 the emoji is 40 pixels wide round 60, 20, so this point is 8 pixels below its
    // middle, and 38, 20 lies just outside its left edge at 40.
    const auto [red, green, blue, alpha] = pixelAt(image, 60, 28);
    EXPECT_GT(red, 2 * std::max(green, blue));
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(pixelAt(image, 38, 20)[3], 0);
}

TEST_F(Packer, FaultyArtIsRefusedWithItsFileAndTheReason) {
    const auto inside = [](const std::string& body) {
        return "<svg width='8' height='8'>" + body + "</svg>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {inside("\n\n<g>"), "line 3"},
        {"<html/>", "expected <svg>"},
        {"<svg height='8'/>", "needs a width"},
        {"<svg width='8' height='7.5'/>", "height in whole points"},
        {inside("<rect fill='url(#glod)'/>"), "id \"glod\""},
        {inside("<use href='#chpi'/>"), "id \"chpi\""},
        {inside("<text>{word}</text>"), "no column for {word}"},
        {inside("<rows n='wide'/><rect x='{n+1}'/>"), "\"wide\" is not a number"},
        {inside("<rows>a | b \n 1</rows>"), "one cell for each column"},
        {inside("<rows n='3..1'/>"), "at least one row"},
        {inside("<rows n='1..2'/>"), "art.png is already in"},
        {inside("<emoji>🍅</emoji>"), "needs a size"},
        {inside("<emoji size='8'/>"), "no emoji"},
        {inside("<unknown:shape/>"), "XML parse error"},
    };
    for (const auto& [svg, reason] : cases) {
        // Reading and packing happen in one call, so it does not matter which of the two finds the
        // fault.
        EXPECT_THAT([&] { pack(read(svg), 1); },
                    ThrowsMessage<ArtError>(AllOf(HasSubstr("art.svg: "), HasSubstr(reason))));
    }
}

TEST_F(Packer, AFrameNameUsedTwiceNamesBothFiles) {
    // The first takes its name from the file and the second states it, so both ask for the same
    // frame.
    const std::vector files = {folder.write("coin.svg", "<svg width='1' height='1'/>"),
                               folder.write("money.svg", "<svg name='coin' width='1' height='1'/>")};

    EXPECT_THAT([&] { readPictures(files); },
                ThrowsMessage<ArtError>(AllOf(HasSubstr(files[0]), HasSubstr(files[1]))));
}

TEST_F(Packer, ASheetLargerThanATextureIsRefused) {
    // 3000 points at scale 4 make a frame 12000 pixels wide.
    EXPECT_THAT([&] { pack(read("<svg width='3000' height='1'/>"), 4); },
                ThrowsMessage<ArtError>(HasSubstr("do not fit")));
}

}  // namespace
}  // namespace packer
