#pragma once

#include "platform/services/StoreReview.hpp"

namespace platform::desktop {

/// Opens the store page, which counts as rating. When it cannot be opened the answer is "later".
class StorePageReview : public StoreReview {
public:
    void start(Listener& listener) override { listener_ = &listener; }
    void prompt() override;

private:
    Listener* listener_ = nullptr;
};

}  // namespace platform::desktop
