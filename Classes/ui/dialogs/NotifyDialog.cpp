#include "Classes/ui/dialogs/NotifyDialog.hpp"

#include <map>

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/ui/CodeMessage.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class NotifyDialog::Impl final : public NotifyDialog {
public:
    void setTitle(const std::string& title) override { title_->setText(title); }
    void setMessage(const std::string& message) override { message_->setText(message); }

    void setVisible(Button button, ButtonAction action) override {
        hideButtons();
        choices_[button].action = std::move(action);
        choices_[button].group->setVisible(true);
    }

private:
    struct Choice {
        ControlButton* control = nullptr;
        Node* group = nullptr;
        ButtonAction action;
    };

    void onAssignMember(Members& members) override {
        using enum Button;
        members.bind("infoLabel", title_);
        members.bind("notifyLabel", message_);
        members.bind("btnContinue", choices_[Continue].control);
        members.bind("btnOk", choices_[Ok].control);
        members.bind("btnYes", choices_[Yes].control);
        members.bind("btnNo", choices_[No].control);
        members.bind("btnRetry", choices_[Retry].control);
        members.bind("continueNode", choices_[Continue].group);
        members.bind("okNode", choices_[Ok].group);
        members.bind("yesNoNode", choices_[Yes].group);
        members.bind("retryNode", choices_[Retry].group);
        choices_[No].group = choices_[Yes].group;
    }

    void onResolveControlSelector(Selectors& selectors) override {
        for (const char* name : {"onClicked", "onYesClicked", "onNoClicked"})
            selectors.bind(name, this, &Impl::doAction);
    }

    void onLoaded() override { hideButtons(); }

    void onEnter() override {
        NotifyDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("NotifyDialog");
        for (const auto& [button, choice] : choices_)
            UIUtils::correctButtonsSize({choice.control});
    }

    bool closeWhenTouchOut() const override { return false; }

    void hideButtons() {
        for (const auto& [button, choice] : choices_)
            choice.group->setVisible(false);
    }

    void doAction(ControlButton* sender) {
        // The second click of a double click that comes in one frame with the first, as after a slow
        // frame, finds the dialog still in place: it would do the deed twice.
        if (isHiding())
            return;
        playSound(SoundId::ButtonClick);
        for (const auto& [button, choice] : choices_) {
            if (choice.control == sender && choice.action)
                return ButtonAction(choice.action)(this);
        }
    }

    Label* title_ = nullptr;
    Label* message_ = nullptr;
    std::map<Button, Choice> choices_;
};

NotifyDialog* NotifyDialog::create() {
    return make<Impl>();
}

NotifyDialog* NotifyDialog::openDialog(const std::string& title, const std::string& message) {
    auto* dialog = GReaderUtils::requireNode<NotifyDialog>("dialog/NotifyDialog");
    dialog->setTitle(title);
    dialog->setMessage(message);
    dialog->setVisible(Button::Continue, &DialogBase::hide);
    return dialog;
}

NotifyDialog* NotifyDialog::openDialog(const std::string& title, int code) {
    return openDialog(title, codeMessage(code));
}

}  // namespace korvani
