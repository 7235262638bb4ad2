/*
 * Writes texture archives and frame lists to a scratch folder, reads them back, and spoils them to
 * see how the readers refuse. The fixture collects the log's Error lines; expectOneError takes
 * them and empties the list for the next step. A refused read must therefore give an empty result
 * and a single error that begins with the path and tells the reason.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/FrameList.hpp"
#include "engine/storage/TextureArchive.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace engine {
namespace {

constexpr ArchiveKey Key = {1, 2, 3, 0xfedcba98};

class SheetFiles : public testing::Test {
protected:
    // The observer captures this, so the destructor has to replace it before errors_ is gone.
    SheetFiles() {
        log::observe([this](log::Level level, const std::string& line) {
            if (level == log::Level::Error)
                errors_.push_back(line);
        });
    }
    ~SheetFiles() override { log::observe({}); }

    void expectOneError(const std::string& path, const std::string& reason) {
        EXPECT_THAT(std::exchange(errors_, {}), testing::ElementsAre(testing::AllOf(
                                                    testing::StartsWith(path), testing::HasSubstr(reason))));
    }

    korvani::test::ScratchFolder folder;
    const std::string archive = folder.path("sheet.tex");
    const Image image{2, 1, {10, 20, 30, 255, 1, 2, 3, 4}};

private:
    std::vector<std::string> errors_;
};

TEST_F(SheetFiles, AnArchiveOpensOnlyWithAllFourPartsOfItsKey) {
    ASSERT_TRUE(writeTextureArchive(image, archive, Key));

    const Image read = readTextureArchive(archive, Key).value();
    EXPECT_EQ(std::tie(read.width, read.height, read.pixels),
              std::tie(image.width, image.height, image.pixels));

    for (std::size_t part = 0; part < Key.size(); ++part) {
        ArchiveKey wrong = Key;
        // A part of 1 becomes 0x80000001, so a reader that ignored the top bit would take the
        // wrong key.
        wrong[part] ^= 1U << 31;
        EXPECT_FALSE(readTextureArchive(archive, wrong));
        expectOneError(archive, "wrong key");
    }
}

TEST_F(SheetFiles, DamageAnywhereInAnArchiveIsNeverBlamedOnTheKey) {
    ASSERT_TRUE(writeTextureArchive(image, archive, Key));
    const std::string sound = files::read(archive).value();

    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] ^= 1;
        EXPECT_FALSE(readTextureArchive(folder.write("sheet.tex", flipped), Key));
        // A flip in bytes 0 to 3 hides that this is an archive; from byte 4 on it counts as
        // damage.
        expectOneError(archive, at < 4 ? "not a texture archive" : "damaged");

        EXPECT_FALSE(readTextureArchive(folder.write("sheet.tex", sound.substr(0, at)), Key));
        // Below 36 bytes, down to an empty file, it is not taken for an archive.
        expectOneError(archive, at < 36 ? "not a texture archive" : "damaged");
    }
}

TEST_F(SheetFiles, AnArchiveWhoseSizeIsNotThatOfItsPixelsIsRefused) {
    // The 8 bytes of pixels fit 2 by 1 at four bytes each; 1 by 1 would need 4, 3 by 1 would need
    // 12. The last product, 2^60, exceeds 32 bits.
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 1}, {0, 0}, {1 << 30, 1 << 30}}) {
        ASSERT_TRUE(writeTextureArchive({width, height, image.pixels}, archive, Key));
        EXPECT_FALSE(readTextureArchive(archive, Key));
        expectOneError(archive, "size");
    }
}

TEST_F(SheetFiles, AFileThatCannotBeOpenedIsReported) {
    const std::string path = folder.path("missing/sheet");

    EXPECT_FALSE(writeTextureArchive(image, path, Key));
    EXPECT_FALSE(writeFrameList({"sheet.tex"}, path));
    EXPECT_FALSE(readTextureArchive(path, Key));
    // The two failed writes log no error and tell it by their result alone; this line is the
    // reader's.
    expectOneError(path, "cannot be read");
    EXPECT_FALSE(readFrameList(path));
    expectOneError(path, "not found");
}

TEST_F(SheetFiles, AFrameListIsReadAsItWasWritten) {
    const std::string path = folder.path("sheet.plist");
    // XML needs the ampersand escaped, and the accented letter is not ASCII.
    for (const FrameList& list :
         {FrameList{"empty.tex"},
          FrameList{"sheet.tex", {{"a&b.png", 0, 1, 2, 3}, {"lá.png", 7, 6, 5, 4}}}}) {
        ASSERT_TRUE(writeFrameList(list, path));
        const FrameList read = readFrameList(path).value();
        EXPECT_EQ(read.texture, list.texture);
        EXPECT_EQ(read.frames, list.frames);
    }
}

TEST_F(SheetFiles, AMalformedFrameListIsRefusedWithItsReason) {
    const std::string path = folder.path("sheet.plist");
    EXPECT_FALSE(readFrameList(folder.write("sheet.plist", "<plist><dict></plist>")));
    expectOneError(path, "mismatch");
    EXPECT_FALSE(readFrameList(folder.write("sheet.plist", "<plist><dict/></plist>")));
    expectOneError(path, "needs a texture");

    const FrameList::Entry faulty[] = {
        {"", 0, 0, 1, 1}, {"a.png", -1, 0, 1, 1}, {"a.png", 0, 0, 1, 0}, {"a.png", 0, 0, 1 << 30, 1}};
    for (const FrameList::Entry& entry : faulty) {
        // The writer accepts the faulty entry. The good one before it shows that the error counts
        // frames from 1.
        ASSERT_TRUE(writeFrameList({"sheet.tex", {{"sound.png", 0, 0, 1, 1}, entry}}, path));
        EXPECT_FALSE(readFrameList(path));
        expectOneError(path, "frame 2");
    }
}

}  // namespace
}  // namespace engine
