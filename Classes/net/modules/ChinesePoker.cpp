/*
 * Follows the arranging of hands, in which players report when they are done, up to the comparison
 * that ends it.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Game::ChinesePoker;

void onDone(const ServerMessage& notice, TableInfo&) {
    GamerInfo* const gamer = notice.seatedGamer();
    if (!gamer)
        return;
    // A notice without cards leaves the present hand alone.
    if (const std::vector<Card> arranged = notice.cards("cards"); !arranged.empty())
        gamer->setCards(arranged);
    // "ready" can also be false, so the same notice takes a player's done mark back.
    gamer->setBinhDone(notice.get<bool>("ready"));
    event::chinesepoker::OnRangeDone.dispatch(gamer);
}

void onCompare(const ServerMessage& notice, TableInfo&) {
    // The players in the comparison are marked done before the event, including those who never
    // reported it.
    notice.updateGamers(GamerUpdate::Quietly, [](int, GamerInfo& gamer) { gamer.setBinhDone(true); });
    event::chinesepoker::OnCompare.dispatch();
}

}  // namespace

void Module::Game::ChinesePoker::init() {
    // Without this call the game would get neither its deal nor its restore.
    Game::init();
    bindActions({Codes::SwapCards, Codes::Done});
    bindTableEvent(Codes::Done, onDone);
    bindTableEvent(Codes::Compare, onCompare);
}

}  // namespace korvani
