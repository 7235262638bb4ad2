/*
 * Shows or hides a badge's background and label together, from the one number it is given.
 */
#include "Classes/ui/widgets/CounterSprite.hpp"

#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class CounterSprite::Impl final : public CounterSprite {
public:
    void setNumber(unsigned number) override {
        number_->setText(std::to_string(number));
        number_->setVisible(number != 0);
        background_->setVisible(number != 0);
    }

    void setBackgroundColor(Color color) override { background_->setColor(color); }
    void setNumberColor(Color color) override { number_->setColor(color); }

private:
    // Binding has to come before the setters are used: both pointers start null, and the setters
    // dereference them without a check.
    void onAssignMember(Members& members) override {
        members.bind("background", background_);
        members.bind("numberLabel", number_);
    }

    Sprite* background_ = nullptr;
    Label* number_ = nullptr;
};

CounterSprite* CounterSprite::create() {
    return make<Impl>();
}

}  // namespace korvani
