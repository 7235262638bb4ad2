/*
 * Draws the avatar of a seat from its player's record and from the states set by the table. Each
 * of the three states is kept as a value and shown through the layout nodes registered for it.
 * onAssignMember fills these lists, onLoaded hides the marks and bubbles, and onEnter starts
 * listening and draws the seat. From then on updateUI derives the states from the record, and
 * setInGameState starts the ring when another player's turn begins. In-game marks depend on two
 * states at once, so both setters end in showInGameMarks.
 */
#include "Classes/table/avatars/AdvanceAvatar.hpp"

#include "Classes/lobby/invitations/InviteDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/avatars/TurnRing.hpp"
#include "Classes/table/chat/ChatFrames.hpp"
#include "Classes/table/chat/ChatText.hpp"
#include "Classes/table/chat/Emotion.hpp"
#include "Classes/table/dialogs/GamerInfoDialog.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

/// The nodes that stand for the values of one state. A value may have several.
template <class State>
class Marks {
public:
    // Returns a reference to a new empty slot, which bind then fills. Entries of a multimap stay
    // where they are when others are added, so earlier references remain valid.
    Node*& add(State state) { return nodes_.emplace(state, nullptr)->second; }

    // An empty optional equals no state and so hides every node. The nodes are used without a null
    // check, so the slots must be bound before the first call.
    void showOnly(std::optional<State> shown) const {
        for (const auto& [state, node] : nodes_) {
            // This also halts the animation of a node that stays visible.
            node->stopActions();
            node->setVisible(state == shown);
        }
    }

private:
    std::multimap<State, Node*> nodes_;
};

}  // namespace

class AvatarNode::Advance::Impl final : public Advance {
public:
    AvatarState getState() const override { return state_; }
    AvatarGameState getGameState() const override { return gameState_; }
    AvatarInGameState getInGameState() const override { return inGameState_; }
    bool isAdmin() const override { return getGamer() && getGamer()->isAdmin(); }
    Emotion* getEmotion() const override { return emotion_; }
    ChatText* getChatText() const override { return chatText_; }

    void setState(AvatarState state) override {
        state_ = state;
        stateNodes_.showOnly(state);
    }

    // The in-game state is left as it was, so a return to Playing shows the last one again.
    void setGameState(AvatarGameState state) override {
        gameState_ = state;
        gameStateNodes_.showOnly(state);
        showInGameMarks();
    }

    // The value is stored even when the player is not in a game, and its marks appear once the
    // game state becomes Playing. No state set here stops a running ring; that is the task of
    // resetUI.
    void setInGameState(AvatarInGameState state) override {
        inGameState_ = state;
        showInGameMarks();
        // The table supplies the timer type. Without a table the marks still change, but no ring
        // starts.
        const TableInfo* table = TableManager::getInstance()->getCurrentTable();
        if (state == AvatarInGameState::InTurn && getGamer() != GamerManager::getInstance()->me() && table)
            beginInTurnWaiting(table->getTimerType());
    }

    void beginInTurnWaiting(TimerType type) override {
        float seconds = TimerTypeHelper::getValue(type);
        if (GamerInfo* gamer = getGamer(); gamer && gamer->getCurrentTimeOut() > 0) {
            // The remaining time is used once: 7.8 seconds left start a ring of 7, and the zero
            // written back gives the next turn its full time.
            seconds = std::floor(gamer->getCurrentTimeOut());
            gamer->setCurrentTimeOut(0);
        }
        ring_.start(seconds);
    }

    void updateUI() override {
        Advance::updateUI();
        if (const GamerInfo* gamer = getGamer()) {
            showStanding(*gamer);
            showIdentity(*gamer);
            setState(AvatarState::Normal);
        } else {
            // Leaving Playing also hides the in-game marks that the previous player may have left.
            setGameState(AvatarGameState::Normal);
            setState(AvatarState::Waiting);
        }
    }

    // A free seat needs nothing here, because updateUI has already put its game state back to
    // Normal.
    void reset() override {
        if (getGamer())
            setGameState(AvatarGameState::Normal);
    }

    // Works before the first turn too, as TurnRing skips a ring it has not made yet.
    void resetUI() override { ring_.stop(); }

private:
    // The strings are the names of nodes in the layout, so a name has to change in both places.
    void onAssignMember(Members& members) override {
        Advance::onAssignMember(members);
        ring_.bind(members);
        members.bind("crownSprite", crownSprite_);
        members.bind("hostStarBackground", hostStarBackground_);
        members.bind("starBackground", starBackground_);
        members.bind("nameLabel", nameLabel_);
        members.bind("moneyLabel", moneyLabel_);
        members.bind("normalNode", stateNodes_.add(AvatarState::Normal));
        members.bind("waitingNode", stateNodes_.add(AvatarState::Waiting));
        members.bind("lockedNode", stateNodes_.add(AvatarState::Locked));
        members.bind("normalState", gameStateNodes_.add(AvatarGameState::Normal));
        members.bind("readyState", gameStateNodes_.add(AvatarGameState::Ready));
        members.bind("playingState", gameStateNodes_.add(AvatarGameState::Playing));
        members.bind("waitingState", inGameStateNodes_.add(AvatarInGameState::Waiting));
        // InTurn is registered three times, and each call to add makes a slot of its own, so the
        // three nodes appear and vanish together.
        members.bind("inTurnState", inGameStateNodes_.add(AvatarInGameState::InTurn));
        members.bind("inTurnStateContain", inGameStateNodes_.add(AvatarInGameState::InTurn));
        members.bind("inTurnStateBackground", inGameStateNodes_.add(AvatarInGameState::InTurn));
        members.bind("finishState", inGameStateNodes_.add(AvatarInGameState::Finished));
        members.bind("emotion", emotion_);
        members.bind("chatText", chatText_);
        members.bind("btnAdd", btnAdd_);
        members.bind("btnInfo", btnInfo_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        // onAddClicked is static and uses nothing of the seat, hence no object is passed.
        selectors.bind("onAddClicked", &Impl::onAddClicked);
        selectors.bind("onInfoClicked", this, &Impl::onInfoClicked);
    }

    void onLoaded() override {
        // Comes first because it records the opacities of all parts. exemptFromFading below takes
        // the bubbles out of that record, and would find nothing to erase if it ran earlier.
        Advance::onLoaded();
        gameStateNodes_.showOnly(std::nullopt);
        inGameStateNodes_.showOnly(std::nullopt);
        for (Node* bubble : std::initializer_list<Node*>{emotion_, chatText_}) {
            exemptFromFading(bubble);
            bubble->setVisible(false);
        }
    }

    void onEnter() override {
        Advance::onEnter();
        // The event names its sender and reaches every listening avatar, so showBubble sorts out
        // whose bubble it is.
        event::OnEmotion.listen(this, [this](const GamerInfo* sender, int number) {
            showBubble(emotion_, sender, emotionFrame(number));
        });
        event::OnChatText.listen(this, [this](const GamerInfo* sender, int number) {
            showBubble(chatText_, sender, chatTextFrame(number));
        });
        // setGamer draws nothing, so a player set before the avatar came on stage appears through
        // this call.
        updateUI();
    }

    // An admin who is ready gets no Ready mark. For a player in the game who is neither waiting
    // nor ranked, the in-game state stays untouched, so a change of chips in the middle of a turn
    // does not disturb the InTurn marks.
    void showStanding(const GamerInfo& gamer) {
        if (!gamer.isPlaying())
            return setGameState(gamer.isReady() && !isAdmin() ? AvatarGameState::Ready
                                                              : AvatarGameState::Normal);
        setGameState(AvatarGameState::Playing);
        if (gamer.isWaiting())
            setInGameState(AvatarInGameState::Waiting);
        else if (gamer.getRank() != WinnerRank{})
            setInGameState(AvatarInGameState::Finished);
    }

    // Needs a player, since shortName reads the record unchecked. Exactly one of the two star
    // backgrounds is visible, depending on who is admin.
    void showIdentity(const GamerInfo& gamer) {
        nameLabel_->setText(shortName());
        moneyLabel_->setText(InfoUtils::formatShort(gamer.getChip()));
        crownSprite_->setVisible(isAdmin());
        hostStarBackground_->setVisible(isAdmin());
        starBackground_->setVisible(!isAdmin());
    }

    void showInGameMarks() {
        const bool playing = gameState_ == AvatarGameState::Playing;
        inGameStateNodes_.showOnly(playing ? std::optional(inGameState_) : std::nullopt);
        // A player who has passed stays dimmed while waiting.
        if (!playing || inGameState_ != AvatarInGameState::Waiting)
            fadeTo(0, 100, false);
    }

    // A null sender would match the null player of a free seat, so it is ruled out before the
    // comparison. A missing frame shows no bubble.
    template <class Bubble>
    void showBubble(Bubble* bubble, const GamerInfo* sender, SpriteFrame* frame) const {
        if (sender && sender == getGamer() && frame)
            bubble->runAnimation(frame);
    }

    void onInfoClicked() {
        if (!getGamer())
            return;
        playSound(SoundId::ButtonClick);
        // openDialog can yield no dialog, in which case the tap ends with its sound.
        if (GamerInfoDialog* popup = GamerInfoDialog::openDialog(getGamer()))
            popup->show();
    }

    static void onAddClicked() {
        // The gate stands before the sound, so a refused tap is silent.
        if (!RepeatGate::pass("AddClicked"))
            return;
        playSound(SoundId::ButtonClick);
        // The request for players waits for the callback at the end of the dialog's opening.
        InviteDialog::openDialog()
            ->addShowEndedCallback([] { TaskManager::getInstance()->requestInvitablePlayers(); })
            ->show();
    }

    AvatarState state_{};
    AvatarGameState gameState_{};
    AvatarInGameState inGameState_{};
    Marks<AvatarState> stateNodes_;
    Marks<AvatarGameState> gameStateNodes_;
    Marks<AvatarInGameState> inGameStateNodes_;
    TurnRing ring_;

    Sprite* crownSprite_ = nullptr;
    Sprite* hostStarBackground_ = nullptr;
    Sprite* starBackground_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Emotion* emotion_ = nullptr;
    ChatText* chatText_ = nullptr;
    ControlButton* btnAdd_ = nullptr;
    ControlButton* btnInfo_ = nullptr;
};

// Callers get the abstract type, so the layout bindings can change without touching the header.
AvatarNode::Advance* AvatarNode::Advance::create() {
    return make<Impl>();
}

}  // namespace korvani
