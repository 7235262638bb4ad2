/*
 * Tests what goes on at a table besides the cards: the host's settings, chat, emotions, buzzing,
 * throwing things and kicking. The fixture first makes the server's table quiet, then walks the
 * client in as host, and in some tests seats three guests. The player acts through the screen,
 * whereas the guests act straight on the server through say. What the client shows is then checked
 * against the server's table.
 */
#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/table/avatars/AdvanceAvatar.hpp"
#include "Classes/table/dialogs/GamerInfoDialog.hpp"
#include "Classes/table/dialogs/SettingDialog.hpp"
#include "server/table/Table.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani {
namespace {

using testing::Contains;

constexpr int EmptyTable = 3;

/// The player hosts a table to which no computer player comes unasked.
struct TableTalkTour : test::Tour {
    void host(GameType game) {
        table = &server.table(game, EmptyTable);
        // Must come before the player walks in, or computer players could take the seats that the
        // tests count on. The bet of 500 differs from the 1000 that a test enters later.
        table->arrange({.settings = {.bet = 500}, .attractsComputers = false});
        ASSERT_NO_FATAL_FAILURE(walkToTable(game, EmptyTable));
        ASSERT_TRUE(reaches<SettingDialog>());
        settle();
    }

    /// Returns on the bare table, with three guests who sit at the left, the top and the right.
    void hostGuests(GameType game) {
        // A fatal failure inside a helper only returns from that helper. The macro passes it on,
        // so that nothing below runs without a table.
        ASSERT_NO_FATAL_FAILURE(host(game));
        tapText("Xong");
        table->regulars().takeSeats(3);
        wait(2);
    }

    void enter(std::string_view box, std::string_view text) {
        tap(box);
        type(text);
        pressEnter();
    }

    void say(int seat, const std::string& message) {
        // The seat must be taken, since the player found there is dereferenced. The message has
        // the form that the client's own pickers use, a prefix and the number of the choice.
        server.act(*table->playerAt(seat), ModuleType::Chat, ModuleType::Chat::Send, {{"message", message}});
    }

    server::Table* table = nullptr;
};

TEST_F(TableTalkTour, TheHostChangesEverySetting) {
    ASSERT_NO_FATAL_FAILURE(host(GameType::Thirteen));
    enter("betNodeBg", "1000");
    enter("passNodeBg", "tet_2027");
    tapText("3");
    tapText("15s");
    EXPECT_TRUE(comesToSee("Chủ phòng vừa cập nhật thời gian 15s"));
    // FieldsAre matches by position and needs a value for every field, so a change to the fields
    // of the settings has to be followed here.
    EXPECT_THAT(table->settings(), testing::FieldsAre(1000, 15, 3, "tet_2027", false));
    EXPECT_THAT(texts(find("betNodeBg")), Contains("1.000"));
    wait(4);
    screenshot("table-settings");

    tapText("Xong");
    settle();
    // With the limit at 3, one of the four places is locked, the host has one and two stay free.
    EXPECT_EQ(findAll("lockedNode").size(), 1);
    EXPECT_EQ(findAll("btnAdd").size(), 2);
    screenshot("table-free-seats");
}

TEST_F(TableTalkTour, TheHostOfMauBinhSwitchesTheAceRoundOn) {
    ASSERT_NO_FATAL_FAILURE(host(GameType::ChinesePoker));
    screenshot("chinesepoker-settings");
    tap("btnUnSelect");
    EXPECT_TRUE(comesToSee("Chủ phòng vừa chọn chi Át"));
    EXPECT_TRUE(table->settings().countsAces);
}

TEST_F(TableTalkTour, EverybodyChatsEmotesAndBuzzes) {
    ASSERT_NO_FATAL_FAILURE(hostGuests(GameType::Thirteen));
    // The 3s gives the lead to seat 1, the host's, so btnFire comes without waiting for a guest to
    // play.
    server.stackDeck({{1, "3s"}});
    tap("btnBegin");
    ASSERT_TRUE(waitUntil([] { return find("btnFire"); }));
    wait(3);
    tap("chatTextButton/btn");
    settle();
    screenshot("chat-picker");
    // The index of a choice is also the number in its picture's name, here 7.
    tap(findAll("detail/choice").at(7));
    for (const int seat : {2, 3, 4})
        say(seat, "MESSAGE:CHATTEXT:" + std::to_string(seat));
    settle();
    EXPECT_TRUE(seesFrame("chat-txt-default-7.png"));
    // One bubble for the player and one for each of the three guests.
    EXPECT_EQ(findAll("textBg").size(), 4);
    screenshot("chat");
    wait(4);

    tap("emotionButton/btn");
    settle();
    tap(findAll("detail/choice").at(3));
    for (const int seat : {2, 3, 4})
        say(seat, "MESSAGE:EMOTION:" + std::to_string(2 * seat));
    wait(2);
    EXPECT_TRUE(seesFrame("icon-3.png"));
    EXPECT_EQ(findAll("emotionShadow").size(), 4);
    screenshot("emotions");
    tap("emotionButton/btn");
    settle();
    screenshot("emotion-picker");
    tap("emotionButton/btn");
    settle();

    tap("btnBuzz");
    settle();
    EXPECT_THAT(texts(find("messageNode")), Contains(PlayerName));
    screenshot("buzz");
}

TEST_F(TableTalkTour, TheHostPeltsAGuestAndKicksThem) {
    ASSERT_NO_FATAL_FAILURE(hostGuests(GameType::Thirteen));
    // The name is read while the guest still sits there, because the kick empties the place and
    // the message needs it.
    const std::string guest = find<AvatarNode::Advance>("leftGamer/avatar")->getGamer()->getUserName();
    tap("leftGamer/btnInfo");
    settle();
    screenshot("player-popup");

    tap("btnThrowTomato");
    // The splash is polled for, as it is only one stage of the throw and a fixed wait could miss
    // it.
    EXPECT_TRUE(waitUntil([] { return seesFrame("tomato_smash.png"); }));
    tap("btnThrowEgg");
    EXPECT_TRUE(waitUntil([] { return seesFrame("egg_smash.png"); }));

    tap("btnKick");
    EXPECT_TRUE(comesToSee(guest + " đã bị kick"));
    settle();
    EXPECT_FALSE(find<GamerInfoDialog>());
    EXPECT_TRUE(find("leftGamer/btnAdd"));
    // Four sat at the table, and one has been kicked.
    EXPECT_EQ(table->players().size(), 3);
}

}  // namespace
}  // namespace korvani
