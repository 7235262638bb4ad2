/*
 * Checks the helpers that turn games, rooms and other enumerations into module numbers, names and
 * frames, and the manager that remembers the chosen game. The game set in that manager is shared
 * state: the winner ranks in the last test depend on it, so it is set before any code is
 * translated.
 */
#include <gmock/gmock.h>

#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/types/AccountType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/model/types/ThrowableItem.hpp"
#include "Classes/model/types/TimerType.hpp"
#include "Classes/model/types/UIPosition.hpp"
#include "Classes/model/types/WinnerRank.hpp"
#include "engine/storage/Store.hpp"

namespace korvani {
namespace {

TEST(GameType, MapsToItsModuleAndBack) {
    for (const GameType type : GameTypeHelper::getTypes()) {
        // The module number is the game's own number plus 35, so ChinesePoker, number 2, has
        // module 37.
        EXPECT_EQ(GameTypeHelper::getModuleByType(type), 35 + static_cast<int>(type));
        EXPECT_EQ(GameTypeHelper::getTypeByModule(35 + static_cast<int>(type)), type);
    }
    // One below the first module, which falls back to a real game and not to an invalid value.
    EXPECT_EQ(GameTypeHelper::getTypeByModule(34), GameType::Thirteen);
}

TEST(Enumerations, ANumberFromOutsideTheirRangeGivesTheDefault) {
    // One number lies below the ranges and two above. A helper that used them directly as an index
    // would read outside its table.
    for (const int number : {-1, 6, 1 << 30}) {
        EXPECT_EQ(GameTypeHelper::getShortGameNameByType(GameType{number}), "");
        EXPECT_EQ(GameTypeHelper::getModuleByType(GameType{number}), 0);
        EXPECT_EQ(RoomHelper::getName(RoomIndex{number}), "");
        // The default is not empty everywhere: a room falls back to Common, and a throwable item
        // below to the tomato's frame.
        EXPECT_EQ(RoomHelper::getMap()[number], RoomIndex::Common);
        EXPECT_EQ(TimerTypeHelper::getValue(TimerType{number}), 0);
        EXPECT_EQ(AccountUtils::getName(AccountType{number}), "");
        EXPECT_EQ(ThrowableItemHelper::getSmashFrameName(ThrowableItem{number}), "tomato_smash.png");
        EXPECT_TRUE(UIPositionHelper::getUIPosition(GameType{number}).empty());
    }
}

TEST(GameTypeManager, ResumesTheStoredGameAndRemembersTheOneBefore) {
    // Stored before the manager is first asked for here, because it takes its starting game from
    // this number.
    engine::store::set("CurrentType", 2);
    GameTypeManager* games = GameTypeManager::getInstance();
    EXPECT_EQ(games->getType(), GameType::ChinesePoker);
    // With no earlier game to report, the previous one equals the current one.
    EXPECT_EQ(games->getPrevType(), GameType::ChinesePoker);

    games->setType(GameType::SamLoc);
    games->setType(GameType::Phom);

    // The memory reaches one step back: SamLoc has pushed out ChinesePoker. The store holds the
    // newest game, Phom, as 4.
    EXPECT_EQ(games->getPrevType(), GameType::SamLoc);
    EXPECT_EQ(engine::store::get("CurrentType", 0), 4);
}

TEST(WinnerRank, EachGameAdmitsOnlyItsOwnResults) {
    // The same code can count in one game and not in another: -2 is a result in SamLoc and Phom,
    // and 6 is none in ChinesePoker or Phom. XiTo admits no code at all.
    const std::pair<GameType, std::vector<int>> cases[] = {
        {GameType::Thirteen, {-1, 1, 2, 3, 4, 5, 6}}, {GameType::ThirteenCounter, {-1, 1, 2, 3, 4, 5, 6}},
        {GameType::ChinesePoker, {1, 2, 3, 4, 5}},    {GameType::SamLoc, {-2, -1, 1, 2, 3, 4, 5, 6}},
        {GameType::Phom, {-2, -1, 1, 2, 3, 4, 5}},    {GameType::XiTo, {}},
    };
    for (const auto& [game, expected] : cases) {
        GameTypeManager::getInstance()->setType(game);
        std::vector<int> admitted;
        // The range goes two past the expected codes at either end, so a result wrongly admitted
        // beyond them would show up, as would 0 in the middle.
        for (int code = -4; code <= 8; ++code) {
            if (const WinnerRank rank = WinnerRankHelper::getWinnerRank(code); rank != WinnerRank::None)
                admitted.push_back(static_cast<int>(rank));
        }
        EXPECT_EQ(admitted, expected) << GameTypeHelper::getGameNameByType(game);
    }
}

}  // namespace
}  // namespace korvani
