#include "Classes/lobby/tables/TableContainer.hpp"

#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/lobby/tables/TableMargin.hpp"
#include "Classes/lobby/tables/TableSort.hpp"
#include "Classes/lobby/tables/rows/RoomRows.hpp"
#include "Classes/lobby/tables/rows/TableSheet.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

/// Tables younger than this many microseconds are shown again without asking the server.
constexpr long long DeltaLoadingTables = 5'000'000;
constexpr Point Centre{0.5f, 0.5f};

/// By room.
constexpr std::array Backgrounds{BackgroundType::CommonRoom, BackgroundType::RichRoom,
                                 BackgroundType::SuperRichRoom};

void updateBackground(RoomIndex room) {
    data::CurrentBackground.set(rowOf(Backgrounds, room));
    event::UpdateBackgroundType.dispatch(data::CurrentBackground.get());
}

}  // namespace

class TableContainer::Impl final : public TableContainer {
public:
    void updateUIUX() override {
        if (std::exchange(fitted_, true))
            return;
        UIUtils::fitUIUX(this);
        TableContainer::updateUIUX();
        for (Node* layer : std::initializer_list<Node*>{container_, coverStroke_, background_})
            layer->setSize(size());

        UIUtils::fitScrollView(placeholder_);
        placeholder_->setVisible(false);
        for (const auto& [index, room] : rooms_)
            room.list->setSize(placeholder_->size());
    }

private:
    struct Room {
        TableView* list;
        RoomRows rows;
    };

    void onAssignMember(Members& members) override {
        members.bind("tableHeader", header_);
        members.bind("tableFooter", footer_);
        members.bind("scrollView", placeholder_);
        members.bind("container", container_);
        members.bind("background", background_);
        members.bind("coverStroke", coverStroke_);
    }

    void onLoaded() override {
        for (const RoomIndex index : RoomHelper::getTypes()) {
            Room& room = rooms_.emplace(index, Room{makeList(), RoomRows(index)}).first->second;
            room.rows.addButtons();
        }
    }

    void onEnter() override {
        for (const auto& [index, room] : rooms_) {
            if (Browsing::gameChanged())
                room.list->removeAllItems();
            room.list->jumpTo(0);
            room.list->setVisible(false);
        }
        event::TableUpdateHeaderSort.listen(this, &Impl::sortHeader);
        event::TableUpdateFooterSort.listen(this, &Impl::sortFooter);
        event::OnReciveTableData.listen(this, &Impl::onTableData);
        event::TableUpdateSortFilter.listen(this, [this] { updateUIFilter(Browsing::room()); });

        needsTables_ = !hasFreshTables();
        if (needsTables_)
            updateBackground(Browsing::room());
        else
            sortFooter(Browsing::room());
    }

    void onEntered() override {
        if (std::exchange(needsTables_, false))
            event::RequestTableData.dispatch(Browsing::game(), Browsing::room(), true);
    }

    TableView* makeList() {
        TableView* list = TableView::create();
        list->setAnchor(Centre);
        list->setRelativePosition(Centre);
        list->setSize(placeholder_->size());
        list->setScrollBar(colors::White, {2, 7});
        list->setVisible(false);
        container_->addChild(list);
        return list;
    }

    /// Those that the home screen asked for count too, also before they came. The first visit is to "the
    /// same game", so a list that nobody has asked for yet is never taken for a fresh one.
    static bool hasFreshTables() {
        return !Browsing::gameChanged() && TimeUtils::hasBegun(TimeUtils::TableDataStopwatch) &&
               TimeUtils::getDeltaMicroseconds(TimeUtils::TableDataStopwatch, true) <= DeltaLoadingTables;
    }

    void onTableData(GameType game, RoomIndex index) {
        if (game != Browsing::game() || index != Browsing::room())
            return;
        fill(index);
        showRoom(index);
        for (const auto& [each, room] : rooms_)
            room.list->jumpTo(0);
        event::DoneWaiting.dispatch(WaitingEventType::TableData);
    }

    void sortHeader(HeaderIndex column) {
        sort(rooms_.at(Browsing::room()).list, Browsing::game(), column, false, true);
    }

    /// Filled afresh even when it holds rows: those of its last visit would lack the tables listed since and
    /// ignore a filter set meanwhile.
    void sortFooter(RoomIndex index) {
        showRoom(index);
        fill(index);
        sort(rooms_.at(index).list, Browsing::game(), Browsing::column(), true, true);
    }

    void showRoom(RoomIndex index) {
        for (const auto& [each, room] : rooms_)
            room.list->setVisible(each == index);
        updateBackground(index);
    }

    /// Sorts the present tables of the room by kind, and shows them under the filters.
    void fill(RoomIndex index) {
        rooms_.at(index).rows.sortTablesData(Browsing::game());
        updateUIFilter(index);
    }

    /// A filter's change shows the tables as last sorted by kind, under the present filters.
    void updateUIFilter(RoomIndex index) {
        auto& [list, rows] = rooms_.at(index);
        rows.updateDataFilter();
        list->removeAllItems();
        list->addMapItems(rows.shown());
        sort(list, Browsing::game(), Browsing::column(), true, false);
    }

    TableMargin::Header* header_ = nullptr;
    TableMargin::Footer* footer_ = nullptr;
    ScrollView* placeholder_ = nullptr;
    Node* container_ = nullptr;
    NineSlice* background_ = nullptr;
    NineSlice* coverStroke_ = nullptr;

    std::map<RoomIndex, Room> rooms_;
    bool needsTables_ = false;
    bool fitted_ = false;
};

TableContainer* TableContainer::create() {
    zk::registerLoader<TableMargin::Header>("TableHeader");
    zk::registerLoader<TableMargin::Footer>("TableFooter");
    zk::registerLoader<TableSheet>("TableSheet");
    return make<Impl>();
}

}  // namespace korvani
