#include "Classes/lobby/invitations/InviteDialog.hpp"

#include <utility>

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/avatars/GamersNode.hpp"
#include "Classes/table/avatars/InviteAvatar.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/ui/ScrollView.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t Columns = 3;
constexpr float RowHeight = 112;

}  // namespace

class InviteDialog::Impl final : public InviteDialog {
    using Cell = AvatarNode::Simple::Invite;

    void onAssignMember(Members& members) override {
        members.bind("scrollView", scrollView_);
        members.bind("messageLabel", message_);
        members.bind("grid", grid_);
    }

    void onEnter() override {
        InviteDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("InviteDialog");
        scrollView_->jumpTo(0);
        event::OnGetInvitablePlayers.listen(this, &Impl::list);
    }

    void list(const std::vector<GamerInfo*>& gamers) {
        std::size_t filled = 0;
        for (Node* child : grid_->children()) {
            auto* cell = dynamic_cast<Cell*>(child);
            child->setVisible(cell && filled < gamers.size());
            if (child->isVisible())
                fill(cell, gamers[filled++]);
        }
        message_->setVisible(gamers.empty());
        if (!gamers.empty())
            dropLastRows((grid_->children().size() - filled) / Columns);
    }

    void fill(Cell* cell, GamerInfo* gamer) {
        cell->setGamer(gamer);
        cell->updateUI();
        cell->setClickCallback([this, gamer] {
            if (!isHiding())
                TaskManager::getInstance()->inviteViaId(gamer->getUserName());
            hide();
        });
    }

    /// The filled rows stay at the top: the unused end of the grid hangs below what can be scrolled to. Each
    /// list is laid out on the whole grid, so the rows that an earlier list dropped come back first.
    void dropLastRows(std::size_t rows) {
        const float dropped = static_cast<float>(rows) * RowHeight;
        if (rows == 0 && dropped_ == 0)
            return;
        const float change = dropped - std::exchange(dropped_, dropped);
        Node* content = scrollView_->content();
        content->setSize({content->size().width, content->size().height - change});
        grid_->setY(grid_->position().y - change);
        scrollView_->jumpTo(0);
    }

    ScrollView* scrollView_ = nullptr;
    Label* message_ = nullptr;
    GamersNode* grid_ = nullptr;
    /// The height of the rows that the last list left out.
    float dropped_ = 0;
};

InviteDialog* InviteDialog::create() {
    zk::registerLoader<GamersNode>("GamersNode");
    return make<Impl>();
}

InviteDialog* InviteDialog::openDialog() {
    return GReaderUtils::requireNode<InviteDialog>("dialog/InviteDialog");
}

}  // namespace korvani
