#pragma once

#include "tests/support/PracticeServer.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani::test {

/// The real client against the real server, which keeps pace with it frame by frame: whatever one of them
/// sends, the other has handled before the next frame. Each walk goes by touches, from the launch.
class Tour : public Client {
public:
    static constexpr const char* PlayerName = "thanh_tung";

    /// `adjust` may change the server's configuration.
    explicit Tour(const std::function<void(server::Config&)>& adjust = {});
    /// A tour starts the game, which a process does once.
    void SetUp() override { RUN_IN_A_PROCESS_OF_ITS_OWN(); }

    /// Ends on the login screen, connected.
    void walkToLogin();
    /// Signs up as a new player, and ends on the home screen once its games have stopped sliding.
    void walkToHome(const std::string& name = PlayerName);

    /// From the login screen to the home screen, for a player whom the server does not know.
    void signUp(const std::string& name = PlayerName);

    /// From the home screen to the tables of `game`, once they have arrived.
    void chooseGame(GameType game);
    /// From the tables to a seat at the one of that number, by way of its password if one is given.
    void joinTable(unsigned number, const std::string& password = {});
    /// All the way from the launch. `PracticeServer` tells which tables there are.
    void walkToTable(GameType game, unsigned number);

    /// Plays `firstStart` in a process of its own, in which it must sign `PlayerName` up, and then launches
    /// the client on the store that it left. That process runs the test from its top, so call this first.
    void launchAfter(const std::function<void()>& firstStart);

    /// The local player as the server has them.
    server::Player& me();

    PracticeServer server;

private:
    engine::Subscription pace_;
};

}  // namespace korvani::test
