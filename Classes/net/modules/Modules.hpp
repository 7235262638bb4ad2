#pragma once

#include "Classes/net/Module.hpp"
#include "Classes/net/ModuleType.hpp"

// The thirteen modules. The handlers of each are in the source file of its name.
namespace korvani {

/// Signing in and out of the game server.
class Module::Author : public Module {
public:
    Author() : Module(ModuleType::Author, "Author") {}

private:
    void init() override;
};

/// A player's profile.
class Module::Account : public Module {
public:
    Account() : Module(ModuleType::Account, "Account") {}

private:
    void init() override;
};

/// Chat, thrown items and kicks at a table.
class Module::Chat : public Module {
public:
    Chat() : Module(ModuleType::Chat, "Chat") {}

private:
    void init() override;
};

/// Invitations to a table.
class Module::Invite : public Module {
public:
    Invite() : Module(ModuleType::Invite, "Invite") {}

private:
    void init() override;
};

/// The daily gift and gift codes.
class Module::Gift : public Module {
public:
    Gift() : Module(ModuleType::Gift, "Gift") {}

private:
    void init() override;
};

/// The version check and the reward for a video.
class Module::Task : public Module {
public:
    Task() : Module(ModuleType::Task, "Task") {}

private:
    void init() override;
};

class Module::Table : public Module {
public:
    class Other;
    class Select;

protected:
    using Module::Module;
};

/// The table list, and joining.
class Module::Table::Select : public Module::Table {
public:
    Select() : Table(ModuleType::Table::Select, "Table::Select") {}

private:
    void init() override;
};

/// What happens at a table apart from the play itself.
class Module::Table::Other : public Module::Table {
public:
    Other() : Table(ModuleType::Table::Other, "Table::Other") {}

private:
    void init() override;
};

/// The play of one game.
class Module::Game : public Module {
public:
    class ChinesePoker;
    class Phom;
    class SamLoc;
    class Thirteen;

protected:
    using Module::Module;

    /// Binds the deal and the restore after a reconnection, which every game has.
    void init() override;

private:
    static void onDealCards(const ServerMessage& deal, TableInfo& table);
    static void onReConect(const ServerMessage& restore);
};

/// Tien len mien nam.
class Module::Game::Thirteen : public Module::Game {
public:
    class Counter;

    Thirteen() : Game(ModuleType::Game::Thirteen, "Game::Thirteen") {}

protected:
    Thirteen(unsigned char code, std::string name) : Game(code, std::move(name)) {}

    void init() override;

    /// Called after `event::PlayCards`.
    virtual void afterPlay(const GamerInfo* /*player*/, const TableInfo&) const {}

    /// Called for each player at the end of a hand, after `event::ShowEarnChip`.
    virtual void afterResult(const GamerInfo&) const {}

private:
    void onPlaceCards(const ServerMessage& notice, TableInfo& table) const;
    void onEnd(const ServerMessage& notice, TableInfo& table) const;
};

/// Tien len dem la, which differs on the wire only in its module code.
class Module::Game::Thirteen::Counter : public Module::Game::Thirteen {
public:
    Counter() : Thirteen(ModuleType::Game::ThirteenCounter, "Game::Thirteen::Counter") {}
};

/// Sam loc: the play of Tien len, after a phase in which each player declares or declines Sam.
class Module::Game::SamLoc : public Module::Game::Thirteen {
public:
    SamLoc() : Thirteen(ModuleType::Game::SamLoc, "Game::SamLoc") {}

private:
    void init() override;
    void afterPlay(const GamerInfo* player, const TableInfo& table) const override;
    void afterResult(const GamerInfo& gamer) const override;
};

/// Mau binh.
class Module::Game::ChinesePoker : public Module::Game {
public:
    ChinesePoker() : Game(ModuleType::Game::ChinesePoker, "Game::ChinesePoker") {}

private:
    void init() override;
};

class Module::Game::Phom : public Module::Game {
public:
    Phom() : Game(ModuleType::Game::Phom, "Game::Phom") {}

private:
    void init() override;
};

}  // namespace korvani
