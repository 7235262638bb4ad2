/*
 * Turns the program's arguments into a complete Settings value. The flags are parsed first, so a
 * request for help or the version ends the run before any settings file is read. The shipped
 * settings are then loaded, overridden by the flags, and completed with the ones that derive from
 * others.
 */
#include "platform/CommandLine.hpp"

#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/SettingForms.hpp"
#include "platform/SettingsFile.hpp"
#include "platform/Version.hpp"

namespace platform {
namespace {

struct Flags {
    std::optional<std::string> settingsFile;
    std::optional<std::string> server;
    std::optional<std::string> profile;
    std::optional<std::string> size;
};

std::optional<Flags> parseFlags(int argc, const char* const* argv) {
    Flags flags;
    CLI::App app("QUELNY: Vietnamese card games, played online.", "korvani");
    app.set_version_flag("--version", "korvani " + applicationVersion());
    app.add_option("--settings", flags.settingsFile, "A TOML file that overrides the shipped settings")
        ->type_name("FILE");
    app.add_option("--server", flags.server, "The game server, as ws://HOST:PORT/")->type_name("URL");
    app.add_option("--profile", flags.profile, "Where the sign-in and the preferences are kept")
        ->type_name("DIR");
    app.add_option("--size", flags.size, "The size of the window")->type_name("WxH");
    // A script can then pass a default that its caller overrides.
    for (CLI::Option* option : app.get_options())
        option->take_last();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports an answered --help or --version as an exception too, and exit prints its
        // text. Its real errors pass this handler and reach the caller as std::runtime_error, from
        // which they derive.
        app.exit(request);
        return std::nullopt;
    }
    return flags;
}

void apply(const Flags& flags, Settings& settings) {
    // The file has to come first: with "--size 800x600" and a file that sets client.window_size,
    // the window is then 800x600.
    if (flags.settingsFile)
        readSettingsFile(*flags.settingsFile, settings);
    if (flags.server) {
        if (!isServerUrl(*flags.server))
            throw std::runtime_error(std::string("--server: expected ") + ServerUrlForm);
        settings.serverUrl = *flags.server;
    }
    // Taken without a check. An empty folder counts as none and later gets the default.
    if (flags.profile)
        settings.profileFolder = *flags.profile;
    if (flags.size) {
        const auto size = parseWindowSize(*flags.size);
        if (!size)
            throw std::runtime_error(std::string("--size: expected ") + WindowSizeForm);
        settings.windowSize = *size;
    }
}

}  // namespace

std::optional<Settings> settingsFromCommandLine(int argc, const char* const* argv) {
    const auto flags = parseFlags(argc, argv);
    if (!flags)
        return std::nullopt;
    Settings result = readShippedSettings();
    apply(*flags, result);
    // Must follow apply: a probe address derived earlier would still point at the shipped server
    // after --server had named another.
    fillDerivedSettings(result);
    return result;
}

}  // namespace platform
