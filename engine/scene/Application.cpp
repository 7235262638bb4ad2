#include "engine/scene/Application.hpp"

#include <chrono>
#include <map>
#include <thread>

#include <SDL.h>

#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/FrameCounter.hpp"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int FramesBeforeDozing = 30;
constexpr int DozeMilliseconds = 50;
/// While the animation is stopped, what a worker's task sets going (the sound that a message asks for, which
/// the sound manager plays on its next tick) is stepped this long after it, without drawing.
constexpr auto AwakeAfterTask = std::chrono::seconds(1);

/// The kind of the event that wakes a hidden window's loop for a task posted by a worker.
Uint32 wakeUpEvent = 0;

void wakeUp() {
    SDL_Event event{};
    event.type = wakeUpEvent;
    SDL_PushEvent(&event);
}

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
    const auto key = keys.find(event.keysym.sym);
    // An Enter that is held down submits once.
    if (key != keys.end() && key->second == Key::Enter && event.repeat != 0)
        return;
    const bool pressed = event.state == SDL_PRESSED;
    if (key != keys.end())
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
    explicit FrameLoop(Application& application) : application_(application) {
        wakeUpEvent = SDL_RegisterEvents(1);
        mainloop::setWakeUp(wakeUp);
    }

    FrameLoop(const FrameLoop&) = delete;
    ~FrameLoop() { mainloop::setWakeUp(nullptr); }

    void run() {
        while (handleEvents()) {
            // A hidden window shows nothing, but its game goes on: what the server says meanwhile is
            // handled when it comes, and the time between reaches the actions with it.
            director().step(takeElapsed());
            if (director().isAnimating())
                drawFrame();
            waitForNextFrame();
        }
    }

private:
    void drawFrame() {
        if (!director().draw()) {
            stillFrames_ = std::min(stillFrames_ + 1, FramesBeforeDozing);
            return;
        }
        stillFrames_ = 0;
        drawnFrames_.countOne();
    }

    /// While the animation is stopped, first waits for an event or for a task that a worker posted: what the
    /// server says. Timed tasks wait with the rest, so a window that nobody sees and nobody talks to costs
    /// nothing (its socket's pings among them). False once the director has ended.
    bool handleEvents() {
        SDL_Event event;
        if (!director().isAnimating() && SteadyClock::now() >= awakeUntil_) {
            const bool woken = SDL_WaitEvent(&event) != 0;
            director().passTime(takeElapsed());
            if (woken)
                handle(event);
        }
        while (!director().hasEnded() && SDL_PollEvent(&event) != 0)
            handle(event);
        return !director().hasEnded();
    }

    float takeElapsed() {
        const auto before = std::exchange(frameStart_, SteadyClock::now());
        return std::chrono::duration<float>(frameStart_ - before).count();
    }

    /// A screen that has stood still for a while is looked at less often, until the player does something.
    void waitForNextFrame() const {
        std::this_thread::sleep_until(frameStart_ +
                                      std::chrono::duration<double>(director().frameInterval()));
        if (stillFrames_ == FramesBeforeDozing)
            SDL_WaitEventTimeout(nullptr, DozeMilliseconds);
    }

    void handle(const SDL_Event& event) {
        if (event.type == wakeUpEvent)
            awakeUntil_ = SteadyClock::now() + AwakeAfterTask;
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
            log::debug("window: minimised");
            input().cancelTouch();
            application_.onBackground();
        } else if (isBack && std::exchange(inBackground_, false)) {
            log::debug("window: restored");
            application_.onForeground();
        }
    }

    Application& application_;
    SteadyClock::time_point frameStart_ = SteadyClock::now();
    int stillFrames_ = 0;
    FrameCounter drawnFrames_;
    bool inBackground_ = false;
    SteadyClock::time_point awakeUntil_;
};

}  // namespace

bool runFrameLoop(Application& application) {
    if (!application.onLaunch())
        return false;
    FrameLoop(application).run();
    director().endDone();
    // The reader must not outlive the libraries that it uses.
    textures::waitForBackground();
    return true;
}

}  // namespace engine
