/*
 * Turns layout XML into Element trees that need no further lookup. parseLayout reads the shared
 * variables and styles once, then has an Expander walk the file: flat settles the attributes of
 * one element, expand adds its children, and append deals with Repeat and Insert, which leave no
 * element of their own. Each nested file gets its own Expander, one level deeper. Any fault throws
 * Malformed, which abandons the whole layout and is caught in parseLayout.
 */
#include "engine/layout/Element.hpp"

#include <map>
#include <optional>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

constexpr const char* StylesFile = "styles";
constexpr std::string_view ArgumentPrefix = "with.";
// The opened file is level 0, so 16 nested levels pass and the 17th throws. This is the only thing
// that stops a file from including itself for ever.
constexpr int DeepestInclude = 16;

using Variables = std::map<std::string, std::string, std::less<>>;

/// Never leaves this file: `parseLayout` turns it into a line of the log.
struct Malformed : std::runtime_error {
    Malformed(const std::string& file, const std::string& reason) : runtime_error(file + ".xml: " + reason) {}
};

pugi::xml_document load(const std::string& file) {
    const auto path = files::find(file + ".xml");
    if (!path)
        throw Malformed(file, "no such layout in the resource folders");
    pugi::xml_document document;
    if (const auto result = document.load_file(path->c_str()); !result)
        throw Malformed(file, format("%s at byte %td", result.description(), result.offset));
    return document;
}

/// What styles.xml offers to every layout.
struct Shared {
    Variables variables;
    std::map<std::string, Element, std::less<>> styles;
};

/// Expands the XML of one file, under the variables in force at one place of it.
class Expander {
public:
    Expander(const Shared& shared, std::string file, Variables variables, int depth)
        : shared_(shared), file_(std::move(file)), variables_(std::move(variables)), depth_(depth) {
        // Checked before the file is loaded. The message uses file_, since the parameter has been
        // moved from.
        if (depth > DeepestInclude)
            throw Malformed(file_, "includes itself");
    }

    // The temporary document lives until the full expression ends, which covers expand. The
    // Element holds copies of the strings, so nothing points into the document afterwards.
    Element root() const { return expand(load(file_).document_element()); }

    /// The element alone: its styles first, then its own attributes.
    Element flat(pugi::xml_node xml) const {
        Element element{.className = xml.name(), .file = file_};
        const std::string styles = substitute(xml.attribute("style").value());
        // Styles apply from left to right and set replaces, so a later style beats an earlier one
        // and the element's own attributes beat them all.
        for (const std::string_view style : split(styles, ' '))
            applyStyle(style, element);
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            if (attribute.name() != std::string_view("style"))
                element.set(attribute.name(), substitute(attribute.value()));
        }
        return element;
    }

private:
    Element expand(pugi::xml_node xml) const {
        Element element = flat(xml);
        // Include becomes the root of the other file. Children written inside the Include are then
        // appended after that root's own.
        if (element.className == "Include")
            element = include(element);
        for (const pugi::xml_node child : xml.children())
            append(child, element.children);
        return element;
    }

    void append(pugi::xml_node xml, std::vector<Element>& siblings) const {
        const std::string_view tag = xml.name();
        // pugixml drops comments and blank text by default, so what is left here besides elements
        // is real text.
        if (xml.type() != pugi::node_element)
            throw Malformed(file_, "stray text between elements");
        if (tag == "Repeat")
            return repeat(xml, siblings);
        if (tag != "Insert")
            return siblings.push_back(expand(xml));
        // Only the children are spliced in; the root of the inserted file, with its attributes, is
        // discarded.
        for (Element& child : other(flat(xml)).children)
            siblings.push_back(std::move(child));
    }

    /// The root of the file that an Include or an Insert names.
    Element other(const Element& reference) const {
        const std::string* file = reference.find("file");
        if (!file)
            throw Malformed(file_, reference.className + " names no file");
        // The nested file starts from the shared variables alone. Those of the including file, a
        // Repeat's i and n among them, must be handed over: with.title="${n}" defines title there.
        Variables arguments = shared_.variables;
        for (const auto& [name, value] : reference.attributes) {
            if (name.starts_with(ArgumentPrefix))
                arguments[name.substr(ArgumentPrefix.size())] = value;
        }
        return Expander(shared_, *file, std::move(arguments), depth_ + 1).root();
    }

    Element include(const Element& reference) const {
        Element element = other(reference);
        element.ownsNames = true;
        for (const auto& [name, value] : reference.attributes) {
            // The including file can swap the class of the nested root, and its other attributes
            // override those the root was written with.
            if (name == "class")
                element.className = value;
            else if (name != "file" && !name.starts_with(ArgumentPrefix))
                element.set(name, value);
        }
        return element;
    }

    void repeat(pugi::xml_node xml, std::vector<Element>& siblings) const {
        const Element rule = flat(xml);
        const Attributes attributes(rule, {});
        const int count = attributes.integer("count", 0);
        // Without columns everything falls in one row. The floor of 1 keeps the division and the
        // remainder below from meeting a zero.
        const int columns = std::max(attributes.integer("columns", count), 1);
        const Point step = attributes.pair("step", {});
        const Point rowStep = attributes.pair("rowStep", {});
        attributes.reportUnread();

        // Works on a copy, so i and n end with the loop and an inner Repeat cannot disturb those
        // of an outer one.
        Expander inner = *this;
        for (int index = 0; index < count; ++index) {
            inner.variables_["i"] = std::to_string(index);
            inner.variables_["n"] = std::to_string(index + 1);
            // One pass may add several siblings, or none; all that it adds are shifted by the same
            // offset.
            const std::size_t first = siblings.size();
            for (const pugi::xml_node child : xml.children())
                inner.append(child, siblings);
            const int row = index / columns;
            // With 3 columns, a step of "100 0" and a rowStep of "0 -80", index 4 is in row 1,
            // column 1, and moves by 100 and -80.
            for (std::size_t added = first; added < siblings.size(); ++added)
                shift(siblings[added], step * (index % columns) + rowStep * row);
        }
    }

    static void shift(Element& element, Point offset) {
        const std::string* place = element.find("pos");
        const std::vector<std::string_view> axes = split(place ? std::string_view(*place) : "0 0", ' ');
        if (offset != Point{}) {
            // The offset is appended as text, because percentages cannot be resolved before the
            // parent's size is known: "50% 10" moved by 100 and -80 becomes "50%+100.000000
            // 10-80.000000", which Attributes adds up later. A single length serves as both front
            // and back. The new string is complete before set erases the value that `axes` looks
            // into.
            element.set("pos", std::string(axes.front()) + format("%+f ", offset.x) +
                                   std::string(axes.back()) + format("%+f", offset.y));
        }
    }

    void applyStyle(std::string_view name, Element& element) const {
        if (name.empty())
            return;
        const auto style = shared_.styles.find(name);
        if (style == shared_.styles.end())
            throw Malformed(file_, "unknown style " + std::string(name));
        for (const auto& [attribute, value] : style->second.attributes) {
            // A style's name is its key in the styles file and must not rename the element.
            if (attribute != "name")
                element.set(attribute, value);
        }
    }

    /// Fills in every ${name} and ${name=default}.
    std::string substitute(std::string text) const {
        for (std::size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
            const std::size_t end = text.find('}', start);
            if (end == std::string::npos)
                throw Malformed(file_, "unclosed variable in " + text);
            const std::string value = valueOf(text.substr(start + 2, end - start - 2));
            text.replace(start, end + 1 - start, value);
            // Steps over the inserted value, so a "${" inside it is left as it is and cannot loop.
            start += value.size();
        }
        return text;
    }

    std::string valueOf(const std::string& variable) const {
        // For "size=12" the name is "size" and "12" is used only if size is undefined. "size="
        // allows an empty default, while a bare "size" must be defined.
        const std::size_t equals = variable.find('=');
        if (const auto found = variables_.find(variable.substr(0, equals)); found != variables_.end())
            return found->second;
        if (equals == std::string::npos)
            throw Malformed(file_, "unknown variable " + variable);
        return variable.substr(equals + 1);
    }

    const Shared& shared_;
    std::string file_;
    Variables variables_;
    int depth_;
};

Shared readShared() {
    Shared shared;
    // A missing styles file is no error; layouts then have no shared variables or styles.
    if (!files::find(std::string(StylesFile) + ".xml"))
        return shared;
    const pugi::xml_document document = load(StylesFile);
    for (const pugi::xml_node xml : document.document_element().children()) {
        const std::string name = xml.attribute("name").value();
        // Order in the file matters: a style sees only the variables and styles above it. The
        // value of a Define is taken literally, without filling in variables.
        if (xml.name() == std::string_view("Define"))
            shared.variables[name] = xml.attribute("value").value();
        else
            shared.styles[name] = Expander(shared, StylesFile, shared.variables, 0).flat(xml);
    }
    return shared;
}

}  // namespace

const std::string* Element::find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

void Element::set(std::string_view name, std::string value) {
    // Removing the old entry keeps names unique, which lets find stop at the first match. Pointers
    // from an earlier find are invalid after this.
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    attributes.push_back({std::string(name), std::move(value)});
}

const Element* parseLayout(const std::string& name) {
    // Entries are never removed and map nodes do not move, so returned pointers, and views into
    // their strings, stay valid.
    static std::map<std::string, Element> parsed;
    try {
        // If readShared throws, the static stays uninitialised and the next call tries again. A
        // layout that fails is not stored either, so it too is read anew.
        static const Shared shared = readShared();
        if (!parsed.contains(name))
            parsed.emplace(name, Expander(shared, name, shared.variables, 0).root());
        return &parsed.at(name);
    } catch (const Malformed& problem) {
        log::error(problem.what());
        return nullptr;
    }
}

}  // namespace engine
