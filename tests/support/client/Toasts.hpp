#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "Classes/ui/widgets/NotifyNode.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/support/Stage.hpp"

namespace korvani::test {

/// Opens the window of a test at the size that the test is given ("1024x768"), and leaves the next test
/// the size it had.
struct WindowOfParam : testing::WithParamInterface<const char*> {
    WindowOfParam() {
        if (const char* size = std::getenv(Variable))
            before = size;
        setenv(Variable, GetParam(), 1);
    }
    ~WindowOfParam() { before ? setenv(Variable, before->c_str(), 1) : unsetenv(Variable); }

    static constexpr const char* Variable = "KORVANI_TEST_SIZE";
    std::optional<std::string> before;
};

/// Lets the toasts on their way rise to their end, and expects none of their plates to cover a word, a
/// field or a button of `dialog` at any moment.
inline void expectToastsClearOf(Stage& stage, engine::Node* dialog) {
    const auto covered = [](const engine::Node* node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node))
            return !label->text().empty();
        return dynamic_cast<const engine::TextField*>(node) ||
               dynamic_cast<const engine::ControlButton*>(node);
    };
    while (NotifyNode* toast = Stage::find<NotifyNode>()) {
        // The plate is as wide as the text, and the toast covers no more.
        const auto shown = Stage::shownNodes(toast);
        const auto plate = std::ranges::find(shown, "plate", &engine::Node::name);
        ASSERT_NE(plate, shown.end());
        for (engine::Node* node : Stage::shownNodes(dialog)) {
            if (covered(node)) {
                EXPECT_FALSE(node->worldBounds().overlaps((*plate)->worldBounds()))
                    << (node->name().empty() ? testing::PrintToString(Stage::texts(node->parent()))
                                             : node->name())
                    << " under " << testing::PrintToString(Stage::texts(toast));
            }
        }
        stage.wait(0.25f);
    }
}

}  // namespace korvani::test
