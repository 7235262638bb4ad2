/*
 * Paints a picture's SVG text into an image at a given scale. The text is parsed, its emoji are
 * painted by Pango and embedded as PNG images, and librsvg then renders the result onto a cairo
 * surface whose pixels are copied out. The helpers report bad art with std::invalid_argument, and
 * paint alone turns that into an ArtError with the file and picture name. Objects of the C
 * libraries are held by owners that release them on these error paths too.
 */
#include "tools/packer/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "tools/packer/ArtError.hpp"
#include "tools/packer/Xml.hpp"

namespace packer {
namespace {

// The release function is part of the type, so an owner needs no pointer to it. A unique_ptr does
// not call its deleter for null.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library.
template <class Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

// The surface must be declared before the pen, as members are built in that order and the pen is
// created from the surface. They are destroyed the other way round.
struct Canvas {
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;

    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          pen(cairo_create(surface.get())) {}
};

engine::Image toImage(cairo_surface_t* surface) {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    engine::Image image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // A pixel is one 32-bit number with alpha in its top byte, and rows of this format have no
    // padding, so a single index runs through the whole image.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    image.pixels.reserve(engine::Image::PixelBytes * image.width * image.height);
    for (int i = 0; i < image.width * image.height; ++i) {
        // Picks red, green, blue, then alpha. 0xFF102030 becomes 10 20 30 FF, whatever the byte
        // order of the machine.
        for (const int shift : {16, 8, 0, 24})
            image.pixels.push_back(static_cast<std::uint8_t>(argb[i] >> shift));
    }
    return image;
}

std::string toDataUrl(cairo_surface_t* surface) {
    // Cairo calls this repeatedly with pieces of the file. It captures nothing, as a C function
    // pointer is needed, and so gets the vector through the untyped argument.
    const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
        std::copy_n(bytes, count, std::back_inserter(*static_cast<std::vector<guchar>*>(png)));
        return CAIRO_STATUS_SUCCESS;
    };
    std::vector<guchar> png;
    cairo_surface_write_to_png_stream(surface, append, &png);
    const Owned<gchar, g_free> encoded(g_base64_encode(png.data(), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

/// Draws the emoji to fill a square of `side` pixels.
Canvas paintEmoji(const char* emoji, int side) {
    Canvas canvas(side, side);
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(canvas.pen.get()));
    // The size of the font's own bitmaps.
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Noto Color Emoji 109px"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji, -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Empty text leaves no ink, and a character that no font has is counted as unknown. Checking
    // here also keeps a zero width from reaching the division below.
    if (ink.width == 0 || pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::invalid_argument(std::string("there is no emoji \"") + emoji + '"');

    // The longer side fills the square. Ink of 136 by 128 on a side of 68 is halved to 68 by 64
    // and centred.
    const double zoom = static_cast<double>(side) / std::max(ink.width, ink.height);
    cairo_translate(canvas.pen.get(), side / 2.0, side / 2.0);
    cairo_scale(canvas.pen.get(), zoom, zoom);
    // Positions are now in unscaled layout units around the centre of the square, so this puts the
    // middle of the ink there.
    cairo_move_to(canvas.pen.get(), -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_show_layout(canvas.pen.get(), layout.get());
    return canvas;
}

/// librsvg draws colour emoji black, so each <emoji> becomes an <image> that Pango has drawn.
void replaceEmoji(pugi::xml_node element, int scale) {
    const double size = element.attribute("size").as_double();
    // A missing size reads as 0. Written this way round, the test also turns away a NaN.
    if (!(size > 0))
        throw std::invalid_argument("an <emoji> needs a size");
    // Painted at the final pixel size to stay sharp, rounded up so that 10.3 at scale 2 gives 21.
    // The text must be read before the children are removed below.
    const Canvas canvas = paintEmoji(element.child_value(), static_cast<int>(std::ceil(size * scale)));
    element.set_name("image");
    element.remove_children();
    for (const char* axis : {"x", "y"}) {
        xml::setDefault(element, axis, "0");
        // An emoji is placed by its centre but an image by its corner, so x 50 with size 20
        // becomes 40.
        element.attribute(axis) = element.attribute(axis).as_double() - size / 2;
    }
    element.append_attribute("width") = size;
    element.append_attribute("height") = size;
    element.append_attribute("href") = toDataUrl(canvas.surface.get()).c_str();
}

std::string toPlainSvg(const std::string& svg, int scale) {
    const pugi::xml_document document = xml::parse(svg);
    // The matches are collected before the loop starts, so renaming elements inside it does not
    // disturb the walk.
    for (const pugi::xpath_node& emoji : document.select_nodes("//emoji"))
        replaceEmoji(emoji.node(), scale);
    return xml::toText(document);
}

engine::Image paintSvg(const std::string& svg, int width, int height) {
    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // If the handle is null, rendering is not tried. Either failure fills in the error, which is
    // owned below so that it is freed once the exception has copied its message.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.pen.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> fault(error);
        throw std::invalid_argument(fault->message);
    }
    return toImage(canvas.surface.get());
}

}  // namespace

engine::Image paint(const Picture& picture, int scale) {
    try {
        // The same scale goes to both steps, so the embedded emoji have the resolution of the
        // finished image.
        return paintSvg(toPlainSvg(picture.svg, scale), picture.width * scale, picture.height * scale);
    } catch (const std::invalid_argument& fault) {
        throw ArtError(picture.file, picture.name + ": " + fault.what());
    }
}

}  // namespace packer
