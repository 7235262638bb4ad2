#pragma once

#include <gmock/gmock.h>

#include "Classes/model/AccountManager.hpp"
#include "engine/base/Clock.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Store.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/client/StandInsForATest.hpp"

namespace korvani {

/// The adapters over the desktop's stand-ins, with no screen, and a profile of the test's own.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() { engine::store::open(profile.path("store")); }
    /// The local player, whom the process keeps, is nobody again, as after a logout. The next test begins a
    /// day later, when what the stand-ins were told to wait for (the next video) has come and been told.
    ~ServicesFixture() override {
        GamerInfo* me = AccountManager::getInstance()->getGamerInfo();
        me->clearGamerInfo();
        me->clearSocialInfo();
        engine::clock::advance(SecondsBetweenTests);
        engine::director().step(0);
    }

    static void wait(float seconds) {
        constexpr float Step = 0.125;
        for (float waited = 0; waited < seconds; waited += Step)
            engine::director().step(Step);
    }

    /// What has been heard since the last call.
    std::vector<std::string> news() { return std::exchange(heard, {}); }

    static constexpr double SecondsBetweenTests = 24 * 3600.0;

    const test::ScratchFolder profile;
    test::StandInsForATest fresh;
    platform::desktop::StandIns& standIns = *fresh;
    std::vector<std::string> heard;
};

}  // namespace korvani
