#pragma once

#include <deque>

#include "tests/support/EventLog.hpp"
#include "tests/support/client/TableTour.hpp"

namespace korvani::test {

/// Whether KORVANI_ENDURANCE is "full". Otherwise each of these tests takes seconds.
bool isFullSize();

/// One game for each of the four tables.
inline const auto EveryTable =
    testing::Values(GameType::Thirteen, GameType::ChinesePoker, GameType::SamLoc, GameType::Phom);
std::string nameOfGame(const testing::TestParamInfo<GameType>& info);

/// A tour by a patient player, who finds the way on from any screen by touches alone. A walk that gets
/// nowhere fails the test. The screen is drawn every few frames.
class LongTour : public TableTour {
public:
    explicit LongTour(const std::function<void(server::Config&)>& adjust = {});

    /// Answers dialogs, and signs in if need be, until the home screen, the tables or a table lies open.
    void clearTheWay();
    /// From anywhere, even out of a hand.
    void goHome();
    /// From the home screen to that table, with chips enough to play.
    void sitDown(GameType game, unsigned number = 1);

    /// Gets ready, begins and makes every move until `goal` holds. Fails if the table falls silent because
    /// the server is waiting for a move that the screen does not offer.
    void playUntil(const std::function<bool()>& goal);
    /// Plays until a hand is dealt that has not begun yet, and then until the table has been cleared of it.
    void playAHand();

    /// Does nothing when there is no such node on screen.
    bool tapIfShown(std::string_view path);
    bool isSignedIn();
    /// The hand of the server's table has dealt the player in, and may be over.
    bool isDealtIn();
    void fillPurse();
    /// The cards of the own hand that are on screen; in Mau binh in no particular order.
    static std::vector<CardSprite*> myCardsOnScreen();

    /// Saves the screen, and tells what it says and what the server said last.
    std::string describeScene();

private:
    void onFrame(float seconds);
    void answerDialog();
    void signIn();
    void makeMove();
    void discard();
    bool keepDoing(const std::function<void()>& step, const std::function<bool()>& goal, float seconds);

    EventLog events_;
    std::deque<std::string> lastEvents_;
    float silentSeconds_ = 0;
    long frames_ = 0;
    int namesTried_ = 0;
    engine::Subscription watch_;
};

}  // namespace korvani::test
