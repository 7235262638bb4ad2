#pragma once

#include "platform/desktop/services/StandIns.hpp"

namespace korvani::test {

/// The desktop's stand-ins as the services of this process, which keep them for as long as it runs. What a
/// test sets on them to make them fail or to hear them is put back when it ends.
class StandInsForATest {
public:
    StandInsForATest() : standIns_(platform::desktop::installStandIns()), open_(standIns_.launcher.open) {}
    ~StandInsForATest() {
        standIns_.socialLogin.account.refusesSignIn = false;
        standIns_.gameService.account.refusesSignIn = false;
        standIns_.videoAds.setAvailable(true);
        standIns_.launcher.open = open_;
    }

    StandInsForATest(const StandInsForATest&) = delete;
    StandInsForATest& operator=(const StandInsForATest&) = delete;

    platform::desktop::StandIns& operator*() const { return standIns_; }

private:
    platform::desktop::StandIns& standIns_;
    const platform::desktop::DesktopLauncher::Opener open_;
};

}  // namespace korvani::test
