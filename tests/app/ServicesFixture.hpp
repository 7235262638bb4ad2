#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Director.hpp"
#include "platform/desktop/services/StandIns.hpp"

namespace korvani {

/// The adapters over the desktop's stand-ins, with no screen.
class ServicesFixture : public testing::Test {
protected:
    static void wait(float seconds) {
        constexpr float Step = 0.125;
        for (float waited = 0; waited < seconds; waited += Step)
            engine::director().step(Step);
    }

    /// What has been heard since the last call.
    std::vector<std::string> news() { return std::exchange(heard, {}); }

    platform::desktop::StandIns& standIns = platform::desktop::installStandIns();
    std::vector<std::string> heard;
};

}  // namespace korvani
