/*
 * Lays items end to end in the scrolled content and turns touches on them into presses and taps.
 * The scroll view handles a touch first; unless it is a drag, the item under it stays in
 * `pressed_` until the touch ends, is cancelled or becomes a drag.
 */
#include "engine/ui/ListView.hpp"

#include <unordered_set>

#include "engine/ui/ItemButton.hpp"

namespace engine {

void ListView::setItems(std::vector<Node*> items) {
    press(nullptr);
    const std::unordered_set<Node*> staying(items.begin(), items.end());
    for (Node* item : std::exchange(items_, std::move(items))) {
        // An item that has since moved to another parent is left there.
        if (!staying.contains(item) && item->parent() == content())
            item->removeFromParent();
    }
    for (Node* item : items_) {
        if (item->parent() != content())
            content()->addChild(item);
    }
    layOut();
}

float ListView::offsetOf(std::size_t index) const {
    float offset = 0;
    // For lengths 30, 50 and 40, index 2 gives 80, and an index past the end gives the full 120.
    for (std::size_t before = 0; before < std::min(index, items_.size()); ++before)
        offset += lengthOf(items_[before]->size());
    return offset;
}

void ListView::layOut() {
    const bool vertical = direction() == Direction::Vertical;
    const float total = offsetOf(items_.size());
    content()->setSize(vertical ? Size{size().width, total} : Size{total, size().height});

    float start = 0;
    for (Node* item : items_) {
        const float middle = start + lengthOf(item->size()) / 2;
        // Heights count upwards, so the first item is measured down from the total: with 120 in
        // all and a first item of 30, its centre is at 105.
        const Point centre =
            vertical ? Point{size().width / 2, total - middle} : Point{middle, size().height / 2};
        item->setPosition(centre - item->size().centre() + item->size().at(item->anchor()));
        start += lengthOf(item->size());
    }
    // Brings the offset back into range if the list has become shorter.
    jumpTo(offset());
}

Node* ListView::itemAt(Point location) const {
    const auto found =
        std::ranges::find_if(items_, [location](Node* item) { return item->contains(location); });
    return found == items_.end() ? nullptr : *found;
}

void ListView::press(Node* item) {
    if (auto* button = dynamic_cast<ItemButton*>(pressed_.get()))
        button->setPressed(false);
    pressed_ = item;
    if (auto* button = dynamic_cast<ItemButton*>(item))
        button->setPressed(true);
}

Claim ListView::onTouchBegan(const Touch& touch) {
    const Claim claim = ScrollView::onTouchBegan(touch);
    // Already dragging here means that the touch caught moving content, so it presses nothing.
    if (!isDragging())
        press(itemAt(touch.location));
    return claim;
}

void ListView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // Kept locally because `press(nullptr)` clears the member before the handler is called.
    const Ptr<Node> item = pressed_;
    press(nullptr);
    if (item && item->contains(touch.location) && onItemTapped_)
        onItemTapped_(item);
}

void ListView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    press(nullptr);
}

}  // namespace engine
