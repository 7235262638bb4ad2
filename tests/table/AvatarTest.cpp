/*
 * Checks what one seat's avatar shows as its player's record, the turn and the chat change. The
 * fixture seats a guest at a scripted table and puts the avatar alone into an empty scene. A test
 * then edits the record and announces it, or dispatches a chat event, lets time pass and looks for
 * nodes, texts and picture frames by name. Many waits stop just before or just after a moment of
 * change, so they are tied to the lengths of the avatar's animations.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/table/avatars/AdvanceAvatar.hpp"
#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/LoopbackPeer.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using testing::ElementsAre;

/// One seat's avatar, showing a guest of a table with turns of ten seconds.
struct SeatAvatar : test::Client {
    // The members below are initialised first, so the scene and the server exist by now. The table
    // is seated before the guest is looked up by name.
    SeatAvatar() {
        server.seat({.turnSeconds = 10});
        guest = GamerManager::getInstance()->getGamer("an");
        avatar = GReaderUtils::openNode<AvatarNode::Advance>("avatar/AdvanceAvatar");
        avatar->setPosition(windowSize().centre());
        avatar->setGamer(guest);
        scene->addChild(avatar);
        frame();
    }

    // Tests call this after editing the guest's record, since the avatar is told of a change by
    // the event.
    void announceChange() { event::UpdateGamerInfo.dispatch(guest); }

    void beginTurn() {
        avatar->setGameState(AvatarGameState::Playing);
        avatar->setInGameState(AvatarInGameState::InTurn);
    }

    // Null when no ring is shown, which some tests expect.
    static ProgressTimer* ring() { return find<ProgressTimer>(); }

    Scene* scene = launchEmpty();
    test::ScriptedServer server;
    GamerInfo* guest = nullptr;
    AvatarNode::Advance* avatar = nullptr;
};

// The limit counts characters, not bytes: "Nguyễn Đức" has ten characters but fifteen bytes in
// UTF-8, and must stay whole.
TEST_F(SeatAvatar, ANameIsCutAfterTenCharacters) {
    const std::pair<const char*, const char*> cases[] = {{"abcdefghij", "abcdefghij"},
                                                         {"abcdefghijk", "abcdefghij..."},
                                                         {"Nguyễn Đức", "Nguyễn Đức"},
                                                         {"Nguyễn Đứcc", "Nguyễn Đức..."}};
    for (const auto& [name, shown] : cases) {
        guest->setUserName(name);
        announceChange();
        EXPECT_THAT(texts(), ElementsAre(shown, "100K"));
    }
}

// The guest stays ready when made host, yet the host's marks must replace the ready mark. With no
// player the seat offers its add button, until locking takes that away too.
TEST_F(SeatAvatar, ItsMarksFollowThePlayersRecord) {
    guest->setReady(true);
    announceChange();
    EXPECT_TRUE(find("readyState") && find("starBackground") && !find("crownSprite"));

    guest->setAdmin(true);
    announceChange();
    EXPECT_TRUE(!find("readyState") && find("hostStarBackground") && find("crownSprite"));

    guest->setPlaying(true);
    guest->setRank(WinnerRank::Second);
    announceChange();
    EXPECT_TRUE(find("finishState"));

    avatar->setGamer(nullptr);
    avatar->updateUI();
    EXPECT_TRUE(find("btnAdd") && !find("btnInfo"));
    avatar->setState(AvatarState::Locked);
    EXPECT_TRUE(find("lockedNode") && !find("btnAdd"));
}

// Of ten seconds, 3.9 gone is still green, 6.0 gone leaves 40 percent in yellow, and 10.1 gone is
// an empty red ring. Pausing the scene, as a dialog does, must not hold the countdown.
TEST_F(SeatAvatar, TheRingEmptiesFromGreenToRedEvenUnderADialog) {
    beginTurn();
    zk::ZKUtils::pauseAll(scene);
    wait(3.9f);
    EXPECT_EQ(ring()->color(), colors::Green);
    wait(2.1f);
    EXPECT_EQ(ring()->color(), colors::Yellow);
    EXPECT_NEAR(ring()->percentage(), 40, 1);
    EXPECT_TRUE(find("particle"));
    wait(4.1f);
    EXPECT_EQ(ring()->color(), colors::Red);
    EXPECT_EQ(ring()->percentage(), 0);
    EXPECT_FALSE(find("particle"));
    avatar->resetUI();
    EXPECT_FALSE(ring());
}

// 7.6 is cut to 7, so 3.5 seconds is half of the first turn; keeping the fraction would leave
// about 54 percent and fail. The second turn has the full ten seconds again, half of which is 5.
TEST_F(SeatAvatar, TheTimeLeftAfterAReconnectionCountsOnceInWholeSeconds) {
    guest->setCurrentTimeOut(7.6f);
    for (const float halfTime : {3.5f, 5.0f}) {
        beginTurn();
        wait(halfTime);
        EXPECT_NEAR(ring()->percentage(), 50, 1);
    }
}

TEST_F(SeatAvatar, TheLocalPlayerHasNoRing) {
    avatar->setGamer(GamerManager::getInstance()->me());
    beginTurn();
    EXPECT_TRUE(find("inTurnState"));
    EXPECT_FALSE(ring());
}

// The change of picture comes after the fade, so it must neither lift the dimming of the picture
// and name nor dim the bubble. Once the turn begins, a fade of zero seconds must show at once, as
// no frame passes before the check.
TEST_F(SeatAvatar, AWaitingPlayerStaysDimmedButForTheBubblesUntilTheirTurn) {
    guest->setPlaying(true);
    announceChange();
    event::OnChatText.dispatch(guest, 0);
    avatar->fadeTo(0.2f, 50, false);
    wait(0.3f);
    guest->setImgUrl("9");
    announceChange();
    EXPECT_TRUE(seesFrame("avatar-id-9.png"));
    EXPECT_EQ(find("avatarSprite")->opacity(), 127);
    EXPECT_EQ(find("nameLabel")->opacity(), 127);
    EXPECT_EQ(find("textBg")->opacity(), Opaque);

    beginTurn();
    EXPECT_EQ(find("avatarSprite")->opacity(), Opaque);
    avatar->fadeTo(0, 150, true);
    EXPECT_EQ(find("inTurnState")->opacity(), 150);
}

TEST_F(SeatAvatar, ALatePictureOfTheFormerOccupantIsNotShown) {
    test::LoopbackPeer peer;
    // Two by two pixels of four bytes each make the sixteen bytes.
    savePng({2, 2, std::vector<std::uint8_t>(16, 255)}, profile.path("picture.png"));
    // `meanwhile` runs after the request has arrived and before the answer is sent, so it can
    // change the seat during the download. Waiting for the frame in the cache proves that the
    // picture did arrive, whether or not the avatar shows it.
    const auto download = [&](const std::string& name, const std::function<void()>& meanwhile) {
        const std::string url = peer.url("http") + name;
        guest->setImgUrl(url);
        announceChange();
        auto connection = peer.accept();
        connection.readRequestHead();
        meanwhile();
        connection.respond(200, *files::read(profile.path("picture.png")));
        EXPECT_TRUE(waitForWorkers([&] { return frames::find(url); }));
        return url;
    };
    // An undisturbed download is shown, with the tiny picture stretched to the avatar's width of
    // 40. This gives meaning to the refusal below.
    const std::string first = download("first", [] {});
    EXPECT_TRUE(seesFrame(first));
    EXPECT_EQ(find("avatarSprite")->bounds().size.width, 40);

    const std::string second =
        download("second", [this] { avatar->setGamer(GamerManager::getInstance()->me()); });
    EXPECT_FALSE(seesFrame(second));
}

TEST_F(SeatAvatar, OnlyItsOwnPlayersMessagesWithAPictureMakeBubbles) {
    // No player, another player, and numbers without a picture on either side of the range must
    // all be ignored.
    event::OnEmotion.dispatch(nullptr, 0);
    event::OnEmotion.dispatch(GamerManager::getInstance()->me(), 0);
    event::OnEmotion.dispatch(guest, 99);
    event::OnChatText.dispatch(guest, -1);
    EXPECT_FALSE(find("emotion") || find("chatText"));

    // The emotion is still there at 5.9 seconds and gone at 6.9. The second text replaces the
    // first at 3 and lasts until about 7, so it gets its own four seconds instead of what the
    // first had left.
    event::OnEmotion.dispatch(guest, 2);
    event::OnChatText.dispatch(guest, 1);
    wait(3);
    event::OnChatText.dispatch(guest, 5);
    wait(2.9f);
    EXPECT_TRUE(seesFrame("icon-2.png"));
    wait(1);
    EXPECT_FALSE(find("emotion"));
    EXPECT_TRUE(seesFrame("chat-txt-default-5.png"));
    wait(0.2f);
    EXPECT_FALSE(find("chatText"));
}

// The side changes between 54 and 56 percent of the window's width. The last check compares two
// points along the text's own x axis, which would swap if the text were mirrored with its bubble.
TEST_F(SeatAvatar, ASpeechBubbleOpensInwardsAndReadsForwards) {
    for (const auto& [share, opensLeft] : {std::pair{0.54f, false}, std::pair{0.56f, true}}) {
        avatar->setX(share * windowSize().width);
        event::OnChatText.dispatch(guest, 0);
        wait(0.3f);
        const Node* text = find("text");
        EXPECT_EQ(text->worldPosition().x < avatar->position().x, opensLeft);
        EXPECT_LT(text->toWorld({0, 0}).x, text->toWorld({1, 0}).x);
    }
}

}  // namespace
}  // namespace korvani
