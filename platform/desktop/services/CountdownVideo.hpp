#pragma once

#include <optional>

#include "engine/scene/Node.hpp"
#include "platform/services/VideoAds.hpp"

namespace platform::desktop {

/// Plays a short countdown, over the running scene, in place of a video. Like a real video service, it has
/// videos only as often as they are paid for: here, as often as the practice server pays for them.
class CountdownVideo : public VideoAds {
public:
    static constexpr int Seconds = 5;
    /// The practice server pays for a video once in this many seconds at most, and this many times a day.
    static constexpr int PaceSeconds = 300;
    static constexpr int VideosADay = 10;

    CountdownVideo();

    /// The time, UTC, by the engine's clock from the moment this service started.
    double utcNow() const;

    void start(Listener& listener) override;
    int status(const std::string& name) const override;
    void show(const std::string& name) override;
    void cancel() override;

    /// Runs out of videos, or has them again.
    void setAvailable(bool available);

private:
    void stop();
    void finish();
    /// Tells the listener whether a video is ready, on the next frame or now.
    void announce();
    void report();

    /// Whether the server would pay for a video that ended now, and how long until it would.
    bool wouldBePaid() const;
    double secondsUntilPaid() const;
    int paidOnTheDayOf(double utcSeconds) const;

    const double utcAtClockZero_;
    /// When the last video ended, in UTC seconds, and how many had ended on that day.
    std::optional<double> lastPaid_;
    int paidThatDay_ = 0;

    Listener* listener_ = nullptr;
    bool available_ = true;
    bool playing_ = false;
    engine::Ptr<engine::Node> screen_;

    /// Tells the end of a cancelled countdown from that of the next.
    int showing_ = 0;
};

}  // namespace platform::desktop
