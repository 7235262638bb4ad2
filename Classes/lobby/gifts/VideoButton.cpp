/*
 * Lets the player start a video when one is available, and otherwise asks for patience with a
 * toast. Availability is asked afresh at each click, so the badge is only a hint and does not
 * decide.
 */
#include "Classes/lobby/gifts/VideoButton.hpp"

#include "Classes/lobby/gifts/RewardedVideo.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

class VideoButton::Impl final : public VideoButton {
public:
    void onClicked() override {
        if (!RepeatGate::pass("VideoButton"))
            return;
        playSound(SoundId::ButtonClick);
        if (!AdsUtils::getInstance()->isAvaliableVideo())
            return toast("Hiện chưa có VIDEO, bạn thử lại sau nhé.");
        // This button reports the video before it starts it.
        logWatchVideo();
        AdsUtils::getInstance()->showVideo();
    }

private:
    void onEnter() override {
        VideoButton::onEnter();
        event::VideoStatusEvent.listen(this, &Impl::updateBadge);
        // The event tells only of later changes, so the state at entering has to be read here.
        updateBadge();
    }

    void updateBadge() { setBadge(AdsUtils::getInstance()->isAvaliableVideo() ? 1 : 0, Red); }
};

VideoButton* VideoButton::create() {
    return engine::make<Impl>();
}

}  // namespace korvani
