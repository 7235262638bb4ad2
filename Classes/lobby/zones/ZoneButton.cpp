/*
 * Draws the home-screen tiles and carries out a tap on one. Each game has one row in a constant
 * table, and whether that row has an announcement decides both sides of a tile: `onEnter` dims it,
 * and `action` shows a toast in place of the table list. A tap comes in through `onClicked`, which
 * plays the sound even when `action` then drops the tap as a repeat.
 */
#include "Classes/lobby/zones/ZoneButton.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int FewestStars = 5;
constexpr int MostStars = 10;
constexpr int ComingSoonOpacity = 110;

struct Zone {
    const char* layout;
    const char* analyticsAction;
    /// Only a game that cannot be played yet has these: its toast, and the mark that keeps it from repeating.
    const char* announcement = nullptr;
    const char* repeatMark = nullptr;
};

/// By game type.
constexpr std::array Zones{
    Zone{"node/zone/ThirteenButton", "Thirteen-Select"},
    Zone{"node/zone/ThirteenCounterButton", "ThirteenCounter-Select"},
    Zone{"node/zone/ChinesePokerButton", "ChinesePoker-Select"},
    Zone{"node/zone/SamLocButton", "SamLoc-Select"},
    Zone{"node/zone/PhomButton", "Phom-Select", "Phỏm sẽ được cập nhật ở phiên bản sau", "PhomClicked"},
    Zone{"node/zone/XiToButton", "XiTo-Select", "Xì Tố sẽ được cập nhật ở phiên bản sau", "XiToClicked"},
};

// The enum's value is the index, so the rows must stand in the order of `GameType`, and a new game
// needs a row of its own.
const Zone& zoneOf(GameType game) {
    return Zones[static_cast<std::size_t>(game)];
}

}  // namespace

ZoneButton* ZoneButton::openNode(GameType game) {
    return GReaderUtils::requireNode<ZoneButton>(zoneOf(game).layout);
}

void ZoneButton::onClicked() {
    playSound(SoundId::ButtonClick);
    action();
}

void ZoneButton::action() const {
    const Zone& zone = zoneOf(game_);
    // The gate is asked only about an announced game, as a playable one has a null mark. A repeat
    // ends here, before the log.
    if (zone.announcement && !RepeatGate::pass(zone.repeatMark))
        return;
    AnalyticHandler::getInstance()->logNoneGamePlay(zone.analyticsAction, "", 1);
    if (zone.announcement)
        toast(zone.announcement);
    else
        TableSelectScene::openScene(game_, false)->runScene(true);
}

void ZoneButton::onAssignMember(Members& members) {
    Button::onAssignMember(members);
    members.bind("container", container_);
    members.bind("animations", animations_);
}

void ZoneButton::onEnter() {
    Button::onEnter();
    StarParticle::scatter(animations_, FewestStars, MostStars);
    btn()->setEnabled(false);
    if (!zoneOf(game_).announcement)
        return;
    // Covers each state, so the tile stays dim whichever background shows.
    for (const ControlState state : ControlStates)
        btn()->background(state)->setOpacity(ComingSoonOpacity);
}

}  // namespace korvani
