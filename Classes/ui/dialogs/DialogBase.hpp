#pragma once

#include "Classes/zk/ZKDialog.hpp"

namespace korvani {

/// The game's style of dialog: it slides in from the left over a darkened window, and a touch outside its
/// bounds closes it.
class DialogBase : public zk::ZKDialog {
public:
    DialogBase() { setTouchable(true); }

    void show(int zOrder = 0) override;
    void hide() override;

    /// Keeps an event listener until the dialog leaves the scene. Returns the dialog.
    DialogBase* addListener(engine::Subscription listener);

protected:
    bool usePopup() const override { return true; }
    Direction popupDirection() const override { return Direction::FromLeft; }
    bool useBlackBackground() const override { return true; }
    bool useContainer() const override { return true; }
    virtual bool closeWhenTouchOut() const { return true; }

    /// What a button that only closes the dialog does.
    void onCloseClicked();

    /// While closing, the dialog takes no touches of its own.
    void setClosing(bool closing) { closing_ = closing; }

    void onEnter() override { closing_ = isHiding(); }
    engine::Claim onTouchBegan(const engine::Touch& touch) override;

private:
    bool closing_ = false;
};

}  // namespace korvani
