#pragma once

#include <vector>

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// A panel that lives inside a screen and folds out in place, by the timelines "maximize" and "minimize"
/// of its parent. The layout draws it folded.
class DialogDetail : public DialogBase {
public:
    enum class State { Folded, Unfolded };

    DialogDetail();

    State getState() const { return state_; }

    void show(int zOrder = 0) override;
    void hide() override;
    void maximize() { show(0); }
    void minimize() { hide(); }

protected:
    /// Refreshes the controls from the current settings.
    virtual void updateState() = 0;

    /// These dim while the panel is folded.
    void addFadedNodes(const std::vector<engine::Node*>& nodes);

    bool useContainer() const override { return false; }
    Direction popupDirection() const override { return Direction::FromBelow; }
    void onEnter() override;

private:
    void fadeAll(int opacity);
    void setAllOpacities(int opacity);

    State state_ = State::Folded;
    std::vector<engine::Node*> fadedNodes_;
};

}  // namespace korvani
