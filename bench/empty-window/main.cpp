#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace {

/// The colour bits of the game's window, so that both get buffers of one size.
void askForTheGamesBuffers() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(colour, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

bool quitAsked() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            return true;
    }
    return false;
}

}  // namespace

/// empty-window WIDTH HEIGHT
///
/// The yardstick of the game's memory: a window of the game's kind that only clears, with no engine.
int main(int argc, char** argv) {
    constexpr int FramesBeforeShown = 2;
    if (argc != 3)
        return EXIT_FAILURE;
    // The same way to the display as the game's.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    askForTheGamesBuffers();
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr)
        return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);
    glClearColor(0, 0, 0, 1);
    for (int frame = 1; !quitAsked(); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (frame == FramesBeforeShown && std::puts("shown") >= 0)
            std::fflush(stdout);
    }
    SDL_Quit();
}
