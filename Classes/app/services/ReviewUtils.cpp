/*
 * Asks the player to rate the game and stores the answer. One object is both the public interface
 * and the listener of the store review service, which it starts when created if no answer is
 * stored, and otherwise on the first rate().
 */
#include "Classes/app/services/ReviewUtils.hpp"

#include "Classes/zk/ZKData.hpp"
#include "platform/services/Services.hpp"

namespace korvani {
namespace {

const zk::ZKData<ReviewUtils::ReviewState> CurrentReviewState("CurrentReviewState",
                                                              ReviewUtils::ReviewState::None);

}  // namespace

class ReviewUtils::Impl : public ReviewUtils, public platform::StoreReview::Listener {
public:
    Impl() {
        // A started service may prompt by itself, which a player who has answered is spared.
        if (CurrentReviewState.get() == ReviewState::None)
            startService();
    }

    void rate() override {
        // The constructor may have skipped the start, and the prompt comes after it. Rated is
        // stored before prompting, so an answer reported later replaces it.
        startService();
        CurrentReviewState.set(ReviewState::Rated);
        platform::services().storeReview.prompt();
    }

    void onDeclineToRate() override { CurrentReviewState.set(ReviewState::Declined); }
    void onRate() override { CurrentReviewState.set(ReviewState::Rated); }
    void onRemindLater() override { CurrentReviewState.set(ReviewState::RemindLater); }

private:
    void startService() {
        // The exchange returns the old value: the first call starts the service, later ones do
        // nothing.
        if (!std::exchange(started_, true))
            platform::services().storeReview.start(*this);
    }

    bool started_ = false;
};

ReviewUtils* ReviewUtils::getInstance() {
    static Impl instance;
    return &instance;
}

}  // namespace korvani
