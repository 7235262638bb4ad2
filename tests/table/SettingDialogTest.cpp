/*
 * Works the host's dialog for the table settings: choices are tapped, bets and passwords typed,
 * and the requests compared with what was entered. The server here either stays silent or refuses,
 * so the dialog must go on showing the table's own values. Input that the dialog turns down itself
 * gives a message and no request. The last suite repeats the messages at several window sizes to
 * see that they cover nothing.
 */
#include "Classes/games/phom/SettingDialog.hpp"
#include "Classes/games/samloc/SettingDialog.hpp"
#include "Classes/games/thirteen/SettingDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/support/client/AtSettings.hpp"
#include "tests/support/client/Toasts.hpp"

namespace korvani {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* BadBet = "Nhập lại chip cược đi bạn ơi";
constexpr const char* TooPoor = "Bạn không đủ tiền ở mức cược này.";

struct TableSettings : test::AtSettings {
    void enter(std::string_view box, std::string_view text) {
        tap(box);
        type(text);
        pressEnter();
    }

    static std::string textIn(std::string_view box) {
        // The text field has to be the last child of its box, because the result of the cast is
        // used at once.
        return dynamic_cast<engine::TextField*>(find(box)->children().back())->text();
    }
};

TEST_F(TableSettings, AChoiceIsSentAndSnapsBackWhenRefused) {
    openSettings({.bet = 1000, .turnSeconds = 30, .password = "abc"});
    EXPECT_TRUE(find<SettingDialog::Thirteen>());
    EXPECT_EQ(textIn("betNodeBg"), "1.000");
    EXPECT_EQ(textIn("passNodeBg"), "abc");
    EXPECT_TRUE(sees("abc"));

    // The table already has 4 players and 30 seconds, so tapping those sends nothing, even 30s
    // straight after 10s. The other three taps each send a request without waiting for an answer.
    for (const char* cell : {"4", "2", "10s", "30s", "15s"})
        tapText(cell);
    EXPECT_THAT(chosen(), ElementsAre("2", "15s"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(change(Setting::MaxPlayer, 2), change(Setting::Time, 10),
                                                   change(Setting::Time, 15)));
    // A single refusal puts both rows back to the table's values.
    refuseChange();
    EXPECT_THAT(chosen(), ElementsAre("4", "30s"));
}

TEST_F(TableSettings, AGuestNeverGetsTheDialogThatShowsThePassword) {
    sit({.password = "abc", .players = {{1, "an"}, {2, "me"}}});
    // Sent directly, as a guest has no setting button to tap; the dialog itself must stay away.
    event::ShowSetting.dispatch();
    settle();
    EXPECT_FALSE(find<SettingDialog>());
    EXPECT_FALSE(sees("abc"));
}

TEST_F(TableSettings, ABetMustBeDigitsThatFitAndThatTheHostHoldsTwice) {
    // A bet of 2000 needs 4000 chips, so 3999 is one short. An empty box and the unchanged 1000
    // are passed over without a message. 2147483647 is the largest 32-bit int and is sent, one
    // more is refused, and 18446744073709551617 is 2^64 + 1, which would turn into 1 if it wrapped
    // in 64 bits. A sent value of 0 means that no request is expected.
    const struct {
        const char* typed;
        long long chips;
        const char* refusal;
        int sent;
    } cases[] = {{"2000", 4000, nullptr, 2000},
                 {"2000", 3999, TooPoor, 0},
                 {"1.000", 4000, BadBet, 0},
                 {"-5", 4000, BadBet, 0},
                 {"", 4000, nullptr, 0},
                 {"1000", 4000, nullptr, 0},
                 {"2147483647", 1LL << 40, nullptr, 2147483647},
                 {"2147483648", 1LL << 40, BadBet, 0},
                 {"18446744073709551617", 1LL << 40, BadBet, 0}};
    openSettings({.bet = 1000});
    for (const auto& [typed, chips, refusal, sent] : cases) {
        SCOPED_TRACE(typed);
        GamerManager::getInstance()->me()->setChip(chips);
        enter("betNodeBg", typed);
        wait(1);
        // Compares pointers, not text, so a row must name one of the two constants or nullptr.
        EXPECT_EQ(sees(BadBet), refusal == BadBet);
        EXPECT_EQ(sees(TooPoor), refusal == TooPoor);
        EXPECT_EQ(server.takeRequests(), std::vector(sent ? 1 : 0, change(Setting::BetChip, sent)));
        EXPECT_EQ(textIn("betNodeBg"), "1.000");
        // Lets the message go, or the next case would still see it.
        wait(3);
    }
}

TEST_F(TableSettings, APasswordIsPlainLettersAndDigitsAndAnEmptyOneOpensTheTable) {
    openSettings({.password = "abc"});
    // The first three hold a space, a dash and a letter outside ASCII; the last is the password
    // the table already has. None of them may reach the server.
    for (const char* typed : {"a b", "a-b", "tết", "abc"}) {
        enter("passNodeBg", typed);
        EXPECT_EQ(textIn("passNodeBg"), "abc");
    }
    EXPECT_TRUE(comesToSee("Mật khẩu là các ký tự thường hoặc số"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // Capitals and the underscore pass too. Unlike an empty bet, an empty password is a change and
    // is sent.
    enter("passNodeBg", "Xuan_9");
    enter("passNodeBg", "");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(change(Setting::Pass, "Xuan_9"), change(Setting::Pass, "")));
}

TEST_F(TableSettings, AnAnswerDoesNotSpoilWhatIsBeingTyped) {
    openSettings();
    tap("betNodeBg");
    type("20");
    // The refusal arrives between "20" and "00". If it reset the box, the bet sent would not be
    // 2000.
    refuseChange();
    type("00");
    pressEnter();
    EXPECT_THAT(server.takeRequests(), ElementsAre(change(Setting::BetChip, 2000)));
}

TEST_F(TableSettings, SamLocAndPhomOpenTheirOwnWhichDoneCloses) {
    for (const GameType game : {GameType::SamLoc, GameType::Phom}) {
        openSettings({.game = game, .turnSeconds = 15});
        EXPECT_EQ(find<SettingDialog::SamLoc>() != nullptr, game == GameType::SamLoc);
        EXPECT_EQ(find<SettingDialog::Phom>() != nullptr, game == GameType::Phom);
        EXPECT_THAT(chosen(), ElementsAre("4", "15s"));
        tap("btnDone");
        settle();
        EXPECT_FALSE(find<SettingDialog>());
    }
}

struct TableSettingsToasts : test::WindowOfParam, TableSettings {};

/// The refusals of the boxes and the table's word on a change rise through a band of the dialog that holds
/// nothing to read or to press.
TEST_P(TableSettingsToasts, RiseClearOfEveryRowAndTheButton) {
    for (const GameType game : {GameType::Thirteen, GameType::ChinesePoker}) {
        SCOPED_TRACE(static_cast<int>(game));
        openSettings({.game = game, .bet = 1000, .password = "abc"});
        auto* dialog = find<SettingDialog>();
        ASSERT_TRUE(dialog);
        // The dialog refuses both by itself, one for its dot and one for its space, so these
        // messages need no answer from the server.
        for (const auto& [box, typed] : {std::pair{"betNodeBg", "1.000"}, std::pair{"passNodeBg", "a b"}}) {
            enter(box, typed);
            ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1)) << box;
            expectToastsClearOf(*this, dialog);
        }
        tapText("3");
        // The third message comes from the server's side, in answer to the change of players just
        // tapped.
        refuseChange();
        ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
        expectToastsClearOf(*this, dialog);
        tap("btnDone");
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, TableSettingsToasts,
                         testing::Values("1280x720", "1024x768", "2400x1080"));

}  // namespace
}  // namespace korvani
