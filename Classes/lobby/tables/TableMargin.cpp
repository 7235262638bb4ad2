/*
 * Lays out the bars above and below the table list and marks the chosen tab in each. Binding
 * collects the tabs in `tabs_`, loading records their relative places, and each layout stretches
 * the bar to its parent and puts the tabs back in proportion. Entering selects the tab stored for
 * the current game.
 */
#include "Classes/lobby/tables/TableMargin.hpp"

#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/lobby/tables/TableButton.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void TableMargin::updateUIUX() {
    TableNode::updateUIUX();
    if (!parent())
        return;
    // Takes the parent's width but keeps its own height: in a parent 800 wide, a bar 60 high
    // becomes 800 by 60 and its background moves to x 400.
    setSize({parent()->size().width, size().height});
    setPosition(parent()->size().at({0.5f, edge()}));
    background_->setSize(size());
    background_->setX(size().width / 2);
    // Last, since the tabs are placed by the new width.
    updatePositionX();
}

template <class Tab>
void TableMargin::bindTab(Members& members, std::string_view name) {
    // `bind` has to fill this local at once, as its value is copied into `tabs_` right after.
    Tab* button = nullptr;
    members.bind(name, button);
    tabs_.push_back(button);
}

// Sets the states directly and sends no event, so nothing is stored or sorted.
void TableMargin::selectTab(int index) {
    for (TableButton* button : tabs_)
        button->setState(button->getIndex() == index ? TableButtonState::Selected : TableButtonState::Normal);
}

void TableMargin::onAssignMember(Members& members) {
    members.bind("background", background_);
}

void TableMargin::onLoaded() {
    // Needs the tabs that `onAssignMember` has gathered.
    initPercentX({tabs_.begin(), tabs_.end()});
}

TableMargin::Header* TableMargin::Header::create() {
    zk::registerLoader<HeaderButton::TableNum>("ColTableNumHeader");
    zk::registerLoader<HeaderButton::Info>("ColInfoHeader");
    zk::registerLoader<HeaderButton::Bet>("ColBetHeader");
    zk::registerLoader<HeaderButton::Status>("ColStatusHeader");
    return make<Header>();
}

void TableMargin::Header::onAssignMember(Members& members) {
    TableMargin::onAssignMember(members);
    bindTab<HeaderButton::TableNum>(members, "tableNumHeader");
    bindTab<HeaderButton::Info>(members, "infoHeader");
    bindTab<HeaderButton::Bet>(members, "betHeader");
    bindTab<HeaderButton::Status>(members, "statusHeader");
}

void TableMargin::Header::onEnter() {
    selectTab(static_cast<int>(Browsing::column()));
    // Set at every entrance, so the column returns when the player moves on to another game.
    tab(static_cast<int>(HeaderIndex::Info))->setVisible(Browsing::game() != GameType::ChinesePoker);
}

TableMargin::Footer* TableMargin::Footer::create() {
    zk::registerLoader<FooterButton::Normal>("NormalFooter");
    zk::registerLoader<FooterButton::Rich>("RichFooter");
    zk::registerLoader<FooterButton::SuperRich>("SuperRichFooter");
    return make<Footer>();
}

void TableMargin::Footer::onAssignMember(Members& members) {
    TableMargin::onAssignMember(members);
    bindTab<FooterButton::Normal>(members, "normalFooter");
    bindTab<FooterButton::Rich>(members, "richFooter");
    bindTab<FooterButton::SuperRich>(members, "superRichFooter");
}

void TableMargin::Footer::onEnter() {
    selectTab(static_cast<int>(data::TableFooterSort.get(Browsing::game())));
}

}  // namespace korvani
