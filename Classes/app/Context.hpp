#pragma once

namespace korvani {

/// The most tables that a room lists.
constexpr int MaxRow = 400;

/// The process's one-time set-up, which the first `getInstance` runs.
class Context {
public:
    static Context* getInstance();

private:
    Context();

    static void initGameData();
    static void initLoader();
    static void initSearchPath();
    static void initPlist();
};

}  // namespace korvani
