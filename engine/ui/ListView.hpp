#pragma once

#include <functional>

#include "engine/ui/ScrollView.hpp"

namespace engine {

/// A scroll view whose items stand edge to edge, in order, centred across it.
class ListView : public ScrollView {
public:
    const std::vector<Node*>& items() const { return items_; }
    /// Lays the list out once. Items that are in it already stay on stage, so this is also how to sort.
    void setItems(std::vector<Node*> items);

    /// The offset at which the item stands at the start of the view.
    float offsetOf(std::size_t index) const;

    /// Called when a touch ends on the item it began on, without having become a drag.
    void setOnItemTapped(std::function<void(Node*)> handler) { onItemTapped_ = std::move(handler); }

protected:
    void onResized() override { layOut(); }
    void onDragBegan() override { press(nullptr); }
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void layOut();
    Node* itemAt(Point location) const;
    void press(Node* item);

    std::vector<Node*> items_;
    Ptr<Node> pressed_;
    std::function<void(Node*)> onItemTapped_;
};

}  // namespace engine
