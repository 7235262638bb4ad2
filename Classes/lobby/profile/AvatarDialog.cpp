/*
 * Hosts the grid of avatars in a scroll view and hides itself as soon as the player's data is
 * updated. The choice itself is not handled here.
 */
#include "Classes/lobby/profile/AvatarDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/table/avatars/AvatarsNode.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/ui/ScrollView.hpp"

namespace korvani {

using namespace engine;

class AvatarDialog::Impl final : public AvatarDialog {
    void onAssignMember(Members& members) override { members.bind("scrollView", scrollView_); }

    void onEnter() override {
        AvatarDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("AvatarDialog");
        event::UpdateGamerInfo.listen(this, &Impl::hide);
        // A dialog that is shown again starts from the same scroll position, not where the player
        // left it.
        scrollView_->jumpTo(0);
    }

    ScrollView* scrollView_ = nullptr;
};

AvatarDialog* AvatarDialog::create() {
    // The loader must be known before the layout is read, as the avatar grid is built through it.
    zk::registerLoader<AvatarsNode>("AvatarsNode");
    return make<Impl>();
}

AvatarDialog* AvatarDialog::openDialog() {
    return GReaderUtils::requireNode<AvatarDialog>("dialog/AvatarDialog");
}

}  // namespace korvani
