#include "platform/desktop/services/CountdownScreen.hpp"

#include <limits>

#include "engine/base/Clock.hpp"
#include "engine/scene/Director.hpp"

namespace platform::desktop {
namespace {

constexpr engine::Color Night{0x2a, 0x0a, 0x12};
constexpr engine::Color Lacquer{0x5c, 0x16, 0x22};
constexpr engine::Color Gold{0xf2, 0xc1, 0x4e};
constexpr engine::Color Cream{0xff, 0xf6, 0xdf};

constexpr engine::Size BarSize{220, 5};
constexpr float BarRise = -50;

}  // namespace

CountdownScreen::CountdownScreen(int seconds) : seconds_(seconds), start_(engine::clock::now()) {
    setSize(engine::windowSize());
    setColor(Night);
    setZOrder(std::numeric_limits<int>::max());
    setTouchable(true);

    addLabel("Video nhận thưởng", "title", 22, Gold, 76);
    number_ = addLabel("", "black", 80, Cream, 8);
    addLabel("Xem hết để nhận chip miễn phí", "regular", 13, Cream, -74);
    addBar(Lacquer);
    progress_ = addBar(Gold);

    update(0);
    startUpdates();
}

void CountdownScreen::onEnter() {
    engine::input().setFocus(this);
}

void CountdownScreen::onExit() {
    if (engine::input().focus() == this)
        engine::input().setFocus(nullptr);
}

void CountdownScreen::update(float) {
    const float elapsed = static_cast<float>(engine::clock::now() - start_) / 1e6f;
    number_->setText(std::to_string(std::max(seconds_ - static_cast<int>(elapsed), 1)));
    progress_->setScale({std::min(elapsed / static_cast<float>(seconds_), 1.0f), 1});
}

engine::Label* CountdownScreen::addLabel(const char* text, const char* font, float fontSize,
                                         engine::Color color, float rise) {
    auto* label = engine::make<engine::Label>(text, font, fontSize);
    label->setColor(color);
    label->setPosition(size().centre() + engine::Point{0, rise});
    addChild(label);
    return label;
}

engine::Node* CountdownScreen::addBar(engine::Color color) {
    auto* bar = engine::make<engine::ColorLayer>();
    bar->setSize(BarSize);
    bar->setColor(color);
    bar->setPosition(size().centre() + engine::Point{-BarSize.width / 2, BarRise});
    addChild(bar);
    return bar;
}

}  // namespace platform::desktop
