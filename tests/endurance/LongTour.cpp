/*
 * Plays the client by touches against a server that the test can also ask directly and change. The
 * public walks and playUntil hand keepDoing a small step and a goal, and it repeats the step,
 * frame by frame, until the goal holds, the test has failed or the time is up. Meanwhile onFrame,
 * subscribed in the constructor, draws now and then, notes what is heard and measures the silence
 * by which playUntil gives up. Steps answer a dialog before anything else. A failed ASSERT leaves
 * only the function it stands in, so callers check for failure again.
 */
#include "tests/endurance/LongTour.hpp"

#include <cstdlib>

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/tables/PasswordDialog.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "engine/base/Clock.hpp"
#include "engine/ui/ListView.hpp"
#include "server/table/Table.hpp"

namespace korvani::test {

using namespace engine;

namespace {

constexpr int FramesPerDrawing = 7;
constexpr std::size_t EventsKept = 20;
constexpr long long Fortune = 100'000'000;

// Limits for keepDoing, in seconds of the engine's clock.
constexpr float LongestWalk = 300;
constexpr float LongestGame = 3600;
/// More than a comparison of Mau binh takes, and less than a turn at table 1.
constexpr float LongestSilence = 22;

zk::ZKDialog* topDialog() {
    return zk::ZKDialogManager::getInstance()->getCurrentDialog();
}

bool liesOpen() {
    return !director().isInTransition() && !topDialog();
}

}  // namespace

// An unset variable gives null, which a string_view cannot be built from, so that is ruled out
// first.
bool isFullSize() {
    const char* size = std::getenv("KORVANI_ENDURANCE");
    return size && std::string_view(size) == "full";
}

// The order of Names must follow the values of GameType; a value beyond the last name throws.
std::string nameOfGame(const testing::TestParamInfo<GameType>& info) {
    constexpr std::array Names{"Thirteen", "ThirteenCounter", "ChinesePoker", "SamLoc", "Phom"};
    return Names.at(static_cast<std::size_t>(info.param));
}

// watch_ is the last member, so it is built after the log and the counters that onFrame uses, and
// destroyed before them.
LongTour::LongTour(const std::function<void(server::Config&)>& adjust)
    : TableTour(adjust), watch_(beforeFrame.subscribe([this](float seconds) { onFrame(seconds); })) {
    frameSeconds = 0.1f;
}

void LongTour::clearTheWay() {
    // A video swallows touches for this long, and a table that the server has kept opens within it.
    constexpr float CalmSeconds = 6;
    // One open moment is not enough: the way counts as clear if no dialog, transition or login
    // scene turns up for six seconds. Asking this therefore runs frames itself.
    const auto isClear = [this] {
        return !waitUntil([] { return !liesOpen() || find<LoginScene>(); }, CalmSeconds);
    };
    const auto step = [this] { topDialog() ? answerDialog() : signIn(); };
    ASSERT_TRUE(keepDoing(step, isClear, LongestWalk)) << "the way stays barred" << describeScene();
    ASSERT_TRUE(SocketClient::getInstance()->isAvaliable())
        << "nothing offers to connect again" << describeScene();
}

// Each step does the one thing that the present screen calls for, with a dialog first. The home
// screen must then stay open for two seconds, and the server must have given up the seat too.
void LongTour::goHome() {
    const auto step = [this] {
        if (topDialog())
            answerDialog();
        else if (find<LoginScene>())
            signIn();
        else if (isSignedIn() && me().table && me().table->game() == GameType::Phom && isDealtIn())
            makeMove();  // Nobody may leave a hand of Phom.
        else if (!find<HomeScene>())
            pressBack();
        settle();
    };
    const auto isHome = [this] {
        return find<HomeScene>() && !waitUntil([] { return !liesOpen() || !find<HomeScene>(); }, 2);
    };
    ASSERT_TRUE(keepDoing(step, isHome, LongestWalk)) << "there is no way home" << describeScene();
    ASSERT_TRUE(isSignedIn()) << describeScene();
    ASSERT_EQ(me().table, nullptr) << "the server keeps the seat" << describeScene();
}

// Phom is entered by an invitation that the server is made to send, repeated until the table
// shows; the other games go through the lobby.
void LongTour::sitDown(GameType game, unsigned number) {
    fillPurse();
    if (game == GameType::Phom) {
        // One of the server's own invitations may take the place of this one.
        const auto accept = [&] {
            server.invite(me().name, server.table(game, static_cast<int>(number)));
            settle();
            tapIfShown("btnOk");
            settle();
        };
        ASSERT_TRUE(keepDoing(
            accept, [] { return find<GameScene>(); }, LongestWalk))
            << describeScene();
    } else {
        ASSERT_NO_FATAL_FAILURE(chooseGame(game));
        ASSERT_NO_FATAL_FAILURE(joinTable(number));
    }
    settle();
}

void LongTour::playUntil(const std::function<bool()>& goal) {
    // Silence from before this call must not count against it.
    silentSeconds_ = 0;
    const auto step = [this] { topDialog() ? answerDialog() : makeMove(); };
    const auto isOver = [&] { return goal() || silentSeconds_ > LongestSilence; };
    // The result is left aside, since silence also ends the loop as a success. Only asking the
    // goal again tells the two apart.
    keepDoing(step, isOver, LongestGame);
    ASSERT_TRUE(goal()) << "the game does not go on" << describeScene();
}

void LongTour::playAHand() {
    // Waits out a hand in progress, then waits for a deal, then for its end. Without the first
    // wait, a hand already under way would pass for the new one.
    for (const bool dealtIn : {false, true, false})
        ASSERT_NO_FATAL_FAILURE(playUntil([&] { return isDealtIn() == dealtIn; }));
}

bool LongTour::tapIfShown(std::string_view path) {
    const Node* node = find(path);
    if (node)
        tap(node);
    return node != nullptr;
}

bool LongTour::isSignedIn() {
    // Lets pending work finish, so that the roster is up to date. A player in it without a line is
    // not signed in.
    server.settle();
    const auto* player = server.house().venue().roster.find(seating::me()->getUserName());
    return player && player->line;
}

bool LongTour::isDealtIn() {
    return me().table && me().table->isDealtIn(me());
}

void LongTour::fillPurse() {
    // Tops up below 50,000,000 only, so makeMove can call this at every move at little cost.
    if (me().chips >= Fortune / 2)
        return;
    server.house().venue().roster.addChips(me(), Fortune);
    // The chips were added behind the client's back, so it is sent a notice of them.
    me().send(me().updateNotice());
    server.settle();
}

std::vector<CardSprite*> LongTour::myCardsOnScreen() {
    std::vector<CardSprite*> sprites;
    for (Node* hand : findAll(MyHand)) {
        for (Node* node : shownNodes(hand)) {
            if (auto* sprite = dynamic_cast<CardSprite*>(node))
                sprites.push_back(sprite);
        }
    }
    return sprites;
}

// Streamed into assertions, this runs only when one fails, so a passing tour saves no picture.
std::string LongTour::describeScene() {
    screenshot("dead-end");
    std::string report = "\nThe screen says:";
    for (const std::string& text : texts(topDialog()))
        report += " | " + text;
    for (const std::string& events : lastEvents_)
        report += "\n  " + events;
    return report;
}

void LongTour::onFrame(float seconds) {
    if (++frames_ % FramesPerDrawing == 0)
        director().draw();
    // Keeps the list of sounds from growing through a long tour.
    sounds.clear();

    // The frame is added before the log is read, so a frame in which something is heard ends at
    // zero.
    silentSeconds_ += seconds;
    if (std::string heard = events_.take(); !heard.empty()) {
        silentSeconds_ = 0;
        lastEvents_.push_back(std::move(heard));
    }
    // At most one entry comes in per frame, so dropping one keeps the limit.
    if (lastEvents_.size() > EventsKept)
        lastEvents_.pop_front();
}

void LongTour::answerDialog() {
    // The dialog may close or change while things settle, so it is looked up afterwards.
    settle();
    zk::ZKDialog* dialog = topDialog();
    if (!dialog)
        return;
    const Point outside = windowSize().at({0.5f, 0.995f});
    if (dynamic_cast<PasswordDialog*>(dialog))
        return press(outside);
    if (dynamic_cast<RegisterDialog*>(dialog)) {
        tap("spriteBg");
        // Each attempt takes a new name, player1, then player2, so a refused one is not tried
        // again.
        type("player" + std::to_string(++namesTried_));
        return press("btnContinue");
    }

    const std::vector<Node*> controls = shownNodes(dialog);
    // Only the question about leaving the table gets a yes; elsewhere btnNo is sought.
    const char* yesOrNo = sees("Rời khỏi bàn") ? "btnYes" : "btnNo";
    // The order of this list decides, not that of the controls: with btnClose and btnOk both
    // shown, btnClose is pressed.
    for (const char* name : {yesOrNo, "btnRetry", "btnClose", "btnDone", "btnContinue", "btnOk", "btnGet"}) {
        if (const auto button = std::ranges::find(controls, name, &Node::name); button != controls.end())
            return press(*button);
    }
    press(outside);
}

void LongTour::signIn() {
    if (tapIfShown("btnFacebook"))
        wait(1);
}

// Makes one move at most. With no known button on screen it does nothing, and keepDoing lets a
// frame pass.
void LongTour::makeMove() {
    fillPurse();
    for (const char* button : {"btnReady", "btnBegin", "btnHuySam", "btnRangeDone"}) {
        if (tapIfShown(button))
            return settle();
    }
    if (find("btnPlayCard"))
        discard();
    else if (find("btnFire"))
        tapIfShown(selectPlay() ? "btnFire" : "btnPassTurn");
}

/// Draws until the server asks for the discard, which shows Fire, and then raises one card and discards it.
void LongTour::discard() {
    // With nine cards or fewer the draw is still due. With ten and Fire on screen, one call raises
    // the first card and the next, finding a single card raised, presses Fire.
    if (!find("btnFire") || server.cardsOf(me().name).size() <= 9)
        return press("btnPlayCard");
    const std::vector<Card> hand = cardsIn(MyHand);
    const std::vector<Card> raised = raisedIn(MyHand);
    if (raised.size() == 1)
        press("btnFire");
    else if (!hand.empty())
        press(gripOf(raised.empty() ? hand.front() : raised.front()));
}

bool LongTour::keepDoing(const std::function<void()>& step, const std::function<bool()>& goal,
                         float seconds) {
    // The clock counts microseconds: 3600 seconds make 3,600,000,000, too many for 32 bits.
    const std::int64_t deadline = clock::now() + static_cast<std::int64_t>(seconds * 1e6f);
    while (!goal()) {
        if (HasFailure() || clock::now() > deadline)
            return false;
        step();
        // The frame makes time pass even if the step did nothing; without it the deadline might
        // never come. A step that reaches the goal gets no further frame here. The goal is asked
        // more than once a round, so it must bear repeating.
        if (!goal())
            frame();
    }
    return true;
}

}  // namespace korvani::test
