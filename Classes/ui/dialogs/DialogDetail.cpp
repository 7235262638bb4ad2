#include "Classes/ui/dialogs/DialogDetail.hpp"

#include "Classes/ui/Widget.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/layout/Timelines.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr int FoldedOpacity = 50;

}  // namespace

DialogDetail::DialogDetail() {
    addShowBeganCallback([this] { fadeAll(Opaque); });
    addShowEndedCallback([this] { setAllOpacities(Opaque); });
    addHideBeganCallback([this] { fadeAll(FoldedOpacity); });
    addHideEndedCallback([this] { setAllOpacities(FoldedOpacity); });
}

void DialogDetail::show(int zOrder) {
    DialogBase::show(zOrder);
    zk::ZKUtils::resumeAll(parent());
    state_ = State::Unfolded;
    Timelines::play(parent(), "maximize");
}

void DialogDetail::hide() {
    DialogBase::hide();
    state_ = State::Folded;
    Timelines::play(parent(), "minimize");
}

void DialogDetail::addFadedNodes(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (const auto* button = dynamic_cast<ControlButton*>(node)) {
            for (const ControlState state : ControlStates)
                fadedNodes_.push_back(button->background(state));
        } else {
            fadedNodes_.push_back(node);
        }
    }
}

void DialogDetail::onEnter() {
    DialogBase::onEnter();
    // A screen that is kept between visits (the table list) may have been left with the panel open. It
    // would come back open, yet off the dialog stack, with the screen under it awake and a touch outside
    // it ignored.
    if (state_ == State::Unfolded)
        minimize();
    updateState();
    setClosing(true);
}

void DialogDetail::fadeAll(int opacity) {
    for (Node* node : fadedNodes_)
        node->run(act::fadeTo(FadeSeconds, opacity));
}

void DialogDetail::setAllOpacities(int opacity) {
    for (Node* node : fadedNodes_)
        node->setOpacity(opacity);
}

}  // namespace korvani
