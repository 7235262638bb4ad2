#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "Classes/zk/ZKDialog.hpp"

namespace zk {

/// The stack of open dialogs. All beneath the top one is paused. The stack belongs to a scene: the first
/// use that finds another scene running unwinds it.
class ZKDialogManager {
public:
    static ZKDialogManager* getInstance();

    /// Runs `action` at once, unless a dialog holds the lock or others are waiting.
    void addToQueue(std::function<void()> action);
    void lock(ZKDialog* dialog);
    /// Frees the lock, whoever holds it.
    void unlock(ZKDialog* dialog);

    /// `container` is null for a panel that is already in the scene.
    void pushDialog(engine::Node* container, ZKDialog* dialog, int zOrder);
    /// Takes that dialog off the stack, wherever in it it lies: slides go on under a newer dialog, so one
    /// beneath may end its slide first, and the top one is not the one that has gone.
    void popDialog(ZKDialog* dialog);
    /// Hides the top dialog ahead of whatever is queued.
    void hideDialog();

    /// Null when none is open in the running scene.
    ZKDialog* getCurrentDialog();
    /// Bottom first, as they stand: this alone does not look at which scene runs.
    std::vector<ZKDialog*> getDialogs();
    engine::Scene* getCurrentScene();
    /// The container of the top dialog, or else the scene.
    engine::Node* getRunningNode() { return holderAt(0); }
    /// The same for the dialog below the top one.
    engine::Node* getParentNode() { return holderAt(1); }

private:
    struct ZKDialogInfo {
        engine::Ptr<engine::Node> container;
        engine::Ptr<ZKDialog> dialog;
    };

    void processActionQueue();
    void trackScene();
    void forgetScene();
    engine::Node* holderAt(std::size_t depth);
    void resumeTop();

    engine::Scene* scene_ = nullptr;
    /// A new scene may take the address of the one it replaced.
    std::uint64_t sceneSerial_ = 0;
    ZKDialog* lockedBy_ = nullptr;
    std::deque<std::function<void()>> queue_;
    std::vector<ZKDialogInfo> stack_;
};

}  // namespace zk
