#pragma once

#include "Classes/zk/CallbackList.hpp"
#include "engine/scene/Node.hpp"

namespace zk {

/// A modal dialog with its show and hide animations, and ordered callbacks around them. One in a container
/// is shown once and hidden once; one without stays in its screen and can be shown again and again.
class ZKDialog : public engine::Node {
public:
    /// The side a dialog slides in from. It leaves on the opposite one.
    enum class Direction { FromAbove, FromBelow, FromRight, FromLeft };

    using Callback = std::function<void()>;
    using ParentCallback = std::function<void(engine::Node* parent, ZKDialog* dialog)>;

    ZKDialog() { setAnchor({0.5f, 0.5f}); }

    virtual void show(int zOrder = 0);
    virtual void hide();
    bool isShowing() const { return showing_; }
    bool isHiding() const { return hiding_; }

    // Callbacks run by ascending priority. Each of these returns the dialog, so that calls chain.

    ZKDialog* addShowBeganCallback(Callback callback, int priority = 0);
    ZKDialog* addShowEndedCallback(ParentCallback callback, int priority = 0);
    ZKDialog* addShowEndedCallback(Callback callback, int priority = 0);
    ZKDialog* addHideBeganCallback(ParentCallback callback, int priority = 0);
    ZKDialog* addHideBeganCallback(Callback callback, int priority = 0);
    ZKDialog* addHideEndedCallback(Callback callback, int priority = 0);
    /// Forgets all four kinds.
    void clear();

    /// Hides the dialog, and runs `next` once it has gone.
    void hideThen(Callback next) { addHideEndedCallback(std::move(next))->hide(); }

protected:
    /// Whether the dialog slides in and out.
    virtual bool usePopup() const = 0;
    virtual Direction popupDirection() const = 0;
    /// Whether a dark layer of `targetOpacity()` covers the screen beneath.
    virtual bool useBlackBackground() const = 0;
    virtual int targetOpacity() const { return 125; }
    /// False for a panel that lives inside a screen and is shown in place.
    virtual bool useContainer() const = 0;

private:
    void internalShow(int zOrder);
    void internalHide();
    engine::Node* makeContainer();
    void slideTo(engine::Point place, Callback arrived);

    void invokeShowBeganCallbacks();
    void invokeShowEndedCallbacks();
    void invokeHideBeganCallbacks();
    void invokeHideEndedCallbacks();

    bool showing_ = false;
    bool hiding_ = false;
    CallbackList<> showBegan_;
    CallbackList<engine::Node*, ZKDialog*> showEnded_;
    CallbackList<engine::Node*, ZKDialog*> hideBegan_;
    CallbackList<> hideEnded_;
};

}  // namespace zk
