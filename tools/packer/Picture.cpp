/*
 * Turns source files into finished SVG documents, one for each frame. A file is parsed, its tables
 * are taken out and multiplied into rows, and each template is printed back to text, filled from a
 * row and parsed again. Definitions pile up from one file to the next, so the order of the files
 * matters. Faults arise as std::invalid_argument and gain the file's name in the outermost loop.
 */
#include "tools/packer/Picture.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Limits.hpp"
#include "tools/packer/ArtError.hpp"
#include "tools/packer/Template.hpp"
#include "tools/packer/Xml.hpp"

namespace packer {
namespace {

constexpr const char* SharedDefinitionsFile = "defs.svg";

std::string definitionsIn(pugi::xml_node parent) {
    std::string definitions;
    for (const pugi::xml_node defs : parent.children("defs"))
        definitions += xml::toText(defs);
    return definitions;
}

/// Takes the <rows> elements out of `parent`. Without any, there is one row with no cells.
std::vector<Row> takeRows(pugi::xml_node parent) {
    // One empty row is the neutral start for combine; an empty list would multiply every table to
    // nothing.
    std::vector<Row> rows(1);
    while (const pugi::xml_node table = parent.child("rows")) {
        // Each attribute is a column that multiplies the rows so far: two words in the first and
        // "1..3" in the second give six rows, the second changing fastest.
        for (const pugi::xml_attribute column : table.attributes())
            rows = combine(rows, parseColumn(column.name(), column.value()));
        if (!table.first_attribute())
            rows = combine(rows, parseTable(xml::contentOf(table)));
        // Removal lets the loop end. The handle points into the caller's document, so a template
        // printed afterwards has no table in it.
        parent.remove_child(table);
    }
    return rows;
}

int side(pugi::xml_node svg, const char* name) {
    const double points = svg.attribute(name).as_double();
    // Written as a negation so that NaN fails too. A missing attribute reads as 0 and is refused
    // as well.
    if (!(points >= 1 && points <= engine::limits::TextureSide) || points != std::floor(points))
        throw std::invalid_argument(std::string("a picture needs a ") + name + " in whole points");
    return static_cast<int>(points);
}

std::string viewBox(const Picture& picture, bool centred) {
    const double shift = centred ? -0.5 : 0;
    // A centred picture of 100 by 60 starts at -50, -30, which puts the origin in its middle.
    return std::to_string(shift * picture.width) + ' ' + std::to_string(shift * picture.height) + ' ' +
           std::to_string(picture.width) + ' ' + std::to_string(picture.height);
}

/// The renderer leaves out what it cannot find without a word, which would hide a typing mistake.
void checkReferences(const std::string& svg) {
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
            at += opening.size();
            const std::string id = svg.substr(at, svg.find_first_of(")\"", at) - at);
            // The leading space keeps an attribute such as data-id from counting. The search
            // relies on the double quotes that pugixml prints.
            if (svg.find(" id=\"" + id + '"') == std::string::npos)
                throw std::invalid_argument("nothing has the id \"" + id + '"');
        }
    }
}

Picture makePicture(const std::string& file, const std::string& text, const std::string& definitions) {
    const pugi::xml_document document = xml::parse(text);
    pugi::xml_node svg = document.document_element();
    // Without a name attribute, card.svg gives card.png, so a family needs a placeholder in its
    // name or its second member is refused as a duplicate.
    const std::string name = svg.attribute("name").as_string(std::filesystem::path(file).stem().c_str());
    Picture picture{file, name + ".png", side(svg, "width"), side(svg, "height")};
    const bool centred = svg.attribute("origin").value() == std::string_view("centre");
    xml::setDefault(svg, "viewBox", viewBox(picture, centred));
    xml::setDefault(svg, "xmlns", "http://www.w3.org/2000/svg");
    // Last, so that where two definitions have one id the picture's own wins.
    svg.append_buffer(definitions.data(), definitions.size());
    picture.svg = xml::toText(svg);
    checkReferences(picture.svg);
    return picture;
}

class Reader {
public:
    void read(const std::string& file) {
        const pugi::xml_document document = xml::load(file);
        if (std::filesystem::path(file).filename() == SharedDefinitionsFile) {
            // Goes in front, so that for one id a later definitions file wins over an earlier one.
            shared_.insert(0, definitionsIn(document.document_element()));
            return;
        }
        // Null for a file with a bare <svg>. Its definitions then come out empty and its rows as
        // the single blank one.
        const pugi::xml_node group = document.child("pictures");
        const auto templates = (group ? group : document.root()).children("svg");
        if (templates.begin() == templates.end())
            throw std::invalid_argument("expected <svg>, or <pictures> with some inside");
        const std::string definitions = definitionsIn(group) + shared_;
        const std::vector<Row> groupRows = takeRows(group);
        for (const pugi::xml_node svg : templates) {
            // The rows are taken before the body first prints the template. Where both tables name
            // a column, the group's cell wins, being on the left.
            for (const Row& row : combine(groupRows, takeRows(svg)))
                add(makePicture(file, fill(xml::toText(svg), row), definitions));
        }
    }

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    // One Reader serves the whole run, so names must differ across files and not just within one.
    void add(Picture picture) {
        const auto namesake = std::ranges::find(pictures_, picture.name, &Picture::name);
        if (namesake != pictures_.end())
            throw std::invalid_argument("the frame " + picture.name + " is already in " + namesake->file);
        pictures_.push_back(std::move(picture));
    }

    std::string shared_;
    std::vector<Picture> pictures_;
};

}  // namespace

std::vector<Picture> readPictures(const std::vector<std::string>& files) {
    Reader reader;
    for (const std::string& file : files) {
        try {
            reader.read(file);
        } catch (const std::invalid_argument& fault) {
            throw ArtError(file, fault.what());
        }
    }
    return reader.pictures();
}

}  // namespace packer
