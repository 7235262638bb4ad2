/*
 * Checks which addresses the launcher agrees to hand over, and that a real handler process
 * receives one exactly as given. The first test replaces the opening function and records its
 * calls; the second puts a script named xdg-open on the path.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/Files.hpp"
#include "platform/desktop/services/DesktopLauncher.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace platform::desktop {
namespace {

TEST(DesktopLauncher, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    DesktopLauncher launcher;
    launcher.open = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };

    // Each address is tried both ways, so two entries also mean that a web address is not mailed
    // to and a mail address is not opened as a page.
    for (const char* address :
         {"https://example.com/a", "help@example.com", "file:///etc/passwd", "--help", ""}) {
        launcher.openUrl(address);
        launcher.composeMail(address);
    }

    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a", "mailto:help@example.com"));
}

TEST(DesktopLauncher, TheAddressReachesTheHandlerUntouchedByAShell) {
    const korvani::test::ScratchFolder folder;
    // Holds characters that a shell would act on: a command substitution, backticks, a quote, "&"
    // and ";".
    const std::string url = "https://example.com/?a=$(id)&b='`id`;";
    // Leaves the scratch folder as the whole search path, so a handler installed on the machine is
    // not found.
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(DesktopLauncher().openUrl(url)) << "there is no handler yet";

    // Reading a pipe waits for the handler to write it.
    const std::string pipe = folder.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    chmod(folder.write("xdg-open", "#!/bin/sh\nprintf %s \"$*\" > " + pipe).c_str(), S_IRWXU);

    ASSERT_TRUE(DesktopLauncher().openUrl(url));
    EXPECT_EQ(engine::files::read(pipe), url);
}

}  // namespace
}  // namespace platform::desktop
