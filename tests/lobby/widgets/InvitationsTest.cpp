/*
 * Drives an invitation from both sides through the running widgets: a dialog that offers players
 * to invite, and a banner that shows an invitation received. The Inviting fixture sits down at a
 * table, opens the dialog and feeds it lists of players as server messages. The Invited fixture
 * hangs a slot in the scene in which the banners appear. Tests press nodes found by name, then
 * compare what is shown and which requests the scripted server has collected. Taking the requests
 * also empties the collection, so a check covers what was sent since the last take.
 */
#include "Classes/lobby/invitations/InviteDialog.hpp"
#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/lobby/widgets/WidgetFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point OutsideTheDialog{5, 5};

struct Inviting : WidgetFixture {
    Inviting() {
        server.seat();
        // Discards what was sent while sitting down, so that a later check of the requests is not
        // mixed up with the join.
        server.takeRequests();
        // Once the game has been launched in this process, the join opens the table first.
        frame();
        InviteDialog::openDialog()->show();
        settle();
    }

    // The names run from guest1 up to the count, so the last button in the list belongs to the
    // guest with the highest number. A count of 0 sends an empty list.
    void offer(int count) {
        ValueVector players;
        for (int n = 1; n <= count; ++n)
            players.emplace_back(Player{.seat = 2, .name = "guest" + std::to_string(n)}.toJson());
        server.send(ModuleType::Invite, ModuleType::Invite::Get, {{"players", players}});
        frame();
    }
};

TEST_F(Inviting, TheListFillsTheGridFromTheTopAndDropsTheEmptyRows) {
    offer(1);
    // A list of one player gives the reference point. Longer lists make the content taller, and a
    // grid laid out from the bottom would shift its first button away from here.
    const Point firstPlace = findAll("btnInvite").front()->worldPosition();
    // Three players stand in a row and at most 30 are shown: 4 players need 2 rows, 10 need 4, and
    // 40 are cut to 30 in 10 rows. At 112 a row, 4 players make the content 224 high.
    const struct {
        int offered;
        std::size_t shown;
        int rows;
    } cases[] = {{4, 4, 2}, {40, 30, 10}, {3, 3, 1}, {10, 10, 4}, {30, 30, 10}};
    for (const auto& [offered, shown, rows] : cases) {
        // The touch outside closes the dialog of the round before, so each size is laid out in a
        // newly opened one.
        press(OutsideTheDialog);
        InviteDialog::openDialog()->show();
        settle();
        offer(offered);
        EXPECT_EQ(findAll("btnInvite").size(), shown);
        EXPECT_EQ(find<ScrollView>()->content()->size().height, rows * 112) << offered;
        EXPECT_EQ(findAll("btnInvite").front()->worldPosition(), firstPlace) << offered;
        EXPECT_FALSE(find("messageLabel"));
    }

    offer(0);
    EXPECT_THAT(findAll("btnInvite"), IsEmpty());
    EXPECT_TRUE(find("messageLabel"));
}

TEST_F(Inviting, EachListWhileTheDialogIsOpenIsLaidOutAsTheFirst) {
    offer(1);
    const Point firstPlace = findAll("btnInvite").front()->worldPosition();
    // Here the dialog stays open between lists. The empty list after the 30 players takes the
    // buttons away but leaves the height at 10 rows, hence the pair {0, 10}; the 7 players that
    // follow bring it down to 3.
    for (const auto& [offered, rows] :
         {std::pair{4, 2}, {4, 2}, {10, 4}, {1, 1}, {30, 10}, {0, 10}, {7, 3}}) {
        offer(offered);
        EXPECT_EQ(find<ScrollView>()->content()->size().height, rows * 112) << offered;
        EXPECT_EQ(findAll("btnInvite").size(), static_cast<std::size_t>(std::min(offered, 30))) << offered;
        // An empty list has no first button, and front() on an empty result would be undefined.
        if (offered > 0) {
            EXPECT_EQ(findAll("btnInvite").front()->worldPosition(), firstPlace) << offered;
        }
    }
}

TEST_F(Inviting, ATapInvitesThatPlayerAndClosesTheDialog) {
    offer(5);
    // The last button stands for guest5, so the request below also proves that a button is tied to
    // its own player and not to the first in the list.
    press(findAll("btnInvite").back());
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(server.requestAtTable(ModuleType::Invite, ModuleType::Invite::Send,
                                                  {{"invitePlayerId", "guest5"}})));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Inviting, ATouchOutsideClosesTheDialogAndInvitesNobody) {
    offer(5);
    EXPECT_FALSE(find("btnClose"));
    press(OutsideTheDialog);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

struct Invited : WidgetFixture {
    /// The screens that the launch keeps answer an invitation too.
    void SetUp() override { RUN_IN_A_PROCESS_OF_ITS_OWN(); }

    Invited() {
        // The middle of the window's top edge, from which a banner later slides out upwards.
        slot->setPosition(windowSize().at({0.5f, 1}));
        scene->addChild(slot);
        // The banners become children of the slot, so counting its children tells whether one
        // still exists, even when it cannot be seen.
        InviteNode::listen(slot, slot);
    }

    Node* slot = make<Node>();
};

TEST_F(Invited, TheNewestInvitationIsTheOneAccepted) {
    invitedBy("an");
    // The name holds a format mark on purpose: it has to come out unchanged, so it must not be
    // used as a format string itself. The second invitation also has to replace the banner of the
    // first, as the texts below contain nothing from "an".
    invitedBy(
        "binh%s",
        {.game = GameType::SamLoc, .room = RoomIndex::Rich, .id = 12, .bet = 20'000, .password = "pw12"});
    EXPECT_THAT(texts(), ElementsAre("binh%s mời bạn chơi",
                                     GameTypeHelper::getVeryShortGameNameByType(GameType::SamLoc) +
                                         " - Đại gia - Bàn 12",
                                     "Cược 20.000", "Từ chối", "Vào bàn"));
    press("btnOk");
    // The zone is the module number of the game, 35 + 3 = 38 for SamLoc, and the password travels
    // from the invitation into the join.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Table::Select, ModuleType::Table::Select::Join,
                                 R"({"password":"pw12","roomId":1,"tableId":12,"zoneId":38})")));
    EXPECT_FALSE(find<InviteNode>());
}

/// A button under where the banner stands, which hears any touch the banner lets through.
struct Covered : Invited {
    void SetUp() override {
        invitedBy("an");
        // Puts the button behind the banner in drawing order, so that a touch on their common spot
        // reaches the banner first.
        covered->setZOrder(-1);
        covered->setPosition(find("header")->worldPosition());
    }

    Node* covered = place("button/ChipButton");
};

TEST_F(Covered, TheBannerShieldsWhatItCoversAlsoWhileItSlidesOut) {
    press(covered);
    EXPECT_EQ(clicksHeard(), 0);

    // Almost out of sight, the banner no longer covers the button.
    ASSERT_TRUE(waitUntil([] {
        const auto* banner = find<InviteNode>();
        return banner && banner->position().y > 0.8f * banner->size().height;
    }));
    // The banner still exists when this touch begins and has gone once it is over, so the press
    // after it is the first that the button may hear.
    press(covered);
    EXPECT_EQ(clicksHeard(), 0);
    EXPECT_FALSE(find<InviteNode>());
    press(covered);
    EXPECT_EQ(clicksHeard(), 1);
}

TEST_F(Invited, ABannerGoesWhenDeclinedOrLeftAlone) {
    invitedBy("an");
    press("btnNo");
    EXPECT_FALSE(find<InviteNode>());

    invitedBy("an");
    // The banner still stands after 7.5 seconds and has gone 0.6 later, which puts the end of its
    // life, slide included, between 7.5 and about 8.1 seconds.
    wait(7.5f);
    EXPECT_THAT(slot->children(), testing::SizeIs(1));
    wait(0.6f);
    EXPECT_THAT(slot->children(), IsEmpty());
    // Covers both banners of this test: neither declining nor letting the time run out tells the
    // server anything.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Invited, ABannerWaitsUnderADialogAndHasItsWholeTimeOnceTheDialogHasGone) {
    NotifyDialog* notice = NotifyDialog::openDialog("", "");
    notice->show();
    invitedBy("an");
    wait(5);
    notice->hide();
    settle();
    EXPECT_TRUE(find<InviteNode>());

    NotifyDialog::openDialog("", "")->show();
    // Twenty seconds is far beyond the life of an uncovered banner, so time spent under a dialog
    // must not count. The 7 seconds after the dialog has closed then still fall within the
    // banner's own time.
    wait(20);
    EXPECT_FALSE(find<InviteNode>()) << "hidden under the second dialog";
    zk::ZKDialogManager::getInstance()->hideDialog();
    wait(7);
    ASSERT_TRUE(find<InviteNode>());
    press("btnOk");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Table::Select, ModuleType::Table::Select::Join)));
}

}  // namespace
}  // namespace korvani::test
