/*
 * Plays effects with the audio driver chosen through SDL's environment variables, which must be
 * set before open(). What happened is read from the announced effects, the errors in the log and
 * the file that SDL's disk driver writes. The fixture collects the errors and closes the audio
 * after each test.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/Audio.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/LoopbackPeer.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace engine::audio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Audio : public testing::Test {
public:
    Audio() {
        files::addSearchFolder("sounds");
        // Lets a test play files that it has written to the scratch folder.
        files::addSearchFolder(folder.path());
        log::observe([this](log::Level level, const std::string& line) {
            if (level == log::Level::Error)
                errors.push_back(line);
        });
    }

    ~Audio() override {
        close();
        // The observer holds this fixture, so it must go before errors does; members outlive the
        // destructor's body.
        log::observe({});
    }

    korvani::test::ScratchFolder folder;
    std::vector<std::string> errors;
};

TEST_F(Audio, WithoutADeviceEffectsAreSilentYetAMissingOneIsAnError) {
    std::vector<std::string> played;
    const auto listening = effectPlayed().subscribe([&](const std::string& name) { played.push_back(name); });
    playEffect("bubble.mp3");
    // No driver has this name, so open() finds no device. Effects are still announced, as the one
    // before open() was, but the absent file is not.
    setenv("SDL_AUDIODRIVER", "none-such", true);
    open();
    playEffect("buzz.mp3");
    playEffect("absent.mp3");
    pauseAllEffects();
    resumeAllEffects();
    stopAllEffects();
    EXPECT_THAT(played, ElementsAre("bubble.mp3", "buzz.mp3"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(Audio, AnEffectReachesTheDeviceAndADamagedOneIsReportedOnce) {
    const std::string output = folder.path("output.raw");
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
    open();
    folder.write("damaged.mp3", "not a sound");
    playEffect("damaged.mp3");
    // The second attempt must add no second error.
    playEffect("damaged.mp3");
    playEffect("buzz.mp3");
    pauseAllEffects();
    resumeAllEffects();
    // Silence is written as zero bytes, so any other byte proves that sound came through. A file
    // not there yet reads as empty, and the loop goes on.
    EXPECT_TRUE(korvani::test::runMainLoopUntil(
        [&] { return files::read(output).value_or("").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged.mp3")));
}

}  // namespace
}  // namespace engine::audio
