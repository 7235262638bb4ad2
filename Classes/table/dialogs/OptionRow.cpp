/*
 * Builds a row of radio buttons from a list of numbers and later moves the choice by number. Until
 * build has run, the map is empty, so select does nothing and never reaches the null group.
 */
#include "Classes/table/dialogs/OptionRow.hpp"

#include "engine/render/FrameCache.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/RadioButton.hpp"

namespace korvani {

using namespace engine;

namespace {

// The first cell's test wins, so a lone cell, which is both first and last, gets the left-hand
// frame.
RadioButton::Frames cellFrames(bool first, bool last) {
    SpriteFrame* chosen = frames::get(first  ? "table-otp-active-left.png"
                                      : last ? "table-otp-active-right.png"
                                             : "table-otp-active-mid.png");
    SpriteFrame* plain =
        frames::get(first || last ? "table-otp-active-empty.png" : "table-otp-active-line.png");
    return {.normal = plain, .pressed = chosen, .mark = chosen};
}

void addCaption(Node* cell, const std::string& text) {
    auto* label = make<Label>(text, "arial", 12);
    label->setRelativePosition({0.5f, 0.5f});
    cell->addChild(label);
}

}  // namespace

void OptionRow::build(Node* area, const std::vector<int>& values, const std::string& unit,
                      const std::function<void(int)>& onChosen) {
    group_ = make<RadioGroup>();
    area->addChild(group_);
    for (float column = 0; const int value : values) {
        // An area 300 wide with three values gives cells of 100, placed at x 50, 150 and 250.
        const Size cell{area->size().width / values.size(), area->size().height};
        // The ends are recognised by value and buttons_ is keyed by value, so the values must be
        // distinct.
        auto* button = make<RadioButton>(cellFrames(value == values.front(), value == values.back()));
        button->setSize(cell);
        button->setPosition(cell.at({column++ + 0.5f, 0.5f}));
        // Both captures are copies, because the button calls this long after build's arguments are
        // gone.
        button->setOnChange([onChosen, value](RadioButton*, RadioEvent event) {
            if (event == RadioEvent::Selected)
                onChosen(value);
        });
        addCaption(button, std::to_string(value) + unit);
        area->addChild(button);
        group_->addButton(button);
        buttons_[value] = button;
    }
}

void OptionRow::select(int value) {
    if (const auto found = buttons_.find(value); found != buttons_.end())
        group_->select(found->second);
}

}  // namespace korvani
