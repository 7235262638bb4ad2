#include "Classes/lobby/invitations/InviteNode.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/zk/ZKDialogManager.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float StaySeconds = 8;

}  // namespace

class InviteNode::Impl final : public InviteNode {
public:
    Impl() { setTouchable(true); }

    void show(GameType game, RoomIndex room, unsigned tableId, long long bet, const std::string& password,
              const GamerInfo* inviter) override {
        header_->setText(format("%s mời bạn chơi", UIUtils::shownName(*inviter).c_str()));
        tableInfo_->setText(format("%s - %s - Bàn %u",
                                   GameTypeHelper::getVeryShortGameNameByType(game).c_str(),
                                   RoomHelper::getName(room).c_str(), tableId));
        chipLabel_->setText(format("Cược %s", InfoUtils::formatWithCommas(bet).c_str()));
        table_ = {game, room, tableId, password};

        setPosition(outOfSight());
        run(act::sequence({act::moveTo(SlideSeconds, {}), act::delay(StaySeconds), slideOut()}));
        startUpdates();
    }

private:
    struct Table {
        GameType game{};
        RoomIndex room{};
        unsigned id = 0;
        std::string password;
    };

    void onAssignMember(Members& members) override {
        members.bind("header", header_);
        members.bind("tableInfoLabel", tableInfo_);
        members.bind("chipLabel", chipLabel_);
        members.bind("btnNo", btnNo_);
        members.bind("btnOk", btnOk_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onNoClicked", this, &Impl::dismiss);
        selectors.bind("onOkClicked", this, &Impl::accept);
    }

    /// A dialog comes before the banner, which would run under it: the banner stands aside meanwhile, and
    /// its time runs on.
    void update(float) override {
        const bool clear = !zk::ZKDialogManager::getInstance()->getCurrentDialog();
        if (isVisible() != clear)
            setVisible(clear);
    }

    /// The buttons that the banner covers are out of reach.
    Claim onTouchBegan(const Touch& touch) override {
        return contains(touch.location) ? Claim::Swallow : Claim::None;
    }

    void accept() {
        TableManager::getInstance()->requestJoin(table_.game, table_.room, table_.id, table_.password);
        dismiss();
    }

    void dismiss() {
        stopActions();
        run(slideOut());
    }

    Point outOfSight() const { return {0, size().height}; }
    Action* slideOut() const {
        return act::sequence({act::moveTo(SlideSeconds, outOfSight()), act::removeSelf()});
    }

    Label* header_ = nullptr;
    Label* tableInfo_ = nullptr;
    Label* chipLabel_ = nullptr;
    ControlButton* btnNo_ = nullptr;
    ControlButton* btnOk_ = nullptr;
    Table table_;
};

InviteNode* InviteNode::create() {
    return make<Impl>();
}

InviteNode* InviteNode::openNode() {
    return GReaderUtils::requireNode<InviteNode>("node/InviteNode");
}

void InviteNode::listen(Node* owner, Node* slot) {
    event::OnInvite.listen(owner, [slot](const auto&... invitation) {
        slot->removeAllChildren();
        InviteNode* banner = openNode();
        slot->addChild(banner);
        banner->show(invitation...);
    });
}

}  // namespace korvani
