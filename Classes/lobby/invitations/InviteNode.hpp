#pragma once

#include <string>

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

class GamerInfo;

/// The banner of an invitation to a table. It drops from its parent, which stands on the top edge of the
/// window, and goes again when answered or left alone.
class InviteNode : public zk::Unpausable<engine::Node> {
public:
    static InviteNode* create();
    static InviteNode* openNode();

    /// Until `owner` exits, each invitation gets a banner in `slot`, in place of the one before.
    static void listen(engine::Node* owner, engine::Node* slot);

    virtual void show(GameType game, RoomIndex room, unsigned tableId, long long bet,
                      const std::string& password, const GamerInfo* inviter) = 0;

private:
    class Impl;
};

}  // namespace korvani
