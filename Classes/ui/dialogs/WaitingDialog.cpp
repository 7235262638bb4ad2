#include "Classes/ui/dialogs/WaitingDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/render/FrameCache.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float SecondsPerFrame = 0.075f;

std::vector<SpriteFrame*> spinnerFrames() {
    std::vector<SpriteFrame*> found;
    while (SpriteFrame* frame = frames::find(format("loading-anim-%d.png", static_cast<int>(found.size()))))
        found.push_back(frame);
    return found;
}

}  // namespace

class WaitingDialog::Impl final : public WaitingDialog {
    void onAssignMember(Members& members) override { members.bind("waitingCircleSprite", spinner_); }

    void onEnter() override {
        WaitingDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("WaitingDialog");
        spinner_->stopActions();
        spinner_->run(act::forever(act::playFrames(spinnerFrames(), SecondsPerFrame)));
    }

    bool usePopup() const override { return false; }
    bool closeWhenTouchOut() const override { return false; }

    Sprite* spinner_ = nullptr;
};

WaitingDialog* WaitingDialog::create() {
    return make<Impl>();
}

WaitingDialog* WaitingDialog::openDialog() {
    return GReaderUtils::requireNode<WaitingDialog>("dialog/WaitingDialog");
}

WaitingDialog* WaitingDialog::hideOn(WaitingEventType type, Callback next) {
    event::DoneWaiting.listen(this, [this, type, next = std::move(next)](WaitingEventType done) {
        if (done != type || isHiding())
            return;
        if (next)
            addHideEndedCallback(next);
        hide();
    });
    return this;
}

}  // namespace korvani
