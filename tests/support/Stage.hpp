#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Signal.hpp"
#include "engine/render/Damage.hpp"
#include "engine/scene/Node.hpp"
#include "engine/storage/Image.hpp"

namespace korvani::test {

/// A test that runs frames, touches the screen and looks at it, with no display and no real time. Any
/// error in the log fails it. The screen is 1280x720, or the WxH of the variable KORVANI_TEST_SIZE.
class Stage : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    Stage();
    ~Stage() override;
    void TearDown() override;

    // Time.

    void frame();
    void wait(float seconds);
    /// Runs frames until `condition` holds. False if it has not within `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same for what other threads bring about, such as a download: each frame takes a real moment.
    [[nodiscard]] bool waitForWorkers(const std::function<bool()>& condition);

    /// Runs an empty scene in place of the present one.
    engine::Scene* runEmptyScene();

    // Looking. A path is node names joined by "/", each anywhere below the one before.

    /// The nodes on screen at `path`, in the order of drawing. Hidden ones are left out.
    static std::vector<engine::Node*> findAll(std::string_view path);
    /// The topmost of those that is a `T`, or null.
    template <class T = engine::Node>
    static T* find(std::string_view path) {
        return lastOf<T>(findAll(path));
    }
    /// The topmost `T` on screen, or null.
    template <class T>
    static T* find() {
        return lastOf<T>(shownNodes());
    }
    static std::vector<engine::Node*> shownNodes(engine::Node* below = nullptr);
    /// What the labels on screen say.
    static std::vector<std::string> texts(engine::Node* below = nullptr);
    static bool sees(std::string_view text);
    /// Whether a sprite on screen shows that frame.
    static bool seesFrame(const std::string& frameName, engine::Node* below = nullptr);

    static engine::Image capture();
    /// Draws `canvas` over the picture of the last capture, redrawing only `damage`, and reads it back.
    static engine::Image capture(const engine::Canvas& canvas, const engine::Damage& damage);
    /// Saves the screen as tour/NAME.png in the build folder, or under tour/WxH/ at another size.
    static void screenshot(const std::string& name);

    // Acting. Each of these runs a frame or more.

    void tap(engine::Point location);
    void tap(const engine::Node* node);
    void tap(std::string_view path);
    /// Taps the topmost label that says `text`.
    void tapText(std::string_view text);
    void drag(engine::Point from, engine::Point to, float seconds = 0.2f);
    void type(std::string_view text);
    void pressEnter();
    void pressBack();

    /// The errors logged so far, which no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    /// A long test saves time with longer frames, as a slow machine has them.
    float frameSeconds = FrameSeconds;
    /// Emitted before every frame with its length: where a server of the test's keeps pace.
    engine::Signal<float> beforeFrame;
    /// The files of the effects played so far.
    std::vector<std::string> sounds;

private:
    template <class T>
    static T* lastOf(const std::vector<engine::Node*>& nodes) {
        T* last = nullptr;
        for (engine::Node* node : nodes) {
            if (T* match = dynamic_cast<T*>(node))
                last = match;
        }
        return last;
    }

    std::vector<std::string> errors_;
    engine::Subscription soundListener_;
};

}  // namespace korvani::test
