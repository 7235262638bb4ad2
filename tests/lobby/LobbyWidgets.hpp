#pragma once

#include <algorithm>

#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani::test {

/// A signed-in player before an empty screen, on which a test places the widget it is about.
class LobbyWidgets : public support::Client {
protected:
    LobbyWidgets() : scene(launchEmpty()) { server.signIn(); }

    engine::Node* place(const std::string& layout) {
        engine::Node* widget = GReaderUtils::openNode(layout);
        widget->setPosition(engine::windowSize().at({0.5f, 0.1f}));
        scene->addChild(widget);
        frame();
        return widget;
    }

    static std::size_t openDialogs() { return zk::ZKDialogManager::getInstance()->getDialogs().size(); }
    long timesHeard(const std::string& sound) const { return std::ranges::count(sounds, sound); }
    long clicksHeard() const { return timesHeard("button_click.mp3"); }

    engine::Scene* scene;
    ScriptedServer server;
};

}  // namespace korvani::test
