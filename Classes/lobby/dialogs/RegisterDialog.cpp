/*
 * Takes a user name in an edit box that stands in for a label, checks it and sends it for
 * registration. The Continue button and the field's own submit both lead to onClicked, so they
 * pass the same checks. A refused name leaves the dialog open and shows the rule as a toast.
 */
#include "Classes/lobby/dialogs/RegisterDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/EditBox.hpp"

namespace korvani {

using namespace engine;

namespace {

// Both limits are themselves allowed: 5 and 20 characters pass, 4 and 21 do not. The Rule text
// repeats the numbers, so they have to change together.
constexpr std::size_t ShortestName = 5;
constexpr std::size_t LongestName = 20;
constexpr const char* Placeholder = "(chưa có)";
constexpr const char* Rule = "USERNAME từ 5 đến 20 ký tự hoặc số";

// The length is in bytes, which equals the character count for plain letters and digits. The name
// must also come back from validText unchanged.
bool isUsername(const std::string& text) {
    return text.size() >= ShortestName && text.size() <= LongestName &&
           UIUtils::validText(text, ValidCharacters) == text;
}

}  // namespace

class RegisterDialog::Impl final : public RegisterDialog {
    void onAssignMember(Members& members) override {
        members.bind("spriteBg", spriteBg_);
        members.bind("usernameLabel", usernameLabel_);
        members.bind("btnContinue", btnContinue_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onContinueClicked", this, &Impl::onClicked);
    }

    void onLoaded() override {
        // Needs the label and the background already bound, since it takes the place of one and
        // the size of the other.
        field_ = EditBox::inPlaceOf(usernameLabel_, spriteBg_->size());
        field_->setPlaceholder(Placeholder);
        field_->setMaxLength(LongestName);
        // Starting to edit clears the earlier name along with the placeholder; the return callback
        // below puts the placeholder back.
        field_->setBeginCallBack([](EditBox* field) {
            field->setText("");
            field->setPlaceholder("");
        });
        field_->setReturnCallBack([](EditBox* field) { field->setPlaceholder(Placeholder); });
        field_->setOnSubmit([this] { onClicked(); });
        // A name refused by Continue is corrected at once, without a tap on the field first.
        field_->keepEditingOver(btnContinue_);
        field_->setOnRefused([] { toast(Rule); });
    }

    void onEnter() override {
        RegisterDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("RegisterDialog");
        field_->beginEditing();
    }

    void onEntered() override { toast("Nhập USERNAME đi bạn ơi"); }

    void onClicked() {
        // Stops a second submit while the dialog is on its way out, or one that follows too
        // quickly, from registering twice.
        if (isHiding() || !RepeatGate::pass("RegisterClicked"))
            return;
        playSound(SoundId::ButtonClick);
        if (!isUsername(field_->text()))
            return toast(Rule);
        // The name is stored first because registerAccount is given none.
        AccountManager::getInstance()->setInputUsername(field_->text());
        LoginServerManager::getInstance()->registerAccount();
        hide();
    }

    NineSlice* spriteBg_ = nullptr;
    Label* usernameLabel_ = nullptr;
    ControlButton* btnContinue_ = nullptr;
    EditBox* field_ = nullptr;
};

RegisterDialog* RegisterDialog::create() {
    return make<Impl>();
}

RegisterDialog* RegisterDialog::openDialog() {
    return GReaderUtils::requireNode<RegisterDialog>("dialog/RegisterDialog");
}

}  // namespace korvani
