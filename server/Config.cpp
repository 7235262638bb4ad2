/*
 * Reads settings from a TOML file into a `Config`. Each top-level key is handled on its own: a few
 * have their own rules, and the others are looked up in a table that ties a name to a member. A
 * value that breaks its rule ends the reading with an exception, to which the file's path is added
 * on the way out.
 */
#include "server/Config.hpp"

#include <optional>
#include <stdexcept>

#include <toml++/toml.h>

#include "engine/storage/Files.hpp"
#include "server/base/Words.hpp"

namespace korvani::server {
namespace {

/// The client reads some of the amounts as 32-bit numbers.
constexpr long long LargestAmount = 1'000'000'000;

// A new whole-number setting needs a member in `Config` and a line here, and no other code in this
// file.
const std::map<std::string, long long Config::*> Amounts = {
    {"minimum_version", &Config::minimumVersion},
    {"starting_chips", &Config::startingChips},
    {"daily_gift", &Config::dailyGift},
    {"daily_gift_seconds", &Config::dailyGiftSeconds},
    {"video_reward", &Config::videoReward},
    {"video_seconds", &Config::videoSeconds},
    {"videos_a_day", &Config::videosADay},
    {"throw_cost", &Config::throwCost},
    {"invitation_seconds", &Config::invitationSeconds},
    {"connections_per_address", &Config::connectionsPerAddress},
    {"registrations_per_address", &Config::registrationsPerAddress},
    {"registration_seconds", &Config::registrationSeconds},
    {"sign_in_seconds", &Config::signInSeconds},
    {"name_seconds", &Config::nameSeconds},
    {"message_seconds", &Config::messageSeconds},
};

void expect(bool holds, const std::string& key, const std::string& what) {
    if (!holds)
        throw std::runtime_error(key + ": expected " + what);
}

long long amount(const std::string& key, const toml::node& node) {
    // A value of another type, such as 5.0 or "5", yields -1 and so fails the same range check as
    // a negative number.
    const long long value = node.value_exact<std::int64_t>().value_or(-1);
    expect(value >= 0 && value <= LargestAmount, key,
           "a whole number from 0 to " + std::to_string(LargestAmount));
    return value;
}

bool flag(const std::string& key, const toml::node& node) {
    const std::optional<bool> value = node.value_exact<bool>();
    expect(value.has_value(), key, "true or false");
    return *value;
}

std::string word(const std::string& key, const std::string& text) {
    expect(isWord(text, 1), key, "1 to 20 letters, digits or underscores");
    return text;
}

std::map<std::string, long long> giftCodes(const toml::node& node) {
    expect(node.is_table(), "gift_codes", "a table of codes and chips");
    std::map<std::string, long long> codes;
    for (const auto& [name, chips] : *node.as_table()) {
        const std::string code(name.str());
        const std::string key = "gift_codes." + code;
        // Codes that differ only in case share one entry, and the one visited last sets the chips.
        // An error still names the code as the file spells it.
        codes[lowerCase(word(key, code))] = amount(key, chips);
    }
    return codes;
}

void applyKey(Config& config, const std::string& key, const toml::node& node) {
    if (key == "gift_codes") {
        // Replaces the whole map, so codes from an earlier read do not survive.
        config.giftCodes = giftCodes(node);
    } else if (key == "exempt_loopback") {
        config.exemptsLoopback = flag(key, node);
    } else if (key == "table_password") {
        config.tablePassword = word(key, node.value_or(std::string()));
    } else {
        // Checked before `at`, whose std::out_of_range is not a std::runtime_error and would pass
        // by the handler in `read`.
        expect(Amounts.contains(key), key, "the name of a setting");
        config.*Amounts.at(key) = amount(key, node);
    }
}

}  // namespace

void Config::read(const std::string& path) {
    try {
        // Keys take effect one by one: those applied before a failure stay applied, and settings
        // that the file leaves out keep their values.
        for (const auto& [key, node] : toml::parse_file(path))
            applyKey(*this, std::string(key.str()), node);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(path + ": " + failure.what());
    }
}

void Config::readShipped() {
    read(engine::files::assetFolder() + "/server.toml");
}

}  // namespace korvani::server
