#include "Classes/ui/widgets/EditBox.hpp"

#include "Classes/ui/UIUtils.hpp"

namespace korvani {

EditBox* EditBox::create(engine::Size size, const std::string& background) {
    auto* box = engine::make<EditBox>();
    box->setFrame(UIUtils::getSpriteFrame(background));
    box->setSize(size);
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
