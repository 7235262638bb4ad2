#pragma once

namespace korvani {

/// The prompt to rate the game, and the player's answer, which is remembered between runs.
class ReviewUtils {
public:
    enum class ReviewState { None, Rated, Declined, RemindLater };

    static ReviewUtils* getInstance();

    virtual ~ReviewUtils() = default;
    virtual void rate() = 0;

private:
    class Impl;
};

}  // namespace korvani
