#pragma once

#include <string>

namespace platform {

/// Videos that the player watches for a reward, each known by a name.
class VideoAds {
public:
    /// The one status in which a video can be shown.
    static constexpr int Ready = 3;

    struct Info {
        std::string name;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onAdColonyChange(const Info& info, bool available) = 0;
        virtual void onAdColonyReward(const Info&) {}
        virtual void onAdColonyStarted(const Info&) {}
        virtual void onAdColonyFinished(const Info& info) = 0;
    };

    virtual ~VideoAds() = default;
    virtual void start(Listener& listener) = 0;
    virtual int status(const std::string& name) const = 0;
    virtual void show(const std::string& name) = 0;

    /// Stops the video that is playing, which then does not count as finished.
    virtual void cancel() = 0;
};

}  // namespace platform
