#pragma once

#include <string>

#include <sys/types.h>

namespace korvani::test {

/// Another program that holds an SQLite file for writing, as a backup or a shell would, until released.
class WriteLock {
public:
    /// Returns once the file is held. Throws when it cannot be.
    explicit WriteLock(const std::string& path);
    WriteLock(const WriteLock&) = delete;
    ~WriteLock() { release(); }

    void release();

private:
    pid_t shell_ = -1;
    int input_ = -1;
};

}  // namespace korvani::test
