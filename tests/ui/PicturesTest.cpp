/*
 * Checks how pictures are looked up by reference, downloaded over HTTP and kept in memory within
 * limits on their number and bytes. A test asks for a picture through UIUtils, the loopback peer
 * answers on the test's own thread, and the callback later adds the name to a shared list. Waiting
 * for the workers is therefore a step of its own after a download. The last test drives a small
 * store directly, where sizes are easy to add up.
 */
#include <filesystem>

#include "Classes/ui/DownloadedPictures.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "engine/base/Limits.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/LoopbackPeer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;

struct Pictures : test::Client {
    // Returns the bytes of an opaque white PNG. The file also stays in the folder outside the
    // profile, where some tests use it as a picture that must not be reached.
    std::string png(int width, int height = 2) const {
        savePng({width, height, std::vector<std::uint8_t>(Image::PixelBytes * width * height, 255)},
                elsewhere.path("picture.png"));
        return *files::read(elsewhere.path("picture.png"));
    }

    /// Lets `node` ask for the picture `name`, which the peer answers.
    void download(Node* node, const std::string& name, int status, const std::string& body) {
        // The request has to be started before the peer accepts, as accept needs a client to
        // connect.
        UIUtils::dowloadImage(
            peer.url("http") + name, [this, name](SpriteFrame*) { arrived.push_back(name); }, node);
        auto connection = peer.accept();
        connection.readRequestHead();
        connection.respond(status, body);
        // The client closes the connection after the answer. The callback may still be to come,
        // which lets a test remove the node in between.
        EXPECT_TRUE(connection.clientHangsUp());
    }

    /// A picture downloaded for `scene`, which has been waited for.
    std::string downloaded(const std::string& name, int width = 2, int height = 2) {
        download(scene, name, 200, png(width, height));
        // Looks at the last arrival only, so asking for the same name twice in a row would not
        // wait for the second.
        EXPECT_TRUE(waitForWorkers([this, name] { return !arrived.empty() && arrived.back() == name; }));
        return peer.url("http") + name;
    }

    Scene* scene = launchEmpty();
    test::ScratchFolder elsewhere;
    test::LoopbackPeer peer;
    std::vector<std::string> arrived;
};

TEST_F(Pictures, AReferenceReachesBuiltInAvatarsButNoFileOutsideTheResources) {
    EXPECT_EQ(UIUtils::getSpriteFrame("12"), frames::get("avatar-id-12.png"));

    // Writes a real picture, so the absolute and the climbing path below fail because of where
    // they lead and not because nothing is there.
    png(2);
    const std::string outside = elsewhere.path("picture.png");
    const std::string climbing = std::filesystem::relative(outside, profile.path());
    // The rest are a number without an avatar, an empty name, a format specifier, a font and a
    // name of over 5000 characters. All must give null without a crash.
    for (const std::string& name : {outside, climbing, std::string("123"), std::string(), std::string("%n"),
                                    std::string("bold.ttf"), std::string(5000, 'a') + ".png"})
        EXPECT_EQ(UIUtils::getSpriteFrame(name), nullptr) << name;
}

TEST_F(Pictures, OnlyASoundPictureOverHttpReachesANodeThatIsStillThere) {
    Node* leaver = make<Node>();
    scene->addChild(leaver);
    download(leaver, "late", 200, png(2));
    leaver->removeFromParent();

    // The file exists and is a sound picture, so the scheme alone is the reason for refusing it.
    UIUtils::dowloadImage(
        "file://" + elsewhere.path("picture.png"), [](SpriteFrame*) { FAIL(); }, scene);
    // The body is a valid picture, so the status alone has to rule it out.
    download(scene, "absent", 404, png(2));
    download(scene, "junk", 200, "junk");
    // One pixel wider than the limit allows.
    download(scene, "huge", 200, png(limits::DownloadedPictureSide + 1));
    download(scene, "good", 200, png(8));
    ASSERT_TRUE(waitForWorkers([this] { return !arrived.empty(); }));

    EXPECT_THAT(arrived, testing::ElementsAre("good"));
    // A width of 8 belongs to this picture alone, as the others served here are 2 wide or too
    // wide.
    EXPECT_EQ(UIUtils::getSpriteFrame(peer.url("http") + "good")->texture()->width(), 8);
    // Nothing beside the stored values.
    for (const auto& entry : std::filesystem::directory_iterator(profile.path()))
        EXPECT_EQ(entry.path().filename(), "store");
}

TEST_F(Pictures, APictureWhoseNodeLeftBeforeItCameIsKeptForTheNextNode) {
    Node* leaver = make<Node>();
    scene->addChild(leaver);
    download(leaver, "late", 200, png(4));
    leaver->removeFromParent();

    const std::string address = peer.url("http") + "late";
    // The callback is not run for a node that has left, so the wait looks for the stored frame
    // instead of an arrival.
    ASSERT_TRUE(waitForWorkers([&address] { return UIUtils::getSpriteFrame(address) != nullptr; }));
    EXPECT_EQ(UIUtils::getSpriteFrame(address)->texture()->width(), 4);
    EXPECT_TRUE(arrived.empty());
}

TEST_F(Pictures, DownloadsPastAHundredForgetTheLeastRecentlyUsedOfThoseNotOnShow) {
    constexpr std::size_t Kept = 100;
    const std::string shown = downloaded("shown");
    // A sprite in the scene now uses the frame, which protects the picture although it is the
    // oldest of all.
    scene->addChild(make<Sprite>(UIUtils::getSpriteFrame(shown)));
    const std::string oldest = downloaded("oldest");
    const std::string used = downloaded("used");
    // Three pictures are kept already and the loop adds 97, which makes exactly 100.
    for (std::size_t more = 3; more < Kept; ++more)
        downloaded(std::to_string(more));
    // Looking a picture up counts as using it, so "oldest" is now the first that may go.
    UIUtils::getSpriteFrame(used);

    downloaded("one-too-many");
    EXPECT_EQ(UIUtils::getSpriteFrame(oldest), nullptr);
    // Picture "3" is next in line after "oldest", so its survival shows that just one was
    // forgotten.
    for (const std::string& kept : {shown, used, peer.url("http") + "3", peer.url("http") + "one-too-many"})
        EXPECT_NE(UIUtils::getSpriteFrame(kept), nullptr) << kept;
    EXPECT_EQ(DownloadedPictures::shared().count(), Kept);
}

TEST_F(Pictures, DownloadsPastSixtyFourMebibytesOfPixelsForgetTheOldest) {
    // Four of the largest pictures fill that.
    constexpr int Side = 2048;
    // A picture of 2048 by 2048 at 4 bytes a pixel takes 16 MiB, so four come to exactly 64 MiB
    // and are all allowed. The fifth would make 80, and forgetting the first brings it back to 64.
    constexpr std::size_t KeptBytes = 64 << 20;
    std::vector<std::string> addresses;
    for (const char* name : {"first", "second", "third", "fourth", "fifth"})
        addresses.push_back(downloaded(name, Side, Side));
    EXPECT_EQ(UIUtils::getSpriteFrame(addresses.front()), nullptr);
    for (std::size_t index = 1; index < addresses.size(); ++index)
        EXPECT_NE(UIUtils::getSpriteFrame(addresses[index]), nullptr) << addresses[index];
    EXPECT_EQ(DownloadedPictures::shared().bytes(), KeptBytes);
}

TEST_F(Pictures, PicturesPastTheirBytesGoOldestFirstUntilTheNewOneFits) {
    constexpr std::size_t SquareOfTen = 10 * 10 * 4;
    // Room for ten pictures but only 1200 bytes, so the bytes are what runs out.
    DownloadedPictures pictures(10, 3 * SquareOfTen);
    for (const char* name : {"a", "b", "c"})
        pictures.keep(name, make<Texture>(10, 10));
    frame();
    // The order of leaving is now b, c, a.
    pictures.markUsed("a");

    // The wide picture takes 800 bytes on top of 1200. Forgetting b leaves 1600 in all, still too
    // many, and forgetting c leaves 1200, which fits, so a stays.
    pictures.keep("wide", make<Texture>(20, 10));
    EXPECT_EQ(frames::find("b"), nullptr);
    EXPECT_EQ(frames::find("c"), nullptr);
    EXPECT_NE(frames::find("a"), nullptr);
    EXPECT_EQ(pictures.bytes(), 3 * SquareOfTen);

    // Kept again under the same address, a picture is counted once.
    pictures.keep("a", make<Texture>(10, 10));
    EXPECT_EQ(pictures.count(), 2u);
    EXPECT_EQ(pictures.bytes(), 3 * SquareOfTen);
}

}  // namespace
}  // namespace korvani
