#pragma once

#include <vector>

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

class TableButton;

/// A bar of tabs along one edge of the table list.
class TableMargin : public TableNode {
public:
    class Header;
    class Footer;

    void updateUIUX() override;

protected:
    /// Where on its parent the bar stands: 0 at the bottom, 1 at the top.
    virtual float edge() const = 0;

    /// Binds the next tab, in the order of their indices.
    template <class Tab>
    void bindTab(engine::Members& members, std::string_view name);
    TableButton* tab(int index) const { return tabs_[index]; }
    /// An index that no tab has leaves them all unselected.
    void selectTab(int index);

    void onAssignMember(engine::Members& members) override;

private:
    void onLoaded() override;

    engine::NineSlice* background_ = nullptr;
    std::vector<TableButton*> tabs_;
};

/// The columns.
class TableMargin::Header final : public TableMargin {
public:
    static Header* create();

private:
    float edge() const override { return 1; }
    void onAssignMember(engine::Members& members) override;
    void onEnter() override;
};

/// The rooms.
class TableMargin::Footer final : public TableMargin {
public:
    static Footer* create();

private:
    float edge() const override { return 0; }
    void onAssignMember(engine::Members& members) override;
    void onEnter() override;
};

}  // namespace korvani
