#pragma once

#include <functional>
#include <string>

#include "engine/ui/TextField.hpp"

namespace korvani {

/// A text field that reports the start and the end of editing.
class EditBox final : public engine::TextField {
public:
    using Callback = std::function<void(EditBox*)>;

    /// `background` names a frame or a picture file.
    static EditBox* create(engine::Size size, const std::string& background);
    /// Hides `label` and adds a bare field beside it, in its place and a smaller size of its font.
    static EditBox* inPlaceOf(engine::Label* label, engine::Size size);

    void setBeginCallBack(Callback callback) { onBegin_ = std::move(callback); }
    void setReturnCallBack(Callback callback) { onReturn_ = std::move(callback); }

private:
    void onEditingBegan() override;
    void onEditingEnded() override;

    Callback onBegin_;
    Callback onReturn_;
};

}  // namespace korvani
