/*
 * Places the lobby's menu buttons, counter badges and event button on an empty screen and works
 * them by touch. Most tests unfold a menu by pressing its button and then press the items by name;
 * server replies and counter events supply the input from outside. Results are read from visible
 * texts and frames, recorded sounds and opened addresses. These records grow during a test unless
 * cleared, so the order of presses matters to the counts.
 */
#include <set>

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/gifts/GiftCodeDialog.hpp"
#include "Classes/model/Events.hpp"
#include "platform/Settings.hpp"
#include "tests/lobby/widgets/WidgetFixture.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Menus : WidgetFixture {
    void unfold(const std::string& layout) { press(place(layout)); }
};

TEST_F(Menus, AMenuFoldsOnItsButtonOrOnATouchElsewhere) {
    Node* button = place("button/FeaturesButton");
    EXPECT_THAT(texts(), IsEmpty());
    // The first point is the menu's own button, the second lies away from the menu. Both rounds
    // start from a folded menu, because the one before has to end with no texts in view.
    for (const Point closer : {button->worldPosition(), Point{5, 300}}) {
        press(button);
        EXPECT_TRUE(sees("Mã quà tặng"));
        press(closer);
        EXPECT_THAT(texts(), IsEmpty());
        EXPECT_EQ(openDialogs(), 0);
    }
}

TEST_F(Menus, EachFeatureAnswersOneOfTwoQuickClicks) {
    unfold("button/FeaturesButton");
    for (const char* item : {"btnRanking", "btnShare"}) {
        // Starts the count afresh for this item, without the clicks of unfolding the menu or of
        // the item before.
        sounds.clear();
        press(item);
        press(item);
        EXPECT_EQ(std::ranges::count(texts(), "Chức năng sẽ được cập nhật ở version sau."), 1) << item;
        EXPECT_EQ(clicksHeard(), 1) << item;
        // Both items show the same message, so the first toast must have gone before the next
        // round or the count would be 2.
        wait(4);
    }
    press("btnFanpage");
    EXPECT_THAT(openedUrls, ElementsAre(platform::settings().fanPageUrl));
    press("btnGift");
    EXPECT_TRUE(find<GiftCodeDialog>());
}

/// The gift-code dialog opens over the unfolded menu, and its going wakes the menu alone: the screen beneath
/// stays still, and a tap on another menu's button only folds this one.
TEST_F(Menus, TheGiftCodeDialogGivesTheScreenBackToTheMenuItCameFrom) {
    Node* features = place("button/FeaturesButton");
    Node* settings = place("button/SettingButton");
    // place() puts widgets on the same spot, so without this move a press on one button would land
    // on the other as well.
    settings->setPosition(windowSize().at({0.9f, 0.9f}));
    press(features);
    press("btnGift");
    press("btnNo");
    EXPECT_FALSE(find<GiftCodeDialog>());
    EXPECT_TRUE(sees("Mã quà tặng"));
    EXPECT_TRUE(settings->isPaused());

    press(settings);
    // Gives the toasts time to go, since their texts would hide whether a menu is still open.
    wait(3);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(texts(), IsEmpty()) << "the toasts have gone, and no menu is open";
}

TEST_F(Menus, SigningOutWaitsForTheServerOrForTheLossOfIt) {
    int signOuts = 0;
    // The listener counts through a reference, so the counter is declared first and outlives the
    // subscription.
    const Subscription listener =
        event::LogoutNativeResult.addListener([&](AccountType, bool) { ++signOuts; });
    unfold("button/FeaturesButton");
    press("btnLogout");
    EXPECT_EQ(signOuts, 1);
    EXPECT_TRUE(isWaiting());
    // Any refusal closes the spinner, the one named for a failed logout as well as the unknown fault.
    server.reply(ModuleType::Author, ModuleType::Author::Logout, Code::FailLogout);
    settle();
    EXPECT_FALSE(isWaiting());

    // This press follows too soon after the last one and is ignored, so the count stays at 1.
    // After a second's wait the button answers again.
    press("btnLogout");
    EXPECT_EQ(signOuts, 1);
    wait(1);
    press("btnLogout");
    EXPECT_EQ(signOuts, 2);
    // No reply comes to the second request; losing the connection has to end the waiting instead.
    server.close();
    settle();
    EXPECT_FALSE(isWaiting());
}

TEST_F(Menus, TheSoundSwitchSilencesTheClicks) {
    unfold("button/SettingButton");
    press("soundSprite");
    EXPECT_TRUE(seesFrame("btn-switch-red-off.png"));
    sounds.clear();
    // The press makes no sound but still does its work: it accounts for the first of the three
    // addresses checked at the end.
    press("btnTutorial");
    EXPECT_THAT(sounds, IsEmpty());

    // The switch has two handles, this button and the sprite pressed above, and either flips the
    // same setting.
    press("btnSound");
    EXPECT_TRUE(seesFrame("btn-switch-yellow-on.png"));
    press("btnSupport");
    press("btnReview");
    // A lower bound, because the press that turned the sound back on also falls after the clearing
    // and may or may not have clicked.
    EXPECT_GE(clicksHeard(), 2);
    const platform::Settings& settings = platform::settings();
    EXPECT_THAT(openedUrls, ElementsAre(settings.fanPageUrl, settings.fanPageUrl, settings.storePageUrl));
}

TEST_F(Menus, ABadgeShowsItsOwnCountAndRemembersIt) {
    Node* mail = place("button/MailButton");
    Node* friends = place("button/FriendsButton");
    EXPECT_THAT(texts(), IsEmpty());
    event::MailCounterEvent.dispatch(3);
    event::FriendsCounterNotifyEvent.dispatch(12);
    EXPECT_THAT(texts(mail), ElementsAre("3"));
    EXPECT_THAT(texts(friends), ElementsAre("12"));
    // A count of zero leaves the badge without a text, rather than showing "0".
    event::FriendsCounterNotifyEvent.dispatch(0);

    // The new badges below receive no event, so the 3 they show must have been kept outside the
    // widgets removed here.
    scene->removeAllChildren();
    EXPECT_THAT(texts(place("button/MailButton")), ElementsAre("3"));
    EXPECT_THAT(texts(place("button/FriendsButton")), IsEmpty());
}

TEST_F(Menus, TheEventButtonHasNewStarsAtEachEntryAndNoEvent) {
    Node* button = place("button/EventNode");
    std::set<std::size_t> counts;
    for (int entry = 0; entry < 60; ++entry) {
        // Taking the button out and adding it again makes it enter the scene anew. The stars must
        // be replaced and not added to, or the count would climb past 8.
        button->detach();
        scene->addChild(button);
        counts.insert(find("animations")->children().size());
    }
    // The set is sorted and free of duplicates, so this checks both ends of the range and that no
    // number between them is missing. If the six counts are drawn evenly, 60 entries miss one of
    // them about once in 9,000 runs.
    EXPECT_THAT(counts, ElementsAre(3, 4, 5, 6, 7, 8));

    press(button);
    press(button);
    EXPECT_EQ(std::ranges::count(texts(), "Hiện tại chưa có sự kiện bạn ạ!"), 1);
    EXPECT_EQ(clicksHeard(), 1);
}

}  // namespace
}  // namespace korvani::test
