/*
 * Plays a countdown in the role of a video ad and decides when the next one may follow. Showing
 * starts a timer; when it runs out, the payment is noted and the listener is rewarded, while
 * cancelling ends the showing with neither. Readiness depends on the time of the last payment and
 * the count for its day, which live in memory and begin afresh with each object. The listener has
 * to be set by start before the first showing, which calls it.
 */
#include "platform/desktop/services/CountdownVideo.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Clock.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/scene/Director.hpp"
#include "platform/desktop/services/CountdownScreen.hpp"

namespace platform::desktop {
namespace {

constexpr int NotReady = 0;
constexpr double SecondsADay = 86'400;
const VideoAds::Info Video = {"video"};

double engineSeconds() {
    return static_cast<double>(engine::clock::now()) / 1e6;
}

// Counts whole days since the epoch, so a new day begins at midnight UTC.
double dayOf(double utcSeconds) {
    return std::floor(utcSeconds / SecondsADay);
}

}  // namespace

// The system clock is read only here. If it says 1000 when the engine's clock says 40, the offset
// is 960, and at 100 on the engine's clock utcNow gives 1060.
CountdownVideo::CountdownVideo()
    : utcAtClockZero_(
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() -
          engineSeconds()) {}

void CountdownVideo::start(Listener& listener) {
    listener_ = &listener;
    announce();
}

int CountdownVideo::status(const std::string& name) const {
    return name == Video.name && available_ && !playing_ && wouldBePaid() ? Ready : NotReady;
}

void CountdownVideo::show(const std::string& name) {
    // Also turns away a second call during a countdown, since status is not Ready while one plays.
    if (status(name) != Ready)
        return;
    playing_ = true;
    engine::Scene* scene = engine::director().runningScene();
    // Without a scene or a readable layout there is no screen, but the timer still runs and pays.
    screen_ = scene ? CountdownScreen::open(Seconds) : nullptr;
    if (screen_)
        scene->addChild(screen_);
    // Timed apart from the screen, so that a change of scene does not cost the player the reward.
    engine::mainloop::postAfter(Seconds, [this, showing = showing_] {
        // The number was captured at the start. A cancel raises showing_, so the timer of the
        // cancelled countdown no longer matches and does nothing.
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
    // Comes first so that a listener asking for the status during the calls below does not find
    // the video still playing.
    stop();
    const double now = utcNow();
    // Must be worked out before lastPaid_ changes, as it compares days with the previous payment.
    // After ten videos yesterday, today's first gives 0 + 1; in the other order it would give 11.
    paidThatDay_ = paidOnTheDayOf(now) + 1;
    lastPaid_ = now;
    // Tells the listener when the wait is over, without its having to ask.
    engine::mainloop::postAfter(secondsUntilPaid(), [this] { report(); });
    listener_->onAdColonyReward(Video);
    listener_->onAdColonyFinished(Video);
}

bool CountdownVideo::wouldBePaid() const {
    return secondsUntilPaid() <= 0;
}

double CountdownVideo::secondsUntilPaid() const {
    if (!lastPaid_)
        return 0;
    const double now = utcNow();
    const double paced = *lastPaid_ + PaceSeconds - now;
    const double tomorrow = (dayOf(now) + 1) * SecondsADay - now;
    // After a tenth video at noon, midnight is 43200 seconds away and decides. After one at 23:58
    // it is 120 away, so the pace of 300 does. Zero or less means a video would be paid now.
    return paidOnTheDayOf(now) < VideosADay ? paced : std::max(paced, tomorrow);
}

int CountdownVideo::paidOnTheDayOf(double utcSeconds) const {
    return lastPaid_ && dayOf(*lastPaid_) == dayOf(utcSeconds) ? paidThatDay_ : 0;
}

double CountdownVideo::utcNow() const {
    return utcAtClockZero_ + engineSeconds();
}

void CountdownVideo::announce() {
    // Posted, so the listener is not called from inside start, cancel or setAvailable, and the
    // status is read when the report runs.
    engine::mainloop::post([this] { report(); });
}

void CountdownVideo::report() {
    if (listener_)
        listener_->onAdColonyChange(Video, status(Video.name) == Ready);
}

}  // namespace platform::desktop
