/*
 * Plays the server's part at a table: text such as "3s Tc" becomes card indices, a notice carries
 * them out through `server`, and a wait lets the screen catch up. A test calls sit or reconnect
 * first, since they open the scene that the rest act on. The notices without a wait leave it to
 * the caller to run frames.
 */
#include "tests/support/client/AtTable.hpp"

#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/dialogs/DialogBase.hpp"
#include "engine/ui/ControlButton.hpp"

namespace korvani::test {

using Codes = struct ModuleType::Game::Thirteen;

void AtTable::sit(const Table& table) {
    server.seat(table);
    GameScene::openScene(false)->runScene(false);
    wait(1);
    if (auto* settings = find<DialogBase>())
        settings->hide();
    settle();
    // Drops what entering the table caused, so that a test sees only what follows from its own
    // steps.
    server.takeRequests();
    sounds.clear();
}

void AtTable::reconnect(Table table, engine::ValueMap hand) {
    // An entry that the test has already set stays as it is, because emplace does not overwrite.
    for (Player& player : table.players)
        player.more.emplace("playing", true);
    server.restore(table, std::move(hand));
    GameScene::openScene(true)->runScene(false);
    wait(0.55f);
}

void AtTable::deal(const std::string& cards) {
    server.deal(ids(cards));
    wait(4);
}

void AtTable::newRound(int seat, const std::string& firstCard) {
    // An empty text is sent as -1, for a round without a required first card.
    server.play(Codes::NewRound,
                {{"playerIdx", seat}, {"firstCard", firstCard.empty() ? -1 : card(firstCard).getIndex()}});
}

void AtTable::giveTurn(int seat) {
    server.play(Codes::Change, {{"playerIdx", seat}});
}

void AtTable::pass(int seat) {
    server.play(Codes::Pass, {{"playerIdx", seat}});
    wait(0.3f);
}

void AtTable::play(int seat, const std::string& cards, const std::string& left) {
    server.play(Codes::PlaceCards, {{"playerIdx", seat}, {"cards", ids(cards)}, {"handCards", ids(left)}});
    wait(0.35f);
}

void AtTable::rank(int seat, WinnerRank rank) {
    server.play(Codes::Win, {{"playerIdx", seat}, {"rank", rank}});
}

void AtTable::select(const std::string& text) {
    for (const Card card : cards(text))
        tap(gripOf(card));
    wait(0.15f);
}

std::vector<std::string> AtTable::buttons() {
    std::vector<std::string> captions;
    for (engine::Node* node : shownNodes(find("control"))) {
        if (dynamic_cast<engine::ControlButton*>(node))
            std::ranges::copy(texts(node), std::back_inserter(captions));
    }
    return captions;
}

bool AtTable::canFire() {
    const auto* fire = find<engine::ControlButton>("btnFire");
    return fire && fire->isEnabled();
}

float AtTable::timeTurnBar() {
    float seconds = 0;
    // Counts frames, not clock time, and gives up at about 100 seconds. Without a bar the result
    // is 0.
    for (; find("timerNode") && seconds < 100; seconds += FrameSeconds)
        frame();
    return seconds;
}

std::vector<int> AtTable::ids(const std::string& text) {
    std::vector<int> numbers;
    for (const Card card : cards(text))
        numbers.push_back(card.getIndex());
    return numbers;
}

}  // namespace korvani::test
