#pragma once

#include "Classes/model/types/TimerType.hpp"
#include "Classes/table/avatars/AvatarNode.hpp"
#include "Classes/zk/Unpausable.hpp"

namespace korvani {

/// The seat is taken, free or closed.
enum class AvatarState { Normal, Waiting, Locked };
enum class AvatarGameState { Normal, Ready, Playing };
/// Shown only while playing.
enum class AvatarInGameState { Waiting, InTurn, Finished };

/// The avatar of a seat: name, chips, crown, state marks, turn ring and bubbles. A tap opens the player's
/// popup or, on a free seat, the invite dialog.
class AvatarNode::Advance : public zk::Unpausable<AvatarNode> {
public:
    static Advance* create();

    virtual AvatarState getState() const = 0;
    virtual void setState(AvatarState state) = 0;
    virtual AvatarGameState getGameState() const = 0;
    virtual void setGameState(AvatarGameState state) = 0;
    virtual AvatarInGameState getInGameState() const = 0;
    /// `InTurn` starts the ring of anybody but the local player, whose turn the control bar times.
    virtual void setInGameState(AvatarInGameState state) = 0;

    virtual bool isAdmin() const = 0;

    /// Runs the ring for a whole turn, or for what a reconnection has left of it. `resetUI` hides it.
    virtual void beginInTurnWaiting(TimerType type) = 0;

private:
    class Impl;
};

}  // namespace korvani
