/*
 * Runs a test's frames by hand and lets it act on the scene and look at it. The waiting and acting
 * methods go through frame(), which waits for background loading, emits beforeFrame and steps the
 * director once. Queries walk the visible nodes of the running scene, while the touch and key
 * helpers feed the input and then run frames so that the scene can react. The constructor installs
 * the surface and a log observer; the destructor removes the observer and checks the errors it
 * gathered.
 */
#include "tests/support/Stage.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.hpp"
#include "engine/base/Clock.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Window.hpp"
#include "engine/storage/Files.hpp"

namespace korvani::test {

using namespace engine;

namespace {

constexpr const char* SizeVariable = "KORVANI_TEST_SIZE";
constexpr int HoursBetweenTests = 24;

/// Opens a real GL window only when a test asks for pixels.
class LazySurface final : public Surface {
public:
    LazySurface() {
        // Replaces the default 1280x720, which options_ already has when this body runs; 800x600
        // sets both numbers.
        if (const char* size = std::getenv(SizeVariable))
            std::sscanf(size, "%dx%d", &options_.width, &options_.height);
    }

    Size pixelSize() const override {
        return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    }
    void show(const Canvas&, const Damage&) override {}

    /// One for the process, as the game has: the pictures already sent to it stay there for the next test.
    Window& window() {
        // Built at the first request for pixels, with the options of the surface that asks; later
        // surfaces get the same window. It is never deleted.
        static Window* const shared = new Window(options_);
        return *shared;
    }

private:
    Window::Options options_{"test", 1280, 720, {8, 8, 8, 8, 24, 8}, true};
};

// Depth first, with a parent ahead of its children. A hidden node takes its whole subtree out, and
// the starting node itself is not listed.
void collectShown(Node* node, std::vector<Node*>& found) {
    for (Node* child : node->children()) {
        if (child->isVisible()) {
            found.push_back(child);
            collectShown(child, found);
        }
    }
}

}  // namespace

Stage::Stage() {
    director().setSurface(std::make_unique<LazySurface>());
    soundListener_ =
        audio::effectPlayed().subscribe([this](const std::string& file) { sounds.push_back(file); });
    log::observe([this](log::Level level, const std::string& line) {
        if (level == log::Level::Error)
            errors_.push_back(line);
    });
}

void Stage::TearDown() {
    // What the test put on screen leaves it while what it points to still stands.
    runEmptyScene();
    // The next test begins long after, when every wait and every repeat gate of this one has run out.
    clock::advance(HoursBetweenTests * 3600.0);
}

Stage::~Stage() {
    // The observer holds this object's address, so it has to go first. This base destructor runs
    // after those of derived fixtures, so errors logged while their members go are still counted.
    log::observe({});
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void Stage::frame() {
    // Twice, since a server that keeps pace runs the main loop too: a load must not end there by chance.
    textures::waitForBackground();
    beforeFrame.emit(frameSeconds);
    textures::waitForBackground();
    director().step(frameSeconds);
}

void Stage::wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds at 1/60 makes 30, and less than half a frame makes none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        frame();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0 && !condition(); --frames)
        frame();
    return condition();
}

bool Stage::waitForWorkers(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // A limit in real time, since other threads do not follow the simulated clock; the sleep below
    // gives them a moment in each round.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        frame();
    }
    return condition();
}

Scene* Stage::runEmptyScene() {
    director().runScene(make<Scene>());
    frame();
    return director().runningScene();
}

std::vector<Node*> Stage::shownNodes(Node* below) {
    std::vector<Node*> found;
    if (Node* root = below ? below : director().runningScene())
        collectShown(root, found);
    return found;
}

std::vector<Node*> Stage::findAll(std::string_view path) {
    // The null stands for the running scene. For "menu/button" the first round replaces it with
    // the visible nodes named menu, and the second replaces those with the visible nodes named
    // button below each.
    std::vector<Node*> found{nullptr};
    for (const std::string_view name : split(path, '/')) {
        for (Node* above : std::exchange(found, {})) {
            std::ranges::copy_if(shownNodes(above), std::back_inserter(found),
                                 [name](const Node* node) { return node->name() == name; });
        }
    }
    return found;
}

std::vector<std::string> Stage::texts(Node* below) {
    std::vector<std::string> found;
    for (Node* node : shownNodes(below)) {
        if (const auto* label = dynamic_cast<Label*>(node); label && !label->text().empty())
            found.push_back(label->text());
    }
    return found;
}

bool Stage::sees(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

bool Stage::seesFrame(const std::string& frameName, Node* below) {
    return std::ranges::any_of(shownNodes(below), [wanted = frames::get(frameName)](Node* node) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->frame() == wanted;
    });
}

Image Stage::capture() {
    // The cast holds because the constructor gave the director a LazySurface; the first call of
    // window() is what opens the window.
    Window& window = static_cast<LazySurface*>(director().surface())->window();
    // Labels sharpen on the second frame at one size.
    director().record();
    return window.capture(director().record());
}

Image Stage::capture(const Canvas& canvas, const Damage& damage) {
    return static_cast<LazySurface*>(director().surface())->window().capture(canvas, damage);
}

void Stage::screenshot(const std::string& name) {
    const char* size = std::getenv(SizeVariable);
    const auto folder =
        std::filesystem::path(files::assetFolder()).parent_path() / "tour" / (size ? size : "");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(savePng(capture(), folder / (name + ".png")));
}

void Stage::tap(Point location) {
    // Press and release fall in separate frames, so the scene gets to see the touch held before it
    // ends.
    input().beginTouch(location);
    frame();
    input().endTouch(location);
    frame();
}

void Stage::tap(const Node* node) {
    // A failed assertion ends this method alone; the test that called it runs on, with the failure
    // recorded.
    ASSERT_NE(node, nullptr);
    tap(node->worldBounds().centre());
}

void Stage::tap(std::string_view path) {
    const Node* node = find(path);
    ASSERT_NE(node, nullptr) << path << " is not on screen, which says " << testing::PrintToString(texts());
    tap(node);
}

void Stage::tapText(std::string_view text) {
    std::vector<Node*> labels = shownNodes();
    std::erase_if(labels, [text](Node* node) {
        const auto* label = dynamic_cast<Label*>(node);
        return !label || label->text() != text;
    });
    ASSERT_FALSE(labels.empty()) << text << " is not among " << testing::PrintToString(texts());
    tap(labels.back());
}

void Stage::drag(Point from, Point to, float seconds) {
    // 0.2 seconds at 1/60 gives 12 steps. At least one is kept, so even a drag that takes no time
    // moves to its end before the release.
    const long steps = std::max(std::lround(seconds / frameSeconds), 1L);
    input().beginTouch(from);
    for (long step = 1; step <= steps; ++step) {
        input().moveTouch(mix(from, to, static_cast<float>(step) / steps));
        frame();
    }
    input().endTouch(to);
    frame();
}

void Stage::type(std::string_view text) {
    input().typeText(text);
    frame();
}

void Stage::pressEnter() {
    input().pressKey(Key::Enter);
    frame();
}

void Stage::pressBack() {
    // Back is sent as a release with no press, unlike Enter, so a handler has to act on the
    // release.
    input().releaseKey(Key::Back);
    frame();
}

}  // namespace korvani::test
