#include "Classes/zk/ZKDialog.hpp"

#include "Classes/zk/Unpausable.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "engine/action/Actions.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/scene/Director.hpp"

namespace zk {

using namespace engine;

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float SlidePeriod = 1.0f;
constexpr const char* ShadeName = "background";

/// Covers the window and keeps every touch from what lies beneath. It never pauses and carries its
/// dialog's slides: a dialog that slides out as another opens on top (a notice whose "Thử lại" opens a
/// spinner) goes on its way, and leaves neither its frame nor its shade under the new one.
class Container final : public Unpausable<Node> {
public:
    Container() {
        setSize(windowSize());
        setTouchable(true);
    }

private:
    Claim onTouchBegan(const Touch&) override { return Claim::Swallow; }
    bool onWheel(Point, float) override { return true; }
};

/// `side` is 1 for where the slide in starts, and -1 for where the slide out ends.
Point offStage(ZKDialog::Direction direction, float side) {
    const float far = 1.5f * side;
    const Point fractions[] = {{0.5f, far}, {0.5f, -far}, {far, 0.5f}, {-far, 0.5f}};
    return windowSize().at(fractions[static_cast<int>(direction)]);
}

ZKDialog::ParentCallback ignoringArguments(ZKDialog::Callback callback) {
    return [callback = std::move(callback)](Node*, ZKDialog*) { callback(); };
}

ZKDialogManager* manager() {
    return ZKDialogManager::getInstance();
}

}  // namespace

void ZKDialog::show(int zOrder) {
    if (!std::exchange(showing_, true))
        manager()->addToQueue([self = Ptr(this), zOrder] { self->internalShow(zOrder); });
}

void ZKDialog::hide() {
    if (!std::exchange(hiding_, true))
        manager()->addToQueue([self = Ptr(this)] { self->internalHide(); });
}

ZKDialog* ZKDialog::addShowBeganCallback(Callback callback, int priority) {
    showBegan_.add(std::move(callback), priority);
    return this;
}

ZKDialog* ZKDialog::addShowEndedCallback(ParentCallback callback, int priority) {
    showEnded_.add(std::move(callback), priority);
    return this;
}

ZKDialog* ZKDialog::addShowEndedCallback(Callback callback, int priority) {
    return addShowEndedCallback(ignoringArguments(std::move(callback)), priority);
}

ZKDialog* ZKDialog::addHideBeganCallback(ParentCallback callback, int priority) {
    hideBegan_.add(std::move(callback), priority);
    return this;
}

ZKDialog* ZKDialog::addHideBeganCallback(Callback callback, int priority) {
    return addHideBeganCallback(ignoringArguments(std::move(callback)), priority);
}

ZKDialog* ZKDialog::addHideEndedCallback(Callback callback, int priority) {
    hideEnded_.add(std::move(callback), priority);
    return this;
}

void ZKDialog::clear() {
    showBegan_.clear();
    showEnded_.clear();
    hideBegan_.clear();
    hideEnded_.clear();
}

void ZKDialog::internalShow(int zOrder) {
    invokeShowBeganCallbacks();
    if (!useContainer()) {
        invokeShowEndedCallbacks();
        showing_ = false;
        return manager()->pushDialog(nullptr, this, zOrder);
    }

    // A show-began callback may have asked for the hide before there was anything to hide.
    const bool hiddenEarly = hiding_;
    Node* container = makeContainer();
    setPosition(usePopup() ? offStage(popupDirection(), 1) : windowSize().centre());
    slideTo(windowSize().centre(), [this] { invokeShowEndedCallbacks(); });
    manager()->pushDialog(container, this, zOrder);
    if (hiddenEarly)
        internalHide();
}

void ZKDialog::internalHide() {
    if (useContainer() && !parent())
        return;
    invokeHideBeganCallbacks();
    const auto close = [this] {
        manager()->popDialog(this);
        invokeHideEndedCallbacks();
    };
    if (!useContainer()) {
        close();
        hiding_ = false;
        return;
    }

    if (Node* shade = parent()->childNamed(ShadeName))
        shade->run(act::fadeOut(SlideSeconds));
    slideTo(offStage(popupDirection(), -1), close);
}

Node* ZKDialog::makeContainer() {
    Node* container = make<Container>();
    if (useBlackBackground()) {
        Node* shade = make<ColorLayer>();
        shade->setName(ShadeName);
        shade->setSize(windowSize());
        shade->setColor(colors::Black);
        shade->setOpacity(0);
        shade->run(act::fadeTo(SlideSeconds, targetOpacity() % 256));
        container->addChild(shade, -1);
    }
    container->addChild(this, 0);
    return container;
}

/// A dialog that does not slide arrives on the next frame.
void ZKDialog::slideTo(Point place, Callback arrived) {
    Action* slide =
        usePopup() ? act::elasticOut(act::moveTo(SlideSeconds, place), SlidePeriod) : act::delay(0);
    parent()->run(act::sequence({act::on(this, slide), act::call(std::move(arrived))}));
}

void ZKDialog::invokeShowBeganCallbacks() {
    manager()->unlock(this);
    showBegan_.invoke();
}

void ZKDialog::invokeShowEndedCallbacks() {
    manager()->unlock(this);
    showEnded_.invoke(parent(), this);
}

void ZKDialog::invokeHideBeganCallbacks() {
    manager()->unlock(this);
    hideBegan_.invoke(parent(), this);
}

void ZKDialog::invokeHideEndedCallbacks() {
    manager()->unlock(this);
    hideEnded_.invoke();
}

}  // namespace zk
