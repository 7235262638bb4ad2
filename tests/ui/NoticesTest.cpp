/*
 * Checks what the player sees and hears: notices, spinners, toasts, sounds and the trace toasts of
 * test mode. The tests run a client on an empty scene, raise something, let game time pass with
 * wait, frame or settle, then compare the visible texts or the recorded sounds with exact lists.
 * Those lists depend on timing, so the waits sit just before or after the moment at which
 * something should change. TestMode adds a scripted server and a screen of its own, since its
 * toasts come from a request.
 */
#include "Classes/lobby/scenes/BaseScene.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/ui/CodeMessage.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/SoundManager.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Director.hpp"
#include "platform/Settings.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct Notices : test::Client {
    Notices() { launchEmpty(); }
};

TEST_F(Notices, ANoticeShowsOneSetOfButtonsAndActsOnce) {
    NotifyDialog* notice = NotifyDialog::openDialog("Thoát game", "Bạn muốn thoát game?");
    int agreed = 0;
    notice->setVisible(NotifyDialog::Button::Yes, [&](DialogBase* dialog) {
        ++agreed;
        dialog->hide();
    });
    notice->show();
    settle();
    // Neither this touch outside nor the one on "Không" may close the notice, so all four texts
    // are still expected after settling.
    tap(Point{5, 5});
    tapText("Không");
    settle();
    EXPECT_THAT(texts(), ElementsAre("Thoát game", "Bạn muốn thoát game?", "Không", "Có"));

    // A double click that the game takes in one frame, as it does after a slow one.
    const Point yes = find("btnYes")->worldBounds().centre();
    // No frame runs between the clicks, so the second reaches a notice that the first has already
    // told to hide. The callback must still count once.
    for (int click = 0; click < 2; ++click) {
        input().beginTouch(yes);
        input().endTouch(yes);
    }
    settle();
    EXPECT_EQ(agreed, 1);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Notices, TheTooFewChipsMessageCarriesTheWholeNumberOfBets) {
    // The ratio is cut towards zero, not rounded, so 2.9 reads as 2.
    data::RequireGameChipXTime.set(2.9f, GameType::Thirteen, RoomIndex::Common);
    NotifyDialog::openDialog("Lỗi", Code::CoinSmallerBet)->show();
    EXPECT_TRUE(sees("Tiền của bạn phải lớn hơn 2 lần tiền cược"));

    // The largest int that the server may send is stored as a float beyond what an int holds.
    const std::pair<float, const char*> cases[] = {{-2.9f, "-2"},
                                                   {0.5f, "0"},
                                                   {1.5e9f, "1500000000"},
                                                   {2147483647.0f, "2147483647"},
                                                   {-1e10f, "-2147483648"}};
    // Ratios beyond an int are held at its ends. As a float 2147483647 becomes 2147483648, one too
    // many, and must still read as 2147483647, while -1e10 stops at -2147483648.
    for (const auto& [ratio, bets] : cases) {
        data::RequireGameChipXTime.set(ratio, GameType::Thirteen, RoomIndex::Common);
        EXPECT_EQ(codeMessage(Code::CoinSmallerBet),
                  std::string("Tiền của bạn phải lớn hơn ") + bets + " lần tiền cược");
    }
}

TEST_F(Notices, ASpinnerClosesOnItsOwnKindOfAnswerOnly) {
    int followed = 0;
    WaitingDialog::openDialog()->hideOn(WaitingEventType::Joined, [&] { ++followed; })->show();
    // Neither a touch nor an answer of another kind closes the spinner.
    tap(Point{5, 5});
    event::DoneWaiting.dispatch(WaitingEventType::TableData);
    settle();
    ASSERT_NE(find<WaitingDialog>(), nullptr);

    // The second answer comes before any frame, while the spinner may still be closing, and must
    // not run the follow-up again.
    event::DoneWaiting.dispatch(WaitingEventType::Joined);
    event::DoneWaiting.dispatch(WaitingEventType::Joined);
    frame();
    EXPECT_EQ(find<WaitingDialog>(), nullptr);
    EXPECT_EQ(followed, 1);
}

TEST_F(Notices, ToastsStartHalfASecondApartAndLastThreeEvenUnderADialog) {
    for (const char* text : {"một", "hai", "ba"})
        toast(text);
    // At 0.45 seconds the second toast is not yet due, and at 0.55 it has been up for a moment.
    wait(0.45f);
    EXPECT_THAT(texts(), ElementsAre("một"));
    wait(0.1f);
    EXPECT_THAT(texts(), ElementsAre("một", "hai"));

    WaitingDialog::openDialog()->show();
    // This brings the time to about 3.15 seconds. The first toast ended at 3, the second lasts
    // until 3.5, and the third came at 1, with the dialog already open.
    wait(2.6f);
    EXPECT_THAT(texts(), ElementsAre("Đang tải...", "hai", "ba"));
}

TEST_F(Notices, AToastWithNothingToSayOpensNoBox) {
    for (const char* text : {"", " ", "\n"})
        toast(std::string(text));
    // Blank toasts must not take a turn in the queue either. Three turns of half a second would
    // keep this one back far longer than the 0.1 seconds waited.
    toast("bốn");
    wait(0.1f);
    EXPECT_THAT(texts(), ElementsAre("bốn"));
}

TEST_F(Notices, ALongToastShrinksToFitTheScreen) {
    toast(std::string(200, 'W'));
    frame();
    EXPECT_LT(find("plate")->worldBounds().size.width, 480);
    EXPECT_LT(find("message")->worldBounds().size.width, find("plate")->worldBounds().size.width);
}

TEST_F(Notices, SoundsPlayOneATenthWithoutRepeatsAndDrainSilentlyWhenOff) {
    for (const SoundId id :
         {SoundId::ButtonClick, SoundId::ButtonClick, SoundId::SelectCard, SoundId::ButtonClick})
        playSound(id);
    wait(0.2f);
    EXPECT_THAT(sounds, ElementsAre("button_click.mp3", "select_card.mp3"));
    // Requests that fall due while sound is off are used up, not saved. The count therefore stays
    // at two for a whole second after sound returns.
    SoundManager::getInstance()->setSoundEnable(false);
    wait(0.1f);
    SoundManager::getInstance()->setSoundEnable(true);
    wait(1);
    EXPECT_THAT(sounds, SizeIs(2));
}

TEST_F(Notices, EverySoundHasItsFile) {
    // At one sound a tenth of a second, sixteen need about 1.6 seconds, which the wait of 2
    // covers. The bound has to follow the number of sound ids.
    for (int id = 0; id < 16; ++id)
        playSound(static_cast<SoundId>(id));
    wait(2);
    EXPECT_THAT(sounds, SizeIs(16));
}

struct TestMode : Notices {
    struct Screen : BaseScene {
        Scene* getTransition(Scene* scene) override { return scene; }
        void onKeyBack() override {}
    };

    // The members are built before this body runs, so the server is ready to sign in once the
    // screen has had its first frame.
    TestMode() {
        make<Screen>()->runScene(false);
        frame();
        server.signIn();
    }

    // Digits run from 1 to 4 and pick a corner by position, so '3' touches the point at 0.99 of
    // both width and height. Any other character would index outside the array.
    void tapCorners(std::string_view digits) {
        const Point corners[] = {{0.01f, 0.01f}, {0.01f, 0.99f}, {0.99f, 0.99f}, {0.99f, 0.01f}};
        for (const char digit : digits)
            tap(windowSize().at(corners[digit - '1']));
    }

    std::vector<std::string> toastsOfARequest() {
        // Toasts last three seconds, so after five the texts can hold only what the request itself
        // raises.
        wait(5);
        TaskManager::getInstance()->dailyGift();
        frame();
        return texts();
    }

    test::ScriptedServer server;
    const std::string code = platform::settings().testModeAccessCode;
};

TEST_F(TestMode, TheCornerCodeSwitchesTheTraceToastsOnAndOff) {
    tapCorners(code.substr(0, 7));
    // A touch away from the corners breaks the entry off, so the two halves of the code do not add
    // up to a whole one.
    tap(windowSize().centre());
    tapCorners(code.substr(7));
    EXPECT_THAT(toastsOfARequest(), IsEmpty());

    // Clears the digits left over from the broken entry, so that the full code is read from its
    // first digit.
    tap(windowSize().centre());
    tapCorners(code);
    EXPECT_THAT(toastsOfARequest(), ElementsAre(StartsWith("------ SEND - [Module - ")));
    tapCorners(code);
    EXPECT_THAT(toastsOfARequest(), IsEmpty());
}

}  // namespace
}  // namespace korvani
