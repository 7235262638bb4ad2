/*
 * Takes a typed gift code, checks it and sends it to the server. Loading puts an edit box in the
 * place of a label from the layout, and the continue button and the submission of the box both run
 * the same check. A code that passes is sent, and the dialog hides without waiting for the answer.
 */
#include "Classes/lobby/gifts/GiftCodeDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/EditBox.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t LongestCode = 20;

}  // namespace

class GiftCodeDialog::Impl final : public GiftCodeDialog {
    bool closeWhenTouchOut() const override { return false; }

    void onAssignMember(Members& members) override {
        members.bind("spriteBg", spriteBg_);
        members.bind("codeLabel", codeLabel_);
        members.bind("btnContinue", btnContinue_);
        members.bind("btnNo", btnNo_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onContinueClicked", this, &Impl::onContinueClicked);
        selectors.bind("onNoClicked", this, &Impl::onCloseClicked);
    }

    void onLoaded() override {
        // The label and the background must be bound by now, as the box takes its place from the
        // one and is given the size of the other.
        editBox_ = EditBox::inPlaceOf(codeLabel_, spriteBg_->size());
        editBox_->setPlaceholder("(mã quà tặng)");
        editBox_->setMaxLength(LongestCode);
        editBox_->setBeginCallBack([](EditBox*) { toast("Mã thưởng không phân biệt kí tự hoa thường."); });
        editBox_->setOnSubmit([this] { onContinueClicked(); });
    }

    void onEnter() override {
        GiftCodeDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("GiftCodeDialog");
        UIUtils::correctButtonsSize({btnContinue_, btnNo_});
    }

    void onEntered() override { toast("Nhập mã quà tặng đi bạn ơi"); }

    void onContinueClicked() {
        // The button and the submission both lead here, so a second call while the dialog hides
        // must not send the code again.
        if (isHiding())
            return;
        playSound(SoundId::ButtonClick);
        const std::string code = editBox_->text();
        // The filtered text is only compared, not sent: a single refused character empties the
        // box, and the player types the code anew.
        if (UIUtils::validText(code, ValidCharacters) != code) {
            editBox_->setText("");
            return toast("Mã quà tặng chỉ bao gồm kí tự và số.");
        }
        if (code.empty())
            return toast("Mã quà tặng không được rỗng.");
        TaskManager::getInstance()->sendGiftCode(code);
        hide();
    }

    NineSlice* spriteBg_ = nullptr;
    Label* codeLabel_ = nullptr;
    ControlButton* btnContinue_ = nullptr;
    ControlButton* btnNo_ = nullptr;
    EditBox* editBox_ = nullptr;
};

GiftCodeDialog* GiftCodeDialog::create() {
    return make<Impl>();
}

GiftCodeDialog* GiftCodeDialog::openDialog() {
    return GReaderUtils::requireNode<GiftCodeDialog>("dialog/GiftCodeDialog");
}

}  // namespace korvani
