/*
 * Runs the filter switches from one array that pairs each stored setting with its layout names, so
 * binding, callbacks, fading and drawing all loop over the same entries. A click flips the stored
 * value, redraws the icons and dispatches an event, on which the table list filters its chosen
 * room again.
 */
#include "Classes/lobby/tables/FilterDetail.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/SwitchIcon.hpp"

namespace korvani {

using namespace engine;

class FilterDetail::Impl final : public FilterDetail {
    struct Filter {
        // Refers to the stored setting itself; no copy is kept here that could fall out of step.
        const zk::ZKData<bool>& value;
        const char* buttonName;
        const char* iconName;
        const char* callbackName;
        ControlButton* button = nullptr;
        SwitchIcon* icon = nullptr;
    };

    void onAssignMember(Members& members) override {
        members.bind("background", background_);
        for (Filter& filter : filters_) {
            members.bind(filter.buttonName, filter.button);
            members.bind(filter.iconName, filter.icon);
        }
    }

    void onResolveControlSelector(Selectors& selectors) override {
        // Capturing the entry by reference holds because `filters_` is a fixed array inside this
        // object and its entries never move.
        for (const Filter& filter : filters_)
            selectors.bind(filter.callbackName, [this, &filter] { toggle(filter.value); });
    }

    void onLoaded() override {
        for (const Filter& filter : filters_) {
            addFadedNodes({filter.button, filter.icon});
            UIUtils::correctButtonsSize({filter.button});
        }
        addFadedNodes({background_});
    }

    void updateState() override {
        for (const Filter& filter : filters_)
            filter.icon->updateState(filter.value.get());
    }

    void toggle(const zk::ZKData<bool>& value) {
        playSound(SoundId::ButtonClick);
        // Stored before the event goes out, since the list reads the settings anew while handling
        // it.
        value.set(!value.get());
        updateState();
        event::TableUpdateSortFilter.dispatch();
    }

    Sprite* background_ = nullptr;
    std::array<Filter, 4> filters_{{
        {data::HideEmptyTable, "btnHideEmptyTable", "hideEmptyTableSprite", "onHideEmptyTableClicked"},
        {data::HideFullTable, "btnHideFullTable", "hideFullTableSprite", "onHideFullTableClicked"},
        {data::HideLockedTable, "btnHideLockedTable", "hideLockedTableSprite", "onHideLockedTableClicked"},
        {data::ShowFittingTable, "btnShowFittingTable", "showFittingTableSprite",
         "onShowFittingTableClicked"},
    }};
};

FilterDetail* FilterDetail::create() {
    return make<Impl>();
}

}  // namespace korvani
