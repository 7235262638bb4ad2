#include "platform/desktop/services/CountdownVideo.hpp"

#include "engine/base/MainLoop.hpp"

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
    listener_->onAdColonyStarted(Video);
    count(Seconds);
}

void CountdownVideo::cancel() {
    if (!playing_)
        return;
    playing_ = false;
    ++showing_;
    announce();
}

void CountdownVideo::setAvailable(bool available) {
    available_ = available;
    announce();
}

void CountdownVideo::count(int secondsLeft) {
    if (secondsLeft == 0) {
        playing_ = false;
        listener_->onAdColonyReward(Video);
        listener_->onAdColonyFinished(Video);
        return;
    }
    engine::mainloop::postAfter(1, [this, secondsLeft, showing = showing_] {
        if (showing == showing_)
            count(secondsLeft - 1);
    });
}

void CountdownVideo::announce() {
    engine::mainloop::post([this] {
        if (listener_)
            listener_->onAdColonyChange(Video, status(Video.name) == Ready);
    });
}

}  // namespace platform::desktop
