#pragma once

#include <gmock/gmock.h>

#include "engine/base/Clock.hpp"
#include "engine/base/MainLoop.hpp"
#include "platform/desktop/services/StandIns.hpp"

namespace korvani {

/// The adapters over the desktop's stand-ins, with no screen.
class ServicesFixture : public testing::Test {
protected:
    static void wait(double seconds) {
        constexpr double Step = 0.125;
        for (double waited = 0; waited < seconds; waited += Step) {
            engine::clock::advance(Step);
            engine::mainloop::runPending();
        }
    }

    /// What has been heard since the last call.
    std::vector<std::string> news() { return std::exchange(heard, {}); }

    platform::desktop::StandIns& standIns = platform::desktop::installStandIns();
    std::vector<std::string> heard;
};

}  // namespace korvani
