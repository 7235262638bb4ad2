#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

class GamerInfo;

/// Shows the chips that a seat's player has won or lost.
class EarnChip : public zk::Unpausable<engine::Node> {
public:
    class Thirteen;
    class ChinesePoker;
    class SamLoc;
    class Phom;

    virtual void show(GamerInfo* gamer) = 0;
    virtual void reset() = 0;

    /// Hides the widget, which forgets what it showed.
    void hide() {
        setVisible(false);
        reset();
    }
};

}  // namespace korvani
