#include "engine/audio/Audio.hpp"

#include <map>
#include <memory>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"

namespace engine::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int StereoChannels = 2;
/// 46 ms: soon enough for a click, and few enough wake-ups of the device's thread while nothing plays, which
/// it does all the time, a minimised window included.
constexpr int BufferSamples = 2048;
constexpr int SimultaneousEffects = 16;
constexpr int AllEffects = -1;
constexpr int FirstFreeChannel = -1;

bool deviceIsOpen = false;

/// Decoded effects by path. Null for a file that would not decode, which is reported once.
std::map<std::string, Mix_Chunk*>& decodedEffects() {
    // Never destroyed: the mixer's thread may still be playing one while the process ends.
    static auto& effects = *new std::map<std::string, Mix_Chunk*>;
    return effects;
}

Mix_Chunk* load(const std::string& path) {
    // Closed here, because the mixer forgets to when it refuses a very short file.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"),
                                                                  SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

Mix_Chunk* decode(const std::string& path) {
    const auto [entry, isNew] = decodedEffects().try_emplace(path);
    if (isNew) {
        entry->second = load(path);
        if (!entry->second)
            log::error("Cannot read the sound " + path + ": " + Mix_GetError());
    }
    return entry->second;
}

void reportNoDevice() {
    log::info(std::string("Playing without sound: ") + SDL_GetError());
}

}  // namespace

void open() {
    if (deviceIsOpen)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return reportNoDevice();
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, StereoChannels, BufferSamples) != 0) {
        reportNoDevice();
        return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_AllocateChannels(SimultaneousEffects);
    deviceIsOpen = true;
}

void close() {
    if (!deviceIsOpen)
        return;
    stopAllEffects();
    for (const auto& [path, effect] : std::exchange(decodedEffects(), {}))
        Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceIsOpen = false;
}

void playEffect(const std::string& name) {
    const auto path = files::find(name);
    if (!path)
        return log::error("Missing sound: " + name);
    if (Mix_Chunk* effect = deviceIsOpen ? decode(*path) : nullptr)
        Mix_PlayChannel(FirstFreeChannel, effect, 0);
    effectPlayed().emit(name);
}

void stopAllEffects() {
    if (deviceIsOpen)
        Mix_HaltChannel(AllEffects);
}

void pauseAllEffects() {
    if (deviceIsOpen)
        Mix_Pause(AllEffects);
}

void resumeAllEffects() {
    if (deviceIsOpen)
        Mix_Resume(AllEffects);
}

Signal<const std::string&>& effectPlayed() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace engine::audio
