#pragma once

#include <string>

#include <sys/types.h>

namespace korvani::hostile {

/// A practice server in a process of its own, for the driver to attack.
class Target {
public:
    /// Starts `program` on a free loopback port with these settings, unless they are empty, and with at most
    /// `files` open files. Throws when it does not say where it listens.
    Target(const std::string& program, const std::string& settings, long files);
    Target(const Target&) = delete;
    ~Target();

    int port() const { return port_; }

    /// The processor time it has used so far, in seconds.
    double processorSeconds() const;

private:
    pid_t process_ = -1;
    int port_ = 0;
    std::string settingsFile_;
};

}  // namespace korvani::hostile
