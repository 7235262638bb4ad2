#include <cstdio>
#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

/// empty-window WIDTH HEIGHT: the yardstick of the game's memory. It only clears a window like the game's.
int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("empty", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return EXIT_FAILURE;

    for (int frame = 0; frame < 10; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    std::fputs("shown\n", stderr);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}
