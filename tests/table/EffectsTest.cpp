/*
 * Checks the short-lived effects of the table, each alone in an empty scene. A test opens or
 * creates a node, starts it, steps time with wait or frame, and compares positions, rotations,
 * opacity or visibility. Where an effect is started twice, the second check falls after the first
 * run would have ended, so a leftover timer would show. The waits therefore depend on the effects'
 * lengths and must change with them.
 */
#include <climits>

#include "Classes/table/effects/EarthQuake.hpp"
#include "Classes/table/effects/ExplosionNode.hpp"
#include "Classes/table/effects/MessageNode.hpp"
#include "Classes/table/effects/ScoreItem.hpp"
#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/table/effects/StarsNode.hpp"
#include "Classes/table/effects/TurnTimer.hpp"
#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/render/FrameCache.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Effects : test::Client {
    // A frame passes before the node is returned, so tests see it after its first update. The
    // scene holds the node, and the plain pointer is good only while something does.
    template <class T>
    T* add(T* node) {
        scene->addChild(node);
        frame();
        return node;
    }

    template <class T>
    T* open(const std::string& layout) {
        return add(GReaderUtils::openNode<T>(layout));
    }

    /// The item's pictures as text, with "$" for the chip of a gain and "!" for that of a loss.
    static std::string read(const ScoreItem* item, const std::string& set) {
        // Frames are told apart by address, which works because the item and this map take them
        // from the same cache.
        std::map<const SpriteFrame*, char> marks{{frames::get("plus.png"), '+'},
                                                 {frames::get("sub.png"), '-'},
                                                 {frames::get(set + "_dot.png"), '.'},
                                                 {frames::get("chip0.png"), '$'},
                                                 {frames::get("chip3.png"), '!'}};
        for (const char digit : std::string("0123456789KMBTPE"))
            marks[frames::get(set + '_' + digit + ".png")] = digit;
        // Ordering by x makes the text independent of the order of the children. Two pictures at
        // the same x would merge into one mark.
        std::map<float, char> fromLeft;
        for (Node* picture : item->children())
            fromLeft[picture->position().x] = marks[dynamic_cast<Sprite*>(picture)->frame()];
        std::string text;
        for (const auto& [x, mark] : fromLeft)
            text += mark;
        return text;
    }

    Scene* scene = launchEmpty();
};

// Zero counts with the losses for its digits and chip but has no sign. Nine digits are still
// written out, while 1,234,567,890,123 is cut to 1.23T. LLONG_MIN is tried because its positive
// counterpart does not fit a long long.
TEST_F(Effects, AnAmountIsDrawnWithSignSeparatorsAndChip) {
    const std::pair<long long, const char*> cases[] = {{1234567, "+1.234.567$"},
                                                       {999, "+999$"},
                                                       {-500, "-500!"},
                                                       {0, "0!"},
                                                       {-999'999'999, "-999.999.999!"},
                                                       {1'234'567'890'123, "+1.23T$"},
                                                       {LLONG_MIN, "-9.22E!"}};
    ScoreItem* item = add(ScoreItem::create());
    for (const auto& [amount, text] : cases) {
        item->setScore(amount);
        EXPECT_EQ(read(item, amount > 0 ? "plus" : "sub"), text);
    }
    // The item still holds LLONG_MIN from the last case. Its double would overflow, so the score
    // must stay as it is, while 3 billion doubles to 6.
    item->doubleScore();
    EXPECT_EQ(item->getScore(), LLONG_MIN);
    item->setScore(3'000'000'000);
    item->doubleScore();
    EXPECT_EQ(read(item, "plus"), "+6B$");
}

// The fade is asked for before the score creates its pictures, and must still reach them. They are
// opaque after 1 second and gone by 3.1, though the scene is paused.
TEST_F(Effects, AnAmountFadesAwayEvenUnderADialog) {
    ScoreItem* item = add(ScoreItem::create());
    item->AutoFadeOut();
    item->setScore(5);
    zk::ZKUtils::pauseAll(scene);
    wait(1);
    EXPECT_EQ(item->children().back()->opacity(), Opaque);
    wait(2.1f);
    EXPECT_EQ(item->children().back()->opacity(), 0);
}

TEST_F(Effects, StarsAreCentredOnTheirArc) {
    // The index is the level. Neighbours stand 20 degrees apart around zero, so four stars start
    // at 10 * (4 - 1) = 30. The first and last levels show none.
    const std::vector<float> rotationsByLevel[] = {
        {}, {0}, {10, -10}, {20, 0, -20}, {30, 10, -10, -30}, {40, 20, 0, -20, -40}, {}};
    auto* stars = open<StarsNode>("effect/Stars");
    // Hidden stars remain children, so only the visible ones are counted.
    const auto shown = [stars] {
        std::vector<float> rotations;
        for (const Node* star : stars->children()) {
            if (star->isVisible())
                rotations.push_back(star->rotation());
        }
        return rotations;
    };
    EXPECT_EQ(shown(), rotationsByLevel[5]) << "as laid out, until a level is given";
    for (int level = 0; const auto& expected : rotationsByLevel) {
        stars->updateStars(static_cast<ExperienceType>(level++));
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(Effects, TheBadgeTellsTheTurnTimeAndMarksTheFastest) {
    auto* badge = open<TurnTimer>("effect/TurnTimer");
    for (const TimerType type : TimerTypeHelper::getTypes()) {
        badge->setType(type);
        EXPECT_THAT(texts(), ElementsAre(std::to_string(TimerTypeHelper::getValue(type)) + "s"));
        EXPECT_EQ(find("fastSprite") != nullptr, type == TimerType::Seconds10);
    }
}

// Quakes of 0.8 seconds start 0.3 apart, so up to three run at once. Each must measure from the
// true home: taking the shaken position for it would let the node drift over twenty quakes.
TEST_F(Effects, OverlappingQuakesStayWithinTheirStrengthAndLeaveTheNodeWhereItStood) {
    constexpr Point Home{100.1f, 50.7f};
    Node* node = add(make<Node>());
    node->setPosition(Home);
    for (int quake = 0; quake < 20; ++quake) {
        node->run(EarthQuake::create(0.8f, 8, 2));
        wait(0.3f);
        EXPECT_NE(node->position(), Home);
        EXPECT_NEAR(node->position().x, Home.x, 8);
        EXPECT_NEAR(node->position().y, Home.y, 2);
    }
    // With the 0.3 seconds of the last round this makes 0.9, past the end of the last quake. The
    // comparison is exact, so no rounding error may remain from adding and removing offsets.
    wait(0.6f);
    EXPECT_EQ(node->position(), Home);

    node->setPosition({});
    node->run(EarthQuake::create(0.8f, 8));
    frame();
    // A quake cut short must also put the node back.
    node->stopActions();
    EXPECT_EQ(node->position(), Point{});
}

// The second buzz comes at 1 second, still shows 1.4 later and is gone after 1.6. The first one's
// timer would have hidden it before the check at 2.4.
TEST_F(Effects, ASecondBuzzGetsItsFullTime) {
    auto* banner = open<MessageNode>("effect/MessageNode");
    banner->runAnimation("an", "Một");
    wait(1);
    banner->runAnimation("binh", "Hai");
    wait(1.4f);
    EXPECT_THAT(texts(), ElementsAre("binh", "Hai"));
    wait(0.2f);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(Effects, AStarTwinklesOnceInItsPlaceOrForGoodAllOverItsArea) {
    // A star that twinkles once leaves the scene by itself, so this Ptr keeps it alive for the
    // last check. The other stays in the scene and needs none.
    const Ptr<Node> once = add(StarParticle::openNode(Point{7, 9}, false, false, false));
    const Node* again = add(StarParticle::openNode(Size{40, 20}, true, false, false));
    EXPECT_EQ(once->position(), (Point{7, 9}));
    std::set<float> places;
    for (int look = 0; look < 5; ++look) {
        wait(0.8f);
        EXPECT_TRUE((Rect{{}, {40, 20}}.contains(again->position())));
        places.insert(again->position().x);
    }
    // Five different x values show that the lasting star moves to a new place between looks.
    EXPECT_EQ(places.size(), 5);
    EXPECT_FALSE(once->parent());
}

// The restart at 1 second must bring the full length: the burst is visible 1.7 seconds later and
// hidden after 1.8. The stars are measured just before that end, along each axis, against one to
// one and a half times the burst's height.
TEST_F(Effects, ABurstStartsAfreshAndScattersItsStarsWithinReach) {
    auto* burst = open<ExplosionNode>("effect/ExplosionNode");
    burst->runAnimation();
    wait(1);
    burst->runAnimation();
    wait(1.7f);
    ASSERT_TRUE(burst->isVisible());
    float farthest = 0;
    for (const Node* star : find("container")->children())
        farthest = std::max({farthest, std::abs(star->position().x), std::abs(star->position().y)});
    EXPECT_GT(farthest, burst->size().height);
    EXPECT_LE(farthest, 1.5f * burst->size().height);
    wait(0.1f);
    EXPECT_FALSE(burst->isVisible());
}

TEST_F(Effects, ABurstTurnsEachStarTheShortWayToItsAngle) {
    auto* burst = open<ExplosionNode>("effect/ExplosionNode");
    std::map<const Node*, float> turned;
    for (int burstCount = 0; burstCount < 2; ++burstCount) {
        burst->runAnimation();
        // Read after the burst has started, so that placing the stars anew does not count as
        // turning. `turned` adds up over both bursts.
        std::map<const Node*, float> last;
        for (const Node* star : find("container")->children())
            last[star] = star->rotation();
        for (float seconds = 0; seconds < 1.8f; seconds += FrameSeconds) {
            frame();
            for (auto& [star, rotation] : last) {
                // A whole turn more or less looks the same.
                turned[star] += std::abs(std::remainder(star->rotation() - rotation, 360.0f));
                rotation = star->rotation();
            }
        }
    }
    // Without any star the loop below would pass while checking nothing.
    ASSERT_FALSE(turned.empty());
    // The extra hundredth of a degree allows for rounding in the sum of many small steps.
    for (const auto& [star, degrees] : turned)
        EXPECT_LE(degrees, 2 * 180.01f) << "two bursts, each at most half a turn";
}

}  // namespace
}  // namespace korvani
