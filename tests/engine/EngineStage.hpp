#pragma once

#include "engine/layout/LayoutReader.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Files.hpp"
#include "platform/SettingsFile.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/Stage.hpp"

namespace engine {

/// An empty scene with the fonts, the styles and a few sheets at hand, and nothing of the game.
struct EngineStage : korvani::test::Stage {
    EngineStage() {
        files::addSearchFolder(scratch.path());
        for (const char* folder : {"resources-iphonehd", "fonts", "layouts", "test-layouts"})
            files::addSearchFolder(folder);
        textures::setArchiveKey(platform::readShippedSettings().textureKey);
        director().setContentScale(2);
        director().setDesignSize({480, 320}, Fit::FixedHeight);
        frames::addList("others.plist");
        scene = runEmptyScene();
    }

    /// A new node in the scene.
    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    Node* open(const std::string& layout) {
        return layout::open(layout,
                            [this](std::string_view name, const auto&) { unbound.emplace_back(name); });
    }

    /// Reads `xml` as a layout file and puts its root into the scene. Its name is new to the process, since a
    /// layout is read once and kept.
    template <class T = Node>
    T* show(std::string_view xml) {
        const std::string name = "layout" + std::to_string(++layoutsWritten);
        scratch.write(name + ".xml", xml);
        Node* root = open(name);
        if (root)
            scene->addChild(root);
        return dynamic_cast<T*>(root);
    }

    korvani::test::ScratchFolder scratch;
    Scene* scene;
    std::vector<std::string> unbound;
    inline static int layoutsWritten = 0;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - Point{static_cast<float>(x), static_cast<float>(y)}).length() < 0.05f;
}

}  // namespace engine
