#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

/// The name of the current game, above its tables.
class TableTitle final : public TableNode {
public:
    static TableTitle* create() { return engine::make<TableTitle>(); }

    void updateUIUX() override;

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

    engine::Node* container_ = nullptr;
    engine::Sprite* gameName_ = nullptr;
    bool fitted_ = false;
};

}  // namespace korvani
