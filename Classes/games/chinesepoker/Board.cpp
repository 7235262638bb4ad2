#include "Classes/games/chinesepoker/Board.hpp"

#include "Classes/games/chinesepoker/Control.hpp"
#include "Classes/games/chinesepoker/Gamer.hpp"
#include "Classes/games/chinesepoker/SettingDialog.hpp"
#include "Classes/games/chinesepoker/cards/BotHand.hpp"
#include "Classes/games/chinesepoker/cards/CSGroup.hpp"
#include "Classes/games/chinesepoker/cards/Deal.hpp"
#include "Classes/games/chinesepoker/status/CardsState.hpp"
#include "Classes/games/chinesepoker/status/EarnChip.hpp"
#include "Classes/games/chinesepoker/status/GamerCardsStatus.hpp"
#include "Classes/games/chinesepoker/status/GroupCardType.hpp"
#include "Classes/games/chinesepoker/status/RankNode.hpp"
#include "Classes/games/chinesepoker/status/ResultStep.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/rules/ChinesePokerLogic.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::chinesepoker {

using namespace engine;
using seating::me;

namespace {

constexpr float FirstRoundDelay = 0.1f;
constexpr float RoundSeconds = 3.5f;

void registerLoaders() {
    using zk::registerLoader;
    registerLoader<GroupCardType>("GroupCardType");
    registerLoader<GamerCardsStatus>("GamerCardsStatus");
    registerLoader<Cards::Deal>("BotCards");
    registerLoader<Cards::Deal>("OtherCards");
    registerLoader<CSGroup::Top>("GroupCard-Three");
    registerLoader<CSGroup5::Mid>("GroupCard-Mid");
    registerLoader<CSGroup5::Bot>("GroupCard-Bot");
    registerLoader<Cards::Hand::Bot>("BotHandCards");
    registerLoader<Cards::Hand::Other>("OtherHandCards");
    Gamer::registerLoaders();
    registerLoader<Control>("Control");
    registerLoader<EarnChip::ChinesePoker>("EarnChip");
    registerLoader<CardsState>("CardsState");
    registerLoader<RankNode::ChinesePoker>("ChinesePokerRankNode");
    registerLoader<ResultStep>("ResultStep");
    registerLoader<SettingDialog::ChinesePoker>("SettingDialog");
}

std::vector<RoundType> roundsToShow() {
    using enum RoundType;
    if (seating::table() && seating::table()->getChiAt())
        return {Top, Middle, Bottom, Ace, End};
    return {Top, Middle, Bottom, End};
}

void returnPlayersToIdle() {
    for (GamerInfo* gamer : seating::gamers()) {
        gamer->setBinhDone(false);
        gamer->setPlaying(false);
        event::UpdateGamerInfo.dispatch(gamer);
    }
}

}  // namespace

class Board::Impl final : public Board {
    void onAssignMember(Members& members) override {
        Board::onAssignMember(members);
        members.bind("resultStep", resultStep_);
    }

    void onLoaded() override {
        Board::onLoaded();
        if (const TableInfo* table = seating::table())
            Logic::ChinesePoker::getInstance()->setChiAce(table->getChiAt());
    }

    void onEnter() override {
        Board::onEnter();
        event::ReConectImpl.listen(this, &Impl::restore);
        event::chinesepoker::OnCompare.listen(this, &Impl::startComparison);
    }

    DialogBase* openSettings(TableInfo* table) const override {
        return SettingDialog::ChinesePoker::openDialog(table);
    }

    void onNewGame() override {
        stopComparisons();
        resultStep_->setVisible(false);
        Board::onNewGame();
    }

    void restore() {
        // The timer bar starts twice, and would use up the time that is left on the first of them.
        const float secondsLeft = me()->getCurrentTimeOut();
        restoreSeats();
        // An onlooker has nothing to arrange, nor has a player whose hand was compared before the scene
        // opened, or while it did: the comparison gave him a result.
        if (!seating::isInHand(me()))
            return;
        me()->setCurrentTimeOut(secondsLeft);

        botGamer()->setHandCards(me()->getCards());
        botGamer()->getHandCards()->setVisible(true);
        event::chinesepoker::HandCardState.dispatch();
        event::chinesepoker::NamingCards.dispatch();
        event::chinesepoker::UpdateControlState.dispatch();
        event::chinesepoker::UpdateProgressBar.dispatch();
    }

    void startComparison() {
        // After a stall both come at once, and the end of the deal would start the arranging.
        stopDeal();
        // The title that ended the last comparison would show until the first round replaces it.
        resultStep_->clear();
        resultStep_->setVisible(true);
        std::vector steps{act::delay(FirstRoundDelay)};
        for (const RoundType round : roundsToShow()) {
            steps.push_back(act::call([this, round] { showRound(round); }));
            steps.push_back(act::delay(RoundSeconds));
        }
        steps.push_back(act::call(returnPlayersToIdle));
        comparisons_.emplace_back(run(act::sequence(steps)));
    }

    void showRound(RoundType round) {
        resultStep_->showRound(round);
        event::chinesepoker::OnCompareDetail.dispatch(round);
    }

    /// After a stall the next hand can come before the last round, whose end would then make its players
    /// idle.
    void stopComparisons() {
        for (const Ptr<Action>& comparison : std::exchange(comparisons_, {}))
            comparison->end();
    }

    ResultStep* resultStep_ = nullptr;
    std::vector<Ptr<Action>> comparisons_;
};

Board* Board::create() {
    registerLoaders();
    return make<Impl>();
}

}  // namespace korvani::chinesepoker
