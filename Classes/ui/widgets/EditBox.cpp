/*
 * Builds text fields on a named background and forwards the start and end of editing to callbacks,
 * which are skipped while unset.
 */
#include "Classes/ui/widgets/EditBox.hpp"

#include "Classes/ui/UIUtils.hpp"
#include "engine/render/Label.hpp"

namespace korvani {

EditBox* EditBox::create(engine::Size size, const std::string& background) {
    auto* box = engine::make<EditBox>();
    box->setFrame(UIUtils::getSpriteFrame(background));
    box->setSize(size);
    return box;
}

EditBox* EditBox::inPlaceOf(engine::Label* label, engine::Size size) {
    constexpr float FontScale = 0.8f;
    EditBox* box = create(size, "blank.png");
    box->setPosition(label->position());
    box->setAnchor(label->anchor());
    // The scaled size is cut to a whole number: a label of size 24 gives 19.2, so 19.
    box->setFont(label->font(), std::trunc(FontScale * label->fontSize()));
    label->setVisible(false);
    // The label must already have a parent. The field becomes its sibling, so the copied position
    // means the same place.
    label->parent()->addChild(box);
    return box;
}

void EditBox::onEditingBegan() {
    if (onBegin_)
        onBegin_(this);
}

void EditBox::onEditingEnded() {
    if (onReturn_)
        onReturn_(this);
}

}  // namespace korvani
