#pragma once

#include "Classes/app/AppDelegate.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/Stage.hpp"
#include "tests/support/client/StandInsForATest.hpp"

namespace korvani::test {

/// A stage with the game on it: the shipped settings, a fresh profile and the desktop's services.
class Client : public Stage {
public:
    Client();
    /// Ends with nobody signed in and nothing on screen, as the process would begin the next test.
    void TearDown() override;

    /// Starts as the program does, at the splash.
    void launch();
    /// Sets the game up with all its sheets loaded, and runs an empty scene for the test to fill.
    engine::Scene* launchEmpty();

    /// Lets a scene's transition or a dialog's slide finish.
    void settle() { wait(0.5f); }
    /// Taps, and lets the dialog or the menu that this moves come to rest.
    template <class Target>
    void press(const Target& target) {
        tap(target);
        settle();
    }
    /// Whether a `T` comes on screen within a few seconds. A change of scene has ended by then.
    template <class T>
    [[nodiscard]] bool reaches() {
        return waitUntil([] { return find<T>() && !engine::director().isInTransition(); });
    }
    /// Whether a toast or any other label says `text` within a few seconds.
    [[nodiscard]] bool comesToSee(std::string_view text, float seconds = 5);

    /// The item of the table list that shows that number, or null.
    static engine::Node* rowOfTable(unsigned number);
    /// Scrolls an item of a list into view, and taps it.
    void tapItem(const engine::Node* item);

    ScratchFolder profile;
    StandInsForATest standIns;
    platform::desktop::StandIns& services;
    AppDelegate application;
    /// What would have been opened in a browser or a mail program.
    std::vector<std::string> openedUrls;
};

}  // namespace korvani::test
