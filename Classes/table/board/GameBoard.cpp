/*
 * Opens the board layout for a game type and gives boards their common ground: seat lookup, the
 * banner effect and the relay of thrown items. Lookups go through seats_, keyed by screen
 * position; a server seat number is first turned into a position by PositionManager.
 */
#include "Classes/table/board/GameBoard.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/table/control/GamerControl.hpp"
#include "Classes/table/seats/GamerNode.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

/// A banner waits for the cards that it announces to land.
constexpr float BannerDelay = 0.275f;
constexpr float BannerPopSeconds = 0.05f;
constexpr float BannerHoldSeconds = 1;
constexpr float BannerFadeSeconds = 0.5f;

}  // namespace

GameBoard* GameBoard::openBoard(GameType type) {
    // Rows are picked by game type, so their order matters; the first two types share one layout.
    constexpr std::array Layouts{"thirteen/board/ThirteenBoard", "thirteen/board/ThirteenBoard",
                                 "chinese_poker/board/ChinesePokerBoard", "samloc/board/SamLocBoard",
                                 "phom/board/PhomBoard"};
    const char* layout = rowOf<const char*>(Layouts, type, nullptr);
    return layout ? openNode(layout) : nullptr;
}

GameBoard* GameBoard::openNode(const std::string& path) {
    return GReaderUtils::openNode<GameBoard>(path);
}

void GameBoard::animation(Sprite* sprite) {
    // A banner may be shown again while its last run is going. Stopping that run keeps its fade
    // and hide from cutting the new one short, and the resets undo its end state of scale 2 and
    // opacity 0.
    sprite->stopActions();
    sprite->setScale(0);
    sprite->setOpacity(Opaque);
    sprite->setVisible(true);
    sprite->run(act::sequence(
        {act::delay(BannerDelay), act::elasticInOut(act::scaleTo(BannerPopSeconds, 1), BannerPopSeconds),
         act::delay(BannerHoldSeconds),
         act::together({act::fadeOut(BannerFadeSeconds), act::scaleTo(BannerFadeSeconds, 2)}), act::hide()}));
}

GamerNode* GameBoard::seatAt(UIPosition position) const {
    // at() would throw for a position without a seat.
    return seats_.contains(position) ? seats_.at(position) : nullptr;
}

GamerNode* GameBoard::seatAt(int seat) const {
    return seatAt(PositionManager::getInstance()->getPositionPlaceBy(seat));
}

void GameBoard::onAssignMember(Members& members) {
    members.bind("container", container_);
    members.bind("dealCardNode", dealCardNode_);
    members.bind("control", control_);
}

void GameBoard::onEnter() {
    event::ThrowItemEvent.listen(this, [this](long long, ThrowableItem item, GamerInfo* from, GamerInfo* to) {
        const GamerNode* thrower = seatAt(PositionManager::getInstance()->getUIPositionPlaceBy(from));
        const GamerNode* target = seatAt(PositionManager::getInstance()->getUIPositionPlaceBy(to));
        // If either player has no seat on this board, the throw is dropped.
        if (thrower && target)
            event::ThrowItemEventImpl.dispatch(item, thrower->worldPosition(), target->worldPosition());
    });
}

}  // namespace korvani
