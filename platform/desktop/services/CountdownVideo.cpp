#include "platform/desktop/services/CountdownVideo.hpp"

#include "engine/base/MainLoop.hpp"
#include "engine/scene/Director.hpp"
#include "platform/desktop/services/CountdownScreen.hpp"

namespace platform::desktop {
namespace {

constexpr int NotReady = 0;
const VideoAds::Info Video = {"video"};

}  // namespace

void CountdownVideo::start(Listener& listener) {
    listener_ = &listener;
    announce();
}

int CountdownVideo::status(const std::string& name) const {
    return name == Video.name && available_ && !playing_ ? Ready : NotReady;
}

void CountdownVideo::show(const std::string& name) {
    if (status(name) != Ready)
        return;
    playing_ = true;
    engine::Scene* scene = engine::director().runningScene();
    screen_ = scene ? CountdownScreen::open(Seconds) : nullptr;
    if (screen_)
        scene->addChild(screen_);
    // Timed apart from the screen, so that a change of scene does not cost the player the reward.
    engine::mainloop::postAfter(Seconds, [this, showing = showing_] {
        if (showing == showing_)
            finish();
    });
    listener_->onAdColonyStarted(Video);
}

void CountdownVideo::cancel() {
    if (!playing_)
        return;
    stop();
    announce();
}

void CountdownVideo::setAvailable(bool available) {
    available_ = available;
    announce();
}

void CountdownVideo::stop() {
    playing_ = false;
    ++showing_;
    if (const auto screen = std::move(screen_))
        screen->removeFromParent();
}

void CountdownVideo::finish() {
    stop();
    listener_->onAdColonyReward(Video);
    listener_->onAdColonyFinished(Video);
}

void CountdownVideo::announce() {
    engine::mainloop::post([this] {
        if (listener_)
            listener_->onAdColonyChange(Video, status(Video.name) == Ready);
    });
}

}  // namespace platform::desktop
