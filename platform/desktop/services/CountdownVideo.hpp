#pragma once

#include "engine/scene/Node.hpp"
#include "platform/services/VideoAds.hpp"

namespace platform::desktop {

/// Plays a short countdown, over the running scene, in place of a video.
class CountdownVideo : public VideoAds {
public:
    static constexpr int Seconds = 5;

    void start(Listener& listener) override;
    int status(const std::string& name) const override;
    void show(const std::string& name) override;
    void cancel() override;

    /// Runs out of videos, or has them again.
    void setAvailable(bool available);

private:
    void stop();
    void finish();
    void announce();

    Listener* listener_ = nullptr;
    bool available_ = true;
    bool playing_ = false;
    engine::Ptr<engine::Node> screen_;

    /// Tells the end of a cancelled countdown from that of the next.
    int showing_ = 0;
};

}  // namespace platform::desktop
