#pragma once

#include <functional>
#include <map>

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// What the daily-gift and the free-chip dialog share: the time until the next gift, and the offer of a
/// video for more chips meanwhile. A touch outside does not close it.
class ChipOfferDialog : public DialogBase {
public:
    enum class Button { Watch, Get, Ok };
    using ButtonAction = std::function<void(DialogBase*)>;

    virtual void setTime(int seconds);

    /// Binds `action` to the button, in place of any earlier one. Only Ok starts with one, which hides.
    void setVisible(Button button, ButtonAction action) { actions_[button] = std::move(action); }
    using DialogBase::setVisible;

    /// Shows the dialog with the usual actions: every button closes it, and Watch starts the video.
    void offer();

protected:
    engine::Label* timeLabel() const { return timeLabel_; }
    /// The part of the layout for a player whose next gift is still to come.
    engine::Node* waiting() const { return waiting_; }

    virtual bool canWatchVideo() const;

    bool closeWhenTouchOut() const override { return false; }
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onLoaded() override;
    void onEnter() override;

private:
    void doAction(engine::ControlButton* sender);

    std::map<Button, engine::ControlButton*> controls_;
    std::map<Button, ButtonAction> actions_{{Button::Ok, &DialogBase::hide}};
    engine::Label* timeLabel_ = nullptr;
    engine::Node* waiting_ = nullptr;
    engine::Node* noAds_ = nullptr;
    engine::Node* existAds_ = nullptr;
};

}  // namespace korvani
