/*
 * Runs the events button, which for now only answers with a toast that there is no event. Each
 * entering corrects the size of the button and scatters stars over the animation node.
 */
#include "Classes/lobby/menus/EventNode.hpp"

#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int FewestStars = 3;
constexpr int MostStars = 8;

}  // namespace

class EventNode::Impl final : public EventNode {
    void onAssignMember(Members& members) override {
        members.bind("btnEvent", btnEvent_);
        members.bind("animations", animations_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        // The handler is static and uses no member, so it is bound without an object.
        selectors.bind("onEventClicked", &Impl::onEventClicked);
    }

    void onEnter() override {
        UIUtils::correctButtonsSize({btnEvent_});
        StarParticle::scatter(animations_, FewestStars, MostStars);
    }

    static void onEventClicked() {
        // The gate comes before the sound, so a click that it refuses is silent and brings no
        // second toast.
        if (!RepeatGate::pass("EventClicked"))
            return;
        playSound(SoundId::ButtonClick);
        toast("Hiện tại chưa có sự kiện bạn ạ!");
    }

    ControlButton* btnEvent_ = nullptr;
    Node* animations_ = nullptr;
};

EventNode* EventNode::create() {
    return make<Impl>();
}

}  // namespace korvani
