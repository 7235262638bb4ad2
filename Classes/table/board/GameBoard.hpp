#pragma once

#include <map>
#include <string>

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/UIPosition.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

class GamerControl;
class GamerNode;

/// All of a table that depends on the game: the seats, the cards and the control bar.
class GameBoard : public zk::Unpausable<engine::Node> {
public:
    /// Null for a game that has no table, and when the layout cannot be read.
    static GameBoard* openBoard(GameType type);
    static GameBoard* openNode(const std::string& path);

    virtual GameType getType() const = 0;

protected:
    virtual void dealCards() = 0;
    /// Shows each seat's present player.
    virtual void updateGamers() = 0;

    /// Pops a banner up, holds it for a second and blows it away.
    static void animation(engine::Sprite* sprite);

    /// By position on screen, or by the server's seat number. Null when there is no such seat.
    GamerNode* seatAt(UIPosition position) const;
    GamerNode* seatAt(int seat) const;

    void onAssignMember(engine::Members& members) override;
    void onEnter() override;

    engine::Node* container_ = nullptr;
    engine::Node* dealCardNode_ = nullptr;
    GamerControl* control_ = nullptr;
    /// Bottom, left, top, right.
    std::map<UIPosition, GamerNode*> seats_;
};

}  // namespace korvani
