#include "Classes/ui/widgets/AlertSprite.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class AlertSprite::Impl final : public AlertSprite {
public:
    void setBackgroundColor(Color color) override { background_->setColor(color); }

    void animation() override {
        bell_->stopActions();
        bell_->setRotation(0);
        bell_->run(act::forever(act::sequence({act::rotateTo(0.3f, 30), act::rotateTo(0.3f, -30)})));
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("background", background_);
        members.bind("bellSprite", bell_);
    }

    Sprite* background_ = nullptr;
    Sprite* bell_ = nullptr;
};

AlertSprite* AlertSprite::create() {
    return make<Impl>();
}

}  // namespace korvani
