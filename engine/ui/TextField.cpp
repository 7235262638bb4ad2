/*
 * Edits one line of text, with the caret counted in characters while the string is stored in
 * bytes. Being edited means holding the input's focus: `beginEditing` takes it and listens for
 * touches elsewhere, and `dropFocus` gives up both. Typed text and keys arrive through the
 * `TextTarget` functions, and changes to the text or caret end in `refresh`, which sets the labels
 * and the caret bar anew.
 */
#include "engine/ui/TextField.hpp"

#include "engine/action/Actions.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Fonts.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/TouchTarget.hpp"

namespace engine {
namespace {

constexpr float Padding = 7;
constexpr float BlinkSeconds = 0.5f;

std::string dots(std::size_t count) {
    std::string masked;
    while (count-- > 0)
        masked += "•";
    return masked;
}

Action* blink() {
    return act::forever(
        act::sequence({act::show(), act::delay(BlinkSeconds), act::hide(), act::delay(BlinkSeconds)}));
}

}  // namespace

TextField::TextField() : label_(make<Label>()), placeholder_(make<Label>()), caretBar_(make<ColorLayer>()) {
    setTouchable(true);
    for (Node* part : std::initializer_list<Node*>{label_, placeholder_, caretBar_}) {
        part->setAnchor({0, 0.5f});
        addChild(part);
    }
    placeholder_->setColor(colors::Grey);
    refresh();
}

TextField::~TextField() {
    // Input must not keep pointing at a destroyed field. `onEditingEnded` is not called, as a
    // derived class is already gone by now.
    if (isEditing())
        input().setFocus(nullptr);
}

void TextField::setText(std::string_view text) {
    text_ = text;
    // The old caret could lie past the end of the new text.
    caret_ = characterCount(text_);
    refresh();
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_->setText(text);
}

void TextField::setFont(const std::string& font, float size) {
    label_->setFont(font, size);
    placeholder_->setFont(font, size);
    refresh();
}

void TextField::setTextColor(Color color) {
    label_->setColor(color);
    caretBar_->setColor(color);
}

void TextField::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void TextField::beginEditing() {
    if (isEditing())
        return;
    // The other target ends while it still has the focus; a field that had lost it would return
    // early from `endEditing` and skip its clean-up.
    if (TextTarget* other = input().focus())
        other->endEditing();
    input().setFocus(this);
    touchesElsewhere_ = input().touchBegan.subscribe([this](Point location) {
        if (!hitsControl(*this, location) && !(keptOver_ && hitsControl(*keptOver_, location)))
            endEditing();
    });
    refresh();
    onEditingBegan();
}

void TextField::endEditing() {
    if (!isEditing())
        return;
    // Comes first, so `isEditing()` is already false in the callback. Leaving the stage calls
    // `dropFocus` alone, without the callback.
    dropFocus();
    onEditingEnded();
}

void TextField::dropFocus() {
    if (isEditing())
        input().setFocus(nullptr);
    touchesElsewhere_.cancel();
    refresh();
}

void TextField::insertText(std::string_view text) {
    std::string typed(text);
    // The byte is unsigned because the bytes of characters beyond ASCII would be negative in a
    // signed char, and so be dropped as control codes.
    std::erase_if(typed, [this](unsigned char byte) {
        return byte < ' ' ||
               (!allowed_.empty() && allowed_.find(static_cast<char>(byte)) == std::string::npos);
    });
    // A masked field shows only dots, so the font need not have the letters. The handler is called
    // once for the whole insertion, not for each character.
    if (!masked_ && !fonts::draws(label_->font(), typed)) {
        typed = drawable(typed);
        if (onRefused_)
            onRefused_();
    }
    // The inner minimum stops the unsigned subtraction from wrapping when `setText` has gone past
    // the limit: with a limit of 10, 7 characters leave room for 3, and 12 leave 0.
    const std::string_view fitting =
        firstCharacters(typed, maxLength_ - std::min(maxLength_, characterCount(text_)));
    // The size of the text before the caret is its byte position: in UTF-8 "été", caret 1 is byte
    // 2.
    text_.insert(firstCharacters(text_, caret_).size(), fitting);
    caret_ += characterCount(fitting);
    refresh();
}

std::string TextField::drawable(std::string_view text) const {
    std::string kept;
    while (!text.empty()) {
        const std::string_view character = firstCharacters(text, 1);
        if (fonts::draws(label_->font(), character))
            kept += character;
        // Removes at least one byte, so the loop ends even if no character is found.
        text.remove_prefix(std::max<std::size_t>(character.size(), 1));
    }
    return kept;
}

void TextField::pressKey(Key key) {
    switch (key) {
        case Key::Back: return endEditing();
        case Key::Enter: return pressEnter();
        case Key::Backspace:
            // The caret steps back first, and the character it then stands before is erased.
            if (caret_ > 0)
                erase(--caret_);
            break;
        case Key::Delete: erase(caret_); break;
        // Subtracts 1 or 0, so the unsigned caret cannot wrap below zero.
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < characterCount(text_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = characterCount(text_); break;
    }
    refresh();
}

void TextField::pressEnter() {
    if (!onSubmit_)
        endEditing();
    else if (!isPaused())
        onSubmit_();
}

void TextField::erase(std::size_t index) {
    // The prefixes up to and past the character mark its bytes. At the end of the text they are
    // equal, and nothing is erased.
    const std::size_t start = firstCharacters(text_, index).size();
    text_.erase(start, firstCharacters(text_, index + 1).size() - start);
}

/// Text too long for the box slides left, far enough to keep the caret in view.
void TextField::refresh() {
    // One dot stands for each character, so `caret_` fits the label's text as well as the real
    // one.
    label_->setText(masked_ ? dots(characterCount(text_)) : text_);
    const Size toCaret = fonts::measure(label_->font(), label_->fontSize(),
                                        std::string(firstCharacters(label_->text(), caret_)));
    // In a box 100 wide, 60 points before the caret leave the text at 7; 120 points move it to
    // -27, which puts the caret at 93.
    const Point start{std::min(Padding, size().width - Padding - toCaret.width), size().height / 2};
    label_->setPosition(start);
    placeholder_->setPosition({Padding, start.y});
    placeholder_->setVisible(text_.empty());

    caretBar_->setSize({1, toCaret.height});
    caretBar_->setPosition(start + Point{toCaret.width, 0});
    caretBar_->setVisible(isEditing());
    // Without this, each refresh would add another blink. Starting anew also shows the bar right
    // after a key.
    caretBar_->stopActions();
    if (isEditing())
        caretBar_->run(blink());
}

Claim TextField::onTouchBegan(const Touch& touch) {
    return hitsControl(*this, touch.location) ? Claim::Swallow : Claim::None;
}

void TextField::onTouchEnded(const Touch& touch) {
    if (hitsControl(*this, touch.location))
        beginEditing();
}

void TextField::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    // Keeps text that has slid left from showing outside the box.
    canvas.pushClip(world.bounds({{}, size()}));
    Node::drawTree(canvas, world, opacity);
    canvas.popClip();
}

void TextField::readAttributes(const Attributes& attributes) {
    NineSlice::readAttributes(attributes);
    setFont(attributes.text("font", label_->font()), attributes.number("fontSize", label_->fontSize()));
    setPlaceholder(attributes.text("placeholder", ""));
    setMasked(attributes.flag("masked", masked_));
    setText(attributes.text("text", ""));
}

}  // namespace engine
