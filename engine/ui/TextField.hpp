#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/render/NineSlice.hpp"

namespace engine {

/// One line of text entry over a background picture. A tap begins the editing; Enter, the back key or a
/// touch elsewhere ends it.
class TextField : public NineSlice, private TextTarget {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    void setFont(const std::string& font, float size);
    void setTextColor(Color color);
    /// In characters. It limits what is typed, not what `setText` is given.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setMasked(bool masked);
    /// Only these bytes can be typed. Empty for any.
    void setAllowed(std::string_view bytes) { allowed_ = bytes; }

    /// Enter then calls `submit`, unless the field is paused, and leaves the editing to go on.
    void setOnSubmit(std::function<void()> submit) { onSubmit_ = std::move(submit); }
    /// A touch on `control` then leaves the editing to go on, as Enter does.
    void keepEditingOver(Node* control) { keptOver_ = control; }
    /// Unless the field is masked, characters that the font has no letter for are never typed: they would
    /// show as boxes. `refused` is told of each such attempt.
    void setOnRefused(std::function<void()> refused) { onRefused_ = std::move(refused); }

    bool isEditing() const { return input().focus() == this; }
    void beginEditing();
    void endEditing() override;

protected:
    virtual void onEditingBegan() {}
    virtual void onEditingEnded() {}

    void onExit() override { dropFocus(); }
    void onResized() override { refresh(); }
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    void insertText(std::string_view text) override;
    void pressKey(Key key) override;
    void pressEnter();
    /// `text` less the characters that the font cannot draw.
    std::string drawable(std::string_view text) const;
    void erase(std::size_t index);
    void dropFocus();
    void refresh();

    std::string text_;
    /// In characters from the start.
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 256;
    bool masked_ = false;
    std::string allowed_;

    Label* label_;
    Label* placeholder_;
    Node* caretBar_;
    Subscription touchesElsewhere_;
    Ptr<Node> keptOver_;
    std::function<void()> onSubmit_;
    std::function<void()> onRefused_;
};

}  // namespace engine
