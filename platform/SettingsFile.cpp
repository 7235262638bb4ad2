/*
 * Reads TOML files into Settings, one key at a time. Reader parses the whole file when
 * constructed; each read then looks up a key, converts its node and stores the result. A converter
 * answers a wrong type or form with an empty optional, which Reader turns into an error that names
 * the file and the key. Reader also remembers the keys it was asked for, so that the final check
 * can refuse the others. The shipped file and an override go through the same steps.
 */
#include "platform/SettingsFile.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <toml++/toml.h>

#include "engine/storage/Files.hpp"
#include "platform/SettingForms.hpp"

namespace platform {
namespace {

constexpr std::size_t AccessCodeDigits = 8;

bool isAnyText(std::string_view) {
    return true;
}

bool isFilled(std::string_view text) {
    return !text.empty();
}

// Empty is allowed because fillDerivedSettings then makes the address from that of the server.
bool isProbeUrl(std::string_view text) {
    return text.empty() || isWebUrl(text);
}

bool isAccessCode(std::string_view text) {
    return text.size() == AccessCodeDigits && text.find_first_not_of("1234") == std::string_view::npos;
}

std::optional<engine::log::Level> parseLogLevel(std::string_view name) {
    constexpr std::array<std::string_view, 4> Names = {"debug", "info", "warning", "error"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        return std::nullopt;
    // The position becomes the level, "info" being 1, so the names must stay in the order of the
    // enumerators.
    return static_cast<engine::log::Level>(found - Names.begin());
}

// Converts an array of exactly Count integers. One unfit element refuses the whole array.
template <class Number, std::size_t Count>
std::optional<std::array<Number, Count>> toNumbers(const toml::node& node) {
    const toml::array* elements = node.as_array();
    if (!elements || elements->size() != Count)
        return std::nullopt;
    std::array<Number, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        // value_exact takes integers alone, so 1.0 is refused rather than converted. The range
        // check stops 256 or -1 from wrapping when it is cast to an unsigned char.
        const auto number = (*elements)[i].value_exact<std::int64_t>();
        if (!number || !std::in_range<Number>(*number))
            return std::nullopt;
        numbers[i] = static_cast<Number>(*number);
    }
    return numbers;
}

std::optional<CodecTables::Table> toCodecTable(const toml::node& node) {
    const auto table = toNumbers<unsigned char, std::tuple_size_v<CodecTables::Table>>(node);
    // The set drops duplicates, so a table that repeats a number yields fewer than 128 and is
    // refused. With a repeated number, the substitution could not be undone.
    return table && std::set(table->begin(), table->end()).size() == table->size() ? table : std::nullopt;
}

/// A conversion for a setting that is written as a text.
template <class Parse>
auto parsedBy(Parse parse) {
    return [parse](const toml::node& node) {
        // A node that is not a string never reaches parse.
        return node.is_string() ? parse(node.as_string()->get()) : std::nullopt;
    };
}

// Makes a conversion out of a yes-or-no check: a valid text passes through unchanged.
auto textThat(bool (*isValid)(std::string_view)) {
    return parsedBy(
        [isValid](const std::string& text) { return isValid(text) ? std::optional(text) : std::nullopt; });
}

class Reader {
public:
    explicit Reader(const std::string& path) : path_(path) {
        const auto text = engine::files::read(path);
        if (!text)
            fail("cannot be read");
        try {
            file_ = toml::parse(*text);
        } catch (const toml::parse_error& error) {
            fail("line " + std::to_string(error.source().begin.line) + ": " +
                 std::string(error.description()));
        }
    }

    /// Leaves `setting` as it is when the file does not have the key.
    template <class T, class Convert>
    void read(const std::string& key, T& setting, Convert convert, const char* expected) {
        // Noted even when the file lacks the key. Each new setting needs its read before
        // refuseUnknownKeys, or a file that names it is refused.
        known_.insert(key);
        // The dot in the key descends into a table: "server.url" is url under [server].
        const toml::node* node = file_.at_path(key).node();
        if (!node)
            return;
        const std::optional<T> value = convert(*node);
        // Checked before the assignment, so a refused value leaves this setting as it was.
        if (!value)
            fail(key + ": expected " + expected);
        setting = *value;
    }

    /// A misspelt key would otherwise be ignored in silence.
    void refuseUnknownKeys() const {
        // Goes exactly two levels deep, as the keys do. A value outside a section is refused at
        // once, and a misspelt window_siz under [client] is reported as "client.window_siz".
        for (const auto& [section, entries] : file_) {
            if (!entries.is_table())
                fail(std::string(section) + ": no such setting");
            for (const auto& entry : *entries.as_table()) {
                const std::string key = std::string(section) + '.' + std::string(entry.first);
                if (!known_.contains(key))
                    fail(key + ": no such setting");
            }
        }
    }

private:
    // Never returns, so the code after a failed check can use the value without testing it again.
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(path_ + ": " + reason);
    }

    std::string path_;
    toml::table file_;
    std::set<std::string> known_;
};

std::string defaultProfileFolder() {
    // The XDG rules want an absolute path here, so a relative one is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/korvani";
    const char* home = std::getenv("HOME");
    // With HOME=/home/ann this gives /home/ann/.local/share/korvani. Without HOME, the folder lies
    // under the current directory.
    return std::string(home && *home ? home : ".") + "/.local/share/korvani";
}

}  // namespace

// Values are stored as they are read, so when a later key is refused, the earlier ones have
// already replaced those in `settings`.
void readSettingsFile(const std::string& path, Settings& settings) {
    constexpr const char* WebUrl = "an http or https address";
    constexpr const char* CodecTable = "128 different numbers from 0 to 255";

    Reader file(path);
    file.read("server.url", settings.serverUrl, textThat(isServerUrl), ServerUrlForm);
    file.read("server.probe_url", settings.probeUrl, textThat(isProbeUrl), WebUrl);
    file.read("links.store_page", settings.storePageUrl, textThat(isWebUrl), WebUrl);
    file.read("links.fan_page", settings.fanPageUrl, textThat(isWebUrl), WebUrl);
    file.read("links.support_mail", settings.supportMail, textThat(isMailAddress), "a mail address");
    file.read("resources.texture_key", settings.textureKey, toNumbers<std::uint32_t, 4>,
              "four numbers from 0 to 0xFFFFFFFF");
    file.read("resources.layout_folder", settings.layoutFolder, textThat(isFilled), "a folder");
    // An empty text is accepted and means the default folder.
    file.read("client.profile_folder", settings.profileFolder, textThat(isAnyText), "a folder");
    file.read("client.window_size", settings.windowSize, parsedBy(parseWindowSize), WindowSizeForm);
    file.read("client.log_level", settings.logLevel, parsedBy(parseLogLevel),
              "debug, info, warning or error");
    file.read("client.test_mode_access_code", settings.testModeAccessCode, textThat(isAccessCode),
              "a text of eight digits from 1 to 4");
    file.read("codec.source", settings.codec.source, toCodecTable, CodecTable);
    file.read("codec.target", settings.codec.target, toCodecTable, CodecTable);
    file.refuseUnknownKeys();
}

// The derived settings are left out so that a caller can override the server address before
// anything is made from it.
Settings readShippedSettings() {
    Settings shipped;
    readSettingsFile(engine::files::assetFolder() + "/settings.toml", shipped);
    return shipped;
}

void fillDerivedSettings(Settings& settings) {
    if (settings.probeUrl.empty())
        settings.probeUrl = "http://" + std::string(authorityOf(settings.serverUrl, "ws")) + '/';
    if (settings.profileFolder.empty())
        settings.profileFolder = defaultProfileFolder();
}

void useShippedSettings() {
    // If reading throws, the assignment does not happen and the settings of this run stay as they
    // were.
    settings() = readShippedSettings();
    fillDerivedSettings(settings());
}

}  // namespace platform
