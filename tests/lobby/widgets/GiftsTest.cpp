/*
 * Checks how the player is offered and given chips: the daily gift, videos, rewards and gift
 * codes. A test places one button or opens one dialog, lets the server or an event speak, moves
 * time on with wait and then reads the texts, sounds and requests. Two rules return throughout: a
 * gift or code is asked for no more often than intended, and a video can be had only while one is
 * available and due.
 */
#include <limits>

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"
#include "Classes/lobby/gifts/FreeChipDialog.hpp"
#include "Classes/lobby/gifts/GiftCodeDialog.hpp"
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/ui/widgets/EditBox.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "platform/services/Services.hpp"
#include "tests/lobby/widgets/WidgetFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"
#include "tests/support/client/Toasts.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Also the value that data::RemainGiftTime holds once a gift has come due. The smallest int is
// written as -MostSeconds - 1 below, since negating the largest and taking one away does not
// overflow.
constexpr int MostSeconds = std::numeric_limits<int>::max();
constexpr Point OutsideTheDialog{5, 5};

struct Gifts : WidgetFixture {
    // Adding the bool counts good results alone: true adds one and false adds nothing.
    Gifts() : videoListener(event::VideoResult.addListener([this](bool ok) { videosWatched += ok; })) {}

    void nextGiftIn(int seconds) {
        server.send(ModuleType::Gift, ModuleType::Gift::Daily,
                    {{"playerId", "me"}, {"timeToNextGift", seconds}});
    }

    // One second longer than the video runs, so its result has arrived when this returns.
    void letTheVideoEnd() { wait(platform::desktop::CountdownVideo::Seconds + 1); }

    /// Until the server would pay for the next video.
    void letTheNextVideoBeDue() {
        // Frames of ten seconds get through the long pause in few steps. The usual length has to
        // be put back, or later waits would move in steps of ten seconds too.
        frameSeconds = 10;
        wait(platform::desktop::CountdownVideo::PaceSeconds);
        frameSeconds = FrameSeconds;
    }

    // Declared before the subscription, whose listener writes to it. Members are destroyed in
    // reverse order, so the count outlives the listener.
    int videosWatched = 0;
    Subscription videoListener;
};

TEST_F(Gifts, TheChipButtonFollowsThePlayersChipsAndShortensThoseTooLongToRead) {
    Node* button = place("button/ChipButton");
    EXPECT_THAT(texts(button), ElementsAre("100.000"));
    const std::pair<long long, const char*> cases[] = {
        {1'250'000, "1.250.000"},
        {999'999'999, "999.999.999"},
        {2'500'000'000'000, "2.5T"},
    };
    // Nine digits are still shown in full, while 2,500,000,000,000 becomes 2.5T. The button reads
    // the new amount when the event arrives, so setting the chips must come before the dispatch.
    for (const auto& [chips, shown] : cases) {
        GamerManager::getInstance()->me()->setChip(chips);
        event::GamerInfoNotifyEvent.dispatch();
        EXPECT_THAT(texts(button), ElementsAre(shown));
    }
}

TEST_F(Gifts, TheLobbysChipButtonShowsTheWaitAndThenClaimsTheGift) {
    Node* button = place("button/ChipButton");
    wait(1.5f);
    nextGiftIn(90);
    // Ten whole seconds of the 90 have passed, which leaves 80, shown as 01m:20s. The press opens
    // the dialog with the wait and asks the server for nothing.
    wait(10.1f);
    press(button);
    EXPECT_TRUE(sees("01m:20s"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    press("btnGet");

    // The rest of the wait is over now, so the same button claims the gift directly and opens no
    // dialog.
    wait(80);
    press(button);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Gift, ModuleType::Gift::Daily)));
}

TEST_F(Gifts, AGiftThatIsOverdueByTheLongestTimeIsStillDue) {
    Node* button = place("button/ChipButton");
    wait(1.5f);
    // The smallest int. Counting down any further from here would overflow, and a result that
    // wrapped round to a huge wait would hide a gift that is due.
    nextGiftIn(-MostSeconds - 1);
    wait(2);
    press(button);
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Gift, ModuleType::Gift::Daily)));
}

TEST_F(Gifts, TheChipButtonIgnoresOnlyTheClicksJustAfterTheFirst) {
    test::inAProcessOfItsOwn([&] {
        Node* button = place("button/ChipButton");
        wait(1.5f);
        nextGiftIn(0);
        press(button);
        press(button);
        EXPECT_EQ(server.takeRequests().size(), 1);
        // The ignored click is still heard, though it sends nothing.
        EXPECT_EQ(clicksHeard(), 2);

        // The pause belongs to the first click alone. After it, two clicks in a row both send a
        // request.
        wait(2);
        tap(button);
        tap(button);
        EXPECT_EQ(server.takeRequests().size(), 2);
    });
}

TEST_F(Gifts, AGiftThatComesDueIsLeftForTheHomeScreenToAskFor) {
    nextGiftIn(3);
    place("button/ChipButton");
    wait(2.5f);
    // The stored wait is not counted down as time passes: after 2.5 seconds it still reads 3. Once
    // the gift has come due, it is replaced by the largest int.
    EXPECT_EQ(data::RemainGiftTime.get(), 3);
    wait(2);
    EXPECT_EQ(data::RemainGiftTime.get(), MostSeconds);
}

TEST_F(Gifts, AtATableThereIsNeitherGiftNorVideoWhateverWaitTheServerNamed) {
    Node* button = place("button/ChipButton");
    // With this tag the button behaves as it does at a table.
    button->setTag(0);
    wait(1.5f);
    // A gift that is due has no wait left, however long ago it came due.
    const std::pair<int, const char*> cases[] = {{0, "00m:00s"},
                                                 {-30, "00m:00s"},
                                                 {5, "00m:03s"},
                                                 {86402, "01d:00h"},
                                                 {86403, "__:__"},
                                                 {MostSeconds, "__:__"},
                                                 {-MostSeconds - 1, "00m:00s"}};
    // Two seconds pass before each press, so 5 is shown as 3. In the same way 86402 becomes 86400,
    // exactly one day and the longest wait that is spelled out, while 86403 leaves a second more
    // and shows blanks.
    for (const auto& [seconds, shown] : cases) {
        nextGiftIn(seconds);
        wait(2.1f);
        press(button);
        EXPECT_TRUE(sees(shown)) << seconds;
        EXPECT_TRUE(sees("Không thể xem video trong bàn chơi!"));
        EXPECT_FALSE(find("btnWatch"));
        press("btnOk");
    }
    // Some of the waits above were over already, yet at a table even a gift that is due is not
    // claimed.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Gifts, TheFreeChipDialogStartsOneVideoWithoutAClickOrSaysThereIsNone) {
    FreeChipDialog::openDialog(60, false)->offer();
    settle();
    // A touch outside must leave the offer open, or the next press would find no button.
    press(OutsideTheDialog);
    press("btnWatch");
    letTheVideoEnd();
    EXPECT_EQ(videosWatched, 1);
    // The press that starts a video makes no click sound.
    EXPECT_EQ(clicksHeard(), 0);
    EXPECT_EQ(openDialogs(), 0);

    services.videoAds.setAvailable(false);
    FreeChipDialog::openDialog(60, false)->offer();
    settle();
    EXPECT_TRUE(sees("Rất tiếc, không có video lúc này!"));
    EXPECT_FALSE(find("btnWatch"));
}

TEST_F(Gifts, OnlyADailyGiftWithChipsIsCelebrated) {
    DailyGiftDialog::announce(0, 0);
    EXPECT_EQ(openDialogs(), 0);

    // 3700 seconds are one hour, one minute and 40 seconds, and the seconds are dropped. Without
    // chips there is a wait to tell but nothing to celebrate.
    DailyGiftDialog::announce(0, 3700);
    settle();
    EXPECT_TRUE(sees("01h:01m"));
    EXPECT_FALSE(find("chipLabel"));
    EXPECT_FALSE(find<ParticleSystem>());
    press("btnOk");

    DailyGiftDialog::announce(10'000, 86'400);
    settle();
    EXPECT_TRUE(sees("10.000"));
    EXPECT_FALSE(find("waiting"));
    EXPECT_TRUE(find<ParticleSystem>());
    press("btnGet");
    // Counted over the whole test, so the two announcements without chips did not play it either.
    EXPECT_EQ(timesHeard("daily_bonus.mp3"), 1);
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Gifts, AButtonWithoutAnActionOnlyClicks) {
    // Opened directly, the dialog has no action on its button. The press is heard, but it does not
    // even close the dialog.
    DailyGiftDialog::openDialog(500, 60)->show();
    settle();
    press("btnGet");
    EXPECT_EQ(clicksHeard(), 1);
    EXPECT_EQ(openDialogs(), 1);
}

TEST_F(Gifts, ARewardIsToldInFullAndInShort) {
    RewardDialog::announce(2'500'000);
    settle();
    // The same amount is told in both ways: written out in the dialog and shortened to 2.5M in the
    // sentence.
    EXPECT_TRUE(sees("2.500.000 chip"));
    EXPECT_TRUE(sees("Chúc mừng, bạn đã nhận được 2.5M chip!"));
    EXPECT_TRUE(find<ParticleSystem>());
    press(OutsideTheDialog);
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Gifts, ARewardIsToldWhateverItsAmount) {
    // Amounts are never shown below none.
    for (const long long chips : {0LL, -5LL, std::numeric_limits<long long>::min()}) {
        // The last amount is the smallest a long long can hold. It has no positive counterpart, so
        // merely turning its sign round would overflow.
        RewardDialog::announce(chips);
        settle();
        EXPECT_EQ(openDialogs(), 1) << chips;
        EXPECT_TRUE(sees("0 chip")) << chips;
        EXPECT_TRUE(sees("Chúc mừng, bạn đã nhận được 0 chip!")) << chips;
        press(OutsideTheDialog);
        EXPECT_EQ(openDialogs(), 0) << chips;
    }
}

TEST_F(Gifts, TheVideoButtonShowsWhetherAVideoIsReady) {
    Node* button = place("button/VideoButton");
    EXPECT_TRUE(sees("1"));
    // Watching a video uses up the offer. The mark on the button goes and a press brings a toast,
    // until enough time has passed for the next one to be due.
    press(button);
    letTheVideoEnd();
    EXPECT_EQ(videosWatched, 1);
    EXPECT_FALSE(sees("1")) << "the server would not pay for another yet";
    press(button);
    EXPECT_TRUE(comesToSee("Hiện chưa có VIDEO, bạn thử lại sau nhé."));
    letTheNextVideoBeDue();
    EXPECT_TRUE(sees("1"));

    services.videoAds.setAvailable(false);
    // The button looks at the ads again when this event arrives, so the change in availability is
    // announced.
    event::VideoStatusEvent.dispatch();
    EXPECT_FALSE(sees("1"));
    press(button);
    press(button);
    EXPECT_TRUE(sees("Hiện chưa có VIDEO, bạn thử lại sau nhé."));
    // There were four presses. The first started a video and stayed silent, and the other three
    // clicked.
    EXPECT_EQ(clicksHeard(), 3);
    EXPECT_EQ(videosWatched, 1);
}

TEST_F(Gifts, TheVideoButtonReportsTheVideoBeforeItStartsItAndAnOfferOnceItHas) {
    static struct : platform::desktop::LoggedAnalytics {
        void event(const std::string&, const std::string& action, const std::string&, int) override {
            // Records whether a video was still available at the moment of the report, which tells
            // whether the report came before or after the start.
            if (action == "Watch-Video")
                videoWasReady.push_back(AdsUtils::getInstance()->isAvaliableVideo());
        }
        std::vector<bool> videoWasReady;
    } analytics;
    platform::install({services.socialLogin, services.gameService, services.displayAds, services.videoAds,
                       analytics, services.storeReview, services.launcher});

    press(place("button/VideoButton"));
    letTheVideoEnd();
    FreeChipDialog::openDialog(60, false)->offer();
    settle();
    EXPECT_TRUE(sees("Rất tiếc, không có video lúc này!")) << "the server would not pay for another yet";
    press("btnOk");
    letTheNextVideoBeDue();
    FreeChipDialog::openDialog(60, false)->offer();
    settle();
    press("btnWatch");
    letTheVideoEnd();
    // The button reported while its video was still waiting, the offer once its own had begun. The
    // refused offer in between reported nothing, or there would be a third entry.
    EXPECT_THAT(analytics.videoWasReady, ElementsAre(true, false));
    EXPECT_EQ(videosWatched, 2);
}

struct GiftCodes : WidgetFixture {
    GiftCodes() {
        GiftCodeDialog::openDialog()->show();
        settle();
    }

    // Enter already submits the code, so a test that presses the button as well is checking for a
    // second request.
    void enter(const std::string& code) {
        tap(find<EditBox>());
        type(code);
        pressEnter();
    }
};

// Starts from the plain fixture and opens the dialog itself. WindowOfParam is the first base, so
// it is constructed before the widgets.
struct GiftCodeToasts : WindowOfParam, WidgetFixture {};

/// The toasts rise through a band of the dialog that holds nothing to read or to press.
TEST_P(GiftCodeToasts, RiseClearOfTheFieldTheButtonsAndEveryLine) {
    GiftCodeDialog::openDialog()->show();
    settle();
    auto* dialog = find<GiftCodeDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
    expectToastsClearOf(*this, dialog);
    // Submitting the empty field by key and then by button brings up the next toasts, which have
    // to stay clear of the dialog's content as well.
    tap(find<EditBox>());
    pressEnter();
    press("btnContinue");
    ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
    expectToastsClearOf(*this, dialog);
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, GiftCodeToasts, testing::Values("1280x720", "1024x768", "2400x1080"));

TEST_F(GiftCodes, TheHintOnCaseComesOnceThePlayerStartsTyping) {
    EXPECT_TRUE(comesToSee("Nhập mã quà tặng đi bạn ơi"));
    // Long enough for the opening toast to go. Time alone must not bring the hint, which waits for
    // the field to be touched.
    wait(4);
    EXPECT_FALSE(find<EditBox>()->isEditing());
    EXPECT_FALSE(sees("Mã thưởng không phân biệt kí tự hoa thường."));
    tap(find<EditBox>());
    EXPECT_TRUE(comesToSee("Mã thưởng không phân biệt kí tự hoa thường."));
}

TEST_F(GiftCodes, ABadCodeIsRefusedAndTheDialogStays) {
    EXPECT_TRUE(comesToSee("Nhập mã quà tặng đi bạn ơi"));
    // Nothing typed, a hyphen and a letter with an accent are each refused on the device, before a
    // request is made.
    const std::pair<const char*, const char*> cases[] = {{"", "Mã quà tặng không được rỗng."},
                                                         {"TET-2026", "Mã quà tặng chỉ bao gồm kí tự và số."},
                                                         {"quà", "Mã quà tặng chỉ bao gồm kí tự và số."}};
    for (const auto& [code, complaint] : cases) {
        enter(code);
        EXPECT_TRUE(comesToSee(complaint)) << code;
        EXPECT_EQ(find<EditBox>()->text(), "");
        // Lets the complaint disappear. The second and third codes share theirs, so a toast left
        // over from one would pass for the other's.
        wait(4);
    }
    // Unlike the reward, this dialog stays when touched outside and closes only by its own button.
    press(OutsideTheDialog);
    EXPECT_EQ(openDialogs(), 1);
    press("btnNo");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(GiftCodes, AGoodCodeIsSentOnceAsTypedUpToTwentyCharacters) {
    // The first 20 of these 24 characters are kept, so LOST falls away. Capitals are sent
    // unchanged and underscores are accepted. Enter sends the code, and the press after it must
    // not send it again.
    enter("Tet_2026_abcdefghijkLOST");
    press("btnContinue");
    EXPECT_THAT(server.takeRequests(), ElementsAre(Request{ModuleType::Gift, ModuleType::Gift::Code,
                                                           R"({"giftCode":"Tet_2026_abcdefghijk"})"}));
    EXPECT_EQ(openDialogs(), 0);
}

}  // namespace
}  // namespace korvani::test
