#pragma once

#include <functional>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

enum class RadioEvent { Selected = 0, Unselected = 1 };

/// One choice of a `RadioGroup`. Its pictures are stretched over its size.
class RadioButton : public Node {
public:
    struct Frames {
        Ptr<SpriteFrame> normal;
        Ptr<SpriteFrame> pressed;
        /// Drawn over the background while the button is selected.
        Ptr<SpriteFrame> mark;
    };

    explicit RadioButton(Frames frames);

    bool isSelected() const { return selected_; }

    /// Called only for the changes that a touch makes.
    void setOnChange(std::function<void(RadioButton*, RadioEvent)> handler) {
        onChange_ = std::move(handler);
    }

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { pressed_ = false; }
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    friend class RadioGroup;

    void report(RadioEvent event);

    Frames frames_;
    RadioGroup* group_ = nullptr;
    bool selected_ = false;
    bool pressed_ = false;
    std::function<void(RadioButton*, RadioEvent)> onChange_;
};

/// Keeps at most one of its buttons selected. The buttons may stand anywhere in the tree.
class RadioGroup : public Node {
public:
    ~RadioGroup() override;

    void addButton(RadioButton* button);

    RadioButton* selected() const;
    /// Tells no handler. Null changes nothing.
    void select(const RadioButton* button);

private:
    std::vector<Ptr<RadioButton>> buttons_;
};

}  // namespace engine
