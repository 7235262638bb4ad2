#pragma once

#include <memory>
#include <vector>

#include "Classes/model/types/GameType.hpp"
#include "Classes/rules/Card.hpp"
#include "engine/base/Value.hpp"

namespace korvani {

/// Sends the local player's moves in one game. A move that the game does not have sends nothing, and
/// neither does any move without a current table.
class Game {
public:
    class ChinesePoker;
    class Phom;
    class SamLoc;
    class Thirteen;

    virtual ~Game() = default;

    virtual GameType getGameType() const = 0;
    unsigned char getModuleType() const { return GameTypeHelper::getModuleByType(getGameType()); }

    virtual void requestPassTurn() {}
    virtual void requestPlaceCards(const std::vector<Card>&) {}

    /// Declares the arrangement done, or takes that back.
    virtual void requestDone(bool /*ready*/, const std::vector<Card>&) {}
    /// Tells the server the present arrangement.
    virtual void submitSwap(const std::vector<Card>&) {}

protected:
    void request(unsigned char action, engine::ValueMap params = {}) const;
};

class Game::Thirteen : public Game {
public:
    class Counter;

    static std::unique_ptr<Thirteen> create() { return std::make_unique<Thirteen>(); }

    GameType getGameType() const override { return GameType::Thirteen; }
    void requestPassTurn() override;
    void requestPlaceCards(const std::vector<Card>& cards) override;
};

class Game::Thirteen::Counter : public Game::Thirteen {
public:
    static std::unique_ptr<Counter> create() { return std::make_unique<Counter>(); }

    GameType getGameType() const override { return GameType::ThirteenCounter; }
};

/// Passes and plays as Tien len does.
class Game::SamLoc : public Game::Thirteen {
public:
    static std::unique_ptr<SamLoc> create() { return std::make_unique<SamLoc>(); }

    GameType getGameType() const override { return GameType::SamLoc; }

    /// Declare and decline Sam.
    void requestBaoSam();
    void requestBoSam();
};

class Game::ChinesePoker : public Game {
public:
    static ChinesePoker* getInstance();
    static ChinesePoker* create() { return getInstance(); }

    GameType getGameType() const override { return GameType::ChinesePoker; }
    void requestDone(bool ready, const std::vector<Card>& cards) override;
    void submitSwap(const std::vector<Card>& cards) override;
};

class Game::Phom : public Game {
public:
    static Phom* getInstance();
    static Phom* create() { return getInstance(); }

    GameType getGameType() const override { return GameType::Phom; }

    /// Draw from the pile, and discard.
    void requestGetCard();
    void requestPlaceCard(Card card);
};

}  // namespace korvani
