#pragma once

#include "Classes/model/types/HeaderIndex.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/model/types/TableButtonState.hpp"
#include "engine/ui/ControlButton.hpp"

namespace korvani {

/// A tab of the table list, with one look for each state. The tabs of a bar keep in step through events.
class TableButton : public engine::Node {
public:
    TableButtonState getState() const { return state_; }
    void setState(TableButtonState state);

    /// The tab's place in its bar.
    virtual int getIndex() const = 0;

protected:
    /// Acts on the choice of this tab.
    virtual void onClickedHandle() = 0;
    /// Whether the selected tab answers another click.
    virtual bool ignorePreviousState() const { return false; }
    /// Asks the selected tab of the bar to take this look.
    virtual void sendSelectedOneEvent(TableButtonState look) = 0;

    // What the bar's two events call.
    void onTabChosen(int index);
    void onSelectedLook(TableButtonState look);

    void onEnter() override;

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;

    void onClicked(engine::ControlEvent event);
    void updateUI(TableButtonState look);

    TableButtonState state_ = TableButtonState::Normal;
    engine::ControlButton* normal_ = nullptr;
    engine::ControlButton* selected_ = nullptr;
    engine::Sprite* dummy_ = nullptr;
};

/// Sorts the list by its column, and the other way round at each further click.
class HeaderButton : public TableButton {
    template <HeaderIndex Column>
    class Of;

public:
    using TableNum = Of<HeaderIndex::Table>;
    using Info = Of<HeaderIndex::Info>;
    using Bet = Of<HeaderIndex::Bet>;
    using Status = Of<HeaderIndex::Status>;

    virtual HeaderIndex getHeaderIndex() const = 0;
    int getIndex() const override { return static_cast<int>(getHeaderIndex()); }

private:
    void onClickedHandle() override;
    bool ignorePreviousState() const override { return true; }
    void sendSelectedOneEvent(TableButtonState look) override;
    void onEnter() override;
};

template <HeaderIndex Column>
class HeaderButton::Of final : public HeaderButton {
public:
    static Of* create() { return engine::make<Of>(); }

    HeaderIndex getHeaderIndex() const override { return Column; }
};

/// Shows the tables of its room.
class FooterButton : public TableButton {
    template <RoomIndex Room>
    class Of;

public:
    using Normal = Of<RoomIndex::Common>;
    using Rich = Of<RoomIndex::Rich>;
    using SuperRich = Of<RoomIndex::SuperRich>;

    virtual RoomIndex getRoomIndex() const = 0;
    int getIndex() const override { return static_cast<int>(getRoomIndex()); }

private:
    void onClickedHandle() override;
    void sendSelectedOneEvent(TableButtonState look) override;
    void onEnter() override;
};

template <RoomIndex Room>
class FooterButton::Of final : public FooterButton {
public:
    static Of* create() { return engine::make<Of>(); }

    RoomIndex getRoomIndex() const override { return Room; }
};

}  // namespace korvani
