#pragma once

#include <functional>
#include <string>

/// The program's log, on standard error. Safe to call from any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void debug(const std::string& line);
void info(const std::string& line);

/// Something outside the program went wrong: the network, the disk, a peer.
void warning(const std::string& line);

/// The program or its resources are at fault. Tests fail on these.
void error(const std::string& line);

/// Lines below this level are not printed. Info at first.
void setLevel(Level level);

/// Hands every line, printed or not, to `observer` as well. An empty function ends that.
void observe(std::function<void(Level, const std::string&)> observer);

}  // namespace engine::log
