/*
 * Sets values in the store, flushes them to a file in a scratch folder, and opens the same path
 * again as a restarted program would. The store is reached through free functions, so a plain get
 * after afterRestart reads what the file gave back. Other tests remove, cut or half write the file
 * between these steps.
 */
#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Store.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Store : public testing::Test {
protected:
    Store() { store::open(path); }

    void save(const std::string& key, const std::string& value) {
        store::set(key, value);
        store::flush();
    }

    std::string afterRestart(const std::string& key) {
        store::open(path);
        return store::get(key, "default"s);
    }

    korvani::test::ScratchFolder folder;
    const std::string path = folder.path("profile/store");
};

TEST_F(Store, EveryKindOfValueSurvivesARestartExactly) {
    // The s suffix keeps what follows the NUL, where a plain C string would end.
    const std::string awkward = "Mậu \"binh\" \\\nend\n\0 "s;
    store::set("flag", true);
    store::set("int", std::numeric_limits<int>::min());
    store::set("float", 0.1f);
    store::set("empty", ""s);
    // This flush writes out the four values set above as well.
    save(awkward, awkward);

    EXPECT_EQ(afterRestart(awkward), awkward);
    EXPECT_EQ(afterRestart("empty"), "");
    EXPECT_TRUE(store::get("flag", false));
    EXPECT_EQ(store::get("int", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store::get("float", 0.f), 0.1f);
    EXPECT_EQ(store::get("float", 7), 7) << "a value of another kind reads as the default";
}

TEST_F(Store, OnlyItsOwnerCanReadIt) {
    save("token", "secret");

    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder.path("profile")).permissions(), fs::perms::owner_all);
}

TEST_F(Store, AValueThatHasNotChangedIsNotWrittenAgain) {
    save("key", "value");
    fs::remove(path);

    // Were the value written again, the removed file would be back.
    save("key", "value");

    EXPECT_FALSE(fs::exists(path));
}

TEST_F(Store, AFileCutAnywhereIsSetAsideAndTheDefaultsAreUsed) {
    save("a", "end");
    save("b", "two");
    const std::string whole = *files::read(path);

    // Even a length of 0 counts as damage, and the cut text is kept beside the store under
    // .damaged.
    for (std::size_t length = 0; length < whole.size() - 1; ++length) {
        folder.write("profile/store", whole.substr(0, length));

        EXPECT_EQ(afterRestart("a"), "default") << length;
        EXPECT_EQ(files::read(path + ".damaged"), whole.substr(0, length));
    }
}

TEST_F(Store, AKillInTheMiddleOfAWriteLosesNoEarlierValue) {
    save("key", "earlier");

    // The write stops half way at the size limit, and the process dies when the store reports that.
    const auto dieWhileWriting = [&] {
        // An 8192-byte value cannot fit in 4096. The limit binds just the child process that
        // EXPECT_EXIT starts, so the saves below are free of it.
        const rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        log::observe([](log::Level, const std::string&) { std::raise(SIGKILL); });
        save("key", std::string(8192, 'x'));
    };
    // SIGKILL leaves no chance to clean up. It also tells the observer's kill from SIGXFSZ, which
    // the system sends at the size limit.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(afterRestart("key"), "earlier");
    save("key", "later");
    EXPECT_EQ(afterRestart("key"), "later");
}

}  // namespace
}  // namespace engine
