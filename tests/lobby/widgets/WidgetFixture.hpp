#pragma once

#include "Classes/ui/GReaderUtils.hpp"
#include "engine/scene/Director.hpp"
#include "tests/lobby/LobbyFixture.hpp"

namespace korvani::test {

/// A signed-in player before an empty screen, on which a test places the widget it is about.
struct WidgetFixture : LobbyFixture {
    WidgetFixture() : scene(launchEmpty()) { server.signIn(); }

    engine::Node* place(const std::string& layout) {
        engine::Node* widget = GReaderUtils::openNode(layout);
        widget->setPosition(engine::windowSize().at({0.5f, 0.1f}));
        scene->addChild(widget);
        frame();
        return widget;
    }

    engine::Scene* scene;
};

}  // namespace korvani::test
