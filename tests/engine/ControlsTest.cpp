/*
 * Sends touches, keys and wheel turns to the engine's controls and compares what they report with
 * an exact list. Callbacks append to a string or vector that belongs to the test or its fixture,
 * so order and repetition count as much as content. Later steps of a test often build on the state
 * that earlier ones left, such as the caret, the selection or the scroll offset, and cannot be
 * reordered freely.
 */
#include "engine/render/Label.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/RadioButton.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : EngineStage {
    // Writes its letter when touched, the letter and ^ at release, and the letter and ! at a
    // cancel. All pads write to one string.
    struct Pad : Node {
        Pad(std::string& heard, char letter, Claim claim) : heard(heard), letter(letter), claim(claim) {
            setTouchable(true);
        }

        Claim onTouchBegan(const Touch&) override {
            heard += letter;
            return claim;
        }
        void onTouchEnded(const Touch&) override { heard += {letter, '^'}; }
        void onTouchCancelled(const Touch&) override { heard += {letter, '!'}; }

        std::string& heard;
        char letter;
        Claim claim;
    };

    std::string heard;
};

TEST_F(Touches, GoToTheTopmostFirstUntilOneSwallows) {
    add<Pad>(heard, 'a', Claim::Shared);
    Node* b = add<Pad>(heard, 'b', Claim::Swallow);
    b->addChild(make<Pad>(heard, 'c', Claim::Shared), 0);
    b->addChild(make<Pad>(heard, 'x', Claim::Shared), -1);
    add<Pad>(heard, 'd', Claim::None);
    add<Pad>(heard, 'y', Claim::Swallow)->pause();
    add<Pad>(heard, 'z', Claim::Swallow)->setVisible(false);
    tap(Point{});
    // d is on top but makes no claim, so it hears no release. c, a child at order 0, comes before
    // its parent b, which swallows the touch, so x at order -1 and a are not asked. The paused y
    // and the hidden z are passed over.
    EXPECT_EQ(heard, "dcbc^b^");
}

TEST_F(Touches, ANodeThatIsPausedOrRemovedUnderTheFingerSeesACancel) {
    Node* a = add<Pad>(heard, 'a', Claim::Shared);
    Node* b = add<Pad>(heard, 'b', Claim::Shared);
    input().beginTouch({});
    a->pause();
    b->removeFromParent();
    frame();
    input().endTouch({});
    // Both cancels come topmost first, though a was paused before b was removed. The later release
    // reaches neither.
    EXPECT_EQ(heard, "bab!a!");
}

using Controls = EngineStage;

TEST_F(Controls, AButtonReportsEachCrossingAndClicksOnlyWhenReleasedInside) {
    auto* button = show<ControlButton>(R"(<ControlButton pos="100 100" size="10 10"/>)");
    std::vector<int> events;
    int clicks = 0;
    button->setOnClick([&](ControlButton*) { ++clicks; });
    button->setOnEvent(
        [&](ControlButton*, ControlEvent event) { events.push_back(static_cast<int>(event)); });

    drag({100, 100}, {200, 100});
    // Beyond the edge of a button only 10 wide, yet the press counts.
    input().beginTouch({112, 100});
    input().moveTouch({200, 100});
    input().moveTouch({100, 100});
    EXPECT_TRUE(button->background(ControlState::Highlighted)->isVisible());
    input().endTouch({100, 100});
    input().beginTouch({100, 100});
    input().cancelTouch();
    button->setEnabled(false);
    tap(button);

    // The drag gives 1, 16, 64: down, out, released outside. The second touch gives 1, 16, 8, 32,
    // as it comes back in before release, and 32 is the one click. The cancelled touch gives 1,
    // 128, and the disabled button adds nothing.
    EXPECT_THAT(events, ElementsAre(1, 16, 64, 1, 16, 8, 32, 1, 128));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ARadioGroupReportsOnlyTheChangesThatATouchMakes) {
    auto* group = add<RadioGroup>();
    std::vector<std::pair<int, RadioEvent>> changes;
    for (const int tag : {1, 2}) {
        auto* button = add<RadioButton>(RadioButton::Frames{});
        button->setTag(tag);
        button->setPosition({50.0f * tag, 50});
        button->setOnChange(
            [&](RadioButton* changed, RadioEvent event) { changes.emplace_back(changed->tag(), event); });
        group->addButton(button);
    }
    group->select(static_cast<RadioButton*>(scene->childTagged(1)));
    // Leaves button 1 selected: tapping it next changes nothing, and tapping button 2 reports 1 as
    // unselected.
    group->select(nullptr);
    tap(Point{50, 50});
    EXPECT_THAT(changes, IsEmpty());
    tap(Point{100, 50});
    EXPECT_THAT(changes,
                ElementsAre(std::pair(1, RadioEvent::Unselected), std::pair(2, RadioEvent::Selected)));
}

// Forty rows of 25 make 1000 in a window of 100, so the offset runs from 0 to 900. Row 0 is at the
// top, where y is 75 to 100.
struct Lists : EngineStage {
    Lists() {
        list->setSize({100, 100});
        std::vector<Node*> items;
        for (int index = 0; index < 40; ++index) {
            items.push_back(make<Node>());
            items.back()->setSize({100, 25});
            items.back()->setTag(index);
        }
        list->setItems(items);
        list->setOnItemTapped([this](Node* item) { tapped.push_back(item->tag()); });
    }

    ListView* list = add<ListView>();
    std::vector<int> tapped;
};

TEST_F(Lists, ATapPicksAnItemButADragOrACatchDoesNot) {
    // Three units are too few for a drag, so this picks row 1, which spans y 50 to 75.
    drag({50, 60}, {50, 63});
    drag({50, 10}, {50, 90}, 0.1f);
    const float released = list->offset();
    wait(0.1f);
    EXPECT_GT(list->offset(), released + 20);
    // The list is still coasting, so this touch only catches it. The next one lies above the list.
    tap(Point{50, 50});
    tap(Point{50, 150});
    list->jumpTo(list->offsetOf(10));
    // After the jump row 10 is at the top, and y 90 falls within it.
    tap(Point{50, 90});
    EXPECT_THAT(tapped, ElementsAre(1, 10));
}

TEST_F(Lists, ItSpringsBackFromItsEndsAndFollowsTheWheel) {
    drag({50, 90}, {50, 10});
    EXPECT_LT(list->offset(), -10);
    wait(1.5f);
    EXPECT_EQ(list->offset(), 0);
    input().turnWheel({50, 50}, 1);
    wait(0.5f);
    const float notch = list->offset();
    for (int quickNotches = 0; quickNotches < 3; ++quickNotches)
        input().turnWheel({50, 50}, 1);
    wait(0.5f);
    // Quick notches add up in full, even though each comes before the scrolling of the last has
    // ended.
    EXPECT_EQ(list->offset(), 4 * notch);
    input().turnWheel({50, 50}, 1000);
    wait(0.5f);
    // A thousand notches stop at the end of the list, 1000 - 100.
    EXPECT_EQ(list->offset(), 900);
}

TEST_F(Lists, ADragThatStartsOnAButtonInsideScrollsAndDoesNotClick) {
    auto* button = make<ControlButton>();
    int clicks = 0;
    button->setOnClick([&](ControlButton*) { ++clicks; });
    button->setPosition({50, 12});
    list->items()[2]->addChild(button);
    tap(button);
    // The button has the tap's click already; this drag must add none.
    drag(button->worldPosition(), button->worldPosition() + Point{0, 30});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list->offset(), 20);
}

TEST_F(Controls, ATextFieldCountsEditsAndMasksByCharacters) {
    auto* field = show<TextField>(R"(<TextField pos="100 100" size="120 26" placeholder="Tên"/>)");
    field->setMaxLength(6);
    // The field has no focus yet, so the placeholder stays.
    type("ignored");
    EXPECT_THAT(texts(), ElementsAre("Tên"));

    tap(field);
    type("Tiến lên");
    EXPECT_EQ(field->text(), "Tiến l");
    // Three steps left put the caret after "Tiế". Backspace takes the ế, Home and Delete take the
    // T, and "in l" remains for the Đ.
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete})
        input().pressKey(key);
    type("Đ");
    EXPECT_EQ(field->text(), "Đin l");
    field->setMasked(true);
    // Five dots for five characters, though Đ takes two bytes in UTF-8.
    EXPECT_THAT(texts(), ElementsAre("•••••"));
    field->setAllowed("0123456789");
    type("ế7");
    // The filter applies to new input only: ế is refused, 7 goes in at the caret after Đ, and the
    // letters already there stay.
    EXPECT_EQ(field->text(), "Đ7in l");
}

TEST_F(Controls, EditingEndsOnEnterBackATouchElsewhereOrRemoval) {
    auto* field = show<TextField>(R"(<TextField pos="100 100" size="120 26"/>)");
    int keysHeard = 0;
    const Subscription keys = input().keyReleased.subscribe([&](Key) { ++keysHeard; });
    // The removal has to come last, as the other endings need the field on stage for the next
    // round.
    const std::function<void()> endings[] = {[&] { pressEnter(); }, [&] { pressBack(); },
                                             [&] {
                                                 tap(Point{300, 300});
                                             },
                                             [&] { field->removeFromParent(); }};
    for (const auto& ending : endings) {
        tap(field);
        ASSERT_TRUE(field->isEditing());
        ending();
        EXPECT_EQ(input().focus(), nullptr);
    }
    // Enter and back were used up by the field, so nobody listening for keys, such as a screen
    // that back would leave, hears them.
    EXPECT_EQ(keysHeard, 0);
}

}  // namespace
}  // namespace engine
