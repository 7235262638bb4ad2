#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Log.hpp"

namespace platform {

/// The substitution that frames pass through: `source[i]` travels as `target[i]`.
struct CodecTables {
    using Table = std::array<unsigned char, 128>;

    Table source{};
    Table target{};
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// Everything that can differ between two installations. Resources/settings.toml explains each.
struct Settings {
    std::string serverUrl;
    std::string probeUrl;
    CodecTables codec;

    std::string storePageUrl;
    std::string fanPageUrl;
    std::string supportMail;

    std::array<std::uint32_t, 4> textureKey{};
    std::string layoutFolder;

    std::string testModeAccessCode;
    std::string profileFolder;
    WindowSize windowSize;
    engine::log::Level logLevel = engine::log::Level::Info;
};

/// The settings of this run. Empty until `main`, or a test, fills them.
Settings& settings();

}  // namespace platform
