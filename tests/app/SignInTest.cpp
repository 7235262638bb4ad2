#include <gmock/gmock.h>

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "engine/storage/Store.hpp"
#include "tests/app/ServicesFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace korvani {
namespace {

using enum AccountType;
using testing::ElementsAre;
using testing::IsEmpty;

class SignIn : public ServicesFixture {
protected:
    static LoginNativeManager* logins() { return LoginNativeManager::getInstance(); }
    static const GamerInfo* me() { return AccountManager::getInstance()->getGamerInfo(); }

    // The wait gives the service time to answer; after a refusal the id is expected to be empty.
    static std::string idAfterLogin(AccountType type) {
        logins()->login(type);
        wait(1);
        return me()->getThirdPartyId();
    }

    // With " in", a result of (Google, false) is noted as "Google in failed". Only the pointer
    // `what` is captured, so it must outlive the listener, as a string literal does.
    std::function<void(AccountType, bool)> noteAs(const char* what) {
        return [this, what](AccountType type, bool ok) {
            heard.push_back(AccountUtils::getName(type) + what + (ok ? "" : " failed"));
        };
    }

    engine::Subscription in = event::LoginNativeResult.addListener(noteAs(" in"));
    engine::Subscription out = event::LogoutNativeResult.addListener(noteAs(" out"));
};

TEST_F(SignIn, IsAnsweredOnceAMomentLaterAndFillsThePlayer) {
    logins()->login(GameCenter);
    // Comes before the first login is answered, so the two overlap, and only the later one may
    // report and leave its mark.
    logins()->login(Google);
    EXPECT_THAT(news(), IsEmpty());
    wait(1);

    EXPECT_THAT(news(), ElementsAre("Google in"));
    EXPECT_EQ(logins()->accountLogin(), Google);
    EXPECT_FALSE(logins()->isLogin(GameCenter));
    EXPECT_EQ(me()->getType(), Google);
    EXPECT_THAT(me()->getThirdPartyId(), testing::SizeIs(32));
}

TEST_F(SignIn, ARefusalIsReportedAndMarksNothing) {
    standIns.socialLogin.account.refusesSignIn = true;
    standIns.gameService.account.refusesSignIn = true;

    EXPECT_EQ(idAfterLogin(Facebook), "");
    EXPECT_EQ(idAfterLogin(Google), "");

    EXPECT_THAT(news(), ElementsAre("Facebook in failed", "Google in failed"));
    EXPECT_FALSE(logins()->isLogin());
}

// Going back to the first profile must bring back its own id, although another profile has had a
// Facebook login in between.
TEST_F(SignIn, TheIdIsKeptForEachProfileAndProvider) {
    const test::ScratchFolder profiles;
    engine::store::open(profiles.path("first"));
    const std::string id = idAfterLogin(Facebook);
    logins()->logout();
    EXPECT_NE(idAfterLogin(Google), id);

    engine::store::open(profiles.path("second"));
    EXPECT_NE(idAfterLogin(Facebook), id);

    engine::store::open(profiles.path("first"));
    EXPECT_EQ(idAfterLogin(Facebook), id);
}

TEST_F(SignIn, AServiceThatIsSignedInAtTheStartNeedsNoWaiting) {
    test::inAProcessOfItsOwn([this] {
        // The services are signed in directly, past the manager, so isLogin() below is true
        // without any login() call.
        standIns.socialLogin.account.signIn([](bool) {});
        standIns.gameService.account.signIn([](bool) {});
        wait(1);
        EXPECT_TRUE(logins()->isLogin(Facebook));

        logins()->login(Google);
        logins()->login(Facebook);
        // No time has passed since the two calls, so both results must have come within login()
        // itself. The wait further down shows that no second answer follows.
        EXPECT_THAT(news(), ElementsAre("Google in", "Facebook in"));
        EXPECT_EQ(me()->getThirdPartyId(), standIns.socialLogin.userId());

        wait(1);
        EXPECT_THAT(news(), IsEmpty());
    });
}

TEST_F(SignIn, ALogoutEndsWithOneResultAndNobodySignedIn) {
    const std::pair<std::vector<AccountType>, const char*> cases[] = {
        {{}, "Google out"},
        {{Google}, "Google out"},
        {{Google, Facebook}, "Facebook out"},
    };
    // The cases share one manager and need no reset, because each ends with nobody signed in. With
    // two accounts only the one signed in last is reported.
    for (const auto& [accounts, result] : cases) {
        for (const AccountType account : accounts)
            idAfterLogin(account);
        heard.clear();

        logins()->logout();
        wait(1);

        EXPECT_THAT(news(), ElementsAre(result));
        EXPECT_FALSE(logins()->isLogin());
    }
}

TEST_F(SignIn, AServiceThatOutlivedALogoutSignsInAgain) {
    idAfterLogin(Google);
    idAfterLogin(Facebook);
    logins()->logout();
    // Nothing has waited since logout(), so an "out" that came late would stand beside "Google in"
    // and fail the match.
    heard.clear();

    idAfterLogin(Google);

    EXPECT_THAT(news(), ElementsAre("Google in"));
    EXPECT_TRUE(logins()->isLogin(Google));
}

}  // namespace
}  // namespace korvani
