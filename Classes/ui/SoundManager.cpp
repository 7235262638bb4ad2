#include "Classes/ui/SoundManager.hpp"

#include "Classes/zk/ZKData.hpp"
#include "engine/audio/Audio.hpp"

namespace korvani {
namespace {

constexpr float SecondsBetweenSounds = 0.1f;

const zk::ZKData<bool> SoundEnable("SoundEnable", true);

}  // namespace

SoundManager::SoundManager() {
    startUpdates(SecondsBetweenSounds);
}

void SoundManager::playSound(SoundId id) {
    if (queue_.empty() || queue_.back() != id)
        queue_.push_back(id);
}

bool SoundManager::soundEnable() const {
    return SoundEnable.get();
}

void SoundManager::setSoundEnable(bool on) {
    if (on == soundEnable())
        return;
    SoundEnable.set(on);
    if (!on)
        engine::audio::stopAllEffects();
}

void SoundManager::pauseSound() {
    stopUpdates();
    engine::audio::pauseAllEffects();
}

void SoundManager::resumeSound() {
    startUpdates(SecondsBetweenSounds);
    engine::audio::resumeAllEffects();
}

void SoundManager::update(float) {
    if (queue_.empty())
        return;
    if (soundEnable())
        engine::audio::playEffect(SoundIdHelper::getName(queue_.front()));
    queue_.pop_front();
}

}  // namespace korvani
