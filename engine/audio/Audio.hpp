#pragma once

#include <string>

#include "engine/base/Signal.hpp"

/// Sound effects. Until `open` has found a device they are silent. Main thread only.
namespace engine::audio {

/// Opens the sound device, if there is one.
void open();

/// Stops every effect and gives the device back.
void close();

/// Plays the file of that name, found through `files::find`, once and over whatever is playing.
void playEffect(const std::string& name);

void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();

/// Tells the name of each effect that is played, with or without a device.
Signal<const std::string&>& effectPlayed();

}  // namespace engine::audio
