/*
 * Starts the program's settings from a command line and a settings file, and checks which source
 * wins, which values are derived from others and how a bad value is reported. A good start returns
 * settings, a request for help or the version returns none, and a mistake throws a runtime_error
 * whose text is compared in part.
 */
#include <gmock/gmock.h>

#include "platform/CommandLine.hpp"
#include "platform/SettingsFile.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The program's name takes the first place, as in a real argv. The pointers refer to the strings
// in `flags`, which therefore has to live until the call returns.
std::optional<Settings> start(std::vector<std::string> flags) {
    std::vector<const char*> argv = {"korvani"};
    for (const std::string& flag : flags)
        argv.push_back(flag.c_str());
    return settingsFromCommandLine(static_cast<int>(argv.size()), argv.data());
}

/// 0, 1, 2 and so on, and then `last`.
std::string codecTable(int length, int last) {
    // codecTable(4, 3) gives "[0,1,2,3]" and codecTable(4, 0) gives "[0,1,2,0]", so `last` decides
    // whether the numbers all differ.
    std::string table = "[";
    for (int byte = 0; byte < length - 1; ++byte)
        table += std::to_string(byte) + ',';
    return table + std::to_string(last) + ']';
}

TEST(Settings, FlagsOverrideTheFileWhichOverridesWhatIsShipped) {
    const korvani::test::ScratchFolder folder;
    const std::string file = folder.write("my.toml", R"(
        server.url = "ws://file.example.com/"
        client = {window_size = "800x600", log_level = "debug", profile_folder = "/from/file"})");

    // The file is named after --profile and between two --server flags. A flag still beats the
    // file wherever it stands, and the last of two equal flags counts.
    const auto settings = start({"--server", "ws://first/", "--profile", "/from/flag", "--settings", file,
                                 "--server", "ws://[::1]:99/game"});

    EXPECT_EQ(settings->serverUrl, "ws://[::1]:99/game");
    // Nobody named a probe address, so it follows the server: ws becomes http, the host and port
    // stay, and the path "/game" is cut to "/".
    EXPECT_EQ(settings->probeUrl, "http://[::1]:99/");
    EXPECT_EQ(settings->profileFolder, "/from/flag");
    EXPECT_EQ(settings->windowSize.height, 600);
    EXPECT_EQ(settings->logLevel, engine::log::Level::Debug);
    // Neither the flags nor the file name this folder, so it shows the shipped value.
    EXPECT_EQ(settings->layoutFolder, "layouts");
}

TEST(Settings, AProbeAddressThatIsNamedDoesNotFollowTheServer) {
    const korvani::test::ScratchFolder folder;
    const std::string file = folder.write("my.toml", "server.probe_url = 'https://example.com/'");

    // The flag moves the server but not the probe, although flags otherwise win over the file,
    // because the file names the probe itself.
    EXPECT_EQ(start({"--settings", file, "--server", "ws://other/"})->probeUrl, "https://example.com/");
}

TEST(Settings, TheProfileIsInTheXdgDataFolder) {
    setenv("HOME", "/home/an", 1);
    // An empty variable counts as unset, so the folder is built from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(start({})->profileFolder, "/home/an/.local/share/korvani");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(start({})->profileFolder, "/data/korvani");
}

TEST(Settings, ABadValueStopsTheStartWithFileKeyAndWhatWasExpected) {
    // Several values are just past a limit: port 70000 is above 65535, and 0x100000000 is one more
    // than 32 bits hold. The first codec table has 127 different numbers, one too few; the second
    // has all 128 entries but repeats 0. The last text breaks in its second line, because it
    // starts with a line break.
    const std::pair<std::string, std::string> cases[] = {
        {"server.url = 'http://example.com'", "server.url: expected an address such as ws://"},
        {"server.url = 'ws://example.com:70000'", "server.url: expected"},
        {"server.url = 5", "server.url: expected"},
        {"links.fan_page = 'file:///etc/passwd'", "links.fan_page: expected an http or https address"},
        {"links.support_mail = 'nobody'", "links.support_mail: expected a mail address"},
        {"resources.texture_key = [1, 2, 3, 0x100000000]", "resources.texture_key: expected four numbers"},
        {"client.window_size = '10x10'", "client.window_size: expected a size"},
        {"client.log_level = 'loud'", "client.log_level: expected debug, info"},
        {"client.test_mode_access_code = '12345123'", "client.test_mode_access_code: expected"},
        {"codec.source = " + codecTable(127, 126), "codec.source: expected 128 different numbers"},
        {"codec.target = " + codecTable(128, 0), "codec.target: expected 128 different numbers"},
        {"server.ulr = 'ws://example.com'", "server.ulr: no such setting"},
        {"\n[server", "line 2: "},
    };
    const korvani::test::ScratchFolder folder;
    for (const auto& [text, complaint] : cases) {
        const std::string file = folder.write("bad.toml", text);
        // The file, the key and the complaint must stand together in one message, so a report with
        // the wrong file name fails as well.
        EXPECT_THAT(
            [&] {
                start({"--settings", file});
            },
            ThrowsMessage<std::runtime_error>(HasSubstr(file + ": " + complaint)));
    }
}

// The complaint names the flag, or the file when --settings leads to one that cannot be read.
TEST(Settings, ABadFlagStopsTheStartAndIsNamed) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--server", "example.com"}, "--server: expected"},
        {{"--size", "1280"}, "--size: expected"},
        {{"--settings", "/absent.toml"}, "/absent.toml: cannot be read"},
        {{"--colour"}, "--colour"},
    };
    for (const auto& [flags, complaint] : cases)
        EXPECT_THAT([&] { start(flags); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
}

// Both texts go to standard output and no settings come back. The pattern also fixes their order,
// the help of the first call before the version of the second.
TEST(Settings, HelpAndVersionAreAnsweredInsteadOfStarting) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(start({"--help"}));
    EXPECT_FALSE(start({"--version"}));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::ContainsRegex("--server URL.*korvani [0-9]+\\."));
}

}  // namespace
}  // namespace platform
