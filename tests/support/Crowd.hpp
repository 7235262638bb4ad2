#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "server/House.hpp"

namespace korvani::test {

/// Many simple players of Tien len and Dem la against one house, as the real server runs it: on one thread,
/// in ticks that first advance the clock and then handle every request that has come. The clock is the
/// crowd's own, so ten minutes of play take as long as their work does.
///
/// Each player signs up, asks for quick play, gets ready or begins when he hosts, leads his lowest card and
/// passes otherwise, each after a moment's thought. Frames are written out as for a socket, then dropped.
class Crowd {
public:
    /// The accounts are kept in `database`, a file.
    Crowd(int players, const std::string& database);
    ~Crowd();

    /// Plays on for that many seconds of the crowd's clock.
    void play(double seconds);

    /// Each goes at once, and signs in again some seconds later.
    void dropSome(int count);

    /// Nobody gets ready any more, and the hands are played to their ends.
    void finishHands();

    std::size_t seated() const;
    std::size_t handsDealt() const { return handsDealt_; }

    /// Of the real time from the start of the tick in which a request was handled to its answer.
    double replySeconds(double fraction) const;
    void forgetReplies();

    server::House& house() { return *house_; }

private:
    struct Member;

    void tick();
    void act(Member& member);
    void signIn(Member& member, bool hasAccount);
    void move(Member& member, const server::Player& player);
    void prepare(Member& member, const server::Player& player);
    void send(Member& member, unsigned char module, unsigned char action, const engine::ValueMap& members);
    void hear(Member& member, const server::Frame& frame);

    /// Of a microsecond to 10 ms, then of a millisecond to 10 s; the slowest are in the last.
    static constexpr std::size_t FineBuckets = 10'000;
    static constexpr std::size_t ReplyBuckets = 2 * FineBuckets;

    std::unique_ptr<server::House> house_;
    std::vector<Member> members_;
    std::size_t handsDealt_ = 0;
    std::vector<std::size_t> replies_ = std::vector<std::size_t>(ReplyBuckets);
    std::size_t replyCount_ = 0;
    double tickStart_ = 0;
    bool isWindingDown_ = false;
};

}  // namespace korvani::test
