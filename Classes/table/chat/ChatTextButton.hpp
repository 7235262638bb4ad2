#pragma once

#include "Classes/ui/widgets/DetailButton.hpp"

namespace korvani {

/// Unfolds the panel of quick-chat lines.
class ChatTextButton final : public DetailButton {
public:
    static ChatTextButton* create();
};

}  // namespace korvani
