#include "engine/scene/Application.hpp"

#include <chrono>
#include <map>
#include <thread>

#include <SDL.h>

#include "engine/input/Input.hpp"
#include "engine/scene/Director.hpp"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

Point toWorld(Uint32 windowId, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    const Size pixels = director().surface()->pixelSize();
    const Rect viewport = viewportIn(pixels, windowSize());
    const Point inViewport = pixels.at({(x + 0.5f) / width, 1 - (y + 0.5f) / height}) - viewport.origin;
    return inViewport * (windowSize().height / viewport.size.height);
}

void paste() {
    char* text = SDL_GetClipboardText();
    input().typeText(text);
    SDL_free(text);
}

void handleKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Back},         {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    };
    const bool pressed = event.state == SDL_PRESSED;
    if (const auto key = keys.find(event.keysym.sym); key != keys.end())
        pressed ? input().pressKey(key->second) : input().releaseKey(key->second);
    else if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0)
        paste();
}

void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Point location = toWorld(event.windowID, event.x, event.y);
    event.state == SDL_PRESSED ? input().beginTouch(location) : input().endTouch(location);
}

class FrameLoop {
public:
    explicit FrameLoop(Application& application) : application_(application) {}

    void run() {
        auto last = SteadyClock::now();
        while (!director().hasEnded()) {
            for (SDL_Event event; nextEvent(event);)
                handle(event);
            const auto now = SteadyClock::now();
            director().step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
            director().draw();
            std::this_thread::sleep_until(now + std::chrono::duration<double>(director().frameInterval()));
        }
    }

private:
    /// Blocks while the animation is stopped.
    static bool nextEvent(SDL_Event& event) {
        const bool waits = !director().isAnimating() && !director().hasEnded();
        return (waits ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return director().end();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handleKey(event.key);
            case SDL_TEXTINPUT: return input().typeText(event.text.text);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION:
                return input().moveTouch(toWorld(event.motion.windowID, event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return input().turnWheel(
                    toWorld(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY),
                    event.wheel.preciseX - event.wheel.preciseY);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        director().redraw();
        const bool isBack =
            event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(inBackground_, true)) {
            input().cancelTouch();
            application_.onBackground();
        } else if (isBack && std::exchange(inBackground_, false)) {
            application_.onForeground();
        }
    }

    Application& application_;
    bool inBackground_ = false;
};

}  // namespace

bool runFrameLoop(Application& application) {
    if (!application.onLaunch())
        return false;
    FrameLoop(application).run();
    return true;
}

}  // namespace engine
