#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace {

constexpr const char* VertexShader = R"(
    attribute vec2 position;
    varying vec2 at;
    void main() {
        at = position * 0.5 + 0.5;
        gl_Position = vec4(position * 0.5, 0.0, 1.0);
    })";

constexpr const char* FragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    void main() {
        gl_FragColor = texture2D(picture, at);
    })";

/// A square picture, half transparent, so that the quad is blended over what lies under it.
constexpr int PictureSide = 64;
constexpr GLubyte PictureAlpha = 128;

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

bool linksProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, std::pair{GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glUseProgram(program);
    return linked == GL_TRUE;
}

/// Two triangles from a buffer, as the game sends its shapes.
void sendTheQuad() {
    constexpr GLfloat Corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    const GLint position = glGetAttribLocation(static_cast<GLuint>(program), "position");
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void sendThePicture() {
    std::vector<GLubyte> pixels(PictureSide * PictureSide * 4, PictureAlpha);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PictureSide, PictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The middle of the window shows the picture, blended over the black.
bool drewThePicture(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    GLubyte pixel[4] = {};
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] == PictureAlpha;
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
/// The yardstick of the game's memory: a window of the game's kind, with no engine, that draws one blended
/// picture each frame the way the game draws, so that it pays what any such program pays the driver.
int main(int argc, char** argv) {
    constexpr int FramesBeforeShown = 2;
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    askForTheGamesBuffers();
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr || !linksProgram())
        return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);
    sendTheQuad();
    sendThePicture();
    glClearColor(0, 0, 0, 1);
    for (int frame = 1; !quitAsked(); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        if (frame == FramesBeforeShown && !drewThePicture(window))
            return EXIT_FAILURE;
        SDL_GL_SwapWindow(window);
        if (frame == FramesBeforeShown && std::puts("shown") >= 0)
            std::fflush(stdout);
    }
    SDL_Quit();
}
