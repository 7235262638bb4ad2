/*
 * Runs the screen of a joined table: it opens the board of the current game, writes the heading
 * and reacts to messages, buzzes, thrown items, kicks and changed settings. The work on the
 * layout's members is in Impl, while entering, the transition and the back key are in the base
 * class and so work without a layout. Loading fills the screen, onEnter connects the events, and
 * onEntered later starts either the settings event or the rebuilding of a hand.
 */
#include "Classes/table/scene/GameScene.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/games/chinesepoker/Board.hpp"
#include "Classes/games/phom/Board.hpp"
#include "Classes/games/samloc/Board.hpp"
#include "Classes/games/thirteen/Board.hpp"
#include "Classes/lobby/tables/rows/RowItem.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/table/board/GameBoard.hpp"
#include "Classes/table/effects/MessageNode.hpp"
#include "Classes/table/scene/Leaving.hpp"
#include "Classes/table/scene/SettingNotice.hpp"
#include "Classes/table/scene/TableTalk.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/Background.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

// Puts the board beneath the container's other children of higher order.
constexpr int BoardZOrder = -1000;
constexpr float OpeningSeconds = 0.5f;

}  // namespace

class GameScene::Impl final : public GameScene {
    void onAssignMember(Members& members) override {
        members.bind("btnBack", btnBack_);
        members.bind("btnSoundOn", btnSoundOn_);
        members.bind("btnSoundOff", btnSoundOff_);
        members.bind("background", background_);
        members.bind("messageNode", messageNode_);
        members.bind("tableInfoLabel", tableInfoLabel_);
        members.bind("chipLabel", chipLabel_);
        members.bind("container", container_);
        members.bind("timeNode", timeNode_);
        members.bind("chiAce", chiAce_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onBackClicked", onBackClicked);
        selectors.bind("onSoundClicked", this, &Impl::onSoundClicked);
    }

    void onLoaded() override {
        // Without a board for the game the scene still opens, with its heading and buttons.
        if (GameBoard* board = GameBoard::openBoard(GameTypeManager::getInstance()->getType()))
            container_->addChild(board, BoardZOrder);
        // The banner stays hidden until the first buzz.
        messageNode_->setVisible(false);
        updateTableInfo();
        updateSoundButtons();
    }

    void onEnter() override {
        GameScene::onEnter();
        UIUtils::fitScreen(background_);
        event::OnMessage.listen(this, TableTalk::route);
        event::OnBuzz.listen(this, &Impl::showBuzz);
        event::ThrowItemEventImpl.listen(this, TableTalk::throwItem);
        event::OnGameKickImpl.listen(this, Leaving::onKicked);
        event::UpdateTableSetting.listen(this, &Impl::onSettingChanged);
    }

    // Called at loading and again after an announced change of setting. With no table the labels
    // keep their present text.
    void updateTableInfo() {
        TableInfo* table = seating::table();
        if (!table)
            return;
        const GameType game = GameTypeManager::getInstance()->getType();
        // The room's name comes from the sort stored for this game, not from the table.
        const std::string room = RoomHelper::getName(data::TableFooterSort.get(game));
        tableInfoLabel_->setText(format("%s - Bàn %d", GameTypeHelper::getShortGameNameByType(game).c_str(),
                                        static_cast<int>(table->getId())));
        chipLabel_->setText(room + " - " + InfoUtils::formatAmount(table->getChip()));
        timeNode_->setTable(table);
    }

    void updateSoundButtons() {
        btnSoundOn_->setVisible(SoundManager::getInstance()->soundEnable());
        // Derived from the other button, so exactly one of the two is shown.
        btnSoundOff_->setVisible(!btnSoundOn_->isVisible());
    }

    void onSoundClicked(const ControlButton* sender) {
        // Both buttons come here, and the sender tells them apart: a press on btnSoundOn_, shown
        // while sound is on, turns it off, and a press on the other turns it on.
        const bool enable = sender != btnSoundOn_;
        // Played before the switch, so the click falls under the old setting.
        playSound(SoundId::ButtonClick);
        SoundManager::getInstance()->setSoundEnable(enable);
        AnalyticHandler::getInstance()->logNoneGamePlay(format("Sound %s", enable ? "ON" : "OFF"), "", 1);
        updateSoundButtons();
    }

    void showBuzz(const GamerInfo* sender) {
        if (!sender)
            return;
        messageNode_->stopActions();
        // A shake that was cut short could leave the banner out of place, so it is centred after
        // the stop and before the new shake begins.
        messageNode_->setPosition(windowSize().centre());
        messageNode_->runAnimation(sender->getUserName(), TableTalk::pickBuzzPhrase());
    }

    void onSettingChanged(int code, unsigned char kind) {
        // A failed change is reported by its code and leaves the heading as it was.
        if (code != Code::Success)
            return toast(code);
        // This check guards the dereference of the table below, and keeps kinds without a notice
        // from refreshing the heading.
        if (!seating::table() || !isAnnouncedSetting(kind))
            return;
        updateTableInfo();
        announceSetting(kind, *seating::table());
    }

    ControlButton* btnBack_ = nullptr;
    ControlButton* btnSoundOn_ = nullptr;
    ControlButton* btnSoundOff_ = nullptr;
    Background* background_ = nullptr;
    MessageNode* messageNode_ = nullptr;
    Label* tableInfoLabel_ = nullptr;
    Label* chipLabel_ = nullptr;
    Node* container_ = nullptr;
    RowItem::Info* timeNode_ = nullptr;
    Sprite* chiAce_ = nullptr;
};

// The loaders are registered before the scene is made, so they are in place when onLoaded opens
// the board. The names are those by which the layouts ask for the classes.
GameScene* GameScene::create() {
    zk::registerLoader<RowItem::Info>("RowItem-Info");
    zk::registerLoader<thirteen::Board>("ThirteenBoard");
    zk::registerLoader<chinesepoker::Board>("ChinesePokerBoard");
    zk::registerLoader<samloc::Board>("SamLocBoard");
    zk::registerLoader<phom::Board>("PhomBoard");
    return make<Impl>();
}

GameScene* GameScene::openScene(bool reconnect) {
    auto* scene = GReaderUtils::openNode<GameScene>("GameScene");
    if (!scene)
        scene = make<GameScene>();
    scene->reconnect_ = reconnect;
    return scene;
}

Scene* GameScene::getTransition(Scene* scene) {
    return scene->withTransition(Transition::MoveInFromRight, TransitionSceneTime);
}

void GameScene::onEntered() {
    BaseScene::onEntered();
    AnalyticHandler::getInstance()->logScreen("GameScene");
    // The flag is cleared as it is read, so a later entry of the same scene takes the ordinary way
    // and does not rebuild the hand again.
    if (!std::exchange(reconnect_, false))
        return after(OpeningSeconds, [] { event::ShowSetting.dispatch(); });

    // The hand goes on beneath a dialog, and a rebuilding that it had put off would undo that.
    Node* timer = make<zk::Unpausable<Node>>();
    // The delay belongs to this child and not to the scene, because the child is of the unpausable
    // kind.
    addChild(timer);
    timer->after(OpeningSeconds, [] { event::ReConectImpl.dispatch(); });
}

// Static because it needs nothing from the scene; the back button and the back key share it.
// Whether the player may go is decided in Leaving.
void GameScene::onBackClicked() {
    playSound(SoundId::ButtonClick);
    AnalyticHandler::getInstance()->logKeyPress("Back-Click", "", 1);
    Leaving::ask();
}

}  // namespace korvani
