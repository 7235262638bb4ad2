/*
 * Answers a request for a rating by opening the store page. `start` must come first, since
 * `prompt` uses the listener unchecked.
 */
#include "platform/desktop/services/StorePageReview.hpp"

#include "engine/base/MainLoop.hpp"
#include "platform/Settings.hpp"
#include "platform/services/Services.hpp"

namespace platform::desktop {

void StorePageReview::prompt() {
    listener_->onDisplayAlert();
    const bool opened = services().launcher.openUrl(settings().storePageUrl);
    // The task holds `this`, so the object must outlive it.
    engine::mainloop::post([this, opened] { opened ? listener_->onRate() : listener_->onRemindLater(); });
}

}  // namespace platform::desktop
