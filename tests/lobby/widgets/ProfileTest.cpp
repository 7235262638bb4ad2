/*
 * Follows the local player's name and picture through the avatar button, the info dialog it opens
 * and the picture chooser opened from there. A chosen picture goes to the server as an account
 * update, and the reply is what changes it in the dialog and on the button.
 */
#include "Classes/lobby/profile/AvatarDialog.hpp"
#include "Classes/lobby/profile/MeInfoDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/lobby/widgets/WidgetFixture.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using testing::ElementsAre;

using Profile = WidgetFixture;

TEST_F(Profile, TheAvatarButtonFollowsThePlayersName) {
    Node* button = place("button/AvatarButton");
    EXPECT_THAT(texts(button), ElementsAre("me"));
    GamerManager::getInstance()->me()->setUserName("thanh_tung");
    // The event carries no data, so the player's record has to hold the new name before it is
    // sent.
    event::GamerInfoNotifyEvent.dispatch();
    EXPECT_THAT(texts(button), ElementsAre("thanh_tung"));
}

TEST_F(Profile, AChosenPictureShowsEverywhereOnceTheServerHasConfirmedIt) {
    Node* button = place("button/AvatarButton");
    press("avatarNode");
    EXPECT_TRUE(sees("Chip: 100.000"));
    press("btnUpdate");
    // Scrolls to the end so that the last picture, number 30, is in view and can be pressed.
    find<ScrollView>()->jumpTo(find<ScrollView>()->maxOffset());
    press(findAll("btnSelect").back());
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Account, ModuleType::Account::Update, R"("avatar":"30")")));
    // The chooser stays open while the request is under way, and the reply closes it.
    EXPECT_TRUE(find<AvatarDialog>());

    server.reply(ModuleType::Account, ModuleType::Account::Update, Code::Success,
                 {{"playerId", "me"}, {"avatar", "30"}});
    settle();
    EXPECT_FALSE(find<AvatarDialog>());
    EXPECT_TRUE(seesFrame("avatar-id-30.png", find<MeInfoDialog>()));
    EXPECT_TRUE(seesFrame("avatar-id-30.png", button));
    press("btnClose");
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Profile, TheChooserCanBeLeftWithoutAChoiceByATouchOutside) {
    press(place("button/AvatarButton"));
    press("btnUpdate");
    // The search is confined to the chooser, because the info dialog beneath has a btnClose of its
    // own.
    EXPECT_TRUE(std::ranges::none_of(shownNodes(find<AvatarDialog>()),
                                     [](const engine::Node* node) { return node->name() == "btnClose"; }));
    // The touch closes the upper dialog alone; the info dialog must survive it.
    press(engine::Point{5, 5});
    EXPECT_FALSE(find<AvatarDialog>());
    EXPECT_TRUE(find<MeInfoDialog>());
    EXPECT_THAT(server.takeRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace korvani::test
