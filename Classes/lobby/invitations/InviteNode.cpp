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
        setVisible(false);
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
    /// its time stands still, so that it comes in, or comes back, for the rest of it once the dialog has
    /// gone.
    void update(float seconds) override {
        const bool clear = !zk::ZKDialogManager::getInstance()->getCurrentDialog();
        if (isVisible() != clear)
            setVisible(clear);
        if (!clear || leaving_)
            return;
        if (shownFor_ == 0)
            run(act::moveTo(SlideSeconds, {}));
        shownFor_ += seconds;
        if (shownFor_ >= SlideSeconds + StaySeconds)
            leave();
    }

    /// The buttons that the banner covers are out of reach, also while it slides away from a finger that
    /// was on its way to one of its own.
    Claim onTouchBegan(const Touch& touch) override {
        const bool covers = leaving_ ? restingArea().contains(touch.location) : contains(touch.location);
        return covers ? Claim::Swallow : Claim::None;
    }

    /// Where the banner stands once it has come in.
    Rect restingArea() const {
        Rect area = worldBounds();
        area.origin = area.origin + parent()->toWorld({}) - parent()->toWorld(position());
        return area;
    }

    void accept() {
        TableManager::getInstance()->requestJoin(table_.game, table_.room, table_.id, table_.password);
        dismiss();
    }

    void dismiss() {
        stopActions();
        leave();
    }

    void leave() {
        leaving_ = true;
        run(act::sequence({act::moveTo(SlideSeconds, outOfSight()), act::removeSelf()}));
    }

    Point outOfSight() const { return {0, size().height}; }

    Label* header_ = nullptr;
    Label* tableInfo_ = nullptr;
    Label* chipLabel_ = nullptr;
    ControlButton* btnNo_ = nullptr;
    ControlButton* btnOk_ = nullptr;
    Table table_;
    /// Seconds on screen since the banner began to come in.
    float shownFor_ = 0;
    bool leaving_ = false;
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
