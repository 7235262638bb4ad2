/*
 * Checks that redrawing only the damaged rectangles gives the same picture as redrawing
 * everything. The fixture builds a table of cards, labels, a clipped circle, a scrolling list and
 * a timer, and change() alters it at random. Most tests record a canvas, change some nodes, record
 * again and pass both canvases to damageBetween(), whose result tells capture() what to draw over
 * the picture already there. The last test asks director().draw() whether a frame was drawn at
 * all.
 */
#include <random>

#include "engine/render/ClippingNode.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using testing::SizeIs;

/// A dark felt under texts in colour, so that a stale text shows.
constexpr Color Felt{20, 60, 30};
constexpr Color Gold{240, 200, 80};

/// A table of a few kinds of node, and the changes that a game makes to them.
struct Redraw : EngineStage {
    Redraw() {
        auto* felt = add<ColorLayer>();
        felt->setSize(windowSize());
        felt->setColor(Felt);
        // These six cards become nodes[0] to nodes[5], at x 40 to 340. Other tests rely on these
        // indices and on the distance between the first and the last, so new nodes belong after
        // them.
        for (int index = 0; index < 6; ++index)
            nodes.push_back(card({40.0f + 60 * index, 60}));
        auto* circle = add<ClippingNode>();
        circle->setSize({80, 80});
        circle->setPosition({380, 200});
        // card() has already put this card into the scene, so addChild() here receives a node that
        // has a parent and moves it into the circle.
        circle->addChild(nodes.emplace_back(card({40, 40})));
        auto* list = add<ScrollView>();
        list->setSize({120, 80});
        list->setPosition({20, 200});
        for (int row = 0; row < 4; ++row) {
            auto* label = make<Label>("Bàn " + std::to_string(row));
            label->setColor(Gold);
            label->setPosition({10, 20.0f + 25 * row});
            list->content()->addChild(nodes.emplace_back(label));
        }
        timer = add<ProgressTimer>();
        timer->setFrame("white.png");
        timer->setSize({200, 6});
        timer->setPosition({240, 150});
        timer->setPercentage(60);
        nodes.push_back(timer);
        turn = add<Label>("Lượt của bạn");
        turn->setColor(colors::Yellow);
        nodes.push_back(turn);
        turn->setPosition({240, 170});
    }

    Node* card(Point place) {
        auto* card = add<Sprite>("panel-dialog.png");
        card->setSize({40, 56});
        card->setPosition(place);
        return card;
    }

    /// A dialog over the table, or none.
    void toggleDialog() {
        if (dialog) {
            dialog->removeFromParent();
            // The pointer also tells whether a dialog is open, so it must be cleared, or the next
            // call would use a removed node.
            dialog = nullptr;
            return;
        }
        dialog = add<ColorLayer>();
        dialog->setSize(windowSize());
        dialog->setColor(colors::Black);
        // Half transparent, so changes to the table beneath still change pixels while the dialog
        // is open.
        dialog->setOpacity(120);
        auto* panel = make<Sprite>("panel-frame.png");
        panel->setSize({200, 120});
        panel->setPosition(windowSize().centre());
        dialog->addChild(panel);
        panel->addChild(make<Label>("Chọn tên của bạn"));
    }

    // All choices come from the generator passed in, so a seed always gives the same sequence and
    // a failure can be repeated. Adding a case or a node shifts the sequence for the existing
    // seeds.
    void change(std::mt19937& chance) {
        const auto between = [&chance](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(chance);
        };
        Node* node = nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(chance)];
        switch (std::uniform_int_distribution(0, 7)(chance)) {
            case 0: return node->setPosition(node->position() + Point{between(-3, 3), between(-3, 3)});
            case 1: return node->setOpacity(static_cast<int>(between(0, 255)));
            case 2: return node->setScale(between(0.5f, 1.5f));
            case 3: return node->setRotation(between(-30, 30));
            case 4: return node->setVisible(!node->isVisible());
            case 5:
                if (auto* label = dynamic_cast<Label*>(node))
                    return label->setText(std::to_string(chance() % 100) + " giây");
                // A shift of less than a third of a point tries movements that may be smaller than
                // a pixel.
                return node->setPosition(node->position() + Point{between(-0.3f, 0.3f), 0});
            case 6:
                if (auto* timer = dynamic_cast<ProgressTimer*>(node))
                    return timer->setPercentage(between(0, 100));
                // A new z order changes only which node covers which, without moving either.
                return node->setZOrder(static_cast<int>(chance() % 3));
            // One change in eight opens or closes the dialog, which covers the whole window; the
            // node picked above is then not used.
            default: return toggleDialog();
        }
    }

    std::vector<Node*> nodes;
    ProgressTimer* timer;
    Label* turn;
    Node* dialog = nullptr;
};

TEST_F(Redraw, RedrawingOnlyTheDamageGivesTheSamePixelsAsRedrawingAll) {
    // The first picture is drawn in full, because a partial redraw is right only on top of what
    // shown describes.
    capture(director().record(), Damage::everything());
    Canvas shown = director().record();
    int partial = 0;
    for (const unsigned seed : {1U, 2U, 3U}) {
        std::mt19937 chance(seed);
        for (int step = 0; step < 60; ++step) {
            for (int changes = 1 + static_cast<int>(chance() % 3); changes > 0; --changes)
                change(chance);
            const Canvas& next = director().record();
            const Damage damage = damageBetween(shown, next);
            // Counts the steps that were truly partial. If the damage were always the whole
            // window, the comparison below would hold without proving anything.
            partial += damage.whole ? 0 : 1;
            // The partial redraw must come first, over the picture of the previous step. After a
            // full redraw the right pixels would already be there, and damage that is too small
            // would go unnoticed.
            const Image redrawn = capture(next, damage);
            ASSERT_EQ(redrawn.pixels, capture(next, Damage::everything()).pixels)
                << "seed " << seed << ", step " << step;
            shown = next;
        }
    }
    // Most single changes touch a small part of the window.
    EXPECT_GT(partial, 90);
}

// The edges of a rectangle of damage lie a pixel outside what changed, except at the window's edges.
TEST_F(Redraw, BothWaysOfDrawingReachTheLastPixelOfEachEdgeOfTheWindow) {
    std::vector<Node*> corners;
    for (const Point corner : {Point{}, Point{windowSize().width, 0}, Point{0, windowSize().height},
                               Point{windowSize().width, windowSize().height}}) {
        auto* square = add<ColorLayer>();
        // Centred on a corner of the window, a square of 10 by 10 leaves a quarter of 5 by 5
        // points inside, which covers the corner pixel.
        square->setAnchor({0.5f, 0.5f});
        square->setSize({10, 10});
        square->setPosition(corner);
        square->setColor(colors::Red);
        corners.push_back(square);
    }
    // Reads the four outermost pixels: first and last row, each at the first and last column.
    const auto cornerColors = [](const Image& image) {
        std::vector<Color> found;
        for (const int y : {0, image.height - 1}) {
            for (const int x : {0, image.width - 1}) {
                const auto* pixel = &image.pixels[Image::PixelBytes * (y * image.width + x)];
                found.push_back({pixel[0], pixel[1], pixel[2]});
            }
        }
        return found;
    };
    Canvas shown = director().record();
    EXPECT_THAT(cornerColors(capture(shown, Damage::everything())), testing::Each(colors::Red));

    for (Node* square : corners)
        square->setColor(colors::Yellow);
    const Canvas& next = director().record();
    const Damage damage = damageBetween(shown, next);
    // Were the whole window damaged, the capture below would not test the edges of the rectangles.
    ASSERT_FALSE(damage.whole);
    EXPECT_THAT(cornerColors(capture(next, damage)), testing::Each(colors::Yellow));
}

TEST_F(Redraw, TheDamageIsTheOldAndTheNewPlaceOfWhatChanged) {
    Canvas shown = director().record();
    // The card is 56 high and moves by 100, so its old and new places do not touch and give two
    // rectangles. The fading card at the other end of the row gives the third.
    nodes[0]->setPosition(nodes[0]->position() + Point{0, 100});
    nodes[5]->setOpacity(100);
    const Damage damage = damageBetween(shown, director().record());
    // True if a single rectangle holds all the pixels of the node where it stands now: the
    // intersection equals the node's pixels only when none lies outside.
    const auto covers = [&damage](Node* node) {
        const PixelRect pixels = pixelsOf(director().record(), node->worldBounds());
        return std::ranges::any_of(
            damage.rects, [&](const PixelRect& rect) { return rect.intersection(pixels) == pixels; });
    };
    ASSERT_FALSE(damage.whole);
    // The two cards are far apart, so each has a rectangle of its own.
    EXPECT_THAT(damage.rects, SizeIs(3));
    EXPECT_TRUE(covers(nodes[0]));
    EXPECT_TRUE(covers(nodes[5]));
    // Moved back after the damage was worked out, so the same check now looks at the old place.
    nodes[0]->setPosition(nodes[0]->position() - Point{0, 100});
    EXPECT_TRUE(covers(nodes[0]));
    long area = 0;
    for (const PixelRect& rect : damage.rects)
        area += rect.area();
    // Room for three cards and 3000 pixels of margin, which a rectangle stretched over both cards
    // and the gap between them should exceed.
    EXPECT_LT(area, 3 * pixelsOf(shown, nodes[0]->worldBounds()).area() + 3000);
}

TEST_F(Redraw, AFrameIsDrawnOnlyWhenAPixelChanges) {
    // Gives the cases a last frame to be compared with.
    director().draw();
    // The size of one pixel in points.
    const float pixel = 1 / director().record().pixelsPerPoint();
    struct Case {
        const char* change;
        std::function<void()> make;
        bool drawn;
    };
    // The cases build on each other and must stay in this order. The shifts add up to 0.2, 0.4 and
    // 0.6 of a pixel, and only the last rounds to the next one. This also shows that a skipped
    // frame does not become the new reference, or the third shift would count as 0.2 again.
    const std::vector<Case> cases{
        {"a fifth of a pixel", [&] { timer->setX(timer->position().x + pixel / 5); }, false},
        {"another fifth", [&] { timer->setX(timer->position().x + pixel / 5); }, false},
        {"past the half", [&] { timer->setX(timer->position().x + pixel / 5); }, true},
        {"an opacity that rounds alike", [&] { nodes[0]->setOpacity(255); }, false},
        {"a step of opacity", [&] { nodes[0]->setOpacity(250); }, true},
        {"a new text", [&] { turn->setText("Hết giờ"); }, true},
    };
    for (const auto& [name, make, drawn] : cases) {
        make();
        EXPECT_EQ(director().draw(), drawn) << name;
    }
}

}  // namespace
}  // namespace engine
