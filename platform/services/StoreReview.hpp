#pragma once

namespace platform {

/// Asks the player to rate the game in the store.
class StoreReview {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onDisplayAlert() {}
        virtual void onDeclineToRate() = 0;
        virtual void onRate() = 0;
        virtual void onRemindLater() = 0;
    };

    virtual ~StoreReview() = default;
    virtual void start(Listener& listener) = 0;
    virtual void prompt() = 0;
};

}  // namespace platform
