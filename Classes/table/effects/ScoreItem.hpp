#pragma once

#include <string>

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// Chips won or lost, in picture digits. The sign is centred on the origin; the number and a chip follow
/// on its right. An amount too long for a seat is shortened ("+1.23B").
class ScoreItem final : public zk::Unpausable<engine::Node> {
public:
    static ScoreItem* create() { return engine::make<ScoreItem>(); }

    /// What is drawn from now on fades in, stays for a second and fades out.
    void AutoFadeOut() { autoFade_ = true; }

    long long getScore() const { return score_; }
    void setScore(long long amount);
    void doubleScore();

private:
    engine::Sprite* addPicture(const std::string& frameName);

    long long score_ = 0;
    bool autoFade_ = false;
};

}  // namespace korvani
