/*
 * Shows a countdown above the other nodes and holds the input focus while it is in the scene.
 * Opening it loads a layout, which creates the screen through a registered loader and binds the
 * number and the progress. Each update works out both from the start time, so late frames add no
 * drift. It does not close itself: whoever opened it removes it.
 */
#include "platform/desktop/services/CountdownScreen.hpp"

#include <algorithm>
#include <limits>

#include "engine/base/Clock.hpp"
#include "engine/base/Log.hpp"
#include "engine/layout/LayoutReader.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/ProgressTimer.hpp"

namespace platform::desktop {

using namespace engine;

CountdownScreen::CountdownScreen(int seconds) : seconds_(seconds), start_(clock::now()) {
    setZOrder(std::numeric_limits<int>::max());
    setTouchable(true);
    startUpdates();
}

Node* CountdownScreen::open(int seconds) {
    // Registered anew for each opening, because the loader carries the seconds of this countdown.
    layout::registerLoader("CountdownScreen", [seconds] { return make<CountdownScreen>(seconds); });
    return layout::open("node/CountdownScreen", [](std::string_view member, const auto&) {
        log::error("node/CountdownScreen has no fitting \"" + std::string(member) + '"');
    });
}

void CountdownScreen::onAssignMember(Members& members) {
    members.bind("seconds", number_);
    members.bind("progress", progress_);
}

void CountdownScreen::onEnter() {
    // A field in use ends its editing before the focus moves here.
    if (TextTarget* field = input().focus())
        field->endEditing();
    input().setFocus(this);
    update(0);
}

void CountdownScreen::onExit() {
    // Another target may have taken the focus since, and it must keep it.
    if (input().focus() == this)
        input().setFocus(nullptr);
}

void CountdownScreen::update(float) {
    const float elapsed = static_cast<float>(clock::now() - start_) / 1e6f;
    // The clock counts microseconds. Of 5 seconds, after 1.2 the cast drops the fraction and the
    // number is 5 - 1 = 4. The lower bound keeps 0 from showing while the screen waits to be
    // removed.
    number_->setText(std::to_string(std::max(seconds_ - static_cast<int>(elapsed), 1)));
    progress_->setPercentage(100 * elapsed / static_cast<float>(seconds_));
}

}  // namespace platform::desktop
