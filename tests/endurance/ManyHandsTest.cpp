#include <malloc.h>

#include "engine/render/Fonts.hpp"
#include "tests/endurance/LongTour.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korvani {
namespace {

using namespace test;

constexpr int GameCount = 5;
/// The canvas keeps each of its buffers at the largest size it has had, which levels off at about a megabyte.
constexpr long long BytesForCaches = 1'500'000;

/// What the process, server and all, has allocated and not freed.
long long heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
#endif
}

int countTree(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->children())
        count += countTree(child);
    return count;
}

struct Level {
    /// Less those of the home screen, which is new at each visit and whose stars come and go.
    int nodes;
    long long bytes;
};

class ManyHands : public LongTour {
public:
    /// One hand of every game, each at a new table, and then the level on the home screen.
    Level playEveryGame() {
        for (int game = 0; game < GameCount && !HasFailure(); ++game) {
            sitDown(static_cast<GameType>(game), 1 + hands_++ % 2);
            playAHand();
            goHome();
        }
        // For the toasts to go.
        wait(10);
        // Text is kept on a page until that is full. A letter of this size takes a new one.
        engine::fonts::rasterise("regular", 850, 0, std::to_string(hands_ % 10));
        frame();
        return {engine::Node::liveCount() - countTree(engine::director().runningScene()), heapBytes()};
    }

private:
    int hands_ = 0;
};

TEST_F(ManyHands, LeaveNeitherNodesNorMemoryBehind) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    // Both tables of every game, so that whatever is loaded once has been.
    playEveryGame();
    const Level first = playEveryGame();

    const int hands = isFullSize() ? 200 : 5;
    Level last = first;
    for (int played = 0; played < hands && !HasFailure(); played += GameCount) {
        last = playEveryGame();
        EXPECT_EQ(last.nodes, first.nodes) << "after " << played + GameCount << " hands";
    }
    std::cout << hands << " hands: from " << first.nodes << " nodes and " << first.bytes << " bytes to "
              << last.nodes << " and " << last.bytes << '\n';
    EXPECT_LT(last.bytes - first.bytes, BytesForCaches);
}

}  // namespace
}  // namespace korvani
