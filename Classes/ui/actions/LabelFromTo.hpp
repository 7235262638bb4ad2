#pragma once

#include <string>

#include "engine/action/Action.hpp"

namespace korvani {

/// Counts the text of a label from one number to another. On any other node it does nothing.
class LabelFromTo final : public engine::Copyable<LabelFromTo> {
public:
    /// `pattern` formats one floating-point number.
    static LabelFromTo* create(float seconds, float from, float to, std::string pattern);

    using Copyable::Copyable;

private:
    void onBegin() override { update(0); }
    void update(float progress) override;

    float from_ = 0;
    float to_ = 0;
    std::string pattern_;
};

}  // namespace korvani
