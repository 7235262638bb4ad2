#pragma once

#include <string>

#include "Classes/table/results/EarnChip.hpp"

namespace korvani {

/// What one round of the comparison has won or lost: the chi in words, and the chips.
class EarnChip::ChinesePoker : public EarnChip {
public:
    static ChinesePoker* create();

    /// The seat fills the widget round by round, so there is nothing to add at the end.
    void show(GamerInfo*) override {}
    virtual void show(const std::string& text, long long chips) = 0;

private:
    class Impl;
};

}  // namespace korvani
