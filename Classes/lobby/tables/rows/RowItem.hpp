#pragma once

#include <string>

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

class LockedItem;
class StatusBar;
class TableInfo;
class TurnTimer;

/// One column of a table's row.
class RowItem : public TableNode {
public:
    class TableNum;
    class Info;
    class Bet;
    class Status;

protected:
    void onAssignMember(engine::Members& members) override;

private:
    engine::Node* container_ = nullptr;
};

class RowItem::TableNum final : public RowItem {
public:
    static TableNum* create() { return engine::make<TableNum>(); }

    void setIndex(unsigned index);

private:
    void onAssignMember(engine::Members& members) override;

    engine::Label* number_ = nullptr;
};

/// The turn time or, in Mau binh, the mark of the ace round. The table scene shows one too.
class RowItem::Info final : public RowItem {
public:
    static Info* create() { return engine::make<Info>(); }

    void setTable(const TableInfo* table);

private:
    void onAssignMember(engine::Members& members) override;

    TurnTimer* turnTimer_ = nullptr;
    engine::Sprite* chiAce_ = nullptr;
};

class RowItem::Bet final : public RowItem {
public:
    static Bet* create() { return engine::make<Bet>(); }

    void setChip(const std::string& amount);

private:
    void onAssignMember(engine::Members& members) override;

    engine::Label* amount_ = nullptr;
};

/// The seats and the padlock. `updateUIUX` draws what the setters were given.
class RowItem::Status final : public RowItem {
public:
    static Status* create();

    void setSize(int players);
    void setMaxSize(int seats);
    void setMaxConfigSize(int seats);
    void setLocked(bool locked);

    void updateUIUX() override;

private:
    void onAssignMember(engine::Members& members) override;

    StatusBar* bar_ = nullptr;
    LockedItem* padlock_ = nullptr;
};

}  // namespace korvani
