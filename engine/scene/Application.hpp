#pragma once

namespace engine {

/// The program, as the frame loop sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Gives the director its surface and its first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Launches the application and runs frames until its window is closed or the director is ended. The
/// mouse is the finger, Esc the back key, and a minimised window is in the background.
bool runFrameLoop(Application& application);

}  // namespace engine
