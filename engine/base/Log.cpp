/*
 * Sends each line through one shared logger and then to the observer, if there is one. A single
 * mutex covers both, so lines from several threads come out whole and the observer sees them in
 * the printed order.
 */
#include "engine/base/Log.hpp"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

struct Log {
    // The sink does no locking of its own, so it relies on `mutex`.
    spdlog::logger logger{"korvani", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, const std::string&)> observer;
    std::mutex mutex;

    Log() { logger.set_pattern("%T.%e %^%l%$: %v"); }
};

Log& theLog() {
    // Never destroyed, so that other statics may log while the process ends.
    static Log& log = *new Log;
    return log;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info,
                                                    spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

void write(Level level, const std::string& line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    // Passed as plain text, not as a pattern, so braces in a line are printed as they are.
    log.logger.log(toSpdlog(level), spdlog::string_view_t(line));
    // Called with the mutex held: an observer that logs would wait for itself for ever.
    if (log.observer)
        log.observer(level, line);
}

}  // namespace

void debug(const std::string& line) {
    write(Level::Debug, line);
}

void info(const std::string& line) {
    write(Level::Info, line);
}

void warning(const std::string& line) {
    write(Level::Warning, line);
}

void error(const std::string& line) {
    write(Level::Error, line);
}

void setLevel(Level level) {
    theLog().logger.set_level(toSpdlog(level));
}

void observe(std::function<void(Level, const std::string&)> observer) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().observer = std::move(observer);
}

}  // namespace engine::log
