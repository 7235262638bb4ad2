/*
 * Tests what players say and do to each other at the table: the chat panels, the speech lines, the
 * popup about a player with its throws and kicks, and the invitations. Taps lead to requests,
 * which are compared with ones built by request(); notice() plays the server's part and brings in
 * what others did. Several tests compare world bounds instead, to keep panels and lines off the
 * buttons and cards.
 */
#include "Classes/table/dialogs/GamerInfoDialog.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/Label.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/client/AtTable.hpp"
#include "tests/support/client/TableSight.hpp"
#include "tests/support/client/Toasts.hpp"

namespace korvani {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;
using Chat = struct ModuleType::Chat;

struct Talk : test::AtTable {
    void openPopup(const std::string& seat) {
        tap(seat + "/btnInfo");
        settle();
    }

    test::Request request(unsigned char action, engine::ValueMap members) const {
        // Built by the same server object that collects the requests, so a whole request can be
        // compared at once.
        return server.requestAtTable(ModuleType::Chat, action, std::move(members));
    }

    void notice(unsigned char event, engine::ValueMap members) {
        server.send(ModuleType::Chat, event, server.atTable(std::move(members)));
    }
};

TEST_F(Talk, APickerSendsTheChoiceAndFoldsAndATouchElsewhereSendsNothing) {
    sit();
    for (const auto& [picker, message] : {std::pair{"emotionButton/btn", "MESSAGE:EMOTION:3"},
                                          std::pair{"chatTextButton/btn", "MESSAGE:CHATTEXT:3"}}) {
        tap(picker);
        settle();
        // The choices count from 0, so this is the fourth, and the number in the message is the
        // same 3.
        tap(findAll("detail/choice").at(3));
        settle();
        EXPECT_FALSE(find("detail"));

        tap(picker);
        settle();
        // With the panel open, this touch only folds it: no popup opens for the player and nothing
        // is sent.
        tap("rightGamer/btnInfo");
        settle();
        EXPECT_FALSE(find("detail") || find<GamerInfoDialog>());
        EXPECT_THAT(server.takeRequests(), ElementsAre(request(Chat::Send, {{"message", message}})));
    }
}

/// The seats go on under an open panel, so a tap on the panel between its choices must stop at the panel.
TEST_F(Talk, ATapOnAnOpenPanelBetweenItsChoicesReachesNothingBeneath) {
    sit();
    tap("chatTextButton/btn");
    settle();
    const engine::Rect overlap =
        find("detail")->worldBounds().intersection(find("leftGamer/btnInfo")->worldBounds());
    ASSERT_GT(overlap.size.width * overlap.size.height, 0) << "the panel lies over the left player";
    // One point inside the left edge of the overlap, at half its height. The loop below makes sure
    // no choice lies there; otherwise the tap would pick a line and prove nothing about the panel.
    const engine::Point between{overlap.left() + 1, overlap.centre().y};
    for (const engine::Node* choice : findAll("detail/choice"))
        ASSERT_FALSE(choice->worldBounds().contains(between));
    tap(between);
    settle();
    EXPECT_FALSE(find<GamerInfoDialog>());
    EXPECT_TRUE(find("detail"));
}

TEST_F(Talk, TheOwnLineStandsJustAboveTheOwnHandClearOfTheButtonsAndOfTheCardsOnTheTable) {
    sit();
    deal("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s");
    play(Left, "3c 3d");
    play(Top, "4c 4d");
    // Having the turn, with cards on the table, brings up the fire and pass buttons that the line
    // must keep clear of.
    giveTurn(Me);
    notice(Chat::Send, {{"playerIdx", Me}, {"message", "MESSAGE:CHATTEXT:1"}});
    wait(0.5f);
    const auto* bubble = find<engine::Sprite>("textBg");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->frame(), engine::frames::get("chat-bubble-above.png")) << "its tail points down";
    const engine::Rect box = bubble->worldBounds();

    // The cards under the line are lifted, as the player picks his play.
    const auto under = [&box](const CardSprite* card) {
        // Looks only at the horizontal extent: a card counts as under the line wherever it stands
        // in height.
        const engine::Rect bounds = card->worldBounds();
        return bounds.right() > box.left() && bounds.left() < box.right();
    };
    // Measured before any card is tapped, to prove later that one really rose.
    const float restingTop = test::spritesIn(test::MyHand).front()->worldBounds().top();
    for (const CardSprite* card : test::spritesIn(test::MyHand)) {
        // Taps each such card near its lower edge.
        if (under(card))
            tap(engine::Point{card->worldBounds().centre().x, card->worldBounds().bottom() + 4});
    }
    wait(0.3f);
    float liftedTop = restingTop;
    for (const CardSprite* card : test::spritesIn(test::MyHand)) {
        if (under(card))
            liftedTop = std::max(liftedTop, card->worldBounds().top());
    }
    ASSERT_GT(liftedTop, restingTop) << "a card is lifted";
    for (const char* neighbour :
         {"btnFire", "btnPassTurn", "timerNode", "chatTextButton", "leftGamer/normalNode"})
        EXPECT_FALSE(box.overlaps(find(neighbour)->worldBounds())) << neighbour;
    const auto hand = test::spritesIn(test::MyHand);
    const auto table = test::spritesIn(test::OnTable);
    ASSERT_EQ(table.size(), 4);
    // Covers the hand with its lifted cards and the four cards on the table.
    for (const auto& cards : {hand, table}) {
        for (const CardSprite* card : cards)
            EXPECT_FALSE(box.overlaps(card->worldBounds()));
    }
    // No card overlaps the line, as just checked, so this bounds the gap: less than 8 points above
    // the highest lifted card.
    EXPECT_LT(box.bottom() - liftedTop, 8) << "just above the own hand, with a card lifted";
}

struct Pickers : test::WindowOfParam, Talk {};

TEST_P(Pickers, OpenClearOfTheTurnButtons) {
    for (const GameType game : {GameType::Thirteen, GameType::SamLoc}) {
        sit({.game = game});
        // Thirteen cards for the one game and ten for the other, so the panels are tried beside
        // both sizes of hand.
        deal(game == GameType::Thirteen ? "5s 6s 7s 8s 9s Ts Js Qs Ks As 2s 2c 2d"
                                        : "5s 6s 7s 8s 9s Ts Js Qs Ks As");
        play(Left, "3c");
        giveTurn(Me);
        for (const char* picker : {"chatTextButton/btn", "emotionButton/btn"}) {
            tap(picker);
            settle();
            const engine::Rect panel = find("detail")->worldBounds();
            for (const char* button : {"btnPassTurn", "btnFire"}) {
                // Without this, a missing button would be read through a null pointer on the next
                // line.
                ASSERT_TRUE(find(button)) << button;
                EXPECT_FALSE(panel.overlaps(find(button)->worldBounds())) << picker << " over " << button;
            }
            tap(picker);
            settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, Pickers, testing::Values("1280x720", "1024x768", "2400x1080"));

TEST_F(Talk, AHugeNameOrAmountIsCutShortWhereverItIsShownAndAKickOfNobodySaysNothing) {
    // Over a million characters. The seat shows ten of them and the popup twenty, each followed by
    // three dots.
    const std::string huge(1 << 20, 'x');
    const std::string shown = std::string(20, 'x') + "...";
    // The coins are far beyond 64 bits; the 9.22E expected below equals the largest signed 64-bit
    // number, about 9.22 times 10^18.
    sit({.players = {{1, "me"}, {2, huge, {{"coin", 1e300}}}, {3, "binh"}, {4, ""}}});
    EXPECT_EQ(find<engine::Label>("leftGamer/nameLabel")->text(), "xxxxxxxxxx...");
    EXPECT_EQ(find<engine::Label>("leftGamer/moneyLabel")->text(), "9.22E");
    openPopup("leftGamer");
    EXPECT_THAT(texts(find<GamerInfoDialog>()), IsSupersetOf(std::vector<std::string>{shown, "Chip: 9.22E"}));
    tap("btnClose");

    notice(Chat::Send, {{"playerIdx", Left}, {"message", "MESSAGE:BUZZ"}});
    notice(Chat::Send, {{"playerIdx", Top}, {"message", huge}});
    EXPECT_TRUE(comesToSee(shown));
    // Holds for every text on the screen, including the line made from the huge message.
    EXPECT_THAT(texts(), Each(SizeIs(testing::Lt(100))));

    // The player on the right has an empty name, so announcing his removal would give a sentence
    // without a subject. The last check looks for exactly that, while the kick on the left must be
    // announced with the shortened name.
    notice(Chat::KickedOut, {{"playerIdx", Right}});
    notice(Chat::KickedOut, {{"playerIdx", Left}});
    EXPECT_TRUE(comesToSee(shown + " đã bị kick"));
    EXPECT_FALSE(sees(" đã bị kick"));
}

TEST_F(Talk, AGuestSeesThePlayerAndMayThrowOnceASecondButNotKick) {
    // The seats wrap round: after index 4 comes 1, so "an" sits on the left and is the target of
    // the throws.
    sit({.players = {{1, "an", {{"coin", 1234567}}}, {4, "me"}}});
    openPopup("leftGamer");
    EXPECT_THAT(texts(find<GamerInfoDialog>()), IsSupersetOf({"an", "Chip: 1.234.567", "EXP: 0"}));
    EXPECT_TRUE(find("kickSprite") && !find("btnKick"));

    tap("btnThrowTomato");
    // Follows the tomato at once and is dropped; the same tap a second later is sent. That makes
    // two requests, things 0 and 1.
    tap("btnThrowEgg");
    wait(1);
    tap("btnThrowEgg");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(request(Chat::Throw, {{"thingToThrough", 0}, {"toPlayerIdx", 1}}),
                            request(Chat::Throw, {{"thingToThrough", 1}, {"toPlayerIdx", 1}})));
    tap("btnClose");
    settle();
    EXPECT_FALSE(find<GamerInfoDialog>());
}

TEST_F(Talk, AKickInMidHandIsAnnouncedAndAnyRemovalClosesThePopup) {
    sit({.players = {{1, "me"}, {2, "an", {{"playing", true}}}, {3, "binh"}}});
    openPopup("leftGamer");
    tap("btnKick");
    // A repeated tap must not ask twice.
    tap("btnKick");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(request(Chat::Kick, {{"kick", true}, {"kickPlayerIdx", Left}})));

    // The server's word turns the button into a mark; the player himself stays until the hand is
    // over.
    notice(Chat::Kick, {{"kick", true}, {"kickPlayerIdx", Left}});
    EXPECT_TRUE(find("kickSprite") && !find("btnKick"));
    EXPECT_TRUE(comesToSee("an sẽ bị kick khi hết ván"));

    // Someone else leaves, yet the popup about the left player closes. Opened again, it still
    // shows that he is to be kicked.
    notice(Chat::KickedOut, {{"playerIdx", Top}});
    settle();
    EXPECT_FALSE(find<GamerInfoDialog>());
    openPopup("leftGamer");
    EXPECT_TRUE(find("kickSprite"));
}

TEST_F(Talk, AFreeSeatAsksWhomToInviteAtMostOnceASecond) {
    sit({.players = {{1, "me"}}});
    tap("leftGamer/btnAdd");
    wait(0.4f);
    // A touch in the corner closes the dialog. The next tap on the seat comes 0.8 seconds after
    // the first, too soon, so it neither sends a request nor opens a dialog.
    tap(engine::Point{2, 2});
    wait(0.4f);
    tap("leftGamer/btnAdd");
    settle();
    EXPECT_FALSE(find<DialogBase>());
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(testing::Field(&test::Request::module, ModuleType::Invite)));
}

TEST_F(Talk, TheInviteDialogLeavesTheChipCounterInSight) {
    sit({.players = {{1, "me"}}});
    tap("leftGamer/btnAdd");
    settle();
    ASSERT_TRUE(find<DialogBase>());
    EXPECT_FALSE(find<DialogBase>()->worldBounds().overlaps(find("btnChip")->worldBounds()));
}

}  // namespace
}  // namespace korvani
