#include "tests/support/client/AtSettings.hpp"

namespace korvani {
namespace {

using testing::ElementsAre;
using MauBinhSettings = test::AtSettings;

TEST_F(MauBinhSettings, TheAceSwitchFlipsAtOnceAtMostOnceASecondAndBackWhenRefused) {
    openSettings({.game = GameType::ChinesePoker, .turnSeconds = 60, .chiAt = true});
    EXPECT_THAT(chosen(), ElementsAre("4"));

    tap("btnSelect");
    tap("btnUnSelect");
    EXPECT_FALSE(find("btnSelect"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(change(Setting::Ace, false)));

    refuseChange();
    EXPECT_TRUE(find("btnSelect") && !find("btnUnSelect"));
}

}  // namespace
}  // namespace korvani
