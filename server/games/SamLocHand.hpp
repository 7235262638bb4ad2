#pragma once

#include "server/games/SheddingHand.hpp"

namespace korvani::server {

/// Sam loc: first everybody may declare Sam, the promise to shed all ten cards without being beaten once.
class SamLocHand final : public SheddingHand {
public:
    explicit SamLocHand(Table& table) : SheddingHand(table, 3) {}

private:
    enum class Phase { Dealing, Declaring, Playing };

    /// Travels as "baoSamStatus".
    enum class Answer { None, Declared, Declined };

    void beginPlay() override;
    void onRequest(Entrant& entrant, const Request& request) override;
    void onPlayed(Entrant& entrant) override;
    void onDesertion(Entrant& deserter) override;
    void onAbsence(Entrant& absentee) override;
    bool isAlarming() const override { return declarer_ != nullptr; }
    engine::ValueMap publicState(const Entrant& entrant) const override;
    engine::ValueMap turnState(const Entrant* viewer) const override;

    Answer answerOf(const Entrant& entrant) const;
    void answer(Entrant& entrant, bool declares);
    void declineFor(Entrant& absentee);
    void closeOnceAllAnswered();
    void closeDeclarations();
    void scoreSam(Entrant& winner);

    Phase phase_ = Phase::Dealing;
    std::set<int> declined_;
    Entrant* declarer_ = nullptr;
};

}  // namespace korvani::server
