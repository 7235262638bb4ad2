#include "Classes/zk/ZKDialogManager.hpp"

#include "Classes/zk/ZKUtils.hpp"
#include "engine/scene/Director.hpp"

namespace zk {

using namespace engine;

ZKDialogManager* ZKDialogManager::getInstance() {
    static ZKDialogManager manager;
    return &manager;
}

void ZKDialogManager::addToQueue(std::function<void()> action) {
    queue_.push_back(std::move(action));
    processActionQueue();
}

void ZKDialogManager::processActionQueue() {
    if (lockedBy_ || queue_.empty())
        return;
    const auto action = std::move(queue_.front());
    queue_.pop_front();
    action();
}

void ZKDialogManager::lock(ZKDialog* dialog) {
    trackScene();
    lockedBy_ = dialog;
}

void ZKDialogManager::unlock(ZKDialog*) {
    lockedBy_ = nullptr;
    processActionQueue();
}

void ZKDialogManager::pushDialog(Node* container, ZKDialog* dialog, int zOrder) {
    Node* beneath = getRunningNode();
    if (!beneath)
        return;
    ZKUtils::pauseAll(beneath);
    stack_.push_back({container, dialog});
    if (container)
        beneath->addChild(container, zOrder);
    else
        ZKUtils::resumeAll(dialog);
}

void ZKDialogManager::popDialog(ZKDialog* dialog) {
    trackScene();
    const auto entry =
        std::ranges::find(stack_, dialog, [](const ZKDialogInfo& info) { return info.dialog.get(); });
    if (entry == stack_.end())
        return;
    const Ptr<Node> container = entry->container;
    const auto above = stack_.erase(entry);
    const bool wasTop = above == stack_.end();
    if (container) {
        // Open dialogs nest, so the next one would leave with this one.
        if (!wasTop && above->container && above->container->parent() == container)
            above->container->moveUnder(container->parent());
        container->removeFromParent();
    }
    if (wasTop)
        resumeTop();
}

/// A panel wakes with the part of the screen that holds it and its button, and the rest of the screen
/// sleeps on while it is unfolded.
void ZKDialogManager::resumeTop() {
    if (stack_.empty())
        return ZKUtils::resumeAll(scene_);
    const auto& [container, dialog] = stack_.back();
    ZKUtils::resumeAll(container ? container.get() : dialog->parent());
}

void ZKDialogManager::hideDialog() {
    addToQueue([this] {
        const auto overtaken = std::exchange(queue_, {});
        if (ZKDialog* top = getCurrentDialog())
            top->hide();
        queue_.insert(queue_.end(), overtaken.begin(), overtaken.end());
        processActionQueue();
    });
}

/// What waits for no dialog in a new screen (the hand that points at Ready at a table opened from under a
/// lobby spinner) must not wait for one that was left behind with the screen before.
ZKDialog* ZKDialogManager::getCurrentDialog() {
    trackScene();
    return stack_.empty() ? nullptr : stack_.back().dialog.get();
}

std::vector<ZKDialog*> ZKDialogManager::getDialogs() {
    std::vector<ZKDialog*> dialogs;
    dialogs.reserve(stack_.size());
    for (const ZKDialogInfo& info : stack_)
        dialogs.push_back(info.dialog);
    return dialogs;
}

Scene* ZKDialogManager::getCurrentScene() {
    trackScene();
    return scene_;
}

Node* ZKDialogManager::holderAt(std::size_t depth) {
    trackScene();
    Node* container = depth < stack_.size() ? stack_[stack_.size() - 1 - depth].container.get() : nullptr;
    return container ? container : scene_;
}

void ZKDialogManager::trackScene() {
    Scene* running = director().runningScene();
    const std::uint64_t serial = running ? running->serial() : 0;
    if (serial == sceneSerial_)
        return;
    forgetScene();
    scene_ = running;
    sceneSerial_ = serial;
}

void ZKDialogManager::forgetScene() {
    scene_ = nullptr;
    lockedBy_ = nullptr;
    for (auto left = std::exchange(stack_, {}); !left.empty(); left.pop_back()) {
        if (left.back().container)
            left.back().container->removeFromParent();
    }
}

}  // namespace zk
