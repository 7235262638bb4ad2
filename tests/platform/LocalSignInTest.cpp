/*
 * Checks that the local account makes a token per service, stores it in the profile and finds it
 * again after a sign-out, and that the profile file is private to its owner.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Clock.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/storage/Store.hpp"
#include "platform/desktop/services/LocalSignIn.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace platform::desktop {
namespace {

// The answer comes later from the main loop, so the clock is moved past the wait before the
// pending work runs. A failed ASSERT leaves this helper alone, hence ASSERT_NO_FATAL_FAILURE
// around its calls.
void signIn(LocalAccount& account) {
    bool reported = false;
    account.signIn([&](bool) { reported = true; });
    engine::clock::advance(LocalAccount::SignInSeconds);
    engine::mainloop::runPending();
    ASSERT_TRUE(reported);
}

TEST(LocalSignIn, AProfileKeepsOneTokenOfItsOwnForGoodAndForItsOwnerAlone) {
    const korvani::test::ScratchFolder folder;
    const std::string profile = folder.path("profile");
    engine::store::open(profile);
    LocalAccount account("GameService");
    ASSERT_NO_FATAL_FAILURE(signIn(account));
    const std::string token = account.token();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_NE(token, account.id());
    LocalAccount other("SocialLogin");
    ASSERT_NO_FATAL_FAILURE(signIn(other));
    EXPECT_NE(token, other.token());

    account.signOut();
    EXPECT_EQ(account.token(), "");
    // Opens the profile again, so the token must come from what was stored.
    engine::store::open(profile);
    ASSERT_NO_FATAL_FAILURE(signIn(account));
    EXPECT_EQ(account.token(), token);

    struct stat status {};
    ASSERT_EQ(stat(profile.c_str(), &status), 0);
    // Masks out the file type and compares the permissions: read and write for the owner, nothing
    // for others.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

}  // namespace
}  // namespace platform::desktop
