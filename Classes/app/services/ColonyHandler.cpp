/*
 * Offers the rewarded video and turns the platform's callbacks into game events. Requests for
 * other types are ignored, and so are callbacks about an ad of another name.
 */
#include "Classes/app/services/ColonyHandler.hpp"

#include "Classes/model/Events.hpp"
#include "platform/services/Services.hpp"

namespace korvani {
namespace {

constexpr const char* AdName = "video";

}  // namespace

ColonyHandler* ColonyHandler::getInstance() {
    static ColonyHandler instance;
    return &instance;
}

ColonyHandler::ColonyHandler() : ads_(platform::services().videoAds) {
    ads_.start(*this);
}

bool ColonyHandler::isAvaliable(Type type) const {
    // Any status other than Ready counts as unavailable.
    return type == Type::Video && ads_.status(AdName) == platform::VideoAds::Ready;
}

void ColonyHandler::show(Type type) {
    if (type == Type::Video)
        ads_.show(AdName);
}

void ColonyHandler::hide(Type type) {
    if (type == Type::Video)
        ads_.cancel();
}

void ColonyHandler::onAdColonyChange(const platform::VideoAds::Info& info, bool available) {
    // Only the change to available is announced; a video that stops being available raises nothing
    // here.
    if (available && info.name == AdName)
        event::VideoStatusEvent.dispatch();
}

void ColonyHandler::onAdColonyFinished(const platform::VideoAds::Info& info) {
    if (info.name != AdName)
        return;
    // The result goes out before the status, so listeners hear of the finished video before they
    // are told to look at availability again.
    event::VideoResult.dispatch(true);
    event::VideoStatusEvent.dispatch();
}

}  // namespace korvani
