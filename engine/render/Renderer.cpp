#include "engine/render/Renderer.hpp"

#include <cstddef>
#include <stdexcept>

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr const char* VertexShader = R"(
    uniform vec2 size;
    attribute vec2 position;
    attribute vec2 coordinates;
    attribute vec4 color;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        at = coordinates;
        tint = color;
        gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* FragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, at) * tint;
    })";

GLuint linkProgram() {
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
    if (linked == GL_FALSE)
        throw std::runtime_error("the graphics driver refused our shaders");
    return program;
}

void describeAttribute(GLuint program, const char* name, int count, GLenum type, std::size_t offset) {
    const GLint location = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Canvas::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

void applyClip(const Canvas& canvas, const Rect& clip) {
    const Rect viewport = canvas.viewport();
    const auto toPixels = [&](float x, float y) {
        return viewport.origin + viewport.size.at({x / canvas.size().width, y / canvas.size().height});
    };
    const Point low = toPixels(clip.left(), clip.bottom());
    const Point high = toPixels(clip.right(), clip.top());
    glScissor(whole(low.x), whole(low.y), whole(high.x) - whole(low.x), whole(high.y) - whole(low.y));
}

/// The shape of a mask is wholly transparent, so it needs no switch to keep it out of the picture.
void applyMask(const Canvas::State& state) {
    if (state.mask == 0)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(state.writesMask ? GL_ALWAYS : GL_EQUAL, state.mask, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, state.writesMask ? GL_REPLACE : GL_KEEP);
}

}  // namespace

Renderer::Renderer() {
    const GLuint program = linkProgram();
    glUseProgram(program);
    sizeUniform_ = glGetUniformLocation(program, "size");

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(program, "position", 2, GL_FLOAT, offsetof(Canvas::Vertex, position));
    describeAttribute(program, "coordinates", 2, GL_FLOAT, offsetof(Canvas::Vertex, coordinates));
    describeAttribute(program, "color", 4, GL_UNSIGNED_BYTE, offsetof(Canvas::Vertex, color));

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const Canvas& canvas) {
    const auto freed = std::exchange(Texture::freedHandles(), {});
    glDeleteTextures(static_cast<GLsizei>(freed.size()), freed.data());

    const Rect viewport = canvas.viewport();
    glViewport(whole(viewport.left()), whole(viewport.bottom()), whole(viewport.size.width),
               whole(viewport.size.height));
    glUniform2f(sizeUniform_, canvas.size().width, canvas.size().height);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    for (const auto& [state, vertices, areas] : canvas.batches()) {
        bind(*state.texture);
        applyClip(canvas, state.clip);
        applyMask(state);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Canvas::Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
}

void Renderer::bind(Texture& texture) {
    const bool isNew = texture.handle_ == 0;
    if (isNew)
        glGenTextures(1, &texture.handle_);
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    for (const auto& [x, y, image] : texture.takePending()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

Image Renderer::readPixels(const Rect& viewport) {
    Image image{whole(viewport.size.width), whole(viewport.size.height), {}};
    const std::ptrdiff_t stride = image.width * 4;
    image.pixels.resize(stride * image.height);
    glReadPixels(whole(viewport.left()), whole(viewport.bottom()), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());

    // GL counts rows from the bottom.
    const auto row = [&](int index) { return image.pixels.begin() + index * stride; };
    for (int index = 0; index < image.height / 2; ++index)
        std::swap_ranges(row(index), row(index + 1), row(image.height - 1 - index));
    return image;
}

}  // namespace engine
