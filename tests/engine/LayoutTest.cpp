/*
 * Reads small XML layouts and checks which nodes, members, callbacks and errors come out of them.
 * Panel is the class that the layouts bind to: it takes a title and a click handler, and adds its
 * name to a shared string once it is loaded. The fixture registers its loader and writes
 * panel.xml, which some tests nest with Include or merge with Insert.
 */
#include "engine/layout/Timelines.hpp"
#include "engine/render/Label.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Layouts : EngineStage {
    struct Panel : Node {
        explicit Panel(std::string& loaded) : loaded(loaded) {}

        void onAssignMember(Members& members) override { members.bind("title", title); }
        void onResolveControlSelector(Selectors& selectors) override {
            selectors.bind("onClicked", [this] { ++clicks; });
        }
        void onLoaded() override { loaded += name() + " "; }

        std::string& loaded;
        Label* title = nullptr;
        int clicks = 0;
    };

    Layouts() {
        layout::registerLoader("Panel", [this] { return make<Panel>(loaded); });
        scratch.write("panel.xml", R"(
            <Panel size="50% 40">
              <Label name="title" text="${title=none}" pos="100%-10 50%"/>
              <ControlButton onClick="onClicked" pos="20 20"/>
            </Panel>)");
    }

    // The loader captures the fixture, so it must not stay registered once the fixture is gone.
    ~Layouts() override { layout::unregisterLoader("Panel"); }

    std::string loaded;
};

TEST_F(Layouts, ANestedFileHasItsOwnMembersAndIsLoadedFirst) {
    auto* outer = show<Panel>(R"(
        <Panel name="outer" size="400 100">
          <Include file="panel" name="inner" pos="25% 0" with.title="Bàn"/>
          <Node><Label name="title" text="mine"/></Node>
          <ControlButton onClick="onClicked" pos="300 300"/>
        </Panel>)");
    auto* inner = find<Panel>("inner");
    // This hits the button at 20, 20 of the inner panel, which starts at x 100. The outer panel
    // binds the same selector name but must not hear the click.
    tap(Point{120, 20});

    EXPECT_EQ(loaded, "inner outer ");
    EXPECT_EQ(outer->title->text(), "mine");
    EXPECT_EQ(inner->title->text(), "Bàn");
    // The inner panel starts at 25% of 400, which is 100, and is 200 wide and 40 high. Its title
    // stands at 200 - 10 = 190 and at half the height, so at 290, 20 in the world.
    EXPECT_THAT(inner->title->worldPosition(), IsAt(290, 20));
    EXPECT_EQ(std::pair(inner->clicks, outer->clicks), std::pair(1, 0));
}

TEST_F(Layouts, InsertedAndRepeatedElementsBelongToTheFileThatAsksForThem) {
    auto* panel = show<Panel>(R"(
        <Panel size="100 100">
          <Insert file="panel"/>
          <Repeat count="3" columns="2" step="10 0" rowStep="0 -20"><Node name="cell${n}" pos="50% 50%"/></Repeat>
        </Panel>)");
    EXPECT_EQ(panel->title->text(), "none");
    // Cells start from 50, 50, the middle of the panel. With two columns the second stands 10 to
    // the right, and the third opens a new row 20 lower.
    EXPECT_THAT(find("cell2")->position(), IsAt(60, 50));
    EXPECT_THAT(find("cell3")->position(), IsAt(50, 30));
}

TEST_F(Layouts, ARootMayRegisterTheClassesOfItsChildren) {
    layout::registerLoader("Board", [] {
        // This runs when the root is made, so the root has to be made before the classes of its
        // children are looked up.
        layout::registerLoader("Seat", make<Node>);
        return make<Node>();
    });
    EXPECT_NE(show("<Board><Seat/></Board>"), nullptr);
    layout::unregisterLoader("Seat");
    EXPECT_EQ(show("<Seat/>"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Seat")));
}

TEST_F(Layouts, AMemberOfAnotherClassOrAnUnusedCallbackIsComplainedOfAndNothingIsBuilt) {
    EXPECT_EQ(show<Panel>(R"(<Panel><Node name="title"/></Panel>)"), nullptr);
    // The title is a Node where the panel binds a Label, and no element uses the onClicked that
    // the panel offers.
    EXPECT_THAT(unbound, ElementsAre("title", "onClicked"));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Layouts, EachFaultGivesOneLineWithTheFileAndTheReason) {
    scratch.write("loop.xml", R"(<Node><Include file="loop"/></Node>)");
    const std::pair<const char*, const char*> faults[] = {
        {"<Node><Sprite></Node>", "mismatch"},
        {R"(<Include file="absent"/>)", "no such layout"},
        {R"(<Include file="loop"/>)", "includes itself"},
        {R"(<Node style="fancy"/>)", "unknown style"},
        {R"(<Node name="${who}"/>)", "unknown variable"},
        {R"(<Node colour="#ffffff"/>)", "unknown attribute"},
        {R"(<Node pos="left"/>)", "expected one or two numbers"},
        {R"(<Sprite frame="absent.png"/>)", "no such frame"},
        {R"(<ControlButton><ControlButton onClick="onNothing"/></ControlButton>)", "onNothing"},
    };
    for (const auto& [xml, reason] : faults) {
        show(xml);
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(".xml: "), HasSubstr(reason)))) << xml;
    }
}

TEST_F(Layouts, ATimelineTakesOverFromWhereTheLastOneStood) {
    Node* root = show(R"(
        <Node size="200 100">
          <Node name="door" visible="false"/>
          <Timeline name="open"><Animate node="door" visible="true" pos="50% 0" time="1"/></Timeline>
          <Timeline name="shut"><Animate node="door" visible="false" pos="0 0" start="0.5" time="0.5"/></Timeline>
        </Node>)");
    EXPECT_FALSE(Timelines::play(root, "absent"));
    Timelines::play(root, "open");
    wait(0.5f);
    Timelines::play(root, "shut");
    wait(0.75f);
    // When shut begins, open has brought the door halfway to 100, so to 50. Shut waits for half a
    // second and then moves for another half, so after 0.75 seconds the door is halfway from 50
    // back to 0.
    EXPECT_THAT(find("door")->position(), IsAt(25, 0));
    wait(0.25f);
    // Shut ends by hiding the door, and find() passes over hidden nodes.
    EXPECT_EQ(find("door"), nullptr);
}

}  // namespace
}  // namespace engine
