#include <cstdlib>

#include "Classes/app/AppDelegate.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/scene/Director.hpp"

namespace {

using namespace engine;

/// The yardstick of the game's memory: a window like the game's, in one colour. It must draw something,
/// because software GL brings in its compiler only for the first shape.
class EmptyWindow final : public Application {
public:
    EmptyWindow(int width, int height) : options_{"empty", width, height, korvani::AppDelegate::Bits} {}

    bool onLaunch() override {
        director().setSurface(std::make_unique<Window>(options_));
        director().setDesignSize(director().surface()->pixelSize(), Fit::FixedHeight);
        auto* scene = make<Scene>();
        auto* colour = make<ColorLayer>();
        colour->setSize(scene->size());
        scene->addChild(colour);
        director().runScene(scene);
        mainloop::postAfter(2, [] { log::info("shown"); });
        return true;
    }

    void onBackground() override {}
    void onForeground() override {}

private:
    Window::Options options_;
};

}  // namespace

/// empty-window WIDTH HEIGHT
int main(int argc, char** argv) {
    if (argc != 3)
        return EXIT_FAILURE;
    audio::open();
    EmptyWindow window(std::atoi(argv[1]), std::atoi(argv[2]));
    runFrameLoop(window);
    audio::close();
}
