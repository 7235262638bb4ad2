/*
 * Checks widgets that are built from small XML layouts or made in code, and then touched, animated
 * or sent events. Layouts are written to a folder the game searches, opened through the same
 * reader as the real ones and added to the running scene. The tests then look at visibility,
 * opacity, position, pausing and logged errors. Several depend on lookup by name finding shown
 * nodes only, so a null result means that the node is hidden.
 */
#include "Classes/model/Events.hpp"
#include "Classes/table/cards/CardSprite.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/actions/LabelFromTo.hpp"
#include "Classes/ui/dialogs/DialogDetail.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/widgets/DetailButton.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

struct Widgets : test::Client {
    struct Menu : DetailButton {
        // Needs a child called "badge" in the layout.
        void onLoaded() override { addOverlay(childNamed("badge")); }
    };
    struct Panel : DialogDetail {
        void updateState() override {}
        // Registers the panel's children for fading, which is why the tests watch the opacity of
        // "row".
        void onLoaded() override { addFadedNodes(children()); }
    };

    Widgets() {
        // The reader must know these names before a layout that uses them is opened.
        layout::registerLoader("Menu", make<Menu>);
        layout::registerLoader("Panel", make<Panel>);
    }

    /// A layout is read once in a process, so each gets a name of its own, in a folder that is searched.
    static std::string write(const test::ScratchFolder& folder, std::string_view xml) {
        static int written = 0;
        const std::string name = "widget" + std::to_string(++written);
        files::addSearchFolder(folder.path());
        folder.write(name + ".xml", xml);
        return name;
    }

    Node* show(std::string_view xml) {
        Node* root = GReaderUtils::openNode(write(profile, xml));
        scene->addChild(root);
        return root;
    }

    // The button lies at (100, 100) in the scene and the badge at (110, 110), points that the
    // tests touch and compare. The two timelines show and hide the panel, which starts hidden.
    Node* showMenu() {
        return show(R"(
            <Menu pos="100 100">
              <ControlButton name="btn" style="round" onClick="onClicked"/>
              <Node name="badge" pos="10 10"/>
              <Panel name="detail" pos="100 0" size="100 100" visible="false"><Node name="row"/></Panel>
              <Timeline name="maximize"><Animate node="detail" visible="true"/></Timeline>
              <Timeline name="minimize"><Animate node="detail" visible="false"/></Timeline>
            </Menu>)");
    }

    Scene* scene = launchEmpty();
};

TEST_F(Widgets, APanelUnfoldsOnItsButtonAndFoldsOnItOrOnATouchOutside) {
    Node* bystander = make<Node>();
    scene->addChild(bystander);
    showMenu();
    // The first point is the button itself and the second lies outside the panel. Going round
    // twice also shows that a folded panel can be opened again.
    for (const Point closer : {Point{100, 100}, Point{400, 300}}) {
        tap("btn");
        // A touch inside the panel must leave it open.
        tap("detail");
        settle();
        // Taken while the panel is open, as the name can't be found once it is folded. The pointer
        // stays good for the checks after closing.
        const Node* row = find("row");
        ASSERT_NE(row, nullptr);
        // While the panel is open, the rest of the scene is paused.
        EXPECT_TRUE(row->opacity() == 255 && bystander->isPaused());
        tap(closer);
        settle();
        EXPECT_TRUE(row->opacity() == 50 && !row->isShown() && !bystander->isPaused());
    }
}

TEST_F(Widgets, APanelLeftOpenIsFoldedWhenItsScreenComesBack) {
    // The strong reference keeps the menu alive while its first scene is replaced.
    const Ptr<Node> menu = showMenu();
    tap("btn");
    runEmptyScene()->addChild(menu);
    frame();
    EXPECT_EQ(find("detail"), nullptr);
    // One press is enough to open it, so the menu really went back to its folded state and did not
    // just lose sight of the panel.
    tap("btn");
    frame();
    EXPECT_NE(find("detail"), nullptr);
}

TEST_F(Widgets, AnOverlayStaysInSightAndInPlaceThroughAPress) {
    showMenu();
    drag({100, 100}, {20, 20});
    EXPECT_LT((find("badge")->worldPosition() - Point{110, 110}).length(), 1);
}

TEST_F(Widgets, ADialogClosesOnATouchOutsideOnly) {
    DialogBase* dialog = make<DialogBase>();
    // Gives the dialog an area, so that a touch can land inside it.
    dialog->setSize({100, 100});
    dialog->show();
    settle();
    tap(dialog);
    EXPECT_FALSE(dialog->isHiding());
    tap(Point{5, 5});
    EXPECT_TRUE(dialog->isHiding());
}

TEST_F(Widgets, AMissingMemberIsLoggedWithTheFileAndLineOfItsBindingAndTheWidgetIsNotBuilt) {
    // "background" is present but as a Label, which the binding does not accept, so it is reported
    // like a missing member.
    const std::string name = write(
        profile, R"(<CounterSprite><Label name="numberLabel"/><Label name="background"/></CounterSprite>)");
    EXPECT_EQ(GReaderUtils::openNode(name), nullptr);
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(
                    ContainsRegex("^jni/../../Classes/CounterSprite function:.*onAssignMember.* line:[1-9]"),
                    HasSubstr(name + ".xml"), HasSubstr("\"background\""))));
}

TEST_F(Widgets, ANoticeThatCannotBeReadEndsTheProgramWithTheReason) {
    // Without its loader the dialog can't be built from its layout. The caller gets an exception
    // instead of a null dialog, and the log names the layout.
    layout::unregisterLoader("NotifyDialog");
    EXPECT_THROW(NotifyDialog::openDialog("", ""), std::runtime_error);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("dialog/NotifyDialog.xml")));
}

TEST_F(Widgets, TheBackgroundFollowsTheRoomAndMakesDoWithFewTiles) {
    show(R"(
        <Background size="480 320">
          <Sprite name="background"/>
          <Node name="container"><Node><Sprite frame="background-tile.png"/><Node/></Node></Node>
        </Background>)");
    EXPECT_TRUE(seesFrame("background-0.png"));
    event::UpdateBackgroundType.dispatch(BackgroundType::RichRoom);
    EXPECT_TRUE(seesFrame("background-2.png"));
}

TEST_F(Widgets, ALabelCountsUp) {
    // Counts from 20 to 60 in one second and shows 20 at once, before any frame. Halfway it reads
    // 20 + 40 * 0.5 = 40.
    show("<Label/>")->run(LabelFromTo::create(1, 20, 60, "%.0f%%"));
    EXPECT_TRUE(sees("20%"));
    wait(0.5f);
    EXPECT_TRUE(sees("40%"));
}

TEST_F(Widgets, TheRepeatGatePassesTheFirstPressAndThenOneASecond) {
    EXPECT_TRUE(RepeatGate::pass("Mark"));
    wait(0.9f);
    // A refused press does not start the second anew, otherwise "Mark" would still be refused at
    // 1.0 below. Keys are timed apart from each other, so "Other" passes.
    EXPECT_FALSE(RepeatGate::pass("Mark"));
    EXPECT_TRUE(RepeatGate::pass("Other"));
    wait(0.1f);
    EXPECT_TRUE(RepeatGate::pass("Mark"));
}

TEST_F(Widgets, ACardRisesWhenSelectedAndItsCopyIsPlain) {
    CardSprite* card = CardSprite::openNode(Card(51));
    scene->addChild(card);
    card->setAction(CardAction::Selected, true);
    // Changing the card during the animation must not stop the rise or leave the rank without a
    // frame.
    card->setCard(Card());
    wait(0.1f);
    EXPECT_EQ(std::pair(card->position().y, find("stateSprite")->opacity()), std::pair(10.0f, 120));
    EXPECT_NE(find<Sprite>("rankSprite")->frame(), nullptr);

    // The copy takes the raised position but not the selection.
    CardSprite* copy = CardSprite::create(card);
    EXPECT_TRUE(!copy->isSelected() && copy->position() == card->position());
    // Highlighting ends the selection yet leaves the card raised by 10. Only the rest below brings
    // it down to 0.
    card->setAction(CardAction::Highlighted, false);
    EXPECT_TRUE(!card->isSelected() && card->position().y == 10);
    card->setAction(CardAction::Rest, false);
    EXPECT_EQ(std::pair(card->position().y, find("stateSprite")->opacity()), std::pair(0.0f, 0));

    // Put to rest at once, a greyed card only loses its veil; put to rest slowly, it whitens as it goes.
    const Color grey{169, 169, 169};
    for (const bool animated : {false, true}) {
        card->makeDisable();
        card->setAction(CardAction::Rest, animated);
        wait(0.1f);
        // The veil is invisible either way. Its colour is still grey after the instant change and
        // no longer grey after the animated one, hence !animated.
        EXPECT_EQ(std::pair(find("stateSprite")->color() == grey, find("stateSprite")->opacity()),
                  std::pair(!animated, 0));
    }
}

}  // namespace
}  // namespace korvani
