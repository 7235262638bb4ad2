#pragma once

#include <deque>

#include "Classes/ui/SingletonNode.hpp"
#include "Classes/ui/SoundId.hpp"

namespace korvani {

/// Plays the effects one at a time, so that a burst of requests is an even patter and not one loud chord.
class SoundManager final : public SingletonNode {
public:
    SoundManager();

    static SoundManager* getInstance() { return instanceOf<SoundManager>(); }

    /// Queues the sound, unless it is the last in the queue already.
    void playSound(SoundId id);

    bool soundEnable() const;
    void setSoundEnable(bool on);

    void pauseSound();
    void resumeSound();

private:
    void update(float seconds) override;

    std::deque<SoundId> queue_;
};

inline void playSound(SoundId id) {
    SoundManager::getInstance()->playSound(id);
}

}  // namespace korvani
