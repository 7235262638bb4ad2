/*
 * Builds the one table-list screen and ties the lobby's server events to what the player sees.
 * `openScene` sets the game, takes the shared instance off its last parent and notes whether a
 * reload is wanted; the caller's `runScene` has the tables of a changed game laid out again, and
 * `onEntered` uses up the note. The listeners are added once, at load, so they also act while
 * another screen is showing. A finished join either ends the running wait for a seat or opens the
 * table directly.
 */
#include "Classes/lobby/scenes/TableSelectScene.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/dialogs/LostConnection.hpp"
#include "Classes/lobby/gifts/ChipButton.hpp"
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/lobby/profile/AvatarButton.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/lobby/tables/FilterButton.hpp"
#include "Classes/lobby/tables/QuickPlayButton.hpp"
#include "Classes/lobby/tables/TableBoard.hpp"
#include "Classes/lobby/tables/TableWait.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/Background.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int SceneTag = 100;

/// The chosen room comes first, since the player is waiting for that one.
void reloadTablesData(GameType game, RoomIndex chosen, bool wait) {
    // The stopwatch starts at the asking, not at the answer. `TableContainer` compares it with
    // 5,000,000 microseconds: coming back to the same game 3 seconds later finds the tables fresh
    // and asks for nothing, 6 seconds later asks again.
    TimeUtils::takeBegin(TimeUtils::TableDataStopwatch);
    TableManager::getInstance()->requestData(game, chosen);
    for (const RoomIndex room : RoomHelper::getTypes()) {
        if (room != chosen)
            TableManager::getInstance()->requestData(game, room);
    }
    // The requests are already out, so the wait is given nothing to send.
    if (wait)
        TableWait::forTables({});
}

/// A join that had no spinner, such as an accepted invitation, has nobody else to open the table.
void onJoinSuccess(const TableInfo*) {
    if (TableWait::isWaitingForSeat())
        event::DoneWaiting.dispatch(WaitingEventType::Joined);
    else
        TableWait::openTable();
}

// A running wait is ended before the reason is shown.
void onJoinFail(int code) {
    event::DoneWaiting.dispatch(WaitingEventType::JoinFailed);
    toast(code);
}

// A video that was broken off is not reported to the server, so only a watched one can lead to a
// reward.
void onVideoResult(bool watched) {
    if (watched)
        TaskManager::getInstance()->watchVideoDone();
}

void onGiftCodeResult(int code, const std::string&, long long chips) {
    if (code == Code::Success)
        RewardDialog::announce(chips);
    else
        toast(code);
}

// Compared by address: only an update that carries the very object held by `GamerManager` counts
// as the player's own. Those of other gamers pass without a refresh.
void onGamerUpdated(const GamerInfo* gamer) {
    if (gamer == GamerManager::getInstance()->me())
        event::GamerInfoNotifyEvent.dispatch();
}

}  // namespace

class TableSelectScene::Impl final : public TableSelectScene {
public:
    static Impl* shared() {
        // Never destroyed: it outlives every engine scene that wraps it.
        static const auto& scene = *new Ptr<Impl>(build());
        return scene;
    }

    // Must be called after `shared()` has returned. The first build runs `onEntered` itself, which
    // would use the flag up before the screen is ever shown.
    void setWait(bool wait) { wait_ = wait; }

    void runScene(bool animated) override {
        // With a changed game, each table held for the new one is marked in all its rooms, before
        // the base class puts the screen on. With the same game their layout is left as it is.
        if (Browsing::gameChanged()) {
            for (const auto& [room, tables] :
                 TableManager::getInstance()->getGameTableIndexInfos(Browsing::game())) {
                for (const auto& [position, table] : tables)
                    table->requestNeedLayout();
            }
        }
        TableSelectScene::runScene(animated);
    }

private:
    /// Its end of entering runs once at once, so that what it holds is set up, and it is reported as seen.
    static Impl* build() {
        Impl* scene = GReaderUtils::requireNode<Impl>("TableSelectScene");
        scene->onEntered();
        return scene;
    }

    void onAssignMember(Members& members) override {
        members.bind("btnBack", back_);
        members.bind("btnRefresh", refresh_);
        members.bind("background", background_);
        members.bind("tableBoard", board_);
        members.bind("filterButton", filter_);
        members.bind("avatarButton", avatar_);
        members.bind("chipButton", chips_);
        members.bind("quickPlayButton", quickPlay_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onBackClicked", onBackClicked);
        selectors.bind("onRefreshClicked", onRefreshClicked);
    }

    void onLoaded() override {
        setTag(SceneTag);
        // Done at load and not in `onEnter`, which runs at each visit and would add every listener
        // again, so that one join would be handled several times.
        addListeners();
    }

    void onEnter() override {
        TableSelectScene::onEnter();
        UIUtils::fitScreen(background_);
    }

    void onEntered() override {
        // Reading the flag also clears it, so one `openScene(game, true)` gives one reload and a
        // later entrance without `wait` gives none. The game and room are looked up when the
        // request is sent, and only the chosen room is asked for, unlike a refresh.
        if (std::exchange(wait_, false))
            TableWait::forTables(
                [] { TableManager::getInstance()->requestData(Browsing::game(), Browsing::room()); });
        TableSelectScene::onEntered();
        AnalyticHandler::getInstance()->logScreen("TableSelectScene");
    }

    Scene* getTransition(Scene* scene) override {
        return scene->withTransition(Transition::MoveInFromRight, TransitionSceneTime);
    }

    void onKeyBack() override { onBackClicked(); }

    /// These go on listening while the screen is off stage.
    void addListeners() {
        // Generic, since each event hands its listener different arguments.
        const auto listen = [this](const auto& event, auto listener) {
            listeners_.push_back(event.addListener(listener));
        };
        // `TableContainer` dispatches this when its tables are too old, so its requests take the
        // same path as the refresh button.
        listen(event::RequestTableData, reloadTablesData);
        listen(event::JoinTableSuccess, onJoinSuccess);
        listen(event::JoinTableFail, onJoinFail);
        listen(event::ReConect, restoreTable);
        listen(event::OnLoginKick, [] { LoginScene::openSignedOut(false)->runScene(true); });
        listen(event::ReLogin, [](int) { LoginScene::openSignedOut(true)->runScene(true); });
        listen(event::ServerLostConnect, offerToSignInAgain);
        listen(event::VideoServerResult, RewardDialog::announce);
        listen(event::VideoResult, onVideoResult);
        listen(event::UpdateGamerInfo, onGamerUpdated);
        listen(event::GiftCodeResult, onGiftCodeResult);
    }

    /// Unless the player is on the way out: the table would be dead by the time it showed.
    static void restoreTable() {
        const LoginServerManager* server = LoginServerManager::getInstance();
        if (server->isLogin() && !server->isLoggingOut())
            GameScene::openScene(true)->runScene(false);
    }

    static void onBackClicked() {
        playSound(SoundId::ButtonClick);
        AnalyticHandler::getInstance()->logKeyPress("Back-Click", "", 1);
        HomeScene::openScene()->runScene(true);
    }

    // Asks for all rooms, not just the visible one, and so restarts the freshness period too.
    static void onRefreshClicked() {
        playSound(SoundId::ButtonClick);
        reloadTablesData(Browsing::game(), Browsing::room(), true);
    }

    ControlButton* back_ = nullptr;
    ControlButton* refresh_ = nullptr;
    Background* background_ = nullptr;
    TableBoard* board_ = nullptr;
    FilterButton* filter_ = nullptr;
    AvatarButton* avatar_ = nullptr;
    ChipButton* chips_ = nullptr;
    QuickPlayButton* quickPlay_ = nullptr;

    // Filled once by `addListeners` and not emptied when the screen is left.
    std::vector<Subscription> listeners_;
    bool wait_ = false;
};

TableSelectScene* TableSelectScene::create() {
    // Registered before the node is made, so the class name is known by the time the layout's
    // children are built.
    zk::registerLoader<TableBoard>("TableBoard");
    return make<Impl>();
}

TableSelectScene* TableSelectScene::openScene(GameType game, bool wait) {
    // The game goes first, because `runScene` and `onEntered` read it through `Browsing`.
    GameTypeManager::getInstance()->setType(game);
    Impl* scene = Impl::shared();
    // The same node is shown on every visit, so it has to leave its former parent before it can be
    // placed in a new scene.
    scene->detach();
    scene->setWait(wait);
    scene->clearTransitionAction();
    return scene;
}

}  // namespace korvani
