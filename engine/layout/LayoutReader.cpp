/*
 * Builds live nodes from a parsed Element tree. For each element a loader makes the node, its
 * attributes are read, it joins its parent, and its children are built under it. Names and
 * callbacks then travel upwards: each node claims what it binds from those below it, and the rest
 * is passed to its parent. A fault sets failed_ but does not stop the walk, so one run can report
 * several. onLoaded runs only when the whole file has succeeded.
 */
#include "engine/layout/LayoutReader.hpp"

#include <unordered_map>

#include "engine/base/Log.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/layout/Element.hpp"
#include "engine/layout/Timelines.hpp"
#include "engine/render/ClippingNode.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/scene/Director.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/TextField.hpp"

namespace engine {
namespace {

std::unordered_map<std::string, layout::Loader>& loaders() {
    // Being local, the table exists as soon as it is first asked for, even by a registerLoader
    // call during static initialisation.
    static std::unordered_map<std::string, layout::Loader> byClassName{
        {"Node", make<Node>},
        {"Sprite", make<Sprite>},
        {"NineSlice", make<NineSlice>},
        {"ColorLayer", make<ColorLayer>},
        {"Label", make<Label>},
        {"ProgressTimer", make<ProgressTimer>},
        {"ParticleSystem", make<ParticleSystem>},
        {"ClippingNode", make<ClippingNode>},
        {"ControlButton", make<ControlButton>},
        {"ScrollView", make<ScrollView>},
        {"TextField", make<TextField>},
    };
    return byClassName;
}

}  // namespace

/// Builds the nodes of one file, parents before their children.
class LayoutBuilder {
public:
    /// A file that lacks what its classes bind is not built: they would meet an empty field later.
    explicit LayoutBuilder(const Names::Complaint& complaint)
        : complaint_([this, &complaint](std::string_view name, const std::source_location& where) {
              failed_ = true;
              complaint(name, where);
          }) {}

    Node* buildFile(const Element& root) {
        Unclaimed left;
        Node* node = build(root, nullptr, 0, left);
        if (failed_)
            return nullptr;
        // Callbacks that nobody claimed are logged but do not fail the build. Unclaimed names are
        // no error at all.
        reportDeadButtons(root, left);
        // Waits until every binding has succeeded, so no onLoaded meets an unbound field.
        for (Node* built : childrenFirst_)
            built->onLoaded();
        return node;
    }

private:
    struct Unclaimed {
        std::vector<Names::Entry> members;
        std::vector<Names::Entry> selectors;
    };

    Node* build(const Element& element, Node* parent, int depth, Unclaimed& outer) {
        Node* node = create(element);
        if (!node)
            return nullptr;
        // Percentages need the parent's final size, which is why a node reads its attributes
        // before its children are built. The root is measured against the window.
        const Attributes attributes(element, parent ? parent->size() : windowSize());
        node->readAttributes(attributes);
        if (parent)
            parent->addChild(node);

        Unclaimed inner = buildChildren(element, node, depth + 1);
        if (element.ownsNames) {
            // The names inside a nested file stop here, so a callback still unclaimed has no one
            // left to answer it.
            reportDeadButtons(element, inner);
        } else {
            // Passed on for the ancestors to claim.
            outer.members.insert(outer.members.end(), inner.members.begin(), inner.members.end());
            outer.selectors.insert(outer.selectors.end(), inner.selectors.begin(), inner.selectors.end());
        }
        // Added after the node has bound its own members, so it is never offered itself. It goes
        // to `outer` even when the node owns its names, which lets the including file bind the
        // nested root. The entry views the string in the Element, which parseLayout keeps.
        if (attributes.has("name"))
            outer.members.push_back({*element.find("name"), node, depth});
        if (attributes.has("onClick"))
            outer.selectors.push_back({*element.find("onClick"), node, depth});
        // Must follow the reads above, has("name") and has("onClick") included.
        attributes.reportUnread();
        // Comes after buildChildren, so children precede their parent in the list.
        childrenFirst_.push_back(node);
        return node;
    }

    /// Returns the names below `node` that it did not claim.
    Unclaimed buildChildren(const Element& element, Node* node, int depth) {
        Unclaimed names;
        for (const Element& child : element.children) {
            if (child.className != "Timeline")
                build(child, node->layoutParent(), depth, names);
        }
        // Timelines are added in a second pass, once all the child nodes exist, wherever they
        // stand in the file.
        for (const Element& child : element.children) {
            if (child.className == "Timeline")
                timelinesOf(node)->add(child);
        }
        // Binding erases claimed entries from `names`, so what is returned is only what is left.
        Members members(names.members, complaint_);
        node->onAssignMember(members);
        Selectors selectors(names.selectors, complaint_);
        node->onResolveControlSelector(selectors);
        return names;
    }

    Node* create(const Element& element) {
        const auto found = loaders().find(element.className);
        if (found == loaders().end()) {
            log::error(element.file + ".xml: no loader is registered for the class " + element.className);
            failed_ = true;
            return nullptr;
        }
        // A copy, since a loader may register others.
        return layout::Loader(found->second)();
    }

    static Timelines* timelinesOf(Node* node) {
        // The first Timeline of a node attaches the Timelines object as its user object; later
        // ones find it there.
        if (!node->userObject())
            node->setUserObject(make<Timelines>(node));
        return dynamic_cast<Timelines*>(node->userObject());
    }

    static void reportDeadButtons(const Element& element, const Unclaimed& names) {
        for (const Names::Entry& entry : names.selectors)
            log::error(element.file + ".xml: no class answers the callback " + std::string(entry.name));
    }

    // Captures `this`, so a builder must not be copied or moved. It also refers to the caller's
    // complaint, which must outlive the builder.
    const Names::Complaint complaint_;
    std::vector<Node*> childrenFirst_;
    bool failed_ = false;
};

void layout::registerLoader(const std::string& className, Loader loader) {
    loaders()[className] = std::move(loader);
}

void layout::unregisterLoader(const std::string& className) {
    loaders().erase(className);
}

Node* layout::open(const std::string& name, const Names::Complaint& complaint) {
    const Element* root = parseLayout(name);
    // The Element tree is shared between calls, but each call builds new nodes with a fresh
    // builder.
    return root ? LayoutBuilder(complaint).buildFile(*root) : nullptr;
}

}  // namespace engine
