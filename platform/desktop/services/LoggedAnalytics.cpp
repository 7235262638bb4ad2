/*
 * Turns usage figures into lines of the debug log. The four reporting methods share one helper,
 * which takes a kind and a list of fields, so numbers are made into text before they reach it.
 */
#include "platform/desktop/services/LoggedAnalytics.hpp"

#include <initializer_list>

#include "engine/base/Log.hpp"

namespace platform::desktop {
namespace {

void record(const std::string& kind, std::initializer_list<std::string> fields) {
    // For example, an event of "shop", "buy", "chips" and 5 becomes "analytics:
    // event|shop|buy|chips|5". An empty field still leaves its bar, so the later fields keep their
    // places.
    std::string line = "analytics: " + kind;
    for (const std::string& field : fields)
        line += '|' + field;
    engine::log::debug(line);
}

}  // namespace

void LoggedAnalytics::screen(const std::string& name) {
    record("screen", {name});
}

void LoggedAnalytics::event(const std::string& category, const std::string& action, const std::string& label,
                            int value) {
    record("event", {category, action, label, std::to_string(value)});
}

void LoggedAnalytics::timing(const std::string& category, int value, const std::string& name,
                             const std::string& label) {
    record("timing", {category, std::to_string(value), name, label});
}

void LoggedAnalytics::social(const std::string& network, const std::string& action,
                             const std::string& target) {
    record("social", {network, action, target});
}

}  // namespace platform::desktop
