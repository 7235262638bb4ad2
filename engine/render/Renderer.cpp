/*
 * Turns the batches of a canvas into OpenGL calls. A frame first deletes the textures freed since
 * the last one, then uploads all vertices into one buffer, and then clears and draws either
 * everything or each damaged rectangle in turn. Within a rectangle, batches and shapes that do not
 * reach into it are skipped, and the vertex offsets are counted along in the same order as the
 * upload. The program, the vertex buffer and the blending are set once in the constructor and stay
 * in force.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Maps canvas points to the range -1 to 1 that GL expects: on a canvas 400 wide, x = 100 becomes
// -0.5. The origin is at the bottom left.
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
    // Compile errors are not checked one by one, since a shader that failed to compile makes the
    // link fail too.
    if (linked == GL_FALSE)
        throw std::runtime_error("the graphics driver refused our shaders");
    return program;
}

void describeAttribute(GLuint program, const char* name, int count, GLenum type, std::size_t offset) {
    const GLint location = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The offset counts from the start of the buffer bound at this moment, which is why the
    // constructor binds it first.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Canvas::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

PixelRect pixelsOfClip(const Canvas& canvas, const Rect& clip) {
    const Rect viewport = canvas.viewport();
    const auto toPixels = [&](float x, float y) {
        return viewport.origin + viewport.size.at({x / canvas.size().width, y / canvas.size().height});
    };
    const Point low = toPixels(clip.left(), clip.bottom());
    const Point high = toPixels(clip.right(), clip.top());
    // The edges are rounded and the size is taken from them, so that rectangles sharing an edge
    // meet without gap or overlap. Edges at 0.4 and 10.6 give 0 and 11, a width of 11, where
    // rounding the length 10.2 would give 10.
    return {whole(low.x), whole(low.y), whole(high.x) - whole(low.x), whole(high.y) - whole(low.y)};
}

void scissor(const PixelRect& rect) {
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

/// The shape of a mask is wholly transparent, so it needs no switch to keep it out of the picture.
void applyMask(const Canvas::State& state) {
    if (state.mask == 0)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // The shape of a mask passes everywhere and leaves its number in the stencil buffer. What is
    // drawn under that mask then shows only where the number matches, and leaves the buffer
    // unchanged. Mask 0 stands for no mask.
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
    // The source is added unscaled, so colours must already be multiplied by their alpha. A
    // transparent shape with zero colour therefore changes nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const Canvas& canvas, const Damage& damage) {
    // Deleting a texture needs the current context, so the handles wait in a list until here. The
    // exchange empties the list, so none is deleted twice.
    const auto freed = std::exchange(Texture::freedHandles(), {});
    glDeleteTextures(static_cast<GLsizei>(freed.size()), freed.data());

    const Rect viewport = canvas.viewport();
    glViewport(whole(viewport.left()), whole(viewport.bottom()), whole(viewport.size.width),
               whole(viewport.size.height));
    glUniform2f(sizeUniform_, canvas.size().width, canvas.size().height);
    upload(canvas);
    if (damage.whole) {
        // The scissor limits glClear but the viewport does not, so it is switched off to clear the
        // margins around the viewport as well.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        drawWithin(canvas, pixelsOfClip(canvas, {{}, canvas.size()}));
        return;
    }
    // Each rectangle is cleared and drawn as the whole frame would be there, masks included.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& rect : damage.rects) {
        // Must come before the clear, as drawing the previous rectangle leaves a scissor of its
        // own behind.
        scissor(rect);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        drawWithin(canvas, rect);
    }
}

/// All batches go into one buffer, so that each rectangle draws from it without sending them again.
void Renderer::upload(const Canvas& canvas) {
    std::size_t count = 0;
    for (const Canvas::Batch& batch : canvas.batches())
        count += batch.vertices.size();
    // Allocating without data gives the buffer fresh storage, so the driver need not wait for
    // draws that still use the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Canvas::Vertex)), nullptr,
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const Canvas::Batch& batch : canvas.batches()) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Canvas::Vertex)),
                        static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Canvas::Vertex)),
                        batch.vertices.data());
        first += batch.vertices.size();
    }
}

/// Draws the runs of shapes that reach into `rect`: those that cannot are left out of the vertex work too.
void Renderer::drawWithin(const Canvas& canvas, const PixelRect& rect) {
    std::size_t first = 0;
    for (const Canvas::Batch& batch : canvas.batches()) {
        const PixelRect clip = pixelsOfClip(canvas, batch.state.clip).intersection(rect);
        if (!clip.isEmpty())
            drawShapesWithin(canvas, batch, first, clip);
        // Counts skipped batches too, since their vertices are in the buffer all the same: after
        // batches of 6 and 12 vertices the third starts at 18.
        first += batch.vertices.size();
    }
}

void Renderer::drawShapesWithin(const Canvas& canvas, const Canvas::Batch& batch, std::size_t first,
                                const PixelRect& rect) {
    bool isReady = false;
    const auto drawRun = [&](std::size_t start, std::size_t end) {
        if (start == end)
            return;
        // The texture, scissor and mask are set at the first run that has vertices, so a batch
        // with no shape in `rect` changes no GL state.
        if (!std::exchange(isReady, true)) {
            bind(*batch.state.texture);
            scissor(rect);
            applyMask(batch.state);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first + start), static_cast<GLsizei>(end - start));
    };
    std::size_t runStart = 0;
    std::size_t shapeStart = 0;
    for (const Canvas::Shape& shape : batch.shapes) {
        // A shape outside `rect` ends the current run, and the next starts behind it. With shapes
        // ending at 6, 12 and 18 and the second outside, the runs are 0 to 6 and 12 to 18.
        if (pixelsOf(canvas, shape.area).intersection(rect).isEmpty()) {
            drawRun(runStart, shapeStart);
            runStart = shape.end;
        }
        shapeStart = shape.end;
    }
    // The last run has no shape after it to end it.
    drawRun(runStart, shapeStart);
}

void Renderer::bind(Texture& texture) {
    const bool isNew = texture.handle_ == 0;
    if (isNew)
        glGenTextures(1, &texture.handle_);
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    if (isNew) {
        // The default filter expects mipmaps, which are not made here, and OpenGL ES 2 samples
        // sizes that are not powers of two only with clamped edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Only reserves the storage; the pending patches below fill it, on the first use as on
        // later ones.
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
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int index = 0; index < image.height / 2; ++index)
        std::swap_ranges(row(index), row(index + 1), row(image.height - 1 - index));
    return image;
}

}  // namespace engine
